// The dialog: its items stacked top-down, the open and close animations with their notices,
// and button presses reported by the button's name.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestLog.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

class DialogTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeScene("CCBSceneTest.ccbi");
        scene = runScene("CCBSceneTest.ccbi");
        ASSERT_NE(scene, nullptr);
    }
    DialogObj* newDialog(int animeType = kDialogAnimeScale)
    {
        DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 1, animeType);
        dialog->setDelegate(scene);
        dialog->setPosition(CCPoint(160, 240));
        scene->addChild(dialog, 100);
        return dialog;
    }

    TestScene* scene = nullptr;
};

TEST_F(DialogTest, ItemsStackTopDownAndTheFrameFitsTheWidestWithinTheWindow)
{
    DialogObj* dialog = newDialog();
    DialogItemTextObj* title = dialog->addItemTitleString("Title", ccColor3B{255, 240, 0}, "title");
    DialogItemTextObj* left = dialog->addItemString("left text", kCCTextAlignmentLeft, kDialogItemAlignLeft,
                                                    ccColor3B{255, 255, 255}, "info_1");
    std::vector<CCSprite*> icons = {CCSprite::create(), CCSprite::create()};
    for (CCSprite* icon : icons) {
        icon->setContentSize(CCSize(40, 40));
    }
    DialogIconImgGroupObj* row = dialog->addSprites(icons, "icons");
    DialogBtnSeting buttons[] = {{"OK", "yes"}, {"Cancel", "no"}};
    DialogItemButtonGroupObj* group = dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();

    const std::vector<DialogItemBaseObj*> order = {title, left, row, group};
    EXPECT_EQ(dialog->getContents(), order);
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i]->getPositionY(), order[i - 1]->getPositionY()) << order[i]->getItemId();
    }
    // The row of two 80-point buttons is the widest item: 2 * 80 + 8 between, 6 each side.
    EXPECT_FLOAT_EQ(dialog->getFrameSize().width, 2 * 80 + 8 + 12);
    EXPECT_FLOAT_EQ(dialog->getFrameObj()->getContentSize().width, dialog->getFrameSize().width);
    float heights = 0;
    for (DialogItemBaseObj* item : order) {
        heights += item->getItemContentSize().height + item->getInsetTop() + item->getInsetBottom();
    }
    EXPECT_FLOAT_EQ(dialog->getFrameSize().height, heights + 2 * DialogObj::kFrameMargin)
        << "a margin above the first row and below the last";
    // A left-aligned item starts at the frame's left edge plus its inset.
    EXPECT_FLOAT_EQ(left->getItemContentRect().getMinX(), -dialog->getFrameSize().width / 2 + 6);
    EXPECT_EQ(dialog->getObjFromitemId("icons"), row);
    EXPECT_EQ(dialog->getObjFromitemId("missing"), nullptr);

    // A text wider than the window wraps: the frame stays within 95 % of it.
    DialogObj* wide = newDialog();
    wide->addItemString(std::string(200, 'w'), "info_1");
    wide->formationUpdate();
    EXPECT_LE(wide->getFrameSize().width, 320 * 0.95f + 0.01f);
}

TEST_F(DialogTest, OpeningEndsWithCompleteDialogOpenAndClosingWithCompleteDialogClose)
{
    const struct {
        int anime;
        const char* what;
    } cases[] = {{kDialogAnimeScale, "scale in"}, {kDialogAnimeSlideFromRight, "slide in from the right"}};
    for (const auto& c : cases) {
        DialogObj* dialog = newDialog(c.anime);
        dialog->addItemString("text", "info_1");
        scene->dialogsOpened = scene->dialogsClosed = 0;
        EXPECT_FALSE(dialog->isVisible()) << c.what;
        dialog->open();
        EXPECT_TRUE(dialog->isOpen()) << c.what;
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        host.advance(0.1f);
        EXPECT_EQ(scene->dialogsOpened, 0) << c.what << ": the animation takes 0.2 s";
        host.advance(0.15f);
        EXPECT_EQ(scene->dialogsOpened, 1) << c.what;
        EXPECT_EQ(dialog->getState(), DialogObj::kOpen) << c.what;

        dialog->close();
        dialog->close();  // already closing: nothing more
        EXPECT_FALSE(dialog->isOpen()) << c.what;
        settle();
        EXPECT_EQ(scene->dialogsClosed, 1) << c.what;
        EXPECT_FALSE(dialog->isVisible()) << c.what;
        EXPECT_EQ(dialog->getParent(), scene) << c.what << ": a closed dialog stays until removed";
        dialog->close();
        settle();
        EXPECT_EQ(scene->dialogsClosed, 1) << c.what << ": closing a closed dialog does nothing";
    }
}

TEST_F(DialogTest, AButtonPressReachesTheDelegateWithTheButtonsName)
{
    DialogObj* dialog = newDialog();
    DialogCustomBtnSeting buttons[] = {{"YES", "confirm_yes", "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
                                       {"NO", "confirm_no", "interface/dialog/CCBDialogBtnBlueObj.ccbi"}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    settle();
    pressButton(dialog, "confirm_no");
    pressButton(dialog, "confirm_yes");
    EXPECT_EQ(scene->buttonsPressed, (std::vector<std::string>{"confirm_no", "confirm_yes"}));

    dialog->setButtonEnable("confirm_yes", false);
    pressButton(dialog, "confirm_yes");
    EXPECT_EQ(scene->buttonsPressed.size(), 2u) << "a disabled button reports nothing";
    EXPECT_STREQ(dialog->getChildContentsByName("confirm_yes")->getString(), "YES");
    EXPECT_EQ(dialog->getChildContentsByName("nobody"), nullptr);
}

TEST_F(DialogTest, TheBackgroundTakesTouchesOutsideTheDialogUnlessItIsHidden)
{
    testing_support::TouchCatcher below(0);  // what the scene would get
    DialogObj* dialog = newDialog();
    dialog->addItemString("text", "info_1");
    dialog->open();
    settle();
    host.tap(CCPoint(5, 120));  // above the footer's band
    EXPECT_EQ(below.claims(), 0);

    dialog->m_backLayerVisible = false;
    host.tap(CCPoint(5, 120));  // above the footer's band
    EXPECT_EQ(below.claims(), 1) << "a hidden background lets touches through";

    dialog->useOutOfButtonTouches();
    host.tap(CCPoint(5, 120));  // above the footer's band
    EXPECT_EQ(below.claims(), 1) << "the dialog takes the touches outside its buttons";

    dialog->setModal(false);
    host.tap(CCPoint(5, 120));
    EXPECT_EQ(below.claims(), 2) << "no longer modal";
}

TEST_F(DialogTest, TheSpacerTextKeepsItsRoomButShowsNothing)
{
    DialogObj* dialog = newDialog();
    DialogItemTextObj* spacer = dialog->addItemString(DIALOG_SPACER_MARKER, "info_test");
    DialogItemTextObj* plain = dialog->addItemString("## ### This is a long long test string", "info_2");
    EXPECT_FALSE(spacer->getLabelObj()->isVisible());
    EXPECT_GT(spacer->getItemContentSize().height, 0.f);
    EXPECT_TRUE(plain->getLabelObj()->isVisible());
    spacer->setString("shown again");
    EXPECT_TRUE(spacer->getLabelObj()->isVisible());
}

TEST_F(DialogTest, TheOpeningLogTellsTheTextsAndLeavesOutBlankLines)
{
    testing_support::ScopedLogCapture log;
    DialogObj* dialog = newDialog();
    for (const char* blank : {"  ", "\u3000\u3000\u3000", " \u3000\n"}) {
        dialog->addItemString(blank, "blank");
    }
    dialog->addItemString("\u3000Reward\u3000", "info_1");
    dialog->open();
    std::vector<std::string> says;
    for (const engine::LogEntry& e : engine::Log::entries()) {
        if (e.tag == "dialog" && e.text.rfind("says ", 0) == 0) {
            says.push_back(e.text);
        }
    }
    EXPECT_EQ(says, std::vector<std::string>{"says \"\u3000Reward\u3000\""});
}

TEST_F(DialogTest, EditBoxesReportTheirTextAndItemIdAndMaskPasswords)
{
    DialogObj* dialog = newDialog();
    DialogItemEditBoxObj* name = dialog->addItemDefaultEditBox(CCSize(260, 32), 3, "", "edit_box", true);
    DialogItemEditBoxObj* code = dialog->addItemEditBoxWithInputMode(CCSize(260, 32), 12, "", "tag_password1",
                                                                      kDialogEditBoxInputModePassword, false);
    DialogItemEditBoxObj* password = dialog->addItemEditBoxWithInputMode(CCSize(260, 32), 10, "", "tag_password2",
                                                                          kDialogEditBoxInputModePassword, false);
    password->useOnlyKanaPassword(true);
    dialog->open();
    settle();

    ASSERT_TRUE(name->getEditBox()->typeText("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88"));  // 4 kana
    EXPECT_STREQ(name->getText(), "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86") << "cut to 3 characters";
    ASSERT_TRUE(code->getEditBox()->typeText("pass1"));
    EXPECT_STREQ(code->getText(), "pass1");
    EXPECT_EQ(code->getDisplayText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    ASSERT_TRUE(password->getEditBox()->typeText("ab.9!xyz"));
    EXPECT_STREQ(password->getOriginalText(), "ab.9") << "the leading run of letters, digits and dots";
    EXPECT_EQ(password->getDisplayText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    EXPECT_EQ(scene->editReturns, (std::vector<std::string>{"edit_box=\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86",
                                                            "tag_password1=pass1", "tag_password2=ab.9"}));
}

TEST_F(DialogTest, AFrameTypeOutsideTheTableGivesADialogWithoutFrame)
{
    testing_support::ScopedLogCapture log;
    DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 7);
    EXPECT_EQ(dialog->getFrameObj(), nullptr);
    EXPECT_TRUE(log.contains("no frame of type 7", LogLevel::Error));
    DialogObj* bare = DialogObj::dialogWithFrameNodeWithoutHeader(scene, 1, kDialogAnimeScale);
    ASSERT_NE(bare->getFrameNode(), nullptr);
    EXPECT_FALSE(bare->getFrameNode()->getFrameHeader()->isVisible());
}

} // namespace
} // namespace ccb_test
