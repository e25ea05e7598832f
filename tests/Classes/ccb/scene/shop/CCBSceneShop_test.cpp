// The shop menu: its entries by build, the tag dispatch with one scene change at a time, the
// kept scroll offset, the balance sync of publisher builds, the gacha entry, and the publisher
// gem payment with its cap, balance request, failure dialog and the slot emptied on leaving.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"
#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"
#include "ccb/scene/shop/CCBSceneShop.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"
#include "shell/ShellBridge.h"
#include "support/TestImages.h"
#include "support/TestLog.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class ShopSceneTest : public ShopFamilyTest {
protected:
    ShopSceneTest()
    {
        writeStrings("\"DIALOGITEMTEXT_66_0\" = \"Gems are full\";\n\"DIALOGITEMTEXT_69_0\" = \"Purchase failed\";\n");
        AndroidPay::registerEntryPoints();  // as the library's load does; an earlier test may have reset them
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::TopUpShopHost, "https://shop.example.com/");
        KvSettings::set(KvSetting::TopUpTestShopHost, "https://shop-test.example.com/");
        setBuild(0);
        setGems(10, 0);
        writeShop();
        for (const char* next : {"CCBSceneMyPage.ccbi", "CCBSceneShopMall.ccbi", "CCBSceneGacha.ccbi",
                                 "CCBSceneTutorialGacha.ccbi", "CCBSceneShopMedalExchange.ccbi"}) {
            writeScene(next);
        }
        CCBSceneShop::m_bScrollSaveFlag = false;
    }
    ~ShopSceneTest() override
    {
        KvCommon::m_configValue = -1;
        KvCommon::setZepEnv(0);
        CCBSceneShop::m_bScrollSaveFlag = false;
    }
    void setBuild(int config) { KvCommon::m_configValue = config; }
    void setGems(int stone, int fstone, int gachaState = 100)
    {
        loadSave(R"({"player": {"usrId": 10001, "rank": 12, "stone": )" + std::to_string(stone) +
                 R"(, "fstone": )" + std::to_string(fstone) + R"(, "first_gacha_state": )" +
                 std::to_string(gachaState) + "}}");
    }
    void writeShop()
    {
        SceneFileWriter file("CCBSceneShop");
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneOutShop"}) {
            file.addSequence(name, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        auto member = [](const char* cls, const char* name) { return SceneNode(cls).member(kSceneTargetDocumentRoot, name); };
        file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
        file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        file.root().add(member("CCNode", "_ccbButtonNode"));
        file.root().add(member("CCBScenePartsCommonListView", "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 275)));
        file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
        writeFile("interface/scene/CCBSceneShop.ccbi", file);
        writeMenuButtonFiles();
    }
    CCBSceneShop* open() { return show<CCBSceneShop>("CCBSceneShop.ccbi"); }
    static CCBSceneShop* shown() { return running<CCBSceneShop>(); }
    void press(CCBSceneShop* scene, int tag) { scene->pressedListButton(scene->getMenuButton(tag)); }
};

TEST_F(ShopSceneTest, TheMenuHasSixEntriesAndSevenWithTheTopUpOnPublisherBuilds)
{
    const struct {
        int config;
        std::vector<int> tags;
        float firstY;
        size_t syncs;
    } cases[] = {
        {0, {11, 9, 8, 7, 4, 0}, 100.f, 0},
        {CCBSceneShop::kPublisherBuild, {11, 9, 8, 7, 5, 4, 0}, 56.f, 1},
    };
    for (const auto& c : cases) {
        http->clearSent();
        setBuild(c.config);
        CCBSceneShop* scene = open();
        ASSERT_NE(scene, nullptr);
        std::vector<int> tags;
        for (size_t i = 0; i < scene->getMenuButtons().size(); ++i) {
            CCBScenePartsButtonBig* button = scene->getMenuButtons()[i];
            tags.push_back(button->getUserTag());
            EXPECT_EQ(button->getTag(), static_cast<int>(i));
            EXPECT_FLOAT_EQ(button->getPosition().x, 195.f);
            EXPECT_FLOAT_EQ(button->getPosition().y, c.firstY + 64.f * i) << "the test window is 480 high";
        }
        EXPECT_EQ(tags, c.tags) << c.config;
        EXPECT_EQ(sentTo("load/syn_zep_balance"), c.syncs) << c.config;
        EXPECT_NE(scene->getGachaBadge(), nullptr);
    }
}

TEST_F(ShopSceneTest, ASubShopReturnReopensAtTheSavedOffsetAndAFooterLeaveDoesNot)
{
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    const CCPoint moved(0.f, scene->getListView()->getContentOffset().y + 30.f);
    scene->getListView()->setContentOffset(moved);
    press(scene, CCBSceneShop::kTagMall);
    press(scene, CCBSceneShop::kTagMedalExchange);  // a second press while leaving
    EXPECT_TRUE(CCBSceneShop::m_bScrollSaveFlag);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopMall.ccbi");

    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getListView()->getContentOffset().y, moved.y);
    EXPECT_FALSE(CCBSceneShop::m_bScrollSaveFlag);

    press(scene, CCBSceneShop::kTagMall);
    host.advance(0.5f);
    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    EXPECT_FALSE(CCBSceneShop::m_bScrollSaveFlag);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getListView()->getContentOffset().y, scene->getListView()->minContainerOffset().y);
}

TEST_F(ShopSceneTest, APressWhileTheListMovesDoesNothing)
{
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    host.drag(CCPoint(160, 150), CCPoint(160, 330), 2);  // a flick: the list runs on
    ASSERT_TRUE(scene->getListView()->getMoveFlag());
    press(scene, CCBSceneShop::kTagMall);
    EXPECT_FALSE(scene->isLeaving());
    EXPECT_FALSE(CCBSceneShop::m_bScrollSaveFlag);
    host.advance(3.f);
    ASSERT_FALSE(scene->getListView()->getMoveFlag());
    press(scene, CCBSceneShop::kTagMall);
    EXPECT_TRUE(scene->isLeaving());
}

// Through the touch dispatcher the list hears the finger as well as the button, whose own touch
// end comes first: a tap leaves, a drag that moved the list does not.
TEST_F(ShopSceneTest, AFingerOnTheListLeavesOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        CCBSceneShop* scene = open();
        ASSERT_NE(scene, nullptr);
        CCBScenePartsButtonBig* mall = scene->getMenuButton(CCBSceneShop::kTagMall);
        ASSERT_NE(mall, nullptr);
        fingerOn(mall->getButtonObj(), drag);
        EXPECT_EQ(scene->isLeaving(), drag == 0.f) << drag;
        host.advance(0.5f);
    }
}

TEST_F(ShopSceneTest, TheGemPurchaseStartsBelowTheCapAndShowsTheFullDialogAtIt)
{
    const struct {
        int stone;
        int fstone;
        bool pays;
    } cases[] = {{9999990, 9, true}, {9999990, 10, false}};
    for (const auto& c : cases) {
        setGems(c.stone, c.fstone);
        CCBSceneShop* scene = open();
        ASSERT_NE(scene, nullptr);
        const size_t before = payCalls();
        press(scene, CCBSceneShop::kTagGemPurchase);
        EXPECT_EQ(payCalls() - before, c.pays ? 1u : 0u) << c.fstone;
        EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagShop) == scene, c.pays);
        ASSERT_EQ(scene->getShopDialog() != nullptr, !c.pays);
        if (!c.pays) {
            EXPECT_EQ(buttonNames(scene->getShopDialog()), std::vector<std::string>{"buttonGemPurchaseFull"});
            EXPECT_EQ(itemText(scene->getShopDialog(), "info_1"), "Gems are full");
            scene->pressedDialogButtonName("buttonGemPurchaseFull");
            EXPECT_EQ(scene->getShopDialog(), nullptr);
        }
    }
}

TEST_F(ShopSceneTest, APaidOutcomeAsksTheBalanceAndReturnsToTheShop)
{
    const struct {
        int point;
        int totalFree;
        int stone;
    } cases[] = {{540, 40, 500}, {40, 40, 0}};
    for (const auto& c : cases) {
        http->clearSent();
        http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                         FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": )" + std::to_string(c.point) +
                                                 R"(, "total_free": )" + std::to_string(c.totalFree) + "}}"));
        CCBSceneShop* scene = open();
        ASSERT_NE(scene, nullptr);
        press(scene, CCBSceneShop::kTagGemPurchase);
        shell::PublisherSdk::firePayFinished(500);
        host.advance(0.1f);
        ASSERT_EQ(sentTo("get_zep_balance_android"), 1u);
        const std::string body = http->lastSent("alliance/zep_balance/get_zep_balance_android")->body;
        for (const char* part : {R"("addcoin":500)", R"("client_type":2)", R"("access_token")"}) {
            EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
        }
        EXPECT_EQ(player().stone, c.stone);
        EXPECT_EQ(player().fstone, c.totalFree);
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
        EXPECT_NE(shown(), nullptr) << "the menu reloads";
    }
}

// A press in the frame before the balance's answer reaches the scene: the menu reloads with that
// answer, so a second payment would be paid to no one.
TEST_F(ShopSceneTest, NoSecondPaymentStartsWhileTheBalanceIsAsked)
{
    http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": 540, "total_free": 40}})"));
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, CCBSceneShop::kTagGemPurchase);
    shell::PublisherSdk::firePayFinished(500);
    http->hold(true);
    host.advance(0.1f);
    ASSERT_EQ(http->pending(), 1u);
    const size_t before = payCalls();
    press(scene, CCBSceneShop::kTagGemPurchase);
    EXPECT_EQ(payCalls(), before);
    http->hold(false);
    http->releaseAll();
    host.advance(0.6f);
    EXPECT_EQ(player().stone, 500);
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(shown(), scene) << "the menu reloads";
    press(shown(), CCBSceneShop::kTagGemPurchase);
    EXPECT_EQ(payCalls(), before + 1) << "the reloaded menu buys again";
}

TEST_F(ShopSceneTest, AFailedOutcomeShowsThePurchaseErrorWhichOnlyCloses)
{
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, CCBSceneShop::kTagGemPurchase);
    shell::PublisherSdk::firePayFail();
    host.advance(0.3f);
    EXPECT_EQ(sentTo("get_zep_balance_android"), 0u);
    ASSERT_NE(scene->getShopDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getShopDialog(), "info_1"), "Purchase failed");
    EXPECT_EQ(buttonNames(scene->getShopDialog()), std::vector<std::string>{"buttonGemPurchaseError"});
    scene->pressedDialogButtonName("buttonGemPurchaseError");
    EXPECT_EQ(scene->getShopDialog(), nullptr);
    EXPECT_FALSE(scene->isLeaving());
}

TEST_F(ShopSceneTest, AnOutcomeAfterAFooterLeaveIsDropped)
{
    testing_support::ScopedLogCapture log;
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, CCBSceneShop::kTagGemPurchase);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagShop), nullptr);
    AndroidPay::sharedinstance()->onPayFinish(500);
    host.advance(0.3f);
    EXPECT_EQ(sentTo("get_zep_balance_android"), 0u);
    EXPECT_TRUE(log.contains("payment of 500 gems for tag -1 reached no scene: the game server holds them"));
}

TEST_F(ShopSceneTest, TheSyncReplyReplacesOnlyCountsThatArePresentAndNotNegative)
{
    const struct {
        const char* reply;
        int stone;
        int fstone;
    } cases[] = {
        {R"({"result_code": 1, "coin": 70, "fcoin": 5})", 70, 5},
        {R"({"result_code": 1})", 10, 2},
        {R"({"result_code": 1, "coin": -1, "fcoin": 0})", 10, 0},
    };
    setBuild(CCBSceneShop::kPublisherBuild);
    for (const auto& c : cases) {
        setGems(10, 2);
        http->answerOnce("load/syn_zep_balance", FakeHttpAnswer::respond(c.reply));
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(player().stone, c.stone) << c.reply;
        EXPECT_EQ(player().fstone, c.fstone) << c.reply;
    }
}

TEST_F(ShopSceneTest, TheGachaEntryAsksTheLayoutsOnceAndOpensTheMenu)
{
    setGems(10, 0, 3);
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, CCBSceneShop::kTagGacha);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGacha.ccbi") << "the draw tutorial is not finished";
    EXPECT_EQ(sentTo("gacha/getgachalayout"), 0u);

    setGems(10, 0);
    http->answerOnce("gacha/getgachalayout", FakeHttpAnswer::respond(R"({"result_code": 0})"));
    scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, CCBSceneShop::kTagGacha);
    host.advance(0.3f);
    EXPECT_EQ(sentTo("gacha/getgachalayout"), 1u);
    EXPECT_FALSE(scene->isLeaving()) << "a refused reply only frees the entry";
    scene->pressedDialogButtonName("http_errdig_ok");

    http->answerOnce("gacha/getgachalayout", FakeHttpAnswer::respond(R"({"result_code": 1, "gachalayout": {}})"));
    press(scene, CCBSceneShop::kTagGacha);
    press(scene, CCBSceneShop::kTagGacha);
    host.advance(0.3f);
    EXPECT_EQ(sentTo("gacha/getgachalayout"), 2u);
    const std::string body = http->lastSent("gacha/getgachalayout")->body;
    EXPECT_NE(body.find(R"("cmd":["gachalayout","savedata"])"), std::string::npos) << body;
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

TEST_F(ShopSceneTest, TheTopUpPageUsesTheHostOfThePaymentEnvironment)
{
    EXPECT_EQ(CCBSceneShop::webTopUpUrl(), "https://shop-test.example.com/topup/role?app_id=100023");
    KvCommon::setZepEnv(1);
    EXPECT_EQ(CCBSceneShop::webTopUpUrl(), "https://shop.example.com/topup/role?app_id=100023");
}

// The sample pack's shop binds its list and scroll bar and builds the menu in its list.
TEST_F(ShopSceneTest, TheSamplePacksShopBuildsItsMenu)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBSceneShop* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getListView(), nullptr);
    ASSERT_EQ(scene->getMenuButtons().size(), 6u);
    EXPECT_EQ(scene->getMenuButtons()[0]->getParent(), scene->getListView()->getContainer());
    EXPECT_NE(scene->getMenuButton(CCBSceneShop::kTagGemPurchase)->getButtonObj(), nullptr);
    // Scrolled to the top, the gem purchase row lies inside the list's view, on the screen.
    CCBScenePartsButtonBig* gems = scene->getMenuButton(CCBSceneShop::kTagGemPurchase);
    const float y = gems->getParent()->convertToWorldSpace(gems->getPosition()).y;
    const float bottom = scene->getListView()->getPositionY();
    EXPECT_GT(y, bottom);
    EXPECT_LT(y, bottom + scene->getListView()->getViewSize().height);
    EXPECT_LT(bottom + scene->getListView()->getViewSize().height, CCDirector::sharedDirector()->getWinSize().height);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's shop against the local game server on a publisher build: the balance
// sync, a payment the stand-in pays with 500 gems, the balance request and the menu again,
// then the gacha entry into the gacha menu.
class ShopServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        AndroidPay::registerEntryPoints();
        save()->setFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE, 100);
        KvCommon::m_configValue = CCBSceneShop::kPublisherBuild;
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
    }
    void TearDown() override
    {
        KvCommon::m_configValue = -1;
        SceneServerTest::TearDown();
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    static CCBSceneShop* shop()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene ? dynamic_cast<CCBSceneShop*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    std::string log() { return server.command(R"({"cmd": "log"})"); }
};

TEST_F(ShopServerTest, APaymentComesBackToTheShopWithTheBalanceAndTheGachaEntryOpensTheMenu)
{
    SavePlayerData before;
    save()->getPlayerData(&before);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneShop.ccbi"), "SceneIn", nullptr);
    ASSERT_NE(scene, nullptr);
    host.runScene(scene);
    ASSERT_TRUE(waitFor([this] { return log().find("load/syn_zep_balance") != std::string::npos; }));
    host.advance(0.5f);
    CCBSceneShop* first = shop();
    ASSERT_NE(first, nullptr);
    first->pressedListButton(first->getMenuButton(CCBSceneShop::kTagGemPurchase));
    shell::PublisherSdk::firePayFinished(500);
    ASSERT_TRUE(waitFor([this] { return log().find("get_zep_balance_android") != std::string::npos; }));
    ASSERT_TRUE(waitFor([&] { return shop() && shop() != first; }));
    SavePlayerData after;
    save()->getPlayerData(&after);
    EXPECT_EQ(after.stone, before.stone + 500);
    EXPECT_EQ(after.fstone, before.fstone);

    host.advance(0.5f);
    shop()->pressedListButton(shop()->getMenuButton(CCBSceneShop::kTagGacha));
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGacha.ccbi"; }));
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

// Gems bought in the shop pay for ten gem draws: the menu's draw row, the confirmation, the
// alive check and the draw, the staging tapped through, and the map result; the save holds the
// ten new maps and the gems the server counted.
TEST_F(ShopServerTest, TenGemDrawsFromTheShopReachTheMapResult)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneShop.ccbi"), "SceneIn", nullptr));
    host.advance(0.5f);
    ASSERT_NE(shop(), nullptr);
    shop()->pressedListButton(shop()->getMenuButton(CCBSceneShop::kTagGemPurchase));
    shell::PublisherSdk::firePayFinished(500);
    CCBSceneShop* first = shop();
    ASSERT_TRUE(waitFor([&] { return shop() && shop() != first; }));
    host.advance(0.5f);
    const int maps = save()->getExtraQuestDataNum();
    SavePlayerData paid;
    save()->getPlayerData(&paid);

    shop()->pressedListButton(shop()->getMenuButton(CCBSceneShop::kTagGacha));
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGacha.ccbi"; }));
    host.advance(0.5f);
    auto* menu = dynamic_cast<CCBSceneGacha*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(menu, nullptr);
    menu->pressedListGachaButoon(1, 50, "Gem draw", "g1", "", 0, 0, 0.9, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaRareWarrior.ccbi"; }));
    host.advance(0.5f);
    auto* draw = dynamic_cast<CCBSceneGachaRareWarrior*>(
        CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getDrawableCount(), 10);
    draw->pressedDialogButtonName("gacha_button_plural_ok");
    draw->pressedDialogButtonName("gacha_confirm_button_yes");
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaRareStage.ccbi"; }));
    host.advance(1.2f);  // "intro" into "idle"
    host.tap(CCPoint(160, 240));
    host.advance(0.2f);
    host.tap(CCPoint(160, 240));  // skips the second half
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaFriendResult.ccbi"; }));

    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
    const size_t alive = checked.find("tool/checkalive");
    ASSERT_NE(alive, std::string::npos);
    EXPECT_NE(checked.find(R"("count":10)", alive), std::string::npos) << checked;
    EXPECT_EQ(GachaResultData::mapDataList.size(), 10u);
    EXPECT_EQ(save()->getExtraQuestDataNum(), maps + 10);
    SavePlayerData after;
    save()->getPlayerData(&after);
    EXPECT_EQ(static_cast<int64_t>(after.stone) + after.fstone, static_cast<int64_t>(paid.stone) + paid.fstone - 450);
    EXPECT_EQ(after.fstone, 0) << "free gems are spent first";
    host.advance(0.5f);
    auto* result = dynamic_cast<CCBSceneGachaFriendResult*>(
        CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getIcons().size(), 10u);
}

} // namespace
} // namespace ccb_test
