#include "ccb/scene/gacha/CCBSceneGachaDirection.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/GachaResultData.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kRareMachine = "interface/scene/CCBRareGacha0%d.ccbi";
const char* const kFriendMachine = "interface/scene/CCBFriendGacha00.ccbi";
const char* const kRareIntro = "interface/scene/CCBRareGachaIntro.ccbi";
const char* const kFriendIntro = "interface/scene/CCBFriendGachaIntro.ccbi";
const char* const kPresentation = "CCBSceneGetWarriorDirection.ccbi";
constexpr int kKindFriend = 0;
constexpr int kKindGem = 1;

CCBGachaObj* readGachaObj(const std::string& file)
{
    return dynamic_cast<CCBGachaObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str()));
}

} // namespace

CCBSceneGachaDirection::~CCBSceneGachaDirection()
{
    CC_SAFE_RELEASE(m_machine);
    CC_SAFE_RELEASE(m_intro);
}

void CCBSceneGachaDirection::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    m_nextSceneName = kPresentation;
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaDirection::pressedFooterMenu));
    }
    buildStage();
    scheduleUpdate();
    setTouchMode(kCCTouchesAllAtOnce);
    setTouchEnabled(true);
}

void CCBSceneGachaDirection::buildStage()
{
    const int kind = GachaResultData::type;
    const bool friendDraw = kind == kKindFriend;
    m_machine = readGachaObj(friendDraw ? kFriendMachine : iconpictures::format(kRareMachine, GachaResultData::stage));
    if (m_machine) {
        m_machine->retain();
        m_machine->setStageNo(GachaResultData::stage);
        m_machine->setDelegate(this);
        m_machine->makeJumpSoul();
        m_machine->setArrow();
        m_machine->setNoboriFromButtonType(kind);
        m_machine->setTouchEnable(false);
        addChild(m_machine);
    }
    m_intro = readGachaObj(friendDraw ? kFriendIntro : kRareIntro);
    if (m_intro) {
        m_intro->retain();
        m_intro->setPosition(CCPoint(160.f, 240.f));
        m_intro->setNoboriFromButtonType(kind);
        m_intro->setTouchEnable(false);
        addChild(m_intro);
        // After the intro's own entry, which takes its timelines for itself.
        m_introTimelines = m_intro->getTimelineManager();
        if (m_introTimelines) {
            m_introTimelines->setDelegate(this);
        }
    }
}

void CCBSceneGachaDirection::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    if (m_introTimelines && m_introTimelines->getDelegate() == this) {
        m_introTimelines->setDelegate(nullptr);
    }
    m_introTimelines = nullptr;
    if (m_machine) {
        m_machine->setDelegate(nullptr);
    }
    unscheduleUpdate();
    CCBSceneLayer::onExit();
}

// ---- Touches go to the machine ----

void CCBSceneGachaDirection::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    if (m_machine) {
        m_machine->ccTouchesBegan(touches, event);
    }
}

void CCBSceneGachaDirection::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    if (m_machine) {
        m_machine->ccTouchesMoved(touches, event);
    }
}

void CCBSceneGachaDirection::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    if (m_machine) {
        m_machine->ccTouchesEnded(touches, event);
    }
}

// ---- The way on ----

void CCBSceneGachaDirection::actionEnd(CCBGachaObj*)
{
    // Box and campaign draws have no staging of their own here: only the footer leads away.
    if (GachaResultData::type == kKindFriend) {
        setSceneOut("CCBSceneGachaFriendResult.ccbi");
    } else if (GachaResultData::type == kKindGem) {
        setSceneOut(kPresentation);
    }
}

void CCBSceneGachaDirection::pressedFooterMenu(CCObject* target)
{
    if (target) {
        // The footer posts the file name as a plain character string.
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneGachaDirection::setSceneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneGachaDirection::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIntoro") {
        if (m_intro) {
            m_intro->setVisible(false);
        }
        if (m_machine) {
            m_machine->setTouchEnable(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(
            m_nextSceneName.c_str(), m_nextTimelineName.empty() ? nullptr : m_nextTimelineName.c_str(),
            m_nextParameter);
    }
}
