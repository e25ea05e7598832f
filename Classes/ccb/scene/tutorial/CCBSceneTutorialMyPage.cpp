#include "ccb/scene/tutorial/CCBSceneTutorialMyPage.h"

#include <cstdio>
#include <iterator>

#include "battle/BattleCharacterAnim.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/TexturePhaseOuter.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePartyData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

const int kBeforeQuest = 11;
const int kParty = 30;
const int kPartyDone = 31;
const int kRewards = 70;
const int kClosing = 75;
const int kChainDone = 100;
const int kGachaDone = 100;
const int kTeamSize = 5;
const int kFigureTag = 10;
const int kRewardCoin = 10000;
const int kRewardStones = 100;

const char* const kGuideWindow = "images/layout/base_navi_02.png";
const char* const kPlainWindow = "images/window/battle_window_01.png";
const char* const kHomeTextures[] = {
    "images/layout/resources-iphonehd/PowerUpStage.png",     "images/layout/resources-auto/bg.jpg",
    "images/menu/resources-auto/common_bg_02.png",            "images/worldmap/resources-auto/bg_areamap_001.png",
    "images/worldmap/resources-auto/bg_areamap_001_c.png",    "images/layout/resources-auto/bg_mypage.png",
};

// The navigator text of a key; "" when the table has none.
std::string tutorialText(const char* key)
{
    MessageManager messages;
    CCString* text = messages.getTutorialValue(key);
    return text ? std::string(text->getCString()) : std::string();
}

std::string pageText(const char* format, int page)
{
    char key[64];
    std::snprintf(key, sizeof key, format, page);
    return tutorialText(key);
}

bool hasName(const std::string& text) { return text.find("%s") != std::string::npos; }

// The first "%s" replaced with the player's stored name.
std::string withStoredName(const std::string& text)
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    std::string out = text;
    const size_t at = out.find("%s");
    if (at != std::string::npos) {
        out.replace(at, 2, player.name);
    }
    return out;
}

SavePlayerData storedPlayer()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player;
}

void storePlayer(const SavePlayerData& player)
{
    KvSaveDataManager::sharedSaveDataManager()->setPlayerData(&player);
}

} // namespace

CCBSceneTutorialMyPage::~CCBSceneTutorialMyPage()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneTutorialMyPage::boundMembers()
{
    return {
        // The tutorial header and footer take the base's member names; other kinds go to the base.
        boundMemberOfKind("_ccbHeader", _ccbHeaderTutorial),
        boundMemberOfKind("_ccbFooter", _ccbFooterTutorial),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbNaviName", _ccbNaviName),
        boundMember("_windowBase", _windowBase),
        boundMember("_ccbMessageWindow", _ccbMessageWindow),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
        boundMember("_ccbTeamLayer", _ccbTeamLayer),
        boundMember("_ccbIconTap", _ccbIconTap),
    };
}

bool CCBSceneTutorialMyPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialMyPage::onEnter()
{
    m_tapOpen = false;
    CCBSceneLayer::onEnter();
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 220.f /
                            320.f);
    }
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneTutorialMyPage::pressedFooterMenu));
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    showPage();
    const int step = getTutorialStep();
    if (step > kBeforeQuest) {
        m_lessonOneDone = true;
    }
    if (_ccbMessageWindow) {
        _ccbMessageWindow->setVisible(false);
    }
    if (step == kBeforeQuest) {
        SavePlayerData player = storedPlayer();
        player.stone = 0;
        player.fstone = 0;
        storePlayer(player);
    }
    scheduleOnce(schedule_selector(CCBSceneTutorialMyPage::openTap), 0.5f);
}

void CCBSceneTutorialMyPage::onExit()
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (_ccbTeamLayer && _ccbTeamLayer->getChildren()) {
        CCArray* figures = _ccbTeamLayer->getChildren();
        for (int i = static_cast<int>(figures->count()) - 1; i >= 0; --i) {
            if (auto* figure = dynamic_cast<BattleCharacterAnim*>(figures->objectAtIndex(i))) {
                figure->releaseDelegate();
            }
        }
    }
    CCBSceneLayer::onExit();
}

void CCBSceneTutorialMyPage::openTap(float)
{
    m_tapOpen = true;
}

bool CCBSceneTutorialMyPage::ccTouchBegan(CCTouch*, CCEvent*)
{
    return true;
}

void CCBSceneTutorialMyPage::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (!m_tapOpen) {
        return;
    }
    m_tapOpen = false;
    scheduleOnce(schedule_selector(CCBSceneTutorialMyPage::openTap), 0.3f);
    showPage();
}

void CCBSceneTutorialMyPage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        m_sceneTouch = true;
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneTutorialMyPage::pressedFooterMenu(CCObject* target)
{
    if (!m_lessonOneDone || !target) {
        return;
    }
    m_nextSceneName = reinterpret_cast<const char*>(target);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    runTimeline("SceneOut");
}

// ---- Lessons ----

void CCBSceneTutorialMyPage::showPage()
{
    switch (getTutorialStep()) {
    case kBeforeQuest:
        lessonBeforeQuest();
        break;
    case kParty:
        lessonParty();
        break;
    case kPartyDone:
        lessonPartyDone();
        break;
    case kRewards:
        lessonRewards();
        break;
    case kClosing:
        lessonClosing();
        break;
    case kChainDone:
        lessonFirstGacha();
        break;
    default:
        break;
    }
}

void CCBSceneTutorialMyPage::lessonBeforeQuest()
{
    cutPartyToLeader();
    const std::string text = pageText("MS_MYPAGE1_%02d", m_page + 1);
    drawFigures();
    if (m_page >= 1) {
        playSE("se_00001");
    }
    if (text.empty()) {
        if (m_sceneTouch && !m_connectStatus->getFlag()) {
            m_sceneTouch = false;
            sendFor(kBeforeQuest);
        }
        return;
    }
    showText(hasName(text) ? DataTextFormat::format(text, {CCBSceneTutorialNameInput::m_userName}) : text);
    if (pageText("MS_MYPAGE1_%02d", m_page + 2).empty() && _ccbIconTap) {
        _ccbIconTap->setVisible(false);
    }
    ++m_page;
}

void CCBSceneTutorialMyPage::lessonParty()
{
    if (!_ccbTeamLayer || !_ccbTeamLayer->getChildrenCount()) {
        cutPartyToLeader();
        showText(tutorialText("MS_MYPAGE2_01"));
        useWindow(kGuideWindow);
        drawFigures();
        m_page = 1;
        return;
    }
    if (m_page == 2) {
        return;
    }
    playSE("se_00001");
    ++m_page;
    showText(pageText("MS_MYPAGE2_0%d", m_page));
    if (m_page == 2) {
        if (_ccbFooterTutorial) {
            _ccbFooterTutorial->setMenuItemEnabled(true);
            enableFooterButton(CCBScenePartsTutorialFooter::kMonster);
            _ccbFooterTutorial->setNavigationCursol(CCBScenePartsTutorialFooter::kMonster);
        }
        if (_ccbIconTap) {
            _ccbIconTap->setVisible(false);
        }
    }
}

void CCBSceneTutorialMyPage::lessonPartyDone()
{
    if (m_partyDoneSent || m_connectStatus->getFlag()) {
        return;
    }
    m_partyDoneSent = true;
    sendFor(kPartyDone);
    if (_ccbIconTap) {
        _ccbIconTap->setVisible(false);
    }
}

void CCBSceneTutorialMyPage::lessonRewards()
{
    if (m_page == 0) {
        showText(tutorialText("MS_MYPAGE4_01"));
        useWindow(kGuideWindow);
        drawFigures();
        if (_ccbIconTap) {
            _ccbIconTap->setVisible(true);
        }
        m_page = 2;
        return;
    }
    playSE("se_00001");
    const std::string text = pageText("MS_MYPAGE4_%02d", m_page);
    if (text.empty()) {
        m_sceneTouch = false;
        sendFor(kRewards);
        return;
    }
    if (hasName(text)) {
        showText(withStoredName(text));
        ++m_page;
        return;
    }
    SavePlayerData player = storedPlayer();
    switch (m_page) {
    case 4:
        player.coin += kRewardCoin;
        storePlayer(player);
        wideLayout();
        if (_ccbHeaderTutorial) {
            _ccbHeaderTutorial->runAnimationMarkGold();
        }
        break;
    case 6:
        if (_ccbHeaderTutorial) {
            _ccbHeaderTutorial->stopAnimationMarkGold();
        }
        break;
    case 7:
        player.fstone = kRewardStones;
        storePlayer(player);
        wideLayout();
        if (_ccbHeaderTutorial) {
            _ccbHeaderTutorial->runAnimationMarkCoin();
        }
        break;
    case 11:
        if (_ccbHeaderTutorial) {
            _ccbHeaderTutorial->stopAnimationMarkCoin();
        }
        break;
    default:
        normalLayout();
        break;
    }
    showText(text);
    ++m_page;
}

void CCBSceneTutorialMyPage::lessonClosing()
{
    playSE("se_00001");
    if (m_page == 0) {
        normalLayout();
        showText(pageText("MS_MYPAGE5_%02d", 1));
        drawFigures();
        if (_ccbIconTap) {
            _ccbIconTap->setVisible(true);
        }
        m_page = 2;
        return;
    }
    const std::string text = pageText("MS_MYPAGE5_%02d", m_page);
    if (text.empty()) {
        sendFor(kClosing);
        return;
    }
    if (hasName(text)) {
        showText(withStoredName(text));
    } else {
        normalLayout();
        showText(text);
    }
    ++m_page;
}

void CCBSceneTutorialMyPage::lessonFirstGacha()
{
    if (storedPlayer().first_gacha_state == kGachaDone) {
        return;
    }
    if (m_page <= 8) {
        const std::string text = tutorialText("MS_FIRST_GACHA_9");
        if (!text.empty()) {
            useWindow(kGuideWindow);
            if (_ccbNaviName) {
                _ccbNaviName->setVisible(true);
            }
            if (_windowBase) {
                _windowBase->setPositionY(0.f);
            }
            showText(text);
            m_page = 9;
        }
        return;
    }
    playSE("se_00001");
    ++m_page;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const std::string text = pageText("MS_FIRST_GACHA_%d", m_page);
    if ((m_page > 10 && storedPlayer().boxMax >= save->getMonsterDataNum()) || text.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
        return;
    }
    useWindow(kGuideWindow);
    showText(text);
}

// ---- Requests ----

void CCBSceneTutorialMyPage::sendFor(int step)
{
    if (m_connectStatus->getFlag()) {
        return;
    }
    picojson::object player;
    const char* path = "update/tutorial";
    switch (step) {
    case kBeforeQuest:
        player["tutorial"] = picojson::value(20.0);
        break;
    case kPartyDone:
        player["tutorial"] = picojson::value(40.0);
        break;
    case kRewards:
        player["tutorial"] = picojson::value(75.0);
        break;
    case kClosing:
        player["tutorial"] = picojson::value(100.0);
        break;
    case kChainDone:
        path = "firsttutorial/update_first_gacha_state";
        player["gacha_state"] = picojson::value(static_cast<double>(kGachaDone));
        break;
    default:
        return;
    }
    m_connectStatus->setFlag(true);
    m_requestStep = step;
    picojson::object body;
    body["player"] = picojson::value(player);
    tutorial_log::logRequest(path, body);
    httpRequest(path, &body, this, callfuncND_selector(CCBSceneTutorialMyPage::onHttpClientCallback));
}

void CCBSceneTutorialMyPage::onHttpClientCallback(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_connectStatus->setFlag(false);
    const bool failed = checkResponseError(&reply);
    m_connectStatus->setError(failed);
    m_sceneTouch = true;
    if (failed) {
        return;
    }
    updateServerData(&reply);
    succeeded(m_requestStep);
}

void CCBSceneTutorialMyPage::succeeded(int step)
{
    switch (step) {
    case kBeforeQuest:
        if (m_lessonOneDone) {
            return;
        }
        if (_ccbNaviWindow) {
            _ccbNaviWindow->setVisible(false);
        }
        if (_ccbFooterTutorial) {
            _ccbFooterTutorial->setNavigationCursol(CCBScenePartsTutorialFooter::kQuest);
            _ccbFooterTutorial->setMenuItemEnabled(true);
            enableFooterButton(CCBScenePartsTutorialFooter::kQuest);
            _ccbFooterTutorial->setAnimation(CCBScenePartsTutorialFooter::kQuest);
        }
        storeStep(20);
        m_lessonOneDone = true;
        break;
    case kPartyDone:
        showText(tutorialText("MS_PARTY1_05"));
        useWindow(kGuideWindow);
        drawFigures();
        if (_ccbFooterTutorial) {
            _ccbFooterTutorial->setMenuItemEnabled(true);
            enableFooterButton(CCBScenePartsTutorialFooter::kQuest);
            _ccbFooterTutorial->setNavigationCursol(CCBScenePartsTutorialFooter::kQuest);
        }
        storeStep(40);
        m_page = 1;
        break;
    case kRewards:
        storeStep(kClosing);
        finishChain();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
        break;
    case kClosing:
        storeStep(kChainDone);
        finishChain();
        pdkt::recordEvent("tutorial completion", "yes");
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
        break;
    case kChainDone: {
        SavePlayerData player = storedPlayer();
        player.first_gacha_state = kGachaDone;
        storePlayer(player);
        Log::writef(LogLevel::Info, "tutorial", "first_gacha_state %d stored", kGachaDone);
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
        TexturePhaseOuter phaser(CCTextureCache::sharedTextureCache());
        phaser.setPhaseList(const_cast<const char**>(static_cast<const char* const*>(kHomeTextures)),
                            static_cast<int>(std::size(kHomeTextures)));
        phaser.phaseOut(this);
        break;
    }
    default:
        break;
    }
}

void CCBSceneTutorialMyPage::storeStep(int step)
{
    setTutorialStep(step);
    Log::writef(LogLevel::Info, "tutorial", "home page: step %d stored", step);
}

void CCBSceneTutorialMyPage::finishChain()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData quest;
    save->initQuestInfoData(&quest);
    save->setQuestInfoData(&quest);
    succeeded(kChainDone);
}

void CCBSceneTutorialMyPage::pressedDialogButtonName(const std::string& name)
{
    const bool errorOpen = isConnectionErrorDialogOpen();
    CCBSceneLayer::pressedDialogButtonName(name);
    if (errorOpen) {
        closeConnectionErrorDialog();
    }
    sendFor(getTutorialStep());
}

// ---- Views ----

void CCBSceneTutorialMyPage::drawFigures()
{
    if (!_ccbTeamLayer || _ccbTeamLayer->getChildrenCount() > 0) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePartyData party;
    save->getPartyDataFromSlotId(storedPlayer().teamSlot, &party);
    const int members[kTeamSize] = {party.leader, party.member1, party.member2, party.member3, party.member4};
    for (int k = 0; k < kTeamSize; ++k) {
        savemonsterdata monster;
        if (members[k] < 0 || !save->getMonsterDataFromInventoryId(members[k], &monster)) {
            continue;
        }
        BattleCharacterAnim* figure = BattleCharacterAnim::create();
        figure->initialize(monster.serialid, false);
        figure->setPosition(CCBSceneMyPage::teamPlace(k, _ccbTeamLayer->getContentSize()));
        _ccbTeamLayer->addChild(figure, kFigureTag - k, kFigureTag - k);
    }
}

void CCBSceneTutorialMyPage::cutPartyToLeader()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePartyData party;
    save->getPartyDataFromSlotId(0, &party);
    party.member1 = party.member2 = party.member3 = party.member4 = -1;
    save->setPartyDataFromSlotId(0, &party);
}

void CCBSceneTutorialMyPage::showText(const std::string& text)
{
    if (_ccbLabel) {
        _ccbLabel->setString(text.c_str());
    }
}

void CCBSceneTutorialMyPage::useWindow(const char* picture)
{
    if (!_windowBase) {
        return;
    }
    if (CCSprite* source = CCSprite::create(picture)) {
        _windowBase->setDisplayFrame(source->displayFrame());
    }
}

void CCBSceneTutorialMyPage::normalLayout()
{
    useWindow(kGuideWindow);
    if (_ccbNaviName) {
        _ccbNaviName->setVisible(true);
    }
    if (_windowBase) {
        _windowBase->setPositionY(0.f);
    }
    if (_ccbIconTap) {
        _ccbIconTap->setPosition(CCPoint(62.f, 15.f));
    }
    if (_ccbLabel) {
        _ccbLabel->setPositionX(-140.f);
        _ccbLabel->setFntFile(CCLocalizedString("LANGUAGEFONT_M", nullptr));
    }
}

void CCBSceneTutorialMyPage::wideLayout()
{
    useWindow(kPlainWindow);
    if (_ccbNaviName) {
        _ccbNaviName->setVisible(false);
    }
    if (_windowBase) {
        _windowBase->setPositionY(10.f);
    }
    if (_ccbIconTap) {
        _ccbIconTap->setPosition(CCPoint(62.f + 70.f, 15.f + 10.f));
    }
    if (_ccbLabel) {
        _ccbLabel->setPositionX(-150.f);
        _ccbLabel->setFntFile(CCLocalizedString("LANGUAGEFONT_L", nullptr));
    }
}

void CCBSceneTutorialMyPage::enableFooterButton(int tab)
{
    if (CCMenuItem* button = _ccbFooterTutorial ? _ccbFooterTutorial->getButton(tab) : nullptr) {
        button->setEnabled(true);
    }
}
