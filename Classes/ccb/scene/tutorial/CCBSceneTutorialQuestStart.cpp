#include "ccb/scene/tutorial/CCBSceneTutorialQuestStart.h"

#include <cstdio>

#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "battle/ToolManager.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scene/tutorial/TutorialAreaMap.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestPartyPanel.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/SaveFriendData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

const char* const CCBSceneTutorialQuestStart::kFile = "CCBSceneTutorialQuestStart.ccbi";
int CCBSceneTutorialQuestStart::m_nSlot = 0;
int CCBSceneTutorialQuestStart::m_nFirstSlot = 0;
SavePartyData CCBSceneTutorialQuestStart::m_localPartyData[5];

namespace {

const char* const kDungeonFile = "CCBSceneTutorialQuestMap.ccbi";
const char* const kTitleFile = "CCBSceneTop.ccbi";
const char* const kLogTag = "tutorial";
constexpr int kPartyCount = 5;
constexpr int kFirstQuest = 99990101;
constexpr int kSecondQuest = 99990201;
constexpr int kTutorialQuestStartCaptionIcon = 45;
constexpr float kSoundCheckSeconds = 0.1f;
constexpr float kBgmFadeSeconds = 0.8f;
constexpr float kOpenDelaySeconds = 1.f;
constexpr float kTitleFadeSeconds = 1.f;
const CCRect kPageTouchRect(0, 92, 320, 258);
constexpr float kMinimumPageSwipe = 150.f;

picojson::value number(double value) { return picojson::value(value); }

SaveQuestInfoData questInfo()
{
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    return info;
}

SavePlayerData player()
{
    SavePlayerData data;
    save()->getPlayerData(&data);
    return data;
}

void showNode(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

// The quest the step departs for; 0 at any other step.
int questOfStep(int step)
{
    return step == 20 ? kFirstQuest : step == 40 ? kSecondQuest : 0;
}

// The step the dungeon's opening reports first, or 0 when none.
int stepSentBeforeDungeon(int step)
{
    return step == 11 ? 20 : step == 30 ? 40 : 0;
}

} // namespace

CCBSceneTutorialQuestStart::~CCBSceneTutorialQuestStart()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialQuestStart::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbAreaName", _ccbAreaName),
        boundMember("_ccbQuestName", _ccbQuestName),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbButtonQuestStart", _ccbButtonQuestStart),
        boundMember("_ccbQuestStartNode", _ccbQuestStartNode),
        boundMember("_ccbPager", _ccbPager),
        boundMember("_ccbSpritePageOn1", _ccbSpritePageOn[0]),
        boundMember("_ccbSpritePageOn2", _ccbSpritePageOn[1]),
        boundMember("_ccbSpritePageOn3", _ccbSpritePageOn[2]),
        boundMember("_ccbSpritePageOn4", _ccbSpritePageOn[3]),
        boundMember("_ccbSpritePageOn5", _ccbSpritePageOn[4]),
        boundMember("_ccbBg", _ccbBg),
        boundMember("_ccbBgWhite", _ccbBgWhite),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_fellowLayer", _fellowLayer),
    };
}

bool CCBSceneTutorialQuestStart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialQuestStart::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedQuestStart:", CCBSceneTutorialQuestStart::pressedQuestStart);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneTutorialQuestStart::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    const SaveQuestInfoData info = questInfo();
    Log::writef(LogLevel::Info, kLogTag, "departure for quest %d of area %d, helper %d, map %d", info.quest,
                info.area, info.selectFriend, info.extraInventryId);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneTutorialQuestStart::pressedFooterMenu));
        _ccbFooterTutorial->setMarqueeText(info.extraInventryId == -1 ? "MS_F_TUTORIAL_QUEST_AREA"
                                                                      : "MS_F_MAGICMAP_NOTICE");
    }
    setFooterEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_64_0", ""));
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setSortEnabled(false);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setCaptionIcon(kTutorialQuestStartCaptionIcon);
        _ccbCaption->sceneIn();
    }
    m_nSlot = player().teamSlot;
    m_nFirstSlot = m_nSlot;
    for (CCSprite* mark : _ccbSpritePageOn) {
        showNode(mark, false);
    }
    for (int slot = 0; slot < kPartyCount; ++slot) {
        m_localPartyData[slot] = SavePartyData();
        save()->getPartyDataFromSlotId(slot, &m_localPartyData[slot]);
    }
    if (_ccbNodePanel) {
        if (CCBScenePartsTutorialQuestPartyPanel* panel = createPanel(m_nSlot)) {
            _ccbNodePanel->addChild(panel, -1, kPanelHolderTag);
        }
    }
    m_areaMap = tutorialmap::addAreaMap(_ccbWorldViewNode, getTutorialStep());
    MasterAreaData area;
    KvMasterDataManager::sharedMasterDataManager()->getAreaData(info.area, &area);
    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(info.quest, &quest);
    if (_ccbAreaName) {
        _ccbAreaName->setString(area.name.c_str());
    }
    if (_ccbQuestName) {
        _ccbQuestName->setString(quest.name.c_str());
    }
    BattleManager::sharedBattleManager()->reset();
    ToolManager::sharedToolManager()->resetTools();
    setTouch(true);
    if (_ccbButtonQuestStart) {
        if (CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile()) {
            const CCSize size = _ccbButtonQuestStart->getContentSize();
            _ccbButtonQuestStart->addChild(cursor, 0, kCursorTag);
            cursor->setPosition(CCPoint(size.width / 2, size.height / 2));
            cursor->setCursolFrameSize(CCSize(size.width + 6, size.height + 6));
        }
    }
    setFooterEnabled(true);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 512.f) {
        if (_ccbPager) {
            _ccbPager->setPositionY(_ccbPager->getPositionY() - 32.f);
        }
        if (_ccbQuestStartNode) {
            _ccbQuestStartNode->setPositionY(_ccbQuestStartNode->getPositionY() - 20.f);
        }
    }
}

void CCBSceneTutorialQuestStart::onExit()
{
    unscheduleAllSelectors();
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

CCBScenePartsTutorialQuestPartyPanel* CCBSceneTutorialQuestStart::createPanel(int slot)
{
    auto* panel = dynamic_cast<CCBScenePartsTutorialQuestPartyPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsTutorialQuestPartyPanel::kFile));
    if (panel) {
        panel->init(m_localPartyData[slot], slot, this);
        panel->setEnabledChangeParty(false);
    }
    return panel;
}

void CCBSceneTutorialQuestStart::createPager()
{
    if (!_ccbNodePanel) {
        return;
    }
    CCArray* pages = CCArray::createWithCapacity(kPartyCount);
    for (int slot = 0; slot < kPartyCount; ++slot) {
        CCLayer* page = CCLayer::create();
        if (CCBScenePartsTutorialQuestPartyPanel* panel = createPanel(slot)) {
            page->addChild(panel, 0, kPagePanelTag);
        }
        pages->addObject(page);
    }
    CCScrollLayer* layer = CCScrollLayer::nodeWithLayers(pages, 0);
    if (!layer) {
        return;
    }
    layer->setCollisonRect(kPageTouchRect);
    layer->setDelegate(this);
    layer->selectPage(m_nSlot);
    layer->setMinimumTouchLengthToChangePage(kMinimumPageSwipe);
    layer->setTouchEnabled(false);
    _ccbNodePanel->removeChildByTag(kPanelHolderTag, true);
    _ccbNodePanel->addChild(layer, 0, kPanelHolderTag);
}

CCScrollLayer* CCBSceneTutorialQuestStart::getPager() const
{
    return _ccbNodePanel ? dynamic_cast<CCScrollLayer*>(_ccbNodePanel->getChildByTag(kPanelHolderTag)) : nullptr;
}

CCBScenePartsTutorialQuestPartyPanel* CCBSceneTutorialQuestStart::getPanel() const
{
    if (CCScrollLayer* pager = getPager()) {
        CCArray* pages = pager->getPages();
        auto* page = pages && m_nSlot >= 0 && static_cast<unsigned>(m_nSlot) < pages->count()
                         ? dynamic_cast<CCNode*>(pages->objectAtIndex(m_nSlot))
                         : nullptr;
        return page ? dynamic_cast<CCBScenePartsTutorialQuestPartyPanel*>(page->getChildByTag(kPagePanelTag))
                    : nullptr;
    }
    return _ccbNodePanel ? dynamic_cast<CCBScenePartsTutorialQuestPartyPanel*>(
                               _ccbNodePanel->getChildByTag(kPanelHolderTag))
                         : nullptr;
}

// ---- Switches ----

void CCBSceneTutorialQuestStart::setTouch(bool enabled)
{
    m_touch = enabled;
    setTouchEnabled(enabled);
}

void CCBSceneTutorialQuestStart::setFooterEnabled(bool enabled)
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(enabled);
    }
}

void CCBSceneTutorialQuestStart::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        setFooterEnabled(true);
    } else if (timeline == "SceneIdle") {
        createPager();
        if (_ccbFooterTutorial) {
            _ccbFooterTutorial->setZOrder(1);
        }
        // A departure pressed while the scene came in keeps the button off.
        if (m_phase == 0 && !m_connectStatus->getFlag()) {
            setTouch(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneInShop", nullptr);
    }
}

// ---- The pager (inert: its touch stays off and the arrows hidden) ----

void CCBSceneTutorialQuestStart::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_scrolling = true;
    playSE("se_00001");
}

void CCBSceneTutorialQuestStart::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    m_scrolling = false;
    m_nSlot = static_cast<int>(page);
}

void CCBSceneTutorialQuestStart::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    CCScrollLayer* pager = getPager();
    if (!node || !pager || !m_touch || m_scrolling) {
        return;
    }
    const int kind = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
    const int page = static_cast<int>(pager->getCurrentScreen());
    if (kind == CCBScenePartsTutorialQuestPartyPanel::kTagLeftArrow && page > 0) {
        pager->moveToPageWithPreviousPageAction(page - 1);
    } else if (kind == CCBScenePartsTutorialQuestPartyPanel::kTagRightArrow && page < kPartyCount - 1) {
        pager->moveToPageWithNextPageAction(page + 1);
    }
}

// ---- "dungeon/start" ----

picojson::object CCBSceneTutorialQuestStart::helperLeaderObject(int helperUserId)
{
    savemonsterdata m;
    CharacterManager::sharedCharacterManager()->getTutorialSupportMonsterParam(&m);
    // The tutorial helper is never in the saved friend list: its own record stands in.
    SaveFriendData helper;
    const std::string key = std::to_string(helperUserId);
    if (!save()->getFriendData(key, &helper, true)) {
        save()->getTutorialFriendData(key, &helper);
    }
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &kind);
    picojson::array skills;
    for (int skill : m.skill) {
        skills.push_back(number(skill));
    }
    picojson::object leader;
    leader["key_id"] = number(m.inventoryId);
    leader["serialid"] = number(m.serialid);
    leader["lv"] = number(m.lv);
    leader["friend_lv"] = number(helper.rank);
    leader["friend_nm"] = picojson::value(helper.name);
    leader["friend_active"] = number(0);
    leader["exp"] = number(m.exp);
    leader["skill_ids"] = picojson::value(skills);
    leader["hpPlus"] = number(m.hpPlus);
    leader["mpPlus"] = number(m.mpPlus);
    leader["atkPlus"] = number(m.atkPlus);
    leader["defPlus"] = number(m.defPlus);
    leader["spdPlus"] = number(m.spdPlus);
    leader["intPlus"] = number(m.intPlus);
    leader["favorite"] = number(m.favorite ? 1 : 0);
    leader["type"] = number(kind.type);
    return leader;
}

picojson::object CCBSceneTutorialQuestStart::createPostData(int slot)
{
    const SaveQuestInfoData info = questInfo();
    char party[8];
    std::snprintf(party, sizeof party, "%04d", slot);
    picojson::object body;
    body["select_party"] = picojson::value(party);
    picojson::object help;
    help["usrId"] = number(info.selectFriend);
    help["leader"] = picojson::value(helperLeaderObject(info.selectFriend));
    help["friendFlag"] = number(1);
    body["help"] = picojson::value(help);
    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(info.quest, &quest);
    picojson::object dungeon;
    dungeon["area_id"] = number(info.area);
    dungeon["quest_id"] = number(info.quest);
    dungeon["stamina_cost"] = number(quest.stamina_cost);
    body["dungeon"] = picojson::value(dungeon);
    body["mapkeyid"] = number(info.extraInventryId);
    body["tutorial"] = number(player().tutorial);
    return body;
}

void CCBSceneTutorialQuestStart::pressedQuestStart(CCObject*, CCControlEvent)
{
    if (!m_touch) {
        return;
    }
    setTouch(false);
    const int step = getTutorialStep();
    SaveQuestInfoData info = questInfo();
    if (const int quest = questOfStep(step)) {
        info.quest = quest;
    }
    info.team = m_nSlot;
    save()->setQuestInfoData(&info);
    SavePlayerData record = player();
    record.teamSlot = m_nSlot;
    save()->setPlayerData(&record);

    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(info.quest, &quest);
    const bool toTitle = save()->getStamina() - quest.stamina_cost < 1;
    if (toTitle) {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (CCScene* title = manager->createScene(manager->getSceneFilePath(kTitleFile), nullptr, nullptr)) {
            CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kTitleFadeSeconds, title));
        }
    }
    m_locationId = quest.location_id;
    sendStart();
    if (toTitle) {
        // The scene is on its way out: its answer is taken in turn but reaches no one, also
        // while the fade still shows this scene.
        KvHttpClient::sharedKvHttpClient()->cancelRequestsOfTarget(this);
    }
}

void CCBSceneTutorialQuestStart::sendStart()
{
    const picojson::object body = createPostData(m_nSlot);
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    tutorial_log::logRequest("dungeon/start", body);
    httpRequest("dungeon/start", &body, this, callfuncND_selector(CCBSceneTutorialQuestStart::onHttpRequestCompleted));
}

void CCBSceneTutorialQuestStart::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setError(true);
        setTouch(true);
        return;
    }
    updateServerData(&reply);
    if (!CCBSceneQuestStart::departureReadable(reply)) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        openUnreadableReplyDialog(reply.getResultCode());
        setTouch(true);
        return;
    }
    CCBSceneQuestStart::resetMission();
    m_connectStatus->setFlag(false);
    setTouch(false);  // a start the error dialog sent again left it on
    m_phase = kPhaseAnswered;
    playSE("se_00018");
    CriManager::sharedCriManager()->stopADXBGM(kBgmFadeSeconds);
    schedule(schedule_selector(CCBSceneTutorialQuestStart::checkSound), kSoundCheckSeconds);
}

void CCBSceneTutorialQuestStart::checkSound(float)
{
    if (CriManager::sharedCriManager()->playingBGM()) {
        return;
    }
    unschedule(schedule_selector(CCBSceneTutorialQuestStart::checkSound));
    m_phase = kPhaseSoundStopped;
    showNode(_ccbBgWhite, true);
    CCBSceneQuestStart::fadeInWhite(_ccbBgWhite);
    if (m_areaMap) {
        CCBSceneQuestStart::focusAreaMap(m_areaMap);
    }
    showNode(_ccbNodePanel, false);
    showNode(_ccbQuestStartNode, false);
    runAction(CCSequence::create(CCDelayTime::create(kOpenDelaySeconds),
                                 CCCallFunc::create(this, callfunc_selector(CCBSceneTutorialQuestStart::openDungeon)),
                                 nullptr));
}

void CCBSceneTutorialQuestStart::openDungeon()
{
    const int next = stepSentBeforeDungeon(getTutorialStep());
    if (next == 0) {
        replaceByDungeon();
        return;
    }
    picojson::object record;
    record["tutorial"] = number(next);
    picojson::object body;
    body["player"] = picojson::value(record);
    m_connectStatus->setFlag(true);
    tutorial_log::logRequest("update/tutorial", body);
    httpRequest("update/tutorial", &body, this, callfuncND_selector(CCBSceneTutorialQuestStart::onHttpClientCallback));
}

void CCBSceneTutorialQuestStart::onHttpClientCallback(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setError(true);
        return;
    }
    m_connectStatus->setFlag(false);
    const int next = stepSentBeforeDungeon(getTutorialStep());
    updateServerData(&reply);
    setTutorialStep(next);
    replaceByDungeon();
}

void CCBSceneTutorialQuestStart::replaceByDungeon()
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (CCScene* next = manager->createScene(manager->getSceneFilePath(kDungeonFile), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(0.f, next));
    }
}

// ---- Dialogs and footer ----

void CCBSceneTutorialQuestStart::pressedDialogButtonName(const std::string& name)
{
    const bool errorOpen = isConnectionErrorDialogOpen();
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "http_errdig_ok") {
        return;
    }
    if (errorOpen) {
        closeConnectionErrorDialog();
    }
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    sendStart();
}

void CCBSceneTutorialQuestStart::pressedFooterMenu(CCObject* target)
{
    if (!m_touch || m_leaving) {
        return;
    }
    m_leaving = true;
    setTouch(true);
    const char* file = reinterpret_cast<const char*>(target);
    m_nextSceneName = file ? file : "";
    setFooterEnabled(false);
}
