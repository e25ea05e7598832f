// The PvP top menu: the three loading requests and where each can stop, the mode rows and the
// banner row, the first-visit explanations and the presses that leave.

#include <gtest/gtest.h>

#include <picojson.h>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpCampaignMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "common/KvCommon.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "support/TestImages.h"
#include "support/TestLog.h"

namespace ccb_test {
namespace {

using namespace engine;
using Menu = CCBScenePvpTrialMenu;

const char* const kOpenLayout =
    R"({"config": {"banner_name": "%s", "description": "d", "campaign_id": 5, "commence_date": 0,
        "complete_date": 4102444800, "icon_name": "CCBScenePartsCpPopUp01"}})";
const char* const kClosedLayout =
    R"({"config": {"banner_name": "old", "campaign_id": 6, "commence_date": 0, "complete_date": 10}})";
const char* const kEndlessOpen =
    R"({"result_code": 1, "endlessbattle_info": {"campaign_data_array": [{"campaign_id": 7, "start_time": 0,
        "end_time": 4102444800}]}})";
const char* const kEndlessNone = R"({"result_code": 1, "endlessbattle_info": {"campaign_data_array": []}})";

std::string layout(const std::string& banner)
{
    std::string text = kOpenLayout;
    text.replace(text.find("%s"), 2, banner);
    return text;
}

class PvpTopMenuTest : public PvpMenuTest {
protected:
    PvpTopMenuTest()
    {
        loadPlayer(30);
        answerPvpInfo("");
        http->answer("pvp/party/get_party_list",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_user_info": {"rank": 12}})"));
        http->answer("pvp/load/getEndlessBattleInfo", FakeHttpAnswer::respond(kEndlessNone));
    }
    // The PvP info reply with more top-level members (",\"key\": value ...").
    void answerPvpInfo(const std::string& more)
    {
        http->answer("pvp/load/getPvpInfo",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1000000)" + more + "}"));
    }
    Menu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Menu::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.5f);
        return runningAs<Menu>();
    }
    static void footer(Menu* menu, const char* file)
    {
        menu->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(file)));
    }
    void press(Menu* menu, int itemId)
    {
        CCBObjButtonXL* row = menu->getRowButton(itemId);
        ASSERT_NE(row, nullptr) << itemId;
        menu->pressedButton(row->getButton(), 0);
    }
    std::vector<std::string> sentPaths() const
    {
        std::vector<std::string> paths;
        for (const FakeHttpSent& sent : const_cast<PvpTopMenuTest*>(this)->http->sent()) {
            paths.push_back(sent.url.substr(sent.url.rfind("pvp/")));
        }
        return paths;
    }
    int firstPvpSent(size_t index)
    {
        picojson::value body;
        picojson::parse(body, http->sent().at(index).body);
        return static_cast<int>(body.get("first_pvp").get<double>());
    }
    int savedFirstPvp()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.first_pvp;
    }
    // Taps the navigator until it has no page left (at most ten taps).
    void readNavigator(Menu* menu)
    {
        for (int page = 0; page < 10 && !menu->isScheduled(schedule_selector(Menu::explanationEnd)); ++page) {
            EXPECT_FALSE(menu->ccTouchBegan(nullptr, nullptr));
        }
    }
};

TEST_F(PvpTopMenuTest, TheEntrySendsTheThreeRequestsInOrderAndTheMenuBecomesReady)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"pvp/load/getPvpInfo", "pvp/party/get_party_list",
                                                     "pvp/load/getEndlessBattleInfo"}));
    EXPECT_EQ(firstPvpSent(0), 30);
    for (size_t i = 1; i < 3; ++i) {
        picojson::value body;
        picojson::parse(body, http->sent()[i].body);
        EXPECT_FALSE(body.contains("first_pvp")) << i;
    }
    EXPECT_TRUE(menu->isReady());
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_TRUE(menu->isKeypadEnabled());
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_EQ(PvpSetupManager::getInstance()->pvpUserRank, 12);
    EXPECT_NE(PvpRewardManager::getInstance(), nullptr);
    EXPECT_NE(PvpGachaManager::getInstance(), nullptr);
    EXPECT_NE(PvpRankLeagueInfoManager::getInstance(), nullptr);
}

TEST_F(PvpTopMenuTest, TheInfoReplyFillsTheSessionsListsAndTheRewardInformation)
{
    answerPvpInfo(R"(, "pvp_enable_list": [3, 1, 4], "adjust_hp": 150,
                      "pvp_search_param": {"max_level": [10, 20], "leader_max_level": [30], "leader_rank": [1, 2, 3]},
                      "campaign_processing": {"12": {"count": 4}, "7": {"count": 1}}, "completed_event": [9, 8])");
    ASSERT_NE(open(), nullptr);
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->pvpEnableList, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(pvp->adjustHp, 150);
    EXPECT_EQ(pvp->searchMaxLevelList, (std::vector<int>{10, 20}));
    EXPECT_EQ(pvp->searchLeaderMaxLevelList, (std::vector<int>{30}));
    EXPECT_EQ(pvp->searchLeaderRankList, (std::vector<int>{1, 2, 3}));
    const PvpRewardManager* rewards = PvpRewardManager::getInstance();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getRewardProcessingNum(12), 4);
    EXPECT_EQ(rewards->getRewardProcessingNum(7), 1);
    EXPECT_TRUE(rewards->isCompleteReward(9));
    EXPECT_TRUE(rewards->isCompleteReward(8));
}

TEST_F(PvpTopMenuTest, AnErrorAtAnyRequestStopsTheChainAndItsOkGoesHome)
{
    const char* const chain[] = {"pvp/load/getPvpInfo", "pvp/party/get_party_list", "pvp/load/getEndlessBattleInfo"};
    for (size_t failing = 0; failing < 3; ++failing) {
        http->clearSent();
        http->answerOnce(chain[failing], FakeHttpAnswer::respond(R"({"result_code": 0})"));
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(http->sent().size(), failing + 1) << chain[failing];
        EXPECT_FALSE(menu->isReady()) << chain[failing];
        EXPECT_TRUE(menu->getMenuItems().empty()) << chain[failing];
        std::vector<DialogObj*> dialogs = openDialogs(menu);
        ASSERT_FALSE(dialogs.empty()) << chain[failing];
        std::vector<std::string> names = buttonNames(dialogs.back());
        ASSERT_FALSE(names.empty());
        EXPECT_TRUE(names[0] == "http_errdig_ok" || names[0] == "http_pvp_errdig_ok") << names[0];
        menu->pressedDialogButtonName(names[0]);
        host.advance(0.8f);
        EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi") << chain[failing];
        TestScene* home = runningScene();
        ASSERT_NE(home, nullptr);
        EXPECT_FALSE(home->timelinesEnded.empty()) << "opened with \"SceneIn\"";
    }
}

TEST_F(PvpTopMenuTest, MaintenanceOrABarredAccountShowsTheBaseDialogAndOnlyBackWorks)
{
    const struct {
        const char* more;
        bool block;
    } cases[] = {{R"(, "maintenance_flag": 1)", false}, {R"(, "pvp_restriction_flag": 2)", true}};
    for (const auto& c : cases) {
        PvpSetupManager::deleteInstance();
        http->clearSent();
        answerPvpInfo(c.more);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(http->sent().size(), 1u) << c.more;
        EXPECT_EQ(PvpSetupManager::getInstance(), nullptr) << "not rebuilt: " << c.more;
        std::vector<DialogObj*> dialogs = openDialogs(menu);
        ASSERT_FALSE(dialogs.empty()) << c.more;
        if (c.block) {
            EXPECT_EQ(itemText(dialogs.back(), "info_1"), "ID:" + KvCommon::getUserId());
        }
        EXPECT_TRUE(menu->isKeypadEnabled()) << c.more;
        EXPECT_TRUE(menu->isTouchEnabled()) << c.more;
        menu->keyBackClicked();
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi") << c.more;
    }
}

TEST_F(PvpTopMenuTest, TheRowsFollowTheEndlessEventsAndTheBanner)
{
    struct Case {
        bool endless;
        bool banner;
        std::vector<int> ids;
        std::vector<float> ys;
        float contentHeight;
        const char* marquee;
    };
    // y = 32 + (rows - slot - a) x 64, a = 1 without the banner and -0.8 with it.
    const Case cases[] = {
        {false, false, {0, 1, 2, 4}, {224.f, 160.f, 96.f, 32.f}, 256.f, "MS_F_PVP"},
        {true, false, {0, 1, 2, 3, 4}, {288.f, 224.f, 160.f, 96.f, 32.f}, 320.f, "MS_F_PVP_ENDLESS"},
        {false, true, {0, 1, 2, 4}, {339.2f, 275.2f, 211.2f, 147.2f}, 460.8f, "MS_F_PVP"},
        {true, true, {0, 1, 2, 3, 4}, {403.2f, 339.2f, 275.2f, 211.2f, 147.2f}, 524.8f, "MS_F_PVP_ENDLESS"},
    };
    for (const Case& c : cases) {
        http->answer("pvp/load/getEndlessBattleInfo", FakeHttpAnswer::respond(c.endless ? kEndlessOpen : kEndlessNone));
        answerPvpInfo(c.banner ? ", \"campaignlayout\": [" + layout("cp") + "]" : ", \"campaignlayout\": [" +
                                                                                    std::string(kClosedLayout) + "]");
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        const std::string what = std::string(c.endless ? "endless" : "no endless") + (c.banner ? ", banner" : "");
        ASSERT_EQ(menu->getMenuItems().size(), c.ids.size()) << what;
        EXPECT_EQ(menu->getRowCount(), static_cast<int>(c.ids.size())) << what;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const Menu::MenuItemStruct& item = menu->getMenuItems()[i];
            EXPECT_EQ(item.itemId, c.ids[i]) << what;
            ASSERT_NE(item.button, nullptr) << what;
            EXPECT_FLOAT_EQ(item.button->getPositionY(), c.ys[i]) << what << " row " << item.itemId;
            EXPECT_FLOAT_EQ(item.button->getPositionX(), 170.f);
        }
        EXPECT_NEAR(menu->getListView()->getContentSize().height, c.contentHeight, 1e-3) << what;
        EXPECT_FLOAT_EQ(menu->getListView()->getViewSize().height, 292.8f) << what;
        EXPECT_EQ(menu->getBannerRow() != nullptr, c.banner) << what;
        if (c.banner) {
            EXPECT_FLOAT_EQ(menu->getBannerRow()->getPositionY(), 32.f + (c.ids.size() + 2) * 64.f) << what;
            EXPECT_EQ(menu->getRowButton(1)->getCpPopUps().size(), 1u) << "the league row's pop-up";
        }
        EXPECT_EQ(menu->getEndlessCount() > 0, c.endless) << what;
        ASSERT_NE(menu->getFooter(), nullptr);
        EXPECT_EQ(menu->getFooter()->getMarqueeKey(), c.marquee) << what;
    }
}

TEST_F(PvpTopMenuTest, AnEnabledRankingsBannerWinsAndAMissingFileLeavesNoSprite)
{
    res.write("images/layout/rank.png", testing_support::pngBytes(280, 90));
    res.write("images/layout/cp.png", testing_support::pngBytes(280, 60));
    const struct {
        std::string layouts;
        std::string banner;
        float height;
    } cases[] = {
        {", \"campaignlayout\": [" + layout("cp") + "], \"rankinglayout\": [" + layout("rank") + "]",
         "images/layout/rank.png", 90.f},
        {", \"campaignlayout\": [" + layout("cp") + "]", "images/layout/cp.png", 60.f},
        // A ranking layout that is not enabled now still shows the row, without a picture.
        {", \"rankinglayout\": [" + std::string(kClosedLayout) + "]", "", 0.f},
    };
    for (const auto& c : cases) {
        answerPvpInfo(c.layouts);
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        CCBScenePartsPvpCampaignMenuItem* row = menu->getBannerRow();
        ASSERT_NE(row, nullptr) << c.layouts;
        EXPECT_EQ(row->getBannerFile(), c.banner);
        EXPECT_FLOAT_EQ(row->getBannerHeight(), c.height);
        EXPECT_EQ(row->getBanner() != nullptr, c.height > 0.f);
        EXPECT_FLOAT_EQ(row->getContentSize().height, 27.f + c.height);
        ASSERT_NE(row->getDetailButton(), nullptr);
        EXPECT_FLOAT_EQ(row->getDetailButton()->getPositionY(), 10.f - c.height);
        EXPECT_EQ(row->getDetailButton()->getUserTag(), 4000);
    }
}

TEST_F(PvpTopMenuTest, TheBannerRowHandsItsDelegateOneDictionaryAndNothingWithoutOne)
{
    struct Recorder : CCBScenePartsListButtonDelegate {
        void pressedListButton(CCBScenePartsListButton*) override {}
        void pressedListButton(CCDictionary* dict) override
        {
            tags.push_back(dict->intForKey("buttonTag"));
            types.push_back(dict->intForKey("buttonType"));
            banners.push_back(dict->stringForKey("bannerFileName"));
            layoutIds.push_back(dict->objectForKey("layoutId") != nullptr);
        }
        std::vector<int> tags, types;
        std::vector<std::string> banners;
        std::vector<bool> layoutIds;
    } recorder;
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->serverTime = 1000;
    pvp->campaignLayoutList.push_back({});
    pvp->campaignLayoutList.back().bannerFile = "images/layout/cp.png";
    pvp->campaignLayoutList.back().endTime = 2000;
    auto* row = CCBScenePartsPvpCampaignMenuItem::create();
    row->make(nullptr);
    ASSERT_NE(row->getDetailButton(), nullptr);
    row->pressedListButton(row->getDetailButton());  // no delegate: dropped
    row->setDelegate(&recorder);
    row->pressedListButton(row->getDetailButton());
    CCDictionary* info = CCDictionary::create();
    info->setObject(CCString::create("L9"), "layoutId");
    row->getDetailButton()->setUserInfo(info);
    row->pressedListButton(row->getDetailButton());
    EXPECT_EQ(recorder.tags, (std::vector<int>{4000, 4000}));
    EXPECT_EQ(recorder.types, (std::vector<int>{2, 2}));
    EXPECT_EQ(recorder.banners, (std::vector<std::string>{"images/layout/cp.png", "images/layout/cp.png"}));
    EXPECT_EQ(recorder.layoutIds, (std::vector<bool>{false, true}));
}

TEST_F(PvpTopMenuTest, TheFirstVisitExplainsPvpAndUnlocksOnlyAfterTheLastPage)
{
    loadPlayer(0);
    testing_support::ScopedLogCapture log;
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getMenuItems().size(), 4u);
    for (const Menu::MenuItemStruct& item : menu->getMenuItems()) {
        EXPECT_EQ(item.button->getButton()->isEnabled(), item.itemId == 0) << item.itemId;
    }
    ASSERT_NE(menu->getNavigator(), nullptr);
    EXPECT_TRUE(menu->getNavigator()->isVisible());
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), Menu::kPvpMessage);
    const std::string shown = menu->getNavigator()->shownText();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(log.contains("navigator says \"" + shown + "\", page 1 of ")) << "the page's text, not its number";
    EXPECT_EQ(menu->getBannerRow(), nullptr) << "no banner before the explanation";
    EXPECT_FALSE(menu->isReady());
    EXPECT_TRUE(menu->isBusy());

    menu->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Menu::kFile) << "back is ignored while the navigator shows";

    readNavigator(menu);
    EXPECT_EQ(http->sent().size(), 3u) << "nothing before the delay";
    host.advance(0.3f);
    EXPECT_EQ(http->sent().size(), 3u);
    host.advance(0.3f);
    ASSERT_EQ(http->sent().size(), 4u);
    EXPECT_EQ(sentPaths().back(), "pvp/load/getPvpInfo");
    EXPECT_EQ(firstPvpSent(3), 20);
    EXPECT_EQ(savedFirstPvp(), 20);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstPVPStep(), 20);
    host.advance(0.1f);
    EXPECT_FALSE(menu->getNavigator()->isVisible());
    EXPECT_TRUE(menu->isReady());
    EXPECT_FALSE(menu->isBusy());
    for (const Menu::MenuItemStruct& item : menu->getMenuItems()) {
        EXPECT_EQ(item.button->getButton()->isEnabled(), item.itemId == 0) << "until the next visit: " << item.itemId;
    }
}

TEST_F(PvpTopMenuTest, AfterThePvpExplanationTheEndlessOneFollowsOnlyWhileEventsAreOpen)
{
    loadPlayer(20);
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isReady()) << "no events: no explanation";
    EXPECT_TRUE(menu->getNavigator() == nullptr);
    EXPECT_EQ(http->sent().size(), 3u);

    http->answer("pvp/load/getEndlessBattleInfo", FakeHttpAnswer::respond(kEndlessOpen));
    http->clearSent();
    menu = open();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getNavigator(), nullptr);
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), Menu::kEndlessMessage);
    for (const Menu::MenuItemStruct& item : menu->getMenuItems()) {
        EXPECT_TRUE(item.button->getButton()->isEnabled()) << item.itemId;
    }
    readNavigator(menu);
    host.advance(0.7f);
    ASSERT_EQ(http->sent().size(), 4u);
    EXPECT_EQ(firstPvpSent(3), 30);
    EXPECT_EQ(savedFirstPvp(), 30);
    EXPECT_TRUE(menu->isReady());
}

TEST_F(PvpTopMenuTest, TheLiveRowNeedsAPartyAndSetsTheLiveBattleKind)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    ASSERT_NE(pvp, nullptr);
    ASSERT_TRUE(pvp->isAllEmptyParty());
    pvp->battleKind = 6;
    press(menu, 2);
    EXPECT_FALSE(menu->isBusy()) << "all five parties empty";
    EXPECT_EQ(pvp->battleKind, 6);
    EXPECT_TRUE(sounds.empty());

    pvp->playerParties[3].members[0].inventoryId = 7;
    press(menu, 2);
    EXPECT_EQ(pvp->battleKind, 1);
    EXPECT_EQ(menu->getNextScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
    press(menu, 4);
    footer(menu, "CCBSceneQuest.ccbi");
    menu->pressedBack(nullptr);
    EXPECT_EQ(menu->getNextScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi") << "presses during \"SceneOut\" are ignored";
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getSceneParameter(), nullptr);
}

TEST_F(PvpTopMenuTest, TheEditorOpensWithTenAndTheBannersDetailOpensTheCampaignPage)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    press(menu, 0);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kPartyEditFile);
    ASSERT_NE(runningScene(), nullptr);
    auto* parameter = dynamic_cast<CCInteger*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->getValue(), 10);

    menu = open();
    ASSERT_NE(menu, nullptr);
    CCDictionary* other = CCDictionary::create();
    other->setObject(CCInteger::create(2000), "buttonTag");
    menu->pressedListButton(other);
    EXPECT_FALSE(menu->isBusy()) << "only tag 4000 leads anywhere";
    CCDictionary* detail = CCDictionary::create();
    detail->setObject(CCInteger::create(4000), "buttonTag");
    menu->pressedListButton(detail);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kCampaignInfoFile);
}

// Through the touch dispatcher the list hears the finger as well as the row, whose own touch end
// comes first: a tap opens the editor, a drag that moved the list does not.
TEST_F(PvpTopMenuTest, AFingerOnTheListOpensOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        fingerOn(menu->getRowButton(0)->getButton(), drag);
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), drag > 0.f ? std::string(Menu::kFile) : std::string(Menu::kPartyEditFile)) << drag;
    }
}

TEST_F(PvpTopMenuTest, BackAndTheFooterLeaveByTheirOwnOutTimeline)
{
    const struct {
        const char* target;
        const char* timeline;
    } cases[] = {{"CCBSceneQuest.ccbi", "SceneOutQuest"}, {"CCBSceneMyPage.ccbi", "SceneOut"}};
    for (const auto& c : cases) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        footer(menu, c.target);
        const char* running = menu->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", c.timeline);
        EXPECT_FALSE(menu->isKeypadEnabled());
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.target);
    }
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    sounds.clear();
    menu->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
}

} // namespace
} // namespace ccb_test
