// Evolution staging: the opening timeline and material rows by count, the shadows by size, the
// dialog's lines (crown word "null", rarity + 1, the 255-byte cut) and the way back.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scene/CCBSceneEvolutionStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Stage = CCBSceneEvolutionStage;

class EvolutionStageTest : public SceneTest {
protected:
    EvolutionStageTest()
    {
        writeStrings("\"CCBSCENEEVOLUTIONSTAGE_444_0\" = \"%s of rank %d\";\n"
                     "\"CCBSCENEEVOLUTIONSTAGE_446_0\" = \"%s %s of rank %d\";\n"
                     "\"CCBSCENEEVOLUTIONSTAGE_449_0\" = \"became %s %s of rank %d\";\n");
        writeSceneFile(CCBSceneEvolution::kStageScene, "CCBSceneEvolutionStage", [](SceneFileWriter& file) {
            for (const char* timeline : {"SceneIn1", "SceneIn2", "SceneIn3", "SceneIn4", "SceneIn5", "SceneOut"}) {
                file.addSequence(timeline, 0.2f);
            }
            for (const char* name : {"_ccbSpriteSrc2", "_ccbSpriteDst2", "_ccbSpriteBeforeShadow", "_ccbSpriteAfterShadow"}) {
                file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
            }
            for (int row = 1; row <= 5; ++row) {
                for (int copy = 1; copy <= 2; ++copy) {
                    const std::string name = "_ccbSpriteMat" + std::to_string(row) + std::to_string(copy);
                    file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name.c_str()));
                }
            }
        });
        writeScene("CCBSceneEvolutionBaseSelect.ccbi");
        for (int k = 1; k <= 5; ++k) {
            res.write("item/S/it_000" + std::to_string(k) + "_s.png", testing_support::pngBytes(12, 10));
        }
    }
    void loadKinds(const std::string& crown)
    {
        loadMaster("{\"character\": {\"character_data\": {\"CH0001\": {\"name\": \"Aria\", \"crown_word\": \"" + crown +
                   "\", \"rarity\": 2, \"size\": 3}, \"CH0002\": {\"name\": \"Bram\", \"crown_word\": \"Wall\", "
                   "\"rarity\": 3, \"size\": 5}}, \"composition\": {\"CH0001\": {\"material_1\": \"IT0001\", "
                   "\"material_2\": \"IT0002\", \"material_3\": \"IT0003\", \"material_4\": \"IT0004\", "
                   "\"material_5\": \"IT0005\", \"evo_character_id\": \"CH0002\"}}}}");
        EvolutionResultData& result = CCBSceneEvolution::m_evolutionResultData;
        result = EvolutionResultData();
        result.beforeData.serialid = "CH0001";
        result.afterData.serialid = "CH0002";
    }
    Stage* open(int materialNum)
    {
        CCBSceneEvolution::m_evolutionResultData.materialNum = materialNum;
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(CCBSceneEvolution::kStageScene, nullptr,
                                                                       nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<Stage*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
    static bool hasPicture(CCSprite* sprite)
    {
        return sprite->getTexture() && sprite->getTexture()->getPath().find("item/S/it_") != std::string::npos;
    }
};

TEST_F(EvolutionStageTest, TheMaterialCountChoosesTheTimelineAndTheRowsShown)
{
    loadKinds("Dawn");
    struct Case {
        int materialNum;
        const char* timeline;
        int rows;
    };
    for (const Case& c : {Case{3, "SceneIn3", 3}, Case{0, "SceneIn5", 0}, Case{5, "SceneIn5", 5}}) {
        EXPECT_STREQ(Stage::sceneInTimeline(c.materialNum), c.timeline);
        Stage* stage = open(c.materialNum);
        ASSERT_NE(stage, nullptr);
        for (int row = 0; row < 5; ++row) {
            for (int copy = 0; copy < 2; ++copy) {
                EXPECT_EQ(hasPicture(stage->getMaterialSprite(row, copy)), row < c.rows)
                    << c.materialNum << " row " << row + 1;
            }
        }
    }
}

TEST_F(EvolutionStageTest, ShadowsFollowTheKindsSize)
{
    loadKinds("Dawn");
    Stage* stage = open(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_FLOAT_EQ(stage->getBeforeShadow()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(stage->getBeforeShadow()->getScaleY(), 0.78f);
    EXPECT_FLOAT_EQ(stage->getAfterShadow()->getScaleX(), 1.21f);
}

TEST_F(EvolutionStageTest, DialogLinesNameBothCharactersAndOkReturnsToTheBaseSelection)
{
    loadKinds("null");
    Stage* stage = open(2);
    ASSERT_NE(stage, nullptr);
    host.advance(0.4f);
    ASSERT_NE(stage->getDialog(), nullptr) << "the opening timeline's end opens the dialog";
    EXPECT_EQ(itemText(stage->getDialog(), "info_1"), "Aria of rank 3");
    EXPECT_EQ(itemText(stage->getDialog(), "info_2"), "became Wall Bram of rank 4");

    pressButton(stage->getDialog(), "ok");
    host.advance(0.8f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneEvolutionBaseSelect.ccbi");
}

TEST_F(EvolutionStageTest, ALongCrownWordIsCutAtACharacterBoundary)
{
    std::string crown = "x";  // byte 255 falls inside the 85th star
    for (int i = 0; i < 100; ++i) {
        crown += "\xE2\x98\x85";  // three bytes each
    }
    loadKinds(crown);
    Stage* stage = open(1);
    ASSERT_NE(stage, nullptr);
    host.advance(0.4f);
    ASSERT_NE(stage->getDialog(), nullptr);
    const std::string first = itemText(stage->getDialog(), "info_1");
    EXPECT_EQ(first, crown.substr(0, 253)) << "the star that does not fit is left out whole";
}

} // namespace
} // namespace ccb_test
