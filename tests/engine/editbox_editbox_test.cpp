#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestHost.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

struct Recorder : CCEditBoxDelegate {
    void editBoxEditingDidBegin(CCEditBox*) override { events.push_back("began"); }
    void editBoxTextChanged(CCEditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxEditingDidEnd(CCEditBox* box) override { events.push_back(std::string("ended:") + box->getText()); }
    void editBoxReturn(CCEditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path()});
        res.write("images/layout/editbox.png", testing_support::pngBytes(40, 32));
        CCScene* scene = CCScene::create();
        box = CCEditBox::create(CCSize(60, 32), CCScale9Sprite::create("images/layout/editbox.png"));
        box->setPosition(CCPoint(160, 240));
        box->setMaxLength(4);
        box->setInputMode(kEditBoxInputModeNumeric);
        box->setReturnType(kKeyboardReturnTypeDone);
        box->setDelegate(&recorder);
        scene->addChild(box);
        host.runScene(scene);
    }

    TestHost host;
    TempDir res;
    Recorder recorder;
    CCEditBox* box = nullptr;
};

} // namespace

TEST_F(EditBoxTest, KeepsItsSettings)
{
    box->setText("1990");
    box->setPlaceHolder("YYYY");
    box->setFont("LANGUAGEFONT_L", 16);
    box->setFontColor(ccc3(255, 0, 0));
    box->setTag(7);
    box->setInputMode(static_cast<EditBoxInputMode>(7));
    EXPECT_EQ(box->getContentSize(), CCSize(60, 32));
    EXPECT_STREQ(box->getText(), "1990");
    EXPECT_STREQ(box->getPlaceHolder(), "YYYY");
    EXPECT_STREQ(box->getFontName(), "LANGUAGEFONT_L");
    EXPECT_EQ(box->getFontSize(), 16);
    EXPECT_EQ(box->getFontColor(), ccc3(255, 0, 0));
    EXPECT_EQ(box->getTag(), 7);
    EXPECT_EQ(box->getMaxLength(), 4);
    EXPECT_EQ(box->getInputMode(), 7);
    EXPECT_EQ(box->getReturnType(), kKeyboardReturnTypeDone);
    EXPECT_NE(box->getBackgroundSprite()->getSpriteFrame(), nullptr) << "the nine-slice picture";
}

TEST_F(EditBoxTest, TypedTextFiresBeganChangedEndedReturnInOrderCutToTheMaximum)
{
    EXPECT_TRUE(box->typeText("19901"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:1990", "ended:1990", "return"}));
    EXPECT_STREQ(box->getText(), "1990");
    EXPECT_FALSE(box->isEditing());

    struct Case {
        int max;
        const char* typed;
        const char* kept;
    } cases[] = {{4, "12", "12"}, {4, "\xe3\x81\x82\xe3\x81\x84", "\xe3\x81\x82"}, {3, "\xe3\x81\x82z", "\xe3\x81\x82"},
                 {0, "123456789", "123456789"}};
    for (const Case& c : cases) {
        box->setMaxLength(c.max);
        box->typeText(c.typed);
        EXPECT_STREQ(box->getText(), c.kept) << "a byte limit that never splits a character: " << c.typed;
    }
}

TEST_F(EditBoxTest, ATapBeginsEditingOnceAndADisplayOnlyBoxTakesNothing)
{
    testing_support::press(box);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"began"});
    box->typeText("12");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:12", "ended:12", "return"}));

    recorder.events.clear();
    box->setTouchEnabled(false);
    testing_support::press(box);
    EXPECT_FALSE(box->typeText("34"));
    box->setTouchEnabled(true);
    box->setEnabled(false);
    testing_support::press(box);
    EXPECT_FALSE(box->typeText("34"));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_STREQ(box->getText(), "12");

    box->setEnabled(true);
    box->setDelegate(nullptr);
    EXPECT_TRUE(box->typeText("56"));
    EXPECT_STREQ(box->getText(), "56");
}
