// The gem product list: the jingle by total, the product handed on with the age group, the
// birth request and its reply, the back key over the age pop-up, the two purchase notices.
// The store purchase: the gem cap, the start body, busy until an outcome, the outcome
// dialogs, the finish and reload after a store success, a cancel, and the error routes.
// The mall: its buttons in key order, placed two per row, each opening the scene of its place.
// The box and map expansions: offered below the limit, the price taken free gems first, and
// short gems through the publisher payment back to the mall. Stamina recovery: nothing to
// recover at or below the maximum of 5 or at the maximum, otherwise back to the maximum.
// The friend expansion: offered up to 95, input held through the fanfare, return by origin.
// The medal exchange list: the medal label, too few medals, the map-box-full routing, the kept offset.
// The medal exchange confirmation: the panel by item type and one scene change for yes. The
// completion: exchange, reload, the medals as their item count, back held until the reload.
// The map-box-full notice: the maps owned against the box in its text, its three ways out.
// Against the local server: a store purchase and a cancel, the expansions, a stamina recovery
// and a medal exchange from the list through the confirmation to the reloaded save.

#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneWebView.h"
#include "ccb/scene/shop/CCBSceneShopGem.h"
#include "ccb/scene/shop/CCBSceneShopGemPurchase.h"
#include "ccb/scene/shop/CCBSceneShopExpansionBox.h"
#include "ccb/scene/shop/CCBSceneShopExpansionFriend.h"
#include "ccb/scene/shop/CCBSceneShopExpansionMap.h"
#include "ccb/scene/shop/CCBSceneShopMall.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchange.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeComplete.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeConfirm.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeMapMax.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "data/ItemListDataList.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsListMedalReward.h"
#include "ccb/sceneparts/CCBScenePartsMedalReward.h"
#include "data/MedalRewardData.h"
#include "data/MedalRewardDataList.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "ccb/scene/shop/CCBSceneShopStaminaHeal.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCEGLView.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"
#include "common/PaymentManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "shell/ShellBridge.h"
#include "shell/StoreBilling.h"

using namespace engine;

namespace ccb_test {
namespace {

SceneNode member(const char* cls, const char* name) { return SceneNode(cls).member(kSceneTargetDocumentRoot, name); }

class ShopGemFamilyTest : public SceneTest {
protected:
    ShopGemFamilyTest()
    {
        writeStrings("\"DIALOGITEMTEXT_66_0\" = \"Gems are full\";\n\"DIALOGITEMTEXT_69_0\" = \"Purchase failed\";\n"
                     "\"DIALOGITEMTEXT_70_0\" = \"Interrupted\";\n\"DIALOGITEMTEXT_71_0\" = \"Timed out\";\n"
                     "\"DIALOGITEMTEXT_65_0\" = \"Cancelled\";\n\"DIALOGITEMTEXT_68_0\" = \"%d gems bought\";\n");
        setPlayer(100, 20, 2);
        writeSceneFile("interface/scene/CCBSceneShopGem.ccbi", "CCBSceneShopGem", [](SceneFileWriter& file) {
            addTimelines(file);
            file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
            file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
            file.root().add(member("CCBScenePartsListScrollView", "m_ccbScrollView")
                                .set("contentSize", SceneValue::size(320, 300)));
            file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
            file.root().add(member("CCNode", "_ccbPurchaseGuideNode"));
            file.root().add(member("CCBScenePartsPopAgeConfirm", "_ccbPopAgeConfirm"));
        });
        writeSceneFile("interface/scene/CCBSceneShopGemPurchase.ccbi", "CCBSceneShopGemPurchase",
                       [](SceneFileWriter& file) {
                           addTimelines(file);
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                       });
        writeSceneFile(CCBScenePartsButtonShopGem::kFile, "CCBScenePartsButtonShopGem", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
                file.addSequence(name, 0.1f);
            }
            file.root().add(member("CCControlButton", "_ccbButton")
                                .set("ccControl", SceneValue::blockCCControl("pressedButton:", kSceneTargetDocumentRoot, 32)));
        });
        writeSceneFile("interface/scene/CCBSceneWebView.ccbi", "CCBSceneWebView", nullptr);
        for (const char* next : {"CCBSceneShop.ccbi", "CCBSceneLoading.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        shell::StoreBilling::notifications().clear();
    }
    ~ShopGemFamilyTest() override { shell::StoreBilling::notifications().clear(); }
    static void addTimelines(SceneFileWriter& file)
    {
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneOutShop", "SceneInShop"}) {
            file.addSequence(name, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
    }
    void setPlayer(int stone, int fstone, int ageGroup)
    {
        loadSave(R"({"player": {"usrId": 10001, "stone": )" + std::to_string(stone) + R"(, "fstone": )" +
                 std::to_string(fstone) + R"(, "age_group": )" + std::to_string(ageGroup) +
                 R"(, "sum_of_money": 3000}})");
    }
    static SavePlayerData player()
    {
        SavePlayerData p;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
        return p;
    }
    template <class Scene>
    Scene* show(const char* file, CCObject* parameter = nullptr)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath(file), "SceneIn", parameter);
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.advance(0.5f);
        return running<Scene>();
    }
    template <class Scene>
    static Scene* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene ? dynamic_cast<Scene*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    static std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    bool played(const char* sound) const { return std::find(sounds.begin(), sounds.end(), sound) != sounds.end(); }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const auto& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }
    std::string lastBody(const std::string& path)
    {
        const FakeHttpSent* sent = http->lastSent(path);
        return sent ? sent->body : "";
    }
};

// ---- The product list ----

class ShopGemTest : public ShopGemFamilyTest {
protected:
    ShopGemTest()
    {
        loadMaster(R"({"user": {"product_data_android": {)"
                   R"("PR1": {"name":"small","store_product_id":"gem_s","volume":100,"free_volume":20,"price":0.99,"text":"a"},)"
                   R"("PR2": {"name":"odd","store_product_id":"gem_o","volume":100,"free_volume":21,"price":1.99,"text":"b"}}}})");
    }
    CCBSceneShopGem* open() { return show<CCBSceneShopGem>("CCBSceneShopGem.ccbi"); }
    CCBScenePartsListButton* row(CCBSceneShopGem* scene, int index)
    {
        return dynamic_cast<CCBScenePartsListButton*>(scene->getList()->getButtonTag(index));
    }
};

TEST_F(ShopGemTest, APressedProductPlaysItsJingleAndGoesWithTheAgeGroupToThePurchase)
{
    EXPECT_STREQ(CCBSceneShopGem::jingleOf(120), "se_00128");
    EXPECT_STREQ(CCBSceneShopGem::jingleOf(600), "se_00129");
    EXPECT_STREQ(CCBSceneShopGem::jingleOf(1500), "se_00130");
    EXPECT_EQ(CCBSceneShopGem::jingleOf(121), nullptr);

    const struct {
        int row;
        bool jingle;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        writeScene("CCBSceneShopGemPurchase.ccbi");  // a stand-in that shows what it was given
        CCBSceneShopGem* scene = open();
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        scene->getList()->pressedListButton(row(scene, c.row));
        EXPECT_EQ(played("se_00128"), c.jingle) << c.row;
        host.advance(0.5f);
        ASSERT_EQ(currentScene(), "CCBSceneShopGemPurchase.ccbi");
        auto* product = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(dynamic_cast<CCInteger*>(product->objectForKey("age_group"))->getValue(), 2);
        EXPECT_STREQ(product->valueForKey("product_id")->getCString(), c.row == 0 ? "gem_s" : "gem_o");
    }
}

TEST_F(ShopGemTest, TheGreyRowNeverReachesTheScene)
{
    CCBSceneShopGem* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->getList()->pressedListButton(row(scene, 2));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGem.ccbi");
}

// Through the touch dispatcher the list hears the finger as well as the row, whose own touch end
// comes first: a tap buys, a drag that moved the list does not.
TEST_F(ShopGemTest, AFingerOnTheListBuysOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        writeScene("CCBSceneShopGemPurchase.ccbi");
        CCBSceneShopGem* scene = open();
        ASSERT_NE(scene, nullptr);
        auto* product = dynamic_cast<CCBScenePartsButtonShopGem*>(row(scene, 0));
        ASSERT_NE(product, nullptr);
        fingerOn(product->getButton(), drag);
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), drag > 0.f ? "CCBSceneShopGem.ccbi" : "CCBSceneShopGemPurchase.ccbi") << drag;
    }
}

TEST_F(ShopGemTest, TheBirthIsSentAsYearMonthAndDayOneAndTheReplySetsTheAgeGroup)
{
    EXPECT_EQ(CCBSceneShopGem::birthText("1990", "3"), "19900301");
    EXPECT_EQ(CCBSceneShopGem::birthText("2001", "12"), "20011201");

    const struct {
        const char* reply;
        int ageGroup;
    } cases[] = {{R"({"result_code": 1, "age_group": 2})", 2}, {R"({"result_code": 1})", 0}};
    for (const auto& c : cases) {
        setPlayer(100, 20, 1);
        CCBSceneShopGem* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->getPopAgeConfirm()->setYear(CCString::create("1990"));
        scene->getPopAgeConfirm()->setMonth(CCString::create("3"));
        http->answerOnce("update/registerBirth", FakeHttpAnswer::respond(c.reply));
        scene->completedPopAgeConfirmAnimationSequenceNamed("SceneConfirmOut");
        EXPECT_NE(lastBody("update/registerBirth").find(R"("birth":"19900301")"), std::string::npos);
        host.advance(0.2f);
        EXPECT_EQ(player().age_group, c.ageGroup) << c.reply;
        EXPECT_EQ(player().sum_of_money, 0) << c.reply;
        EXPECT_EQ(scene->getAgeGroup(), c.ageGroup);
        EXPECT_FALSE(scene->getConnectStatus()->getFlag());
    }
}

TEST_F(ShopGemTest, TheBackKeyStepsTheOpenPopUpBackAndOtherwiseLeavesForTheShop)
{
    CCBSceneShopGem* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->completedPopAgeConfirmAnimationSequenceNamed("SceneConfirmIn");
    EXPECT_TRUE(scene->isPopOpen());
    sounds.clear();
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGem.ccbi");
    EXPECT_FALSE(played("se_00003"));

    scene->completedPopAgeConfirmAnimationSequenceNamed("SceneConfirmBack");
    scene->keyBackClicked();
    EXPECT_TRUE(played("se_00003"));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

TEST_F(ShopGemTest, TheNoticesOpenPagesThreeAndFourWhoseBackReturnsToTheList)
{
    for (int page : {3, 4}) {
        CCBSceneShopGem* scene = open();
        ASSERT_NE(scene, nullptr);
        if (page == 3) {
            scene->pressedShikinKessai(nullptr, CCControlEventTouchUpInside);
        } else {
            scene->pressedTokusho(nullptr, CCControlEventTouchUpInside);
        }
        host.advance(0.5f);
        auto* web = running<CCBSceneWebView>();
        ASSERT_NE(web, nullptr) << page;
        EXPECT_EQ(web->getKind(), page);
        web->keyBackClicked();
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneShopGem.ccbi") << page;
    }
}

// ---- The store purchase ----

class GemPurchaseTest : public ShopGemFamilyTest {
protected:
    CCDictionary* product(int volume, int fvolume)
    {
        CCDictionary* item = CCDictionary::create();
        item->setObject(CCString::create("small"), "name");
        item->setObject(CCString::create("gem_s"), "product_id");
        item->setObject(CCDouble::create(0.99), "price");
        item->setObject(CCInteger::create(volume), "volume");
        item->setObject(CCInteger::create(fvolume), "fvolume");
        item->setObject(CCInteger::create(1), "age_group");
        return item;
    }
    CCBSceneShopGemPurchase* open(int volume = 100, int fvolume = 20)
    {
        return show<CCBSceneShopGemPurchase>("CCBSceneShopGemPurchase.ccbi", product(volume, fvolume));
    }
    // Opened with the start answered.
    CCBSceneShopGemPurchase* started()
    {
        http->answerOnce("payment_android/start", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        CCBSceneShopGemPurchase* scene = open();
        host.advance(0.2f);
        return scene;
    }
    void store(int code)
    {
        shell::StoreBilling::fireStoreCallback(code);
        host.advance(0.1f);
    }
    static std::vector<std::string> dialogButtons(CCBSceneShopGemPurchase* scene)
    {
        return scene->getPurchaseDialog() ? buttonNames(scene->getPurchaseDialog()) : std::vector<std::string>{};
    }
};

TEST_F(GemPurchaseTest, TheCapRefusesATotalOfTenMillionAndTheStartAlwaysSaysAgeGroupThree)
{
    const struct {
        int volume;
        bool starts;
    } cases[] = {{10000000 - 120 - 20, false}, {10000000 - 120 - 21, true}};
    for (const auto& c : cases) {
        http->clearSent();
        CCBSceneShopGemPurchase* scene = open(c.volume, 20);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(sentTo("payment_android/start"), c.starts ? 1u : 0u) << c.volume;
        if (c.starts) {
            const std::string body = lastBody("payment_android/start");
            for (const char* part : {R"("agegroup":3)", R"("product_key":"gem_s")", R"("payment_money":"0.99")"}) {
                EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
            }
        } else {
            EXPECT_EQ(dialogButtons(scene), std::vector<std::string>{"buttonGemPurchaseFull"});
            scene->pressedDialogButtonName("buttonGemPurchaseFull");
            host.advance(0.5f);
            EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
        }
    }
}

TEST_F(GemPurchaseTest, AfterTheStartBackIsIgnoredUntilAnOutcomeDialog)
{
    CCBSceneShopGemPurchase* scene = started();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(shell::ShellBridge::callsTo("AppBillingUtil", "purchaseItem").size(), 1u);
    scene->pressedBack(nullptr, CCControlEventTouchUpInside);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGemPurchase.ccbi");

    store(7);  // the store's "failed"
    EXPECT_EQ(dialogButtons(scene), std::vector<std::string>{"buttonGemPurchaseError"});
    scene->pressedDialogButtonName("buttonGemPurchaseError");
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

TEST_F(GemPurchaseTest, EachOutcomeCodeGivesItsDialogOnTheNextFrame)
{
    const struct {
        int code;
        const char* button;
        const char* text;
    } cases[] = {
        {4, "buttonGemPurchaseError", "Purchase failed"},
        {6, "buttonGemPurchaseTimeout", "Timed out"},
        {8, "buttonGemPurchaseInterruption", "Interrupted"},
    };
    for (const auto& c : cases) {
        CCBSceneShopGemPurchase* scene = started();
        ASSERT_NE(scene, nullptr);
        scene->callbackFunc(c.code);
        EXPECT_EQ(scene->getPurchaseDialog(), nullptr) << "not before the next frame";
        host.advance(0.1f);
        ASSERT_EQ(dialogButtons(scene), std::vector<std::string>{c.button}) << c.code;
        EXPECT_EQ(itemText(scene->getPurchaseDialog(), "info_1"), c.text);
        EXPECT_FALSE(scene->getPurchaseStatus()->getFlag());
    }
    CCBSceneShopGemPurchase* scene = started();
    scene->callbackFunc(2);
    host.advance(0.1f);
    EXPECT_EQ(scene->getPurchaseDialog(), nullptr);
}

TEST_F(GemPurchaseTest, AStoreSuccessFinishesReloadsTheSaveAndShowsTheGemsBought)
{
    CCBSceneShopGemPurchase* scene = started();
    ASSERT_NE(scene, nullptr);
    shell::StoreBilling::notifications().push_back({"gem_s", "receipt-1"});
    http->answerOnce("payment_android/finish", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answerOnce("load", FakeHttpAnswer::respond(
                                 R"({"result_code": 1, "savedata": {"player": {"usrId": 10001, "stone": 200, "fstone": 40}}})"));
    store(-1);
    host.advance(0.3f);
    ASSERT_EQ(sentTo("payment_android/finish"), 1u);
    EXPECT_NE(lastBody("payment_android/finish").find("receipt-1"), std::string::npos);
    EXPECT_NE(lastBody("load").find(R"("cmd":["savedata"])"), std::string::npos);
    EXPECT_EQ(player().stone, 200);
    EXPECT_EQ(player().fstone, 40);
    EXPECT_TRUE(shell::StoreBilling::notifications().empty());
    ASSERT_EQ(dialogButtons(scene), std::vector<std::string>{"buttonGemPurchaseSuccess"});
    EXPECT_EQ(itemText(scene->getPurchaseDialog(), "info_1"), "120 gems bought");
    scene->pressedDialogButtonName("buttonGemPurchaseSuccess");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

TEST_F(GemPurchaseTest, ACancelTellsTheServerAndItsOkReturnsToTheShop)
{
    CCBSceneShopGemPurchase* scene = started();
    ASSERT_NE(scene, nullptr);
    http->answerOnce("payment_android/cancel", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    store(0);
    host.advance(0.2f);
    ASSERT_EQ(sentTo("payment_android/cancel"), 1u);
    EXPECT_NE(lastBody("payment_android/cancel").find(R"("agegroup":3)"), std::string::npos);
    ASSERT_EQ(dialogButtons(scene), std::vector<std::string>{"buttonGemPurchaseCancel"});
    scene->pressedDialogButtonName("buttonGemPurchaseCancel");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

TEST_F(GemPurchaseTest, TheErrorOkRoutesByTheFailedRequest)
{
    // A failed start goes back to the product list.
    http->answerOnce("payment_android/start", FakeHttpAnswer::failure());
    CCBSceneShopGemPurchase* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.3f);
    EXPECT_TRUE(scene->getPurchaseStatus()->getError());
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGem.ccbi");

    // A failed finish with no store purchase left restarts through the loading scene.
    scene = started();
    ASSERT_NE(scene, nullptr);
    shell::StoreBilling::notifications().push_back({"gem_s", "receipt-2"});
    http->answerOnce("payment_android/finish", FakeHttpAnswer::failure());
    store(-1);
    host.advance(0.3f);
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGemPurchase.ccbi") << "the store purchase still waits";
    shell::StoreBilling::notifications().clear();
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");

    // While the store still holds the purchase, Back leaves the failed finish behind.
    scene = started();
    ASSERT_NE(scene, nullptr);
    shell::StoreBilling::notifications().push_back({"gem_s", "receipt-4"});
    http->answerOnce("payment_android/finish", FakeHttpAnswer::failure());
    store(-1);
    host.advance(0.3f);
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

TEST_F(GemPurchaseTest, AnOutcomeAfterTheFooterLeaveReachesNoOne)
{
    CCBSceneShopGemPurchase* scene = started();
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    host.advance(0.5f);
    ASSERT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    http->clearSent();
    shell::StoreBilling::notifications().push_back({"gem_s", "receipt-3"});
    store(-1);
    host.advance(0.3f);
    EXPECT_EQ(sentTo("payment_android/finish"), 0u);
}

// ---- The mall ----

class ShopMallTest : public ShopGemFamilyTest {
protected:
    ShopMallTest()
    {
        writeSceneFile("interface/scene/CCBSceneShopMall.ccbi", "CCBSceneShopMall", [](SceneFileWriter& file) {
            addTimelines(file);
            file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
            file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        });
        writeSceneFile(CCBScenePartsButtonShopMallItem::kFile, "CCBScenePartsButtonShopMallItem", [](SceneFileWriter& file) {
            file.root().add(member("CCControlButton", "_ccbButton")
                                .set("ccControl", SceneValue::blockCCControl("pressedBuyButton:", kSceneTargetDocumentRoot, 32)));
            file.root().add(member("CCLabelBMFont", "_ccbProdctPrice"));
        });
        for (const char* next : {"CCBSceneShopStaminaHeal.ccbi", "CCBSceneShopExpansionBox.ccbi",
                                 "CCBSceneShopExpansionMap.ccbi"}) {
            writeScene(next);
        }
    }
    ~ShopMallTest() override { CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll); }
    // The store table with these ids, each priced at 100 times its id.
    void setItems(const std::vector<int>& ids)
    {
        std::string rows;
        for (int id : ids) {
            rows += (rows.empty() ? "" : ",") + ("\"" + std::to_string(id) + "\": {\"price\": " + std::to_string(id * 100) +
                                                 ", \"uri\": \"x\"}");
        }
        loadMaster("{\"user\": {\"store_data\": {" + rows + "}}}");
    }
    static std::vector<CCBScenePartsButtonShopMallItem*> buttons(CCBSceneShopMall* scene)
    {
        std::vector<CCBScenePartsButtonShopMallItem*> out;
        for (unsigned int i = 0; i < scene->getChildrenCount(); ++i) {
            if (auto* b = dynamic_cast<CCBScenePartsButtonShopMallItem*>(scene->getChildren()->objectAtIndex(i))) {
                out.push_back(b);
            }
        }
        return out;
    }
    static std::vector<int> ids(CCBSceneShopMall* scene)
    {
        std::vector<int> out;
        for (unsigned int i = 0; i < scene->getItems()->count(); ++i) {
            auto* item = static_cast<CCDictionary*>(scene->getItems()->objectAtIndex(i));
            out.push_back(static_cast<CCInteger*>(item->objectForKey("id"))->getValue());
        }
        return out;
    }
};

TEST_F(ShopMallTest, ItemsFollowTheKeysAsTextAndThePositionPicksTheScene)
{
    const struct {
        std::vector<int> ids;
        std::vector<int> order;
        const char* secondPrice;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, "200"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 10, 2, 3, 4, 5, 6, 7, 8, 9}, "1,000"},
    };
    for (const auto& c : cases) {
        setItems(c.ids);
        CCBSceneShopMall* scene = show<CCBSceneShopMall>("CCBSceneShopMall.ccbi");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(ids(scene), c.order);
        ASSERT_EQ(buttons(scene).size(), c.order.size());
        EXPECT_EQ(buttons(scene)[1]->getProductPrice()->getString(), std::string(c.secondPrice));
    }
    // The second button holds id 10 now and still opens the box expansion.
    CCBSceneShopMall* scene = running<CCBSceneShopMall>();
    scene->pressedBuyItemButton(buttons(scene)[3]);  // the fourth place opens nothing
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopMall.ccbi");
    scene->pressedBuyItemButton(buttons(scene)[1]);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopExpansionBox.ccbi");
}

TEST_F(ShopMallTest, OnA568PointWindowRowsStartAt368AndStep90)
{
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 568, kResolutionShowAll);
    setItems({1, 2, 3});
    CCBSceneShopMall* scene = show<CCBSceneShopMall>("CCBSceneShopMall.ccbi");
    ASSERT_NE(scene, nullptr);
    const std::vector<CCBScenePartsButtonShopMallItem*> all = buttons(scene);
    ASSERT_EQ(all.size(), 3u);
    const float expected[][2] = {{80, 368}, {240, 368}, {80, 278}};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FLOAT_EQ(all[i]->getPosition().x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(all[i]->getPosition().y, expected[i][1]) << i;
    }
}

TEST_F(ShopMallTest, AnEmptyTableShowsNoButtonAndBackReturnsToTheShop)
{
    setItems({});
    CCBSceneShopMall* scene = show<CCBSceneShopMall>("CCBSceneShopMall.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(buttons(scene).empty());
    scene->keyBackClicked();
    EXPECT_TRUE(played("se_00003"));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

// ---- Box and map expansions ----

class ShopExpansionTest : public ShopGemFamilyTest {
protected:
    ShopExpansionTest()
    {
        for (const char* cls : {"CCBSceneShopExpansionBox", "CCBSceneShopExpansionMap"}) {
            writeSceneFile(std::string("interface/scene/") + cls + ".ccbi", cls, [](SceneFileWriter& file) {
                addTimelines(file);
                file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
            });
        }
        writeScene("CCBSceneShopMall.ccbi");
        AndroidPay::registerEntryPoints();
        KvCommon::setDynamicItemMax(500);
        setPrice(50);
    }
    ~ShopExpansionTest() override { KvCommon::setDynamicItemMax(0); }
    void setPrice(int cost)
    {
        loadMaster(R"({"user": {"coin_cost_data": {"2": {"cost_type": 1, "cost": )" + std::to_string(cost) +
                   R"(}, "4": {"cost_type": 1, "cost": )" + std::to_string(cost) + "}}}}");
    }
    void setBox(int stone, int fstone, int boxMax, int boxMapMax = 100)
    {
        loadSave(R"({"player": {"usrId": 10001, "stone": )" + std::to_string(stone) + R"(, "fstone": )" +
                 std::to_string(fstone) + R"(, "boxMax": )" + std::to_string(boxMax) + R"(, "boxMapMax": )" +
                 std::to_string(boxMapMax) + "}}");
    }
    CCBSceneShopExpansionBox* openBox() { return show<CCBSceneShopExpansionBox>("CCBSceneShopExpansionBox.ccbi"); }
};

TEST_F(ShopExpansionTest, TheBoxIsOfferedUpToFiveBelowItsMaximumAndFullAbove)
{
    const struct {
        int boxMax;
        bool offered;
    } cases[] = {{495, true}, {496, false}};
    for (const auto& c : cases) {
        setBox(100, 0, c.boxMax);
        CCBSceneShopExpansionBox* scene = openBox();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getExpansionDialog() != nullptr, c.offered) << c.boxMax;
        if (c.offered) {
            EXPECT_EQ(buttonNames(scene->getExpansionDialog()),
                      (std::vector<std::string>{"boxShopExpansion_return", "boxShopExpansion_ok"}));
        } else {
            ASSERT_NE(scene->getSceneDialog(), nullptr);
            EXPECT_EQ(buttonNames(scene->getSceneDialog()), std::vector<std::string>{"boxShopBoxExpansionFull_ok"});
        }
    }
}

TEST_F(ShopExpansionTest, ASuccessAddsFivePlacesAndTakesThePriceFromFreeGemsFirst)
{
    const struct {
        int stone, fstone;
        int stoneAfter, fstoneAfter;
    } cases[] = {{100, 30, 80, 0}, {100, 60, 100, 10}, {50, 0, 0, 0}};
    for (const auto& c : cases) {
        setBox(c.stone, c.fstone, 100);
        http->clearSent();
        http->answerOnce("box/box_extend", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        CCBSceneShopExpansionBox* scene = openBox();
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("boxShopExpansion_ok");
        scene->pressedDialogButtonName("boxShopExpansion_ok");  // a second OK while busy sends nothing
        ASSERT_EQ(sentTo("box/box_extend"), 1u) << c.stone << "/" << c.fstone;
        const std::string body = lastBody("box/box_extend");
        EXPECT_NE(body.find("\"coin\":" + std::to_string(c.stone + c.fstone - 50)), std::string::npos) << body;
        EXPECT_NE(body.find(R"("client_type":2)"), std::string::npos) << body;
        host.advance(0.2f);
        EXPECT_EQ(player().boxMax, 105);
        EXPECT_EQ(player().stone, c.stoneAfter);
        EXPECT_EQ(player().fstone, c.fstoneAfter);
        ASSERT_NE(scene->getSceneDialog(), nullptr);
        EXPECT_EQ(buttonNames(scene->getSceneDialog()), std::vector<std::string>{"boxShopExpansionSuccess_ok"});
        EXPECT_TRUE(scene->getSceneDialog()->isModal());
        scene->pressedDialogButtonName("boxShopExpansionSuccess_ok");
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneShopMall.ccbi");
    }
}

TEST_F(ShopExpansionTest, ShortGemsPayUnderTheScenesTagAndTheBalanceReturnsToTheMall)
{
    const struct {
        const char* file;
        int tag;
        const char* request;
    } cases[] = {
        {"CCBSceneShopExpansionBox.ccbi", AndroidPay::kTagShopExpansionBox, "box/box_extend"},
        {"CCBSceneShopExpansionMap.ccbi", AndroidPay::kTagShopExpansionMap, "box/box_map_extend"},
    };
    for (const auto& c : cases) {
        setBox(30, 19, 100);
        http->clearSent();
        CCBSceneShopExpansionBox* scene = show<CCBSceneShopExpansionBox>(c.file);
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("boxShopExpansion_ok");
        EXPECT_EQ(sentTo(c.request), 0u);
        ASSERT_NE(scene->getSceneDialog(), nullptr);
        EXPECT_EQ(buttonNames(scene->getSceneDialog()), std::vector<std::string>{"boxShopGoGemShop_ok"});
        scene->pressedDialogButtonName("boxShopGoGemShop_ok");
        EXPECT_EQ(AndroidPay::sharedinstance()->getScene(c.tag), scene) << c.file;
        http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                         FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": 549, "total_free": 19}})"));
        shell::PublisherSdk::firePayFinished(500);
        host.advance(0.2f);
        EXPECT_EQ(player().stone, 530);
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneShopMall.ccbi") << c.file;
    }
}

TEST_F(ShopExpansionTest, TheMapExpansionGrowsTheMapBox)
{
    setBox(100, 0, 100, 40);
    http->answerOnce("box/box_map_extend", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    auto* scene = show<CCBSceneShopExpansionMap>("CCBSceneShopExpansionMap.ccbi");
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("boxShopExpansion_ok");
    host.advance(0.2f);
    EXPECT_EQ(player().boxMapMax, 45);
    EXPECT_EQ(player().boxMax, 100);
    EXPECT_EQ(player().stone, 50);
    ASSERT_NE(scene->getSceneDialog(), nullptr);
    EXPECT_TRUE(scene->getSceneDialog()->isModal());
}

// ---- Stamina recovery ----

class ShopStaminaTest : public ShopExpansionTest {
protected:
    ShopStaminaTest()
    {
        writeSceneFile("interface/scene/CCBSceneShopStaminaHeal.ccbi", "CCBSceneShopStaminaHeal",
                       [](SceneFileWriter& file) {
                           addTimelines(file);
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                       });
        loadMaster(R"({"user": {"coin_cost_data": {"1": {"cost_type": 1, "cost": 10}}}})");
    }
    void setStamina(int stone, int fstone, int staminaMax, int stamina)
    {
        loadSave(R"({"player": {"usrId": 10001, "stone": )" + std::to_string(stone) + R"(, "fstone": )" +
                 std::to_string(fstone) + R"(, "staminaMax": )" + std::to_string(staminaMax) + "}}");
        KvSaveDataManager::sharedSaveDataManager()->setStamina(stamina);
    }
};

TEST_F(ShopStaminaTest, StaminaIsRecoveredToItsMaximumUnlessThereIsNothingToRecover)
{
    const struct {
        int stone, fstone, staminaMax, stamina;
        const char* button;
        int staminaAfter, gemsAfter;
    } cases[] = {
        {100, 0, 20, 20, "buttonStaminaHealNoneed", 20, 100},
        {100, 0, 5, 2, "buttonStaminaHealNoneed", 2, 100},
        {100, 0, 20, 25, "buttonStaminaHealSuccess", 20, 90},
        {4, 6, 20, 3, "buttonStaminaHealSuccess", 20, 0},
        {4, 5, 20, 3, "buttonStaminaHealGoGemShop", 3, 9},
    };
    for (const auto& c : cases) {
        setStamina(c.stone, c.fstone, c.staminaMax, c.stamina);
        http->clearSent();
        http->answerOnce("update/stamina_heal", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        auto* scene = show<CCBSceneShopStaminaHeal>("CCBSceneShopStaminaHeal.ccbi");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getSceneDialog(), nullptr);
        EXPECT_EQ(buttonNames(scene->getSceneDialog()),
                  (std::vector<std::string>{"buttonStaminaHealCancel", "buttonStaminaHealConfirm"}));
        scene->pressedDialogButtonName("buttonStaminaHealConfirm");
        host.advance(0.2f);
        const bool heals = std::string(c.button) == "buttonStaminaHealSuccess";
        EXPECT_EQ(sentTo("update/stamina_heal"), heals ? 1u : 0u) << c.staminaMax << "/" << c.stamina;
        ASSERT_NE(scene->getSceneDialog(), nullptr);
        EXPECT_EQ(buttonNames(scene->getSceneDialog()), std::vector<std::string>{c.button}) << c.stamina;
        EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getStamina(), c.staminaAfter);
        EXPECT_EQ(player().stone + player().fstone, c.gemsAfter);
    }
    auto* scene = running<CCBSceneShopStaminaHeal>();
    scene->pressedDialogButtonName("buttonStaminaHealGoGemShop");
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagShopStaminaHeal), scene);
}

// ---- Friend expansion ----

class ShopFriendTest : public ShopExpansionTest {
protected:
    ShopFriendTest()
    {
        writeSceneFile("interface/scene/CCBSceneShopExpansionFriend.ccbi", "CCBSceneShopExpansionFriend",
                       [](SceneFileWriter& file) {
                           addTimelines(file);
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                       });
        for (const char* next : {"CCBSceneQuest.ccbi", "CCBSceneGacha.ccbi", "CCBSceneShopGem.ccbi"}) {
            writeScene(next);
        }
        loadMaster(R"({"user": {"coin_cost_data": {"3": {"cost_type": 1, "cost": 10}}}})");
    }
    void setFriends(int stone, int friendMax)
    {
        loadSave(R"({"player": {"usrId": 10001, "stone": )" + std::to_string(stone) + R"(, "fstone": 0, "friendMax": )" +
                 std::to_string(friendMax) + "}}");
    }
    CCBSceneShopExpansionFriend* open(CCObject* from = nullptr)
    {
        return show<CCBSceneShopExpansionFriend>("CCBSceneShopExpansionFriend.ccbi", from);
    }
};

TEST_F(ShopFriendTest, TheListIsOfferedUpTo95AndShortGemsLeadToTheGemList)
{
    const struct {
        int friendMax;
        const char* button;
    } cases[] = {{95, "friendShopExpansion_ok"}, {96, "friendShopFriendExpansionFull_ok"}};
    for (const auto& c : cases) {
        setFriends(100, c.friendMax);
        CCBSceneShopExpansionFriend* scene = open();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getSceneDialog(), nullptr);
        EXPECT_EQ(buttonNames(scene->getSceneDialog()).back(), c.button) << c.friendMax;
    }
    setFriends(9, 50);
    CCBSceneShopExpansionFriend* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("friendShopExpansion_ok");
    EXPECT_EQ(sentTo("friend/friend_extend"), 0u);
    EXPECT_EQ(buttonNames(scene->getSceneDialog()), std::vector<std::string>{"friendShopGoGemShop_ok"});
    scene->pressedDialogButtonName("friendShopGoGemShop_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopGem.ccbi");
}

TEST_F(ShopFriendTest, TheSuccessHoldsInputThroughTheFanfareThenReturnsToItsOrigin)
{
    setFriends(100, 50);
    http->answerOnce("friend/friend_extend", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCInteger* fromQuest = CCInteger::create(CCBSceneShopExpansionFriend::kReturnQuest);
    CCBSceneShopExpansionFriend* scene = open(fromQuest);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("friendShopExpansion_ok");
    EXPECT_NE(lastBody("friend/friend_extend").find(R"("player":{"stone":99})"), std::string::npos)
        << lastBody("friend/friend_extend");
    host.advance(0.1f);
    EXPECT_EQ(player().friendMax, 55);
    EXPECT_EQ(player().stone, 90);
    EXPECT_TRUE(scene->isHandingOver());
    ASSERT_NE(scene->getSceneDialog(), nullptr);
    EXPECT_FALSE(scene->getSceneDialog()->isModal());
    scene->pressedDialogButtonName("friendShopExpansionSuccess_ok");
    scene->keyBackClicked();
    host.advance(0.2f);
    EXPECT_EQ(currentScene(), "CCBSceneShopExpansionFriend.ccbi");
    host.advance(0.5f);  // the fanfare's length (none in the test bank) and the margin
    EXPECT_FALSE(scene->isHandingOver());
    scene->pressedDialogButtonName("friendShopExpansionSuccess_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
}

// ---- Medal exchange list ----

class ShopMedalTest : public ShopGemFamilyTest {
protected:
    ShopMedalTest()
    {
        MedalRewardDataList::clear();
        CCBSceneShopMedalExchange::m_bScrollSaveFlag = false;
        writeSceneFile("interface/scene/CCBSceneShopMedalExchange.ccbi", "CCBSceneShopMedalExchange",
                       [](SceneFileWriter& file) {
                           addTimelines(file);
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                           file.root().add(member("CCNode", "_ccbButtonNode"));
                           file.root().add(member("CCBScenePartsListScrollView", "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 200)));
                           file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
                           file.root().add(member("CCLabelBMFont", "_ccbLabelHaveCnt"));
                           file.root().add(member("CCLabelBMFont", "_text_PossessNum"));
                           file.root().add(member("CCNode", "_ccbHaveCntNode"));
                       });
        writeSceneFile(CCBScenePartsMedalReward::kFile, "CCBScenePartsMedalReward", [](SceneFileWriter& file) {
            for (const char* name : {"_ccbRewardName", "_ccbCountCount", "_ccbDateDate", "_ccbMedalMedal"}) {
                file.root().add(member("CCLabelTTF", name));
            }
            file.root().add(member("CCNode", "_ccbRewardIcon"));
            // The list places a row 135 points above its slot's top (as the sample pack's row).
            file.root().add(member("CCControlButton", "m_ccbButtonYes")
                                .set("position", SceneValue::position(270, -230))
                                .set("preferedSize", SceneValue::size(80, 40))
                                .set("ccControl", SceneValue::blockCCControl("pressedConfirmYes:",
                                                                             kSceneTargetDocumentRoot, 32)));
        });
        for (const char* next : {"CCBSceneShopMedalExchangeConfirm.ccbi", "CCBSceneShopMedalExchangeMapMax.ccbi"}) {
            writeScene(next);
        }
    }
    ~ShopMedalTest() override
    {
        MedalRewardDataList::clear();
        CCBSceneShopMedalExchange::m_bScrollSaveFlag = false;
        ItemListDataList::clear();
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }
    void setMedals(int medal)
    {
        loadSave(R"({"player": {"usrId": 10001, "medal": )" + std::to_string(medal) + "}}");
    }
    static std::string rewards(int count)
    {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += std::string(i ? "," : "") + R"({"season_id": 1, "reward_id": )" + std::to_string(i + 1) +
                    R"(, "reward_name": "r", "item_type": 1, "item_id": 1, "item_count": 1, "required_medal": 30})";
        }
        return "[" + list + "]";
    }
    CCBSceneShopMedalExchange* open(const std::string& reply)
    {
        http->answerOnce("medal/item_list", FakeHttpAnswer::respond(reply));
        CCBSceneShopMedalExchange* scene = show<CCBSceneShopMedalExchange>("CCBSceneShopMedalExchange.ccbi");
        host.advance(0.3f);
        return scene;
    }
};

TEST_F(ShopMedalTest, TheLabelShowsTheHeldMedalsAndAZeroReplyCountKeepsThem)
{
    const struct {
        int stored;
        int replied;
        const char* label;
        int after;
    } cases[] = {{40, 0, "40", 40}, {40, 55, "55", 55}, {40, -3, "0", -3}};
    for (const auto& c : cases) {
        setMedals(c.stored);
        CCBSceneShopMedalExchange* scene =
            open(R"({"result_code": 1, "medal_count": )" + std::to_string(c.replied) + R"(, "list": )" + rewards(2) + "}");
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->isReady());
        EXPECT_EQ(scene->getMedalLabel()->getString(), std::string(c.label)) << c.replied;
        EXPECT_EQ(player().medal, c.after);
        EXPECT_EQ(MedalRewardDataList::rewardList.size(), 2u);
    }
}

TEST_F(ShopMedalTest, ARewardLeadsToItsConfirmationTheMapNoticeOrTheTooFewDialog)
{
    MedalRewardData map;
    map.item_type = CCBSceneShopMedalExchange::kItemTypeMap;
    map.item_count = 2;
    map.required_medal = 30;
    EXPECT_STREQ(CCBSceneShopMedalExchange::nextSceneOf(map, 30, 11, 10), "CCBSceneShopMedalExchangeMapMax.ccbi");
    EXPECT_STREQ(CCBSceneShopMedalExchange::nextSceneOf(map, 30, 12, 10), "CCBSceneShopMedalExchangeConfirm.ccbi");
    EXPECT_EQ(CCBSceneShopMedalExchange::nextSceneOf(map, 29, 12, 10), nullptr);

    setMedals(29);
    CCBSceneShopMedalExchange* scene = open(R"({"result_code": 1, "medal_count": 0, "list": )" + rewards(1) + "}");
    ASSERT_NE(scene, nullptr);
    MedalRewardDataList::selectedIndex = 0;
    scene->eventButtonTouched(nullptr);
    ASSERT_NE(scene->getMedalDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getMedalDialog()), std::vector<std::string>{"butonInsufficientMedal"});
    EXPECT_FALSE(scene->isReady());
    scene->pressedDialogButtonName("butonInsufficientMedal");
    EXPECT_TRUE(scene->isReady());

    setMedals(30);  // equal medals are enough
    scene->eventButtonTouched(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopMedalExchangeConfirm.ccbi");
}

TEST_F(ShopMedalTest, TheOffsetIsKeptForTheConfirmationButNotAfterAFooterLeave)
{
    setMedals(100);
    const std::string reply = R"({"result_code": 1, "medal_count": 0, "list": )" + rewards(6) + "}";
    CCBSceneShopMedalExchange* scene = open(reply);
    ASSERT_NE(scene, nullptr);
    const CCPoint moved(0.f, scene->getScrollView()->minContainerOffset().y + 40.f);
    scene->getScrollView()->setContentOffset(moved);
    MedalRewardDataList::selectedIndex = 1;
    scene->eventButtonTouched(nullptr);
    host.advance(0.5f);
    ASSERT_EQ(currentScene(), "CCBSceneShopMedalExchangeConfirm.ccbi");

    scene = open(reply);
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getScrollView()->getContentOffset().y, moved.y);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    host.advance(0.5f);
    scene = open(reply);
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getScrollView()->getContentOffset().y, scene->getScrollView()->minContainerOffset().y);
}

// Through the touch dispatcher the list hears the finger as well as the button, whose own touch
// end comes first: a tap chooses and keeps the offset for the return, a drag that moved the list
// does neither.
TEST_F(ShopMedalTest, AFingerOnTheListKeepsTheOffsetOnATapButNotAfterADrag)
{
    setMedals(100);
    for (const float drag : {30.f, 0.f}) {
        CCBSceneShopMedalExchange::m_bScrollSaveFlag = false;
        CCBSceneShopMedalExchange* scene =
            open(R"({"result_code": 1, "medal_count": 0, "list": )" + rewards(1) + "}");
        ASSERT_NE(scene, nullptr);
        auto* cell = dynamic_cast<CCBScenePartsMedalReward*>(
            scene->getList()->getChildByTag(CCBScenePartsListMedalReward::kRowTagBase));
        ASSERT_NE(cell, nullptr);
        fingerOn(cell->getButtonYes(), drag);
        EXPECT_EQ(CCBSceneShopMedalExchange::m_bScrollSaveFlag, drag == 0.f) << drag;
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), drag > 0.f ? "CCBSceneShopMedalExchange.ccbi" : "CCBSceneShopMedalExchangeConfirm.ccbi")
            << drag;
    }
}

TEST_F(ShopMedalTest, AButtonSlidUnderTheCaptionTakesNoTouchUntilScrolledBack)
{
    writeSceneFile("interface/scene/CCBSceneShopMedalExchange.ccbi", "CCBSceneShopMedalExchange",
                   [](SceneFileWriter& file) {
                       addTimelines(file);
                       file.root().add(member("CCBScenePartsCaption", "_ccbCaption")
                                           .set("position", SceneValue::position(0, 150))
                                           .set("anchorPoint", SceneValue::point(0, 0)));
                       file.root().add(member("CCBScenePartsListScrollView", "_ccbScrollView")
                                           .set("contentSize", SceneValue::size(320, 200)));
                   });
    setMedals(100);
    CCBSceneShopMedalExchange* scene = open(R"({"result_code": 1, "medal_count": 0, "list": )" + rewards(6) + "}");
    ASSERT_NE(scene, nullptr);
    auto* cell = dynamic_cast<CCBScenePartsMedalReward*>(
        scene->getList()->getChildByTag(CCBScenePartsListMedalReward::kRowTagBase + 1));
    ASSERT_NE(cell, nullptr);
    CCControlButton* button = cell->getButtonYes();
    ASSERT_NE(button, nullptr);
    const auto bottom = [&] {
        return button->getParent()->convertToWorldSpace(button->getPosition()).y -
               button->getAnchorPoint().y * button->getContentSize().height;
    };
    // The caption's bottom edge is at 150; a button must lie more than 10 points below it.
    const struct {
        float buttonBottom;
        bool touchable;
    } cases[] = {{145.f, false}, {140.f, false}, {135.f, true}, {160.f, false}, {20.f, true}};
    for (const auto& c : cases) {
        CCScrollView* view = scene->getScrollView();
        view->setContentOffset(view->getContentOffset() + CCPoint(0.f, c.buttonBottom - bottom()));
        ASSERT_FLOAT_EQ(bottom(), c.buttonBottom);
        EXPECT_EQ(button->isTouchEnabled(), c.touchable) << c.buttonBottom;
    }
}

TEST_F(ShopMedalTest, TheConfirmationPlacesThePanelByKindAndAYesPressedTwiceLeavesOnce)
{
    writeSceneFile("interface/scene/CCBSceneShopMedalExchangeConfirm.ccbi", "CCBSceneShopMedalExchangeConfirm",
                   [](SceneFileWriter& file) {
                       addTimelines(file);
                       file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                       file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                       file.root().add(member("CCLabelBMFont", "_ccbLabelHaveCnt"));
                   });
    for (const char* cls : {"CCBScenePartsMedalMonsterConfirm", "CCBScenePartsMedalNormalConfirm"}) {
        writeSceneFile(std::string("interface/sceneparts/") + cls + ".ccbi", cls, [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
                file.addSequence(name, 0.1f);
            }
        });
    }
    writeScene("CCBSceneShopMedalExchangeComplete.ccbi");
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 568, kResolutionShowAll);
    const struct {
        int itemType;
        float y;
    } cases[] = {{CCBSceneShopMedalExchangeConfirm::kItemTypeMap, 34.f}, {1, 44.f}};
    for (const auto& c : cases) {
        MedalRewardData reward;
        reward.item_type = c.itemType;
        MedalRewardDataList::rewardList = {reward};
        MedalRewardDataList::selectedIndex = 0;
        auto* scene = show<CCBSceneShopMedalExchangeConfirm>("CCBSceneShopMedalExchangeConfirm.ccbi");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getPanel(), nullptr) << c.itemType;
        EXPECT_FLOAT_EQ(scene->getPanel()->getPosition().y, c.y) << c.itemType;
    }
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);

    auto* scene = running<CCBSceneShopMedalExchangeConfirm>();
    sounds.clear();
    scene->pressedItemButtonYes(nullptr, 0);
    scene->pressedItemButtonYes(nullptr, 0);
    scene->keyBackClicked();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00001"), 1);
    EXPECT_FALSE(played("se_00003"));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopMedalExchangeComplete.ccbi");
}

TEST_F(ShopMedalTest, TheCompletionExchangesReloadsAndWritesTheMedalsAsTheirItem)
{
    writeSceneFile("interface/scene/CCBSceneShopMedalExchangeComplete.ccbi", "CCBSceneShopMedalExchangeComplete",
                   [](SceneFileWriter& file) {
                       addTimelines(file);
                       file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                       file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                       file.root().add(member("CCLabelBMFont", "_ccbLabelHaveCnt"));
                   });
    writeSceneFile("interface/sceneparts/CCBScenePartsMedalNormalComplete.ccbi", "CCBScenePartsMedalNormalComplete",
                   [](SceneFileWriter& file) {
                       for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
                           file.addSequence(name, 0.1f);
                       }
                   });
    const struct {
        const char* load;
        int medals;
    } cases[] = {
        {R"({"result_code": 1})", 70},
        {R"({"result_code": 1, "savedata": {"player": {"usrId": 10001, "medal": 40}}})", 40},
    };
    for (const auto& c : cases) {
        setMedals(70);
        ItemListData medal;
        medal.item_id = CCBSceneShopMedalExchangeComplete::kMedalItemId;
        medal.number = 1;
        ItemListDataList::clear();
        ItemListDataList::setItem(medal);
        MedalRewardData reward;
        reward.season_id = 3;
        reward.reward_id = 8;
        reward.reward_name = "potion";
        reward.item_type = 1;
        MedalRewardDataList::rewardList = {reward};
        MedalRewardDataList::selectedIndex = 0;
        http->clearSent();
        http->hold(true);
        auto* scene = show<CCBSceneShopMedalExchangeComplete>("CCBSceneShopMedalExchangeComplete.ccbi");
        ASSERT_NE(scene, nullptr);
        const std::string body = lastBody("medal/exchange");
        for (const char* part : {R"("reward_id":8)", R"("season_id":3)", R"("reward_name":"potion")"}) {
            EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
        }
        scene->keyBackClicked();  // held until the reload
        http->release(0, FakeHttpAnswer::respond(R"({"result_code": 1})"));
        host.advance(0.1f);
        EXPECT_TRUE(scene->isBusy());
        ASSERT_EQ(http->pending(), 1u);
        EXPECT_NE(http->pendingRequest(0).body.find(R"("cmd":["savedata"])"), std::string::npos);
        http->release(0, FakeHttpAnswer::respond(c.load));
        http->hold(false);
        host.advance(0.1f);
        EXPECT_FALSE(scene->isBusy());
        EXPECT_EQ(currentScene(), "CCBSceneShopMedalExchangeComplete.ccbi");
        EXPECT_EQ(ItemListDataList::getItemCount(CCBSceneShopMedalExchangeComplete::kMedalItemId), c.medals);
        EXPECT_NE(scene->getPanel(), nullptr);
        scene->keyBackClicked();
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneShopMedalExchange.ccbi");
    }
}

TEST_F(ShopMedalTest, TheMapNoticeCountsTheMapsAgainstTheBoxAndOffersThreeWaysOut)
{
    writeStrings("\"CCBSCENESHOPMEDALEXCHANGEMAPMAX_273_0_135\" = \"Maps %d of %d\";\n");
    writeSceneFile("interface/scene/CCBSceneShopMedalExchangeMapMax.ccbi", "CCBSceneShopMedalExchangeMapMax",
                   [](SceneFileWriter& file) {
                       addTimelines(file);
                       file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                       file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                   });
    const struct {
        const char* button;
        const char* scene;
        const char* sound;
    } cases[] = {
        {"button_go_quest", "CCBSceneExtraMapList.ccbi", "se_00001"},
        {"button_send_monster", "CCBScenePowerUpBaseSelectMap.ccbi", "se_00001"},
        {"button_sell_map", "CCBSceneExtraMapSell.ccbi", "se_00001"},
        {"http_errdig_ok", "CCBSceneShop.ccbi", "se_00001"},
        {nullptr, "CCBSceneShopMedalExchange.ccbi", "se_00003"},  // the back key
    };
    for (const auto& c : cases) {
        writeScene(c.scene);
        loadSave(R"({"player": {"usrId": 10001, "boxMapMax": 3},
                     "magicmap": {"0": {"serialid": 1}, "1": {"serialid": 2}, "2": {"serialid": 3}}})");
        auto* scene = show<CCBSceneShopMedalExchangeMapMax>("CCBSceneShopMedalExchangeMapMax.ccbi");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getNotice(), nullptr);
        EXPECT_EQ(itemText(scene->getNotice(), "info_2"), "Maps 3 of 3");
        EXPECT_EQ(buttonNames(scene->getNotice()),
                  (std::vector<std::string>{"button_go_quest", "button_send_monster", "button_sell_map"}));
        EXPECT_FLOAT_EQ(scene->getNotice()->getPosition().y, 220.f);
        sounds.clear();
        if (c.button) {
            scene->pressedDialogButtonName(c.button);
        } else {
            scene->keyBackClicked();
        }
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), c.sound), 1) << c.scene;
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.scene);
    }
    EXPECT_FLOAT_EQ(CCBSceneShopMedalExchangeMapMax::noticeY(512.f), 240.f);
    EXPECT_FLOAT_EQ(CCBSceneShopMedalExchangeMapMax::noticeY(568.f), 255.f);
}

// ---- Against the local game server ----

class ShopPagesServerTest : public SceneServerTest {
protected:
    ~ShopPagesServerTest() override
    {
        MedalRewardDataList::clear();
        ItemListDataList::clear();
    }
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        shell::StoreBilling::notifications().clear();
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class Scene>
    static Scene* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene ? dynamic_cast<Scene*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    std::string log() { return server.command(R"({"cmd": "log"})"); }
    bool logged(const std::string& path) { return log().find(path) != std::string::npos; }
    // The product list shown and its first product pressed: the purchase scene has started.
    CCBSceneShopGemPurchase* buyFirstProduct()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneShopGem.ccbi"), "SceneIn", nullptr);
        if (!scene) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.advance(0.5f);
        auto* list = running<CCBSceneShopGem>();
        if (!list) {
            return nullptr;
        }
        list->getList()->pressedListButton(dynamic_cast<CCBScenePartsListButton*>(list->getList()->getButtonTag(0)));
        if (!waitFor([] { return running<CCBSceneShopGemPurchase>() != nullptr; })) {
            return nullptr;
        }
        return running<CCBSceneShopGemPurchase>();
    }
};

TEST_F(ShopPagesServerTest, AStorePurchaseRunsStartFinishAndLoadAndACancelIsReported)
{
    SavePlayerData before;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&before);
    CCBSceneShopGemPurchase* purchase = buyFirstProduct();
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(waitFor([&] { return logged("payment_android/start"); }));
    ASSERT_TRUE(waitFor([] { return !shell::ShellBridge::callsTo("AppBillingUtil", "purchaseItem").empty(); }));
    const int bought = purchase->getPaymentManager()->getItemVolume();
    const int boughtFree = purchase->getPaymentManager()->getItemVolumeFree();
    shell::StoreBilling::notifications().push_back({"gem", "receipt-e2e"});
    shell::StoreBilling::fireStoreCallback(-1);
    ASSERT_TRUE(waitFor([&] { return purchase->getPurchaseDialog() != nullptr; }));
    EXPECT_EQ(buttonNames(purchase->getPurchaseDialog()), std::vector<std::string>{"buttonGemPurchaseSuccess"});
    SavePlayerData after;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&after);
    EXPECT_EQ(after.stone, before.stone + bought);
    EXPECT_EQ(after.fstone, before.fstone + boughtFree);

    purchase = buyFirstProduct();
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(waitFor([] { return shell::ShellBridge::callsTo("AppBillingUtil", "purchaseItem").size() == 2; }));
    shell::StoreBilling::fireStoreCallback(0);
    ASSERT_TRUE(waitFor([&] { return logged("payment_android/cancel"); }));
    ASSERT_TRUE(waitFor([&] { return purchase->getPurchaseDialog() != nullptr; }));
    EXPECT_EQ(buttonNames(purchase->getPurchaseDialog()), std::vector<std::string>{"buttonGemPurchaseCancel"});
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

TEST_F(ShopPagesServerTest, BoxAndMapExpansionsSendTheirRequestsAndGrowTheirBoxes)
{
    KvCommon::setDynamicItemMax(500);
    SavePlayerData before;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&before);
    for (const char* file : {"CCBSceneShopExpansionBox.ccbi", "CCBSceneShopExpansionMap.ccbi"}) {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath(file), "SceneIn", nullptr);
        ASSERT_NE(scene, nullptr);
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.advance(0.5f);
        auto* expansion = running<CCBSceneShopExpansionBox>();
        ASSERT_NE(expansion, nullptr) << file;
        expansion->pressedDialogButtonName("boxShopExpansion_ok");
        ASSERT_TRUE(waitFor([&] { return expansion->getSceneDialog() != nullptr; })) << file;
        EXPECT_EQ(buttonNames(expansion->getSceneDialog()), std::vector<std::string>{"boxShopExpansionSuccess_ok"});
    }
    EXPECT_TRUE(logged("box/box_extend"));
    EXPECT_TRUE(logged("box/box_map_extend"));
    SavePlayerData after;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&after);
    EXPECT_EQ(after.boxMax, before.boxMax + 5);
    EXPECT_EQ(after.boxMapMax, before.boxMapMax + 5);
    EXPECT_EQ(after.stone + after.fstone, before.stone + before.fstone - 2) << "one gem each at the fixture's price";
    // The server took the same gems, free gems first, and keeps the new places.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const std::string& kept : {"\"stone\":" + std::to_string(after.stone) + ",",
                                   "\"fstone\":" + std::to_string(after.fstone) + ",",
                                   "\"boxMax\":" + std::to_string(after.boxMax) + ",",
                                   "\"boxMapMax\":" + std::to_string(after.boxMapMax) + ","}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }
    KvCommon::setDynamicItemMax(0);
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

TEST_F(ShopPagesServerTest, AStaminaRecoverySendsItsRequestAndFillsTheStamina)
{
    SavePlayerData before;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&before);
    ASSERT_GT(before.staminaMax, CCBSceneShopStaminaHeal::kLeastMaximum);
    KvSaveDataManager::sharedSaveDataManager()->setStamina(before.staminaMax - 3);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneShopStaminaHeal.ccbi"), "SceneIn", nullptr);
    ASSERT_NE(scene, nullptr);
    host.runScene(scene);
    host.advance(0.5f);
    auto* heal = running<CCBSceneShopStaminaHeal>();
    ASSERT_NE(heal, nullptr);
    heal->pressedDialogButtonName("buttonStaminaHealConfirm");
    ASSERT_TRUE(waitFor([&] { return logged("update/stamina_heal"); }));
    ASSERT_TRUE(waitFor([&] {
        return heal->getSceneDialog() && buttonNames(heal->getSceneDialog()) ==
                                             std::vector<std::string>{"buttonStaminaHealSuccess"};
    }));
    SavePlayerData after;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&after);
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getStamina(), before.staminaMax);
    EXPECT_EQ(after.stone + after.fstone, before.stone + before.fstone - 1) << "the fixture's price is one gem";
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

TEST_F(ShopPagesServerTest, AMedalExchangeRunsListConfirmExchangeAndLoad)
{
    MedalRewardDataList::clear();
    CCBSceneShopMedalExchange::m_bScrollSaveFlag = false;
    ItemListDataList::clear();
    ItemListData held;  // the medals as the item list knows them
    held.item_id = CCBSceneShopMedalExchangeComplete::kMedalItemId;
    ItemListDataList::setItem(held);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene =
        manager->createScene(manager->getSceneFilePath("CCBSceneShopMedalExchange.ccbi"), "SceneIn", nullptr);
    ASSERT_NE(scene, nullptr);
    host.runScene(scene);
    auto* list = running<CCBSceneShopMedalExchange>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->isReady(); }));
    EXPECT_EQ(list->getMedalLabel()->getString(), std::string("120"));
    ASSERT_EQ(MedalRewardDataList::rewardList.size(), 3u);
    const MedalRewardData gold = MedalRewardDataList::rewardList[0];
    const MedalRewardData monster = MedalRewardDataList::rewardList[2];
    EXPECT_EQ(gold.acquired_num, 0);
    ASSERT_EQ(gold.item_type, 1);
    ASSERT_EQ(monster.item_type, 4);
    SavePlayerData before;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&before);
    const int boxBefore = KvSaveDataManager::sharedSaveDataManager()->getMonsterDataNum();
    // Reward i exchanged through confirmation and completion; the scene back on the list after.
    const auto exchange = [&](int index) {
        MedalRewardDataList::selectedIndex = index;
        running<CCBSceneShopMedalExchange>()->eventButtonTouched(nullptr);
        ASSERT_TRUE(waitFor([] { return running<CCBSceneShopMedalExchangeConfirm>() != nullptr; }));
        auto* confirm = running<CCBSceneShopMedalExchangeConfirm>();
        EXPECT_NE(confirm->getPanel(), nullptr) << "the sample pack's panel";
        confirm->pressedItemButtonYes(nullptr, 0);
        ASSERT_TRUE(waitFor([] { return running<CCBSceneShopMedalExchangeComplete>() != nullptr; }));
        auto* complete = running<CCBSceneShopMedalExchangeComplete>();
        ASSERT_TRUE(waitFor([&] { return !complete->isBusy(); }));
        EXPECT_NE(complete->getPanel(), nullptr);
        complete->pressedItemButtonYes(nullptr, 0);
        ASSERT_TRUE(waitFor([] {
            auto* again = running<CCBSceneShopMedalExchange>();
            return again && again->isReady();
        }));
    };
    exchange(0);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(logged("medal/exchange"));
    SavePlayerData after;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&after);
    EXPECT_EQ(after.medal, 120 - gold.required_medal) << "the reloaded save";
    EXPECT_EQ(after.coin, before.coin + gold.item_count) << "the reward's gold in the reloaded save";
    EXPECT_EQ(ItemListDataList::getItemCount(CCBSceneShopMedalExchangeComplete::kMedalItemId), after.medal);
    ASSERT_EQ(MedalRewardDataList::rewardList.size(), 3u);
    EXPECT_EQ(MedalRewardDataList::rewardList[0].acquired_num, 1);
    EXPECT_EQ(running<CCBSceneShopMedalExchange>()->getMedalLabel()->getString(), std::to_string(after.medal));

    // A monster reward: the reloaded box holds it under a new inventory id, as the server's does.
    exchange(2);
    if (HasFatalFailure()) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getPlayerData(&after);
    EXPECT_EQ(after.medal, 120 - gold.required_medal - monster.required_medal);
    EXPECT_EQ(save->getMonsterDataNum(), boxBefore + 1);
    EXPECT_EQ(save->getSerialIdFromInventoryId(7), monster.item_id) << "past the box's highest id, 6";
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const std::string& kept : {"\"coin\":" + std::to_string(before.coin + gold.item_count) + ",",
                                   "\"medal\":" + std::to_string(after.medal), std::string(R"("0007":{"serialid":100000002,"lv":1)")}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

} // namespace
} // namespace ccb_test
