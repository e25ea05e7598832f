#include "ccb/scene/CCBSceneStatus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "battle/SkillManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/scene/CCBSceneWarriorSellSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationTree.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/SavePlayerData.h"
#include "data/SaveTeamData.h"
#include "data/TutorialManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/core/CCEGLView.h"
#include "platform/android/Achievement.h"
#include "common/KvCommon.h"
#include "data/CCSaveMonsterData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SaveMonsterFields.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"

using namespace engine;

const char* const (&CCBSceneStatus::rank)[8] = KvCommon::m_monstersRarity;

namespace {

// The keys every factory writes.
CCDictionary* newParameter(int initType, const char* backScene, const char* timeline)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCInteger::create(initType), "initType");
    parameter->setObject(CCString::create(backScene ? backScene : ""), "backScene");
    parameter->setObject(CCString::create(timeline ? timeline : ""), "timeline");
    return parameter;
}

MasterMonsterData masterOf(int serialId)
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &master);
    return master;
}

// A handed-over record rebuilt from its kind at its level, plus its plus values.
void rebuildFromKind(const MasterMonsterData& m, savemonsterdata& r)
{
    savemonster::rebuildStats(m, r);  // the stepped curve is the plain one
    r.atk_kind = m.attack_kind;
    r.size = m.size;
    r.name = m.name;
    r.escape_ratio = m.escape_ratio;
    r.fellow_ratio = m.fellow_ratio;
    r.resistance_id = m.resistance_id;
    savemonster::rebuildProperties(m, r);
}

// A kind at a level as the master data gives it: no experience, step or nickname.
savemonsterdata kindAtLevel(const MasterMonsterData& m, int serialId, int level)
{
    savemonsterdata r;
    r.serialid = serialId;
    r.lv = level;
    r.name = m.name;
    r.max_hp = r.now_hp = m.default_hp;
    r.max_mp = r.now_mp = m.default_mp;
    r.atk = m.default_attack;
    r.def = m.default_defense;
    r.spd = m.default_speed;
    r.intelli = m.default_intelli;
    const int skills[4] = {m.skill_1, m.skill_2, m.skill_3, m.skill_4};
    std::copy(skills, skills + 4, r.skill);
    const int properties[6] = {m.property_1, m.property_2, m.property_3, m.property_4, m.property_5, m.property_6};
    std::copy(properties, properties + 6, r.property);
    r.resistance_id = m.resistance_id;
    r.atk_kind = m.attack_kind;
    r.monsterType = m.monster_type;
    r.type = m.type;
    return r;
}

} // namespace

CCDictionary* CCBSceneStatus::createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                             const char* timeline, bool stopSe)
{
    CCDictionary* parameter = newParameter(0, backScene, timeline);
    parameter->setObject(CCInteger::create(inventoryId), "inventoryId");
    parameter->setObject(CCBool::create(stopSe), "stopSe");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterForSell(int inventoryId, int tagIdForSellSelect, const char* backScene,
                                                     const char* timeline, bool stopSe)
{
    CCDictionary* parameter = createParameterFromInventoryId(inventoryId, backScene, timeline, stopSe);
    parameter->setObject(CCInteger::create(tagIdForSellSelect), "tagIdForSellSelect");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                          const char* timeline)
{
    CCDictionary* parameter = newParameter(1, backScene, timeline);
    parameter->setObject(CCInteger::create(serialId), "serialId");
    parameter->setObject(CCInteger::create(level), "level");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromSerialId(int serialId, const char* backScene, const char* timeline)
{
    return createParameterFromSerialId(serialId, 1, backScene, timeline);
}

CCDictionary* CCBSceneStatus::createParameterFromFriendId(int friendId, const char* backScene, const char* timeline)
{
    CCDictionary* parameter = newParameter(1, backScene, timeline);
    parameter->setObject(CCInteger::create(friendId), "friendId");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromMonsterData(const savemonsterdata& data, const char* backScene,
                                                             const char* timeline)
{
    CCSaveMonsterData* copy = CCSaveMonsterData::create(data);
    KvSaveDataManager::sharedSaveDataManager()->copyMonsterData(&copy->getData(), &data);
    CCDictionary* parameter = newParameter(2, backScene, timeline);
    parameter->setObject(copy, "charData");
    parameter->setObject(CCInteger::create(data.serialid), "serialId");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromPvpMonsterData(const savemonsterdata& data, const char* backScene,
                                                                const char* timeline)
{
    CCSaveMonsterData* copy = CCSaveMonsterData::create(data);
    KvSaveDataManager::sharedSaveDataManager()->copyPvpMonsterData(&copy->getData(), &data);
    CCDictionary* parameter = newParameter(0, backScene, timeline);
    parameter->setObject(copy, "charData");
    parameter->setObject(CCInteger::create(-1), "friendId");
    return parameter;
}

StatusMonsterChoice CCBSceneStatus::chooseMonster(const CCDictionary* parameter)
{
    StatusMonsterChoice choice;
    if (!parameter) {
        return choice;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    auto* charData = dynamic_cast<CCSaveMonsterData*>(parameter->objectForKey("charData"));
    const bool hasSerial = parameter->objectForKey("serialId") != nullptr;
    const bool hasInventory = parameter->objectForKey("inventoryId") != nullptr;
    const bool recordMode = charData || (parameter->stringForKey("backScene") == "CCBSceneFriendsMailbox.ccbi" &&
                                         !parameter->objectForKey("friendId"));
    int serialId = 0;
    if (recordMode) {
        if (hasSerial) {
            if (!charData) {
                return choice;
            }
            choice.record = charData->getData();
            choice.someoneElses = true;
            serialId = parameter->intForKey("serialId");
        } else if (hasInventory) {
            choice.inventoryId = parameter->intForKey("inventoryId");
            if (!save->getMonsterDataFromInventoryId(choice.inventoryId, &choice.record)) {
                choice.inventoryId = -1;
                return choice;
            }
            serialId = choice.record.serialid;
        } else {
            if (!charData) {
                return choice;
            }
            choice.record = charData->getData();
            serialId = choice.record.serialid;
            rebuildFromKind(masterOf(serialId), choice.record);
        }
        choice.mode = StatusMonsterChoice::kRecord;
    } else if (hasSerial) {
        serialId = parameter->intForKey("serialId");
        choice.record = kindAtLevel(masterOf(serialId), serialId, parameter->intForKey("level", 1));
        choice.mode = StatusMonsterChoice::kSerial;
    } else if (hasInventory) {
        const int inventoryId = parameter->intForKey("inventoryId");
        if (!save->getMonsterDataFromInventoryId(inventoryId, &choice.record)) {
            return choice;
        }
        choice.inventoryId = inventoryId;
        serialId = choice.record.serialid;
        choice.mode = StatusMonsterChoice::kInventory;
    } else {
        if (!MonsterParameter::findFriendLeader(parameter->intForKey("friendId"), &choice.record)) {
            return choice;
        }
        choice.someoneElses = true;
        serialId = choice.record.serialid;
        choice.mode = StatusMonsterChoice::kFriend;
    }
    choice.master = masterOf(serialId);
    return choice;
}

void CCBSceneStatus::goBack(const CCDictionary* parameter)
{
    if (parameter && parameter->intForKey("scenePop") > 0) {
        CCDirector::sharedDirector()->popToRootScene();
        return;
    }
    const std::string backScene = parameter ? parameter->stringForKey("backScene") : std::string();
    const std::string timeline = parameter ? parameter->stringForKey("timeline") : std::string();
    CCBSceneManager::sharedCCBSceneManager()->openScene(backScene.c_str(), timeline.c_str(), nullptr);
}

// ---- The status scene ----

unsigned char CCBSceneStatus::m_favoriteFlg = 0;
int CCBSceneStatus::m_displaySkillIds[4] = {0, 0, 0, 0};

namespace {

using status_pages::numbered;
using status_pages::printInt;
using status_pages::text;

const char* const kSaleScene = "CCBSceneWarriorSell.ccbi";
const char* const kBoxScene = "CCBSceneMonsterList.ccbi";
const char* const kMyPage = "CCBSceneMyPage.ccbi";
const char* const kTreeScene = "CCBSceneTransmigrationTree.ccbi";
const char* const kEditBoxId = "edit_box";
constexpr int kFadeTag = 9;
constexpr int kTutorialCaptionIcon = 47;
constexpr int kSocketIgnoredCode = 501;

// Back scenes whose status page offers neither the favourite nor the nickname.
const char* const kNoEditScenes[] = {"CCBSceneTransmigration.ccbi",         "CCBSceneTransmigrationMatSelect.ccbi",
                                     "CCBSceneStepUp.ccbi",                 "CCBSceneSupportHistory.ccbi",
                                     "pvp/CCBScenePvpHistoryConfirm.ccbi", "pvp/CCBScenePvpBattlePlayerConfirm.ccbi"};

const status_pages::ResistanceTexts kResistanceTexts = {
    "CCBSCENESTATUS_4922_0",
    {"CCBSCENESTATUS_4990_0", nullptr, "CCBSCENESTATUS_4992_0", "CCBSCENESTATUS_4994_0", "CCBSCENESTATUS_4996_0",
     "CCBSCENESTATUS_4998_0", "CCBSCENESTATUS_5000_0", "CCBSCENESTATUS_5002_0"},
    "CCBSCENESTATUS_4151_0",
    "CCBSCENESTATUS_4190_0",
};

std::vector<std::string> memberNames()
{
    std::vector<std::string> names = {
        "_ccbNodeCharacterPos", "_ccbLabelCaptionCharacterName", "_ccbLabelLv", "_ccbLabelMaxLv", "_ccbLabelExp",
        "_ccbLabelNextExp", "_ccbSpriteGaugeExp", "_ccbLabelMonsterType", "_ccbLabelCaptionNo", "_ccbLabelHp",
        "_ccbLabelMp", "_ccbLabelAtk", "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelInt", "_ccbLabelChangeName",
        "_ccbLabelFavorite", "_ccbLabelSell", "_ccbNextExpText", "_ccbNextExpTextColon", "_ccbLabelFlavorText",
        "_ccbButtonFavorite", "_ccbButtonSell", "_ccbButtonChangeName", "_ccbCloseButton", "_ccbCaption",
        "_ccbFavorite", "_ccbSell", "_ccbChangeName", "_ccbTextGetNew", "_ccbTypeIcon", "_ccbIconTypeImage",
        "_ccbLeaderSkillTypeIcon", "_ccbIconRank", "_skillLabel", "_ccbSpriteFavNowIcon", "_ccbBlackLayer",
        "_ccbBoardSkill", "_ccbBoardDiscription", "_ccbBoardProperty", "_ccbLabelMediumMonsterType",
        "_ccbLabelLeaderSkillName", "_ccbLabelLeaderSkillDiscription", "_ccbSpriteLeft", "_ccbSpriteRight",
        "_ccbNodePaging", "_ccbPanels", "_ccbNodePanel", "_ccbPowerUpIcon", "_ccbLabelNoneSkill", "_commandF",
        "_ccbLabelTokugiTitle", "_ccbLabelTokugi", "_ccbTokugiIcon"};
    const std::pair<const char*, int> families[] = {
        {"_ccbLabelTokugi", 4},   {"_ccbLabelTokugiIcon", 4}, {"_ccbSpriteTokugiIcon", 4}, {"_ccbLabelTokugiLv", 4},
        {"_ccbLabelTokugiMp", 4}, {"_ccbTokugiMp", 4},        {"_ccbButtonTokugiIcon", 4}, {"_ccbLabelProperty", 6},
        {"_ccbSpritePageOn", 7},  {"_ccbSpritePageOff", 7}};
    for (const auto& family : families) {
        for (const std::string& name : numbered(family.first, family.second)) {
            names.push_back(name);
        }
    }
    return names;
}

std::string inventoryKey(int inventoryId) { return printInt("%04d", inventoryId); }

void setEnabled(CCNode* node, bool enabled)
{
    if (auto* button = dynamic_cast<CCControlButton*>(node)) {
        button->setEnabled(enabled);
    }
}

void setZoom(CCNode* node, bool zoom)
{
    if (auto* button = dynamic_cast<CCControlButton*>(node)) {
        button->setZoomOnTouchDown(zoom);
    }
}

void setWholeButtonPicture(CCNode* node, const char* file)
{
    auto* button = dynamic_cast<CCControlButton*>(node);
    if (!button) {
        return;
    }
    for (CCControlState state : {CCControlStateNormal, CCControlStateHighlighted}) {
        if (CCScale9Sprite* picture = CCScale9Sprite::create(file)) {
            button->setBackgroundSpriteForState(picture, state);
        }
    }
}

int ownedCoin()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.coin;
}

bool reachesCap(int value) { return static_cast<long long>(ownedCoin()) + value >= CCBSceneStatus::kGoldCap; }

picojson::object favoriteBody(int inventoryId, int favorite)
{
    picojson::object state;
    state["favorite"] = picojson::value(static_cast<double>(favorite));
    state["getnew"] = picojson::value(0.0);
    picojson::object monster;
    monster[inventoryKey(inventoryId)] = picojson::value(state);
    picojson::object body;
    body["monster"] = picojson::value(monster);
    return body;
}

} // namespace

CCBSceneStatus::CCBSceneStatus() : m_nodes(memberNames()) {}

CCBSceneStatus::~CCBSceneStatus()
{
    for (DialogObj* dialog :
         {m_nameDialog, m_nameResultDialog, m_favoriteDialog, m_sellDialog, m_warningDialog, m_finishDialog}) {
        if (dialog && dialog->getDelegate() == this) {
            dialog->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(dialog);
    }
    for (CCBCommonFadeChange* fade : m_fades) {
        CC_SAFE_RELEASE(fade);
    }
}

SEL_CCControlHandler CCBSceneStatus::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonFavorite:", CCBSceneStatus::pressedButtonFavorite);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonSell:", CCBSceneStatus::pressedButtonSell);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonChangeName:", CCBSceneStatus::pressedButtonChangeName);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneStatus::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBSceneStatus::pressedClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCommand:", CCBSceneStatus::pressedCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill1:", CCBSceneStatus::pressedSkill1);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill2:", CCBSceneStatus::pressedSkill2);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill3:", CCBSceneStatus::pressedSkill3);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill4:", CCBSceneStatus::pressedSkill4);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneStatus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (pTarget == this && m_nodes.bind(pMemberVariableName, pNode)) {
        return true;
    }
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (status_pages::bindMessageLabel(this, pTarget, pMemberVariableName, pNode, false)) {
        return true;
    }
    return false;
}

const CCDictionary* CCBSceneStatus::parameter() const { return dynamic_cast<CCDictionary*>(getSceneParameter()); }

std::string CCBSceneStatus::backSceneName() const
{
    return parameter() ? parameter()->stringForKey("backScene") : std::string();
}

bool CCBSceneStatus::isNewShown() const { return m_nodes.isShown("_ccbTextGetNew"); }

int CCBSceneStatus::getSellValue() const { return KvCommon::calcSellValue(m_monster.master.price, m_monster.record.lv); }

// ---- Entry and exit ----

void CCBSceneStatus::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    const std::string back = backSceneName();
    status_pages::enterCaption(m_nodes, this, menu_selector(CCBSceneStatus::pressedCaptionBack),
                               menu_selector(CCBSceneStatus::pressedTransmigrationTree));
    for (const char* scene : kNoEditScenes) {
        if (back == scene) {
            for (const char* name : {"_ccbChangeName", "_ccbButtonChangeName", "_ccbLabelChangeName", "_ccbFavorite",
                                     "_ccbButtonFavorite", "_ccbLabelFavorite"}) {
                m_nodes.show(name, false);
            }
        }
    }
    m_nodes.show("_ccbTextGetNew", false);
    m_ready = true;
    const CCDictionary* given = parameter();
    if (given && given->objectForKey("getNew")) {
        if (given->intForKey("getNew") == 1) {
            m_nodes.show("_ccbTextGetNew", true);
            CriManager::sharedCriManager()->playADXME("me_0015", true, 0.2f);
        }
    } else {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    if (back == "CCBSceneTutorialQuestResult.ccbi") {
        if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
            caption->setCaptionIcon(kTutorialCaptionIcon);
            caption->setTransmigrationEnabled(false);
        }
    }
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        // Only the low byte of the value counts.
        close->setTouchEnabled(given && (given->intForKey("sceneClose") & 0xff) != 0);
    }
    for (CCBCommonFadeChange*& fade : m_fades) {
        if (!fade) {
            fade = dynamic_cast<CCBCommonFadeChange*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBCommonFadeChange::kFile));
            CC_SAFE_RETAIN(fade);
        }
    }
    refresh();
    m_nodes.show("_commandF", false);
    m_skillWindowOpen = m_nameDialogOpen = m_sellDialogOpen = m_favoriteDialogOpen = false;
    setActionZoom(true);
    setSkillZoom(true);
    if (CCScrollLayer* panel = status_pages::ensurePanel(
            m_nodes, status_pages::resistanceLines(m_monster.record.resistance_id, kResistanceTexts),
            kResistanceTexts, this, &m_pageCount)) {
        m_panel = panel;
    }
    if (m_currentPage == -99) {
        m_currentPage = 1;
    }
    status_pages::updatePageInfo(m_nodes, m_currentPage, m_pageCount);
    setSceneName("CCBSceneStatus.ccbi");
    m_editAllowed = true;
    if (!m_fromTree) {
        status_pages::raisePagingOnShortScreen(m_nodes);
    }
    if (PvpSetupManager::getInstance()) {
        GameWebSocket::sharedManager()->setDelegate(this);
        m_socketDelegate = true;
    }
    if (CCNode* black = m_nodes.get("_ccbBlackLayer")) {
        black->setZOrder(10);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(11);
    }
    if (m_currentPage != 1) {
        hideFades();
    }
}

void CCBSceneStatus::onExit()
{
    CCBSceneIconList::onExit();
    status_pages::releaseAnimationTimeScale();
    if (m_socketDelegate && GameWebSocket::sharedManager()->getDelegate() == this) {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
    }
    m_socketDelegate = false;
    status_pages::detachArrows(m_nodes);
    for (CCBCommonFadeChange*& fade : m_fades) {
        if (fade && fade->getParent()) {
            fade->removeFromParent();
            CC_SAFE_RELEASE_NULL(fade);
        }
    }
}

void CCBSceneStatus::onApplicationResume()
{
    CCBSceneIconList::onApplicationResume();
    m_skillWindowOpen = false;
    CCScrollLayer::m_bApplicationResume = true;
}

void CCBSceneStatus::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        m_fromTree = false;
    } else if (timeline == "SceneOut") {
        goBack(parameter());
    }
}

// ---- Refresh ----

void CCBSceneStatus::refresh()
{
    m_monster = chooseMonster(parameter());
    refreshTop();
    refreshSkills();
    status_pages::setDescription(m_nodes, m_monster.master, "CCBSCENESTATUS_2232_0");
    status_pages::setProperties(m_nodes, m_monster.record.property, "CCBSCENESTATUS_2253_0", "CCBSCENESTATUS_2263_0");
    status_pages::attachArrows(m_nodes, this);
}

void CCBSceneStatus::refreshTop()
{
    const savemonsterdata& r = m_monster.record;
    const MasterMonsterData& kind = m_monster.master;
    m_maxLevel = m_monster.mode == StatusMonsterChoice::kSerial ? kind.max_level : KvCommon::getRealMaxLevel(r);
    m_nodes.setText("_ccbLabelMaxLv", printInt("%d", m_maxLevel));
    const std::pair<const char*, int> values[] = {{"_ccbLabelHp", r.now_hp},   {"_ccbLabelMp", r.now_mp},
                                                  {"_ccbLabelAtk", r.atk},     {"_ccbLabelDef", r.def},
                                                  {"_ccbLabelSpd", r.spd},     {"_ccbLabelInt", r.intelli}};
    for (const auto& value : values) {
        m_nodes.setText(value.first, printInt("%d", value.second));
    }
    m_nodes.setText("_ccbLabelCaptionCharacterName", r.nick_name.empty() ? r.name : r.nick_name);
    if (r.step >= 1 && r.step <= 4) {
        m_nodes.setPicture("_ccbPowerUpIcon", printInt("images/icon/status/powerup_%d.png", r.step));
        if (CCNode* name = m_nodes.get("_ccbLabelCaptionCharacterName")) {
            m_nodes.setPosition("_ccbPowerUpIcon", CCPoint(name->getPositionX() - 50.f, name->getPositionY()));
        }
        m_nodes.show("_ccbPowerUpIcon", true);
    }
    if (m_monster.mode != StatusMonsterChoice::kNone) {
        status_pages::attachAnimation(m_nodes, r.serialid);
    }
    m_nodes.setText("_ccbLabelLv", printInt("%d", r.lv));
    m_nodes.setText("_ccbLabelExp", printInt("%d", r.exp));
    m_nodes.setText("_ccbLabelMediumMonsterType", kind.name);
    status_pages::setKindIcons(m_nodes, kind, rank);
    m_nodes.setText("_ccbLabelCaptionNo", printInt("%d", kind.no));
    const bool atMax = r.lv == m_maxLevel;
    if (atMax) {
        m_nodes.setText("_ccbLabelLv", text("CCBSCENESTATUS_1617_0"));
    }
    refreshControls();

    const float curve = static_cast<float>(static_cast<int>(kind.grow_type));
    int into = r.exp - KvCommon::calcNowLvNeedTotalExp(r.lv, curve);
    int need = 0;
    if (!atMax) {
        need = KvCommon::calcNextLvNeedExp(r.lv, curve);
        m_nodes.show("_ccbLabelLv", true);
        m_nodes.setText("_ccbLabelNextExp", printInt("%d", need - std::min(need, into)));
        m_nodes.show("_ccbLabelNextExp", true);
    } else {
        m_nodes.show("_ccbLabelNextExp", false);
        m_nodes.setText("_ccbNextExpText", text("CCBSCENESTATUS_1733_0"));
        m_nodes.show("_ccbNextExpTextColon", false);
        need = into;
        m_nodes.setText("_ccbLabelNextExp", "");
    }
    into = std::min(into, need);
    float ratio = into < need ? static_cast<float>(into) / static_cast<float>(need) : 1.f;
    if (ratio <= -1.f) {
        ratio = 0.f;
    }
    const int width = into == 0 && need == 0 ? 0 : static_cast<int>(ratio * status_pages::kGaugeWidth);
    if (auto* gauge = m_nodes.as<CCScale9Sprite>("_ccbSpriteGaugeExp")) {
        if (width > 0) {
            gauge->setPreferredSize(CCSize(static_cast<float>(width), 7.f));
            gauge->setVisible(true);
        } else {
            gauge->setVisible(false);
        }
    }
}

void CCBSceneStatus::refreshSkills()
{
    const std::vector<std::string> names = numbered("_ccbLabelTokugi", 4);
    const std::vector<std::string> buttons = numbered("_ccbButtonTokugiIcon", 4);
    const std::vector<std::string> mpLabels = numbered("_ccbLabelTokugiMp", 4);
    const std::vector<std::string> mpValues = numbered("_ccbTokugiMp", 4);
    const std::vector<std::string> levels = numbered("_ccbLabelTokugiLv", 4);
    const std::vector<std::string> locks = numbered("_ccbLabelTokugiIcon", 4);
    const std::vector<std::string> icons = numbered("_ccbSpriteTokugiIcon", 4);
    for (int i = 0; i < 4; ++i) {
        m_nodes.setText(names[i], "");
        m_nodes.show(buttons[i], false);
        m_nodes.show(mpLabels[i], false);
        m_nodes.show(mpValues[i], false);
        m_displaySkillIds[i] = 0;
    }
    int listed[4] = {};
    int freeSlot = -1;
    for (int i = 0; i < 4; ++i) {
        const int skill = m_monster.record.skill[i];
        listed[i] = skill;
        if (skill > 0) {
            m_nodes.setText(names[i], status_pages::skillBaseName(skill));
            m_nodes.setPosition(names[i], status_pages::skillSlot(i, !status_pages::skillLevelText(skill).empty()));
            m_nodes.show(mpLabels[i], true);
            m_nodes.show(mpValues[i], true);
        } else if (freeSlot < 0) {
            freeSlot = i;
        }
    }
    for (int i = 0; i < 4; ++i) {
        m_nodes.show(levels[i], false);
        m_nodes.show(locks[i], false);
    }
    if (freeSlot >= 0) {
        const MasterMonsterData& kind = m_monster.master;
        const int kindSkills[4] = {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4};
        const int releases[4] = {kind.skill_1_release_level, kind.skill_2_release_level, kind.skill_3_release_level,
                                 kind.skill_4_release_level};
        int j = freeSlot;
        for (int k = 0; k < 4 && j <= 3 && kindSkills[k] > 0; ++k) {
            const int family = kindSkills[k] / 10;
            if (std::any_of(listed, listed + 4, [family](int s) { return s > 0 && s / 10 == family; })) {
                continue;
            }
            listed[j] = kindSkills[k];
            m_nodes.setText(levels[j], printInt("Lv:%d", releases[k]));
            m_nodes.show(levels[j], true);
            m_nodes.setText(names[j], status_pages::skillBaseName(kindSkills[k]));
            m_nodes.show(locks[j], true);
            m_nodes.show(mpValues[j], false);
            m_nodes.show(mpLabels[j], false);
            ++j;
        }
    }
    int c = 0;
    for (int l = 0; l < 4; ++l) {
        MasterSkillData skill;
        if (!KvMasterDataManager::sharedMasterDataManager()->getSkillData(listed[l], &skill)) {
            continue;
        }
        m_displaySkillIds[c] = listed[l];
        CCBCommonFadeChange* fade = m_fades[c];
        if (fade && fade->getParent() == this) {
            ++c;
            continue;
        }
        const std::string picture =
            m_nodes.isShown(mpValues[c])
                ? printInt("images/button/button_tokugi_s_%d.png", skill.bg_color)
                : printInt("images/button/button_tokugi_blank_s_%d", skill.bg_color / 10) + "1.png";
        const std::string base = status_pages::skillBaseName(listed[l]);
        const std::string level = status_pages::skillLevelText(listed[l]);
        m_nodes.setText(names[c], base);
        m_nodes.setPosition(names[c], status_pages::skillSlot(c, !level.empty()));
        if (!level.empty() && fade) {
            m_nodes.show(names[c], false);
            fade->setPosition(status_pages::skillSlot(c, true));
            fade->clear();
            const std::string font = text("LANGUAGEFONT_SS");
            fade->setTextFirst(base, ccWHITE, CCPoint(0.5f, 0.5f), font.c_str());
            fade->setTextSecond(level, ccYELLOW, CCPoint(0.5f, 0.5f), font.c_str());
            addChild(fade, 0, kFadeTag);
        }
        m_nodes.setText(mpValues[c], printInt("%d", SkillManager::sharedSkillManager()->getSkillParam(listed[l]).useMp));
        if (m_nodes.get(icons[c])) {
            status_pages::setSkillButtonPicture(m_nodes.get(buttons[c]), picture);
            m_nodes.show(buttons[c], true);
        }
        ++c;
    }
    if (c == 0) {
        m_nodes.show("_ccbLabelNoneSkill", true);
        for (int i = 0; i < 4; ++i) {
            m_nodes.show(mpLabels[i], false);
            m_nodes.show(mpValues[i], false);
        }
    }
}

void CCBSceneStatus::refreshControls()
{
    auto group = [this](const char* groupName, const char* buttonName, bool shown, bool enabled) {
        m_nodes.show(groupName, shown);
        if (buttonName) {
            setEnabled(m_nodes.get(buttonName), enabled);
        }
    };
    const std::string back = backSceneName();
    const bool favorite = m_monster.record.favorite;
    if (m_monster.mode == StatusMonsterChoice::kNone) {
        // Nothing to show: a blank record without actions.
        group("_ccbFavorite", "_ccbButtonFavorite", false, false);
        group("_ccbSell", "_ccbButtonSell", false, false);
        group("_ccbChangeName", nullptr, false, false);
        m_nodes.show("_ccbSpriteFavNowIcon", false);
        m_favoriteFlg = 0;
        return;
    }
    if (back == kSaleScene) {
        group("_ccbFavorite", "_ccbButtonFavorite", false, false);
        group("_ccbSell", "_ccbButtonSell", true, true);
        group("_ccbChangeName", nullptr, false, false);
        const int id = m_monster.inventoryId;
        bool locked = favorite || PvpSetupManager::isPvpPartyMember(id);
        for (int slot = 0; slot < 5 && !locked; ++slot) {
            SaveTeamData team;
            if (KvSaveDataManager::sharedSaveDataManager()->getTeamDataFromSlotId(slot, &team)) {
                const int members[] = {team.leader, team.member1, team.member2, team.member3, team.member4};
                locked = std::find(std::begin(members), std::end(members), id) != std::end(members);
            }
        }
        if (locked) {
            setEnabled(m_nodes.get("_ccbButtonSell"), false);
        }
    } else if (back == kBoxScene) {
        group("_ccbFavorite", "_ccbButtonFavorite", true, true);
        group("_ccbSell", "_ccbButtonSell", false, false);
        group("_ccbChangeName", nullptr, true, true);
    } else if (isNewShown()) {
        group("_ccbFavorite", "_ccbButtonFavorite", false, false);
        group("_ccbSell", "_ccbButtonSell", false, false);
        group("_ccbChangeName", nullptr, false, false);
    } else if (m_monster.someoneElses) {
        group("_ccbFavorite", nullptr, false, false);
        group("_ccbChangeName", nullptr, false, false);
        m_nodes.show("_ccbSpriteFavNowIcon", false);
        group("_ccbSell", "_ccbButtonSell", false, false);
    } else {
        group("_ccbFavorite", "_ccbButtonFavorite", true, true);
        group("_ccbChangeName", nullptr, true, true);
        group("_ccbSell", "_ccbButtonSell", false, false);
    }
    setFavoriteLook(favorite);
    m_favoriteFlg = favorite ? 1 : 0;
}

void CCBSceneStatus::setFavoriteLook(bool favorite)
{
    m_nodes.setText("_ccbLabelFavorite", text(favorite ? "CCBSCENESTATUS_43_0" : "CCBSCENESTATUS_42_0"));
    setWholeButtonPicture(m_nodes.get("_ccbButtonFavorite"),
                          favorite ? "images/layout/button_m_2.png" : "images/layout/button_popup_1.png");
    m_nodes.show("_ccbSpriteFavNowIcon", favorite && !m_monster.someoneElses);
}

// ---- Busy rules ----

void CCBSceneStatus::setSkillZoom(bool zoom)
{
    for (const std::string& name : numbered("_ccbButtonTokugiIcon", 4)) {
        setZoom(m_nodes.get(name), zoom);
    }
}

void CCBSceneStatus::setActionZoom(bool zoom)
{
    for (const char* name : {"_ccbButtonFavorite", "_ccbButtonChangeName", "_ccbButtonSell"}) {
        setZoom(m_nodes.get(name), zoom);
    }
}

void CCBSceneStatus::setEnabledButton(bool enabled)
{
    for (const char* name : {"_ccbButtonFavorite", "_ccbButtonSell", "_ccbCloseButton", "_ccbButtonChangeName"}) {
        if (auto* button = m_nodes.as<CCControlButton>(name)) {
            button->setTouchEnabled(enabled);
        }
    }
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->setTouchEnabled(enabled);
    }
}

// ---- The panel ----

void CCBSceneStatus::hideFades()
{
    for (CCBCommonFadeChange* fade : m_fades) {
        if (fade) {
            fade->setVisible(false);
        }
    }
}

void CCBSceneStatus::hideSkillWindow()
{
    m_nodes.show("_commandF", false);
    m_skillWindowOpen = false;
}

void CCBSceneStatus::scrollLayerScrollingStarted(CCScrollLayer* layer)
{
    (void)layer;
    hideFades();
    hideSkillWindow();
    setActionZoom(true);
    playSE("se_00001");
}

void CCBSceneStatus::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    (void)layer;
    m_currentPage = static_cast<int>(page);
    for (CCBCommonFadeChange* fade : m_fades) {
        if (fade) {
            fade->setVisible(m_currentPage == 1);
        }
    }
    status_pages::updatePageInfo(m_nodes, m_currentPage, m_pageCount);
}

void CCBSceneStatus::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node || !m_panel || m_panel->isMoveScroll()) {
        return;
    }
    playSE("se_00001");
    status_pages::moveByArrow(m_panel, static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())),
                              m_currentPage);
    hideSkillWindow();
    hideFades();
    setTouchEnabled(false);
}

// ---- Skill window ----

void CCBSceneStatus::pressedSkillButton(int slot)
{
    if (m_nameDialogOpen || m_sellDialogOpen || m_favoriteDialogOpen || slot < 0 || slot > 3 ||
        m_displaySkillIds[slot] <= 0) {
        return;
    }
    playSE("se_00001");
    const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_displaySkillIds[slot]);
    m_nodes.setText("_ccbLabelTokugiTitle",
                    DataTextFormat::format(text("CCBSCENESTATUS_3255_0"),
                                           {skill.master.skill_name, static_cast<int64_t>(skill.useMp)}));
    m_nodes.setText("_ccbLabelTokugi", skill.master.skill_description);
    m_nodes.setPicture("_ccbTokugiIcon", printInt("images/layout/icon_tokugi_%d.png", skill.master.bg_color));
    m_nodes.show("_commandF", true);
    m_skillWindowOpen = true;
    setActionZoom(false);
}

void CCBSceneStatus::pressedCommand(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    hideSkillWindow();
    setActionZoom(true);
}

// ---- Favourite ----

void CCBSceneStatus::pressedButtonFavorite(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_skillWindowOpen || m_monster.inventoryId < 0) {
        return;
    }
    setSkillZoom(false);
    m_favoriteDialogOpen = true;
    playSE("se_00001");
    setKeypadEnabled(false);
    setEnabledButton(false);
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_favoriteFlg = m_monster.record.favorite ? 0 : 1;
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    const picojson::object body = favoriteBody(m_monster.inventoryId, m_favoriteFlg);
    httpRequest("box/favorite", &body, this, callfuncND_selector(CCBSceneStatus::onFavoriteCompleted));
}

bool CCBSceneStatus::replyFailed(void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!checkResponseError(&reply)) {
        updateServerData(&reply);
        return false;
    }
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(true);
    m_connectStatus->setResultCode(reply.getResultCode());
    return true;
}

void CCBSceneStatus::onFavoriteCompleted(CCNode* sender, void* response)
{
    (void)sender;
    if (replyFailed(response)) {
        m_goMyPage = true;
        return;
    }
    savemonsterdata& record = m_monster.record;
    if (record.favorite) {
        setFavoriteLook(false);
        openFavoriteDialog(false);
    } else {
        setFavoriteLook(true);
        clearFromComposite(m_monster.inventoryId);
        openFavoriteDialog(true);
        record.getnew = false;
    }
    record.favorite = m_favoriteFlg != 0;
    m_nodes.show("_ccbSpriteFavNowIcon", record.favorite);
    KvSaveDataManager::sharedSaveDataManager()->setMonsterDataFromInventoryId(m_monster.inventoryId, &record);
    m_connectStatus->setFlag(false);
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void CCBSceneStatus::clearFromComposite(int inventoryId)
{
    PowerUpCompositeData data;
    CCBScenePowerUp::getCompositeData(&data);
    for (int& material : data.materialInventoryIds) {
        if (material == inventoryId) {
            material = -1;
        }
    }
    CCBScenePowerUp::setCompositeData(data);
}

void CCBSceneStatus::openFavoriteDialog(bool registered)
{
    const std::string title = text(registered ? "CCBSCENESTATUS_3104_0" : "CCBSCENESTATUS_3149_0");
    const std::string info =
        m_monster.record.name + text(registered ? "CCBSCENESTATUS_3105_0" : "CCBSCENESTATUS_3150_0");
    if (!m_favoriteDialog) {
        m_favoriteDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_favoriteDialog->retain();
        m_favoriteDialog->setPosition(CCPoint(160, 270));
        m_favoriteDialog->setDelegate(this);
        m_favoriteDialog->addItemTitleString(title, ccYELLOW, "title");
        m_favoriteDialog->addItemString(info, "info_1");
        DialogCustomBtnSeting buttons[] = {{"OK", "_message_dialog_ok", kStrongButton}};
        m_favoriteDialog->addItemButtonGroupSetings(buttons, 1, "button");
        addChild(m_favoriteDialog, 1);
    } else {
        if (auto* item = dynamic_cast<DialogItemTextObj*>(m_favoriteDialog->getObjFromitemId("title"))) {
            item->setString(title.c_str());
        }
        if (auto* item = dynamic_cast<DialogItemTextObj*>(m_favoriteDialog->getObjFromitemId("info_1"))) {
            item->setString(info.c_str());
        }
    }
    m_favoriteDialog->open();
}

// ---- Nickname ----

void CCBSceneStatus::pressedButtonChangeName(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_skillWindowOpen || m_monster.inventoryId < 0) {
        return;
    }
    setSkillZoom(false);
    m_nameDialogOpen = true;
    playSE("se_00001");
    m_editAllowed = true;
    openNameDialog();
}

void CCBSceneStatus::openNameDialog()
{
    if (m_editName.empty()) {
        m_editName = m_monster.record.name;
    }
    dropDialog(m_nameDialog);
    m_nameDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_nameDialog->retain();
    m_nameDialog->setPosition(CCPoint(160, 240));
    m_nameDialog->setDelegate(this);
    m_nameDialog->addItemTitleString(text("CCBSCENESTATUS_3673_0"), ccYELLOW, "title");
    m_nameDialog->addItemString(DataTextFormat::format(text("CCBSCENESTATUS_3677_0"), {int64_t{kNameLength}}),
                                "info_2");
    m_nameDialog->addItemDefaultEditBox(CCSize(260, 32), kNameLength, m_editName, kEditBoxId, true);
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "change_no", kBlueButton},
                                       {"OK", "OK", kStrongButton}};
    m_nameDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_nameDialog, 1);
    m_nameDialog->setButtonEnable("OK", !m_editName.empty());
    m_nameDialog->open();
}

void CCBSceneStatus::editBoxItemReturn(const std::string& entered, const std::string& itemId)
{
    (void)itemId;
    if (entered != m_editName && m_editAllowed) {
        m_editName = entered;
        m_nameEdited = true;
    }
    if (m_nameDialog) {
        m_nameDialog->setButtonEnable("OK", !entered.empty());
    }
}

void CCBSceneStatus::openNameResultDialog()
{
    dropDialog(m_nameResultDialog);
    m_nameResultDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_nameResultDialog->retain();
    m_nameResultDialog->setPosition(CCPoint(160, 240));
    m_nameResultDialog->setDelegate(this);
    m_nameResultDialog->addItemString(m_editName + text("CCBSCENESTATUS_3752_0"), "info_2");
    DialogCustomBtnSeting buttons[] = {{"OK", "change_ok", kStrongButton}};
    m_nameResultDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_nameResultDialog, 1);
    m_nameResultDialog->open();
}

void CCBSceneStatus::onNameCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_checkedName = getCheckedName(&reply);
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        m_connectStatus->setResultCode(reply.getResultCode());
        setKeypadEnabled(true);
        return;
    }
    updateServerData(&reply);
    m_monster.record.nick_name = m_editName;
    KvSaveDataManager::sharedSaveDataManager()->setMonsterDataFromInventoryId(m_monster.inventoryId,
                                                                             &m_monster.record);
    openNameResultDialog();
    refresh();
    m_nameEdited = false;
    setKeypadEnabled(true);
    Achievement::unlockAchievement("no_76");
}

// ---- Sale ----

void CCBSceneStatus::pressedButtonSell(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_skillWindowOpen || m_monster.inventoryId < 0) {
        return;
    }
    setSkillZoom(false);
    m_sellDialogOpen = true;
    setEnabledButton(false);
    setTouchEnabled(false);
    if (m_monster.master.rarity > 3) {
        openWarningDialog();
    } else {
        openSellDialog();
    }
    playSE("se_00001");
}

void CCBSceneStatus::openWarningDialog()
{
    if (!m_warningDialog) {
        const std::string value = printInt("%d", getSellValue()) + "G";
        m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_warningDialog->retain();
        m_warningDialog->setPosition(CCPoint(160, 240));
        m_warningDialog->setDelegate(this);
        m_warningDialog->addItemString(text("CCBSCENESTATUS_2941_0"), ccYELLOW, "info_1");
        const std::string pieces[] = {text("CCBSCENESTATUS_2945_0"), value};
        const ccColor3B colours[] = {ccWHITE, ccYELLOW};
        m_warningDialog->addItemStringsGroupSetings(pieces, colours, 2, "info_2");
        m_warningDialog->addItemString(text("CCBSCENESTATUS_2949_0"), ccWHITE, "info_3");
        DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "warning_no", kBlueButton},
                                           {text("DIALOGITEMTEXT_131_0"), "warning_yes", kStrongButton}};
        m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
        addChild(m_warningDialog, 1);
    }
    m_warningDialog->setButtonEnable("warning_yes", true);
    m_warningDialog->open();
}

void CCBSceneStatus::openSellDialog()
{
    const int value = getSellValue();
    dropDialog(m_sellDialog);
    m_sellDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_sellDialog->retain();
    m_sellDialog->setPosition(CCPoint(160, 240));
    m_sellDialog->setDelegate(this);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_41_0"), ccYELLOW, "title");
    const std::string pieces[] = {text("CCBSCENESTATUS_2995_0"), printInt("%d", value) + "G",
                                  text("CCBSCENESTATUS_3003_0")};
    const ccColor3B colours[] = {ccWHITE, ccYELLOW, ccWHITE};
    m_sellDialog->addItemStringsGroupSetings(pieces, colours, 3, "info_1");
    if (reachesCap(value)) {
        m_sellDialog->addItemString(text("CCBSCENESTATUS_3014_0"), ccYELLOW, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    m_sellDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_sellDialog, 1);
    m_sellDialog->open();
}

void CCBSceneStatus::openFinishDialog()
{
    const int value = getSellValue();
    dropDialog(m_finishDialog);
    m_finishDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_finishDialog->retain();
    m_finishDialog->setPosition(CCPoint(160, 240));
    m_finishDialog->setDelegate(this);
    m_finishDialog->addItemTitleString(text("CCBSCENESTATUS_3054_0"), "title");
    m_finishDialog->addItemString(
        text("CCBSCENESTATUS_3065_0") + printInt("%d", value) + text("CCBSCENESTATUS_3065_1"), ccWHITE, "info_1");
    if (reachesCap(value)) {
        m_finishDialog->addItemString(text("CCBSCENESTATUS_3077_0"), ccYELLOW, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
    CCBSceneWarriorSellSelect::clearSelectIds();
}

void CCBSceneStatus::sendSell()
{
    if (m_connectStatus->getFlag()) {
        return;
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    picojson::array ids;
    ids.emplace_back(inventoryKey(m_monster.inventoryId));
    picojson::object sell;
    sell["character"] = picojson::value(ids);
    picojson::object player;
    const long long money =
        std::min(static_cast<long long>(ownedCoin()) + getSellValue(), static_cast<long long>(kGoldCap));
    player["money"] = picojson::value(static_cast<double>(money));
    picojson::object body;
    body["sell"] = picojson::value(sell);
    body["player"] = picojson::value(player);
    m_connectStatus->setFlag(true);
    httpRequest("box/sell", &body, this, callfuncND_selector(CCBSceneStatus::onSellCompleted));
}

void CCBSceneStatus::onSellCompleted(CCNode* sender, void* response)
{
    (void)sender;
    if (replyFailed(response)) {
        return;
    }
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    clearFromComposite(m_monster.inventoryId);
    const CCDictionary* given = parameter();
    const int tag = given && given->objectForKey("tagIdForSellSelect") ? given->intForKey("tagIdForSellSelect") : -1;
    if (tag != -1) {
        CCBSceneWarriorSellSelect::selledMonsterSpriteTag = tag;
    }
    m_connectStatus->setFlag(false);
    openFinishDialog();
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->setTouchEnabled(false);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.coin = JsonRead::numOr(JsonRead::asObject(reply.getRoot()), "gold", player.coin);
    save->setPlayerData(&player);
    picojson::array sold;
    reply.getArrayObject(sold, "character");
    for (const picojson::value& id : sold) {
        save->removeMonsterDataFromInventoryId(std::atoi(id.to_str().c_str()));
    }
}

// ---- Dialog buttons ----

void CCBSceneStatus::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "_message_dialog_ok" && m_favoriteDialog) {
        m_favoriteDialog->close();
        setEnabledButton(true);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        m_favoriteDialogOpen = false;
        setSkillZoom(true);
    } else if (name == "change_no" && m_nameDialog) {
        playSE("se_00003");
        setKeypadEnabled(true);
        m_nameDialog->close();
        setEnabledButton(true);
        setTouchEnabled(true);
        if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
            close->setTouchEnabled(false);
        }
        setSkillZoom(true);
        m_nameDialogOpen = false;
    } else if (name == "OK" && m_nameDialog) {
        playSE("se_00001");
        m_nameDialog->close();
        if (!m_nameEdited) {
            setKeypadEnabled(true);
            setEnabledButton(true);
            setTouchEnabled(true);
            m_nameDialogOpen = false;
            setSkillZoom(true);
        } else if (m_editName.find('=') != std::string::npos) {
            openNGWardErrorDialog();
        } else {
            setKeypadEnabled(false);
            picojson::object body;
            body["inventory_id"] = picojson::value(inventoryKey(m_monster.inventoryId));
            body["nick_name"] = picojson::value(m_editName);
            m_editAllowed = false;
            httpRequest("box/nick_name_change", &body, this, callfuncND_selector(CCBSceneStatus::onNameCompleted));
        }
    } else if (name == "change_ok" && m_nameResultDialog) {
        m_nameResultDialog->close();
        setKeypadEnabled(true);
        setEnabledButton(true);
        setTouchEnabled(true);
        m_editAllowed = true;
        m_nameDialogOpen = false;
        setSkillZoom(true);
    } else if ((name == "warning_yes" && m_warningDialog) || (name == "yes" && m_sellDialog)) {
        DialogObj* dialog = name == "yes" ? m_sellDialog : m_warningDialog;
        dialog->setButtonEnable(name, false);
        dialog->close();
        playSE("se_00002");
        sendSell();
    } else if ((name == "warning_no" && m_warningDialog) || (name == "no" && m_sellDialog)) {
        (name == "no" ? m_sellDialog : m_warningDialog)->close();
        setEnabledButton(true);
        setTouchEnabled(true);
        playSE("se_00003");
        // Either answer ends the sale, so the skill buttons act again.
        m_sellDialogOpen = false;
        setSkillZoom(true);
    } else if (name == "ok" && m_finishDialog) {
        setEnabledButton(true);
        m_finishDialog->close();
        playSE("se_00001");
        if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
            caption->sceneOut();
        }
        runTimeline("SceneOut");
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setTouchEnabled(true);
        m_editAllowed = true;
        TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
        const int step = tutorial->getFirstStepupStep();
        if (step == 10 || step == 20 || step == 30) {
            KvSaveDataManager::sharedSaveDataManager()->removeMonsterDataFromInventoryId(9998);
            KvSaveDataManager::sharedSaveDataManager()->removeMonsterDataFromInventoryId(9999);
            tutorial->setFirstStepupStep(0);
        }
        const int code = m_connectStatus->getResultCode();
        if (m_goMyPage) {
            m_goMyPage = false;
            closeConnectionErrorDialog();
            CCBSceneManager::sharedCCBSceneManager()->openScene(kMyPage, nullptr, nullptr);
        } else if (!m_checkedName.empty() || code == 42 || code == 67) {
            closeConnectionErrorDialog();
            m_editName = m_checkedName;
            m_checkedName.clear();
            openNameDialog();
        } else {
            closeConnectionErrorDialog();
            CCBSceneManager::sharedCCBSceneManager()->openScene(kMyPage, nullptr, nullptr);
        }
    } else if (name == "dialog_sort_close") {
        if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
            caption->setBackEnabled(true);
        }
        refresh();
    }
}

// ---- Leaving ----

void CCBSceneStatus::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneStatus::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!m_ready) {
        return;
    }
    playSE("se_00003");
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->setEnabled(false);
    }
    leave();
}

void CCBSceneStatus::pressedClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!m_ready) {
        return;
    }
    playSE("se_00001");
    leave();
}

void CCBSceneStatus::leave()
{
    m_ready = false;
    setEnabledButton(false);
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        close->setTouchEnabled(false);
    }
    savemonsterdata boxRecord;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (m_monster.inventoryId >= 0 && save->getMonsterDataFromInventoryId(m_monster.inventoryId, &boxRecord) &&
        boxRecord.getnew && !isNewShown()) {
        const picojson::object body = favoriteBody(m_monster.inventoryId, m_favoriteFlg);
        boxRecord.getnew = false;
        save->setMonsterDataFromInventoryId(m_monster.inventoryId, &boxRecord);
        setTouchEnabled(false);
        httpRequest("box/favorite", &body, this, callfuncND_selector(CCBSceneStatus::onLeaveFavoriteCompleted));
        return;
    }
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->sceneOut();
    }
    runTimeline("SceneOut");
}

void CCBSceneStatus::onLeaveFavoriteCompleted(CCNode* sender, void* response)
{
    (void)sender;
    if (replyFailed(response)) {
        m_ready = true;
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata record;
    if (save->getMonsterDataFromInventoryId(m_monster.inventoryId, &record)) {
        record.getnew = false;
        save->setMonsterDataFromInventoryId(m_monster.inventoryId, &record);
    }
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->sceneOut();
    }
    runTimeline("SceneOut");
}

void CCBSceneStatus::keyBackClicked()
{
    setKeypadEnabled(false);
    auto open = [](DialogObj* dialog) { return dialog && dialog->isOpen(); };
    if (open(m_nameDialog)) {
        pressedDialogButtonName("change_no");
    } else if (open(m_finishDialog)) {
        pressedDialogButtonName("ok");
    } else if (open(m_favoriteDialog)) {
        pressedDialogButtonName("_message_dialog_ok");
    } else if (open(m_nameResultDialog)) {
        pressedDialogButtonName("change_ok");
    } else if (open(m_warningDialog)) {
        pressedDialogButtonName("warning_no");
    } else if (open(m_sellDialog)) {
        pressedDialogButtonName("no");
    } else {
        pressedBack(nullptr, 0);
    }
    setKeypadEnabled(true);
}

void CCBSceneStatus::pressedTransmigrationTree(CCObject* sender)
{
    (void)sender;
    if (!m_editAllowed) {
        return;
    }
    auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption");
    if (m_panel && m_panel->isMoveScroll()) {
        if (caption) {
            caption->setTransmigrationEnabled(true);
        }
        return;
    }
    playSE("se_00001");
    CCBSceneTransmigrationTree::setTreeBaseId(m_monster.inventoryId, m_monster.record.serialid);
    m_fromTree = true;
    if (_ccbHeader) {
        _ccbHeader->setReEnterFlag(true);
    }
    CCBSceneManager::sharedCCBSceneManager()->pushScene(kTreeScene, nullptr, nullptr);
    m_editAllowed = false;
}

// ---- The real-time channel ----

void CCBSceneStatus::onMessage(const GameWebSocket::Data& data)
{
    if (!data.bytes || GameWebSocket::sharedManager()->getURI(data.bytes, data.len) != "error") {
        return;
    }
    CCDictionary* message = CCDictionary::create();
    JsonUtil::getinstance()->json2dict(message, std::string(data.bytes, data.len));
    // A message without a code is not an error report.
    if (!message->objectForKey("resultcode")) {
        return;
    }
    const int code = message->intForKey("resultcode");
    if (code == kSocketIgnoredCode) {
        return;
    }
    GameWebSocket::sharedManager()->connectClose();
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setMonserDerrorCode(code);
    }
}
