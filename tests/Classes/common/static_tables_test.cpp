// The tables that hold their content from the moment the library is loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/effect/Effect.h"
#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scene/CCBSceneLibrary.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/debug/CCBSceneDebug.h"
#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"
#include "common/KvCommon.h"
#include "map/NormalTile.h"
#include "sprite/CCSpriteLibraryIcon.h"

TEST(StaticTables, EveryOwnersRankLettersRunFromFToSS)
{
    const std::vector<std::string> letters = {"F", "E", "D", "C", "B", "A", "S", "SS"};
    const char* const* owners[] = {KvCommon::m_monstersRarity, CCBSceneLibrary::rank, CCBSceneStatus::rank,
                                   CCBSceneTutorialStatus::rank, CCSpriteLibraryIcon::rank};
    for (const char* const* table : owners) {
        EXPECT_EQ(std::vector<std::string>(table, table + 8), letters);
    }
    EXPECT_STREQ(SKILL_NONE_TEXT, "None");
    EXPECT_STREQ(FrameTypeFileName[1], "interface/dialog/CCBDialogSharpObj.ccbi");
}

TEST(StaticTables, StartingRegionTwoGetsItsThreeCharacters)
{
    const int region = 2;
    std::vector<std::string> ids;
    for (int k = 3 * (region - 1); k <= 3 * (region - 1) + 2; ++k) {
        const SaveCharacterData& c = g_firstCharaData[k];
        ids.push_back(c.serialid);
        EXPECT_EQ(c.lv, 1);
        EXPECT_EQ(c.skill_lv, 1);
        EXPECT_EQ(c.exp + c.skill_exp + c.hpPlus + c.atkPlus + c.healPlus + c.gettime, 0);
        EXPECT_FALSE(c.favorite || c.getnew);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"CH21200001", "CH40200040", "CH50100044"}));
}

TEST(StaticTables, DebugGrantListsKeepTheirOrderAndLevels)
{
    EXPECT_EQ(g_addCharaData[0].serialid, "CH55400034");
    EXPECT_EQ(g_addCharaData[50].serialid, "CH11200001");
    EXPECT_EQ(g_addCharaData[50].lv, 5);
    EXPECT_EQ(g_addCharaData[50].exp, 505);
    EXPECT_EQ(g_addCharaData[58].exp, 106347);
    EXPECT_EQ(g_addCharaData[62].exp, 106347);
    int level35 = 0;
    for (const SaveCharacterData& c : g_addCharaData) {
        level35 += c.lv == 35;
        EXPECT_EQ(c.skill_lv, 1);
    }
    EXPECT_EQ(level35, 5);
    EXPECT_EQ(g_addCharaData[62].serialid, "CH23200003");
    EXPECT_EQ(g_addItemData[4].serialid, "IT000000");
    EXPECT_EQ(g_addItemData[24].serialid, "IT000004");
    EXPECT_EQ(g_addTutorialCharaData[1].serialid, "CH509670");
    EXPECT_EQ(g_addTutorialCharaData[1].exp, 660);
    EXPECT_EQ(g_addTutorialItemData[0].serialid, "IT000005");
}

TEST(StaticTables, EffectTypesPlayTheirSteps)
{
    const std::vector<EffectStatus>& water = Effect::getEffectStatusTable(4);
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[0].placement, EffectStatus::kAtSecondPoint);
    EXPECT_EQ(water[0].key, "ID_001");
    for (size_t k : {1u, 2u}) {
        EXPECT_EQ(water[k].placement, EffectStatus::kAtThirdPoint);
        EXPECT_FLOAT_EQ(water[k].delay, 0.5f);
    }
    EXPECT_EQ(water[1].key, "ID_002");
    EXPECT_EQ(water[2].key, "ID_003");
    EXPECT_EQ(water[2].kind, EffectStatus::kSceneFile);

    const std::vector<EffectStatus>& cutIn = Effect::getEffectStatusTable(18);
    ASSERT_EQ(cutIn.size(), 1u);
    EXPECT_EQ(cutIn[0].kind, EffectStatus::kParticle);
    EXPECT_FLOAT_EQ(cutIn[0].delay, 1.86f);

    for (int soul : {74, 75}) {
        ASSERT_EQ(Effect::getEffectStatusTable(soul).size(), 1u);
        EXPECT_EQ(Effect::getEffectStatusTable(soul)[0].file, Effect::getEffectStatusTable(73)[0].file);
    }
    EXPECT_EQ(Effect::getEffectStatusTable(73)[0].file, "interface/effect/CCBStrongEffect06.ccbi");
    EXPECT_EQ(Effect::getEffectStatusTable(31)[0].file, "effect/PTCSkill000.plist");
    EXPECT_EQ(Effect::getEffectStatusTable(38)[0].file, "effect/PTCSkill012.plist");
    EXPECT_EQ(Effect::getEffectStatusTable(39 + 4 * 6 + 3)[0].file, "interface/effect/CCBHitEffect63.ccbi");
    EXPECT_TRUE(Effect::getEffectStatusTable(76).empty());
    EXPECT_TRUE(Effect::getEffectStatusTable(-1).empty());
    for (int type = 0; type < Effect::kTypeCount; ++type) {
        size_t n = Effect::getEffectStatusTable(type).size();
        EXPECT_TRUE(n >= 1 && n <= 3) << type;
    }
}

TEST(StaticTables, TileObjectsMapIdsToPicturesOutOfNumericOrder)
{
    EXPECT_EQ(NormalTile::tileObjTbl[3].id, 55020003);
    EXPECT_STREQ(NormalTile::tileObjTbl[3].picture->getCString(), "images/quest/map/objRD.png");
    EXPECT_EQ(NormalTile::tileObjTbl[2].id, 55020004);
    EXPECT_STREQ(NormalTile::tileObjTbl[11].picture->getCString(), "images/quest/map/tower_route_l.png");
}
