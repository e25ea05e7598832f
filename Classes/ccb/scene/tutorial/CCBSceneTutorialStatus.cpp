#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "battle/CharacterManager.h"
#include "battle/SkillManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/CCSaveMonsterData.h"
#include "data/CharacterParameter.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/SavePlayerData.h"
#include "data/SaveTeamData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/core/CCScheduler.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;
using status_pages::printInt;
using status_pages::text;

const char* const (&CCBSceneTutorialStatus::rank)[8] = KvCommon::m_monstersRarity;

namespace {

const char* const kSaleScene = "CCBSceneWarriorSell.ccbi";
const char* const kBoxScene = "CCBSceneMonsterList.ccbi";
constexpr int kTutorialStatusCaptionIcon = 47;
constexpr int kChainDone = 100;
constexpr int kWarnAboveRarity = 3;
constexpr int kTeams = 5;
constexpr float kFigureScale = 1.4f;
constexpr float kFigureTimeScale = 0.8f;

const char* const kTokugi[] = {"_ccbLabelTokugi1", "_ccbLabelTokugi2", "_ccbLabelTokugi3", "_ccbLabelTokugi4"};

std::vector<std::string> memberNames()
{
    std::vector<std::string> names = {
        "_ccbNodeCharacterPos", "_ccbLabelCaptionCharacterName", "_ccbLabelLv", "_ccbLabelMaxLv", "_ccbLabelExp",
        "_ccbLabelNextExp", "_ccbLabelMonsterType", "_ccbLabelCaptionNo", "_ccbLabelHp", "_ccbLabelMp",
        "_ccbLabelAtk", "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelFavorite", "_ccbLabelSell", "_ccbNextExpText",
        "_ccbLabelFlavorText", "_ccbSpriteGaugeExp", "_ccbButtonFavorite", "_ccbButtonSell", "_ccbCloseButton",
        "_ccbCaption", "_ccbFavorite", "_ccbSell", "_ccbTextGetNew", "_ccbTypeIcon", "_ccbIconRank"};
    names.insert(names.end(), std::begin(kTokugi), std::end(kTokugi));
    return names;
}

std::string inventoryKey(int inventoryId) { return printInt("%04d", inventoryId); }

CCDictionary* newParameter(int initType, const char* backScene, const char* timeline)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCInteger::create(initType), "initType");
    parameter->setObject(CCString::create(backScene ? backScene : ""), "backScene");
    parameter->setObject(CCString::create(timeline ? timeline : ""), "timeline");
    return parameter;
}

void enable(CCNode* node, bool enabled)
{
    if (auto* button = dynamic_cast<CCControlButton*>(node)) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBSceneTutorialStatus::CCBSceneTutorialStatus() : m_nodes(memberNames()) {}

CCBSceneTutorialStatus::~CCBSceneTutorialStatus()
{
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    for (DialogObj* dialog : {m_warningDialog, m_sellDialog, m_finishDialog, m_favoriteDialog}) {
        CC_SAFE_RELEASE(dialog);
    }
}

// ---- Parameters ----

// The inventory and serial-id forms are those of the status scene.
CCDictionary* CCBSceneTutorialStatus::createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                     const char* timeline, bool stopSe)
{
    return CCBSceneStatus::createParameterFromInventoryId(inventoryId, backScene, timeline, stopSe);
}

CCDictionary* CCBSceneTutorialStatus::createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                                  const char* timeline)
{
    return CCBSceneStatus::createParameterFromSerialId(serialId, level, backScene, timeline);
}

CCDictionary* CCBSceneTutorialStatus::createParameterFromSerialId(int serialId, const char* backScene,
                                                                  const char* timeline)
{
    return CCBSceneStatus::createParameterFromSerialId(serialId, backScene, timeline);
}

// Unlike the status scene's form, only the record: no "serialId".
CCDictionary* CCBSceneTutorialStatus::createParameterFromMonsterData(const savemonsterdata& data,
                                                                     const char* backScene, const char* timeline)
{
    CCSaveMonsterData* copy = CCSaveMonsterData::create(data);
    KvSaveDataManager::sharedSaveDataManager()->copyMonsterData(&copy->getData(), &data);
    CCDictionary* parameter = newParameter(2, backScene, timeline);
    parameter->setObject(copy, "charData");
    return parameter;
}

void CCBSceneTutorialStatus::initParameter(CharacterParameter* character, const CCDictionary* parameter)
{
    if (!parameter) {
        return;
    }
    if (character) {
        const int type = parameter->intForKey("initType");
        if (type == 0) {
            character->getCharacterParameterFromInventoryId(parameter->intForKey("inventoryId"));
        } else if (type == 1) {
            character->getCharacterParameterFromSerialId(printInt("%d", parameter->intForKey("serialId")).c_str());
        }
        // A record handed over whole ("charData") has no card-view builder here.
    }
    readWayBack(parameter);
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        close->setTouchEnabled(parameter->boolForKey("sceneClose"));
    }
}

void CCBSceneTutorialStatus::readWayBack(const CCDictionary* parameter)
{
    m_backScene = parameter ? parameter->stringForKey("backScene") : std::string();
    m_timeline = parameter ? parameter->stringForKey("timeline") : std::string();
    m_pop = parameter && parameter->intForKey("scenePop") > 0;
}

const CCDictionary* CCBSceneTutorialStatus::parameter() const
{
    return dynamic_cast<CCDictionary*>(getSceneParameter());
}

// ---- Scene file ----

bool CCBSceneTutorialStatus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    if (pTarget == this && m_nodes.bind(pMemberVariableName, pNode)) {
        return true;
    }
    return CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialStatus::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonFavorite:", CCBSceneTutorialStatus::pressedButtonFavorite);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonSell:", CCBSceneTutorialStatus::pressedButtonSell);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneTutorialStatus::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBSceneTutorialStatus::pressedClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry and display ----

void CCBSceneTutorialStatus::onEnter()
{
    CCBSceneIconList::onEnter();
    m_step = getTutorialStep();
    setAnimationManager(getUserObject(), this);
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->setCallbackFunc(this, menu_selector(CCBSceneTutorialStatus::pressedCaptionBack), nullptr, nullptr);
        caption->setCaptionText(text("CCBSCENEPARTSCAPTION_61_0").c_str());
        caption->setBackEnabled(true);
        caption->setBackVisible(true);
        caption->setVisibleSortAndReset(false);
        caption->sceneIn();
        caption->setCaptionIcon(kTutorialStatusCaptionIcon);
    }
    m_nodes.show("_ccbTextGetNew", false);
    m_soundState = kSoundReady;
    const CCDictionary* given = parameter();
    readWayBack(given);
    if (given && given->objectForKey("getNew") && given->intForKey("getNew") == 1) {
        m_nodes.show("_ccbTextGetNew", true);
        CriManager::sharedCriManager()->playADXME("me_0015", true, 0.2f);
    }
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        close->setTouchEnabled(given && given->boolForKey("sceneClose"));
    }
    if (m_step == kChainDone && _ccbHeaderTutorial) {
        _ccbHeaderTutorial->setdispCoinFlag(true);
    }
    refresh();
}

void CCBSceneTutorialStatus::onExit()
{
    // The figure's slower pace is this scene's own: the next scene runs at the pace before it.
    m_pace.restore();
    CCBSceneIconList::onExit();
}

void CCBSceneTutorialStatus::refresh()
{
    const CCDictionary* given = parameter();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    m_record = savemonsterdata();
    m_master = MasterMonsterData();
    m_owned = given && given->objectForKey("inventoryId");
    if (m_owned) {
        KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(given->intForKey("inventoryId"),
                                                                                   &m_record);
        master->getMonsterData(m_record.serialid, &m_master);
        m_realMaxLevel = KvCommon::getRealMaxLevel(m_record);
    } else {
        m_record.serialid = given ? given->intForKey("serialId") : 0;
        m_record.lv = given ? given->intForKey("level") : 1;
        m_record.exp = 0;
        master->getMonsterData(m_record.serialid, &m_master);
        m_record.name = m_master.name;
        m_record.favorite = false;
        m_realMaxLevel = KvCommon::getRealMaxLevel(m_master.max_level, 0);
        const int kindSkills[] = {m_master.skill_1, m_master.skill_2, m_master.skill_3, m_master.skill_4};
        std::copy(std::begin(kindSkills), std::end(kindSkills), m_record.skill);
    }
    std::copy(std::begin(m_record.skill), std::end(m_record.skill), m_skillIds);
    showValues();
    showButtons();
    showExperience();
    showSkills();
}

void CCBSceneTutorialStatus::showValues()
{
    m_nodes.setText("_ccbLabelCaptionCharacterName", m_record.name);
    CCNode* holder = m_nodes.get("_ccbNodeCharacterPos");
    // A refresh keeps the figure already shown.
    if (holder && holder->getChildrenCount() == 0) {
        const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(m_record.serialid);
        if (CCNode* figure = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr) {
            figure->setScale(kFigureScale);
            holder->addChild(figure, 1);
        }
        m_pace.slow(holder->getScheduler(), kFigureTimeScale);
    }
    m_nodes.setText("_ccbLabelLv", printInt("%d", m_record.lv));
    m_nodes.setText("_ccbLabelExp", printInt("%d", m_record.exp));
    m_nodes.setText("_ccbLabelCaptionNo", printInt("%d", m_master.no));
    m_nodes.setText("_ccbLabelMaxLv", printInt("%d", m_realMaxLevel));
    const struct {
        const char* label;
        int low, high, growth;
    } values[] = {
        {"_ccbLabelHp", m_master.default_hp, m_master.max_hp, m_master.grow_hp},
        {"_ccbLabelMp", m_master.default_mp, m_master.max_mp, m_master.grow_mp},
        {"_ccbLabelAtk", m_master.default_attack, m_master.max_attack, m_master.grow_attack},
        {"_ccbLabelDef", m_master.default_defense, m_master.max_defense, m_master.grow_defense},
        {"_ccbLabelSpd", m_master.default_speed, m_master.max_speed, m_master.grow_speed},
    };
    for (const auto& value : values) {
        m_nodes.setText(value.label, printInt("%d", QuorvathCommon::calcStatusParameter(
                                                        m_record.lv, m_realMaxLevel, value.low, value.high,
                                                        value.growth)));
    }
    if (m_master.type >= 1 && m_master.type <= 9) {
        m_nodes.setPicture("_ccbTypeIcon", printInt("images/icon/status/family_text_%d.png", m_master.type));
    } else {
        m_nodes.show("_ccbTypeIcon", false);
    }
    // A rarity outside the eight names has no rank picture.
    if (m_master.rarity >= 1 && m_master.rarity <= 8) {
        m_nodes.setPicture("_ccbIconRank", std::string("images/icon/status/rank_") + rank[m_master.rarity - 1] + ".png");
        m_nodes.show("_ccbIconRank", true);
    }
}

bool CCBSceneTutorialStatus::isInTeam() const
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kTeams; ++slot) {
        SaveTeamData team;
        if (!save->getTeamDataFromSlotId(slot, &team)) {
            continue;
        }
        for (int member : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
            if (member == m_record.inventoryId) {
                return true;
            }
        }
    }
    return false;
}

void CCBSceneTutorialStatus::showButtons()
{
    const bool sale = m_backScene == kSaleScene;
    const bool box = m_backScene == kBoxScene;
    m_nodes.show("_ccbFavorite", box);
    enable(m_nodes.get("_ccbButtonFavorite"), box);
    m_nodes.show("_ccbSell", sale);
    enable(m_nodes.get("_ccbButtonSell"), sale && !isInTeam() && !m_record.favorite);
}

void CCBSceneTutorialStatus::showExperience()
{
    const float curve = m_master.grow_type;
    const int need = KvCommon::calcNextLvNeedExp(m_record.lv, curve);
    const bool atMax = m_record.lv >= m_realMaxLevel;
    int into = 0;
    if (m_owned) {
        into = std::max(0, m_record.exp - KvCommon::calcNowLvNeedTotalExp(m_record.lv, curve));
        m_needExp = atMax ? 0 : need - std::min(into, need);
    } else {
        m_needExp = need;
    }
    if (!atMax) {
        m_nodes.setText("_ccbLabelNextExp", printInt("%d", m_needExp));
    } else {
        m_nodes.show("_ccbLabelNextExp", false);
        m_nodes.show("_ccbNextExpText", false);
        m_nodes.setText("_ccbLabelNextExp", "");
    }
    const int gaugeNeed = atMax ? into : need;
    int width = 0;
    if (gaugeNeed > 0) {
        width = gaugeNeed <= into ? static_cast<int>(kGaugeWidth)
                                  : static_cast<int>(kGaugeWidth * static_cast<float>(into) / gaugeNeed);
    }
    if (auto* gauge = m_nodes.as<CCScale9Sprite>("_ccbSpriteGaugeExp")) {
        gauge->setVisible(width > 0);
        if (width > 0) {
            gauge->setPreferredSize(CCSize(static_cast<float>(width), 7.f));
        }
    }
}

void CCBSceneTutorialStatus::showSkills()
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    bool anyKnown = false;
    for (int i = 0; i < 4; ++i) {
        MasterSkillData skill;
        anyKnown = master->getSkillData(m_skillIds[i], &skill) || anyKnown;
        m_nodes.setText(kTokugi[i], m_skillIds[i] > 0
                                        ? SkillManager::sharedSkillManager()->getSkillParam(m_skillIds[i]).master.skill_name
                                        : std::string());
    }
    if (!anyKnown) {
        m_nodes.setText(kTokugi[0], text("CCBSCENETUTORIALSTATUS_795_0"));
    }
    m_nodes.setText("_ccbLabelFlavorText", m_master.text);
}

// The jingle's watch: it never runs unless scheduled by a caller.
void CCBSceneTutorialStatus::onCheckSound(float)
{
    CriManager* sound = CriManager::sharedCriManager();
    if (m_soundState == -1 && sound->playingME() && !sound->playingBGM()) {
        m_soundState = 0;
    } else if (m_soundState == 0 && sound->playingME()) {
        m_soundState = 1;
    } else if (m_soundState == 1 && !sound->playingME()) {
        m_soundState = kSoundReady;
        unschedule(schedule_selector(CCBSceneTutorialStatus::onCheckSound));
    }
}

// ---- Sale ----

int CCBSceneTutorialStatus::getSellValue() const { return KvCommon::calcSellValue(m_kindSellValue, m_record.lv); }

void CCBSceneTutorialStatus::pressedButtonSell(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    setTouchEnabled(false);
    if (m_master.rarity > kWarnAboveRarity) {
        openWarningDialog();
    } else {
        openSellDialog();
    }
}

void CCBSceneTutorialStatus::openWarningDialog()
{
    dropDialog(m_warningDialog);
    m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_warningDialog->retain();
    m_warningDialog->setPosition(CCPoint(160, 240));
    m_warningDialog->setDelegate(this);
    m_warningDialog->addItemString(text("CCBSCENETUTORIALSTATUS_993_0"), ccWHITE, "info_1");
    m_warningDialog->addItemString(text("CCBSCENETUTORIALSTATUS_996_0"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "warning_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "warning_yes", kStrongButton}};
    m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_warningDialog);
    m_warningDialog->open();
}

void CCBSceneTutorialStatus::openSellDialog()
{
    dropDialog(m_sellDialog);
    m_sellDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_sellDialog->retain();
    m_sellDialog->setPosition(CCPoint(160, 240));
    m_sellDialog->setDelegate(this);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_41_0"), ccYELLOW, "title");
    m_sellDialog->addItemString(text("CCBSCENETUTORIALSTATUS_1040_0"), 0, 0, ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    m_sellDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_sellDialog, 1);
    m_sellDialog->open();
}

void CCBSceneTutorialStatus::openFinishDialog()
{
    dropDialog(m_finishDialog);
    m_finishDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_finishDialog->retain();
    m_finishDialog->setPosition(CCPoint(160, 240));
    m_finishDialog->setDelegate(this);
    m_finishDialog->addItemTitleString(text("DIALOGITEMTEXT_41_0"), ccYELLOW, "title");
    m_finishDialog->addItemString(text("CCBSCENETUTORIALSTATUS_1086_0") + printInt("%d", getSellValue()) +
                                      text("CCBSCENETUTORIALSTATUS_1086_1"),
                                  ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
}

void CCBSceneTutorialStatus::onSellCompleted(CCNode*, void* response)
{
    if (replyFailed(response)) {
        return;
    }
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    updateServerData(&reply);
    CCBSceneStatus::clearFromComposite(m_record.inventoryId);
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    setTouchEnabled(true);
    openFinishDialog();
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

bool CCBSceneTutorialStatus::replyFailed(void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!checkResponseError(&reply)) {
        return false;
    }
    setTouchEnabled(true);
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(true);
    return true;
}

// ---- Favourite, close and back ----

void CCBSceneTutorialStatus::sendFavorite(SEL_CallFuncND completion)
{
    picojson::object character;
    character[inventoryKey(m_record.inventoryId)] = picojson::value(static_cast<double>(m_favoriteValue));
    picojson::object favorite;
    favorite["character"] = picojson::value(character);
    picojson::object body;
    body["favorite"] = picojson::value(favorite);
    m_connectStatus->setFlag(true);
    httpRequest("box/favorite", &body, this, completion);
}

void CCBSceneTutorialStatus::pressedButtonFavorite(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (!m_connectStatus->getFlag()) {
        sendFavorite(callfuncND_selector(CCBSceneTutorialStatus::onFavoriteCompleted));
    }
}

void CCBSceneTutorialStatus::pressedClose(CCObject* sender, CCControlEvent)
{
    if (m_soundState != kSoundReady) {
        return;
    }
    playSE("se_00001");
    leaveOrClearNew(sender);
}

void CCBSceneTutorialStatus::pressedBack(CCObject* sender, CCControlEvent)
{
    if (m_soundState != kSoundReady) {
        return;
    }
    playSE("se_00003");
    leaveOrClearNew(sender);
}

void CCBSceneTutorialStatus::leaveOrClearNew(CCObject* sender)
{
    if (auto* pressed = dynamic_cast<CCControlButton*>(sender)) {
        pressed->setEnabled(false);
    }
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        close->setTouchEnabled(false);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata owned;
    const bool stillNew = m_owned && save->getMonsterDataFromInventoryId(m_record.inventoryId, &owned) &&
                          owned.getnew && !m_nodes.isShown("_ccbTextGetNew");
    if (!stillNew) {
        playSceneOut();
        return;
    }
    sendFavorite(callfuncND_selector(CCBSceneTutorialStatus::onNewClearCompleted));
    owned.getnew = false;
    save->setMonsterDataFromInventoryId(m_record.inventoryId, &owned);
    setTouchEnabled(false);
}

void CCBSceneTutorialStatus::onNewClearCompleted(CCNode*, void* response)
{
    if (replyFailed(response)) {
        return;
    }
    m_connectStatus->setFlag(false);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata owned;
    if (save->getMonsterDataFromInventoryId(m_record.inventoryId, &owned)) {
        owned.getnew = false;
        save->setMonsterDataFromInventoryId(m_record.inventoryId, &owned);
    }
    playSceneOut();
    if (auto* close = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
        close->setTouchEnabled(false);
    }
}

void CCBSceneTutorialStatus::playSceneOut()
{
    runTimeline("SceneOut");
}

void CCBSceneTutorialStatus::openRegistFavoriteDialog()
{
    openFavoriteDialog("CCBSCENETUTORIALSTATUS_1113_0", "CCBSCENETUTORIALSTATUS_1114_0");
}

void CCBSceneTutorialStatus::openReleaseFavoriteDialog()
{
    openFavoriteDialog("CCBSCENETUTORIALSTATUS_1158_0", "CCBSCENETUTORIALSTATUS_1159_0");
}

void CCBSceneTutorialStatus::openFavoriteDialog(const char* titleKey, const char* textKey)
{
    const std::string title = text(titleKey);
    const std::string body = m_record.name + text(textKey);
    if (m_favoriteDialog) {
        for (const auto& item : {std::make_pair("title", title), std::make_pair("info_1", body)}) {
            if (auto* label = dynamic_cast<DialogItemTextObj*>(m_favoriteDialog->getObjFromitemId(item.first))) {
                label->setString(item.second.c_str());
            }
        }
        return;
    }
    m_favoriteDialog = DialogObj::dialogWithFrameNode(this, 1, 0);
    m_favoriteDialog->retain();
    m_favoriteDialog->setPosition(CCPoint(160, 270));
    m_favoriteDialog->setDelegate(this);
    m_favoriteDialog->addItemTitleString(title, "title");
    m_favoriteDialog->addItemString(body, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "_message_dialog_ok", kStrongButton}};
    m_favoriteDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_favoriteDialog, 1);
    m_favoriteDialog->open();
}

// ---- Dialogs and timelines ----

void CCBSceneTutorialStatus::pressedDialogButtonName(const std::string& name)
{
    const bool errorOpen = isConnectionErrorDialogOpen();
    CCBSceneIconList::pressedDialogButtonName(name);
    auto close = [](DialogObj* dialog) {
        if (dialog) {
            dialog->close();
        }
    };
    if (name == "warning_yes") {
        close(m_warningDialog);
        openSellDialog();
        playSE("se_00002");
    } else if (name == "warning_no") {
        close(m_warningDialog);
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "no") {
        close(m_sellDialog);
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "yes") {
        close(m_sellDialog);
        playSE("se_00002");
        if (!m_connectStatus->getFlag()) {
            m_connectStatus->setFlag(true);
            picojson::array ids;
            ids.emplace_back(inventoryKey(m_record.inventoryId));
            picojson::object sell;
            sell["character"] = picojson::value(ids);
            SavePlayerData player;
            KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
            picojson::object money;
            money["money"] = picojson::value(static_cast<double>(
                std::min(static_cast<long long>(player.coin) + getSellValue(), static_cast<long long>(kGoldCap))));
            picojson::object body;
            body["sell"] = picojson::value(sell);
            body["player"] = picojson::value(money);
            httpRequest("box/sell", &body, this, callfuncND_selector(CCBSceneTutorialStatus::onSellCompleted));
        }
    } else if (name == "ok") {
        close(m_finishDialog);
        playSE("se_00001");
        playSceneOut();
        if (auto* closeButton = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
            closeButton->setTouchEnabled(false);
        }
    } else if (name == "_message_dialog_ok") {
        close(m_favoriteDialog);
        if (auto* closeButton = m_nodes.as<CCControlButton>("_ccbCloseButton")) {
            closeButton->setTouchEnabled(false);
        }
        playSE("se_00001");
    } else if (name == "http_errdig_ok" && errorOpen) {
        playSE("se_00001");
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    }
    if (name == "dialog_sort_close") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
            caption->setBackEnabled(true);
        }
        refresh();
    }
}

void CCBSceneTutorialStatus::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    if (std::string(name ? name : "") == "SceneOut") {
        CCBSceneStatus::goBack(parameter());
    }
}
