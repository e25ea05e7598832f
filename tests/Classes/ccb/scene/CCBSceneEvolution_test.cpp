// Evolution: the material slots against owned and favourite items, the cost and the three
// warnings, the skill level across composition kinds, the picture of the kind behind the screen,
// and the request sent as "SceneSave" starts, whose reply writes the result into the save data.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvSettings.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveItemData.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Evolution = CCBSceneEvolution;

std::string character(const char* id, int maxLevel, const char* skill)
{
    return std::string("\"") + id + "\": {\"no\": 3, \"max_level\": " + std::to_string(maxLevel) +
           ", \"skill_id\": \"" + skill + "\", \"default_hp\": 100}";
}

class EvolutionTest : public SceneTest {
protected:
    EvolutionTest()
    {
        KvSettings::set(KvSetting::EvolutionPath, "box/evolution");
        writeStrings("\"CCBSCENEEVOLUTION_1160_0\" = \"favourites\";\n\"CCBSCENEEVOLUTION_1163_0\" = \"gold\";\n"
                     "\"CCBSCENEEVOLUTION_1166_0\" = \"level\";\n");
        Evolution::m_evomat = 0;
        writeSceneFile(Evolution::kStageScene, "CCBSceneEvolutionStage", nullptr);
    }
    ~EvolutionTest() override { Evolution::m_evomat = -1; }

    // CH0001 evolves into `into` with the five materials; CH0002 shares its skill kind, CH0003 not.
    void loadRecipe(const std::string& materials, const char* into = "CH0002")
    {
        loadMaster("{\"character\": {\"character_data\": {" + character("CH0001", 30, "S1") + "," +
                   character("CH0002", 50, "S2") + "," + character("CH0003", 50, "S3") +
                   "}, \"composition\": {\"CH0001\": {\"name\": \"e\", " + materials +
                   ", \"evo_character_id\": \"" + into + "\"}}}, \"scenario\": {\"enemy_skill_data\": {\"S1\": "
                   "{\"composition_kind\": 1}, \"S2\": {\"composition_kind\": 1}, \"S3\": {\"composition_kind\": 2}}}}");
    }
    static std::string slots(const char* m1, const char* m2 = "null", const char* m3 = "null")
    {
        return std::string("\"material_1\": \"") + m1 + "\", \"material_2\": \"" + m2 + "\", \"material_3\": \"" +
               m3 + "\", \"material_4\": \"null\", \"material_5\": \"null\"";
    }
    // The character at `lv` (skill level 4) with `coin` gold and the items given as JSON members.
    void loadBox(int lv, int coin, const std::string& items, int tutorial = 100)
    {
        loadSave("{\"player\": {\"coin\": " + std::to_string(coin) + ", \"tutorial\": " + std::to_string(tutorial) +
                 "}, \"character\": {\"0000\": {\"serialid\": \"CH0001\", \"lv\": " + std::to_string(lv) +
                 ", \"exp\": 7, \"skill_lv\": 4, \"skill_exp\": 9, \"hpPlus\": 2, \"favorite\": 1}}, \"item\": {" +
                 items + "}}");
    }
    static std::string item(int id, const char* kind, bool favorite = false)
    {
        char key[8];
        std::snprintf(key, sizeof key, "%04d", id);
        return std::string("\"") + key + "\": {\"serialid\": \"" + kind + "\", \"favorite\": " +
               (favorite ? "1" : "0") + "}";
    }
    static const EvolutionResultData& result() { return Evolution::m_evolutionResultData; }

    Evolution* enter(Evolution* scene = Evolution::create())
    {
        CCScene* holder = CCScene::create();
        holder->addChild(scene);
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(holder);
        } else {
            host.runScene(holder);
        }
        host.advance(0.1f);
        scene->completedAnimationSequenceNamed("SceneIdle");
        return scene;
    }
    static std::string warningText(Evolution* scene)
    {
        return scene->getWarningDialog() ? itemText(scene->getWarningDialog(), "info_1") : "";
    }
};

TEST_F(EvolutionTest, MaterialSlotsTakeDistinctItemsAndKeepFavouritesOut)
{
    loadRecipe(slots("IT1", "IT1", "IT9"));
    loadBox(30, 100000, item(1, "IT1", true) + "," + item(2, "IT1") + "," + item(3, "IT1"));
    Evolution::calcEvolutionResultData();
    EXPECT_EQ(Evolution::m_materialMap["IT1"].count, 3);
    EXPECT_EQ(Evolution::m_materialMap["IT1"].favoriteCount, 1);
    EXPECT_EQ(result().materialInventoryIds[0], 2);
    EXPECT_EQ(result().materialInventoryIds[1], 3);
    EXPECT_EQ(result().materialInventoryIds[2], Evolution::kMaterialShort) << "not owned";
    EXPECT_EQ(result().materialInventoryIds[3], Evolution::kMaterialNone);
    EXPECT_TRUE(result().materialMissing);
    EXPECT_FALSE(result().favoriteOnly);
    EXPECT_EQ(Evolution::getMaterialNum("null"), -1);
    EXPECT_EQ(Evolution::getMaterialNum("IT9"), 0);

    Evolution* scene = enter();
    EXPECT_TRUE(scene->isSceneTouchEnabled());
    EXPECT_FALSE(scene->getNextButton() && scene->getNextButton()->isEnabled());
    scene->pressedNext(nullptr);
    EXPECT_EQ(scene->getWarningDialog(), nullptr) << "Next does nothing while a material is missing";
    EXPECT_EQ(http->sent().size(), 0u);
}

TEST_F(EvolutionTest, TheKindsPictureShowsWholeBehindTheScreen)
{
    loadRecipe(slots("IT1"));
    loadBox(30, 10000, item(1, "IT1"));
    res.write("images/layout/evo_03.png", testing_support::pngBytes(320, 480));
    auto* scene = Evolution::create();
    CCSprite* back = CCSprite::create();
    scene->addChild(back, 0, 100);
    enter(scene);
    EXPECT_EQ(back->getTexture(), CCTextureCache::sharedTextureCache()->addImage("images/layout/evo_03.png"));
    EXPECT_EQ(back->getContentSize(), CCSize(320, 480)) << "the picture whole, not a sprite of no size";
}

TEST_F(EvolutionTest, WarningsNameFavouritesThenGoldThenLevel)
{
    struct Case {
        int lv;
        int coin;
        bool secondFavourite;
        int cost;
        const char* text;
    };
    const Case cases[] = {
        {30, 100000, true, 6000, "favourites"},  // one slot left with a favourite only
        {30, 8999, false, 9000, "gold"},         // level 30 x three materials x 100
        {29, 100000, false, 8700, "level"},      // below the maximum of 30
    };
    for (const Case& c : cases) {
        loadRecipe(slots("IT1", "IT1", "IT2"));
        loadBox(c.lv, c.coin,
                item(1, "IT1") + "," + item(2, "IT1", c.secondFavourite) + "," + item(3, "IT2"));
        Evolution* scene = enter();
        EXPECT_EQ(result().needCoin, c.cost) << c.text;
        EXPECT_EQ(result().materialInventoryIds[1], c.secondFavourite ? Evolution::kMaterialFavoriteOnly : 2);
        scene->pressedNext(nullptr);
        EXPECT_EQ(warningText(scene), c.text);
        EXPECT_FALSE(scene->isSceneTouchEnabled());
        scene->pressedDialogButtonName("ok");
        EXPECT_TRUE(scene->isSceneTouchEnabled()) << "OK gives the screen back";
    }
}

TEST_F(EvolutionTest, SkillLevelIsKeptWithinOneCompositionKindOnly)
{
    for (const char* into : {"CH0002", "CH0003"}) {
        loadRecipe(slots("IT1"), into);
        loadBox(30, 10000, item(1, "IT1"));
        Evolution::calcEvolutionResultData();
        const SaveCharacterData& after = result().afterData;
        const bool same = std::string(into) == "CH0002";
        EXPECT_EQ(after.serialid, into);
        EXPECT_EQ(after.lv, 1);
        EXPECT_EQ(after.exp, 0);
        EXPECT_EQ(after.skill_lv, same ? 4 : 1) << into;
        EXPECT_EQ(after.skill_exp, same ? 9 : 0) << into;
        EXPECT_EQ(after.hpPlus, 2);
        EXPECT_TRUE(after.favorite);
    }
}

TEST_F(EvolutionTest, TheSaveTimelinesStartSendsTheBodyAndTheReplyUpdatesTheSave)
{
    loadRecipe(slots("IT1", "IT2"));
    loadBox(30, 7000, item(1, "IT1") + "," + item(4, "IT2") + "," + item(5, "IT3"), 38);
    Evolution* scene = enter();
    scene->pressedDialogButtonName("tutorialButton");
    host.advance(0.5f);
    scene->setTouchEnabled(true);
    scene->pressedNext(nullptr);
    EXPECT_EQ(scene->getWarningDialog(), nullptr);
    http->answer("box/evolution", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    EXPECT_EQ(http->sent().size(), 0u) << "nothing is sent before the save timeline";
    scene->completedAnimationSequenceNamed("SceneOut");
    EXPECT_EQ(http->sent().size(), 1u) << "the save timeline's start sends the evolution";
    scene->completedAnimationSequenceNamed("SceneSave");
    EXPECT_EQ(http->sent().size(), 1u) << "its end sends nothing more";
    host.advance(0.1f);
    http.deliver();
    const FakeHttpSent* sent = http->lastSent("box/evolution");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), Evolution::kStageScene);
    for (const char* part :
         {R"("material":["0001","0004"])", R"("money":1000)", R"("tutorial":40)", R"("0000":{)",
          R"("serialid":"CH0002")", R"("skill_lv":4)", R"("favorite":1)"}) {
        EXPECT_NE(sent->body.find(part), std::string::npos) << part << " in " << sent->body;
    }

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveCharacterData evolved;
    ASSERT_TRUE(save->getCharacterDataFromInventoryId(0, &evolved));
    EXPECT_EQ(evolved.serialid, "CH0002");
    EXPECT_EQ(evolved.lv, 1);
    SaveItemData item;
    EXPECT_FALSE(save->getItemDataFromInventoryId(1, &item));
    EXPECT_FALSE(save->getItemDataFromInventoryId(4, &item));
    EXPECT_TRUE(save->getItemDataFromInventoryId(5, &item)) << "an item the recipe does not name stays";
    SavePlayerData player;
    save->getPlayerData(&player);
    EXPECT_EQ(player.coin, 1000);
    EXPECT_EQ(player.tutorial, 40);
    SaveCharacterLibraryData library;
    ASSERT_TRUE(save->getCharacterLibraryData("CH0002", &library));
    EXPECT_EQ(library.state, 2);
}

} // namespace
} // namespace ccb_test
