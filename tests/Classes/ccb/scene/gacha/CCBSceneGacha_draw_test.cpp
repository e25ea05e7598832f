// The gem draw: the affordable count, the limited gacha, the draw dialog with its free-draw
// lines and countdown, the request chain and the reply into the result and the save, and the
// payment when the gems fall short. The staging scenes: maps dressed by count and rarity, the
// taps and timelines. The map result: one map with its jingle, the icon grid, the bonus
// dialog and the three ways on.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendStage.h"
#include "ccb/scene/gacha/CCBSceneGachaRareStage.h"
#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"
#include "shell/ShellBridge.h"
#include "shell/audio/AudioKit.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kStrings =
    "\"DIALOGITEMTEXT_121_0\" = \"Gems: %d\";\n"
    "\"DIALOGITEMTEXT_116_0\" = \"One draw: %d\";\n"
    "\"CCBSCENEGACHARAREWARRIOR_297_0\" = \"Free draw\";\n"
    "\"DIALOGITEMTEXT_118_0\" = \"%d draws: %d\";\n"
    "\"DIALOGITEMTEXT_124_0\" = \"Pay %d gems for %d draws?\";\n"
    "\"CCBSCENEGACHAFRIEND_1\" = \"Free draws left: %d\";\n"
    "\"CCBSCENEGACHAFRIEND_2\" = \"Next in %02d:%02d:%02d\";\n"
    "\"DIALOGITEMTEXT_69_0\" = \"Purchase failed\";\n"
    "\"CCBSCENEGACHAFRIENDRESULT_313_0\" = \"You got %d map(s)\";\n"
    "\"CCBSCENEGACHAFRIENDRESULT_916_0\" = \"%d map(s) opened\";\n"
    "\"CCBSCENEGACHAFRIENDRESULT_1051_0\" = \"Bonus\";\n";

// Maps of every rarity the scenes tell apart: serial id 10 + rarity, quest 90090101.
std::string masterJson()
{
    std::string maps;
    for (int rarity : {0, 2, 3, 5, 6, 7, 8, 9}) {
        maps += (maps.empty() ? "\"" : ", \"") + std::to_string(10 + rarity) + R"(": {"name": "Map )" +
                std::to_string(rarity) + R"(", "rarity": )" + std::to_string(rarity) +
                R"(, "quest_id": 90090101, "monster_id": )" + std::to_string(100000000 + rarity) + "}";
    }
    return R"({"scenario": {"extra_data": {)" + maps +
           R"(}, "quest_data": {"90090101": {"name": "Cave", "area_id": 909}}}})";
}

class GachaDrawTest : public ShopFamilyTest {
protected:
    GachaDrawTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings(kStrings);
        loadMaster(masterJson());
        AndroidPay::registerEntryPoints();  // as the library's load does; an earlier test may have reset them
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
        for (const char* picture : {"images/layout/map_gold.png", "images/layout/map_silver.png",
                                    "images/layout/magicmap_1.png", "images/layout/magicmap_2.png",
                                    "images/layout/magicmap_3.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        DungeonClearInfo::setIsChangedGacha(2, false);
        GachaResultData::initGachaState(-1, 0, 0);
        GachaResultData::resetOmakeResultMessage();
        GachaResultDispInfo::setShowed(false);
        KvCommon::setServerClock(1700000000);
    }
    ~GachaDrawTest() override
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap.clear();
        GachaResultData::initGachaState(-1, 0, 0);
        GachaResultData::sDrowLimitedGacha = false;
        DungeonClearInfo::setCurrentLanguage(0);
    }
    void setSave(int stone, int fstone, int maps = 0, int boxMapMax = 5)
    {
        std::string magic;
        for (int i = 1; i <= maps; ++i) {
            magic += (i > 1 ? ", \"" : "\"") + std::to_string(i) + R"(": {"serialid": 15, "mapkeyid": )" +
                     std::to_string(i) + "}";
        }
        loadSave(R"({"player": {"usrId": 10001, "rank": 12, "stone": )" + std::to_string(stone) +
                 R"(, "fstone": )" + std::to_string(fstone) + R"(, "boxMapMax": )" + std::to_string(boxMapMax) +
                 R"(}, "magicmap": {)" + magic + R"(}, "questInfo": {"area": 1, "quest": 10010101, "team": 2}})");
    }
    static void selectLayout(int cost, double discount, const std::string& gachaId = "g1",
                             const std::string& next = "", int freeTimes = 0)
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        CCDictionary* layout = CCDictionary::create();
        layout->setObject(CCInteger::create(1), "buttonType");
        layout->setObject(CCInteger::create(cost), "cost");
        layout->setObject(CCString::create("Gem draw"), "buttonName");
        layout->setObject(CCString::create(gachaId), "gachaid");
        layout->setObject(CCString::create(next), "next_valid_time");
        layout->setObject(CCInteger::create(freeTimes), "left_free_times");
        layout->setObject(CCDouble::create(discount), "ten_time_discount");
        layout->retain();
        CCBSceneGacha::selectedGachaLayout = layout;
    }
    CCBSceneGachaRareWarrior* openDraw() { return show<CCBSceneGachaRareWarrior>("CCBSceneGachaRareWarrior.ccbi"); }
    int count(const char* sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    static std::string picture(CCSprite* sprite)
    {
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    static bool endsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    static void setMaps(int type, int count, const std::vector<int>& rarities, const std::vector<int>& news = {})
    {
        GachaResultData::initGachaState(type, count, 0);
        for (size_t i = 0; i < rarities.size(); ++i) {
            GachaMapData map;
            map.serialid = 10 + rarities[i];
            map.rarity = rarities[i];
            map.inventoryId = 900 - static_cast<int>(i);  // reply order is not inventory order
            map.getnew = std::find(news.begin(), news.end(), static_cast<int>(i)) != news.end() ? 1 : 0;
            GachaResultData::mapDataList.push_back(map);
        }
    }
};

// ---- The gem draw ----

TEST_F(GachaDrawTest, TheAffordableCountFollowsThePriceTheDiscountAndTheLimits)
{
    const struct {
        int cost;
        double discount;
        int gems;
        const char* gachaId;
        int drawable;
        bool pluralPays;  // the ten-draw button starts the payment instead of the confirmation
        const char* priceLine;
    } cases[] = {
        {50, 0.9, 449, "g1", 8, true, "One draw: 50"},
        {50, 0.9, 450, "g1", 10, false, "One draw: 50"},
        {50, 1.0, 2000, "g1", 10, false, "One draw: 50"},
        {50, 1.0, 2000, "GA5x", 1, true, "One draw: 50"},
        {50, 1.0, 0, "GA5x", 0, true, "One draw: 50"},
        {0, 1.0, 0, "g1", 1, true, "Free draw"},
        {50, 0.0, 500, "g1", 10, false, "One draw: 50"},  // a discount truncating to 0 counts as none
        {50, 0.0, 450, "g1", 9, true, "One draw: 50"},
    };
    for (const auto& c : cases) {
        setSave(c.gems, 0);
        selectLayout(c.cost, c.discount, c.gachaId);
        CCBSceneGachaRareWarrior* scene = openDraw();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getDrawableCount(), c.drawable) << c.gems << " " << c.discount;
        EXPECT_EQ(GachaResultData::sDrowLimitedGacha, std::string(c.gachaId) == "GA5x");
        ASSERT_NE(scene->getDrawDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getDrawDialog(), "info_2"), c.priceLine);
        const size_t before = payCalls();
        scene->pressedDialogButtonName("gacha_button_plural_ok");
        EXPECT_EQ(payCalls() - before, c.pluralPays ? 1u : 0u) << c.gems;
        EXPECT_EQ(scene->getConfirmDialog() != nullptr, !c.pluralPays);
        EXPECT_EQ(scene->getDrawDialog(), nullptr);
        if (!c.pluralPays) {
            const std::string price = std::to_string(static_cast<int>(c.cost * 10 * c.discount));
            EXPECT_EQ(itemText(scene->getConfirmDialog(), "info_1"), "Pay " + price + " gems for 10 draws?");
        }
    }
    for (int gems : {449, 450, 2000, 9}) {
        EXPECT_EQ(CCBSceneGachaRareWarrior::drawableCount(50, 0.0, gems),
                  CCBSceneGachaRareWarrior::drawableCount(50, 1.0, gems));
    }
}

TEST_F(GachaDrawTest, TheDialogShowsAtMost9999999GemsAndAFullBoxGoesBackToTheMenu)
{
    setSave(12000000, 5);
    selectLayout(50, 0.9);
    CCBSceneGachaRareWarrior* scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(itemText(scene->getDrawDialog(), "info_1"), "Gems: 9999999");
    EXPECT_EQ(itemText(scene->getDrawDialog(), "info_3"), "10 draws: 450");

    setSave(100, 0, 5, 5);
    scene = show<CCBSceneGachaRareWarrior>("CCBSceneGachaRareWarrior.ccbi", "SceneIn", 1.f / 60.f);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getDrawDialog(), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

TEST_F(GachaDrawTest, FreeDrawLinesAndTheCountdownSwitchToTheFreeButton)
{
    setSave(100, 0);
    selectLayout(50, 0.9, "g1", "", 0);
    CCBSceneGachaRareWarrior* scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFreeLine(), nullptr) << "no free draws: no lines";
    EXPECT_EQ(buttonNames(scene->getDrawDialog()),
              (std::vector<std::string>{"gacha_button_ok", "gacha_button_plural_ok"}));

    selectLayout(50, 0.9, "g1", "1699999000", 1);  // a past time: the free draw now
    scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(buttonNames(scene->getDrawDialog()),
              (std::vector<std::string>{"gacha_button_free", "gacha_button_plural_ok"}));
    ASSERT_NE(scene->getFreeLine(), nullptr);
    EXPECT_EQ(std::string(scene->getCountdownLine()->getString()), "");

    selectLayout(50, 0.9, "g1", "99999999999", 1);  // beyond the int range of seconds: still ahead
    scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(buttonNames(scene->getDrawDialog()),
              (std::vector<std::string>{"gacha_button_ok", "gacha_button_plural_ok"}));

    selectLayout(50, 0.9, "g1", "1700003725", 2);  // 1 h 2 min 5 s ahead
    scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(buttonNames(scene->getDrawDialog()),
              (std::vector<std::string>{"gacha_button_ok", "gacha_button_plural_ok"}));
    EXPECT_EQ(std::string(scene->getFreeLine()->getString()), "Free draws left: 2");
    // The server clock runs on with the wall clock: a second may pass while the scene opens.
    const std::string countdown = scene->getCountdownLine()->getString();
    EXPECT_TRUE(countdown == "Next in 01:02:05" || countdown == "Next in 01:02:04") << countdown;
    KvCommon::setServerClock(1700003725);
    host.advance(1.1f);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getDrawDialog()),
              (std::vector<std::string>{"gacha_button_free", "gacha_button_plural_ok"}));
}

// Answers of "gacha/exec" and what each leaves in the result and the save.
TEST_F(GachaDrawTest, TheDrawSendsOnceAndStoresTheReply)
{
    const struct {
        const char* reply;
        int stage;
        size_t maps;
        const char* omake;
        bool mapEntry;  // the option record holds a free-draw entry for the gacha
        const char* entryAfter;
    } cases[] = {
        {R"({"result_code": 1, "info": {"stage": 3}, "magicmap": {"901": {"serialid": 16, "rarity": 6, "mapkeyid": 901},
             "902": {"serialid": 13, "rarity": 3, "mapkeyid": 902}}, "omake": {"message": "A bonus"},
             "next_valid_time": "1700086400", "left_free_times": 0, "summary": {"after_coin": 40, "after_fcoin": 10}})",
         3, 2, "A bonus", true, "1700086400+0"},
        {R"({"result_code": 1, "summary": {"after_coin": 40, "after_fcoin": 10}})", 0, 0, "", false, nullptr},
    };
    for (const auto& c : cases) {
        http->clearSent();
        setSave(100, 50);
        auto& freeDraws = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap;
        freeDraws.clear();
        if (c.mapEntry) {
            freeDraws["g1"] = "0+1";
        }
        selectLayout(50, 0.9);
        http->answerOnce("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answerOnce("gacha/exec", FakeHttpAnswer::respond(c.reply));
        CCBSceneGachaRareWarrior* scene = openDraw();
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        scene->pressedDialogButtonName("gacha_button_ok");
        scene->drawingGacha();  // a second call sends nothing
        EXPECT_EQ(count("se_00133"), 1);
        host.advance(0.1f);
        EXPECT_EQ(sentTo("tool/checkalive"), 1u);
        ASSERT_EQ(sentTo("gacha/exec"), 1u);
        const std::string body = http->lastSent("gacha/exec")->body;
        for (const char* part : {R"("gacha":"rare")", R"("count":1)", R"("gachaid":"g1")", R"("item_id":6666)",
                                 R"("client_type":2)", R"("app_id":100023)", R"("access_token")", R"("uid")",
                                 R"("platform")"}) {
            EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
        }
        EXPECT_EQ(GachaResultData::type, 1);
        EXPECT_EQ(GachaResultData::count, 1);
        EXPECT_EQ(GachaResultData::stage, c.stage);
        EXPECT_EQ(GachaResultData::mapDataList.size(), c.maps);
        EXPECT_EQ(GachaResultData::getOmakeResultMessage(), c.omake);
        EXPECT_EQ(player().stone, 40);
        EXPECT_EQ(player().fstone, 10);
        EXPECT_TRUE(DungeonClearInfo::getIsChangedGacha(2));
        if (c.entryAfter) {
            EXPECT_EQ(freeDraws["g1"], c.entryAfter);
        } else {
            EXPECT_TRUE(freeDraws.empty()) << "no entry is added";
        }
        if (c.maps) {
            EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNum(), 2);
        }
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneGachaRareStage.ccbi");
    }
}

TEST_F(GachaDrawTest, TooFewGemsPayUnderTagSixAndComeBackToTheMenu)
{
    setSave(10, 0);
    selectLayout(50, 0.9);
    http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": 510, "total_free": 0}})"));
    CCBSceneGachaRareWarrior* scene = openDraw();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getDrawableCount(), 0);
    const size_t before = payCalls();
    scene->pressedDialogButtonName("gacha_button_ok");
    EXPECT_EQ(payCalls() - before, 1u);
    EXPECT_EQ(sentTo("tool/checkalive"), 0u);
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagGachaRareWarrior), scene);
    shell::PublisherSdk::firePayFinished(500);
    host.advance(0.1f);
    EXPECT_EQ(player().stone, 510);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");

    setSave(10, 0);
    scene = openDraw();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_plural_ok");
    shell::PublisherSdk::firePayFail();
    host.advance(0.1f);
    ASSERT_NE(scene->getPaymentErrorDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getPaymentErrorDialog(), "info_1"), "Purchase failed");
    scene->pressedDialogButtonName("buttonGemPurchaseError");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

TEST_F(GachaDrawTest, TheConfirmationsNoAndBackReturnToTheDrawDialog)
{
    setSave(1000, 0);
    selectLayout(50, 0.9);
    http->answerOnce("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answerOnce("gacha/exec", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneGachaRareWarrior* scene = openDraw();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_plural_ok");
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    scene->keyBackClicked();
    EXPECT_EQ(scene->getConfirmDialog(), nullptr);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    EXPECT_FALSE(scene->isLeaving());
    scene->pressedDialogButtonName("gacha_button_plural_ok");
    scene->pressedDialogButtonName("gacha_confirm_button_yes");
    EXPECT_EQ(scene->getDrawCount(), 10);
    scene->keyBackClicked();  // drawing: back does nothing
    EXPECT_FALSE(scene->isLeaving());
    host.advance(0.1f);
    const std::string body = http->lastSent("gacha/exec") ? http->lastSent("gacha/exec")->body : "";
    EXPECT_NE(body.find(R"("count":10)"), std::string::npos) << body;
}

// ---- The staging ----

TEST_F(GachaDrawTest, TheStagingDressesMapsByCountAndRarity)
{
    writeScene("CCBSceneGachaFriendResult.ccbi");
    const struct {
        bool friendStage;
        int count;
        std::vector<int> rarities;
        const char* member;  // null: the child of the map node with that tag
        int tag;
        const char* picture;  // "" : the scene file's own picture
    } cases[] = {
        {false, 1, {5}, "_ccbMapForwardSilver", 0, "map_silver.png"},
        {false, 1, {6}, "_ccbMapBackGold", 0, "map_gold.png"},
        {true, 1, {2}, "_ccbMapForward01", 0, ""},
        {true, 1, {3}, "_ccbMapBack02", 0, "map_silver.png"},
        {false, 2, {6, 3}, "_ccbMapForward02", 0, "map_silver.png"},
        {false, 5, {3, 6, 7}, nullptr, 2, "map_gold.png"},
        {false, 5, {3, 6, 7}, nullptr, 3, ""},  // a short reply dresses the maps it holds
        {true, 3, {6, 3, 3}, "_ccbMapForward01", 0, "map_gold.png"},
    };
    for (const auto& c : cases) {
        setMaps(1, c.count, c.rarities);
        GachaStageLayer* scene =
            c.friendStage
                ? static_cast<GachaStageLayer*>(show<CCBSceneGachaFriendStage>("CCBSceneGachaFriendStage.ccbi", "intro", 0.1f))
                : show<CCBSceneGachaRareStage>("CCBSceneGachaRareStage.ccbi", "intro", 0.1f);
        ASSERT_NE(scene, nullptr);
        CCSprite* sprite = c.member ? scene->face(c.member)
                                    : dynamic_cast<CCSprite*>(scene->getMapNode()->getChildByTag(c.tag));
        ASSERT_NE(sprite, nullptr) << c.count;
        const std::string shown = picture(sprite);
        EXPECT_TRUE(*c.picture ? endsWith(shown, c.picture) : shown.empty()) << c.count << " " << shown;
    }
}

TEST_F(GachaDrawTest, TheStagingTakesTapsInIdleAndPlaysTheSecondHalfByCount)
{
    writeScene("CCBSceneGachaFriendResult.ccbi");
    const struct {
        int count;
        int rarity;
        const char* secondHalf;
        const char* result;  // the one-map result timeline, null for several maps
    } cases[] = {
        {1, 5, "second_half_gold", "result_B"},
        {1, 8, "second_half_gold", "result_SS"},
        {0, 6, "second_half_gold", "result_A"},
        {11, 2, "second_half_gold", "result_C"},
        {2, 3, "second_half_gold02", nullptr},
        {10, 3, "second_half_gold10", nullptr},
    };
    for (const auto& c : cases) {
        setMaps(1, c.count, std::vector<int>(std::max(c.count, 1), c.rarity));
        auto* scene = show<CCBSceneGachaRareStage>("CCBSceneGachaRareStage.ccbi", "intro", 0.1f);
        ASSERT_NE(scene, nullptr);
        host.tap(CCPoint(160, 240));  // during "intro": nothing, not remembered
        EXPECT_FALSE(scene->isListening());
        host.advance(1.0f);
        ASSERT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "idle");
        sounds.clear();
        host.tap(CCPoint(160, 240));
        EXPECT_EQ(count("se_00001"), 1);
        EXPECT_EQ(std::string(scene->getAnimationManager()->getRunningSequenceName()), c.secondHalf) << c.count;
        host.advance(1.6f);
        if (c.result) {
            EXPECT_EQ(std::string(scene->getAnimationManager()->getRunningSequenceName()), c.result) << c.rarity;
            host.advance(1.6f);
        }
        EXPECT_EQ(currentScene(), "CCBSceneGachaFriendResult.ccbi") << c.count;
    }

    setMaps(1, 3, {3, 3, 3});
    auto* scene = show<CCBSceneGachaRareStage>("CCBSceneGachaRareStage.ccbi", "intro", 1.1f);
    ASSERT_NE(scene, nullptr);
    host.tap(CCPoint(160, 240));
    host.tap(CCPoint(160, 240));  // during the second half: straight to the result
    EXPECT_TRUE(scene->isLeaving());
    host.advance(0.1f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaFriendResult.ccbi");
}

TEST_F(GachaDrawTest, TheFriendStagingHoldsTheSAndSSResultsUntilATap)
{
    writeScene("CCBSceneGachaFriendResult.ccbi");
    const struct {
        int rarity;
        const char* result;
        bool waits;
    } cases[] = {{7, "result_S", true}, {8, "result_SS", true}, {2, "result_E", false}, {1, "result_C", false}};
    for (const auto& c : cases) {
        setMaps(0, 1, {c.rarity});
        auto* scene = show<CCBSceneGachaFriendStage>("CCBSceneGachaFriendStage.ccbi", "intro", 1.1f);
        ASSERT_NE(scene, nullptr);
        host.tap(CCPoint(160, 240));
        EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "second_half01");
        host.advance(1.6f);
        EXPECT_EQ(std::string(scene->getAnimationManager()->getRunningSequenceName()),
                  c.rarity == 1 ? "result_C" : c.result);
        host.advance(3.f);
        EXPECT_EQ(running<CCBSceneGachaFriendStage>() == scene, c.waits) << c.rarity;
        if (c.waits) {
            host.tap(CCPoint(160, 240));
            host.advance(0.1f);
            EXPECT_EQ(currentScene(), "CCBSceneGachaFriendResult.ccbi");
        }
    }
}

// ---- The map result ----

class GachaResultTest : public GachaDrawTest {
protected:
    GachaResultTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb",
                     shell::AudioKit::formatBank({{"me_0004", 0, 1200, false}, {"me_0005", 0, 2000, false},
                                                  {"me_0008", 0, 3000, false}, {"bg_0023", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        setSave(100, 0);
        for (const char* next : {"CCBSceneGachaRareWarrior", "CCBSceneGachaFriend", "CCBSceneGachaBox",
                                 "CCBSceneGacha", "CCBSceneExtraMapList", "CCBSceneExtraMapSkip",
                                 "CCBSceneQuestFriendsHelp"}) {
            writeScene(std::string(next) + ".ccbi");
        }
    }
    ~GachaResultTest() override { CriManager::resetState(); }
    CCBSceneGachaFriendResult* openResult(float settle = 1.f / 60.f)
    {
        return show<CCBSceneGachaFriendResult>("CCBSceneGachaFriendResult.ccbi", "SceneIn", settle);
    }
    // Ticks with the sound kit's main processing pumped, as the scenes' sound schedule does.
    void advanceWithSound(float seconds)
    {
        for (float t = 0.f; t < seconds; t += 0.02f) {
            host.advance(0.02f);
            CriManager::sharedCriManager()->exec(0.02f);
        }
    }
    static std::string jinglePlaying()
    {
        for (int i = 0; i < shell::AudioKit::playerCount(); ++i) {
            const shell::AudioKit::PlayerView p = shell::AudioKit::player(i);
            if (p.exists && p.cue.rfind("me_", 0) == 0 && p.status == CRIATOMEXPLAYER_STATUS_PLAYING) {
                return p.cue;
            }
        }
        return "";
    }
    static int libraryState(int monsterId)
    {
        SaveMonsterLibraryData entry;
        KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData(std::to_string(monsterId), &entry);
        return entry.state;
    }

    testing_support::TempDir assets;
};

TEST_F(GachaResultTest, OneMapShowsItsPictureAndWaitsOutItsJingle)
{
    const struct {
        int rarity;
        const char* jingle;
        int lengthMs;
        const char* picture;
    } cases[] = {
        {6, "me_0005", 2000, "magicmap_1.png"},
        {5, "me_0004", 1200, "magicmap_2.png"},
        {8, "me_0008", 3000, "magicmap_1.png"},
        {0, "", 0, "magicmap_3.png"},
        {9, "", 0, "magicmap_3.png"},
    };
    for (const auto& c : cases) {
        setMaps(1, 1, {c.rarity});
        CCBSceneGachaFriendResult* scene = openResult();
        ASSERT_NE(scene, nullptr);
        const float wait = scene->getJingleWait();
        EXPECT_FLOAT_EQ(wait, (c.lengthMs + 300) / 1000.f);
        EXPECT_TRUE(endsWith(picture(scene->getFrame()), c.picture)) << picture(scene->getFrame());
        EXPECT_EQ(std::string(scene->getMapName()->getString()), "Map " + std::to_string(c.rarity));
        EXPECT_EQ(libraryState(100000000 + c.rarity), 2);
        EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputJingle);
        advanceWithSound(wait * 0.5f);
        EXPECT_EQ(jinglePlaying(), c.jingle) << c.rarity;
        EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputJingle);
        advanceWithSound(wait * 0.5f + 0.1f);
        EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputReady);
        EXPECT_EQ(jinglePlaying(), "");
        host.tick(2);
        EXPECT_EQ(scene->getPhase(), CCBSceneGachaFriendResult::kPhaseButtons);
    }
}

TEST_F(GachaResultTest, TenIconsOpenAFullSecondApartAndStopAtEachNewMap)
{
    setMaps(1, 10, {3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, {3});
    CCBSceneGachaFriendResult* scene = openResult(0.35f);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getIcons().size(), 10u);
    EXPECT_EQ(std::string(scene->getMapName()->getString()), "10 maps opened");
    std::vector<float> opened;
    float now = 0.f;
    int lastIndex = -1;
    int lastPhase = -1;
    while (now < 15.f && scene->getPhase() != CCBSceneGachaFriendResult::kPhaseButtons) {
        if (scene->getPhase() == CCBSceneGachaFriendResult::kPhaseIconWait && lastPhase != scene->getPhase() &&
            scene->getIconIndex() != lastIndex) {
            opened.push_back(now);
            lastIndex = scene->getIconIndex();
        }
        if (scene->getPhase() == CCBSceneGachaFriendResult::kPhaseNewShown) {
            EXPECT_EQ(scene->getIconIndex(), 7) << "the new map, seventh by inventory id, is shown";
            EXPECT_TRUE(scene->getMapImageNode()->isVisible());
            host.advance(1.f);
            EXPECT_EQ(scene->getPhase(), CCBSceneGachaFriendResult::kPhaseNewShown) << "waits for a tap";
            host.tap(CCPoint(160, 240));
            now += 1.f;
        }
        lastPhase = scene->getPhase();
        host.advance(1.f / 60.f);
        now += 1.f / 60.f;
    }
    ASSERT_EQ(opened.size(), 10u);
    for (size_t i = 1; i < opened.size(); ++i) {
        if (i == 7) {
            continue;  // the stop at the new map
        }
        EXPECT_GE(opened[i] - opened[i - 1], 0.98f - 0.001f) << i;
        EXPECT_LE(opened[i] - opened[i - 1], 0.98f + 5.f / 60.f) << i;
    }
    EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputReady);
}

TEST_F(GachaResultTest, TheCountLineReadsMapOrMapsInEnglishOnly)
{
    const struct {
        int language;
        int count;
        const char* text;
    } cases[] = {{0, 2, "You got 2 maps"}, {1, 2, "You got 2 map(s)"}};
    for (const auto& c : cases) {
        DungeonClearInfo::setCurrentLanguage(c.language);
        setMaps(1, c.count, {3, 3});
        CCBSceneGachaFriendResult* scene = openResult();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(std::string(scene->getMapName()->getString()), c.text);
    }
}

TEST_F(GachaResultTest, TheBonusDialogBlocksLeftRightAndAllButNotBack)
{
    setMaps(1, 1, {3});
    GachaResultData::setOmakeResultMessage("Bonus gems");
    CCBSceneGachaFriendResult* scene = openResult(2.f);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getOmakeDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getOmakeDialog(), "text_1"), "Bonus gems");
    EXPECT_EQ(GachaResultData::getOmakeResultMessage(), "") << "shown once";
    scene->pressedLeft();
    scene->pressedRight();
    scene->pressedAll();
    EXPECT_FALSE(scene->isLeaving());
    scene->keyBackClicked();
    EXPECT_TRUE(scene->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaRareWarrior.ccbi");
}

TEST_F(GachaResultTest, ZeroMapsGoStraightToTheButtons)
{
    setMaps(1, 1, {});
    CCBSceneGachaFriendResult* scene = openResult(0.5f);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPhase(), CCBSceneGachaFriendResult::kPhaseButtons);
    EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputReady);
}

TEST_F(GachaResultTest, LeftGoesBackByDrawKindAndLimitedAndBoxDrawsRefreshTheLayout)
{
    const struct {
        int type;
        bool limited;
        const char* next;
        bool refresh;
    } cases[] = {
        {1, false, "CCBSceneGachaRareWarrior.ccbi", false},
        {1, true, "CCBSceneGacha.ccbi", true},
        {3, false, "CCBSceneGachaBox.ccbi", true},
        {0, false, "CCBSceneGachaFriend.ccbi", false},
    };
    for (const auto& c : cases) {
        http->clearSent();
        http->answerOnce("gacha/getgachalayout", FakeHttpAnswer::respond(R"({"result_code": 1, "gachalayout": {}})"));
        selectLayout(50, 0.9);
        CCBSceneGacha::selectedGachaLayout->setObject(CCInteger::create(4), "box_gacha_item_cnt");
        setMaps(c.type, 1, {3});
        GachaResultData::sDrowLimitedGacha = c.limited;
        CCBSceneGachaFriendResult* scene = openResult(2.f);
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        scene->pressedLeft();
        if (c.refresh) {
            scene->pressedLeft();  // a press while the refresh is in flight: nothing at all
        }
        EXPECT_EQ(count("se_00003"), 1);
        host.advance(0.6f);
        EXPECT_EQ(sentTo("gacha/getgachalayout"), c.refresh ? 1u : 0u) << c.type;
        EXPECT_EQ(currentScene(), c.next) << c.type;
        if (c.type == 3) {
            EXPECT_EQ(CCBSceneGacha::selectedGachaLayout->intForKey("box_gacha_item_cnt"), 3);
        }
    }
}

TEST_F(GachaResultTest, PlayNowWritesTheQuestInfoAndAllEmptiesTheSkipSelection)
{
    setMaps(1, 1, {6});
    CCBSceneGachaFriendResult* scene = openResult(3.f);
    ASSERT_NE(scene, nullptr);
    scene->pressedRight();
    SaveQuestInfoData info;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
    EXPECT_EQ(info.area, 909);
    EXPECT_EQ(info.quest, 90090101);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_EQ(info.extraInventryId, 900);
    EXPECT_EQ(CCBSceneExtraMapMonsterSelect::g_mapId, 16);
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneGachaFriendResult.ccbi");
    EXPECT_TRUE(GachaResultDispInfo::getShowed());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuestFriendsHelp.ccbi");

    setMaps(1, 2, {3, 3});
    scene = openResult(1.5f);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getInputState(), CCBSceneGachaFriendResult::kInputReady) << "shown before";
    scene->pressedRight();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneExtraMapList.ccbi");

    CCBSceneExtraMapSkip::m_SkipSelectList = {1, 2};
    scene = openResult(1.5f);
    ASSERT_NE(scene, nullptr);
    scene->pressedAll();
    EXPECT_TRUE(scene->isLeaving()) << scene->getInputState() << " " << scene->getPhase();
    EXPECT_TRUE(CCBSceneExtraMapSkip::m_SkipSelectList.empty());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneExtraMapSkip.ccbi");
}

} // namespace
} // namespace ccb_test
