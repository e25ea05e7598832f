// The prize box menu: what it loads on entry, the draw dialog by points and stock, the draw,
// reset and error replies, the map-box-full dialog, the retry entry and where back leads.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpGachaTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpFukubikiReset.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"
#include "engine/base/CCValue.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpGachaMenuTest : public PvpGachaTest {
protected:
    PvpGachaMenuTest()
    {
        writeMenuFiles();
        for (const char* next : {"pvp/CCBScenePvpGachaStage.ccbi", "pvp/CCBScenePvpDailyBattleMenu.ccbi",
                                 "CCBSceneGacha.ccbi", "CCBSceneLoading.ccbi", "CCBSceneExtraMapList.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPVPGACHAMENU_900_0_135\" = \"%d draws for %d\";\n"
                     "\"CCBSCENEPVPGACHAMENU_904_0_135\" = \"Draw %d\";\n");
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "boxMapMax": 5}, "magicmap": {"1": {"serialid": 1}}})");
        http->answer("pvp/gacha/get_summary",
                     FakeHttpAnswer::respond(withCode(1, summary(300, {{1, 0, 30, 0}}) , true)));
    }
    // A box reply of that code; the summary at the top or under "summary".
    static std::string withCode(int code, const std::string& body, bool topLevel)
    {
        if (topLevel) {
            return "{\"result_code\": " + std::to_string(code) + ", \"gacha_layout\": " + layout() + "," + body.substr(1);
        }
        return "{\"result_code\": " + std::to_string(code) + ", \"summary\": " + body + "}";
    }
    CCBScenePvpGachaMenu* openMenu(CCObject* parameter = nullptr)
    {
        CCBScenePvpGachaMenu* menu = open<CCBScenePvpGachaMenu>("pvp/CCBScenePvpGachaMenu.ccbi", parameter);
        host.advance(0.5f);
        return menu;
    }
    // The box loaded with those points, cost and contents; the draw dialog opened by a row press.
    DialogObj* openDrawDialog(CCBScenePvpGachaMenu* menu)
    {
        auto* list = dynamic_cast<CCBScenePartsListPvpGacha*>(menu->getListView()->getContainer());
        CCBScenePartsPvpGachaMenuItem* row = list ? list->getRow(0) : nullptr;
        if (!row) {
            ADD_FAILURE() << "no box row";
            return nullptr;
        }
        row->pressedListButton(row->getDrawButton());
        host.advance(0.6f);
        return menu->getDrawDialog();
    }
    static picojson::object sentBody(const FakeHttpSent* sent)
    {
        return sent ? jsonObject(sent->body) : picojson::object();
    }
};

TEST_F(PvpGachaMenuTest, TheDrawDialogOffersWhatThePointsAndTheStockAllow)
{
    const struct {
        int points;
        int cost;
        std::vector<BoxPrize> box;
        const char* line;  // "info_3", "" for none
        std::vector<std::string> buttons;
    } cases[] = {
        {5, 10, {{1, 0, 3, 0}}, "CCBSCENEPVPGACHAMENU_888_0_135", {}},
        {100, 10, {{1, 0, 3, 3}}, "CCBSCENEPVPGACHAMENU_885_0_135", {}},
        {100, 10, {{1, 0, 3, 5}}, "CCBSCENEPVPGACHAMENU_885_0_135", {}},  // more drawn than stocked: empty
        {10, 10, {{1, 0, 3, 0}}, "", {"draw_one_yes"}},
        {100, 10, {{1, 0, 3, 2}}, "", {"draw_one_yes"}},
        {250, 10, {{1, 0, 30, 0}}, "10 draws for 100", {"draw_one_yes", "draw_ten_yes"}},
        {50, 10, {{1, 0, 3, 0}}, "3 draws for 30", {"draw_one_yes", "draw_ten_yes"}},
        {50, 0, {{1, 0, 3, 0}}, "CCBSCENEPVPGACHAMENU_888_0_135", {}},  // no cost: no draw
    };
    for (const auto& c : cases) {
        setBox(c.points, c.cost, c.box);
        gacha()->setFirstUpdate(true);
        gacha()->setRetryFlag(true);
        CCBScenePvpGachaMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        DialogObj* dialog = menu->getDrawDialog();
        ASSERT_NE(dialog, nullptr) << c.points;
        EXPECT_EQ(itemText(dialog, "info_3"), c.line) << c.points << "/" << c.cost;
        EXPECT_EQ(buttonNames(dialog), c.buttons) << c.points << "/" << c.cost;
        EXPECT_EQ(sentCount("pvp/gacha/get_summary"), 0u);
    }
}

TEST_F(PvpGachaMenuTest, EntryLoadsTheSummaryOnceAndADrawSendsTheBoxBody)
{
    setBox(0, 10, {});
    CCBScenePvpGachaMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(sentCount("pvp/gacha/get_summary"), 1u);
    picojson::object summaryBody = sentBody(http->lastSent("pvp/gacha/get_summary"));
    EXPECT_EQ(summaryBody["viewer_id"].to_str(), "10001");
    EXPECT_TRUE(summaryBody["viewer_id"].is<std::string>());
    EXPECT_EQ(summaryBody.count("times"), 0u);
    EXPECT_TRUE(gacha()->getFirstUpdate());
    EXPECT_EQ(gacha()->getPvpGachaPoint(), 300);
    EXPECT_EQ(gacha()->getContentLeftNum(), 30);
    EXPECT_TRUE(menu->getListView()->isVisible());

    http->answer("pvp/gacha/execbox",
                 FakeHttpAnswer::respond("{\"result_code\": 1, \"draw_result\": " +
                                         drawResult({{1, 0}, {2, 1}}).substr(0) + ", \"summary\": " +
                                         summary(200, {{1, 0, 30, 10}}) + "}"));
    DialogObj* dialog = openDrawDialog(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"draw_one_yes", "draw_ten_yes"}));
    menu->pressedDialogButtonName("draw_ten_yes");
    host.advance(0.6f);
    const FakeHttpSent* sent = http->lastSent("pvp/gacha/execbox");
    ASSERT_NE(sent, nullptr);
    picojson::object body = sentBody(sent);
    EXPECT_TRUE(body["viewer_id"].is<std::string>());
    EXPECT_EQ(body["viewer_id"].to_str(), "10001");
    EXPECT_TRUE(body["times"].is<double>());
    EXPECT_EQ(body["times"].get<double>(), 10);
    EXPECT_EQ(body["box_gacha_id"].get<double>(), 2);
    EXPECT_EQ(body["box_no"].get<double>(), 1);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaStage.ccbi");
    EXPECT_EQ(gacha()->getResultRewardData().size(), 2u);
    EXPECT_EQ(gacha()->getPvpGachaPoint(), 200);
    EXPECT_EQ(ItemListDataList::getItemCount(CCBScenePvpGachaMenu::kPointItemId), 200)
        << "the draw's summary mirrors the points";
}

TEST_F(PvpGachaMenuTest, TheBoxErrorCodesOpenTheirDialogAndForgetTheSummary)
{
    const struct {
        int code;
        const char* text;
        bool leagueKept;
    } cases[] = {
        {94, "CCBSCENEPVPGACHAMENU_1303_0_135", true},
        {95, "CCBSCENEPVPGACHAMENU_1307_0_135", true},
        {96, "CCBSCENEPVPGACHAMENU_1311_0_135", false},
    };
    for (const auto& c : cases) {
        PvpRankLeagueInfoManager::getInstance()->setFirstUpdate(true);
        setBox(100, 10, {{1, 0, 30, 0}});
        gacha()->setFirstUpdate(true);
        CCBScenePvpGachaMenu* menu = openMenu();
        http->answer("pvp/gacha/execbox", FakeHttpAnswer::respond(withCode(c.code, "{}", false)));
        DialogObj* dialog = openDrawDialog(menu);
        ASSERT_NE(dialog, nullptr);
        pressButton(dialog, "draw_one_yes");
        host.advance(0.6f);
        ASSERT_NE(menu->getErrorDialog(), nullptr) << c.code;
        EXPECT_EQ(itemText(menu->getErrorDialog(), "info_1"), c.text);
        EXPECT_FALSE(gacha()->getFirstUpdate()) << c.code;
        EXPECT_EQ(PvpRankLeagueInfoManager::getInstance()->getFirstUpdate(), c.leagueKept) << c.code;
        pressButton(menu->getErrorDialog(), "error_dig_ok");
        host.advance(0.6f);
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpDailyBattleMenu.ccbi");
    }
}

TEST_F(PvpGachaMenuTest, AResetShowsTheSuccessDialogAndRebuildsWithoutASummary)
{
    setBox(100, 10, {{1, 0, 3, 3}});
    gacha()->setFirstUpdate(true);
    CCBScenePvpGachaMenu* menu = openMenu();
    auto* list = dynamic_cast<CCBScenePartsListPvpGacha*>(menu->getListView()->getContainer());
    ASSERT_NE(list->getRow(0), nullptr);
    list->getRow(0)->pressedListButton(list->getRow(0)->getResetButton());
    settle();
    ASSERT_NE(menu->getResetDialog(), nullptr);
    EXPECT_EQ(buttonNames(menu->getResetDialog()), (std::vector<std::string>{"reset_no", "reset_yes"}));
    http->answer("pvp/gacha/exec_box_reset",
                 FakeHttpAnswer::respond(withCode(1, summary(100, {{1, 0, 3, 0}}, 0), false)));
    pressButton(menu->getResetDialog(), "reset_yes");
    host.advance(0.6f);
    ASSERT_NE(menu->getResetDialog(), nullptr);
    EXPECT_EQ(buttonNames(menu->getResetDialog()), (std::vector<std::string>{"reset_success"}));
    EXPECT_EQ(gacha()->getContentLeftNum(), 3);
    EXPECT_FALSE(gacha()->getCanResetBox());
    pressButton(menu->getResetDialog(), "reset_success");
    host.advance(1.0f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaMenu.ccbi");
    EXPECT_NE(runningAs<CCBScenePvpGachaMenu>(), menu);
    EXPECT_EQ(sentCount("pvp/gacha/get_summary"), 0u);
    EXPECT_EQ(sentCount("pvp/gacha/exec_box_reset"), 1u);
}

TEST_F(PvpGachaMenuTest, BackLeadsToTheGachaMenuWithTheParameter999)
{
    const struct {
        int parameter;  // -1: none
        const char* back;
    } cases[] = {{999, "CCBSceneGacha.ccbi"}, {998, "pvp/CCBScenePvpDailyBattleMenu.ccbi"},
                 {-1, "pvp/CCBScenePvpDailyBattleMenu.ccbi"}};
    for (const auto& c : cases) {
        setBox(100, 10, {{1, 0, 3, 0}});
        gacha()->setFirstUpdate(true);
        CCInteger* parameter = c.parameter >= 0 ? CCInteger::create(c.parameter) : nullptr;
        CC_SAFE_RETAIN(parameter);
        openMenu(parameter);
        host.advance(1.5f);
        host.pressBack();
        host.advance(0.6f);
        EXPECT_EQ(shownScene(), c.back) << c.parameter;
        CC_SAFE_RELEASE(parameter);
    }
}

TEST_F(PvpGachaMenuTest, AFullMapBoxShowsItsDialogAndBackDoesNothing)
{
    loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "boxMapMax": 1}, "magicmap": {"1": {"serialid": 1}}})");
    setBox(100, 10, {{1, 0, 3, 0}});
    gacha()->setFirstUpdate(true);
    CCBScenePvpGachaMenu* menu = openMenu();
    ASSERT_NE(menu->getMapBoxDialog(), nullptr);
    EXPECT_EQ(buttonNames(menu->getMapBoxDialog()),
              (std::vector<std::string>{"go_quest", "go_send_monster", "go_sell_map"}));
    EXPECT_FALSE(menu->getListView()->isVisible());
    host.pressBack();
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaMenu.ccbi");
    pressButton(menu->getMapBoxDialog(), "go_quest");
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "CCBSceneExtraMapList.ccbi");
}

TEST_F(PvpGachaMenuTest, TheRetryFlagOpensTheDrawDialogAndBackFromItShowsTheList)
{
    setBox(100, 10, {{1, 0, 30, 0}});
    gacha()->setFirstUpdate(true);
    gacha()->setRetryFlag(true);
    CCBScenePvpGachaMenu* menu = openMenu();
    ASSERT_NE(menu->getDrawDialog(), nullptr);
    EXPECT_TRUE(menu->getDrawDialog()->isOpen());
    EXPECT_FALSE(gacha()->getRetryFlag());
    EXPECT_FALSE(menu->getListView()->isVisible());
    host.pressBack();
    host.advance(0.6f);
    EXPECT_FALSE(menu->getDrawDialog()->isOpen());
    EXPECT_TRUE(menu->getListView()->isVisible());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaMenu.ccbi");
}

TEST_F(PvpGachaMenuTest, WithoutALeagueStateEntryAsksForItFirst)
{
    PvpRankLeagueInfoManager::deleteInstance();
    setBox(0, 0, {});
    http->answer("pvp/load/getLeagueBattleInfo",
                 FakeHttpAnswer::respond("{\"result_code\": 1, \"leaguebattle_info\": {\"use_gacha_point\": 25,"
                                         " \"now_user_gacha_point\": 75, \"now_open_gacha\": 4}}"));
    openMenu();
    EXPECT_EQ(sentCount("pvp/load/getLeagueBattleInfo"), 1u);
    EXPECT_EQ(gacha()->getPvpOneGachaUsePoint(), 25);
    EXPECT_EQ(sentBody(http->lastSent("pvp/gacha/get_summary"))["box_gacha_id"].get<double>(), 4);
}

} // namespace
} // namespace ccb_test
