#include "ccb/scene/powerup/PowerUpSceneBase.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace {

using boundmembers::setShown;
using boundmembers::setText;

constexpr IconStyle kSlotIconStyle = 14;
const char* const kStatusScene = "CCBSceneStatus.ccbi";

std::string formatInt(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string messageLabel(const char* key)
{
    MessageManager messages;
    engine::CCString* text = messages.getMessageLabelValue(key);
    return text ? text->getCString() : "";
}

} // namespace

PowerUpSceneBase::~PowerUpSceneBase()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

// ---- The scene file ----

BoundMembers PowerUpSceneBase::boundMembers()
{
    return {
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbBaseIcon", _ccbBaseIcon),
        boundMember("_ccbNodeMat1", _ccbNodeMat[0]),
        boundMember("_ccbNodeMat2", _ccbNodeMat[1]),
        boundMember("_ccbNodeMat3", _ccbNodeMat[2]),
        boundMember("_ccbNodeMat4", _ccbNodeMat[3]),
        boundMember("_ccbNodeMat5", _ccbNodeMat[4]),
        boundMember("_ccbSpriteGaugeExp", _ccbSpriteGaugeExp),
        boundMember("_ccbSpriteGaugeExpUp", _ccbSpriteGaugeExpUp),
        boundMember("_ccbLabelHp", _ccbLabelHp),
        boundMember("_ccbLabelMp", _ccbLabelMp),
        boundMember("_ccbLabelAtk", _ccbLabelAtk),
        boundMember("_ccbLabelDef", _ccbLabelDef),
        boundMember("_ccbLabelSpd", _ccbLabelSpd),
        boundMember("_ccbLabelInt", _ccbLabelInt),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbLabelLvMax", _ccbLabelLvMax),
        boundMember("_ccbLabelExp", _ccbLabelExp),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbTextExp", _ccbTextExp),
        boundMember("_ccbLabelNeedGold", _ccbLabelNeedGold),
        boundMember("_ccbButtonPowerUp", _ccbButtonPowerUp),
        boundMember("_ccbButtonSelect", _ccbButtonSelect),
        boundMember("_ccbRemoveButtons", _ccbRemoveButtons),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbSpriteNextExp1", _ccbSpriteNextExp1),
        boundMember("_ccbSpriteNextExp2", _ccbSpriteNextExp2),
        boundMember("_ccbLabelNeedGoldText", _ccbLabelNeedGoldText),
    };
}

bool PowerUpSceneBase::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                 engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return assignOwnMember(pTarget, pMemberVariableName, pNode);
}

void PowerUpSceneBase::assignCaptions(const Caption* captions, size_t count, engine::CCObject* pTarget,
                                      const char* pMemberVariableName, engine::CCNode* pNode)
{
    MessageManager messages;
    for (size_t i = 0; i < count; ++i) {
        setLabel2NodeFromMessageLabel_(captions[i].member, captions[i].key, &messages, pTarget, pMemberVariableName,
                                       pNode);
    }
}

engine::SEL_CCControlHandler PowerUpSceneBase::onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", PowerUpSceneBase::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSelect:", PowerUpSceneBase::pressedSelect);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedPowerUp:", PowerUpSceneBase::pressedPowerUp);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRemove:", PowerUpSceneBase::pressedRemove);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon:", PowerUpSceneBase::pressedIcon);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void PowerUpSceneBase::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The screen ----

void PowerUpSceneBase::placeIcon(engine::CCNode* holder, CCSpriteMonsterIcon* icon)
{
    if (!holder) {
        return;
    }
    holder->removeChildByTag(kIconTag, true);
    if (icon) {
        icon->setStyle(kSlotIconStyle);
        icon->setNewEnabled(false);
        icon->setDelegate(this);
        holder->addChild(icon, 0, kIconTag);
    }
}

void PowerUpSceneBase::placeBaseIcon(int baseInventoryId)
{
    if (_ccbBaseIcon) {
        _ccbBaseIcon->removeChildByTag(kIconTag, true);
        if (baseInventoryId != -1) {
            placeIcon(_ccbBaseIcon, CCSpriteMonsterIcon::createWithInventoryId(baseInventoryId, false));
        }
    }
}

bool PowerUpSceneBase::showBaseColumn(int baseInventoryId, int getExp)
{
    MonsterParameter base;
    base.getMonsterParameterFromInventoryId(baseInventoryId);
    engine::CCString* name = base.getName();
    setText(_ccbMonsterName, name ? name->getCString() : "");
    const std::pair<engine::CCLabelTTF*, int> stats[] = {
        {_ccbLabelHp, base.getMaxHP()},    {_ccbLabelMp, base.getMaxMP()},    {_ccbLabelAtk, base.getAttack()},
        {_ccbLabelDef, base.getDefense()}, {_ccbLabelSpd, base.getSpeed()}, {_ccbLabelInt, base.getIntelli()}};
    for (const auto& stat : stats) {
        setText(stat.first, formatInt("%d", stat.second));
    }
    setText(_ccbLabelLvMax, messageLabel("MESSAGE_LEVEL_MAX"));
    const bool belowMax = base.getLevel() < base.getMaxLevel();
    setShown(_ccbLabelLv, belowMax);
    setShown(_ccbLabelLvMax, !belowMax);
    setShown(_ccbLabelNextExp, belowMax);
    const float grow = base.getGrowType();
    const float cur = static_cast<float>(base.getExp() - KvCommon::calcNowLvNeedTotalExp(base.getLevel(), grow));
    if (belowMax) {
        setText(_ccbLabelLv, formatInt("%d", base.getLevel()));
        setText(_ccbLabelNextExp,
                formatInt("%d", KvCommon::calcNextLvNeedTotalExp(base.getLevel(), grow) - base.getExp()));
    } else {
        if (_ccbLabelLvMax) {
            _ccbLabelLvMax->setColor(engine::ccYELLOW);
        }
        setText(_ccbLabelNextExp, "");
    }
    setText(_ccbLabelExp, formatInt("%d", base.getExp()));
    const float need = belowMax ? static_cast<float>(KvCommon::calcNextLvNeedExp(base.getLevel(), grow)) : cur;
    const float after = belowMax ? cur + static_cast<float>(getExp) : 0.f;
    powerup_screen::setExpGauges(_ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, cur, need, after, getExp != 0);
    return belowMax;
}

void PowerUpSceneBase::setRemoveEnabled(int slot, bool enabled)
{
    auto* button = _ccbRemoveButtons ? dynamic_cast<engine::CCControl*>(_ccbRemoveButtons->getChildByTag(slot + 1))
                                     : nullptr;
    if (button) {
        button->setEnabled(enabled);
    }
}

void PowerUpSceneBase::createWarningDialog(const char* titleKey, const char* textKey)
{
    if (m_warningDialog) {
        return;
    }
    m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_warningDialog->setDelegate(this);
    m_warningDialog->setPosition(engine::CCPoint(160, 240));
    m_warningDialog->addItemString(CCLocalizedString(titleKey, ""), engine::kCCTextAlignmentCenter, 0, engine::ccYELLOW,
                                   "info_1");
    m_warningDialog->addItemString(CCLocalizedString(textKey, ""), engine::kCCTextAlignmentLeft, 0, engine::ccWHITE,
                                   "info_2");
    DialogCustomBtnSeting buttons[] = {{"DIALOGITEMTEXT_132_0", "no", kBlueButton},
                                       {"DIALOGITEMTEXT_131_0", "yes", kStrongButton}};
    m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_warningDialog, INT_MAX);
}

void PowerUpSceneBase::openStatusPage(CCSpriteMonsterIcon* icon, const char* sceneFile)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), sceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = kStatusScene;
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

// ---- The request and its reply ----

void PowerUpSceneBase::putSlots(picojson::object& body, int baseInventoryId, const int (&materials)[5])
{
    body["powerup"] = picojson::value(static_cast<double>(baseInventoryId));
    picojson::array filled;
    for (int id : materials) {
        if (id >= 0) {
            filled.push_back(picojson::value(static_cast<double>(id)));
        }
    }
    body["material"] = picojson::value(filled);
}

const picojson::object& PowerUpSceneBase::replyOf(KvHttpResponseData* response)
{
    static const picojson::object kEmpty;
    return response ? JsonRead::asObject(response->getRoot()) : kEmpty;
}

bool PowerUpSceneBase::storeMembers(const picojson::object& reply, bool fresh, const savemonsterdata& after,
                                    const std::function<void(const picojson::object&, savemonsterdata&)>& apply)
{
    const picojson::value* members = JsonRead::get(reply, "powerup");
    if (!members || !members->is<picojson::object>()) {
        return false;
    }
    for (const auto& entry : members->get<picojson::object>()) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& member = entry.second.get<picojson::object>();
        const int inventoryId = std::atoi(entry.first.c_str());
        savemonsterdata record;
        if (fresh || !save()->getMonsterDataFromInventoryId(inventoryId, &record, false)) {
            save()->initMonsterData(&record);
            record.step = 0;
        }
        record.inventoryId = inventoryId;
        apply(member, record);
        record.gettime = after.gettime;
        save()->setMonsterDataFromInventoryId(inventoryId, &record);
    }
    return true;
}

void PowerUpSceneBase::gradeSuccess(int success, int& successLevel, int& getExp)
{
    if (success == 2) {
        successLevel = 1;
        getExp = static_cast<int>(std::roundf(static_cast<float>(getExp) * 1.5f));
    } else if (success == 3) {
        successLevel = 2;
        getExp = static_cast<int>(std::roundf(static_cast<float>(getExp) * 2.f));
    } else {
        successLevel = 0;
    }
}
