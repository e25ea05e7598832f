// The host's pictures of the game's own dialogs: each time one opens, once its opening
// animation has ended.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "common/KvCommon.h"
#include "shell/driver/ScreenPictureWatch.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

class DialogPictureTest : public SceneTest {
protected:
    void SetUp() override
    {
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

    TestScene* scene = nullptr;
    testing_support::TempDir folder;
    shell::ScreenPictureWatch watch{folder.path()};
};

TEST_F(DialogPictureTest, AGameDialogIsPicturedOnceOpenEachTimeItOpens)
{
    std::vector<std::string> lines;
    EXPECT_EQ(untilPictured(lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file("001-scene.png")});

    DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 1);
    dialog->addItemTitleString("Title", "title");
    DialogBtnSeting buttons[] = {{"OK", "yes"}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->setPosition(engine::CCPoint(160, 240));
    scene->addChild(dialog, 100);
    host.tick(10);
    EXPECT_TRUE(watch.afterFrame().empty()) << "a closed dialog is not open";

    for (const char* name : {"002-dialog.png", "003-dialog.png"}) {
        dialog->open();
        int frames = untilPictured(lines);
        EXPECT_GE(frames, 12) << "the 0.2 s opening at 60 frames a second";
        EXPECT_LE(frames, 14);
        EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file(name)});
        dialog->close();
        settle();
        EXPECT_TRUE(watch.afterFrame().empty());
    }

    KvCommon::openSystemErrorDialog(scene, "Error", "Please restart the app.");
    EXPECT_GT(untilPictured(lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"wrote " + folder.file("004-dialog.png")});
}

} // namespace
} // namespace ccb_test
