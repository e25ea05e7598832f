// The league ranking page: which ranking it opens on by event status, the list's sizes, the
// panel's own paging bar and previous-ranking button, its rows, rankings missing their lists,
// the event period past 2038, and the error and back exits.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/PvpMenuSceneFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.h"
#include "engine/base/CCClock.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Panel = CCBScenePartsPvpRankingShowPanel;

const char* const kRanking = "pvp/CCBScenePvpLeagueShowRanking.ccbi";

std::string player(int ranking, int pvpRank, const std::string& name)
{
    return "{\"serialid\": 100000001, \"leader_level\": 12, \"step\": 1, \"userrank\": " + std::to_string(ranking + 40) +
           ", \"pvprank\": " + std::to_string(pvpRank) + ", \"ranking\": " + std::to_string(ranking) +
           ", \"win\": 5, \"lose\": 2, \"name\": \"" + name +
           "\", \"average_turn\": \"4.5\", \"icon_path\": \"\", \"exist_icon\": false}";
}

// A ranking object with top entries, entries around the player and tiers, each named by tag.
std::string ranking(const std::string& tag, int topCount)
{
    std::string top;
    for (int i = 0; i < topCount; ++i) {
        top += (i ? ", " : "") + player(i + 1, 3, tag + "-top" + std::to_string(i));
    }
    return "{\"toprankinglist\": [" + top + "], \"localrankinglist\": [" + player(50, 2, tag + "-near") +
           "], \"trophylist\": [{\"title\": \"1st\", \"icon_path\": \"\", \"name\": \"" + tag +
           "-gold\"}, {\"title\": \"2nd\", \"icon_path\": \"\", \"name\": \"" + tag + "-silver\"}]}";
}

std::string reply(bool withPrevious, const std::string& current = ranking("cur", 2))
{
    return "{\"result_code\": 1, \"current_ranking_data\": " + current +
           (withPrevious ? ", \"previous_ranking_data\": " + ranking("prev", 3) : std::string()) +
           ", \"total_ranking_data\": " + ranking("all", 4) + "}";
}

std::vector<std::string> labelTexts(CCNode* node)
{
    std::vector<std::string> out;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
            out.push_back(label->getString());
        }
    }
    return out;
}

bool hasText(CCNode* node, const std::string& text)
{
    const std::vector<std::string> texts = labelTexts(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> rowNames(const Panel* panel)
{
    std::vector<std::string> names;
    for (CCBScenePartsButtonFriend* row : panel->getRows()) {
        names.push_back(row->m_ccbUserName ? row->m_ccbUserName->getString() : "");
    }
    return names;
}

std::vector<std::string> tierNames(const Panel* panel)
{
    std::vector<std::string> names;
    for (CCLabelBMFont* name : panel->getTierNames()) {
        names.push_back(name->getString());
    }
    return names;
}

class LeagueRankingTest : public SceneTest {
protected:
    LeagueRankingTest()
    {
        Clock::setTimeZoneOffset(9 * 3600);
        writeStrings("\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_152_0_135\" = \"%s - %s\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_166_0_135\" = \"No event\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_111_0_135\" = \"Rank %d and up\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_312_0_135\" = \"No ranking now\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_308_0_135\" = \"Results on %s\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_665_0_135\" = \"Rewards\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_715_0_135\" = \"Last event\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGSHOWPANEL_718_0_135\" = \"This event\";\n");
        writeSceneFile(Panel::kBarFile, "CCBScenePartsPvpBarButtons", pvpBarSceneFile);
        writeSceneFile("interface/sceneparts/pvp/CCBScenePartsPvpBarButtons.ccbi", "CCBScenePartsPvpBarButtons",
                       pvpBarSceneFile);
        writeSceneFile(Panel::kPrevButtonFile, "CCBDialogBtnObj", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCControlButton").set("preferedSize", SceneValue::size(120, 30)));
        });
        writeSceneFile(CCBScenePartsButtonFriend::kFile, "CCBScenePartsButtonFriend", [](SceneFileWriter& f) {
            f.addSequence("SceneIdle", 0.1f);
            f.root().set("contentSize", SceneValue::size(290, 60));
            for (const char* name : {"m_ccbUserRank", "m_ccbUserName", "_ccbAveragePartyLevel"}) {
                f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
            }
            f.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
            f.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbAdvSpriteRight"));
            for (const char* name : {"m_ccbButton", "_ccbButtonDetail"}) {
                f.root().add(SceneNode("CCControlButton")
                                 .member(kSceneTargetDocumentRoot, name)
                                 .set("preferedSize", SceneValue::size(100, 40)));
            }
        });
        writeSceneFile(std::string("interface/scene/") + kRanking, "CCBScenePvpLeagueShowRanking",
                       [](SceneFileWriter& file) {
                           pvpMenuSceneBase(file);
                           file.root().add(SceneNode("CCBFile")
                                               .member(kSceneTargetDocumentRoot, "_ccbDetailButton")
                                               .set("ccbFile", SceneValue::ccbFile(
                                                                   "interface/sceneparts/pvp/CCBScenePartsPvpBarButtons.ccb")));
                       });
        writeScene(CCBScenePvpLeagueShowRanking::kLeagueTop);
        writeScene("CCBSceneMyPage.ccbi");
        for (int rank = 1; rank <= 8; ++rank) {
            res.write("images/layout/icon_arenarank_0" + std::to_string(rank) + ".png",
                      testing_support::pngBytes(10 + rank, 10));
        }
        loadMonsters(testing_support::slimeJson());
        league = PvpRankLeagueInfoManager::createInstance();
        league->setLimitRank(3);
        league->pvpRank = league->maxPvpRank = 5;
        PvpSetupManager* pvp = PvpSetupManager::createInstance();
        PvpSetupManager::pvpcampaignlayout event;
        event.startTime = 1767225600;           // 2026-01-01 09:00 in the device's zone
        event.endTime = 2208988800 - 3600;      // 2039-12-31 23:00 UTC, 2040-01-01 there
        event.calcCompleteTime = 2208988800;    // 2040-01-01
        pvp->rankingLayoutList.push_back(event);
    }
    ~LeagueRankingTest() override
    {
        PvpRankLeagueInfoManager::deleteInstance();
        PvpSetupManager::deleteInstance();
        Clock::setTimeZoneOffset(0);
    }
    CCBScenePvpLeagueShowRanking* open(const std::string& answer)
    {
        http->answer(CCBScenePvpLeagueShowRanking::kRankingPath, FakeHttpAnswer::respond(answer));
        CCBSceneManager::sharedCCBSceneManager()->openScene(kRanking, nullptr, nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBScenePvpLeagueShowRanking*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    size_t sentCount()
    {
        size_t n = 0;
        for (const auto& sent : http.fake().sent()) {
            n += sent.url.find(CCBScenePvpLeagueShowRanking::kRankingPath) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    PvpRankLeagueInfoManager* league = nullptr;
};

TEST_F(LeagueRankingTest, TheEventStatusAndAPreviousRankingChooseTheFirstRankingAndTheListSize)
{
    struct Case {
        const char* what;
        int status, rank;
        bool previous;
        bool barShown;
        Panel::RankingKind kind;
        float viewHeight;
    };
    const Case cases[] = {
        {"no event, no previous ranking", 0, 5, false, false, Panel::kTotalRanking, 322.8f},
        {"a running event", 1, 5, true, true, Panel::kEventRanking, 292.8f},
        {"tallying, player below the limit", 2, 2, true, true, Panel::kTotalRanking, 292.8f},
        {"tallying, below the limit, no previous", 2, 2, false, false, Panel::kTotalRanking, 322.8f},
    };
    for (const Case& c : cases) {
        http->clearSent();
        league->setEventStatus(c.status);
        league->pvpRank = c.rank;
        CCBScenePvpLeagueShowRanking* page = open(reply(c.previous));
        ASSERT_NE(page, nullptr) << c.what;
        Panel* panel = page->getPanel();
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(sentCount(), 1u) << c.what;
        EXPECT_EQ(page->getBar()->isVisible(), c.barShown) << c.what;
        EXPECT_EQ(page->getBar()->getButtonLeft()->isEnabled(), c.kind == Panel::kTotalRanking)
            << c.what << ": the first ranking's side is selected";
        EXPECT_EQ(panel->getKind(), c.kind) << c.what;
        const float h = panel->getHeight();
        EXPECT_GT(h, 0.f);
        CCBScenePartsCommonListView* list = page->getListView();
        EXPECT_NEAR(list->getViewSize().height, c.viewHeight, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(list->getContentSize().height, h + 96.f) << c.what;
        EXPECT_FLOAT_EQ(page->getHolder()->getPositionY(), h + 40.f) << c.what;
        EXPECT_NEAR(list->getContentOffset().y, -(h + 96.f - c.viewHeight), 1e-3) << c.what << ": at the top";
        EXPECT_EQ(panel->getPrevButton() != nullptr, c.kind == Panel::kEventRanking)
            << c.what << ": only the event ranking has the previous-ranking button";
    }
}

TEST_F(LeagueRankingTest, ThePanelsBarSwitchesTopAndNearbyEntriesAndTheSceneFollowsItsHeight)
{
    league->setEventStatus(1);
    CCBScenePvpLeagueShowRanking* page = open(reply(true));
    ASSERT_NE(page, nullptr);
    Panel* panel = page->getPanel();
    EXPECT_EQ(rowNames(panel), (std::vector<std::string>{"cur-top0", "cur-top1"})) << "the top entries first";
    EXPECT_EQ(tierNames(panel), (std::vector<std::string>{"cur-gold", "cur-silver"}));
    ASSERT_NE(panel->getBar(), nullptr);
    EXPECT_FALSE(panel->getBar()->getButtonRight()->isEnabled()) << "the top side selected";

    panel->getBar()->pressedLeftButton(panel->getBar()->getButtonLeft(), CCControlEventTouchUpInside);
    EXPECT_EQ(panel->getRange(), Panel::kAroundPlayer);
    EXPECT_EQ(rowNames(panel), std::vector<std::string>{"cur-near"});
    EXPECT_FALSE(panel->getBar()->getButtonLeft()->isEnabled()) << "the rebuilt bar shows the range";
    EXPECT_FLOAT_EQ(page->getListView()->getContentSize().height, panel->getHeight() + 96.f) << "laid out again";

    page->getBar()->pressedRightButton(page->getBar()->getButtonRight(), CCControlEventTouchUpInside);
    EXPECT_EQ(panel->getKind(), Panel::kTotalRanking);
    EXPECT_EQ(rowNames(panel), std::vector<std::string>{"all-near"}) << "the range is kept";
    EXPECT_TRUE(panel->getTierNames().empty()) << "the total ranking has no tiers";
    EXPECT_EQ(panel->getPrevButton(), nullptr);
}

TEST_F(LeagueRankingTest, RowsShowTheLeaderRankAndTheRankPictureCappedAtEight)
{
    league->setEventStatus(1);
    const std::string current = "{\"toprankinglist\": [" + player(1, 9, "nine") + ", " + player(2, 0, "zero") + ", " +
                                player(3, -1, "none") + "], \"localrankinglist\": [], \"trophylist\": []}";
    CCBScenePvpLeagueShowRanking* page = open(reply(false, current));
    ASSERT_NE(page, nullptr);
    const std::vector<CCBScenePartsButtonFriend*>& rows = page->getPanel()->getRows();
    ASSERT_EQ(rows.size(), 3u);
    const float widths[] = {18.f, 11.f, -1.f};  // the pictures of ranks 8 and 1, then none
    for (size_t i = 0; i < rows.size(); ++i) {
        float width = -1.f;
        CCArray* children = rows[i]->getChildren();
        for (unsigned k = 0; k < children->count(); ++k) {
            auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(k));
            if (sprite && sprite != rows[i]->m_ccbAdvSpriteRight && sprite->getPosition().equals(CCPoint(59, 14))) {
                width = sprite->getContentSize().width;
            }
        }
        EXPECT_FLOAT_EQ(width, widths[i]) << i;
        EXPECT_EQ(std::string(rows[i]->m_ccbUserRank->getString()), "Lv:" + std::to_string(i + 41));
        EXPECT_FALSE(rows[i]->m_ccbButton->isEnabled());
        EXPECT_FALSE(rows[i]->_ccbButtonDetail->isEnabled());
        EXPECT_LT(rows[i]->getPositionY(), i ? rows[i - 1]->getPositionY() : 0.f) << "laid downwards";
    }
}

TEST_F(LeagueRankingTest, WithoutARunningEventThePreviousButtonTogglesToThePreviousEvent)
{
    league->setEventStatus(0);
    CCBScenePvpLeagueShowRanking* page = open(reply(true));
    ASSERT_NE(page, nullptr);
    page->getBar()->pressedLeftButton(page->getBar()->getButtonLeft(), CCControlEventTouchUpInside);
    Panel* panel = page->getPanel();
    ASSERT_EQ(panel->getKind(), Panel::kEventRanking);
    ASSERT_NE(panel->getNotice(), nullptr);
    EXPECT_EQ(std::string(panel->getNotice()->getString()), "No ranking now");
    EXPECT_TRUE(hasText(panel, "Rank 3 and up"));
    EXPECT_FALSE(hasText(panel, "No event")) << "the period shows only with a ranking";
    EXPECT_EQ(panel->getBar(), nullptr);
    EXPECT_TRUE(panel->getRows().empty());
    ASSERT_NE(panel->getPrevButton(), nullptr);
    EXPECT_EQ(panel->getPrevButton()->getName(), "prevbutton");
    EXPECT_EQ(std::string(panel->getPrevButton()->getString()), "Last event");
    EXPECT_FALSE(panel->getPrevButton()->isDisenable());

    sounds.clear();
    panel->getPrevButton()->pressedButton(panel->getPrevButton()->getButtonObj(), CCControlEventTouchUpInside);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_FALSE(panel->isShowingCurrent());
    EXPECT_EQ(rowNames(panel), (std::vector<std::string>{"prev-top0", "prev-top1", "prev-top2"}));
    EXPECT_EQ(tierNames(panel), (std::vector<std::string>{"prev-gold", "prev-silver"}));
    EXPECT_EQ(std::string(panel->getPrevButton()->getString()), "This event");
    EXPECT_FLOAT_EQ(page->getListView()->getContentSize().height, panel->getHeight() + 96.f);

    panel->getPrevButton()->pressedButton(panel->getPrevButton()->getButtonObj(), CCControlEventTouchUpInside);
    EXPECT_TRUE(panel->isShowingCurrent());
    EXPECT_NE(panel->getNotice(), nullptr);
}

TEST_F(LeagueRankingTest, WithoutAPreviousRankingTheButtonIsDisabled)
{
    league->setEventStatus(1);
    CCBScenePvpLeagueShowRanking* page = open(reply(false));
    ASSERT_NE(page, nullptr);
    CCBDialogBtnObj* button = page->getPanel()->getPrevButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isDisenable());
    EXPECT_EQ(button->getDelegate(), nullptr);
    button->pressedButton(button->getButtonObj(), CCControlEventTouchUpInside);
    EXPECT_TRUE(page->getPanel()->isShowingCurrent());
}

TEST_F(LeagueRankingTest, TheEventPeriodAndTheResultDatePast2038)
{
    league->setEventStatus(1);
    CCBScenePvpLeagueShowRanking* page = open(reply(false));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(hasText(page->getPanel(), "2026/01/01 - 2040/01/01"));

    league->setEventStatus(2);
    page = open(reply(false));
    ASSERT_NE(page, nullptr);
    Panel* panel = page->getPanel();
    ASSERT_NE(panel->getNotice(), nullptr);
    EXPECT_EQ(std::string(panel->getNotice()->getString()), "Results on 2040/01/01");
    EXPECT_TRUE(panel->getRows().empty()) << "collected results show the tiers, not the rows";
    EXPECT_EQ(tierNames(panel), (std::vector<std::string>{"cur-gold", "cur-silver"}));
}

TEST_F(LeagueRankingTest, ARankingWithoutItsListsShowsTheBarAndTheTierTitleOnly)
{
    league->setEventStatus(1);
    CCBScenePvpLeagueShowRanking* page =
        open("{\"result_code\": 1, \"current_ranking_data\": {}, \"total_ranking_data\": {\"toprankinglist\": 3}}");
    ASSERT_NE(page, nullptr);
    Panel* panel = page->getPanel();
    EXPECT_NE(panel->getBar(), nullptr);
    EXPECT_TRUE(panel->getRows().empty());
    EXPECT_TRUE(panel->getTierNames().empty());
    EXPECT_TRUE(hasText(panel, "Rewards"));
    ASSERT_NE(panel->getTierBackground(), nullptr);
    EXPECT_GT(panel->getTierBackground()->getContentSize().height, 0.f) << "title and divider";

    page->getBar()->pressedRightButton(page->getBar()->getButtonRight(), CCControlEventTouchUpInside);
    EXPECT_NE(panel->getBar(), nullptr);
    EXPECT_TRUE(panel->getRows().empty()) << "a list that is not an array is empty";
}

TEST_F(LeagueRankingTest, AnErrorReplyBuildsNothingAndItsOkAndBackLeaveForTheLeagueTop)
{
    CCBScenePvpLeagueShowRanking* page = open("{\"result_code\": 0}");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPanel(), nullptr);
    std::vector<DialogObj*> dialogs = openDialogs(page);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(buttonNames(dialogs.back()), std::vector<std::string>{"http_pvp_errdig_ok"});
    page->pressedDialogButtonName("http_pvp_errdig_ok");
    host.advance(0.8f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneMyPage.ccbi")
        << "the scene base's PvP error exit";

    page = open("{\"result_code\": 0}");
    ASSERT_NE(page, nullptr);
    page->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.8f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), CCBScenePvpLeagueShowRanking::kLeagueTop);

    page = open(reply(false));
    ASSERT_NE(page, nullptr);
    sounds.clear();
    page->keyBackClicked();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    host.advance(0.8f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), CCBScenePvpLeagueShowRanking::kLeagueTop);
}

} // namespace
} // namespace ccb_test
