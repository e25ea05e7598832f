// The logo splashes (2 s or a touch, ending on the notice page made at the start) and the title
// screen's caution, title and start.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneSplashCriWire.h"
#include "ccb/scene/CCBSceneSplashHov.h"
#include "ccb/scene/CCBSceneSplashVLTX.h"
#include "ccb/scene/CCBSceneTitle.h"
#include "ccb/scene/top/CCBSceneAttention.h"
#include "engine/core/CCTouchInput.h"
#include "engine/labels/CCLabelBMFont.h"

namespace ccb_test {
namespace {

using namespace engine;

class StartScreensTest : public SceneTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"CCBSceneSplashVLTX", "CCBSceneSplashHov", "CCBSceneSplashCriWire", "CCBSceneAttention"}) {
            write(SceneFileWriter(name), name);
        }
        SceneFileWriter title("CCBSceneTitle");
        title.addSequence("SceneIn", 0.5f);
        title.addSequence("SceneOut", 0.5f);
        title.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelVersion").set("string", SceneValue::text("v")));
        write(title, "CCBSceneTitle");
        writeScene("CCBSceneLoading.ccbi");
    }
    void write(const SceneFileWriter& writer, const std::string& name)
    {
        std::vector<unsigned char> bytes = writer.bytes();
        res.write("interface/scene/" + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    template <class T>
    T* running() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    void open(const char* file)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath(file), nullptr, nullptr));
        host.tick();
    }
    void touch()
    {
        TouchInput::began(5, CCPoint(160, 240));
        TouchInput::ended(5, CCPoint(160, 240));
    }
};

TEST_F(StartScreensTest, ATouchSkipsALogoAndTheDelayedCallThenDoesNothing)
{
    open("CCBSceneSplashVLTX.ccbi");
    CCBSceneSplashVLTX* first = running<CCBSceneSplashVLTX>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(CCBSceneSplashCriWire::scene, nullptr) << "the notice page is made at the start";
    host.advance(0.5f);
    touch();
    EXPECT_TRUE(first->isLeaving());
    host.advance(0.6f);
    CCBSceneSplashHov* second = running<CCBSceneSplashHov>();
    ASSERT_NE(second, nullptr);
    host.advance(1.0f);  // the first logo's 2 s have passed: nothing more happens
    EXPECT_EQ(running<CCBSceneSplashHov>(), second);
    EXPECT_FALSE(second->isLeaving());
    host.advance(1.5f);  // the second logo's own 2 s
    EXPECT_NE(running<CCBSceneSplashCriWire>(), nullptr);
}

TEST_F(StartScreensTest, SkippingEveryLogoEndsOnTheNoticePageMadeAtTheStart)
{
    open("CCBSceneSplashVLTX.ccbi");
    CCScene* notice = CCBSceneSplashCriWire::scene;
    for (int logo = 0; logo < 3; ++logo) {
        host.advance(0.1f);
        touch();
        host.advance(0.7f);
    }
    EXPECT_EQ(host.director()->getRunningScene(), notice);
    EXPECT_NE(running<CCBSceneAttention>(), nullptr);
    EXPECT_EQ(CCBSceneSplashCriWire::scene, nullptr);
}

TEST_F(StartScreensTest, TheCautionGivesWayToTheTitleAfterSixSecondsOrAPress)
{
    const struct {
        const char* name;
        float pressAt;  // negative: no press
        float titleAt;
    } cases[] = {{"no press", -1.f, 6.f}, {"press at 3 s", 3.f, 3.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.director()->end();
        host.tick();
        CCBSceneManager::sharedCCBSceneManager()->reset();
        open("CCBSceneTitle.ccbi");
        CCBSceneTitle* title = running<CCBSceneTitle>();
        ASSERT_NE(title, nullptr);
        auto* version = static_cast<CCLabelBMFont*>(title->getChildren()->objectAtIndex(0));
        EXPECT_FALSE(version->isVisible());
        if (c.pressAt > 0) {
            host.advance(c.pressAt);
            title->pressedStart(nullptr);
        } else {
            host.advance(5.9f);
            EXPECT_EQ(title->getState(), CCBSceneTitle::kStateCaution);
            host.advance(0.2f);
        }
        EXPECT_EQ(title->getState(), CCBSceneTitle::kStateTitle);
        EXPECT_STREQ(title->getAnimationManager()->getRunningSequenceName(), "SceneIn");
        EXPECT_TRUE(version->isVisible());
        EXPECT_STREQ(version->getString(), "");
        host.advance(0.6f);
        host.advance(6.f);  // the timer after a press does nothing
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTitle.ccbi");
        title->pressedStart(nullptr);
        host.advance(0.7f);
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneLoading.ccbi");
    }
}

} // namespace
} // namespace ccb_test
