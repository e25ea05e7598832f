// The prize box result: a single prize with its jingle and the points it adds, the cards of
// several prizes with the first-get screen of a new map, the library entries of drawn maps,
// the left and right buttons with the box reset of an emptied box, and back.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpGachaTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/scene/pvp/CCBScenePvpGachaResult.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpGachaResultTest : public PvpGachaTest {
protected:
    PvpGachaResultTest()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpGachaResult.ccbi", "CCBScenePvpGachaResult",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 100.f);
                           file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
                           for (const char* name : {"SceneInSS", "SceneInB", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           auto member = [](const char* cls, const char* name) {
                               return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
                           };
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                           for (const char* label : {"_ccbMapName", "_ccbItemName"}) {
                               file.root().add(member("CCLabelBMFont", label));
                           }
                           for (const char* sprite : {"_ccbFrame", "_ccbMonster", "_ccbRarityIcon", "_ccbRankIcon"}) {
                               file.root().add(member("CCSprite", sprite));
                           }
                           for (const char* node : {"_ccbMapImageNode", "_ccbMapListNode", "_ccbButtonLeftNode",
                                                    "_ccbButtonRightNode", "_ccbBackEffectNode"}) {
                               file.root().add(member("CCNode", node));
                           }
                           for (const char* button : {"_ccbButtonLeft", "_ccbButtonRight"}) {
                               file.root().add(member("CCControlButton", button)
                                                   .set("preferedSize", SceneValue::size(80, 30)));
                           }
                           file.root().add(member("CCLayerColor", "_ccbBackLayer"));
                       });
        writeSceneFile(CCBPvpGetCardIconObj::kPvpFile, "CCBPvpGetCardIconObj", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapFrame"));
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapIcon"));
        });
        writeMenuFiles();
        writeScene("pvp/CCBScenePvpDailyBattleMenu.ccbi");
        res.write("images/layout/icon_open_900504.png", testing_support::pngBytes(8, 8));
        loadMaster(R"({"scenario": {"extra_data": {"501": {"name": "Deep Map", "rarity": 8, "monster_id": 77},)"
                   R"( "502": {"name": "New Map", "rarity": 3, "monster_id": 78}}}})");
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "coin": 1000, "friendPt": 50, "boxMapMax": 50}})");
    }
    CCBScenePvpGachaResult* openResult()
    {
        return open<CCBScenePvpGachaResult>("pvp/CCBScenePvpGachaResult.ccbi");
    }
    SavePlayerData player()
    {
        SavePlayerData p;
        save()->getPlayerData(&p);
        return p;
    }
    int libraryState(int monster)
    {
        SaveMonsterLibraryData entry;
        save()->getMonsterLibraryData(std::to_string(monster), &entry);
        return entry.state;
    }
    static int openedCards(CCBScenePvpGachaResult* result)
    {
        return result->getCards() ? static_cast<int>(result->getCards()->count()) : 0;
    }
    static bool endsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    TestSoundBank sound{{{"me_0008", 0, 1200, false}, {"bg_0023", 0, 600000, true}}};
};

TEST_F(PvpGachaResultTest, OneGoldPrizeAddsItsGoldOnceAndActsAfterTheJingle)
{
    setDrawn({{1, 0, 0, 300, 0}});
    CCBScenePvpGachaResult* result = openResult();
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result->getAnimationManager()->getRunningSequenceName(), "SceneInSS");
    EXPECT_STREQ(result->getItemName()->getString(), "Won0");
    EXPECT_TRUE(endsWith(result->getFrameSprite()->getTexture()->getPath(), "images/layout/icon_open_900504.png"));
    EXPECT_EQ(player().coin, 1300);
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().coin, 1300) << "the header is frozen at the new gold";
    EXPECT_FALSE(result->getLeftButton()->isEnabled());

    TestSoundBank::advance(host, 0.3f);  // the music fades out first
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0008");
    host.pressBack();
    host.advance(0.75f);
    EXPECT_EQ(result->getInputState(), CCBScenePvpGachaResult::kInputJingle) << "1.2 s jingle + 0.3 s";
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi") << "back during the jingle does nothing";
    host.advance(0.35f);
    EXPECT_EQ(result->getInputState(), CCBScenePvpGachaResult::kInputReady);
    host.advance(0.1f);
    EXPECT_EQ(result->getPhase(), CCBScenePvpGachaResult::kPhaseDone);
    EXPECT_TRUE(result->getLeftButton()->isEnabled());
    EXPECT_EQ(player().coin, 1300) << "added once";
}

TEST_F(PvpGachaResultTest, PrizesByLetterAddNothingToThePlayer)
{
    const struct {
        int type;
        int letter;
        int coin;
        int friendPt;
    } cases[] = {{1, 1, 1000, 50}, {2, 1, 1000, 50}, {2, 0, 1000, 150}, {3, 0, 1000, 50}};
    for (const auto& c : cases) {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "coin": 1000, "friendPt": 50}})");
        setDrawn({{c.type, 1, 0, 100, c.letter}});
        openResult();
        EXPECT_EQ(player().coin, c.coin) << c.type << "/" << c.letter;
        EXPECT_EQ(player().friendPt, c.friendPt) << c.type << "/" << c.letter;
    }
}

TEST_F(PvpGachaResultTest, PrizeAmountsAreKeptInTheGamesRange)
{
    const struct {
        int type;
        int num;
        int coin;
        int friendPt;
    } cases[] = {
        {1, 2147483647, 9999999, 50},  // gold stops at its cap
        {1, -5000, 1000, 50},          // a negative prize is refused
        {2, 20000, 1000, 10000},       // friend points stop at theirs
        {2, -10, 1000, 50},
    };
    for (const auto& c : cases) {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "coin": 1000, "friendPt": 50}})");
        setDrawn({{c.type, 1, 0, c.num, 0}});
        openResult();
        EXPECT_EQ(player().coin, c.coin) << c.type << "/" << c.num;
        EXPECT_EQ(player().friendPt, c.friendPt) << c.type << "/" << c.num;
    }
}

TEST_F(PvpGachaResultTest, ADrawnMapEntersItsMonsterIntoTheLibrary)
{
    res.write("images/layout/magicmap_1.png", testing_support::pngBytes(8, 8));
    setDrawn({{7, 0, 501}});
    CCBScenePvpGachaResult* result = openResult();
    EXPECT_EQ(libraryState(77), 2);
    TestSoundBank::advance(host, 0.3f);
    EXPECT_EQ(TestSoundBank::jinglePlaying(), "me_0008") << "a map of rarity 8";
    EXPECT_STREQ(result->getMapName()->getString(), "Deep Map");
    EXPECT_TRUE(endsWith(result->getFrameSprite()->getTexture()->getPath(), "images/layout/magicmap_1.png"));
}

TEST_F(PvpGachaResultTest, TenPrizesOpenTenCardsOneAfterTheOther)
{
    setDrawn(std::vector<DrawnPrize>(10, DrawnPrize{1, 4, 0, 10, 0}));
    CCBScenePvpGachaResult* result = openResult();
    host.advance(0.3f);
    EXPECT_EQ(openedCards(result), 10);
    for (int i = 0; i < 12; ++i) {
        host.advance(1.0f);
    }
    EXPECT_EQ(count("se_00016"), 10);
    EXPECT_EQ(result->getPhase(), CCBScenePvpGachaResult::kPhaseDone);
    EXPECT_EQ(result->getInputState(), CCBScenePvpGachaResult::kInputReady);
    EXPECT_EQ(player().coin, 1100) << "each card's gold once";
}

TEST_F(PvpGachaResultTest, ANewMapAsThirdCardHoldsItsFirstGetScreenUntilATouch)
{
    setDrawn({{1, 3}, {2, 3}, {7, 2, 502}, {1, 3}},
             R"([{"serialid": 502, "rarity": 3, "getnew": 1, "mapkeyid": 9, "gettime": 5}])");
    CCBScenePvpGachaResult* result = openResult();
    EXPECT_EQ(libraryState(78), 2);
    sounds.clear();
    for (int i = 0; i < 8 && result->getPhase() != CCBScenePvpGachaResult::kPhaseFirstGetUp; ++i) {
        host.advance(0.5f);
    }
    ASSERT_EQ(result->getPhase(), CCBScenePvpGachaResult::kPhaseFirstGetUp);
    EXPECT_EQ(count("se_00016"), 3);
    EXPECT_EQ(count("se_00160"), 1);
    EXPECT_TRUE(result->getMapImageNode()->isVisible());
    EXPECT_STREQ(result->getMapName()->getString(), "New Map");
    host.advance(2.f);
    EXPECT_EQ(count("se_00016"), 3) << "held until a touch";

    TouchInput::began(1, CCPoint(100.f, 100.f));
    TouchInput::ended(1, CCPoint(100.f, 100.f));
    host.advance(0.1f);
    EXPECT_FALSE(result->getMapImageNode()->isVisible());
    EXPECT_EQ(count("se_00016"), 4) << "the fourth card opens";

    // The back key closes it the same way.
    setDrawn({{7, 2, 502}, {1, 3}}, R"([{"serialid": 502, "rarity": 3, "getnew": 1, "mapkeyid": 9, "gettime": 5}])");
    result = openResult();
    for (int i = 0; i < 8 && result->getPhase() != CCBScenePvpGachaResult::kPhaseFirstGetUp; ++i) {
        host.advance(0.5f);
    }
    ASSERT_EQ(result->getPhase(), CCBScenePvpGachaResult::kPhaseFirstGetUp);
    host.pressBack();
    host.advance(0.1f);
    EXPECT_NE(result->getPhase(), CCBScenePvpGachaResult::kPhaseFirstGetUp);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi") << "back only closed the screen";
}

TEST_F(PvpGachaResultTest, AnEmptiedBoxResetsBeforeLeftAndRightLeave)
{
    for (bool right : {false, true}) {
        setBox(50, 10, {{1, 3, 2, 2}});
        gacha()->setFirstUpdate(true);
        gacha()->setRetryFlag(false);
        setDrawn({{1, 3}, {1, 3}});
        CCBScenePvpGachaResult* result = openResult();
        for (int i = 0; i < 6; ++i) {
            host.advance(1.0f);
        }
        ASSERT_EQ(result->getInputState(), CCBScenePvpGachaResult::kInputReady);
        http->answer("pvp/gacha/exec_box_reset",
                     FakeHttpAnswer::respond("{\"result_code\": 1, \"summary\": " + summary(50, {{1, 3, 2, 0}}) + "}"));
        if (right) {
            result->pressedRight(nullptr, 0);
        } else {
            result->pressedLeft(nullptr, 0);
        }
        ASSERT_NE(result->getResetNotice(), nullptr) << right;
        settle();
        EXPECT_EQ(buttonNames(result->getResetNotice()), std::vector<std::string>{"reset_ok"});
        EXPECT_FALSE(result->getLeftButton()->isEnabled());
        pressButton(result->getResetNotice(), "reset_ok");
        host.advance(0.6f);
        const FakeHttpSent* sent = http->lastSent("pvp/gacha/exec_box_reset");
        ASSERT_NE(sent, nullptr);
        picojson::object body = jsonObject(sent->body);
        EXPECT_EQ(body["viewer_id"].to_str(), "10001");
        EXPECT_EQ(body["box_gacha_id"].get<double>(), 2);
        EXPECT_EQ(gacha()->getContentLeftNum(), 2);
        host.advance(0.6f);
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaMenu.ccbi");
        auto* menu = runningAs<CCBScenePvpGachaMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getDrawDialog() != nullptr, right) << "right draws again";
        http.fake().clearSent();
    }
}

TEST_F(PvpGachaResultTest, ADrawWithoutPrizesLetsTheButtonsActAtOnce)
{
    setDrawn({});
    CCBScenePvpGachaResult* result = openResult();
    host.advance(0.3f);
    EXPECT_EQ(result->getPhase(), CCBScenePvpGachaResult::kPhaseDone);
    EXPECT_EQ(result->getInputState(), CCBScenePvpGachaResult::kInputReady);
    EXPECT_TRUE(result->getLeftButton()->isEnabled());
    result->pressedLeft(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaMenu.ccbi");
}

} // namespace
} // namespace ccb_test
