// The timeline manager on the ticked clock: ends and chains, callbacks, keyframed properties.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

using namespace engine;
using testing_support::ScopedLogCapture;
using testing_support::TestHost;

namespace {

std::vector<std::string> g_events;

// A root that resolves its callback keyframes and watches its own timelines.
class TimelineRoot : public CCLayer, public CCBSelectorResolver, public CCBAnimationManagerDelegate {
public:
    CREATE_FUNC(TimelineRoot)
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName) override
    {
        CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "onCallback1", TimelineRoot::onCallback1);
        CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "onCallback2", TimelineRoot::onCallback2);
        CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "switchToOut", TimelineRoot::switchToOut);
        return nullptr;
    }
    void onCallback1(CCNode*) { g_events.push_back(stamp("onCallback1")); }
    void onCallback2(CCNode*) { g_events.push_back(stamp("onCallback2")); }
    void switchToOut(CCNode*) { manager()->runAnimationsForSequenceNamed("SceneOut"); }
    void completedAnimationSequenceNamed(const char* name) override
    {
        const char* running = manager()->getRunningSequenceName();
        g_events.push_back(std::string("completed ") + name + " (last " + manager()->getLastCompletedSequenceName() +
                           ", running " + (running ? running : "none") + ")");
        if (!m_next.empty()) {
            std::string next = m_next;
            m_next.clear();
            manager()->runAnimationsForSequenceNamed(next.c_str());
        }
    }
    void onCompleted() { g_events.push_back("completion callback"); }
    CCBAnimationManager* manager() const { return static_cast<CCBAnimationManager*>(getUserObject()); }
    std::string stamp(const char* what) const
    {
        char t[32];
        std::snprintf(t, sizeof t, " at %.2f", Clock::now() - m_start);
        return what + std::string(t);
    }
    double m_start = 0;
    std::string m_next;
};

class TimelineRootLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(TimelineRootLoader, loader)
protected:
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(TimelineRoot)
};

struct TimelineTest : ::testing::Test {
    TimelineTest()
    {
        g_events.clear();
        CCBAnimationManager::clearRecords();
        library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        library->registerCCNodeLoader("TimelineRoot", TimelineRootLoader::loader());
        scene = CCScene::create();
        host.runScene(scene);
    }
    ~TimelineTest() override { library->release(); }

    // Reads the document and puts its root into the running scene.
    TimelineRoot* load(const SceneFileWriter& w, bool addToScene = true)
    {
        std::vector<unsigned char> bytes = w.bytes();
        auto* reader = new CCBReader(library);
        auto* root = dynamic_cast<TimelineRoot*>(
            reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480)));
        reader->release();
        if (root) {
            root->m_start = Clock::now();
            root->manager()->setDelegate(root);
            if (addToScene) {
                scene->addChild(root);
            }
        }
        return root;
    }
    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> e;
        e.swap(g_events);
        return e;
    }

    TestHost host;
    ScopedLogCapture log;
    CCNodeLoaderLibrary* library;
    CCScene* scene;
};

SceneFileWriter sceneInIdleOut()
{
    SceneFileWriter w("TimelineRoot");
    w.addSequence("SceneIn", 1.f);
    w.addSequence("SceneIdle", 2.f);
    w.addSequence("SceneOut", 0.5f);
    w.chain("SceneIn", "SceneIdle").chain("SceneIdle", "SceneIdle");
    return w;
}

// The same, with a child tagged 1 moving from the origin to (x, y) during SceneIn.
SceneFileWriter sceneInMovingTo(float x, float y)
{
    SceneFileWriter w = sceneInIdleOut();
    w.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(1))
                     .animate(0, "position", {sceneKeyframe(0, SceneValue::position(0, 0)),
                                              sceneKeyframe(1, SceneValue::position(x, y))}));
    return w;
}

} // namespace

TEST_F(TimelineTest, EndOfATimelineReportsOnceThenItsChainLoops)
{
    TimelineRoot* root = load(sceneInIdleOut());
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* m = root->manager();
    EXPECT_EQ(m->getRunningSequenceName(), nullptr) << "no autoplay timeline";
    root->manager()->setAnimationCompletedCallback(root, callfunc_selector(TimelineRoot::onCompleted));
    m->runAnimationsForSequenceNamed("SceneIn");
    host.advance(0.9f);
    EXPECT_TRUE(takeEvents().empty());
    host.advance(0.2f);
    // The last name and the chained timeline are in place before the delegate hears of the end.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIn (last SceneIn, running SceneIdle)",
                                                      "completion callback"}));
    host.advance(2.f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIdle (last SceneIdle, running SceneIdle)",
                                                      "completion callback"}))
        << "an idle timeline chained to itself loops";
    m->setAnimationCompletedCallback(nullptr, nullptr);
    host.advance(2.f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIdle (last SceneIdle, running SceneIdle)"}));

    std::vector<std::string> runs;
    for (const TimelineRunRecord& r : CCBAnimationManager::recordedRuns()) {
        runs.push_back(r.name);
        EXPECT_EQ(r.rootId, root->m_uID);
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"SceneIn", "SceneIdle", "SceneIdle", "SceneIdle"}));
}

TEST_F(TimelineTest, TimelineStartedByTheDelegateReplacesTheChainedOne)
{
    TimelineRoot* root = load(sceneInIdleOut());
    root->m_next = "SceneOut";
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.advance(1.05f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIn (last SceneIn, running SceneIdle)"}));
    EXPECT_STREQ(root->manager()->getRunningSequenceName(), "SceneOut");
    host.advance(0.5f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneOut (last SceneOut, running none)"}));
    EXPECT_EQ(root->manager()->getRunningSequenceName(), nullptr);
    EXPECT_EQ(root->manager()->getLastCompletedSequenceName(), "SceneOut");
}

TEST_F(TimelineTest, StartingATimelineStopsTheRunningOneWithoutReportingIt)
{
    TimelineRoot* root = load(sceneInIdleOut());
    root->manager()->runAnimationsForSequenceNamed("SceneIdle");
    host.advance(1.f);
    root->manager()->runAnimationsForSequenceNamed("SceneOut");
    host.advance(0.6f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneOut (last SceneOut, running none)"}));
}

TEST_F(TimelineTest, ZeroLengthTimelineEndsOnTheNextTickNotInsideTheRunCall)
{
    SceneFileWriter w("TimelineRoot");
    w.addSequence("Now", 0.f);
    TimelineRoot* root = load(w);
    root->manager()->runAnimationsForSequenceNamed("Now");
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_STREQ(root->manager()->getRunningSequenceName(), "Now");
    host.tick();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed Now (last Now, running none)"}));
}

TEST_F(TimelineTest, UnknownNameRunsNothingAndQueriesAnswerForTheDocument)
{
    TimelineRoot* root = load(sceneInIdleOut());
    CCBAnimationManager* m = root->manager();
    m->runAnimationsForSequenceNamed("SceneIdle");
    m->runAnimationsForSequenceNamed("SceneMissing");
    EXPECT_TRUE(log.contains("no timeline named \"SceneMissing\""));
    EXPECT_STREQ(m->getRunningSequenceName(), "SceneIdle") << "the running timeline goes on";
    EXPECT_TRUE(m->hasSequenceNamed("SceneOut"));
    EXPECT_FALSE(m->hasSequenceNamed("sceneout"));
    EXPECT_EQ(m->getSequenceId("SceneIdle"), 1);
    EXPECT_FLOAT_EQ(m->getSequenceDuration("SceneIdle"), 2.f);
    EXPECT_FLOAT_EQ(m->getSequenceDuration("SceneMissing"), 0.f);
    EXPECT_EQ(m->getLastCompletedSequenceName(), "");
}

TEST_F(TimelineTest, TimelinesAdvanceOnlyWhileTheRootRunsAndOnTheScaledClock)
{
    TimelineRoot* root = load(sceneInIdleOut(), false);
    root->retain();
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.advance(2.f);
    EXPECT_TRUE(takeEvents().empty()) << "not in a running scene";
    scene->addChild(root);
    root->release();
    host.director()->getScheduler()->setTimeScale(0.5f);
    host.advance(1.5f);
    EXPECT_TRUE(takeEvents().empty()) << "half speed: 0.75 s of timeline";
    host.advance(0.6f);
    EXPECT_EQ(takeEvents().size(), 1u);
    host.director()->getScheduler()->setTimeScale(1.f);
}

TEST_F(TimelineTest, ATimelinePausesAndResumesWithItsRootsSchedulerAndActions)
{
    TimelineRoot* root = load(sceneInMovingTo(100, 0));
    CCNode* moving = root->getChildByTag(1);
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.advance(0.5f);
    root->pauseSchedulerAndActions();
    host.advance(1.5f);
    EXPECT_TRUE(takeEvents().empty()) << "a 1 s timeline paused half-way has not ended";
    EXPECT_NEAR(moving->getPositionX(), 50.f, 2.f);
    EXPECT_STREQ(root->manager()->getRunningSequenceName(), "SceneIn");

    root->resumeSchedulerAndActions();
    host.advance(0.45f);
    EXPECT_TRUE(takeEvents().empty());
    host.advance(0.1f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIn (last SceneIn, running SceneIdle)"}));
}

TEST_F(TimelineTest, AfterItsRootsCleanupNoCallbackOfTheRunningTimelineReachesAnyone)
{
    SceneFileWriter w = sceneInIdleOut();
    w.callback("SceneIn", 0.5f, "onCallback1");
    TimelineRoot* root = load(w);
    root->retain();
    root->manager()->setAnimationCompletedCallback(root, callfunc_selector(TimelineRoot::onCompleted));
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.advance(0.25f);
    root->removeFromParentAndCleanup(true);
    EXPECT_EQ(root->manager()->getRunningSequenceName(), nullptr);
    host.advance(0.5f);
    scene->addChild(root);  // back on screen later
    root->release();
    host.advance(2.f);
    root->manager()->finishRunningSequence();
    EXPECT_TRUE(takeEvents().empty()) << "no keyframe callback, delegate call or completion callback";

    // A timeline started after the clean-up runs as usual.
    root->manager()->runAnimationsForSequenceNamed("SceneOut");
    host.advance(0.55f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneOut (last SceneOut, running none)",
                                                      "completion callback"}));
}

TEST_F(TimelineTest, FinishingTheRunningTimelineNowReportsItsEndAndSetsItsEndValues)
{
    TimelineRoot* root = load(sceneInMovingTo(100, 50));
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.tick();
    root->manager()->finishRunningSequence();
    EXPECT_EQ(root->getChildByTag(1)->getPosition(), CCPoint(100, 50));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed SceneIn (last SceneIn, running SceneIdle)"}));
}

TEST_F(TimelineTest, CallbackKeyframesOfTheExampleFileFireAtTheirTimesEveryLoop)
{
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(testing_support::fixturesDir() + "/scene-files/TestTimelineCallback.ccbi", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    library->registerCCNodeLoader("TimelineCallbackTestLayer", TimelineRootLoader::loader());
    auto* reader = new CCBReader(library);
    auto* root = dynamic_cast<TimelineRoot*>(reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr,
                                                                          CCSize(320, 480)));
    reader->release();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->manager()->getRunningSequenceName(), "Default Timeline") << "autoplay";
    root->m_start = Clock::now();
    scene->addChild(root);
    host.advance(9.05f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"onCallback1 at 1.00", "onCallback2 at 3.00",
                                                      "onCallback1 at 5.00", "onCallback2 at 7.00",
                                                      "onCallback1 at 9.00"}));
    std::vector<std::string> sounds;
    for (const TimelineSoundRecord& s : CCBAnimationManager::recordedSounds()) {
        sounds.push_back(s.file);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"ccb/gem-0.wav", "ccb/gem-1.wav", "ccb/gem-0.wav", "ccb/gem-1.wav",
                                                "ccb/gem-0.wav"}));
}

TEST_F(TimelineTest, CallbackStartingAnotherTimelineStopsTheRestOfItsOwn)
{
    SceneFileWriter w = sceneInIdleOut();
    w.callback("SceneIn", 0.5f, "switchToOut").callback("SceneIn", 0.5f, "onCallback1").callback("SceneOut", 0.25f,
                                                                                                  "onCallback2");
    w.callback("SceneIn", 0.7f, "unknownCallback");
    TimelineRoot* root = load(w);
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    host.advance(1.1f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"onCallback2 at 0.75", "completed SceneOut (last SceneOut, running none)"}));
    EXPECT_FALSE(log.contains("unknownCallback"));
}

TEST_F(TimelineTest, KeyframedPropertiesFollowTheirEasingsAndEndOnTheLastKeyframe)
{
    SceneFileWriter w("TimelineRoot");
    int in = w.addSequence("SceneIn", 2.f);
    w.addSequence("SceneOut", 1.f);
    w.root().set("contentSize", SceneValue::size(200, 100));
    w.root().add(SceneNode("CCLayerColor")
                     .set("tag", SceneValue::integer(1))
                     .set("position", SceneValue::position(0, 0, kPositionPercent))
                     .set("opacity", SceneValue::byteValue(255))
                     .animate(in, "position", {sceneKeyframe(0, SceneValue::position(0, 0)),
                                               sceneKeyframe(2, SceneValue::position(100, 50))})
                     .animate(in, "opacity", {sceneKeyframe(0, SceneValue::byteValue(0), kEaseCubicIn, 2.f),
                                              sceneKeyframe(2, SceneValue::byteValue(200))})
                     .animate(in, "color", {sceneKeyframe(0, SceneValue::color3(0, 0, 0)),
                                            sceneKeyframe(2, SceneValue::color3(200, 100, 50))})
                     .animate(in, "scale", {sceneKeyframe(0, SceneValue::scaleLock(1, 1)),
                                            sceneKeyframe(1, SceneValue::scaleLock(3, 2), kEaseInstant),
                                            sceneKeyframe(2, SceneValue::scaleLock(5, 5))})
                     .animate(in, "rotation", {sceneKeyframe(0, SceneValue::degrees(0)),
                                               sceneKeyframe(2, SceneValue::degrees(90))})
                     .animate(in, "skew", {sceneKeyframe(0, SceneValue::floatXY(0, 0)),
                                           sceneKeyframe(2, SceneValue::floatXY(10, -10))})
                     .animate(in, "visible", {sceneKeyframe(0, SceneValue::check(false), kEaseInstant),
                                              sceneKeyframe(1.5f, SceneValue::check(true), kEaseInstant)}));
    TimelineRoot* root = load(w);
    auto* n = dynamic_cast<CCLayerColor*>(root->getChildByTag(1));
    ASSERT_NE(n, nullptr);
    root->manager()->runAnimationsForSequenceNamed("SceneIn");
    EXPECT_FALSE(n->isVisible()) << "the first keyframes apply at once";
    EXPECT_EQ(n->getOpacity(), 0);
    host.advance(1.f);
    EXPECT_NEAR(n->getPositionX(), 100.f, 2.f) << "percent of the parent, half way";
    EXPECT_NEAR(n->getPositionY(), 25.f, 1.f);
    EXPECT_NEAR(n->getOpacity(), 50, 3) << "cubic in, rate 2: 200 * 0.5^2";
    EXPECT_NEAR(n->getColor().r, 100, 3);
    EXPECT_NEAR(n->getRotation(), 45.f, 1.f);
    EXPECT_NEAR(n->getSkewX(), 5.f, 0.2f);
    EXPECT_NEAR(n->getScaleX(), 3.f, 0.01f);
    EXPECT_FALSE(n->isVisible());
    host.advance(0.6f);
    EXPECT_TRUE(n->isVisible());
    EXPECT_FLOAT_EQ(n->getScaleX(), 3.f) << "an instant keyframe holds until the next one";
    host.advance(0.5f);
    EXPECT_EQ(n->getPosition(), CCPoint(200, 50));
    EXPECT_EQ(n->getOpacity(), 200);
    EXPECT_EQ(n->getColor(), ccc3(200, 100, 50));
    EXPECT_FLOAT_EQ(n->getScaleX(), 5.f);
    EXPECT_FLOAT_EQ(n->getRotation(), 90.f);
    EXPECT_FLOAT_EQ(n->getSkewY(), -10.f);

    // A timeline that does not animate them puts the file's values back.
    root->manager()->runAnimationsForSequenceNamed("SceneOut");
    EXPECT_EQ(n->getPosition(), CCPoint(0, 0));
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(TimelineTest, TweenDurationMovesFromTheCurrentValueToTheFirstKeyframe)
{
    SceneFileWriter w("TimelineRoot");
    int in = w.addSequence("SceneIn", 1.f);
    w.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(1))
                     .animate(in, "position", {sceneKeyframe(0, SceneValue::position(100, 0)),
                                               sceneKeyframe(1, SceneValue::position(200, 0))}));
    TimelineRoot* root = load(w);
    CCNode* n = root->getChildByTag(1);
    n->setPosition(CCPoint(0, 0));
    root->manager()->runAnimationsForSequenceNamedTweenDuration("SceneIn", 1.f);
    EXPECT_EQ(n->getPositionX(), 0.f);
    host.advance(0.5f);
    EXPECT_NEAR(n->getPositionX(), 50.f, 2.f);
    host.advance(1.f);
    EXPECT_NEAR(n->getPositionX(), 150.f, 2.f);
    EXPECT_TRUE(takeEvents().empty());
    host.advance(0.55f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 200.f);
    EXPECT_EQ(takeEvents().size(), 1u) << "the end comes after tween and duration";
}

TEST_F(TimelineTest, DocumentDestroyedWhileItsTimelineRunsIsNeverSteppedAgain)
{
    TimelineRoot* root = load(sceneInIdleOut());
    CCBAnimationManager* m = root->manager();
    m->retain();  // someone else keeps the manager
    m->runAnimationsForSequenceNamed("SceneIdle");
    host.tick();
    root->removeFromParentAndCleanup(true);
    host.tick();  // the root is gone
    EXPECT_EQ(m->getRootNode(), nullptr);
    EXPECT_EQ(m->getRunningSequenceName(), nullptr);
    m->runAnimationsForSequenceNamed("SceneIn");
    host.advance(2.f);
    m->release();
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(TimelineTest, DirectorResetDoesNotStopTimelinesOfDocumentsReadAfterIt)
{
    CCDirector::resetDirector();
    scene = CCScene::create();
    host.runScene(scene);
    TimelineRoot* root = load(sceneInIdleOut());
    root->manager()->runAnimationsForSequenceNamed("SceneOut");
    host.advance(0.55f);
    EXPECT_EQ(takeEvents().size(), 1u);
}

TEST_F(TimelineTest, AnimationsExampleFilePlaysIntroThenIdleWhileItsSubDocumentPlaysItsOwn)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::fixturesDir() + "/scene-files/"});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    library->registerCCNodeLoader("TestAnimations", TimelineRootLoader::loader());
    library->registerCCNodeLoader("TestHeader", CCLayerLoader::loader());
    auto* reader = new CCBReader(library);
    auto* root = dynamic_cast<TimelineRoot*>(reader->readNodeGraphFromFile("TestAnimations.ccbi", nullptr));
    reader->release();
    ASSERT_NE(root, nullptr);
    root->manager()->setDelegate(root);
    scene->addChild(root);
    EXPECT_STREQ(root->manager()->getRunningSequenceName(), "Intro");
    CCNode* figure = static_cast<CCNode*>(root->getChildren()->objectAtIndex(4));
    EXPECT_EQ(figure->getPosition(), CCPoint(78, 576)) << "the first keyframe, in percent of the window";
    EXPECT_FLOAT_EQ(figure->getRotation(), -46.75f);
    auto* sub = static_cast<CCNode*>(root->getChildren()->objectAtIndex(1));
    auto* subManager = dynamic_cast<CCBAnimationManager*>(sub->getUserObject());
    ASSERT_NE(subManager, nullptr);
    EXPECT_STREQ(subManager->getRunningSequenceName(), "Intro");

    host.advance(1.f);
    EXPECT_NE(figure->getPosition(), CCPoint(78, 576));
    host.advance(1.05f);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"completed Intro (last Intro, running Idle)"}));
    EXPECT_EQ(figure->getPosition(), CCPoint(160, 240));
    EXPECT_FLOAT_EQ(figure->getRotation(), 0.f);
    EXPECT_STREQ(subManager->getRunningSequenceName(), "Intro") << "ten seconds long, on its own manager";
    EXPECT_EQ(subManager->getLastCompletedSequenceName(), "");
}

// A document read from a file is kept by its timeline manager: purging the decoded documents
// the reader keeps leaves the timelines of the scenes read from them whole.
TEST_F(TimelineTest, TimelinesOfAFileReadOutliveThePurgeOfDecodedDocuments)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::fixturesDir() + "/scene-files/"});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    library->registerCCNodeLoader("TestAnimations", TimelineRootLoader::loader());
    library->registerCCNodeLoader("TestHeader", CCLayerLoader::loader());
    std::vector<CCNode*> figures;
    for (int read = 0; read < 2; ++read) {  // the second read takes the decoded document the first left
        auto* reader = new CCBReader(library);
        CCNode* root = reader->readNodeGraphFromFile("TestAnimations.ccbi", nullptr);
        reader->release();
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        figures.push_back(static_cast<CCNode*>(root->getChildren()->objectAtIndex(4)));
    }
    CCDirector::sharedDirector()->purgeCachedData();
    host.advance(2.05f);
    for (CCNode* figure : figures) {
        EXPECT_EQ(figure->getPosition(), CCPoint(160, 240)) << "the intro's last keyframe";
        EXPECT_FLOAT_EQ(figure->getRotation(), 0.f);
    }
}
