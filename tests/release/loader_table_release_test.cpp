// Built without the debug tools: the loader table has no developer scene or list, so a scene
// file naming one builds nothing.

#include <gtest/gtest.h>

#include <cstring>

#include "Classes/ccb/SceneTest.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scenebase/CCBSceneManager.h"

#ifdef GAME_DEBUG_TOOLS
#error "this test is built without the debug tools"
#endif

namespace ccb_test {
namespace {

using namespace engine;

const char* const kDebugClasses[] = {
    "CCBSceneDebug", "CCBSceneDebugReference", "CCBSceneDebugSound", "CCBSceneDebugBattle",
    "CCBSceneDebugEnemySelect", "CCBSceneDebugQuestSelect", "CCBSceneDebugMonsterLv",
    "CCBSceneDebugRecoverStamina", "CCBSceneDebugPlusMonster", "CCBSceneDebugValidateCCB",
    "CCBSceneViewAreaEnemy", "CCBScenePartsListViewAreaEnemy", "CCBScenePartsListDebugReference"};

TEST(LoaderTableReleaseTest, TheTableIsTheDebugTableLessTheDeveloperClasses)
{
    EXPECT_EQ(kCustomClassEntryCount, 448 - static_cast<int>(sizeof kDebugClasses / sizeof kDebugClasses[0]));
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        ASSERT_NE(entry.name, nullptr);
        EXPECT_NE(entry.loader, nullptr) << entry.name;
        for (const char* debug : kDebugClasses) {
            EXPECT_STRNE(entry.name, debug);
        }
    }
}

class LoaderTableReleaseSceneTest : public SceneTest {};

TEST_F(LoaderTableReleaseSceneTest, ASceneFileNamingTheDebugMenuBuildsNoNode)
{
    writeSceneFile("interface/scene/CCBSceneDebug.ccbi", "CCBSceneDebug", nullptr);
    writeScene("CCBSceneEtc.ccbi");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    EXPECT_EQ(manager->readCCBFromFile("interface/scene/CCBSceneDebug.ccbi"), nullptr);
    EXPECT_NE(manager->readCCBFromFile("interface/scene/CCBSceneEtc.ccbi"), nullptr);
}

} // namespace
} // namespace ccb_test
