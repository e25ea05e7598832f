// The gacha detail page: the line layout, the free-draw badge, the box reset with its guard,
// payment and reopening. The odds page's music.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaDetail.h"
#include "ccb/scene/gacha/CCBSceneGachaPercent.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/AndroidPay.h"
#include "shell/audio/AudioKit.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kStrings =
    "\"CCBSCENEGACHADETAIL_101_0\" = \"%s\";\n"
    "\"CCBSCENEGACHADETAIL_368_0\" = \"Draw %s\";\n"
    "\"CCBSCENEGACHADETAIL_369_0\" = \"Reset\";\n"
    "\"DIALOGITEMTEXT_129_0\" = \"Reset for %d gems?\";\n"
    "\"DIALOGITEMTEXT_69_0\" = \"Purchase failed\";\n";

struct Layout {
    int buttonType = 0;
    int stage = 0;
    std::string description = "one line";
    std::string next;
    int freeTimes = 0;
    int boxCount = 10;
    int boxMax = 30;
    int resetCost = 100;
};

class GachaDetailTest : public ShopFamilyTest {
protected:
    GachaDetailTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings(kStrings);
        AndroidPay::registerEntryPoints();
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvCommon::setServerClock(1700000000);
        setGems(500);
        for (const char* next : {"CCBSceneGacha", "CCBSceneGachaFriend", "CCBSceneGachaBox"}) {
            writeScene(std::string(next) + ".ccbi");
        }
    }
    ~GachaDetailTest() override { CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout); }
    void setGems(int stone) { loadSave(R"({"player": {"usrId": 10001, "rank": 3, "stone": )" + std::to_string(stone) + R"(, "fstone": 0}})"); }
    static void select(const Layout& l)
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        CCDictionary* layout = CCDictionary::create();
        layout->setObject(CCInteger::create(l.buttonType), "buttonType");
        layout->setObject(CCInteger::create(l.stage), "stage");
        layout->setObject(CCString::create("Box"), "buttonName");
        layout->setObject(CCString::create("box1"), "gachaid");
        layout->setObject(CCString::create(l.description), "description");
        layout->setObject(CCString::create(l.next), "next_valid_time");
        layout->setObject(CCInteger::create(l.freeTimes), "left_free_times");
        layout->setObject(CCInteger::create(l.boxCount), "box_gacha_item_cnt");
        layout->setObject(CCInteger::create(l.boxMax), "box_gacha_max_item_count");
        layout->setObject(CCInteger::create(l.resetCost), "box_gacha_reset_cost");
        layout->setObject(CCString::create("null"), "remainCount");
        layout->retain();
        CCBSceneGacha::selectedGachaLayout = layout;
    }
    CCBSceneGachaDetail* open(const Layout& l)
    {
        select(l);
        return show<CCBSceneGachaDetail>("CCBSceneGachaDetail.ccbi");
    }
    static std::string badge(CCBSceneGachaDetail* scene)
    {
        CCBObjIconBadge* count = scene->getGachaCount();
        if (!count || !count->isVisible() || !count->getFrame() || !count->getFrame()->isVisible()) {
            return "";
        }
        return count->getNumber() ? count->getNumber()->getString() : "";
    }
};

TEST_F(GachaDetailTest, FiveDescriptionLinesGrowTheFrameAndMoveTheBannerAndButton)
{
    CCBSceneGachaDetail* plain = open(Layout{});
    ASSERT_NE(plain, nullptr);
    const float frame = plain->getGachaFrame()->getPreferredSize().height;
    const float banner = plain->getGachaBanner()->getPositionY();
    const float button = plain->getGachaButton()->getPositionY();

    Layout five;
    five.description = "a|b|c|d|e";
    CCBSceneGachaDetail* scene = open(five);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLineCount(), 5);
    EXPECT_FLOAT_EQ(scene->getGachaFrame()->getPreferredSize().height, frame + 64.f);
    EXPECT_FLOAT_EQ(scene->getGachaBanner()->getPositionY(), banner + 8.f);
    EXPECT_FLOAT_EQ(scene->getGachaButton()->getPositionY(), button - 24.f);
}

TEST_F(GachaDetailTest, TheFreeBadgeShowsOneOnlyForAFreeDrawAlreadyDue)
{
    const struct {
        int buttonType;
        const char* next;
        int freeTimes;
        const char* shown;
    } cases[] = {
        {0, "1699999999", 1, "1"},
        {0, "1800000000", 1, ""},
        {0, "99999999999", 1, ""},  // beyond 32 bits: still ahead
        {0, "1699999999", 0, ""},
        {1, "1699999999", 1, ""},   // other draws hide the badge
    };
    for (const auto& c : cases) {
        Layout l;
        l.buttonType = c.buttonType;
        l.next = c.next;
        l.freeTimes = c.freeTimes;
        CCBSceneGachaDetail* scene = open(l);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(badge(scene), c.shown) << c.next << " " << c.buttonType;
    }
}

TEST_F(GachaDetailTest, AFullBoxOffersNoReset)
{
    Layout full;
    full.buttonType = 3;
    full.stage = 1;
    full.boxCount = full.boxMax = 30;
    CCBSceneGachaDetail* scene = open(full);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getBoxResetButton()->isVisible());

    full.stage = 0;
    scene = open(full);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getBoxResetButton()->isVisible());
    const size_t before = payCalls();
    scene->pressedResetButton(nullptr, 0);
    EXPECT_EQ(payCalls(), before);
    EXPECT_EQ(scene->getResetDialog(), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled()) << "the page takes touches again";
}

TEST_F(GachaDetailTest, TooFewGemsStartThePaymentUnderTag8)
{
    setGems(99);
    Layout box;
    box.buttonType = 3;
    CCBSceneGachaDetail* scene = open(box);
    ASSERT_NE(scene, nullptr);
    const size_t before = payCalls();
    scene->pressedResetButton(nullptr, 0);
    EXPECT_EQ(payCalls(), before + 1);
    EXPECT_EQ(AndroidPay::sharedinstance()->getSceneTag(), AndroidPay::kTagGachaDetail);
    EXPECT_EQ(scene->getResetDialog(), nullptr);

    AndroidPay::sharedinstance()->setScene(AndroidPay::kTagGachaDetail, scene);
    scene->callbackFunc(AndroidPay::kResultFailed);
    host.advance(0.1f);
    ASSERT_NE(scene->getPaymentErrorDialog(), nullptr);
    scene->pressedDialogButtonName("buttonGemPurchaseError");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

TEST_F(GachaDetailTest, AConfirmedResetSendsOnceAndReopensWithTheNewCounts)
{
    Layout box;
    box.buttonType = 3;
    box.stage = 1;
    CCBSceneGachaDetail* scene = open(box);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getBoxResetButton()->isVisible());
    scene->pressedResetButton(nullptr, 0);
    ASSERT_NE(scene->getResetDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getResetDialog(), "info_1"), "Reset for 100 gems?");
    EXPECT_EQ(buttonNames(scene->getResetDialog()),
              (std::vector<std::string>{"gacha_reset_confirm_button_no", "gacha_reset_confirm_button_yes"}));

    http->clearSent();
    http->answerOnce("gacha/box_gacha_reset",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "summary": {"after_coin": 400, "after_fcoin": 0},
                         "gachalayout2": {"box_gacha_item_cnt": 30, "box_gacha_reset_cost": 150,
                                          "box_gacha_max_item_count": 30, "description": "Refilled"}})"));
    scene->pressedDialogButtonName("gacha_reset_confirm_button_yes");
    scene->pressedDialogButtonName("gacha_reset_confirm_button_yes");  // a second press while in flight
    ASSERT_NE(http->lastSent("gacha/box_gacha_reset"), nullptr);
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, http->lastSent("gacha/box_gacha_reset")->body).empty());
    EXPECT_EQ(body.get("cmd").serialize(), R"(["gachalayout","savedata"])");
    EXPECT_EQ(body.get("gachaid").to_str(), "box1");
    EXPECT_EQ(body.get("app_id").to_str(), "100023");
    host.advance(1.f);
    EXPECT_EQ(sentTo("gacha/box_gacha_reset"), 1u);
    EXPECT_EQ(player().stone, 400);
    CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
    EXPECT_EQ(layout->intForKey("box_gacha_item_cnt"), 30);
    EXPECT_EQ(layout->intForKey("box_gacha_reset_cost"), 150);
    EXPECT_EQ(layout->stringForKey("description"), "Refilled");
    CCBSceneGachaDetail* reopened = running<CCBSceneGachaDetail>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, scene);
    EXPECT_FALSE(reopened->getBoxResetButton()->isVisible()) << "the refilled box is full";
}

// ---- The odds page ----

class GachaPercentTest : public GachaDetailTest {
protected:
    GachaPercentTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb",
                     shell::AudioKit::formatBank({{"bg_0021", 0, 600000, true}, {"bg_0023", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        select(Layout{});
    }
    ~GachaPercentTest() override { CriManager::resetState(); }
    static bool started(const std::string& cue)
    {
        for (int i = 0; i < shell::AudioKit::playerCount(); ++i) {
            const shell::AudioKit::PlayerView p = shell::AudioKit::player(i);
            if (p.exists && p.cue == cue) {
                return true;
            }
        }
        return false;
    }
    testing_support::TempDir assets;
};

TEST_F(GachaPercentTest, MusicStartsOnlyInSilence)
{
    CriManager* sound = CriManager::sharedCriManager();
    sound->playADXBGM("bg_0021", true, 0.f);
    for (int i = 0; i < 20 && !sound->playingBGM(); ++i) {
        sound->exec(0.02f);
    }
    ASSERT_TRUE(sound->playingBGM());
    ASSERT_NE(show<CCBSceneGachaPercent>("CCBSceneGachaPercent.ccbi"), nullptr);
    EXPECT_TRUE(started("bg_0021"));
    EXPECT_FALSE(started("bg_0023"));

    sound->forceStopADXBGM();
    for (int i = 0; i < 20 && sound->playingBGM(); ++i) {
        sound->exec(0.02f);
    }
    CCBSceneGachaPercent* scene = show<CCBSceneGachaPercent>("CCBSceneGachaPercent.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(started("bg_0023"));
    scene->pressedBack(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

} // namespace
} // namespace ccb_test
