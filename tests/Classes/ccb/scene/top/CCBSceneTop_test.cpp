// The classic title: touches from entry, "tool/boot" only with a stored user id, and the tap to
// the loading or the boot scene whatever the report's reply.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/top/CCBSceneTop.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "engine/sprites/CCSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class ClassicTitleTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter title("CCBSceneTop");
        title.addSequence("SceneIn", 0.5f);
        title.autoplay("SceneIn");
        title.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbUserId"));
        title.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTouchStart"));
        write(title, "CCBSceneTop");
        write(SceneFileWriter("CCBSceneBoot"), "CCBSceneBoot");
        write(SceneFileWriter("CCBSceneLoading"), "CCBSceneLoading");
        KvSettings::set(KvSetting::UserIdCryptKey, std::string("KeyFileKeyTests0"));
        CCBSceneTop::m_initializeSound = true;  // no download bank here
    }
    void write(const SceneFileWriter& writer, const std::string& name)
    {
        std::vector<unsigned char> bytes = writer.bytes();
        res.write("interface/scene/" + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    void open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneTop.ccbi"), "SceneIn", nullptr));
        host.tick();
    }
    void tap()
    {
        TouchInput::began(7, CCPoint(160, 240));
        TouchInput::ended(7, CCPoint(160, 240));
        host.advance(0.3f);
    }
    size_t bootReports()
    {
        size_t count = 0;
        for (const auto& request : http->sent()) {
            count += request.url.find("tool/boot") != std::string::npos;
        }
        return count;
    }
    // The tap-to-start prompt: the title's only sprite.
    CCSprite* prompt()
    {
        CCNode* title = host.director()->getRunningScene()->getChildren()->count() > 0
                            ? dynamic_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0))
                            : nullptr;
        for (unsigned int i = 0; title && i < title->getChildrenCount(); ++i) {
            if (auto* sprite = dynamic_cast<CCSprite*>(title->getChildren()->objectAtIndex(i))) {
                return sprite;
            }
        }
        return nullptr;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(ClassicTitleTest, WithoutUserIdNothingIsSentAndTheTapOpensTheBoot)
{
    open();
    EXPECT_TRUE(http->sent().empty());
    ASSERT_NE(prompt(), nullptr);
    EXPECT_TRUE(prompt()->isVisible()) << "touches are taken from entry, so the prompt shows as its file has it";
    tap();
    EXPECT_EQ(currentScene(), "CCBSceneBoot.ccbi");
}

TEST_F(ClassicTitleTest, AStoredUserIdReportsTheBootOnceAndTheTapNeverWaits)
{
    ASSERT_TRUE(KvCommon::storeUserId("u-5"));
    const struct {
        const char* name;
        bool hold;
        const char* reply;
    } cases[] = {{"refused", false, R"({"result_code": 2})"}, {"no reply yet", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.director()->end();
        host.tick();
        CCBSceneManager::sharedCCBSceneManager()->reset();
        http->clearSent();
        http->hold(c.hold);
        http->answer("tool/boot", FakeHttpAnswer::respond(c.reply));
        open();
        ASSERT_EQ(bootReports(), 1u);
        EXPECT_NE(http->sent()[0].body.find("\"viewer_id\":\"u-5\""), std::string::npos) << http->sent()[0].body;
        if (!c.hold) {
            http.deliver();
            host.tick();
            EXPECT_TRUE(openDialogs(host.director()->getRunningScene()).empty()) << "the reply is not examined";
        }
        tap();
        EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
        EXPECT_EQ(bootReports(), 1u);
    }
}

} // namespace
} // namespace ccb_test
