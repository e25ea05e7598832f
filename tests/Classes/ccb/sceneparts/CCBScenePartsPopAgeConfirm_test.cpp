// The age confirmation pop-up: its two boxes, the checks as the player types against a fixed
// local date, the refused box emptied on the next tap, and the buttons and timelines it reports.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

// 2026-06-15 12:00 UTC.
const int64_t kNow = 1781524800000LL;

struct Recorder : CCBScenePartsPopAgeConfirmDelegate {
    void completedPopAgeConfirmAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("end ") + name); }
    void pressedShikinKessai(CCObject*, CCControlEvent) override { calls.push_back("shikin"); }
    void pressedTokusho(CCObject*, CCControlEvent) override { calls.push_back("tokusho"); }
    void pressedAgeConfirmYes(CCObject*, CCControlEvent) override { calls.push_back("yes"); }
    void pressedAgeConfirmNo(CCObject*, CCControlEvent) override { calls.push_back("no"); }
    void pressedAgeOk(CCObject*, CCControlEvent) override { calls.push_back("ok"); }
    std::vector<std::string> calls;
};

SceneNode button(const char* member, const char* selector, float x)
{
    return SceneNode("CCControlButton")
        .member(kSceneTargetDocumentRoot, member)
        .set("position", SceneValue::position(x, 300))
        .set("preferedSize", SceneValue::size(40, 30))
        .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot, CCControlEventTouchUpInside));
}

SceneNode holder(const char* member, float y)
{
    return SceneNode("CCNode").member(kSceneTargetDocumentRoot, member).set("position", SceneValue::position(100, y));
}

class AgeConfirmTest : public WidgetTest {
protected:
    AgeConfirmTest()
    {
        Clock::setWallClockBase(kNow);
        Clock::setTimeZoneOffset(0);
        res.write(CCBScenePartsPopAgeConfirm::kEditBoxPicture, testing_support::pngBytes(20, 20));
        pop = readWidget<CCBScenePartsPopAgeConfirm>("CCBScenePartsPopAgeConfirm", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "ScenePopIn", "ScenePopOut", "SceneToConfirm", "SceneConfirmIn",
                                     "SceneConfirmOut", "SceneConfirmBack", "SceneChildIn", "SceneChildIdle",
                                     "SceneAdultIn", "SceneAdultIdle", "SceneChildOut", "SceneAdultOut"}) {
                file.addSequence(name, 0.5f);
            }
            file.root().add(holder("m_ccbLayoutYear", 100));
            file.root().add(holder("m_ccbLayoutMonth", 200));
            file.root().add(button("m_ccbButtonOk", "pressedOk:", 20));
            file.root().add(button("m_ccbButtonYes", "pressedConfirmYes:", 70));
            file.root().add(button("m_ccbButtonNo", "pressedConfirmNo:", 120));
            file.root().add(button("shikin", "pressedShikinKessai:", 170));
            file.root().add(button("tokusho", "pressedTokusho:", 220));
            for (const char* label : {"m_ccbErrorMessage", "m_ccbConfirmYear", "m_ccbConfirmMonth"}) {
                file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
            }
        });
        if (pop) {
            pop->setDelegate(&recorder);
            pop->loadEditBox();
        }
    }
    ~AgeConfirmTest() override { Clock::reset(); }

    CCControlButton* control(int index) const
    {
        int seen = 0;
        for (unsigned int i = 0; i < pop->getChildrenCount(); ++i) {
            if (auto* b = dynamic_cast<CCControlButton*>(pop->getChildren()->objectAtIndex(i))) {
                if (seen++ == index) {
                    return b;
                }
            }
        }
        return nullptr;
    }
    CCLabelBMFont* label(int index) const
    {
        int seen = 0;
        for (unsigned int i = 0; i < pop->getChildrenCount(); ++i) {
            if (auto* l = dynamic_cast<CCLabelBMFont*>(pop->getChildren()->objectAtIndex(i))) {
                if (seen++ == index) {
                    return l;
                }
            }
        }
        return nullptr;
    }
    static bool flag(CCEditBox* box) { return dynamic_cast<CCBool*>(box->getUserObject())->getValue(); }

    CCBScenePartsPopAgeConfirm* pop = nullptr;
    Recorder recorder;
};

TEST_F(AgeConfirmTest, LoadsTwoNumericBoxesInTheirHolders)
{
    ASSERT_NE(pop, nullptr);
    struct Case {
        CCEditBox* box;
        float width;
        int maxLength;
        int tag;
    } cases[] = {{pop->getYearEditBox(), 60, 4, 1}, {pop->getMonthEditBox(), 40, 2, 2}};
    CCNode* holders[] = {pop->getYearEditBox()->getParent(), pop->getMonthEditBox()->getParent()};
    EXPECT_NE(holders[0], pop);
    EXPECT_NE(holders[0], holders[1]);
    for (const Case& c : cases) {
        EXPECT_EQ(c.box->getContentSize().width, c.width);
        EXPECT_EQ(c.box->getContentSize().height, 32);
        EXPECT_EQ(c.box->getMaxLength(), c.maxLength);
        EXPECT_EQ(c.box->getTag(), c.tag);
        EXPECT_EQ(c.box->getInputMode(), kEditBoxInputModeNumeric);
        EXPECT_EQ(c.box->getReturnType(), kKeyboardReturnTypeDone);
        EXPECT_EQ(c.box->getDelegate(), pop);
        EXPECT_EQ(c.box->getFontColor().g, 255);
        EXPECT_FALSE(flag(c.box));
    }
    EXPECT_FALSE(control(0)->isEnabled()) << "the three buttons start disabled";
    EXPECT_FALSE(control(1)->isEnabled());
    EXPECT_FALSE(control(2)->isEnabled());
}

TEST_F(AgeConfirmTest, ChecksEachEntryAsItIsTyped)
{
    ASSERT_NE(pop, nullptr);
    // Typed in order on a fresh pop-up; the last entry's box and OK are checked.
    struct Case {
        std::vector<std::pair<int, std::string>> typed;  // tag, text
        bool valid;
        bool ok;
    } cases[] = {
        {{{1, "1899"}}, false, false},
        {{{1, "1900"}}, true, false},
        {{{1, "1900"}, {2, "12"}}, true, true},
        {{{1, "2026"}}, true, false},  // the year alone is tested against January
        {{{1, "2026"}, {2, "7"}}, false, false},
        {{{1, "2026"}, {2, "6"}}, true, true},
        {{{2, "7"}, {1, "2026"}}, false, false},  // refused once the month is known
        {{{1, "2027"}}, false, false},
        {{{1, "2000"}, {2, "0"}}, false, false},
        {{{1, "2000"}, {2, "13"}}, false, false},
        {{{1, "2000"}, {2, "00"}}, false, false},
        {{{1, "+199"}}, false, false},
        {{{1, "19 9"}}, false, false},
        {{{2, "-1"}}, false, false},
        {{{1, ""}}, false, false},
    };
    for (const Case& c : cases) {
        pop->setYear(nullptr);
        pop->setMonth(nullptr);
        pop->setButtonsEnabled(false);
        CCEditBox* last = nullptr;
        std::string trace;
        for (const auto& [tag, text] : c.typed) {
            last = tag == 1 ? pop->getYearEditBox() : pop->getMonthEditBox();
            last->setText("");
            ASSERT_TRUE(last->typeText(text));
            trace += std::to_string(tag) + ":" + text + " ";
        }
        EXPECT_EQ(flag(last), c.valid) << trace;
        EXPECT_EQ(last->getFontColor().g, c.valid ? 255 : 0) << trace;
        EXPECT_EQ(control(0)->isEnabled(), c.ok) << trace;
    }
}

TEST_F(AgeConfirmTest, AnErrorBlinksRedUntilBothEntriesAreValid)
{
    ASSERT_NE(pop, nullptr);
    CCLabelBMFont* error = label(0);
    pop->getYearEditBox()->typeText("1899");
    EXPECT_EQ(error->getColor().g, 0);
    EXPECT_GT(error->numberOfRunningActions(), 0u);
    host.advance(0.3f);
    EXPECT_EQ(error->getOpacity(), 0) << "faded out";
    pop->getYearEditBox()->typeText("1990");
    EXPECT_EQ(error->getColor().g, 0) << "a valid year alone does not clear the error";
    pop->getMonthEditBox()->typeText("3");
    EXPECT_EQ(error->getColor().g, 255);
    EXPECT_EQ(error->numberOfRunningActions(), 0u);
    EXPECT_TRUE(control(0)->isEnabled());
}

TEST_F(AgeConfirmTest, ARefusedBoxIsEmptiedOnTheNextTap)
{
    ASSERT_NE(pop, nullptr);
    CCEditBox* year = pop->getYearEditBox();
    CCEditBox* month = pop->getMonthEditBox();
    month->typeText("5");
    year->typeText("1899");
    testing_support::press(year);
    EXPECT_STREQ(year->getText(), "");
    EXPECT_STREQ(pop->getYear()->getCString(), "1899") << "the stored entry stays until the next return";
    testing_support::press(month);
    EXPECT_STREQ(month->getText(), "5") << "a valid box keeps its text";
}

TEST_F(AgeConfirmTest, ButtonsReportAndRunTheirTimelines)
{
    ASSERT_NE(pop, nullptr);
    pop->getYearEditBox()->typeText("1990");
    pop->getMonthEditBox()->typeText("04");
    testing_support::press(control(0));
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(control(0)->isEnabled());
    EXPECT_FALSE(control(1)->isEnabled()) << "until the confirmation step is in";
    host.advance(0.6f);
    EXPECT_EQ(recorder.calls.back(), "end SceneToConfirm");
    EXPECT_STREQ(label(1)->getString(), "1990");
    EXPECT_STREQ(label(2)->getString(), "04");
    EXPECT_TRUE(control(1)->isEnabled());

    testing_support::press(control(2));
    EXPECT_EQ(sounds.back(), "se_00003");
    EXPECT_EQ(recorder.calls.back(), "no");
    host.advance(0.6f);
    EXPECT_EQ(recorder.calls.back(), "end SceneConfirmBack");
    EXPECT_TRUE(control(1)->isEnabled());

    testing_support::press(control(1));
    EXPECT_EQ(recorder.calls.back(), "yes");
    host.advance(0.6f);
    EXPECT_EQ(recorder.calls.back(), "end SceneConfirmOut");

    recorder.calls.clear();
    sounds.clear();
    testing_support::press(control(3));
    pop->setButtonsEnabled(true);
    testing_support::press(control(4));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shikin", "tokusho"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001", "se_00001"}));
    EXPECT_FALSE(control(0)->isEnabled()) << "a notice button disables the three";
}

TEST_F(AgeConfirmTest, TheChildAndAdultTimelinesChainToTheirIdles)
{
    ASSERT_NE(pop, nullptr);
    pop->setButtonsEnabled(true);
    pop->sceneChildIdle();
    host.advance(0.6f);
    EXPECT_FALSE(control(0)->isEnabled());
    EXPECT_EQ(pop->getAnimationManager()->getRunningSequenceName(), std::string("SceneChildIdle"));
    pop->sceneAdultIdle();
    host.advance(0.6f);
    EXPECT_EQ(pop->getAnimationManager()->getRunningSequenceName(), std::string("SceneAdultIdle"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"end SceneChildIn", "end SceneAdultIn"}));
}

TEST_F(AgeConfirmTest, LeavingTheSceneLetsTheDelegateAndTheBoxesGo)
{
    ASSERT_NE(pop, nullptr);
    pop->retain();
    pop->removeFromParent();
    EXPECT_EQ(pop->getDelegate(), nullptr);
    EXPECT_EQ(pop->getYearEditBox()->getDelegate(), nullptr);
    EXPECT_EQ(pop->getMonthEditBox()->getDelegate(), nullptr);
    pop->release();
}

TEST_F(AgeConfirmTest, APopWithoutHoldersMakesNoBoxesAndLeavesSafely)
{
    std::vector<unsigned char> bytes = SceneFileWriter("CCBScenePartsPopAgeConfirm").bytes();
    res.write("interface/obj/bare-age-confirm.ccbi", std::string(bytes.begin(), bytes.end()));
    auto* bare = dynamic_cast<CCBScenePartsPopAgeConfirm*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/bare-age-confirm.ccbi"));
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->loadEditBox();
    EXPECT_EQ(bare->getYearEditBox(), nullptr);
    EXPECT_EQ(bare->getMonthEditBox(), nullptr);
    host.advance(0.1f);  // drains the autorelease pool
    bare->removeFromParent();
}

} // namespace
} // namespace ccb_test
