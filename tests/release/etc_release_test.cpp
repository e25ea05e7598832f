// Built without the debug tools: the other-menu hub's and the help menu's debug selectors are
// bound (the scene files name them, and the reader warns of a selector nobody takes) to handlers
// that do nothing, so a scene file binding them gets a dead button.

#include <gtest/gtest.h>

#include "Classes/ccb/HelpDebugControl.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scene/etc/CCBSceneEtcAdvice.h"
#include "engine/extensions/CCControlButton.h"
#include "support/TestLog.h"

#ifdef GAME_DEBUG_TOOLS
#error "this test is built without the debug tools"
#endif

namespace ccb_test {
namespace {

using namespace engine;

class EtcReleaseTest : public SceneTest {};

TEST_F(EtcReleaseTest, TheDebugSelectorsAreBoundAndDoNothing)
{
    CCBSceneEtc* hub = CCBSceneEtc::create();
    for (const char* selector : {"pressedDebug:", "pressedDebugSound:", "pressedDebugMonsterLv:",
                                 "pressedDebugRecoverStamina:", "pressedDebugPlusMonster:", "pressedDebugArea:",
                                 "pressedDebugScroll:"}) {
        EXPECT_NE(hub->onResolveCCBCCControlSelector(hub, selector), nullptr) << selector;
    }
    CCBSceneEtcAdvice* help = CCBSceneEtcAdvice::create();
    EXPECT_NE(help->onResolveCCBCCControlSelector(help, "pressedDebug:"), nullptr);
    testing_support::ScopedLogCapture log;

    SceneFileWriter file("CCBSceneEtc");
    file.addSequence("SceneIn", 0.2f);
    file.root().add(SceneNode("CCControlButton")
                        .member(kSceneTargetDocumentRoot, "_ccbButtonDebug")
                        .set("preferedSize", SceneValue::size(40, 40))
                        .set("ccControl", SceneValue::blockCCControl("pressedDebug:", kSceneTargetDocumentRoot,
                                                                     CCControlEventTouchUpInside)));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneEtc.ccbi", std::string(bytes.begin(), bytes.end()));
    writeScene("CCBSceneDebug.ccbi");
    loadSave(R"({"player": {"usrId": 1, "tutorial": 100}})");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtc.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.3f);
    CCScene* running = host.director()->getRunningScene();
    auto* shown = running ? dynamic_cast<CCBSceneEtc*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
    ASSERT_NE(shown, nullptr);
    CCControlButton* debug = shown->getDebugButton(0);
    ASSERT_NE(debug, nullptr);
    debug->setEnabled(true);
    debug->sendActionsForControlEvents(CCControlEventTouchUpInside);
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneEtc.ccbi");
    EXPECT_FALSE(log.contains("not taken", engine::LogLevel::Warn));
}

TEST_F(EtcReleaseTest, TheSampleHelpScenesDebugControlIsHiddenAndDoesNothing)
{
    loadSave(R"({"player": {"usrId": 1, "tutorial": 100}})");
    testing_support::ScopedLogCapture log;
    ASSERT_TRUE(pressHelpDebugControl(host, res.path()));
    CCControlButton* control = findTitledButton(host.director()->getRunningScene(), "Debug");
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(log.contains("selector pressedDebug: of CCControlButton not taken", engine::LogLevel::Warn));
    CCScene* running = host.director()->getRunningScene();
    ASSERT_TRUE(running && running->getChildrenCount());
    EXPECT_NE(dynamic_cast<CCBSceneEtcAdvice*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))), nullptr);
}

} // namespace
} // namespace ccb_test
