// The host's pictures of the game's own dialogs: each time the dialog system opens one, once
// its opening animation has ended, named by its title.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "common/KvCommon.h"
#include "engine/base/CCLog.h"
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

} // namespace
} // namespace ccb_test
