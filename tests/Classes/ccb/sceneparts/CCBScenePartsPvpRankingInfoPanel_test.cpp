// The league's scene parts: the effects' finished flag, the league info panel's captions,
// gauge, tickets and campaign lines, and the ranking panel's lower cases, daily stamps and
// dates.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectRannyu.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectWin.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingResult.h"
#include "engine/base/CCClock.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

class LeaguePartsTest : public WidgetTest {
protected:
    LeaguePartsTest()
    {
        Clock::setTimeZoneOffset(9 * 3600);
        writeStrings("\"CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_28_0_135\" = \"To next rank\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_29_0_135\" = \"Rank-up battle open\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_30_0_135\" = \"Top rank %d\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_167_0_135\" = \"No campaign\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_222_0_135\" = \"Battle\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_120_0_135\" = \"Rank %d and up\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_167_0_135\" = \"%s - %s\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_321_0_135\" = \"No ranking\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_203_0_135\" = \"Reach rank %d\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_317_0_135\" = \"Results on %s\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGINFOPANEL_265_00_135\" = \"Daily\";\n"
                     "\"PVPUTILS_56_0_135\" = \"No. %d\";\n");
        for (int rank = 1; rank <= 8; ++rank) {
            res.write("images/layout/icon_arenarank_0" + std::to_string(rank) + ".png",
                      testing_support::pngBytes(10 + rank, 10));
        }
        res.write("images/layout/icon_match_win.png", testing_support::pngBytes(10, 12));
        res.write("images/layout/icon_match_lose.png", testing_support::pngBytes(11, 12));
        res.write("images/layout/icon_match_blank.png", testing_support::pngBytes(12, 12));
        league = PvpRankLeagueInfoManager::createInstance();
        league->rankupBorderList = {0, 100, 300, 600};
        league->maxPvpRank = 3;
    }
    ~LeaguePartsTest() override
    {
        PvpRankLeagueInfoManager::deleteInstance();
        Clock::setTimeZoneOffset(0);
    }
    CCBScenePartsPvpRankLeagueInfoPanel* readPanel()
    {
        return readWidget<CCBScenePartsPvpRankLeagueInfoPanel>("CCBScenePartsPvpRankLeagueInfoPanel", [](SceneFileWriter& f) {
            for (const char* label : {"_UserLeaguePoint", "_NextLeagueLabel", "_NextLeaguePoint", "_TicketCount",
                                      "_RewardLabel01", "_RewardLabel02"}) {
                f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
            }
            for (const char* sprite :
                 {"_ccbSpriteLeaguePointGauge", "_RankSprite", "_RewardSprite01", "_RewardSprite02"}) {
                f.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, sprite));
            }
            f.root().add(SceneNode("CCBDialogBtnObj")
                             .member(kSceneTargetDocumentRoot, "_PanelButton")
                             .add(SceneNode("CCControlButton").set("preferedSize", SceneValue::size(80, 30))));
        });
    }
    // The panel's members in file order: six labels, four sprites, the button.
    template <class T> static T* member(CCNode* panel, unsigned int index)
    {
        return dynamic_cast<T*>(static_cast<CCNode*>(panel->getChildren()->objectAtIndex(index)));
    }
    static std::string text(CCLabelBMFont* label) { return label ? label->getString() : "<none>"; }

    PvpRankLeagueInfoManager* league = nullptr;
};

TEST_F(LeaguePartsTest, EffectsFinishOnlyWhenSceneInHasEnded)
{
    auto check = [&](auto* effect, const char* cls) {
        ASSERT_NE(effect, nullptr) << cls;
        EXPECT_FALSE(effect->m_isFinished) << cls;
        effect->getAnimationManager()->runAnimationsForSequenceNamed("Other");
        host.advance(0.3f);
        EXPECT_FALSE(effect->m_isFinished) << cls << ": another timeline's end";
        effect->sceneIn();
        host.advance(0.2f);
        EXPECT_FALSE(effect->m_isFinished) << cls << ": still running";
        host.advance(0.5f);
        EXPECT_TRUE(effect->m_isFinished) << cls;
        effect->sceneIn();
        host.advance(0.1f);
        EXPECT_TRUE(effect->m_isFinished) << cls << ": stays set on a replay";
    };
    auto timelines = [](SceneFileWriter& f) {
        f.addSequence("SceneIn", 0.5f);
        f.addSequence("Other", 0.2f);
    };
    check(readWidget<CCBScenePartsPvpEffectWin>("CCBScenePartsPvpEffectWin", timelines), "win");
    check(readWidget<CCBScenePartsPvpEffectLose>("CCBScenePartsPvpEffectLose", timelines), "lose");
    check(readWidget<CCBScenePartsPvpEffectKami>("CCBScenePartsPvpEffectKami", timelines), "kami");
    check(readWidget<CCBScenePartsPvpEffectRannyu>("CCBScenePartsPvpEffectRannyu", timelines), "rannyu");
    check(readWidget<CCBScenePartsPvpRankingResult>("CCBScenePartsPvpRankingResult", timelines), "ranking result");
}

TEST_F(LeaguePartsTest, RankingResultPlaysTheSoundItsTimelineCallsFor)
{
    auto* effect = readWidget<CCBScenePartsPvpRankingResult>("CCBScenePartsPvpRankingResult", [](SceneFileWriter& f) {
        f.addSequence("SceneIn", 0.5f);
        f.callback("SceneIn", 0.1f, "se_00119.wav", kSceneTargetDocumentRoot);
        f.callback("SceneIn", 0.2f, "me_0004.wav", kSceneTargetDocumentRoot);
    });
    ASSERT_NE(effect, nullptr);
    effect->sceneIn();
    host.advance(0.6f);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00119"});
    EXPECT_TRUE(effect->m_isFinished);
}

class Receiver : public DialogObjDelegate {
public:
    void pressedDialogButtonName(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(LeaguePartsTest, InfoPanelShowsPointsCaptionGaugeAndTickets)
{
    struct Case {
        const char* what;
        int rank, points;
        std::string caption;
        bool pointsShown;
        std::string needed;
        float gauge;
    };
    const Case cases[] = {
        {"points needed", 2, 200, "To next rank", true, "100", 9.9f},
        {"top rank on the last border", 3, 600, "Top rank 3", false, "", 19.8f},
        {"none left below the top", 2, 300, "Rank-up battle open", false, "", 19.8f},
    };
    for (const Case& c : cases) {
        auto* panel = readPanel();
        ASSERT_NE(panel, nullptr);
        league->pvpRank = c.rank;
        league->leaguePoint = c.points;
        league->ticketCount = 3;
        league->maxTicketCount = 10;
        panel->initialize(league);
        EXPECT_EQ(text(member<CCLabelBMFont>(panel, 0)), std::to_string(c.points)) << c.what;
        EXPECT_EQ(text(member<CCLabelBMFont>(panel, 1)), c.caption) << c.what;
        EXPECT_EQ(member<CCLabelBMFont>(panel, 2)->isVisible(), c.pointsShown) << c.what;
        if (c.pointsShown) {
            EXPECT_EQ(text(member<CCLabelBMFont>(panel, 2)), c.needed) << c.what;
        }
        EXPECT_NEAR(member<CCSprite>(panel, 6)->getScaleX(), c.gauge, 1e-4) << c.what;
        EXPECT_EQ(text(member<CCLabelBMFont>(panel, 3)), "03/10") << c.what;
        CCTexture2D* emblem = member<CCSprite>(panel, 7)->getTexture();
        ASSERT_NE(emblem, nullptr) << c.what;
        EXPECT_EQ(emblem->getContentSize().width, 10 + c.rank) << c.what << ": the rank's emblem";
    }
    auto* untouched = readPanel();
    untouched->initialize(nullptr);
    EXPECT_EQ(text(member<CCLabelBMFont>(untouched, 1)), "");
}

TEST_F(LeaguePartsTest, InfoPanelCampaignLinesGreyWhenCompleteAndFallBackWithoutCampaign)
{
    league->pvpRank = 1;
    league->campaignData[0].name = "Gems";
    league->campaignData[0].getCount = 2;
    league->campaignData[0].count = 5;
    league->campaignData[1].name = "Gold";
    league->campaignData[1].getCount = 5;
    league->campaignData[1].count = 5;
    league->attendCount = 2;
    auto* two = readPanel();
    two->initialize(league);
    EXPECT_EQ(text(member<CCLabelBMFont>(two, 4)), "Gems 2/5");
    EXPECT_EQ(text(member<CCLabelBMFont>(two, 5)), "Gold 5/5");
    EXPECT_FALSE(member<CCSprite>(two, 8)->isVisible());
    EXPECT_TRUE(member<CCSprite>(two, 9)->isVisible()) << "complete: its mark";
    const ccColor3B grey = member<CCLabelBMFont>(two, 5)->getColor();
    EXPECT_EQ(grey.r, 166);
    EXPECT_EQ(grey.g, 166);
    EXPECT_EQ(member<CCLabelBMFont>(two, 4)->getColor().r, 255);

    league->attendCount = 1;
    auto* one = readPanel();
    one->initialize(league);
    EXPECT_EQ(text(member<CCLabelBMFont>(one, 4)), "Gems 2/5");
    EXPECT_FALSE(member<CCLabelBMFont>(one, 5)->isVisible());
    EXPECT_FALSE(member<CCSprite>(one, 9)->isVisible());

    league->attendCount = 0;
    auto* none = readPanel();
    none->initialize(league);
    EXPECT_EQ(text(member<CCLabelBMFont>(none, 4)), "No campaign");
    EXPECT_TRUE(member<CCLabelBMFont>(none, 4)->isVisible());
    EXPECT_FALSE(member<CCLabelBMFont>(none, 5)->isVisible());
    EXPECT_FALSE(member<CCSprite>(none, 8)->isVisible());
    EXPECT_FALSE(member<CCSprite>(none, 9)->isVisible());
}

TEST_F(LeaguePartsTest, InfoPanelButtonReportsItsNameAndRanksOutsideTheTableKeepTheEmblem)
{
    res.write("images/menu/icon_menu_52.png", testing_support::pngBytes(20, 20));
    auto* panel = readPanel();
    Receiver receiver;
    panel->setDialogButtonDelegate(&receiver, "decide_button_tag");
    CCBDialogBtnObj* button = panel->getPanelButton();
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getString(), "Battle");
    EXPECT_EQ(button->getName(), "decide_button_tag");
    button->pressedButton(button->getButtonObj(), 0);
    EXPECT_EQ(receiver.names, std::vector<std::string>{"decide_button_tag"});

    panel->setRankSprite(9);
    panel->setRankSprite(0);
    EXPECT_EQ(member<CCSprite>(panel, 7)->getTexture(), nullptr);
}

struct RankingCase {
    const char* what;
    bool exists, qualifies, collecting;
    std::string lower;
};

TEST_F(LeaguePartsTest, RankingPanelLowerCasesAndDates)
{
    const int64_t start = 1767225600;          // 2026-01-01 00:00 UTC, 09:00 in the device's zone
    const int64_t end = 2208988800 - 3600;  // 2039-12-31 23:00 UTC, already 2040-01-01 there
    const int64_t final = 2208988800;       // 2040-01-01 00:00 UTC
    const RankingCase cases[] = {
        {"no ranking", false, true, true, "No ranking"},
        {"below the rank limit", true, false, true, "Reach rank 5"},
        {"results being tallied", true, true, true, "Results on 2040/01/01"},
        {"the player's status", true, true, false, "No. 12"},
    };
    for (const RankingCase& c : cases) {
        auto* panel = CCBScenePartsPvpRankingInfoPanel::create();
        scene->addChild(panel);
        panel->make(c.exists, c.qualifies, c.collecting, start, end, final, 5, 12, 3, 1, "4.5", {1, 2});
        EXPECT_EQ(text(panel->getLowerLabel()), c.lower) << c.what;
        EXPECT_EQ(panel->getStampRow() != nullptr, c.exists && c.qualifies && !c.collecting) << c.what;
        ASSERT_NE(panel->getBackground(), nullptr);
        EXPECT_EQ(panel->getBackground()->getContentSize().width, 285.f);
        EXPECT_GT(panel->getBackground()->getContentSize().height, 5.f);
    }
    EXPECT_EQ(CCBScenePartsPvpRankingInfoPanel::dateText(start), "2026/01/01");
    EXPECT_EQ(CCBScenePartsPvpRankingInfoPanel::dateText(end), "2040/01/01") << "past 2038, in the local zone";
}

TEST_F(LeaguePartsTest, RankingPanelDailyStampsRunFromTheRightAndMayBeNone)
{
    auto* panel = CCBScenePartsPvpRankingInfoPanel::create();
    scene->addChild(panel);
    panel->make(true, true, false, 0, 0, 0, 5, 1, 0, 0, "", {1, 2, 0});
    CCNode* row = panel->getStampRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 3u);
    const float widths[] = {10, 11, 12};
    float previousX = 1e9f;
    for (unsigned int i = 0; i < 3; ++i) {
        auto* stamp = dynamic_cast<CCSprite*>(static_cast<CCNode*>(row->getChildren()->objectAtIndex(i)));
        ASSERT_NE(stamp, nullptr);
        EXPECT_EQ(stamp->getContentSize().width, widths[i]) << "win, loss, none in list order";
        EXPECT_LT(stamp->getPositionX(), previousX) << "each further left";
        previousX = stamp->getPositionX();
    }
    EXPECT_EQ(row->getContentSize().width, 10 + 11 + 12 + 2 * 2);

    auto* empty = CCBScenePartsPvpRankingInfoPanel::create();
    scene->addChild(empty);
    empty->make(true, true, false, 0, 0, 0, 5, 1, 0, 0, "", {});
    ASSERT_NE(empty->getStampRow(), nullptr);
    EXPECT_EQ(empty->getStampRow()->getChildrenCount(), 0u);
    EXPECT_EQ(text(empty->getDailyLabel()), "Daily");
}

} // namespace
} // namespace ccb_test
