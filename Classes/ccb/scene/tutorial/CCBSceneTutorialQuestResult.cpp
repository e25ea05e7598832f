#include "ccb/scene/tutorial/CCBSceneTutorialQuestResult.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/scene/CCBSceneConnection.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterQuestData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kHomePage = "CCBSceneTutorialMyPage.ccbi";
constexpr int kDoneStep = 100;
constexpr int kSecondQuestCleared = 70;
constexpr int kFirstDrawDone = 100;
constexpr float kMapScale = 0.7f;

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

const CCBSceneQuestResult::Texts CCBSceneTutorialQuestResult::kTutorialTexts = {
    "CCBSceneTutorialQuestResult.ccbi",
    "CCBSCENETUTORIALQUESTRESULT_1020_0", true,
    "CCBSCENETUTORIALQUESTRESULT_1021_0", "CCBSCENETUTORIALQUESTRESULT_1023_0", "CCBSCENETUTORIALQUESTRESULT_1024_0",
    "CCBSCENETUTORIALQUESTRESULT_1027_0", "CCBSCENETUTORIALQUESTRESULT_1029_0",
    "CCBSCENETUTORIALQUESTRESULT_1035_0", "CCBSCENETUTORIALQUESTRESULT_1037_0",
    "CCBSCENETUTORIALQUESTRESULT_1056_0", "CCBSCENETUTORIALQUESTRESULT_1058_0",
    "CCBSCENETUTORIALQUESTRESULT_1062_0", "CCBSCENETUTORIALQUESTRESULT_1064_0",
    "CCBSCENETUTORIALQUESTRESULT_1068_0", "CCBSCENETUTORIALQUESTRESULT_1070_0",
    "CCBSCENETUTORIALQUESTRESULT_603_0", "CCBSCENETUTORIALQUESTRESULT_605_0", "me_0001",
    "CCBSCENETUTORIALQUESTRESULT_1285_0",
    "CCBSCENETUTORIALQUESTRESULT_698_0", "CCBSCENETUTORIALQUESTRESULT_701_0",
    "CCBSCENETUTORIALQUESTRESULT_2189_0", "CCBSCENETUTORIALQUESTRESULT_2215_0",
    "CCBSCENETUTORIALQUESTRESULT_2201_0", "CCBSCENETUTORIALQUESTRESULT_2206_0",
};

CCBSceneTutorialQuestResult::CCBSceneTutorialQuestResult()
{
    m_texts = &kTutorialTexts;
    // The base fixes the ordinary header; this scene shows the tutorial one.
    CCBScenePartsHeader::setNowPlayerUpdate(true);
    CCBScenePartsTutorialHeader::setNowPlayerUpdate(false);
    CCBScenePartsTutorialHeader::setFixingPlayerData(m_header);
}

CCBSceneTutorialQuestResult::~CCBSceneTutorialQuestResult()
{
    CC_SAFE_RELEASE(m_tutorialHeader);
    CC_SAFE_RELEASE(m_tutorialFooter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneTutorialQuestResult::boundMembers()
{
    return {
        boundMember("_ccbSupportMessage", _ccbSupportMessage),
    };
}

bool CCBSceneTutorialQuestResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, m_tutorialHeader, m_tutorialFooter)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneQuestResult::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialQuestResult::onEnter()
{
    const bool returning = m_returning;
    CCBSceneQuestResult::onEnter();
    if (returning) {
        return;
    }
    if (_ccbSupportMessage) {
        _ccbSupportMessage->setVisible(false);
    }
    if (designHeight() == 480.f && _ccbWarriorNode) {
        _ccbWarriorNode->setPositionY(_ccbWarriorNode->getPositionY() + 20.f);
    }
    if (getTutorialStep() == kDoneStep &&
        KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE) != kFirstDrawDone) {
        m_step = 1;
    }
    setTouchEnabled(false);
}

void CCBSceneTutorialQuestResult::createAreaMap(int questId, bool open)
{
    (void)open;
    if (DungeonClearInfo::areaId >= 900 && DungeonClearInfo::areaId <= 998) {
        if (_ccbBg) {
            if (CCSprite* picture = CCSprite::create("images/layout/GachaSteag_bg_back.png")) {
                _ccbBg->setDisplayFrame(picture->displayFrame());
            }
            _ccbBg->setVisible(true);
        }
        countExtraQuestClear(questId);
        return;
    }
    CCBQuestArea* map = replaceAreaMap();
    if (!map) {
        return;
    }
    map->setAnchorPoint(CCPointZero);
    map->setScale(kMapScale);
    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(questId, &quest);
    CCBQuestPointDataObj* point = map->findLocationPoint(quest.location_id);
    const CCPoint at = point ? point->getPosition() : CCPointZero;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    map->setPosition(CCPoint(win.width / 2 - at.x * kMapScale, win.height / 2 - at.y * kMapScale));
    m_map = map;
}

void CCBSceneTutorialQuestResult::openFirstClearOrGoldLimit()
{
    CCBSceneQuestResult::openFirstClearOrGoldLimit();
    if (m_firstClear) {
        if (auto* manager = dynamic_cast<CCBAnimationManager*>(m_firstClear->getUserObject())) {
            manager->setDelegate(this);
        }
    }
}

void CCBSceneTutorialQuestResult::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "TestFirstClearIn") {
        m_step = 6;
    } else if (timeline == "loop" && m_firstClear) {
        m_firstClear->removeFromParentAndCleanup(true);
        m_firstClear = nullptr;
        openGoldLimitOrMembers();
    } else {
        CCBSceneQuestResult::completedAnimationSequenceNamed(name);
    }
}

void CCBSceneTutorialQuestResult::countExtraQuestClear(int questId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const auto& entry : save->getExtraQuestDatas()) {
        const int id = std::atoi(entry.first.c_str());
        ExtraQuestData map;
        MasterExtraQuestData extra;
        if (!save->getExtraQuestData(id, &map) ||
            !KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(map.serialid, &extra) ||
            extra.quest_id != questId) {
            continue;
        }
        ++map.clear_count;
        --map.count;
        save->setExtraQuestData(id, &map);
        return;
    }
}

void CCBSceneTutorialQuestResult::pressedNext(CCObject* sender, CCControlEvent event)
{
    if (_ccbSupportMessage && _ccbSupportMessage->isVisible()) {
        // The navigator's own paging sounds the tap.
        _ccbSupportMessage->nextMessage();
        if (_ccbSupportMessage->isVisible()) {
            return;
        }
    }
    // The last taps: the cards stay on screen to play their exit, and a tap while they leave
    // only sounds.
    if (m_step == 31) {
        playSE("se_00001");
        m_step = 32;
        return;
    }
    if (m_step == 46) {
        playSE("se_00001");
        return;
    }
    CCBSceneQuestResult::pressedNext(sender, event);
}

void CCBSceneTutorialQuestResult::runStep()
{
    // After the cards: straight to the home page (no missions, friend points or tips).
    if (m_step == 32) {
        chooseNextScene();
        m_step = 46;
        return;
    }
    CCBSceneQuestResult::runStep();
}

void CCBSceneTutorialQuestResult::showHeaderRecord(bool redraw)
{
    CCBScenePartsTutorialHeader::setFixingPlayerData(m_header);
    if (redraw && m_tutorialHeader) {
        m_tutorialHeader->updateStatusHeader();
    }
}

void CCBSceneTutorialQuestResult::setHeaderLive()
{
    CCBScenePartsTutorialHeader::setNowPlayerUpdate(true);
    if (m_tutorialHeader) {
        m_tutorialHeader->updateStatusHeader();
    }
}

void CCBSceneTutorialQuestResult::setHeaderLevelUp(bool levelUp)
{
    if (m_tutorialHeader) {
        m_tutorialHeader->setIsLevelUp(levelUp);
    }
}

void CCBSceneTutorialQuestResult::setHeaderReEnter()
{
    if (m_tutorialHeader) {
        m_tutorialHeader->setReEnterFlag(true);
    }
}

void CCBSceneTutorialQuestResult::rankUpLockReleased()
{
    if (m_rank != 2 || !_ccbSupportMessage) {
        return;
    }
    _ccbSupportMessage->setVisible(true);
    _ccbSupportMessage->showMessage(kRankUpLesson);
    setTouchEnabled(true);
    hideMessage();
}

CCPoint CCBSceneTutorialQuestResult::memberPanelPosition(size_t index, const CCSize& panel) const
{
    const CCSize visible = CCDirector::sharedDirector()->getVisibleSize();
    const float raise = designHeight() == 480.f ? 20.f : 0.f;
    return CCPoint((visible.width - panel.width) / 2,
                   visible.height - 220.f - static_cast<float>(index) * (panel.height + 5.f) + raise);
}

void CCBSceneTutorialQuestResult::chooseNextScene()
{
    // The scene-out waits for the longest card exit.
    float longest = 0.f;
    for (CCBGetCardIconObj* card : m_cards) {
        longest = std::max(longest, card->endOutAction());
    }
    if (longest > 0.f) {
        scheduleOnce(schedule_selector(CCBSceneTutorialQuestResult::leaveForHomePage), longest);
    } else {
        leaveForHomePage();
    }
}

void CCBSceneTutorialQuestResult::leaveForHomePage(float) { setSceneOut(kHomePage, nullptr); }

void CCBSceneTutorialQuestResult::openNextScene()
{
    CCDictionary* parameter = nullptr;
    if (getTutorialStep() == kSecondQuestCleared) {
        parameter = CCBSceneConnection::createParameterFromType(1, "SceneInQuest");
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        KvSaveDataManager::sharedSaveDataManager()->setPlayerData(&player);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextFile.c_str(), nullptr, parameter);
}
