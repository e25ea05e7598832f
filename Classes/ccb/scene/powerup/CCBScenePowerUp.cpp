#include "ccb/scene/powerup/CCBScenePowerUp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>

#include "ccb/scene/powerup/CCBScenePowerUpStage.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/obj/CCBCommonFade.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/ShownLevels.h"
#include "data/SkillStateReply.h"
#include "data/TutorialManager.h"
#include "engine/core/CCDirector.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "data/SaveMonsterFields.h"

namespace {

MasterMonsterData masterOf(int kind)
{
    MasterMonsterData data;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(kind, &data);
    return data;
}

// What the scene reads of an owned monster's parameters; all zero when it is not owned.
struct OwnedParameter {
    int level = 0;
    int maxLevel = 0;
    int rarity = 0;
    float growType = 0.f;
};

OwnedParameter ownedParameter(int inventoryId)
{
    MonsterParameter parameter;
    parameter.getMonsterParameterFromInventoryId(inventoryId);
    OwnedParameter owned;
    owned.level = parameter.getLevel();
    owned.maxLevel = parameter.getMaxLevel();
    owned.rarity = parameter.getRairty();
    owned.growType = parameter.getGrowType();
    return owned;
}

bool isEmptySlot(int inventoryId)
{
    return inventoryId < 0;
}

const picojson::array* arrayAt(const picojson::object& entry, const char* key)
{
    const picojson::value* v = JsonRead::get(entry, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

// One member of the reply's "powerup" object over the record it starts from. What the member
// does not carry keeps the record's value; at most four skills are taken.
void applyMember(const picojson::object& member, savemonsterdata& record)
{
    auto intAt = [&member](const char* key, int kept) { return JsonRead::numOr(member, key, kept); };
    record.serialid = intAt("serialid", record.serialid);
    record.lv = intAt("lv", record.lv);
    record.exp = intAt("exp", record.exp);
    record.getnew = intAt("getnew", record.getnew ? 1 : 0) != 0;
    record.favorite = intAt("favorite", record.favorite ? 1 : 0) != 0;
    if (const picojson::array* skills = arrayAt(member, "skill")) {
        for (int& skill : record.skill) {
            skill = -1;
        }
        for (size_t i = 0; i < skills->size() && i < 4; ++i) {
            record.skill[i] = JsonRead::toInt(&(*skills)[i]);
        }
    }
    skillstatereply::apply(member, record);
    savemonster::readPlusValuesKept(member, record);
}

using boundmembers::setShown;
using boundmembers::setText;
using engine::ccColor3B;

constexpr int kLevelLabelTag = 1;
constexpr int kEmptyMarkTag = 10;
constexpr int kCursorTag = 100000;
const ccColor3B kRed = {255, 0, 0};
const char* const kStageScene = "interface/scene/CCBScenePowerUpStage.ccbi";
const char* const kMatSelectScene = "CCBScenePowerUpMatSelect.ccbi";
const char* const kBaseSelectScene = "CCBScenePowerUpBaseSelect.ccbi";
const char* const kPowerUpSceneFile = "CCBScenePowerUp.ccbi";
constexpr int kPowerUpCaptionIcon = 43;
constexpr int kPowerUpFooterTab = 2;
constexpr float kSupportMessageY = 113.f;
constexpr float kTutorialEndDelay = 0.5f;
constexpr int kMessageSlots = 28;
constexpr int kMessageShortGold = 29;
constexpr int kMessagePowerUpButton = 31;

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

std::string localized(const char* key)
{
    return CCLocalizedString(key, "");
}

} // namespace

CCBScenePowerUp::~CCBScenePowerUp() { releaseBoundMembers(boundMembers()); }

// ---- The static records ----

void CCBScenePowerUp::setCompositeData(PowerUpCompositeData* data)
{
    if (data) {
        m_compositeData = *data;
    }
}

int CCBScenePowerUp::calcNeedCoin()
{
    const int level = ownedParameter(m_compositeData.baseInventoryId).level;
    return KvCommon::calcNeedPowerUpCoin(level, 0, getCompositeMaterialNum());
}

int CCBScenePowerUp::calcGetExp()
{
    int total = 0;
    if (save()->getFirstTutorialState(FIRST_TUTORIAL_POWERUP) != 0) {
        savemonsterdata base;
        MasterMonsterData baseMaster;
        if (save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &base)) {
            baseMaster = masterOf(base.serialid);
        }
        for (int id : m_compositeData.materialInventoryIds) {
            savemonsterdata material;
            if (isEmptySlot(id) || !save()->getMonsterDataFromInventoryId(id, &material)) {
                continue;
            }
            const MasterMonsterData master = masterOf(material.serialid);
            total += KvCommon::calcPowerUpMaterialExp(master.exp, material.lv, baseMaster.type, master.type);
        }
        return total;
    }
    const MasterMonsterData base = masterOf(kTutorialBaseKind);
    const MasterMonsterData material = masterOf(kTutorialMaterialKind);
    for (int id : m_compositeData.materialInventoryIds) {
        if (!isEmptySlot(id)) {
            total += KvCommon::calcPowerUpMaterialExp(material.exp, 1, base.type, material.type);
        }
    }
    return total;
}

// ---- The request and its reply ----

void CCBScenePowerUp::readFirstPowerUpState()
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    m_firstPowerUpState = player.first_powerup == kFirstPowerUpDone
                              ? kFirstPowerUpDone
                              : save()->getFirstTutorialState(FIRST_TUTORIAL_POWERUP);
}

void CCBScenePowerUp::createPostData(picojson::object& body) const
{
    putSlots(body, m_compositeData.baseInventoryId, m_compositeData.materialInventoryIds);
    picojson::object player;
    if (isTutorialMode()) {
        player["firstPowerup"] = picojson::value(1.0);
    }
    body["player"] = picojson::value(player);
}

void CCBScenePowerUp::calcCompositeBaseResultData()
{
    PowerUpResultData& result = m_compositeResultData;
    save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &result.beforeData);
    result.afterData = result.beforeData;
    for (int slot = 0; slot < 5; ++slot) {
        const int id = m_compositeData.materialInventoryIds[slot];
        if (!isEmptySlot(id)) {
            save()->getMonsterDataFromInventoryId(id, &result.materialData[slot]);
        }
    }
    const bool tutorial = isTutorialMode();
    result.materialNum = tutorial ? 1 : getCompositeMaterialNum();
    result.needCoin = tutorial ? 0 : calcNeedCoin();
    result.getExp = calcGetExp();
    result.getSkillExp = 0;
}

void CCBScenePowerUp::saveLocalData(KvHttpResponseData* response)
{
    calcCompositeBaseResultData();
    PowerUpResultData& result = m_compositeResultData;
    const bool tutorial = isTutorialMode();
    const picojson::object& reply = replyOf(response);
    if (storeMembers(reply, tutorial, result.afterData, applyMember)) {
        savemonsterdata after;
        if (save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &after)) {
            result.afterData = after;
        }
    }
    if (!tutorial) {
        if (const picojson::array* removed = arrayAt(reply, "material")) {
            for (const picojson::value& id : *removed) {
                save()->removeMonsterDataFromInventoryId(JsonRead::toInt(&id));
            }
        }
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.coin = JsonRead::numOr(reply, "gold", player.coin);
    save()->setPlayerData(&player);
    const picojson::value* success = JsonRead::get(reply, "success");
    calcCompositeResultData(success ? JsonRead::toInt(success) : 1);
}

void CCBScenePowerUp::calcCompositeResultData(int success)
{
    PowerUpResultData& result = m_compositeResultData;
    gradeSuccess(success, result.successLevel, result.getExp);
    savemonsterdata& after = result.afterData;
    after.skill_exp += result.getSkillExp;
    float growType = 0.f;
    int cap = 0;
    if (isTutorialMode()) {
        growType = masterOf(kTutorialBaseKind).grow_type;
        cap = KvCommon::getRealMaxLevel(after);
    } else {
        const OwnedParameter base = ownedParameter(m_compositeData.baseInventoryId);
        growType = base.growType;
        cap = base.maxLevel;
    }
    while (after.exp > KvCommon::calcNextLvNeedTotalExp(after.lv, growType)) {
        if (after.lv >= cap) {
            after.lv = cap;
            break;
        }
        ++after.lv;
    }
    if (!isTutorialMode()) {
        ShownLevels::record(m_compositeData.baseInventoryId, after.lv, after.exp);
    }
}

bool CCBScenePowerUp::checkMaterialRarity() const
{
    if (isTutorialMode()) {
        return false;
    }
    for (int id : m_compositeData.materialInventoryIds) {
        if (!isEmptySlot(id) && ownedParameter(id).rarity > 3) {
            return true;
        }
    }
    return false;
}

void CCBScenePowerUp::gatherStageKinds(int kinds[6]) const
{
    if (isTutorialMode()) {
        const int tutorial[6] = {kTutorialBaseKind, kTutorialMaterialKind, -1, -1, -1, -1};
        std::copy(tutorial, tutorial + 6, kinds);
        return;
    }
    savemonsterdata m;
    save()->getMonsterDataFromInventoryId(m_compositeData.baseInventoryId, &m, false);
    kinds[0] = m.serialid;
    for (int slot = 0; slot < 5; ++slot) {
        const int id = m_compositeData.materialInventoryIds[slot];
        kinds[slot + 1] = !isEmptySlot(id) && save()->getMonsterDataFromInventoryId(id, &m, false) ? m.serialid : -1;
    }
}

void CCBScenePowerUp::onHttpRequestCompleted(engine::CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<engine::CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    int* stage = CCBScenePowerUpStage::s_CompositeData;
    gatherStageKinds(stage);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    stage[6] = JsonRead::has(root, "success") ? JsonRead::num(root, "success") : 1;
    saveLocalData(&reply);
    for (int& id : m_compositeData.materialInventoryIds) {
        id = -1;
    }
    if (_ccbHeader) {
        _ccbHeader->update(0);
    }
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (engine::CCScene* next = manager->createScene(m_nextSceneName.c_str(), nullptr, nullptr)) {
        engine::CCDirector::sharedDirector()->replaceScene(next);
    }
    CriManager::sharedCriManager()->stopADXBGM(1.0f);
}

// ---- The screen ----

BoundMembers CCBScenePowerUp::boundMembers()
{
    return {
        boundMember("_ccbMessageExp", _ccbMessageExp),
        boundMember("_ccbLabelNeedGoldLeft", _ccbLabelNeedGoldLeft),
        boundMember("_ccbLabelNeedGoldRight", _ccbLabelNeedGoldRight),
        boundMember("_ccbAddAllButton", _ccbAddAllButton),
        boundMember("_ccbBottomWindow", _ccbBottomWindow),
        boundMember("_ccbTutorialArrowNode1", _ccbTutorialArrowNode1),
        boundMember("_ccbTutorialArrowNode2", _ccbTutorialArrowNode2),
        boundMember("_ccbLabelNeedGoldOver", _ccbLabelNeedGoldOver),
    };
}

bool CCBScenePowerUp::assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                      engine::CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    static const Caption kCaptions[] = {
        {"_text_Lv", "MESSAGE_LEVEL_COLON"}, {"_text_HP", "MESSAGE_HP"},         {"_text_MP", "MESSAGE_MP"},
        {"_text_ATK", "MESSAGE_ATK_COLON"},  {"_text_DEF", "MESSAGE_DEF_COLON"}, {"_text_SPD", "MESSAGE_SPD_COLON"},
        {"_text_INT", "MESSAGE_INT_COLON"}};
    assignCaptions(kCaptions, pTarget, pMemberVariableName, pNode);
    return true;
}

void CCBScenePowerUp::onEnter()
{
    CCBSceneLayer::onEnter();
    readFirstPowerUpState();
    setKeypadEnabled(!isTutorialMode());
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUp::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kPowerUpFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_POWERUP");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(localized("CCBSCENEPARTSCAPTION_26_0").c_str());
        _ccbCaption->setCaptionIcon(kPowerUpCaptionIcon);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        if (!isTutorialMode()) {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUp::pressedCaptionBack), nullptr, nullptr);
        }
    }
    if (isTutorialMode()) {
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setTouchEnabled(false);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbAddAllButton) {
            _ccbAddAllButton->setEnabled(false);
        }
        setShown(_ccbBottomWindow, false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    refresh();
    createWarningDialog();
    setTouchEnabled(false);
}

void CCBScenePowerUp::onExit()
{
    if (m_touchHandler) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    PowerUpSceneBase::onExit();
}

void CCBScenePowerUp::pressedCaptionBack(engine::CCObject* sender)
{
    pressedBack(sender, engine::CCControlEventTouchUpInside);
}

void CCBScenePowerUp::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

void CCBScenePowerUp::refresh()
{
    if (isTutorialMode()) {
        refreshTutorial();
    } else {
        refreshNormal();
    }
}

void CCBScenePowerUp::refreshTutorial()
{
    placeIcon(_ccbBaseIcon, CCSpriteMonsterIcon::createWithId(kTutorialBaseKind));
    for (int slot = 0; slot < 5; ++slot) {
        setMaterilMonster(slot, m_compositeData.materialInventoryIds[slot]);
    }
    if (m_compositeData.materialInventoryIds[0] == -1 && _ccbNodeMat[0]) {
        addNavigateCursor(_ccbNodeMat[0]);
    }
    const MasterMonsterData base = masterOf(kTutorialBaseKind);
    setText(_ccbMonsterName, base.name);
    const std::pair<engine::CCLabelTTF*, int> stats[] = {
        {_ccbLabelHp, base.default_hp},       {_ccbLabelMp, base.default_mp},
        {_ccbLabelAtk, base.default_attack},  {_ccbLabelDef, base.default_defense},
        {_ccbLabelSpd, base.default_speed},   {_ccbLabelInt, base.default_intelli}};
    for (const auto& stat : stats) {
        setText(stat.first, formatInt("%d", stat.second));
    }
    setShown(_ccbLabelLv, true);
    setText(_ccbLabelLv, "1");
    setShown(_ccbLabelLvMax, false);
    setShown(_ccbLabelNextExp, true);
    setText(_ccbLabelNextExp, formatInt("%d", KvCommon::calcNextLvNeedTotalExp(1, base.grow_type)));
    setText(_ccbMessageExp, localized("CCBSCENEPOWERUP_1071_0"));
    setText(_ccbLabelExp, "0");
    if (_ccbButtonPowerUp) {
        _ccbButtonPowerUp->setEnabled(false);
    }
    if (getCompositeMaterialNum() == 0) {
        removeNavigateCursor(_ccbButtonPowerUp);
    } else if (CCBScenePartsSupportMessage* message = supportMessage()) {
        message->showMessage(kMessagePowerUpButton);
        message->setVisible(true);
        if (engine::CCNode* cursor = _ccbButtonPowerUp ? _ccbButtonPowerUp->getChildByTag(kCursorTag) : nullptr) {
            cursor->setVisible(false);
        }
    }
    setShown(_ccbSpriteGaugeExp, false);
    setShown(_ccbSpriteGaugeExpUp, false);
    setText(_ccbTextExp, formatInt("%d", calcGetExp()));
    refreshGold();
}

void CCBScenePowerUp::refreshNormal()
{
    const int baseId = m_compositeData.baseInventoryId;
    placeBaseIcon(baseId);
    for (int slot = 0; slot < 5; ++slot) {
        setMaterilMonster(slot, m_compositeData.materialInventoryIds[slot]);
    }
    const int getExp = calcGetExp();
    const bool belowMax = showBaseColumn(baseId, getExp);
    setText(_ccbMessageExp, localized(belowMax ? "CCBSCENEPOWERUP_939_0" : "CCBSCENEPOWERUP_930_0"));
    if (_ccbButtonPowerUp) {
        const bool any = getCompositeMaterialNum() > 0;
        _ccbButtonPowerUp->setEnabled(any);
        if (!any) {
            _ccbButtonPowerUp->removeChildByTag(kCursorTag, true);
        }
    }
    setText(_ccbTextExp, formatInt("%d", getExp));
    refreshGold();
}


void CCBScenePowerUp::setMaterilMonster(int slot, int inventoryId)
{
    engine::CCNode* node = slot >= 0 && slot < 5 ? _ccbNodeMat[slot] : nullptr;
    if (!node) {
        return;
    }
    auto* level = dynamic_cast<engine::CCLabelTTF*>(node->getChildByTag(kLevelLabelTag));
    if (inventoryId == -1) {
        setRemoveEnabled(slot, false);
        setShown(node->getChildByTag(kIconTag), false);
        setShown(level, false);
        setShown(node->getChildByTag(kEmptyMarkTag), true);
        return;
    }
    if (isTutorialMode()) {
        placeIcon(node, CCSpriteMonsterIcon::createWithId(kTutorialMaterialKind));
        setText(level, "Lv:1");
        node->removeChildByTag(kCursorTag, true);
        return;
    }
    setRemoveEnabled(slot, true);
    savemonsterdata material;
    save()->getMonsterDataFromInventoryId(inventoryId, &material);
    placeIcon(node, CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false));
    setShown(node->getChildByTag(kEmptyMarkTag), false);
    if (level) {
        level->setVisible(true);
        level->setZOrder(1);
        if (material.lv >= KvCommon::getRealMaxLevel(material)) {
            level->setColor(engine::ccYELLOW);
            level->setString(("Lv:" + messageLabel("MESSAGE_LEVEL_MAX")).c_str());
        } else {
            level->setString(formatInt("Lv:%d", material.lv).c_str());
        }
    }
}

void CCBScenePowerUp::refreshGold()
{
    if (!_ccbLabelNeedGold) {
        return;
    }
    const int cost = isTutorialMode() ? 0 : calcNeedCoin();
    _ccbLabelNeedGold->stopAllActions();
    _ccbLabelNeedGold->setString(formatInt("%dG", cost).c_str());
    SavePlayerData player;
    save()->getPlayerData(&player);
    engine::CCArray* steps = engine::CCArray::create();
    if (player.coin < cost) {
        _ccbLabelNeedGold->setColor(kRed);
        steps->addObject(engine::CCFadeIn::create(0.2f));
        steps->addObject(engine::CCDelayTime::create(0.75f));
        steps->addObject(engine::CCFadeOut::create(0.2f));
        steps->addObject(engine::CCDelayTime::create(0.75f));
    } else {
        _ccbLabelNeedGold->setColor(engine::ccYELLOW);
        _ccbLabelNeedGold->setVisible(true);
        steps->addObject(engine::CCFadeIn::create(0.f));
        steps->addObject(engine::CCDelayTime::create(100.f));
    }
    _ccbLabelNeedGold->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(steps)));
    const float costWidth = _ccbLabelNeedGold->getContentSize().width;
    const float left = _ccbLabelNeedGoldLeft ? _ccbLabelNeedGoldLeft->getContentSize().width : 0.f;
    float right = 0.f;
    if (_ccbLabelNeedGoldRight) {
        right = _ccbLabelNeedGoldRight->getContentSize().width;
        _ccbLabelNeedGoldRight->setPositionX(costWidth);
    }
    engine::CCNode* line = _ccbLabelNeedGold->getParent();
    engine::CCNode* holder = line ? line->getParent() : nullptr;
    if (holder) {
        line->setPositionX(holder->getContentSize().width / 2 - (right + costWidth - left) / 2);
    }
}

// ---- Presses, dialogs and leaving ----

void CCBScenePowerUp::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    for (engine::CCControlButton* button : {_ccbButtonSelect, _ccbButtonPowerUp}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
    auto controlsOf = [enabled](engine::CCNode* holder) {
        engine::CCArray* children = holder ? holder->getChildren() : nullptr;
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* child = children->objectAtIndex(i);
            if (auto* control = dynamic_cast<engine::CCControl*>(child)) {
                control->setTouchEnabled(enabled);
            } else if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(child)) {
                icon->setTapEnable(enabled);
            }
        }
    };
    controlsOf(_ccbRemoveButtons);
    for (engine::CCNode* slot : _ccbNodeMat) {
        controlsOf(slot);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePowerUp::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    setShown(_ccbTutorialArrowNode1, false);
    setShown(_ccbTutorialArrowNode2, false);
}

void CCBScenePowerUp::pressedFooterMenu(engine::CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBScenePowerUp::pressedBack(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    setTouchEnabled(false);
    changeScene(kBaseSelectScene);
    if (isTutorialMode()) {
        TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
        tutorial->setFirstPowerUpStep(tutorial->getFirstPowerUpStep() == 40 ? 30 : 0);
    }
}

void CCBScenePowerUp::pressedSelect(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    changeScene(kMatSelectScene);
}

void CCBScenePowerUp::pressedIcon(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)event;
    auto* control = dynamic_cast<engine::CCNode*>(sender);
    if (!m_iconEnabled || !control) {
        return;
    }
    s_selectIndex = control->getTag();
    if (isTutorialMode() &&
        (s_selectIndex != 20 || TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == 40)) {
        return;
    }
    if (s_selectIndex >= 20) {
        s_selectIndex -= 20;
    }
    playSE("se_00001");
    changeScene(kMatSelectScene);
}

void CCBScenePowerUp::pressedRemove(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)event;
    auto* control = dynamic_cast<engine::CCNode*>(sender);
    playSE("se_00001");
    const int tag = control ? control->getTag() : -1;
    if (tag >= 1 && tag <= 5) {
        m_compositeData.materialInventoryIds[tag - 1] = -1;
    }
    refresh();
}

void CCBScenePowerUp::pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (supportMessageShown()) {
        return;
    }
    playSE("se_00002");
    setTouchEnabled(false);
    const int cost = isTutorialMode() ? 0 : calcNeedCoin();
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (player.coin < cost) {
        openAttentionDialog();
        setTouchEnabled(false);
    } else if (checkMaterialRarity()) {
        if (m_warningDialog) {
            m_warningDialog->open();
        }
        setTouchEnabled(false);
        m_iconEnabled = false;
    } else {
        removeChildByTag(kCursorTag, true);
        changeScene(kStageScene);
    }
}

void CCBScenePowerUp::createWarningDialog()
{
    PowerUpSceneBase::createWarningDialog("CCBSCENEPOWERUP_1807_0", "CCBSCENEPOWERUP_1810_0");
}

void CCBScenePowerUp::openAttentionDialog()
{
    setTouchEnabled(false);
    const std::string text = localized("CCBSCENEPOWERUP_1826_0");
    if (!m_attentionDialog) {
        m_attentionDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_attentionDialog->setDelegate(this);
        m_attentionDialog->setPosition(engine::CCPoint(160, 240));
        m_attentionDialog->addItemString(text, engine::kCCTextAlignmentCenter, 0, engine::ccWHITE, "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "attention_ok", kStrongButton}};
        m_attentionDialog->addItemButtonGroupSetings(button, 1, "button");
        addChild(m_attentionDialog, INT_MAX);
    } else if (auto* item = dynamic_cast<DialogItemTextObj*>(m_attentionDialog->getObjFromitemId("info_1"))) {
        item->setString(text.c_str());
    }
    m_attentionDialog->open();
}

void CCBScenePowerUp::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    setTouchEnabled(true);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (isTutorialMode()) {
            runTimeline("SceneSave");
        } else {
            m_nextSceneName = "CCBSceneMyPage.ccbi";
            runTimeline("SceneOutLoad");
        }
    } else if (name == "yes") {
        playSE("se_00002");
        removeChildByTag(kCursorTag, true);
        changeScene(kStageScene);
        m_warningDialog->close();
        setTouchEnabled(true);
    } else if (name == "no") {
        playSE("se_00003");
        m_warningDialog->close();
        setTouchEnabled(true);
        m_iconEnabled = true;
    } else if (name == "attention_ok") {
        playSE("se_00001");
        m_attentionDialog->close();
        setTouchEnabled(true);
        if (isTutorialMode()) {
            TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(41);
            initTutorial();
        }
    }
}

void CCBScenePowerUp::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_warningDialog && m_warningDialog->isOpen()) {
        pressedDialogButtonName("no");
        setKeypadEnabled(true);
    } else if (m_attentionDialog && m_attentionDialog->isOpen()) {
        pressedDialogButtonName("attention_ok");
        setKeypadEnabled(true);
    } else {
        pressedBack(nullptr, engine::CCControlEventTouchUpInside);
    }
}

void CCBScenePowerUp::completedAnimationSequenceNamed(const char* name)
{
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == 100) {
        CCBSceneLayer::completedAnimationSequenceNamed(name);
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        if (isTutorialMode()) {
            if (getCompositeMaterialNum() == 0) {
                TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(30);
            }
            initTutorial();
        }
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        const bool toStage = m_nextSceneName == kStageScene;
        if (!toStage && m_nextSceneName != kMatSelectScene) {
            for (int& id : m_compositeData.materialInventoryIds) {
                id = -1;
            }
            m_compositeData.initialized = 1;
        }
        if (toStage) {
            runTimeline("SceneSave");
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    } else if (timeline == "SceneSave") {
        picojson::object body;
        createPostData(body);
        httpRequest(isTutorialMode() ? "box/tutorialPowerup" : "box/powerup", &body, this,
                    callfuncND_selector(CCBScenePowerUp::onHttpRequestCompleted));
        setTouchEnabled(false);
    }
}

// ---- The icons ----

void CCBScenePowerUp::eventLongTimeTouch(engine::CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (isTutorialMode() || !isTouchEnabled() || !icon || !icon->isVisible() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    openStatusPage(icon, kPowerUpSceneFile);
}

void CCBScenePowerUp::eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (icon && icon->getChildByTag(kCursorTag) && !supportMessageShown()) {
        eventLongTimeTouch(sender);
    }
}

// ---- The first-power-up tutorial ----

bool CCBScenePowerUp::supportMessageShown() const
{
    return m_supportMessage && m_supportMessage->isVisible();
}

CCBScenePartsSupportMessage* CCBScenePowerUp::supportMessage()
{
    if (!m_supportMessage) {
        m_supportMessage = powerup_guide::createSupportMessage(this, kSupportMessageY);
    }
    return m_supportMessage;
}

void CCBScenePowerUp::registerTutorialTouch()
{
    if (!m_touchHandler) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
}

void CCBScenePowerUp::initTutorial()
{
    if (!isTutorialMode()) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    setFooterEnabled(false);
    setTouchEnabled(false);
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    switch (tutorial->getFirstPowerUpStep()) {
    case 10:
        registerTutorialTouch();
        if (CCBScenePartsSupportMessage* message = supportMessage()) {
            message->showMessage(kMessageSlots);
            message->setVisible(true);
        }
        tutorial->setFirstPowerUpStep(30);
        break;
    case 30:
        tutorial->setFirstPowerUpStep(10);
        initTutorial();
        break;
    case 40:
        registerTutorialTouch();
        setTouchEnabled(true);
        break;
    case 41:
        registerTutorialTouch();
        setTouchEnabled(true);
        if (CCBScenePartsSupportMessage* message = supportMessage()) {
            removeNavigateCursor(_ccbButtonPowerUp);
            message->showMessage(kMessageShortGold);
            message->setVisible(true);
        }
        tutorial->setFirstPowerUpStep(30);
        break;
    default:
        break;
    }
}

bool CCBScenePowerUp::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event)
{
    (void)touch;
    (void)event;
    if (!supportMessageShown() || m_supportMessage->nextMessage()) {
        return false;
    }
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(CCBScenePowerUp::tutorialEndCallback), kTutorialEndDelay);
    return true;
}

void CCBScenePowerUp::tutorialEndCallback(float delta)
{
    (void)delta;
    if (!m_supportMessage) {
        return;
    }
    m_supportMessage->setVisible(false);
    setTouchEnabled(true);
    if (m_supportMessage->getNowMessage() == kMessagePowerUpButton && _ccbButtonPowerUp) {
        _ccbButtonPowerUp->setEnabled(true);
        setShown(_ccbBottomWindow, true);
        removeNavigateCursor(_ccbButtonPowerUp);
        if (CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile()) {
            const engine::CCSize size = _ccbButtonPowerUp->getContentSize();
            cursor->setPosition(engine::CCPoint(size.width / 2.f, size.height / 2.f));
            cursor->setCursolFrameSize(size);
            _ccbButtonPowerUp->addChild(cursor, 1, kCursorTag);
        }
    }
}

void CCBScenePowerUp::addNavigateCursor(engine::CCNode* node)
{
    if (!node) {
        return;
    }
    const engine::CCSize size = node->getContentSize();
    powerup_guide::addCursor(node, kCursorTag, engine::CCSize(57.f, 57.f), engine::CCPoint(size.width / 2.f, size.height),
                             0.f);
    node->setZOrder(10);
}

void CCBScenePowerUp::removeNavigateCursor(engine::CCNode* node)
{
    if (node) {
        node->removeChildByTag(kCursorTag, true);
    }
}
