// The host's pictures of the game's own dialogs: each time the dialog system opens one (or the
// quest map its stair confirmation), once its opening animation has ended, named by its title.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Classes/ccb/SceneTest.h"
#include "common/KvCommon.h"
#include "engine/base/CCLog.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "shell/driver/ScreenPictureWatch.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

class DialogPictureTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The dialog system's lines reach the watch as the host's transcript hands them on.
        engine::Log::setObserver([this](const engine::LogEntry& e) {
            watch.heard(e.tag, e.text);
            return false;
        });
        writeScene("CCBSceneTest.ccbi");
        scene = runScene("CCBSceneTest.ccbi");
        ASSERT_NE(scene, nullptr);
    }
    // Ticks until the watch writes something (two seconds at the most); the frames it took.
    int untilPictured(std::vector<std::string>& lines)
    {
        for (int frames = 1; frames <= 120; ++frames) {
            host.tick();
            lines = watch.afterFrame();
            if (!lines.empty()) return frames;
        }
        return -1;
    }

    void TearDown() override { engine::Log::setObserver(nullptr); }

    TestScene* scene = nullptr;
    testing_support::TempDir folder;
    shell::ScreenPictureWatch watch{folder.path()};
};

TEST_F(DialogPictureTest, AGameDialogIsPicturedOnceOpenEachTimeItOpens)
{
    std::vector<std::string> lines;
    EXPECT_GT(untilPictured(lines), 6) << "once the scene's entry has settled";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("wrote " + folder.file("001-"), 0), 0u) << lines[0];

    DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 1);
    dialog->addItemTitleString("Title", "title");
    DialogBtnSeting buttons[] = {{"OK", "yes"}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->setPosition(engine::CCPoint(160, 240));
    scene->addChild(dialog, 100);
    host.tick(10);
    EXPECT_TRUE(watch.afterFrame().empty()) << "a closed dialog is not open";

    for (const char* name : {"002-dialog-Title.png", "003-dialog-Title.png"}) {
        dialog->open();
        int frames = untilPictured(lines);
        EXPECT_GE(frames, 17) << "the 0.2 s opening and a frame to spare at 60 frames a second";
        EXPECT_LE(frames, 19);
        EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file(name)});
        dialog->close();
        settle();
        EXPECT_TRUE(watch.afterFrame().empty());
    }

    KvCommon::openSystemErrorDialog(scene, "Error", "Please restart the app.");
    EXPECT_GT(untilPictured(lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file("004-dialog-Error.png")});
}

TEST_F(DialogPictureTest, TheQuestMapsStairConfirmationIsPicturedLikeADialog)
{
    std::vector<std::string> lines;
    ASSERT_GT(untilPictured(lines), 0) << "the scene's own picture";
    engine::Log::write(engine::LogLevel::Info, "map", "room 2 entered");
    engine::Log::write(engine::LogLevel::Info, "map", "stair confirmation: the next floor");
    EXPECT_GE(untilPictured(lines), 17);
    EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file("002-dialog-stair_confirmation_the_next_floor.png")});
    std::ifstream index(folder.file("index.html"));
    const std::string sheet((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
    EXPECT_NE(sheet.find("map     stair confirmation: the next floor"), std::string::npos) << sheet;
}

TEST_F(DialogPictureTest, AScenePicturedAfterItsDataLoadsWaitsForTheTimelineItsReplyStarts)
{
    std::vector<std::string> lines;
    ASSERT_GT(untilPictured(lines), 0) << "the first scene's own picture";
    writeSceneFile("interface/scene/CCBSceneLoadFirst.ccbi", "TestScene", [](engine::SceneFileWriter& file) {
        file.addSequence("SceneDataLoad", 0.2f);
        file.addSequence("SceneIdle", 0.3f);
    });
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoadFirst.ccbi", "SceneDataLoad", nullptr);
    host.tick();
    TestScene* loading = runningScene();
    ASSERT_TRUE(loading != nullptr && loading != scene);
    finishTimeline(loading, "SceneDataLoad");
    host.advance(0.5f);  // the reply is late
    EXPECT_TRUE(watch.afterFrame().empty()) << "the rows come with the reply";
    static_cast<engine::CCBAnimationManager*>(loading->getUserObject())->runAnimationsForSequenceNamed("SceneIdle");
    const int frames = untilPictured(lines);
    EXPECT_GE(frames, 18) << "once the reply's 0.3 s timeline has ended";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("wrote " + folder.file("002-"), 0), 0u) << lines[0];
}

TEST_F(DialogPictureTest, AScenePlacingItsFiguresFrameByFrameIsPicturedOnceTheyAreAllUp)
{
    std::vector<std::string> lines;
    ASSERT_GT(untilPictured(lines), 0) << "the first scene's own picture";
    writeSceneFile("interface/scene/CCBSceneOneAFrame.ccbi", "TestScene", [](engine::SceneFileWriter& file) {
        file.addSequence("SceneIn", 0.1f);
    });
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneOneAFrame.ccbi", "SceneIn", nullptr);
    host.tick();
    TestScene* placing = runningScene();
    ASSERT_TRUE(placing != nullptr && placing != scene);
    engine::CCNode* hidden = engine::CCNode::create();
    hidden->setVisible(false);
    placing->addChild(hidden);
    for (int frame = 0; frame < 40; ++frame) {
        // After its entry: a figure a frame under a hidden holder, then the holder shown.
        if (frame >= 4 && frame < 13) {
            hidden->addChild(engine::CCNode::create());
        } else if (frame == 13) {
            hidden->setVisible(true);
        }
        host.tick();
        lines = watch.afterFrame();
        if (!lines.empty()) {
            EXPECT_GE(frame, 16) << "three steady frames after the last change";
            return;
        }
    }
    ADD_FAILURE() << "never pictured";
}

} // namespace
} // namespace ccb_test
