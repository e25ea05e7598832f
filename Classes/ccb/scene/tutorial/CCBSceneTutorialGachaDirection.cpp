#include "ccb/scene/tutorial/CCBSceneTutorialGachaDirection.h"

#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kStageFile = "interface/scene/CCBRareGacha0%d.ccbi";
const char* const kIntroFile = "interface/scene/CCBRareGachaIntro.ccbi";
const char* const kNewCardScene = "CCBSceneTutorialGetWarriorDirection.ccbi";
const CCPoint kCentre(160.f, 240.f);

CCBGachaObj* readGachaObj(const std::string& file)
{
    return dynamic_cast<CCBGachaObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str()));
}

} // namespace

CCBSceneTutorialGachaDirection::~CCBSceneTutorialGachaDirection()
{
    CC_SAFE_RELEASE(m_stage);
    CC_SAFE_RELEASE(m_intro);
}

void CCBSceneTutorialGachaDirection::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    m_nextSceneName = "CCBSceneGetWarriorDirection.ccbi";
    setStage();
    scheduleUpdate();
    setTouchMode(kCCTouchesAllAtOnce);
    setTouchEnabled(true);
}

void CCBSceneTutorialGachaDirection::setStage()
{
    const int type = GachaResultData::type;
    m_stage = readGachaObj(iconpictures::format(kStageFile, GachaResultData::stage));
    if (m_stage) {
        m_stage->retain();
        m_stage->setStageNo(GachaResultData::stage);
        m_stage->setPosition(kCentre);
        m_stage->setDelegate(this);
        m_stage->makeJumpSoul();
        m_stage->setArrow();
        m_stage->setNoboriFromButtonType(type);
        m_stage->setTouchEnable(false);
        addChild(m_stage);
    }
    m_intro = readGachaObj(kIntroFile);
    if (m_intro) {
        m_intro->retain();
        m_intro->setPosition(kCentre);
        m_intro->setNoboriFromButtonType(type);
        m_intro->setTouchEnable(false);
        addChild(m_intro);
        // After the intro's own entry, which takes its timelines for itself.
        m_introTimelines = m_intro->getTimelineManager();
        if (m_introTimelines) {
            m_introTimelines->setDelegate(this);
        }
    }
}

void CCBSceneTutorialGachaDirection::onExit()
{
    unscheduleUpdate();
    CCBSceneLayer::onExit();
    if (m_introTimelines && m_introTimelines->getDelegate() == this) {
        m_introTimelines->setDelegate(nullptr);
    }
    m_introTimelines = nullptr;
    if (m_stage) {
        m_stage->setDelegate(nullptr);
    }
}

// ---- Touches go to the stage ----

void CCBSceneTutorialGachaDirection::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    if (m_stage) {
        m_stage->ccTouchesBegan(touches, event);
    }
}

void CCBSceneTutorialGachaDirection::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    if (m_stage) {
        m_stage->ccTouchesMoved(touches, event);
    }
}

void CCBSceneTutorialGachaDirection::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    if (m_stage) {
        m_stage->ccTouchesEnded(touches, event);
    }
}

// ---- The way on ----

void CCBSceneTutorialGachaDirection::actionEnd(CCBGachaObj*) { setSeneOut(kNewCardScene); }

void CCBSceneTutorialGachaDirection::setSeneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    runTimeline("SceneOut");
}

void CCBSceneTutorialGachaDirection::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIntoro") {
        if (m_intro) {
            m_intro->setVisible(false);
        }
        if (m_stage) {
            m_stage->setTouchEnable(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(
            m_nextSceneName.c_str(), m_nextTimelineName.empty() ? nullptr : m_nextTimelineName.c_str(), nullptr);
    }
}
