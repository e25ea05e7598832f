// The single draw result: the map's picture by rarity and its owned count, the jingle wait on
// the first showing and none on the way back from the helper scene, Back by draw kind, and
// the play-now road.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/gacha/CCBSceneGachaRareResult.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SaveQuestInfoData.h"
#include "engine/extensions/CCControlButton.h"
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

class GachaRareResultTest : public ShopFamilyTest {
protected:
    GachaRareResultTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings("\"CCBSCENEGACHARARERESULT_167_0\" = \"You own %d\";\n");
        std::string maps;
        for (int rarity : {0, 2, 4, 7}) {
            maps += (maps.empty() ? "\"" : ", \"") + std::to_string(20 + rarity) + R"(": {"name": "Map )" +
                    std::to_string(rarity) + R"(", "rarity": )" + std::to_string(rarity) +
                    R"(, "quest_id": 90090101, "monster_id": 7})";
        }
        loadMaster(R"({"scenario": {"extra_data": {)" + maps +
                   R"(}, "quest_data": {"90090101": {"name": "Cave", "area_id": 909}}}})");
        loadSave(R"({"player": {"usrId": 10001, "rank": 12}, "questInfo": {"area": 1, "quest": 10010101},
                     "magicmap": {"1": {"serialid": 24, "mapkeyid": 1}, "2": {"serialid": 24, "mapkeyid": 2},
                                  "3": {"serialid": 22, "mapkeyid": 3}}})");
        for (const char* picture : {"images/layout/magicmap_1.png", "images/layout/magicmap_2.png",
                                    "images/layout/magicmap_3.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        for (const char* next : {"CCBSceneGachaRareWarrior", "CCBSceneGachaBox", "CCBSceneQuestFriendsHelp"}) {
            writeScene(std::string(next) + ".ccbi");
        }
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"me_0015", 0, 1500, false},
                                                                             {"bg_0023", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        GachaResultDispInfo::setShowed(false);
    }
    ~GachaRareResultTest() override
    {
        CriManager::resetState();
        GachaResultData::initGachaState(-1, 0, 0);
        GachaResultDispInfo::setShowed(false);
    }
    static void setMap(int type, int serialId)
    {
        GachaResultData::initGachaState(type, 1, 0);
        GachaMapData map;
        map.serialid = serialId;
        map.inventoryId = 77;
        GachaResultData::mapDataList.push_back(map);
    }
    CCBSceneGachaRareResult* open(float settle = 1.f / 60.f)
    {
        return show<CCBSceneGachaRareResult>("CCBSceneGachaRareResult.ccbi", "SceneIn", settle);
    }
    void advanceWithSound(float seconds)
    {
        for (float t = 0.f; t < seconds; t += 0.02f) {
            host.advance(0.02f);
            CriManager::sharedCriManager()->exec(0.02f);
        }
    }
    static std::string playing(const char* prefix)
    {
        for (int i = 0; i < shell::AudioKit::playerCount(); ++i) {
            const shell::AudioKit::PlayerView p = shell::AudioKit::player(i);
            if (p.exists && p.cue.rfind(prefix, 0) == 0 && p.status == CRIATOMEXPLAYER_STATUS_PLAYING) {
                return p.cue;
            }
        }
        return "";
    }
    static std::string picture(CCSprite* sprite)
    {
        const std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        return path.substr(path.find_last_of('/') + 1);
    }

    testing_support::TempDir assets;
};

TEST_F(GachaRareResultTest, TheFirstShowingWaitsOutTheJingleWhateverTheRarity)
{
    const struct {
        int serialId;
        const char* picture;
        const char* count;
    } cases[] = {
        {22, "magicmap_3.png", "You own 1"},
        {24, "magicmap_2.png", "You own 2"},
        {27, "magicmap_1.png", "You own 0"},
        {20, "magicmap_1.png", "You own 0"},
    };
    for (const auto& c : cases) {
        setMap(1, c.serialId);
        CCBSceneGachaRareResult* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(picture(scene->getFrame()), c.picture) << c.serialId;
        EXPECT_EQ(std::string(scene->getCount()->getString()), c.count);
        EXPECT_FLOAT_EQ(scene->getJingleWait(), 1.8f);
        EXPECT_EQ(scene->getInputState(), CCBSceneGachaRareResult::kInputJingle);
        EXPECT_FALSE(scene->getButtonClear()->isEnabled());
        advanceWithSound(1.f);
        EXPECT_EQ(playing("me_"), "me_0015");
        scene->pressedLeft();
        EXPECT_FALSE(scene->isLeaving()) << "no press while the jingle plays";
        advanceWithSound(0.9f);
        EXPECT_EQ(scene->getInputState(), CCBSceneGachaRareResult::kInputReady);
        EXPECT_TRUE(scene->getButtonClear()->isEnabled());
        EXPECT_EQ(playing("me_"), "");
        EXPECT_EQ(playing("bg_"), "bg_0023");
    }
}

TEST_F(GachaRareResultTest, BackFromTheHelperScenePlaysNoJingleAndTheButtonsWorkAfterSceneIn)
{
    setMap(1, 24);
    GachaResultDispInfo::setShowed(true);
    CCBSceneGachaRareResult* scene = open(0.35f);
    ASSERT_NE(scene, nullptr);
    advanceWithSound(0.02f);
    EXPECT_EQ(playing("me_"), "");
    EXPECT_EQ(scene->getInputState(), CCBSceneGachaRareResult::kInputReady);
    EXPECT_TRUE(scene->getButtonClear()->isEnabled());
    sounds.clear();
    scene->pressedBack();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaRareWarrior.ccbi");
    EXPECT_EQ(GachaResultData::mapDataList.size(), 1u) << "a gem draw keeps its result";
}

TEST_F(GachaRareResultTest, ABoxDrawsBackClearsTheResultBeforeTheBoxOpens)
{
    setMap(3, 24);
    GachaResultDispInfo::setShowed(true);
    CCBSceneGachaRareResult* scene = open(0.35f);
    ASSERT_NE(scene, nullptr);
    scene->keyBackClicked();
    EXPECT_TRUE(GachaResultData::mapDataList.empty());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaBox.ccbi");
}

TEST_F(GachaRareResultTest, PlayNowGoesThroughTheHelperSceneWithThisSceneAsItsReturn)
{
    setMap(1, 24);
    GachaResultDispInfo::setShowed(true);
    CCBSceneGachaRareResult* scene = open(0.35f);
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->pressedRight();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00002"});
    SaveQuestInfoData info;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
    EXPECT_EQ(info.area, 909);
    EXPECT_EQ(info.quest, 90090101);
    EXPECT_EQ(info.extraInventryId, 77);
    EXPECT_EQ(CCBSceneExtraMapMonsterSelect::g_mapId, 24);
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneGachaRareResult.ccbi");
    EXPECT_TRUE(GachaResultDispInfo::getShowed());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuestFriendsHelp.ccbi");
}

} // namespace
} // namespace ccb_test
