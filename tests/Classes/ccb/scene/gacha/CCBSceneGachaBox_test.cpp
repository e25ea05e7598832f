// The friend-point draw: the affordable count, the dialog rows by count and free draw, the
// countdown that reopens the dialog, the confirmation, the request and the reply, and the way
// back while the first draw tutorial is unfinished. The campaign draw: its step prices and
// remaining count, its own free-draw state and its payment. The box draw: the box dialog, the
// refill, the prizes of each type, and the box result with its jingle wait and the way back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaBox.h"
#include "ccb/scene/gacha/CCBSceneGachaBoxResult.h"
#include "ccb/scene/gacha/CCBSceneGachaCampaign.h"
#include "ccb/scene/gacha/CCBSceneGachaFriend.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestTicketDataList.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "common/CriManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kStrings =
    "\"DIALOGITEMTEXT_115_0\" = \"Points: %d\";\n"
    "\"DIALOGITEMTEXT_117_0\" = \"One draw: %d\";\n"
    "\"DIALOGITEMTEXT_119_0\" = \"%d draws: %d\";\n"
    "\"DIALOGITEMTEXT_139_0\" = \"Draw %d\";\n"
    "\"DIALOGITEMTEXT_125_0\" = \"Use %d points for %d draws?\";\n"
    "\"DIALOGITEMTEXT_53_0\" = \"Not enough points\";\n"
    "\"CCBSCENEGACHAFRIEND_1\" = \"Free draws left: %d\";\n"
    "\"CCBSCENEGACHAFRIEND_2\" = \"Next in %02d:%02d:%02d\";\n"
    "\"DIALOGITEMTEXT_121_0\" = \"Gems: %d\";\n"
    "\"CCBSCENEGACHACAMPAIGN_338_0\" = \"Step 1: %d\";\n"
    "\"CCBSCENEGACHACAMPAIGN_339_0\" = \"Step 2: %d\";\n"
    "\"CCBSCENEGACHACAMPAIGN_340_0\" = \"Step 3: %d\";\n"
    "\"CCBSCENEGACHACAMPAIGN_341_0\" = \"Now: %d\";\n"
    "\"CCBSCENEGACHACAMPAIGN_1\" = \"Remaining: %d\";\n"
    "\"DIALOGITEMTEXT_126_0\" = \"Prizes left: %d\";\n"
    "\"DIALOGITEMTEXT_127_0\" = \"Refill: %d\";\n"
    "\"CCBSCENEMYPAGE_1180_0\" = \"%d gold\";\n";

const int64_t kNow = 1700000000;

class GachaPointDrawTest : public ShopFamilyTest {
protected:
    GachaPointDrawTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings(kStrings);
        for (const char* scene : {"CCBSceneGacha.ccbi", "CCBSceneTutorialGacha.ccbi", "CCBSceneGachaFriendStage.ccbi",
                                  "CCBSceneGachaRareStage.ccbi", "CCBSceneShop.ccbi"}) {
            writeScene(scene);
        }
        for (int kind = 1; kind <= 3; ++kind) {
            DungeonClearInfo::setIsChangedGacha(kind, false);
        }
        GachaResultData::initGachaState(-1, 0, 0);
        GachaResultData::resetOmakeResultMessage();
        KvCommon::setServerClock(kNow);
        AndroidPay::registerEntryPoints();
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
    }
    ~GachaPointDrawTest() override
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap.clear();
        GachaResultData::initGachaState(-1, 0, 0);
        for (int kind = 1; kind <= 3; ++kind) {
            DungeonClearInfo::setIsChangedGacha(kind, false);
        }
    }
    void setSave(int friendPt, int gachaTutorial = 100, int stone = 100)
    {
        loadSave(R"({"player": {"usrId": 10001, "stone": )" + std::to_string(stone) +
                 R"(, "fstone": 0, "boxMapMax": 5, "friendPt": )" + std::to_string(friendPt) + R"(, "first_gacha_state": )" + std::to_string(gachaTutorial) +
                 R"(}, "magicmap": {}})");
    }
    static void selectLayout(int buttonType, int cost, double discount, const std::string& next, int freeTimes,
                             const std::string& gachaId = "f1")
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        CCDictionary* layout = CCDictionary::create();
        layout->setObject(CCInteger::create(buttonType), "buttonType");
        layout->setObject(CCInteger::create(cost), "cost");
        layout->setObject(CCString::create("Point draw"), "buttonName");
        layout->setObject(CCString::create(gachaId), "gachaid");
        layout->setObject(CCString::create(next), "next_valid_time");
        layout->setObject(CCInteger::create(freeTimes), "left_free_times");
        layout->setObject(CCDouble::create(discount), "ten_time_discount");
        layout->retain();
        CCBSceneGacha::selectedGachaLayout = layout;
    }
    CCBSceneGachaFriend* openFriend(int friendPt, int cost, double discount = 1.0, const std::string& next = "",
                                    int freeTimes = 0)
    {
        setSave(friendPt);
        selectLayout(0, cost, discount, next, freeTimes);
        return show<CCBSceneGachaFriend>("CCBSceneGachaFriend.ccbi");
    }
    static std::string future(int seconds) { return std::to_string(kNow + seconds); }
    CCBSceneGachaCampaign* openCampaign(int gems, const std::string& next, int remain)
    {
        setSave(0, 100, gems);
        selectLayout(2, 50, 1.0, next, 0, "c1");
        CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
        layout->setObject(CCInteger::create(remain), "remain_count");
        for (int step = 1; step <= 3; ++step) {
            layout->setObject(CCInteger::create(step * 10 + 20), "step" + std::to_string(step) + "_gem");
        }
        return show<CCBSceneGachaCampaign>("CCBSceneGachaCampaign.ccbi");
    }
};

TEST_F(GachaPointDrawTest, TheFriendDialogOffersWhatThePointsAndFreeDrawsAllow)
{
    const struct {
        const char* what;
        int points, cost;
        double discount;
        std::string next;
        int freeTimes;
        int drawable;
        std::vector<std::string> buttons;
        const char* countLine;  // "info_3"
        float freeLineY;
        bool countdown;
    } cases[] = {
        {"one affordable", 250, 200, 1.0, "", 0, 1, {"gacha_button_ok"}, "", -15.f, false},
        {"capped at ten", 2500, 200, 0.5, "", 0, 10, {"gacha_button_ok", "gacha_button_plural_ok"}, "10 draws: 1000",
         -15.f, false},
        {"a stored discount of 0", 2500, 200, 0.0, "", 0, 10, {"gacha_button_ok", "gacha_button_plural_ok"},
         "10 draws: 2000", -15.f, false},
        {"free draw now, more affordable", 700, 200, 1.0, "", 1, 3, {"gacha_button_free", "gacha_button_plural_ok"},
         "3 draws: 600", -15.f, false},
        {"one affordable, free draw later", 250, 200, 1.0, future(60), 1, 1, {"gacha_button_ok"}, "", -15.f, true},
        {"none affordable, free draw now", 100, 200, 1.0, "", 1, 0, {"gacha_button_free"}, "", -15.f, false},
        {"none affordable, no free draw", 100, 200, 1.0, "", 0, 0, {}, "Not enough points", -40.f, true},
        {"a cost of 0", 0, 0, 1.0, "", 0, 1, {"gacha_button_ok"}, "", -15.f, false},
    };
    for (const auto& c : cases) {
        CCBSceneGachaFriend* scene = openFriend(c.points, c.cost, c.discount, c.next, c.freeTimes);
        ASSERT_NE(scene, nullptr) << c.what;
        EXPECT_EQ(scene->getDrawableCount(), c.drawable) << c.what;
        DialogObj* dialog = scene->getDrawDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(itemText(dialog, "info_1"), "Points: " + std::to_string(c.points)) << c.what;
        EXPECT_EQ(buttonNames(dialog), c.buttons) << c.what;
        EXPECT_EQ(itemText(dialog, "info_3"), c.countLine) << c.what;
        ASSERT_NE(scene->getFreeLine(), nullptr) << c.what;
        EXPECT_EQ(scene->getFreeLine()->getPositionY(), c.freeLineY) << c.what;
        EXPECT_EQ(scene->getCountdownLine()->getPositionY(), c.freeLineY - 15.f) << c.what;
        EXPECT_EQ(scene->isCountingDown(), c.countdown) << c.what;
    }
    EXPECT_EQ(CCBSceneGachaFriend::drawableCount(-5, 0), 1);
}

TEST_F(GachaPointDrawTest, WithNothingToDrawTheDialogReopensByItself)
{
    CCBSceneGachaFriend* scene = openFriend(100, 200, 1.0, future(2), 1);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(buttonNames(scene->getDrawDialog()).empty());
    EXPECT_EQ(itemText(scene->getDrawDialog(), "info_3"), "Not enough points");
    const std::string countdown = scene->getCountdownLine()->getString();
    EXPECT_TRUE(countdown == "Next in 00:00:02" || countdown == "Next in 00:00:01") << countdown;
    KvCommon::setServerClock(kNow + 2);
    host.advance(1.1f);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getDrawDialog()), std::vector<std::string>{"gacha_button_free"});

    // The time has passed but no free draw is left: the same dialog comes back every second.
    scene = openFriend(100, 200, 1.0, "1699999000", 0);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    const unsigned int firstId = scene->getDrawDialog()->m_uID;  // the next may take its address
    host.advance(1.1f);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    EXPECT_NE(scene->getDrawDialog()->m_uID, firstId);
    EXPECT_EQ(itemText(scene->getDrawDialog(), "info_3"), "Not enough points");
    EXPECT_TRUE(scene->isCountingDown());
}

TEST_F(GachaPointDrawTest, ATenFriendDrawConfirmsSendsAndStoresTheReply)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap["f1"] = "0+1";
    http->answerOnce("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answerOnce("gacha/exec",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "info": {"stage": 2},
        "magicmap": {"901": {"serialid": 13, "rarity": 3, "mapkeyid": 901}},
        "next_valid_time": "1700086400", "left_free_times": 0, "summary": {"after_friendpt": 500}})"));
    CCBSceneGachaFriend* scene = openFriend(2500, 200);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_plural_ok");
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    EXPECT_EQ(scene->getDrawDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getConfirmDialog(), "info_1"), "Use 2000 points for 10 draws?");
    scene->keyBackClicked();  // the confirmation's no
    EXPECT_EQ(scene->getConfirmDialog(), nullptr);
    ASSERT_NE(scene->getDrawDialog(), nullptr);
    EXPECT_FALSE(scene->isLeaving());

    scene->pressedDialogButtonName("gacha_button_plural_ok");
    scene->pressedDialogButtonName("gacha_confirm_button_yes");
    host.advance(0.1f);
    EXPECT_EQ(sentTo("tool/checkalive"), 1u);
    ASSERT_EQ(sentTo("gacha/exec"), 1u);
    const std::string body = http->lastSent("gacha/exec")->body;
    for (const char* part : {R"("count":10)", R"("gacha":"friend")", R"("gachaid":"f1")"}) {
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    }
    for (const char* gemKey : {"item_id", "access_token", "app_id"}) {
        EXPECT_EQ(body.find(gemKey), std::string::npos) << gemKey << " in " << body;
    }
    EXPECT_EQ(GachaResultData::type, 0);
    EXPECT_EQ(GachaResultData::count, 10);
    EXPECT_EQ(GachaResultData::stage, 2);
    EXPECT_EQ(GachaResultData::mapDataList.size(), 1u);
    EXPECT_EQ(GachaResultData::getOmakeResultMessage(), "");
    EXPECT_EQ(player().friendPt, 500);
    EXPECT_EQ(player().stone, 100) << "gems untouched";
    EXPECT_TRUE(DungeonClearInfo::getIsChangedGacha(1));
    EXPECT_FALSE(DungeonClearInfo::getIsChangedGacha(2));
    EXPECT_EQ(DungeonClearInfo::getNextFreeTime(1), "1700086400");
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap["f1"], "1700086400+0");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaFriendStage.ccbi");
}

TEST_F(GachaPointDrawTest, BackGoesToTheTutorialDrawUntilThatTutorialIsDone)
{
    for (const auto& c : {std::make_pair(1, "CCBSceneTutorialGacha.ccbi"), std::make_pair(100, "CCBSceneGacha.ccbi")}) {
        setSave(250, c.first);
        selectLayout(0, 200, 1.0, "", 0);
        CCBSceneGachaFriend* scene = show<CCBSceneGachaFriend>("CCBSceneGachaFriend.ccbi");
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        scene->keyBackClicked();
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.second) << c.first;
    }
}

// ---- The campaign draw ----

TEST_F(GachaPointDrawTest, TheCampaignDialogShowsTheStepsAndTheRemainingCount)
{
    CCBSceneGachaCampaign* scene = openCampaign(100, "", 0);
    ASSERT_NE(scene, nullptr);
    DialogObj* dialog = scene->getDrawDialog();
    ASSERT_NE(dialog, nullptr);
    const std::pair<const char*, const char*> lines[] = {
        {"info_1", "Gems: 100"}, {"info_3", "Step 1: 30"}, {"info_3_0", "Step 2: 40"},
        {"info_3_1", "Step 3: 50"}, {"info_3_2", "Now: 50"}};
    for (const auto& line : lines) {
        EXPECT_EQ(itemText(dialog, line.first), line.second) << line.first;
    }
    EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"gacha_button_ok"});
    EXPECT_EQ(scene->getRemainLine(), nullptr) << "nothing remains: no line";
    EXPECT_FALSE(scene->isCountingDown());

    scene = openCampaign(100, future(60), 7);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRemainLine(), nullptr);
    EXPECT_EQ(std::string(scene->getRemainLine()->getString()), "Remaining: 7");
    host.advance(1.1f);
    EXPECT_EQ(std::string(scene->getRemainLine()->getString()), "Remaining: 2");

    scene = openCampaign(100, "1699999000", 0);  // past, none left: reopened every second
    ASSERT_NE(scene, nullptr);
    DialogObj* first = scene->getDrawDialog();
    first->retain();  // kept, so the next dialog cannot take its address
    host.advance(1.1f);
    EXPECT_NE(scene->getDrawDialog(), first);
    first->release();
    EXPECT_TRUE(scene->isCountingDown());
}

TEST_F(GachaPointDrawTest, ACampaignDrawKeepsItsOwnStateAndLeavesTheGemDrawsAlone)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap["c1"] = "0+3";
    http->answerOnce("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answerOnce("gacha/exec", FakeHttpAnswer::respond(R"({"result_code": 1, "info": {"stage": 1},
        "next_valid_time": "1700086400", "remain_count": 5, "summary": {"after_coin": 50, "after_fcoin": 0}})"));
    CCBSceneGachaCampaign* scene = openCampaign(100, "", 6);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_ok");
    host.advance(0.1f);
    ASSERT_EQ(sentTo("gacha/exec"), 1u);
    const std::string body = http->lastSent("gacha/exec")->body;
    for (const char* part : {R"("gacha":"rare")", R"("count":1)", R"("gachaid":"c1")", R"("item_id":6666)"}) {
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    }
    EXPECT_EQ(GachaResultData::type, 1);
    EXPECT_TRUE(DungeonClearInfo::getIsChangedGacha(3));
    EXPECT_EQ(DungeonClearInfo::getFreeTimes(3), 5);
    EXPECT_FALSE(DungeonClearInfo::getIsChangedGacha(2)) << "the gem draw's state is untouched";
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap["c1"], "1700086400+5");
    EXPECT_EQ(player().stone, 50);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaRareStage.ccbi");
}

TEST_F(GachaPointDrawTest, TooFewGemsForACampaignDrawPayUnderTag14)
{
    http->answerOnce("alliance/zep_balance/get_zep_balance_android",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": 510, "total_free": 0}})"));
    CCBSceneGachaCampaign* scene = openCampaign(10, "", 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getDrawableCount(), 0);
    const size_t before = payCalls();
    scene->pressedDialogButtonName("gacha_button_ok");
    EXPECT_EQ(payCalls() - before, 1u);
    EXPECT_EQ(sentTo("tool/checkalive"), 0u);
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagGachaCampaign), scene);
    shell::PublisherSdk::firePayFinished(500);
    host.advance(0.1f);
    EXPECT_EQ(player().stone, 510) << "the outcome came back to the campaign draw";
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

// ---- The box draw ----

class GachaBoxTest : public GachaPointDrawTest {
protected:
    GachaBoxTest()
    {
        GachaResultDispInfo::setShowed(false);
        res.write("images/layout/box_gacha_gold.png", testing_support::pngBytes(8, 8));
        res.write("images/layout/box_gacha_key.png", testing_support::pngBytes(8, 8));
    }
    CCBSceneGachaBox* openBox(int gems, int items, int max = 30, int resetCost = 100)
    {
        setSave(0, 100, gems);
        selectLayout(3, 30, 1.0, "", 0, "b1");
        CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
        layout->setObject(CCInteger::create(items), "box_gacha_item_cnt");
        layout->setObject(CCInteger::create(resetCost), "box_gacha_reset_cost");
        layout->setObject(CCInteger::create(max), "box_gacha_max_item_count");
        return show<CCBSceneGachaBox>("CCBSceneGachaBox.ccbi");
    }
    static bool enabled(DialogObj* dialog, const char* name)
    {
        CCBDialogBtnObj* button = dialog ? dialog->getChildContentsByName(name) : nullptr;
        return button && button->getButtonObj() && button->getButtonObj()->isEnabled();
    }
    static int layoutItems() { return CCBSceneGacha::selectedGachaLayout->intForKey("box_gacha_item_cnt"); }
    void advanceWithSound(float seconds) { TestSoundBank::advance(host, seconds); }
    TestSoundBank sound{{{"me_0015", 0, 1200, false}, {"bg_0023", 0, 600000, true}}};
};

TEST_F(GachaBoxTest, TheBoxButtonsFollowTheBoxCounts)
{
    const struct {
        int items;
        bool ok, reset;
    } cases[] = {{30, true, false}, {0, false, true}, {12, true, true}};
    for (const auto& c : cases) {
        CCBSceneGachaBox* scene = openBox(100, c.items);
        ASSERT_NE(scene, nullptr);
        DialogObj* dialog = scene->getDrawDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(itemText(dialog, "infor_3"), "Prizes left: " + std::to_string(c.items));
        EXPECT_EQ(itemText(dialog, "info_3"), "Refill: 100");
        EXPECT_EQ(enabled(dialog, "gacha_button_ok"), c.ok) << c.items;
        EXPECT_EQ(enabled(dialog, "gacha_button_reset"), c.reset) << c.items;
    }
}

TEST_F(GachaBoxTest, ARefillPaysWhenShortSendsOnceAndReopensTheBox)
{
    CCBSceneGachaBox* scene = openBox(50, 10);
    ASSERT_NE(scene, nullptr);
    const size_t before = payCalls();
    scene->pressedDialogButtonName("gacha_button_reset");
    EXPECT_EQ(payCalls() - before, 1u) << "too few gems: the payment";
    EXPECT_NE(scene->getDrawDialog(), nullptr) << "the box dialog stays";
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagGachaBox), scene);

    http->answerOnce("gacha/box_gacha_reset", FakeHttpAnswer::respond(R"({"result_code": 1,
        "summary": {"after_coin": 100, "after_fcoin": 0},
        "gachalayout2": {"box_gacha_item_cnt": 30, "box_gacha_reset_cost": 120, "box_gacha_max_item_count": 30,
                         "description": "Full"}})"));
    scene = openBox(200, 10);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_reset");
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    EXPECT_EQ(scene->getDrawDialog(), nullptr);
    scene->pressedDialogButtonName("gacha_reset_confirm_button_yes");
    scene->pressedDialogButtonName("gacha_reset_confirm_button_yes");  // in flight: nothing more
    EXPECT_EQ(sentTo("gacha/box_gacha_reset"), 1u);
    host.advance(0.1f);
    const std::string body = http->lastSent("gacha/box_gacha_reset")->body;
    for (const char* part : {R"("gacha":"rare")", R"("gachaid":"b1")", R"("item_id":6666)", R"("count":0)"}) {
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    }
    EXPECT_EQ(sentTo("tool/checkalive"), 0u);
    EXPECT_EQ(player().stone, 100);
    EXPECT_EQ(layoutItems(), 30);
    EXPECT_EQ(CCBSceneGacha::selectedGachaLayout->intForKey("box_gacha_reset_cost"), 120);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaBox.ccbi");
}

TEST_F(GachaBoxTest, ARefillReplyWithoutTheBoxAndBackLeaveForTheMenu)
{
    http->answerOnce("gacha/box_gacha_reset", FakeHttpAnswer::respond(R"({"result_code": 1,
        "summary": {"after_coin": 100, "after_fcoin": 0}})"));
    CCBSceneGachaBox* scene = openBox(200, 10);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_reset");
    scene->pressedDialogButtonName("gacha_reset_confirm_button_yes");
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi") << "no box to reopen";

    // Back asks for the layouts and, every package present, leaves all the same.
    http->answerOnce("gacha/getgachalayout", FakeHttpAnswer::respond(R"({"result_code": 1, "gachalayout": {}})"));
    scene = openBox(200, 10);
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->keyBackClicked();
    host.advance(0.1f);
    EXPECT_EQ(sentTo("gacha/getgachalayout"), 1u);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

// Prizes of each type, and the replies that give no way on but the menu.
TEST_F(GachaBoxTest, EachPrizeTypeLeadsToItsScene)
{
    const struct {
        const char* what;
        const char* item;  // the "info_item" member, or empty for none
        const char* next;
    } cases[] = {
        {"gold", R"("info_item": {"type": 1, "serialid": 0, "count": 1000},)", "CCBSceneGachaBoxResult.ccbi"},
        {"gems", R"("info_item": {"type": 6, "serialid": 0, "count": 5},)", "CCBSceneGachaBoxResult.ccbi"},
        {"map", R"("info_item": {"type": 7, "serialid": 4, "count": 1},
                   "magicmap": {"901": {"serialid": 4, "rarity": 3, "mapkeyid": 901}},)", "CCBSceneGachaRareStage.ccbi"},
        {"key", R"("info_item": {"type": 8, "serialid": 12, "count": 1},)", "CCBSceneGachaBoxResult.ccbi"},
        {"unknown type", R"("info_item": {"type": 5, "serialid": 0, "count": 1},)", "CCBSceneGacha.ccbi"},
        {"no prize", "", "CCBSceneGacha.ccbi"},
    };
    writeScene("CCBSceneGachaBoxResult.ccbi");
    for (const auto& c : cases) {
        http->answerOnce("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answerOnce("gacha/exec", FakeHttpAnswer::respond(std::string(R"({"result_code": 1, )") + c.item +
                                                               R"( "summary": {"after_coin": 70, "after_fcoin": 0,
                                                               "after_gold": 2500, "after_key": 3}})"));
        CCBSceneGachaBox* scene = openBox(100, 10);
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("gacha_button_ok");
        host.advance(0.1f);
        EXPECT_EQ(GachaResultData::type, 3) << c.what;
        if (*c.item) {
            EXPECT_EQ(player().coin, 2500) << c.what;
        }
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next) << c.what;
        if (std::string(c.what) == "map") {
            EXPECT_EQ(GachaResultData::mapDataList.size(), 1u);
        }
        if (std::string(c.what) == "key") {
            EXPECT_EQ(CCBSceneGachaBox::ticketName(8, 12), "8012");
            EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("8012"), 3);
        }
    }
}

TEST_F(GachaBoxTest, TheResultShowsTheGoldOnceTheJingleHasPlayed)
{
    GachaResultData::initGachaState(3, 1, 0);
    GachaResultData::boxItemDataList.push_back({CCBSceneGachaBox::kPrizeGold, 0, 1000});
    setSave(0, 100, 100);
    auto* scene = show<CCBSceneGachaBoxResult>("CCBSceneGachaBoxResult.ccbi", "SceneIn", 0.02f);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isInputReady());
    advanceWithSound(0.7f);
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0015");
    EXPECT_FALSE(scene->isInputReady()) << "the buttons wait for the jingle";
    scene->pressedLeft(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(sentTo("gacha/getgachalayout"), 0u);
    advanceWithSound(1.0f);  // 1200 + 300 ms in all
    EXPECT_TRUE(scene->isInputReady());
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "");
    ASSERT_NE(scene->getFrame(), nullptr);
    ASSERT_NE(scene->getFrame()->getTexture(), nullptr);
    const std::string picture = scene->getFrame()->getTexture()->getPath();
    EXPECT_NE(picture.find("box_gacha_gold.png"), std::string::npos) << picture;
    EXPECT_EQ(std::string(scene->getCount()->getString()), "1000 gold");
}

TEST_F(GachaBoxTest, BackFromTheResultLowersTheBoxCountNeverBelowZero)
{
    for (const auto& c : {std::make_pair(3, 2), std::make_pair(0, 0)}) {
        selectLayout(3, 30, 1.0, "", 0, "b1");
        CCBSceneGacha::selectedGachaLayout->setObject(CCInteger::create(c.first), "box_gacha_item_cnt");
        GachaResultData::initGachaState(3, 1, 0);
        GachaResultData::boxItemDataList.push_back({CCBSceneGachaBox::kPrizeKey, 12, 1});
        setSave(0, 100, 100);
        // Every package present: the scene leaves all the same.
        http->answerOnce("gacha/getgachalayout", FakeHttpAnswer::respond(R"({"result_code": 1, "gachalayout": {}})"));
        auto* scene = show<CCBSceneGachaBoxResult>("CCBSceneGachaBoxResult.ccbi", "SceneIn", 0.02f);
        ASSERT_NE(scene, nullptr);
        advanceWithSound(1.6f);
        ASSERT_TRUE(scene->isInputReady());
        scene->keyBackClicked();
        scene->keyBackClicked();  // in flight: nothing more
        host.advance(0.1f);
        EXPECT_EQ(sentTo("gacha/getgachalayout"), 1u);
        EXPECT_EQ(layoutItems(), c.second) << c.first;
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneGachaBox.ccbi");
        http->clearSent();
    }
}

} // namespace
} // namespace ccb_test
