// Magic-map sale and skip against the local game server with the sample pack's screens: the
// server checks each body against its fixture maps.

#include <gtest/gtest.h>

#include <set>
#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/scene/CCBSceneExtraMapList.h"
#include "ccb/scene/CCBSceneExtraMapSellSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/CCBSceneExtraMapSkipResult.h"
#include "ccb/sceneparts/CCBScenePartsExtMapSelectList.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "data/ExtraQuestData.h"
#include "data/KvSaveDataManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace ccb_test {
namespace {

using namespace engine;
using Sell = CCBSceneExtraMapSellSelect;
using Skip = CCBSceneExtraMapSkip;

class ExtraMapRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        ASSERT_EQ(server.command(R"({"cmd":"extramaps"})"), "ok extramaps");
        // The client's save holds the same maps as the server's.
        picojson::value replies;
        picojson::parse(replies,
                        testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json"));
        for (const auto& entry : replies.get("extra_maps").get<picojson::object>()) {
            const picojson::object& o = entry.second.get<picojson::object>();
            ExtraQuestData map;
            map.serialid = static_cast<int>(o.at("serialid").get<double>());
            map.count = static_cast<int>(o.at("count").get<double>());
            map.mapkeyid = static_cast<int>(o.at("mapkeyid").get<double>());
            save()->setExtraQuestData(std::stoi(entry.first), &map);
        }
        Sell::m_sellSelectList.clear();
        Skip::m_SkipSelectList.clear();
        Skip::setSelectIndex(-1);
        Skip::m_compositeData.initialized = true;
        std::fill(std::begin(Skip::m_compositeData.slotInventoryId), std::end(Skip::m_compositeData.slotInventoryId),
                  -1);
        TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(-1);
        StateManager::scroll_stateSaveFlag = false;
    }
    void TearDown() override
    {
        Sell::m_sellSelectList.clear();
        Skip::m_SkipSelectList.clear();
        std::fill(std::begin(Skip::m_compositeData.slotInventoryId), std::end(Skip::m_compositeData.slotInventoryId),
                  -1);
        SceneServerTest::TearDown();
    }
    template <class T>
    T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(1.2f);
        T* scene = running<T>();
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int coin()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.coin;
    }
    static CCSpriteMonsterIcon* iconOf(CCArray* icons, int inventoryId)
    {
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (icon && icon->getInventoryId() == inventoryId) {
                return icon;
            }
        }
        return nullptr;
    }
};

TEST_F(ExtraMapRoadTest, TwoMapsAreSoldAndTheNewGoldIsKept)
{
    const int before = coin();
    Sell* scene = open<Sell>("CCBSceneExtraMapSell.ccbi");
    ASSERT_NE(scene, nullptr);
    for (int id : {21, 22}) {
        CCSpriteMonsterIcon* icon = iconOf(scene->getGrid()->getThumbnailList(), id);
        ASSERT_NE(icon, nullptr) << id;
        scene->eventTouchBegan(icon, nullptr);
        scene->eventTouchEnd(icon, nullptr);
    }
    scene->pressedOK(nullptr, 0);
    settle();
    ASSERT_NE(scene->getWarningDialog(), nullptr) << "map 21 is of rarity 4";
    pressButton(scene->getWarningDialog(), "warning_yes");
    settle();
    pressButton(scene->getSellDialog(), "yes");
    ASSERT_TRUE(waitFor([&] { return scene->getFinishDialog() != nullptr || scene->isConnectionErrorDialogOpen(); }));
    ASSERT_NE(scene->getFinishDialog(), nullptr);
    EXPECT_EQ(coin(), before + 300 + 200);
    ExtraQuestData map;
    EXPECT_FALSE(save()->getExtraQuestData(21, &map));
    EXPECT_FALSE(save()->getExtraQuestData(22, &map));
    EXPECT_TRUE(save()->getExtraQuestData(23, &map));
}

TEST_F(ExtraMapRoadTest, TwoMapsAreSkippedIntoTheBoxAndLeaveTheList)
{
    const int before = coin();
    std::set<int> ownedBefore;
    for (int id = 0; id < 100; ++id) {
        savemonsterdata monster;
        if (save()->getMonsterDataFromInventoryId(id, &monster, false)) {
            ownedBefore.insert(id);
        }
    }
    Skip::m_compositeData.slotInventoryId[0] = 21;
    Skip::m_compositeData.slotInventoryId[1] = 23;
    Skip::m_SkipSelectList = {0, 1};
    auto* scene = open<Skip>("CCBSceneExtraMapSkip.ccbi");
    ASSERT_NE(scene, nullptr);
    scene->pressedSkip(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return current() == "CCBSceneExtraMapSkipResult.ccbi"; }));
    host.tick();
    auto* result = running<CCBSceneExtraMapSkipResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(waitFor([&] { return result->getState() == CCBSceneExtraMapSkipResult::kIdleState; }));
    ASSERT_EQ(result->getCards()->count(), 2u);
    // The skip's monsters join the box under the new ids the server gave them.
    std::set<int> ids;
    for (int i = 0; i < 2; ++i) {
        auto* card = static_cast<CCBGetCardIconObj*>(result->getCards()->objectAtIndex(i));
        EXPECT_TRUE(card->isOpened());
        const int id = card->getCharacter()->getInventryID();
        ids.insert(id);
        EXPECT_EQ(ownedBefore.count(id), 0u) << id << " was owned before the skip";
        savemonsterdata monster;
        EXPECT_TRUE(save()->getMonsterDataFromInventoryId(id, &monster, false)) << id;
    }
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(coin(), before - 1000);

    result->pressedNext(nullptr, 0);
    host.tick();
    host.advance(1.2f);
    auto* list = running<CCBSceneExtraMapList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(iconOf(list->getGrid()->getThumbnailList(), 21), nullptr);
    EXPECT_EQ(iconOf(list->getGrid()->getThumbnailList(), 23), nullptr);
    EXPECT_NE(iconOf(list->getGrid()->getThumbnailList(), 22), nullptr);
}

TEST_F(ExtraMapRoadTest, AFailedSkipLeavesTheSaveDataAndEndsOnTheHomePage)
{
    Skip::m_compositeData.slotInventoryId[0] = 22;
    Skip::m_SkipSelectList = {0};
    ASSERT_EQ(server.command(R"({"cmd":"fail","path":"box/skip_map"})"), "ok fail");
    auto* scene = open<Skip>("CCBSceneExtraMapSkip.ccbi");
    ASSERT_NE(scene, nullptr);
    // Taken once the screen is up: its header writes the player's record back as it enters.
    const std::string saved = save()->serializeDebug();
    scene->pressedSkip(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return !openDialogs(scene).empty(); }));
    EXPECT_EQ(save()->serializeDebug(), saved);
    pressButton(openDialogs(scene).back(), "http_errdig_ok");
    ASSERT_TRUE(waitFor([&] { return current() == "CCBSceneMyPage.ccbi"; }));
    EXPECT_EQ(Skip::m_compositeData.slotInventoryId[0], 22);
}

} // namespace
} // namespace ccb_test
