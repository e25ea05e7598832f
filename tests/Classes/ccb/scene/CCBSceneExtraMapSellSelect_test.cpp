// The magic-map sale (picks, badges, the warning, the cap lines, "box/sell_map" and the
// reopening) and the skip selection built on it (free and slot choice).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/CCBSceneExtraMapSellSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/CCBSceneExtraMapSkipSelect.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouch.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Sell = CCBSceneExtraMapSellSelect;
using SkipSelect = CCBSceneExtraMapSkipSelect;
using Skip = CCBSceneExtraMapSkip;

// Kinds: 1 plain (rarity 2, 100 gold), 2 rare (rarity 4, 300 gold), 3 cheap (rarity 3, 1 gold).
const char* const kMapKinds =
    R"(, "scenario": {"extra_data": {
        "1": {"name": "Cave Map", "rarity": 2, "quest_id": 90090101, "monster_id": 100000001, "sale_price": 100},
        "2": {"name": "Star Map", "rarity": 4, "quest_id": 90090101, "monster_id": 100000001, "sale_price": 300},
        "3": {"name": "Old Map", "rarity": 3, "quest_id": 90090101, "monster_id": 100000001, "sale_price": 1}}})";

// Maps 1 to 10 of kind 1, 11 of kind 2, 12 and 13 of kind 3.
std::string saveJson(int coin)
{
    std::string maps;
    for (int id = 1; id <= 13; ++id) {
        const int kind = id <= 10 ? 1 : id == 11 ? 2 : 3;
        maps += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": " +
                std::to_string(kind) + ", \"count\": 1, \"gettime\": " + std::to_string(id) + "}";
    }
    return "{\"player\": {\"usrId\": 10001, \"coin\": " + std::to_string(coin) +
           ", \"boxMax\": 40, \"boxMapMax\": 30}, \"monster\": {}, \"magicmap\": {" + maps + "}}";
}

void writeGridScene(const testing_support::TempDir& res, const std::string& path, const char* rootClass)
{
    SceneFileWriter file(rootClass);
    for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut"}) {
        file.addSequence(timeline, 0.2f);
    }
    file.chain("SceneIn", "SceneIdle");
    file.root().add(SceneNode("CCBScenePartsExtraMapSellList")
                        .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                        .set("contentSize", SceneValue::size(320, 250)));
    for (const char* label : {"_ccbLabelGetCoin", "_ccbLabelHaveCnt", "_ccbLabelSelectCnt"}) {
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
    }
    for (const char* button : {"_ccbButtonOK", "_ccbButtonClear", "_ccbButtonChange"}) {
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
    }
    file.root().add(SceneNode("CCSpriteButtonBase")
                        .member(kSceneTargetDocumentRoot, "_ccbSpriteScrollLock")
                        .set("tag", SceneValue::integer(1000)));
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

template <class Base>
class MapGridTest : public Base {
protected:
    MapGridTest()
    {
        this->loadMonsters(testing_support::slimeJson(), kMapKinds);
        this->loadSave(saveJson(1000));
        for (int n = 1; n <= Sell::kSelectMax; ++n) {
            char file[48];
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
            this->res.write(file, testing_support::pngBytes(8, 8));
        }
        // The maps' picture: icons with a size, for the drag's boxes.
        this->res.write("images/icon/mm/mm_100000001.png", testing_support::pngBytes(50, 50));
        resetStatics();
        writeGridScene(this->res, "interface/scene/CCBSceneExtraMapSell.ccbi", "CCBSceneExtraMapSellSelect");
        writeGridScene(this->res, "interface/scene/CCBSceneExtraMapSkipSelect.ccbi", "CCBSceneExtraMapSkipSelect");
        this->writeScene("CCBSceneShop.ccbi");
        this->writeScene("CCBSceneExtraMapSkip.ccbi");
    }
    ~MapGridTest() override
    {
        resetStatics();
        DungeonClearInfo::setCurrentLanguage(0);
    }
    static void resetStatics()
    {
        Sell::m_sellSelectList.clear();
        Sell::selledMonsterSpriteTag = -1;
        Skip::m_SkipSelectList.clear();
        Skip::setSelectIndex(-1);
        std::fill(std::begin(Skip::m_compositeData.slotInventoryId), std::end(Skip::m_compositeData.slotInventoryId),
                  -1);
        StateManager::scroll_stateSaveFlag = false;
    }
    template <class Scene = Sell>
    Scene* current() const
    {
        CCScene* running = this->host.director()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<Scene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    }
    template <class Scene = Sell>
    Scene* open(const char* file = "CCBSceneExtraMapSell.ccbi", const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, timeline, nullptr);
        this->host.tick();
        this->host.advance(0.5f);
        Scene* scene = current<Scene>();
        EXPECT_NE(scene, nullptr);
        this->sounds.clear();
        return scene;
    }
    // The sale with the scroll lock switched on by a tap on its switch, and the grid where the
    // scene file puts it, so that a drag point meets the icon the finger is on.
    Sell* openLocked()
    {
        Sell* scene = open();
        CCSprite* lock = CCSprite::create();
        lock->setTag(Sell::kScrollLockTag);
        scene->eventTouchBegan(lock, nullptr);
        scene->eventTouchEnd(lock, nullptr);
        scene->getGrid()->setPositionY(118.f);
        return scene;
    }
    static CCSpriteMonsterIcon* icon(Sell* scene, int inventoryId)
    {
        CCArray* icons = scene->getGrid()->getThumbnailList();
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* cell = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (cell && cell->getInventoryId() == inventoryId) {
                return cell;
            }
        }
        return nullptr;
    }
    static void tap(Sell* scene, int inventoryId)
    {
        CCSpriteMonsterIcon* cell = icon(scene, inventoryId);
        ASSERT_NE(cell, nullptr) << inventoryId;
        scene->eventTouchBegan(cell, nullptr);
        scene->eventTouchEnd(cell, nullptr);
    }
    static std::vector<int> picked(Sell* scene, const std::vector<int>& tags)
    {
        std::vector<int> ids;
        for (int tag : tags) {
            ids.push_back(scene->getGrid()->getThumbnailByTag(tag)->getInventoryId());
        }
        return ids;
    }
    static int badge(Sell* scene, int inventoryId)
    {
        auto* sprite = dynamic_cast<CCSprite*>(icon(scene, inventoryId)->getChildByTag(-100));
        if (!sprite || !sprite->getTexture()) {
            return 0;
        }
        const std::string path = sprite->getTexture()->getPath();
        return std::atoi(path.substr(path.size() - 6, 2).c_str());
    }
    static bool grey(Sell* scene, int inventoryId) { return icon(scene, inventoryId)->isBlackLayerVisible(); }
    static std::string label(Sell* scene, const std::string& member)
    {
        CCLabelTTF* node = member == "_ccbLabelGetCoin" ? scene->getGoldLabel() : scene->getSelectCountLabel();
        return node ? node->getString() : "";
    }
    int coin()
    {
        SavePlayerData player;
        this->save()->getPlayerData(&player);
        return player.coin;
    }
};

using ExtraMapSaleTest = MapGridTest<SceneTest>;

TEST_F(ExtraMapSaleTest, TenPicksAtMostAndRemovingOneRenumbersTheLaterBadges)
{
    Sell* scene = open();
    for (int id = 1; id <= 10; ++id) {
        tap(scene, id);
    }
    EXPECT_EQ(sounds.size(), 10u);
    EXPECT_EQ(badge(scene, 10), 10);
    EXPECT_EQ(label(scene, "_ccbLabelGetCoin"), "1000G");
    sounds.clear();
    tap(scene, 11);
    EXPECT_EQ(Sell::m_sellSelectList.size(), 10u) << "an eleventh tap only refreshes";
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(badge(scene, 11), 0);
    EXPECT_TRUE(grey(scene, 11)) << "the others are tinted while ten are chosen";
    EXPECT_TRUE(grey(scene, 13));
    EXPECT_EQ(label(scene, "_ccbLabelSelectCnt"), "10/10");

    tap(scene, 4);
    EXPECT_EQ(picked(scene, Sell::m_sellSelectList), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(badge(scene, 4), 0);
    EXPECT_EQ(badge(scene, 5), 4) << "the later badges move up";
    EXPECT_EQ(badge(scene, 10), 9);
    EXPECT_FALSE(grey(scene, 11)) << "fewer than ten: white again";
    EXPECT_FALSE(grey(scene, 4));
}

TEST_F(ExtraMapSaleTest, ARareMapAlwaysPassesThroughTheWarning)
{
    const struct {
        std::vector<int> picks;
        bool warning;
    } cases[] = {{{1, 12}, false}, {{1, 11}, true}, {{11}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks.size());
        Sell* scene = open();
        for (int id : c.picks) {
            tap(scene, id);
        }
        scene->pressedOK(nullptr, 0);
        settle();
        EXPECT_FALSE(scene->isTouchEnabled());
        if (c.warning) {
            ASSERT_NE(scene->getWarningDialog(), nullptr);
            EXPECT_EQ(scene->getSellDialog(), nullptr);
            pressButton(scene->getWarningDialog(), "warning_yes");
            settle();
        }
        ASSERT_NE(scene->getSellDialog(), nullptr);
        pressButton(scene->getSellDialog(), "no");
        settle();
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_EQ(picked(scene, Sell::m_sellSelectList), c.picks) << "\"no\" keeps the selection";
        EXPECT_TRUE(http->sent().empty());
        resetStatics();
    }
}

TEST_F(ExtraMapSaleTest, TheBodyHoldsTheGoldAtTheCapAndBothDialogsShowTheCapLine)
{
    const struct {
        int coin;
        std::vector<int> picks;
        const char* ids;
        int money;
        bool cap;
    } cases[] = {{Sell::kGoldCap - 1, {12, 13}, R"(["12","13"])", Sell::kGoldCap, true},
                 {Sell::kGoldCap - 1, {13}, R"(["13"])", Sell::kGoldCap, true},
                 {1000, {3, 12}, R"(["3","12"])", 1101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids);
        loadSave(saveJson(c.coin));
        http->clearSent();
        http->answer("box/sell_map", FakeHttpAnswer::respond("{\"result_code\": 1, \"gold\": " +
                                                              std::to_string(c.money) + ", \"extramap\": " + c.ids +
                                                              "}"));
        Sell* scene = open();
        for (int id : c.picks) {
            tap(scene, id);
        }
        scene->pressedOK(nullptr, 0);
        settle();
        ASSERT_NE(scene->getSellDialog(), nullptr);
        EXPECT_EQ(scene->getSellDialog()->getObjFromitemId("info_2") != nullptr, c.cap);
        pressButton(scene->getSellDialog(), "yes");
        host.advance(0.5f);
        const FakeHttpSent* sent = http->lastSent("box/sell_map");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find(std::string(R"("sell":{"extramap":)") + c.ids + "}"), std::string::npos)
            << sent->body;
        EXPECT_NE(sent->body.find("\"player\":{\"money\":" + std::to_string(c.money) + "}"), std::string::npos)
            << sent->body;
        ASSERT_NE(scene->getFinishDialog(), nullptr);
        EXPECT_EQ(scene->getFinishDialog()->getObjFromitemId("info_2") != nullptr, c.cap);
        EXPECT_EQ(coin(), c.money);
        EXPECT_EQ(save()->getExtraQuestDataNum(), 13 - static_cast<int>(c.picks.size()));
        resetStatics();
    }
}

TEST_F(ExtraMapSaleTest, TheThaiFinishTextPutsTheGoldBetweenTwoTexts)
{
    const struct {
        int language;
        const char* line;
    } cases[] = {{0, "101 CCBSCENEEXTRAMAPSELLSELECT_1256_0"},
                 {1, "CCBSCENEEXTRAMAPSELLSELECT_1256_0_1 101 CCBSCENEEXTRAMAPSELLSELECT_1256_0_2"}};
    http->answer("box/sell_map", FakeHttpAnswer::respond(R"({"result_code": 1, "gold": 1101, "extramap": []})"));
    for (const auto& c : cases) {
        DungeonClearInfo::setCurrentLanguage(c.language);
        Sell* scene = open();
        tap(scene, 1);
        tap(scene, 12);
        scene->pressedOK(nullptr, 0);
        settle();
        pressButton(scene->getSellDialog(), "yes");
        host.advance(0.5f);
        ASSERT_NE(scene->getFinishDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getFinishDialog(), "info_1"), c.line);
        resetStatics();
    }
}

TEST_F(ExtraMapSaleTest, AfterASaleTheSceneReopensAtItsScrollPositionWithAnEmptySelection)
{
    http->answer("box/sell_map", FakeHttpAnswer::respond(R"({"result_code": 1, "extramap": ["2"]})"));
    Sell* scene = open();
    scene->getGrid()->setContentOffset(CCPoint(0, -20));
    tap(scene, 2);
    scene->pressedOK(nullptr, 0);
    settle();
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);
    EXPECT_EQ(coin(), 1000) << "a reply without gold leaves the gold";
    ExtraQuestData gone;
    EXPECT_FALSE(save()->getExtraQuestData(2, &gone)) << "the sold map is still removed";

    const std::shared_ptr<const bool> oldSceneAlive = scene->lifeFlag();
    pressButton(scene->getFinishDialog(), "ok");
    host.advance(0.5f);
    Sell* again = current();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, scene);
    EXPECT_FALSE(*oldSceneAlive) << "the scroll-lock switch let go of the old scene";
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag) << "the reopened scene took the saved scroll state";
    EXPECT_FLOAT_EQ(again->getGrid()->getContentOffset().y, -20.f);
    EXPECT_TRUE(Sell::m_sellSelectList.empty());
    EXPECT_EQ(label(again, "_ccbLabelSelectCnt"), "0/10");
}

TEST_F(ExtraMapSaleTest, AnErrorKeepsTheSelectionAndTheSaveData)
{
    http->answerOnce("box/sell_map", FakeHttpAnswer::respond(R"({"result_code": 2})"));
    Sell* scene = open();
    tap(scene, 1);
    scene->pressedOK(nullptr, 0);
    settle();
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);
    EXPECT_EQ(scene->getFinishDialog(), nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(picked(scene, Sell::m_sellSelectList), (std::vector<int>{1}));
    EXPECT_EQ(save()->getExtraQuestDataNum(), 13);
    EXPECT_EQ(coin(), 1000);
}

TEST_F(ExtraMapSaleTest, WithTheScrollLockOnADragTogglesEachMapItPassesOnce)
{
    Sell* scene = openLocked();
    ASSERT_TRUE(scene->isScrollLock());
    EXPECT_TRUE(scene->getGrid()->isScrollLock());
    CCTouch* touch = new CCTouch();
    CCSet* touches = new CCSet();
    touches->addObject(touch);
    auto pointAt = [&](int inventoryId) {
        const CCRect box = icon(scene, inventoryId)->boundingBox();
        const float y = box.getMidY() + scene->getGrid()->getContentOffset().y + 118.f;
        touch->setTouchInfo(0, box.getMidX(), CCDirector::sharedDirector()->getWinSize().height - y);
    };
    auto dragOver = [&](int inventoryId) {
        pointAt(inventoryId);
        scene->ccTouchesMoved(touches, nullptr);
    };
    pointAt(1);
    scene->eventTouchBegan(icon(scene, 1), touch);
    scene->ccTouchesBegan(touches, nullptr);
    dragOver(1);
    dragOver(2);
    dragOver(2);  // still over the same map: toggled once
    EXPECT_EQ(picked(scene, Sell::m_sellSelectList), (std::vector<int>{1, 2}));
    scene->eventTouchEnd(icon(scene, 1), touch);  // the drag's first map: not toggled again
    scene->ccTouchesEnded(touches, nullptr);
    EXPECT_EQ(picked(scene, Sell::m_sellSelectList), (std::vector<int>{1, 2}));
    dragOver(1);  // a new drag may take it back
    EXPECT_EQ(picked(scene, Sell::m_sellSelectList), (std::vector<int>{2}));
    touches->release();
    touch->release();
}

TEST_F(ExtraMapSaleTest, AFingerDraggedWithTheScrollLockOnPicksEachMapItCrossesOnce)
{
    Sell* scene = openLocked();
    ASSERT_TRUE(scene->isScrollLock());
    auto at = [&](int inventoryId) { return centreOf(icon(scene, inventoryId)); };
    const struct {
        std::vector<int> path;  // the maps the finger passes, from where it lands to where it lifts
        std::vector<int> picked;
    } drags[] = {
        {{1, 1, 2}, {1, 2}},           // the map it lands on is picked once, not again on lifting
        {{3, 4, 3}, {1, 2, 3, 4}},     // back over its first map, the drag passes it over
        {{5, 2, 6}, {1, 3, 4, 5, 6}},  // a map picked before is taken back
    };
    for (const auto& drag : drags) {
        TouchInput::began(1, at(drag.path.front()));
        for (int id : drag.path) {
            TouchInput::moved(1, at(id) + CCPoint(1.f, 0.f));
        }
        TouchInput::ended(1, at(drag.path.back()));
        std::vector<int> ids = picked(scene, Sell::m_sellSelectList);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, drag.picked) << drag.path.front() << " to " << drag.path.back();
    }
}

using SkipSelectTest = MapGridTest<SceneTest>;

TEST_F(SkipSelectTest, FreeChoiceBringsTheFilledSlotsBackAsTheFirstBadgesAndTheSlotsFollow)
{
    Skip::m_compositeData.slotInventoryId[0] = 7;
    Skip::m_compositeData.slotInventoryId[2] = 3;
    auto* scene = open<SkipSelect>("CCBSceneExtraMapSkipSelect.ccbi");
    EXPECT_EQ(picked(scene, Skip::m_SkipSelectList), (std::vector<int>{7, 3}));
    EXPECT_EQ(badge(scene, 7), 1);
    EXPECT_EQ(badge(scene, 3), 2);
    EXPECT_EQ(label(scene, "_ccbLabelGetCoin"), "1000G");

    for (int id : {1, 2, 4}) {
        tap(scene, id);
    }
    const int* slots = Skip::m_compositeData.slotInventoryId;
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{7, 3, 1, 2, 4}));
    EXPECT_EQ(label(scene, "_ccbLabelSelectCnt"), "5/5");
    sounds.clear();
    tap(scene, 5);
    EXPECT_EQ(Skip::m_SkipSelectList.size(), 5u) << "a sixth tap only refreshes";
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(badge(scene, 4), 5) << "the five keep their badges";
    EXPECT_TRUE(grey(scene, 5));

    tap(scene, 3);
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{7, 1, 2, 4, -1}));
    scene->pressedClear(nullptr, 0);
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>(5, -1))) << "clear empties the skip's slots";
    EXPECT_TRUE(Skip::m_SkipSelectList.empty());
}

TEST_F(SkipSelectTest, FromSlotThreeATapOnANewMapReturnsWithItInSlotThree)
{
    Skip::m_compositeData.slotInventoryId[0] = 7;
    Skip::m_compositeData.slotInventoryId[2] = 3;
    Skip::setSelectIndex(2);
    auto* scene = open<SkipSelect>("CCBSceneExtraMapSkipSelect.ccbi");
    tap(scene, 7);
    const int* slots = Skip::m_compositeData.slotInventoryId;
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{7, -1, 3, -1, -1}))
        << "a map in another slot cannot be chosen";
    EXPECT_EQ(current<SkipSelect>(), scene);

    tap(scene, 9);
    EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{7, -1, 9, -1, -1}));
    EXPECT_EQ(picked(scene, Skip::m_SkipSelectList), (std::vector<int>{7, 3, 9})) << "the selection grows by one";
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneExtraMapSkip.ccbi");
}

} // namespace
} // namespace ccb_test
