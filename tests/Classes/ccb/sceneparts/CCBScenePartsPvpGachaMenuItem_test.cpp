// The prize box list: which layouts become rows, the row's notes, badge, reset button and
// banner, the contents panel's lines, and each button's call to the scene.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpGachaTest.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpFukubikiReset.h"
#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaPrize.h"
#include "ccb/sceneparts/CCBScenePartsPvpMatchingMenuItem.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class Calls : public CCBScenePartsListPvpGachaDelegate {
public:
    void pressedListBanner(const std::string& id) override { log.push_back("banner " + id); }
    void pressedListPvpGachaButton(int type, int cost, const std::string& name, const std::string& id) override
    {
        log.push_back("button " + std::to_string(type) + " " + std::to_string(cost) + " " + name + " " + id);
    }
    void pressedListOffer(const std::string& odds, const std::string& id, const std::string&) override
    {
        log.push_back("offer " + odds + " " + id);
    }
    void pressedListDetail(int type, int, const std::string& banner, const std::string&, const std::string&,
                           const std::string& id, const std::string& remain) override
    {
        log.push_back("detail " + std::to_string(type) + " " + banner + " " + id + " [" + remain + "]");
    }
    std::vector<std::string> log;
};

// Every label text under a node, depth first.
void collectTexts(CCNode* node, std::vector<std::string>& out)
{
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
        out.push_back(label->getString());
    }
    if (node->getChildren()) {
        for (CCObject* child : *node->getChildren()) {
            collectTexts(static_cast<CCNode*>(child), out);
        }
    }
}

template <class T>
int countOf(CCNode* node)
{
    int n = 0;
    if (node->getChildren()) {
        for (CCObject* child : *node->getChildren()) {
            n += dynamic_cast<T*>(child) ? 1 : 0;
        }
    }
    return n;
}

class PvpGachaListTest : public PvpGachaTest {
protected:
    PvpGachaListTest()
    {
        writeStrings("\"CCBSCENEPARTSLISTPVPGACHA_381_00_135\" = \"Until %s\";\n"
                     "\"CCBSCENEPARTSPVPGACHAMENUITEM_207_0_135\" = \"Ends %s\";\n"
                     "\"CCBSCENEPARTSPVPMATCHINGMENUITEM_207_0_135\" = \"Match ends %s\";\n"
                     "\"CCBSCENEPARTSPVPGACHAPRIZE_158_0_135\" = \"%d of %d left\";\n"
                     "\"CCBSCENEPARTSPVPGACHAPRIZE_268_0_135\" = \"%s %d/%d\";\n"
                     "\"PVPGACHAMANAGER_162_0_135\" = \"/\";\n"
                     "\"PVPGACHAMANAGER_164_0_135\" = \"/\";\n"
                     "\"PVPGACHAMANAGER_166_0_135\" = \" \";\n");
        list = CCBScenePartsListPvpGacha::create();
        list->retain();
        list->setDelegate(&calls);
    }
    ~PvpGachaListTest() override { list->release(); }
    CCBScenePartsPvpGachaMenuItem* build()
    {
        list->reloadContainer();
        return list->getRow(0);
    }
    static std::vector<std::string> textsOf(CCNode* node)
    {
        std::vector<std::string> out;
        collectTexts(node, out);
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    CCBScenePartsListPvpGacha* list = nullptr;
    Calls calls;
};

TEST_F(PvpGachaListTest, TheLayoutIsListedWhileItsDatesEncloseTheServerClock)
{
    const struct {
        int64_t commence;
        int64_t complete;
        int rows;
    } cases[] = {
        {kGachaNow - 100, kGachaNow + 100, 1},
        {kGachaNow, kGachaNow, 1},
        {kGachaNow + 1, kGachaNow + 100, 0},
        {kGachaNow - 100, kGachaNow - 1, 0},
        {-1, kGachaNow - 1, 1},  // alone in its group, the other date is not looked at
        {kGachaNow + 50, -1, 1},
    };
    for (const auto& c : cases) {
        setBox(30, 10, {{1, 0, 3, 0}});
        gacha()->parsePvpGachaLayoutData(jsonObject(
            "{\"config\": {\"gacha_id\": \"2\", \"commence_date\": " + std::to_string(c.commence) +
            ", \"complete_date\": " + std::to_string(c.complete) + "}}"));
        build();
        EXPECT_EQ(list->getContentCount(), c.rows) << c.commence << " " << c.complete;
    }
}

TEST_F(PvpGachaListTest, TheRowNotesFollowTheRemainingCountLimitAndTimerTexts)
{
    setBox(30, 10, {{1, 0, 3, 0}});
    CCBScenePartsPvpGachaMenuItem* row = build();
    ASSERT_NE(row, nullptr);
    std::vector<std::string> texts = textsOf(row->getContentNode());
    const auto emptyTexts = std::count(texts.begin(), texts.end(), "");
    EXPECT_EQ(countOf<CCBScenePartsMessageText>(row->getContentNode()), 1);
    EXPECT_TRUE(has(texts, "Until soon"));
    EXPECT_TRUE(has(texts, "Ends 2024/02/03 04:05"));
    EXPECT_TRUE(has(texts, "A\nB")) << "the period's bars become line breaks";

    setBox(30, 10, {{1, 0, 3, 0}}, true, ", \"remain_count\": 0, \"limit_date_text\": \"\", \"timer_text\": \"\"");
    row = build();
    texts = textsOf(row->getContentNode());
    EXPECT_EQ(countOf<CCBScenePartsMessageText>(row->getContentNode()), 0);
    EXPECT_FALSE(has(texts, "Until soon"));
    EXPECT_TRUE(has(texts, "Ends 2024/02/03 04:05")) << "an empty period text keeps its end-date line";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), emptyTexts + 2) << "the empty period text and its shadow";
}

TEST_F(PvpGachaListTest, TheBadgeCountsTheDrawsThePointsPayFor)
{
    const struct {
        int points;
        int cost;
        const char* badge;
    } cases[] = {{25, 10, "2"}, {9, 10, "0"}, {25, 0, "0"}};
    for (const auto& c : cases) {
        setBox(c.points, c.cost, {{1, 0, 3, 0}});
        CCBScenePartsPvpGachaMenuItem* row = build();
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->getBadge(), nullptr);
        EXPECT_STREQ(row->getBadge()->getNumber()->getString(), c.badge) << c.points << "/" << c.cost;
    }
}

TEST_F(PvpGachaListTest, TheResetButtonIsDisabledWhileTheBoxMayNotBeReset)
{
    for (bool canReset : {true, false}) {
        setBox(30, 10, {{1, 0, 3, 0}}, canReset);
        CCBScenePartsPvpGachaMenuItem* row = build();
        ASSERT_NE(row->getResetButton(), nullptr);
        EXPECT_EQ(row->getResetButton()->getButtonObj()->isEnabled(), canReset);
        EXPECT_TRUE(row->getResetButton()->isVisible());
    }
}

TEST_F(PvpGachaListTest, TheBannerFallsBackToTheDefaultPicture)
{
    setBox(30, 10, {{1, 0, 3, 0}});
    CCBScenePartsPvpGachaMenuItem* row = build();
    ASSERT_NE(row->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(row->getBanner()->getContentSize().height, 120.f) << "the banner path";
    EXPECT_EQ(row->getBannerPath(), "images/layout/b_box.png");

    setBox(30, 10, {{1, 0, 3, 0}}, true, ", \"banner_name\": \"missing\"");
    row = build();
    ASSERT_NE(row->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(row->getBanner()->getContentSize().height, 90.f) << CCBScenePartsPvpGachaMenuItem::kDefaultBanner;
}

TEST_F(PvpGachaListTest, ThePanelGreysDrawnOutPrizesAndShowsOneClassIconPerClass)
{
    setBox(30, 10, {{1, 0, 2, 2, "Gold"}, {2, 0, 3, 1, "Friend"}, {3, 2, 4, 0, "Gems"}});
    build();
    CCBScenePartsPvpGachaPrize* panel = list->getPrizePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->getTitleText()->getString(), "6 of 9 left");
    EXPECT_NE(panel->getChildByTag(100), nullptr);
    EXPECT_NE(panel->getChildByTag(102), nullptr);
    int classIcons = 0;
    int stamps = 0;
    std::vector<std::pair<std::string, bool>> lines;
    for (CCObject* child : *panel->getChildren()) {
        auto* node = static_cast<CCNode*>(child);
        classIcons += node->getTag() >= 100 && node->getTag() <= 106 ? 1 : 0;
        if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
            stamps += sprite->getPositionX() == 90.f ? 1 : 0;
        }
        if (auto* label = dynamic_cast<CCLabelBMFont*>(node); label && label != panel->getTitleText()) {
            lines.emplace_back(label->getString(), label->getColor().r == 166);
        }
    }
    EXPECT_EQ(classIcons, 2) << "the two prizes of order 0 share one icon";
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, bool>>{{"Gold 0/2", true}, {"Friend 2/1", false},
                                                                 {"Gems 4/0", false}}));
    EXPECT_GT(panel->getFrameHeight(), 100.f) << "the frame grows with the lines";
}

TEST_F(PvpGachaListTest, RowPressesReachTheDelegateByTheirTag)
{
    setBox(30, 10, {{1, 0, 3, 0}});
    CCBScenePartsPvpGachaMenuItem* row = build();
    ASSERT_NE(row, nullptr);
    row->pressedListButton(row->getDrawButton());
    row->pressedListButton(row->getResetButton());
    row->pressedListButton(row->getDetailButton());
    EXPECT_EQ(calls.log, (std::vector<std::string>{"button 1 10 Box 2", "button 9999 9999 Box 2",
                                                   "detail 1 images/layout/b_box.png 2 [5]"}));
    EXPECT_FALSE(row->getDetailButton()->isVisible());

    calls.log.clear();
    row->getDrawButton()->setUserTag(1234);
    row->pressedListButton(row->getDrawButton());
    EXPECT_TRUE(calls.log.empty()) << "an unknown tag is ignored";
}

TEST_F(PvpGachaListTest, TheMatchingRowHasTheBoxRowsLookUnderItsOwnKeys)
{
    setBox(30, 10, {{1, 0, 3, 0}});
    build();
    CCBScenePartsPvpMatchingMenuItem* row = CCBScenePartsPvpMatchingMenuItem::create();
    CCDictionary* dict = dynamic_cast<CCDictionary*>(list->getContentData()->objectAtIndex(0));
    row->make(dict);
    EXPECT_TRUE(has(textsOf(row->getContentNode()), "Match ends 2024/02/03 04:05"));
    EXPECT_FLOAT_EQ(row->getContentSize().height, list->getRow(0)->getContentSize().height);
}

TEST_F(PvpGachaListTest, TheBoxStateKeepsOnlyValidResetFlagsAndFullDates)
{
    setBox(30, 10, {});
    EXPECT_FALSE(gacha()->getIsEmptyBox()) << "a box without contents is not empty";
    gacha()->setCanResetBox(2);
    EXPECT_TRUE(gacha()->getCanResetBox()) << "2 changes nothing";
    gacha()->setCanResetBox(0);
    EXPECT_FALSE(gacha()->getCanResetBox());
    EXPECT_EQ(gacha()->getPvpNowGachaEndDate(), "2024/02/03 04:05");
    for (const char* date : {"2024-1-1", "2024-02-03 4:05", "abcd-ef-gh ij:kl"}) {
        gacha()->parsePvpGachaLayoutData(jsonObject(std::string("{\"config\": {\"now_box_end_date\": \"") + date + "\"}}"));
        EXPECT_EQ(gacha()->getPvpNowGachaEndDate(), "") << date;
    }
    setDrawn({{1, 0}, {7, 1, 501}});
    for (const PvpGachaResultRewardData& prize : gacha()->getResultRewardData()) {
        EXPECT_EQ(prize.getnew, 0) << "a draw without maps leaves the new flags at 0";
    }
}

} // namespace
} // namespace ccb_test
