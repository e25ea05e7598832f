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
const engine::ccColor3B kYellow = {255, 255, 0};
const engine::ccColor3B kWhite = {255, 255, 255};
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";

KvSaveDataManager* save()
{
    return KvSaveDataManager::sharedSaveDataManager();
}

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

template <class... T>
void releaseMembers(T*&... members)
{
    ((members ? members->release() : void()), ...);
    ((members = nullptr), ...);
}

} // namespace

PowerUpSceneBase::~PowerUpSceneBase()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseMembers(_ccbCaption, _ccbSpriteNextExp1, _ccbSpriteNextExp2, _ccbLabelNeedGoldText, _ccbMonsterName,
                   _ccbBaseIcon, _ccbNodeMat[0], _ccbNodeMat[1], _ccbNodeMat[2], _ccbNodeMat[3], _ccbNodeMat[4],
                   _ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, _ccbLabelHp, _ccbLabelMp, _ccbLabelAtk, _ccbLabelDef,
                   _ccbLabelSpd, _ccbLabelInt, _ccbLabelLv, _ccbLabelLvMax, _ccbLabelExp, _ccbLabelNextExp,
                   _ccbTextExp, _ccbLabelNeedGold, _ccbButtonPowerUp, _ccbButtonSelect, _ccbRemoveButtons);
}

// ---- The scene file ----

bool PowerUpSceneBase::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                 engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    using engine::CCLabelTTF;
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMonsterName", CCLabelTTF, _ccbMonsterName);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBaseIcon", engine::CCNode, _ccbBaseIcon);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMat1", engine::CCNode, _ccbNodeMat[0]);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMat2", engine::CCNode, _ccbNodeMat[1]);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMat3", engine::CCNode, _ccbNodeMat[2]);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMat4", engine::CCNode, _ccbNodeMat[3]);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMat5", engine::CCNode, _ccbNodeMat[4]);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExp", engine::CCScale9Sprite, _ccbSpriteGaugeExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExpUp", engine::CCScale9Sprite, _ccbSpriteGaugeExpUp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelHp", CCLabelTTF, _ccbLabelHp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelMp", CCLabelTTF, _ccbLabelMp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelAtk", CCLabelTTF, _ccbLabelAtk);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelDef", CCLabelTTF, _ccbLabelDef);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelSpd", CCLabelTTF, _ccbLabelSpd);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelInt", CCLabelTTF, _ccbLabelInt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelLv", CCLabelTTF, _ccbLabelLv);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelLvMax", CCLabelTTF, _ccbLabelLvMax);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelExp", CCLabelTTF, _ccbLabelExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelNextExp", CCLabelTTF, _ccbLabelNextExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbTextExp", CCLabelTTF, _ccbTextExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelNeedGold", engine::CCLabelBMFont, _ccbLabelNeedGold);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonPowerUp", engine::CCControlButton, _ccbButtonPowerUp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonSelect", engine::CCControlButton, _ccbButtonSelect);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbRemoveButtons", engine::CCNode, _ccbRemoveButtons);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteNextExp1", engine::CCSprite, _ccbSpriteNextExp1);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteNextExp2", engine::CCSprite, _ccbSpriteNextExp2);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelNeedGoldText", engine::CCLabelBMFont, _ccbLabelNeedGoldText);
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
            _ccbLabelLvMax->setColor(kYellow);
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
    m_warningDialog->addItemString(CCLocalizedString(titleKey, ""), engine::kCCTextAlignmentCenter, 0, kYellow,
                                   "info_1");
    m_warningDialog->addItemString(CCLocalizedString(textKey, ""), engine::kCCTextAlignmentLeft, 0, kWhite,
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
