// The tutorial rare-draw staging and result from the sample pack: the reveal, rank and frame by
// rarity, taps ignored outside "idle" and before the jingle's end, the six navigator pages and
// the seventh tap preparing the map's quest, a map without a quest, and an empty draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareResult.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareStage.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "shell/audio/AudioKit.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const CCPoint kAnywhere(160, 200);

class TutorialRareDrawTest : public ShopFamilyTest {
protected:
    TutorialRareDrawTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings("\"CCBSCENETUTORIALGACHARARERESULT_212_0\" = \"Owned: %d\";\n"
                     "\"CCBSCENETUTORIALGACHARARERESULT_867_0\" = \"No quest\";\n");
        std::string pages;
        for (int page = 1; page <= 6; ++page) {
            pages += "<key>MS_GACHA1_0" + std::to_string(page) + "</key><string>page " + std::to_string(page) +
                     "</string>";
        }
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages +
                      "</dict></plist>");
        // Map 30 + r has rarity r and the quest 90090101; map 99 names a quest that is missing.
        std::string maps = R"("99": {"name": "Lost", "rarity": 4, "quest_id": 90099999, "monster_id": 7})";
        for (int rarity = 0; rarity <= 9; ++rarity) {
            maps += ", \"" + std::to_string(30 + rarity) + R"(": {"name": "Map )" + std::to_string(rarity) +
                    R"(", "rarity": )" + std::to_string(rarity) + R"(, "quest_id": 90090101, "monster_id": 7})";
        }
        loadMaster(R"({"scenario": {"extra_data": {)" + maps +
                   R"(}, "quest_data": {"90090101": {"name": "Cave", "area_id": 909}}}})");
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "first_gacha_state": 10},
                     "questInfo": {"area": 1, "quest": 10010101, "selectFriend": 3},
                     "magicmap": {"5": {"serialid": 34, "mapkeyid": 5}}})");
        for (const char* picture : {"images/layout/magicmap_1.png", "images/layout/magicmap_2.png",
                                    "images/layout/magicmap_3.png",
                                    "images/layout/magicmap_monster/magicmap_monster_7.png",
                                    "images/icon/mm/mm_000000.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        for (const char* next : {"CCBSceneTutorialQuestFriendsHelp", "CCBSceneTutorialExtraMapList"}) {
            writeScene(std::string(next) + ".ccbi");
        }
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb",
                     shell::AudioKit::formatBank({{"me_0004", 0, 1000, false}, {"me_0005", 0, 1500, false},
                                                  {"me_0008", 0, 2000, false}, {"bg_0021", 0, 600000, true},
                                                  {"bg_0023", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        clearRecordedMessageBoxes();
    }
    ~TutorialRareDrawTest() override
    {
        CriManager::resetState();
        GachaResultData::initGachaState(-1, 0, 0);
    }
    static void drawMap(int serialId, int key = 5)
    {
        GachaResultData::initGachaState(9, 1, 1);
        GachaMapData map;
        map.serialid = serialId;
        map.inventoryId = key;
        GachaResultData::mapDataList.push_back(map);
    }
    static std::string picture(CCSprite* sprite)
    {
        const std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        return path.substr(path.find_last_of('/') + 1);
    }
    static std::string runningTimeline(CCBSceneLayer* scene)
    {
        const char* name = scene->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    static SaveQuestInfoData questInfo()
    {
        SaveQuestInfoData info;
        KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
        return info;
    }
    void advanceWithSound(float seconds)
    {
        const float frame = 1.f / 60.f;
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) {
            host.tick();
            CriManager::sharedCriManager()->exec(frame);
        }
    }
    CCBSceneTutorialGachaRareResult* openResult()
    {
        return show<CCBSceneTutorialGachaRareResult>("CCBSceneTutorialGachaRareResult.ccbi", "SceneIn", 0.1f);
    }
    // A result scene whose jingle is over, on navigator page 1.
    CCBSceneTutorialGachaRareResult* readyResult()
    {
        CCBSceneTutorialGachaRareResult* scene = openResult();
        if (scene) {
            advanceWithSound(scene->getWaitTime() + 0.1f);
        }
        return scene;
    }

    testing_support::TempDir assets;
};

TEST_F(TutorialRareDrawTest, TheStagingAndTheResultFollowTheRarity)
{
    const struct {
        int rarity;
        const char* stageMap;
        const char* reveal;
        const char* rank;
        const char* resultFrame;
        float jingleWait;
    } cases[] = {
        {1, "magicmap_1.png", "second_half_gold", "result_C", "magicmap_3.png", 1.3f},
        {3, "magicmap_2.png", "second_half_silver", "result_D", "magicmap_2.png", 1.3f},
        {4, "magicmap_2.png", "second_half_silver", "result_C", "magicmap_2.png", 1.3f},
        {5, "magicmap_2.png", "second_half_silver", "result_B", "magicmap_2.png", 1.3f},
        {6, "magicmap_1.png", "second_half_gold", "result_A", "magicmap_2.png", 1.8f},
        {7, "magicmap_1.png", "second_half_gold", "result_S", "magicmap_1.png", 1.8f},
        {8, "magicmap_1.png", "second_half_gold", "result_SS", "magicmap_1.png", 2.3f},
        {9, "magicmap_1.png", "second_half_gold", "result_C", "magicmap_1.png", 2.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        GachaResultData::mapDataList.clear();
        drawMap(30 + c.rarity);
        sounds.clear();
        auto* stage = show<CCBSceneTutorialGachaRareStage>("CCBSceneTutorialGachaRareStage.ccbi", "intro", 0.1f);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(picture(stage->getMap()), c.stageMap);
        EXPECT_EQ(picture(stage->getMonster()), "magicmap_monster_7.png");
        EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE), 30);
        host.tap(kAnywhere);
        EXPECT_EQ(runningTimeline(stage), "intro") << "a tap during the intro does nothing";
        host.advance(1.f);
        EXPECT_EQ(runningTimeline(stage), "idle");
        host.tap(kAnywhere);
        EXPECT_EQ(runningTimeline(stage), c.reveal);
        host.advance(0.5f);
        host.tap(kAnywhere);
        EXPECT_EQ(runningTimeline(stage), c.reveal);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00001"), 1) << "the reveal starts once";
        host.advance(1.1f);
        EXPECT_EQ(runningTimeline(stage), c.rank);
        host.advance(1.6f);
        ASSERT_EQ(currentScene(), "CCBSceneTutorialGachaRareResult.ccbi");
        auto* result = running<CCBSceneTutorialGachaRareResult>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(picture(result->getFrame()), c.resultFrame);
        EXPECT_FLOAT_EQ(result->getWaitTime(), c.jingleWait);
    }
}

TEST_F(TutorialRareDrawTest, TheResultWaitsForTheJingleThenPagesAndTheSeventhTapPreparesTheQuest)
{
    drawMap(34, 5);
    CCBSceneTutorialGachaRareResult* scene = openResult();
    ASSERT_NE(scene, nullptr);
    EXPECT_STREQ(scene->getMapName()->getString(), "Map 4");
    EXPECT_STREQ(scene->getCount()->getString(), "Owned: 1");
    EXPECT_EQ(picture(scene->getMapIcon()), "mm_000000.png") << "the fallback of a missing icon";
    EXPECT_FALSE(scene->getNaviWindow()->isVisible());
    advanceWithSound(1.1f);
    host.tap(kAnywhere);
    EXPECT_EQ(scene->getSoundState(), CCBSceneTutorialGachaRareResult::kSoundJingle);
    EXPECT_EQ(scene->getPage(), 0) << "no tap before the jingle's end plus 300 ms";
    advanceWithSound(0.15f);
    EXPECT_EQ(scene->getSoundState(), CCBSceneTutorialGachaRareResult::kSoundReady);
    EXPECT_TRUE(scene->getNaviWindow()->isVisible());
    EXPECT_STREQ(scene->getNaviLabel()->getString(), "page 1");
    for (int page = 2; page <= 6; ++page) {
        host.tap(kAnywhere);
        EXPECT_STREQ(scene->getNaviLabel()->getString(), ("page " + std::to_string(page)).c_str());
    }
    EXPECT_EQ(questInfo().quest, 10010101);
    host.tap(kAnywhere);
    EXPECT_STREQ(scene->getNaviLabel()->getString(), "page 6") << "page 7 has no text";
    const SaveQuestInfoData info = questInfo();
    EXPECT_EQ(info.area, 909);
    EXPECT_EQ(info.quest, 90090101);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_EQ(info.extraInventryId, 5);
    EXPECT_TRUE(scene->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestFriendsHelp.ccbi");
}

TEST_F(TutorialRareDrawTest, AMapWithoutItsQuestOrAnEmptyDrawStopsAtTheMasterDataError)
{
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        GachaResultData::initGachaState(9, 1, 1);
        if (!empty) {
            drawMap(99, 6);
        }
        clearRecordedMessageBoxes();
        CCBSceneTutorialGachaRareResult* scene = readyResult();
        ASSERT_NE(scene, nullptr);
        for (int tap = 0; tap < 6; ++tap) {
            host.tap(kAnywhere);
        }
        EXPECT_EQ(scene->getPage(), CCBSceneTutorialGachaRareResult::kLastPage);
        ASSERT_EQ(recordedMessageBoxes().size(), 1u);
        EXPECT_EQ(recordedMessageBoxes()[0].title, "MasterData Error");
        EXPECT_EQ(recordedMessageBoxes()[0].text, "No quest");
        EXPECT_FALSE(scene->isLeaving());
        EXPECT_EQ(questInfo().quest, 10010101) << "the quest record is not touched";
        host.tap(kAnywhere);
        EXPECT_EQ(recordedMessageBoxes().size(), 1u) << "the page stays at 7";
    }
}

TEST_F(TutorialRareDrawTest, AnEmptyDrawKeepsTheStagingPicturesAndRevealsInGold)
{
    GachaResultData::initGachaState(9, 1, 1);
    auto* stage = show<CCBSceneTutorialGachaRareStage>("CCBSceneTutorialGachaRareStage.ccbi", "intro", 1.1f);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(picture(stage->getMap()), "");
    host.tap(kAnywhere);
    EXPECT_EQ(runningTimeline(stage), "second_half_gold");
    host.advance(1.6f);
    EXPECT_EQ(runningTimeline(stage), "result_C");
}

TEST_F(TutorialRareDrawTest, TheRightButtonSendsAnEmptyPlayerAndLeavesForTheMapListOnlyOnSuccess)
{
    drawMap(34);
    http->answerOnce("update/tutorial", FakeHttpAnswer::failure());
    CCBSceneTutorialGachaRareResult* scene = openResult();
    ASSERT_NE(scene, nullptr);
    scene->pressedRight();
    EXPECT_EQ(sentTo("update/tutorial"), 0u) << "nothing before the jingle's end";
    advanceWithSound(scene->getWaitTime() + 0.1f);
    scene->pressedRight();
    scene->pressedRight();
    host.advance(0.2f);
    ASSERT_EQ(sentTo("update/tutorial"), 1u);
    EXPECT_FALSE(scene->isLeaving());
    ASSERT_TRUE(scene->isConnectionErrorDialogOpen());
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    pressButton(dialogs.back(), buttonNames(dialogs.back())[0]);
    http->answer("update/tutorial", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    scene->pressedRight();
    host.advance(0.2f);
    ASSERT_EQ(sentTo("update/tutorial"), 2u);
    EXPECT_NE(http->sent().back().body.find(R"("player":{})"), std::string::npos) << http->sent().back().body;
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialExtraMapList.ccbi");
}

} // namespace
} // namespace ccb_test
