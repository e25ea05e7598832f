// The monster sale scene (picks and badges, the gold of a selection, the warning and the
// confirmation, the sale request and its reply, the status trip) and the box list (the
// status trip, the one-tap sort); both report new monsters as seen on leaving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneMonsterList.h"
#include "ccb/scene/CCBSceneWarriorSellSelect.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/TutorialManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "ccb/sceneparts/CCBScenePartsWarriorSellList.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

using Sell = CCBSceneWarriorSellSelect;

std::string kind(int id, int rarity, int price)
{
    std::string row = testing_support::slimeJson(id);
    auto replace = [&row](const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
    };
    replace("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    replace("\"price\": 50", "\"price\": " + std::to_string(price));
    return row;
}

// Box: 1 favourite, 2 in a team, 3 in a PvP party, 4 rare, 5 worth 2 gold, 6 to 17 plain
// (level 10, price 50: 500 gold each); 6 carries the new mark.
std::string boxJson(int coin)
{
    std::string monsters;
    for (int id = 1; id <= 17; ++id) {
        const int serial = id == 4 ? 100000002 : id == 5 ? 100000003 : 100000001;
        char row[160];
        std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": %d, \"lv\": %d%s%s}", id > 1 ? ", " : "", id, serial,
                      id == 5 ? 1 : 10, id == 1 ? ", \"favorite\": 1" : "", id == 6 ? ", \"getnew\": 1" : "");
        monsters += row;
    }
    return "{\"player\": {\"usrId\": 10001, \"coin\": " + std::to_string(coin) +
           ", \"boxMax\": 40}, \"monster\": {" + monsters +
           "}, \"team\": {\"0001\": {\"leader\": 2, \"member1\": -1, \"member2\": -1, \"member3\": -1, \"member4\": "
           "-1}}}";
}

// The sale scene file: the grid, the labels, the buttons and the mode nodes.
void writeSaleScene(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBSceneWarriorSellSelect");
    file.addSequence("SceneIn", 0.2f);
    file.addSequence("SceneIdle", 0.2f);
    file.addSequence("SceneOut", 0.2f);
    file.addSequence("SceneToStatus", 0.2f);
    file.chain("SceneIn", "SceneIdle");
    file.root().add(SceneNode("CCBScenePartsWarriorSellList")
                        .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                        .set("contentSize", SceneValue::size(320, 250)));
    for (const char* label : {"_ccbLabelGetCoin", "_ccbLabelHaveCnt", "_ccbLabelSelectCnt", "_countLabel"}) {
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
    }
    for (const char* button : {"_ccbButtonOK", "_ccbButtonClear", "_ccbButtonChange"}) {
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
    }
    for (const char* node : {"_ccbReleseAll", "_ccbChange"}) {
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
    }
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneWarriorSell.ccbi", std::string(bytes.begin(), bytes.end()));
}

// The sale data and scene over either the fake transport or the local game server.
template <class Base>
class SaleTest : public Base {
protected:
    SaleTest()
    {
        this->loadMonsters(kind(100000001, 2, 50) + "," + kind(100000002, 4, 50) + "," + kind(100000003, 2, 2));
        this->loadSave(boxJson(1000));
        for (int n = 1; n <= Sell::kSelectMax; ++n) {
            char file[48];
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
            this->res.write(file, testing_support::pngBytes(8, 8));
        }
        PvpSetupManager::s_UsingInventoryIds[0][0] = 3;
        Sell::m_sellSelectList.clear();
        Sell::clearSelectIds();
        Sell::selledMonsterSpriteTag = -1;
        StateManager::scroll_stateSaveFlag = false;

        writeSaleScene(this->res);
        this->writeScene("CCBSceneMonster.ccbi");
        this->writeScene("CCBSceneStatus.ccbi");
    }
    ~SaleTest() override
    {
        PvpSetupManager::s_UsingInventoryIds[0][0] = -1;
        Sell::m_sellSelectList.clear();
        Sell::clearSelectIds();
        StateManager::scroll_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstSellStep(0);
    }

    Sell* current() const
    {
        CCScene* running = this->host.director()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<Sell*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    }
    // Opens the sale scene and lets it reach idle.
    Sell* open(const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneWarriorSell.ccbi", timeline, nullptr);
        this->host.tick();
        this->host.advance(0.5f);
        Sell* scene = current();
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    Sell* openInSelectionMode()
    {
        Sell* scene = open();
        scene->pressedChange(nullptr, 0);
        this->sounds.clear();
        return scene;
    }
    static CCSpriteMonsterIcon* icon(Sell* scene, int inventoryId)
    {
        CCBScenePartsWarriorSellList* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    static void tap(Sell* scene, int inventoryId)
    {
        CCSpriteMonsterIcon* cell = icon(scene, inventoryId);
        ASSERT_NE(cell, nullptr) << inventoryId;
        scene->eventTouchBegan(cell, nullptr);
        scene->eventTouchEnd(cell, nullptr);
    }
    // The inventory ids of the selection, in order.
    static std::vector<int> picked(Sell* scene)
    {
        std::vector<int> ids;
        for (int tag : Sell::m_sellSelectList) {
            ids.push_back(scene->getGrid()->getThumbnailByTag(tag)->getInventoryId());
        }
        return ids;
    }
    // The badge number of an icon; 0 without a badge.
    static int badge(Sell* scene, int inventoryId)
    {
        auto* sprite = dynamic_cast<CCSprite*>(icon(scene, inventoryId)->getChildByTag(-100));
        if (!sprite || !sprite->getTexture()) {
            return 0;
        }
        const std::string path = sprite->getTexture()->getPath();
        return std::atoi(path.substr(path.size() - 6, 2).c_str());
    }
    static bool grey(CCSpriteMonsterIcon* cell) { return cell->isBlackLayerVisible(); }
    int coin()
    {
        SavePlayerData player;
        this->save()->getPlayerData(&player);
        return player.coin;
    }
};

using WarriorSellTest = SaleTest<SceneTest>;

TEST_F(WarriorSellTest, TenPicksAtMostWithRenumberedBadges)
{
    Sell* scene = openInSelectionMode();
    for (int id = 6; id <= 15; ++id) {
        tap(scene, id);
    }
    EXPECT_EQ(sounds.size(), 10u);
    EXPECT_EQ(badge(scene, 15), 10);
    sounds.clear();
    tap(scene, 16);
    EXPECT_EQ(picked(scene).size(), 10u) << "an eleventh pick is ignored";
    EXPECT_TRUE(sounds.empty()) << "without a sound";
    EXPECT_EQ(badge(scene, 16), 0);
    EXPECT_TRUE(grey(icon(scene, 16))) << "the other icons are tinted while ten are chosen";
    EXPECT_TRUE(grey(icon(scene, 17)));

    tap(scene, 8);
    EXPECT_EQ(picked(scene), (std::vector<int>{6, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(badge(scene, 8), 0);
    EXPECT_EQ(badge(scene, 9), 3) << "the later badges move up";
    EXPECT_EQ(badge(scene, 15), 9);
    EXPECT_FALSE(grey(icon(scene, 16))) << "fewer than ten: white again";
    EXPECT_FALSE(grey(icon(scene, 8)));
}

TEST_F(WarriorSellTest, ATouchBegunOutsideTheGridPicksNothing)
{
    const struct {
        float viewY;  // from the top of the 480-point screen; the grid is the lowest 250 points
        bool picked;
    } cases[] = {{400.f, true}, {10.f, false}};
    for (const auto& c : cases) {
        Sell* scene = openInSelectionMode();
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(0, 10.f, c.viewY);
        scene->eventTouchBegan(icon(scene, 6), touch);
        scene->eventTouchEnd(icon(scene, 6), touch);
        touch->release();
        EXPECT_EQ(!picked(scene).empty(), c.picked) << c.viewY;
        Sell::m_sellSelectList.clear();
    }
}

TEST_F(WarriorSellTest, WithTheScrollLockOnADragTogglesEachIconItPassesOnce)
{
    Sell* scene = openInSelectionMode();
    CCSprite* lock = CCSprite::create();
    lock->setTag(Sell::kScrollLockTag);
    scene->eventTouchBegan(lock, nullptr);
    scene->eventTouchEnd(lock, nullptr);
    ASSERT_TRUE(scene->isScrollLock());
    scene->getGrid()->setPositionY(118.f);  // where the scene file puts it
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
    pointAt(6);
    scene->eventTouchBegan(icon(scene, 6), touch);
    scene->ccTouchesBegan(touches, nullptr);
    dragOver(6);
    dragOver(7);
    dragOver(7);  // still over the same icon: toggled once
    EXPECT_EQ(picked(scene), (std::vector<int>{6, 7}));
    scene->eventTouchEnd(icon(scene, 6), touch);  // the drag's first icon: not toggled again
    scene->ccTouchesEnded(touches, nullptr);
    EXPECT_EQ(picked(scene), (std::vector<int>{6, 7}));
    dragOver(6);  // a new drag may take it back
    EXPECT_EQ(picked(scene), (std::vector<int>{7}));
    touches->release();
    touch->release();
}

TEST_F(WarriorSellTest, FavouritesAndMembersAreNeverPickedButOpenTheStatusPage)
{
    Sell* scene = openInSelectionMode();
    for (int id : {1, 2, 3}) {
        tap(scene, id);
    }
    EXPECT_TRUE(picked(scene).empty());
    EXPECT_TRUE(sounds.empty());

    scene->pressedBack(nullptr, 0);  // back to browse mode
    ASSERT_FALSE(scene->isSelectMode());
    tap(scene, 2);
    EXPECT_TRUE(Sell::s_changeMemberFlag);
    host.advance(0.5f);
    EXPECT_EQ(current(), nullptr) << "the status page replaced the sale list";
}

TEST_F(WarriorSellTest, GoldIsPriceTimesLevelAndRareMonstersPassThroughTheWarning)
{
    const struct {
        std::vector<int> picks;
        int gold;
        bool warning;
    } cases[] = {{{6}, 500, false}, {{6, 7, 5}, 1002, false}, {{6, 4}, 1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Sell* scene = openInSelectionMode();
        for (int id : c.picks) {
            tap(scene, id);
        }
        EXPECT_EQ(scene->getSellGold(), c.gold);
        scene->pressedOK(nullptr, 0);
        settle();
        EXPECT_EQ(scene->getWarningDialog() != nullptr, c.warning);
        EXPECT_EQ(scene->getSellDialog() != nullptr, !c.warning);
        EXPECT_FALSE(scene->isTouchEnabled());
        if (c.warning) {
            pressButton(scene->getWarningDialog(), "warning_yes");
            settle();
            ASSERT_NE(scene->getSellDialog(), nullptr);
            EXPECT_EQ(itemText(scene->getWarningDialog(), "info_3"), "1000G");
        }
        pressButton(scene->getSellDialog(), "no");
        settle();
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_EQ(picked(scene), c.picks) << "\"no\" keeps the selection";
        EXPECT_TRUE(http->sent().empty());
        Sell::m_sellSelectList.clear();
    }
}

TEST_F(WarriorSellTest, ASalePastTheCapSendsTheCapAndKeepsTheNewGold)
{
    loadSave(boxJson(Sell::kGoldCap - 1));
    Sell* scene = openInSelectionMode();
    tap(scene, 5);
    tap(scene, 6);
    http->answer("box/sell", FakeHttpAnswer::respond(R"({"result_code": 1, "gold": 9999999, "character": ["0005", "0006"]})"));
    scene->pressedOK(nullptr, 0);
    settle();
    ASSERT_NE(scene->getSellDialog(), nullptr);
    EXPECT_NE(scene->getSellDialog()->getObjFromitemId("info_2"), nullptr) << "the cap line";
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);

    const FakeHttpSent* sent = http->lastSent("box/sell");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("sell":{"character":["0005","0006"]})"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find(R"("player":{"money":9999999})"), std::string::npos) << sent->body;
    ASSERT_NE(scene->getFinishDialog(), nullptr);
    EXPECT_NE(scene->getFinishDialog()->getObjFromitemId("info_2"), nullptr);
    EXPECT_EQ(coin(), Sell::kGoldCap);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(5, &gone, false));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(6, &gone, false));
    EXPECT_EQ(save()->getMonsterDataNum(), 15);

    const std::shared_ptr<const bool> oldSceneAlive = scene->lifeFlag();
    pressButton(scene->getFinishDialog(), "ok");
    host.advance(0.5f);
    Sell* again = current();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(*oldSceneAlive) << "the scroll-lock switch let go of the old scene";
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag) << "the reopened scene took the saved scroll state";
    EXPECT_TRUE(picked(again).empty());
    EXPECT_FALSE(again->isSelectMode());
}

TEST_F(WarriorSellTest, AReplyWithoutGoldKeepsTheGoldAndAnErrorChangesNothing)
{
    Sell* scene = openInSelectionMode();
    tap(scene, 6);
    http->answerOnce("box/sell", FakeHttpAnswer::respond(R"({"result_code": 0})"));
    scene->pressedOK(nullptr, 0);
    settle();
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);
    EXPECT_EQ(scene->getFinishDialog(), nullptr);
    EXPECT_EQ(coin(), 1000);
    EXPECT_EQ(save()->getMonsterDataNum(), 17);
    ASSERT_FALSE(openDialogs(scene).empty());
    pressButton(openDialogs(scene).back(), "http_errdig_ok");
    settle();
    EXPECT_TRUE(scene->isTouchEnabled());

    http->answer("box/sell", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    scene->pressedOK(nullptr, 0);
    settle();
    pressButton(scene->getSellDialog(), "yes");
    host.advance(0.5f);
    EXPECT_NE(scene->getFinishDialog(), nullptr);
    EXPECT_EQ(coin(), 1000) << "a reply without \"gold\" keeps the saved gold";
    EXPECT_EQ(save()->getMonsterDataNum(), 17);
}

TEST_F(WarriorSellTest, TheSelectionSurvivesAStatusTrip)
{
    Sell* scene = openInSelectionMode();
    tap(scene, 9);
    tap(scene, 7);
    scene->eventLongTimeTouch(icon(scene, 7));
    host.advance(0.5f);
    Sell* back = open("SceneIdle");
    EXPECT_TRUE(back->isSelectMode());
    EXPECT_EQ(picked(back), (std::vector<int>{9, 7}));
    EXPECT_EQ(badge(back, 9), 1);
    EXPECT_EQ(badge(back, 7), 2);

    back->pressedBack(nullptr, 0);
    back->eventLongTimeTouch(icon(back, 7));
    host.advance(0.5f);
    EXPECT_FALSE(open("SceneIdle")->isSelectMode()) << "an empty selection comes back in browse mode";
}

TEST_F(WarriorSellTest, LeavingSendsTheNewMarkRequestOnlyWhileAMarkRemains)
{
    http->answer("box/check_monster", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    open()->pressedBack(nullptr, 0);
    host.advance(0.5f);
    ASSERT_NE(http->lastSent("box/check_monster"), nullptr);
    savemonsterdata marked;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(6, &marked, false));
    EXPECT_FALSE(marked.getnew) << "the reply clears the marks";
    EXPECT_EQ(current(), nullptr) << "the monster menu opened";

    http->clearSent();
    open()->pressedBack(nullptr, 0);
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "no new mark: no request";
    EXPECT_EQ(current(), nullptr);
}

TEST_F(WarriorSellTest, TheFirstVisitGuidesAndReportsTheFlag)
{
    std::string save = boxJson(1000);
    const std::string box = "\"boxMax\": 40";
    save.replace(save.find(box), box.size(), box + ", \"first_sell\": 0");
    loadSave(save);
    TutorialManager::sharedTutorialManager()->setFirstSellStep(0);
    res.write("data-en/TutorialMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>MS_FIRST_SELL_1</key><string>one</string><key>MS_FIRST_SELL_2</key><string>two</string>"
              "</dict></plist>");
    SceneFileWriter part("CCBScenePartsSupportMessage");
    part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
    std::vector<unsigned char> bytes = part.bytes();
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
    http->answer("firsttutorial/update_first_sell_tutorial_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));

    Sell* scene = open();
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    EXPECT_TRUE(scene->getSupportMessage()->isVisible());
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstSellStep(), -1);
    EXPECT_FALSE(scene->isKeypadEnabled());
    tap(scene, 6);  // a browse-mode tap and a long touch wait for the guide
    scene->eventLongTimeTouch(icon(scene, 6));
    EXPECT_FALSE(Sell::s_changeMemberFlag);
    host.advance(0.5f);
    ASSERT_EQ(current(), scene) << "the status page stays closed while the guide shows";
    for (int page = 0; page < 5 && http->sent().empty(); ++page) {
        EXPECT_FALSE(scene->ccTouchBegan(nullptr, nullptr)) << "the touch is never claimed";
    }
    const FakeHttpSent* sent = http->lastSent("firsttutorial/update_first_sell_tutorial_flg");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("sell":1)"), std::string::npos) << sent->body;
    EXPECT_FALSE(scene->getSupportMessage()->isVisible());
    host.advance(0.2f);
    EXPECT_EQ(this->save()->getFirstTutorialState(FIRST_TUTORIAL_SELL), 1);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isKeypadEnabled());
}

class SaleEndToEndTest : public SaleTest<SceneServerTest> {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    }
};

TEST_F(SaleEndToEndTest, TwoMonstersAreSoldAndTheNewGoldIsKept)
{
    Sell* scene = openInSelectionMode();
    tap(scene, 4);
    tap(scene, 6);
    scene->pressedOK(nullptr, 0);
    settle();
    pressButton(scene->getWarningDialog(), "warning_yes");
    settle();
    pressButton(scene->getSellDialog(), "yes");
    ASSERT_TRUE(waitFor([&] { return scene->getFinishDialog() != nullptr || scene->isConnectionErrorDialogOpen(); }));
    ASSERT_NE(scene->getFinishDialog(), nullptr);
    // The gold kept is the server's count of its own box: its 15,200 and monsters 0004 (price
    // 300 at level 40) and 0006 (100 at level 20).
    const int gold = 15200 + 300 * 40 + 100 * 20;
    EXPECT_EQ(coin(), gold);
    EXPECT_EQ(save()->getMonsterDataNum(), 15);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(4, &gone, false));
    // The server's state agrees: the gold of the sale, the two monsters out of its box.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_NE(state.find("\"coin\":" + std::to_string(gold) + ","), std::string::npos) << state;
    for (const char* sold : {R"("0004":)", R"("0006":)"}) {
        EXPECT_EQ(state.find(sold), std::string::npos) << sold << "\n" << state;
    }
    EXPECT_NE(state.find(R"("0003":)"), std::string::npos) << state;
}

class BoxListTest : public SceneTest {
protected:
    BoxListTest()
    {
        loadMonsters(kind(100000001, 2, 50) + "," + kind(100000002, 4, 50) + "," + kind(100000003, 2, 2));
        loadSave(boxJson(1000));
        save()->getSaveOptionData() = SaveOptionData();
        StateManager::scroll_stateSaveFlag = false;
        SceneFileWriter file("CCBSceneMonsterList");
        file.addSequence("SceneIn", 0.2f);
        file.addSequence("SceneIdle", 0.2f);
        file.addSequence("SceneOut", 0.2f);
        file.addSequence("SceneToStatus", 0.2f);
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsMonsterList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 100)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneMonsterList.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneMonster.ccbi");
        writeScene("CCBSceneStatus.ccbi");
    }
    ~BoxListTest() override { StateManager::scroll_stateSaveFlag = false; }

    CCBSceneMonsterList* open(const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMonsterList.ccbi", timeline, nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneMonsterList*>(
                                static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static void tap(CCBSceneMonsterList* scene, int inventoryId)
    {
        CCBScenePartsMonsterList* grid = scene->getGrid();
        scene->eventTouchEnd(grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId)), nullptr);
    }
    bool marked(int inventoryId)
    {
        savemonsterdata monster;
        return save()->getMonsterDataFromInventoryId(inventoryId, &monster, false) && monster.getnew;
    }
};

TEST_F(BoxListTest, OnlyLeavingForAnotherScreenReportsTheNewMonsters)
{
    http->answer("box/check_monster", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneMonsterList* scene = open();
    tap(scene, 6);
    tap(scene, 7);  // leaving has begun: ignored
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "the status page never sends it";
    EXPECT_TRUE(marked(6));
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);

    scene = open("SceneIdle");
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag) << "the saved position was taken";
    scene->backScene();
    host.advance(0.5f);
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->lastSent("box/check_monster"), nullptr);
    EXPECT_FALSE(marked(6)) << "the reply clears the marks";

    http->clearSent();
    open()->backScene();
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "no new monster: no request";
}

TEST_F(BoxListTest, TheScrollPositionComesBackCorrectedByTheHeightChange)
{
    CCBSceneMonsterList* scene = open();
    const float height = scene->getGrid()->getContainer()->getContentSize().height;
    scene->getGrid()->setContentOffset(CCPoint(0, -40));
    tap(scene, 6);
    host.advance(0.5f);
    // The box grew meanwhile: more empty slots.
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.boxMax = 50;
    save()->setPlayerData(&player);
    scene = open("SceneIdle");
    const float now = scene->getGrid()->getContainer()->getContentSize().height;
    ASSERT_GT(now, height);
    EXPECT_FLOAT_EQ(scene->getGrid()->getContentOffset().y, -40 + (height - now));
}

TEST_F(BoxListTest, AOneTapSortWrapsAndScrollsToTheTop)
{
    save()->getSaveOptionData().sortTarget = 12;
    CCBSceneMonsterList* scene = open();
    scene->getGrid()->setContentOffset(CCPoint(0, 0));
    sounds.clear();
    scene->pressedSort(nullptr, 0);
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 0);
    const float top = -(scene->getGrid()->getContainer()->getContentSize().height -
                        scene->getGrid()->getViewSize().height);
    EXPECT_FLOAT_EQ(scene->getGrid()->getContentOffset().y, top);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
}

// The sample pack's box list over the server's save, against the local game server.
class BoxListEndToEndTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        using testing_support::readTextFile;
        using testing_support::sourceDir;
        SceneServerTest::SetUp();
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
        loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
        writeScene("CCBSceneMonster.ccbi");
    }
    int marks()
    {
        int count = 0;
        for (int id = 1; id <= 99; ++id) {
            savemonsterdata monster;
            count += save()->getMonsterDataFromInventoryId(id, &monster, false) && monster.getnew;
        }
        return count;
    }
};

TEST_F(BoxListEndToEndTest, LeavingWithNewMonstersReportsThemAndClearsTheMarks)
{
    ASSERT_GT(marks(), 0) << "the fixture box holds new monsters";
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMonsterList.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.5f);
    CCScene* running = host.director()->getRunningScene();
    auto* box = dynamic_cast<CCBSceneMonsterList*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(box, nullptr);
    box->backScene();
    ASSERT_TRUE(waitFor([&] { return marks() == 0 || box->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(marks(), 0);
    EXPECT_NE(server.command(R"({"cmd":"log"})").find("box/check_monster"), std::string::npos);
}

// The sample pack's box screens over the server's save: every owned monster has its icon.
TEST_F(WarriorSellTest, TheSamplePacksBoxScreensBindTheirGrids)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    const int owned = save()->getMonsterDataNum();
    Sell* sale = open();
    ASSERT_NE(sale->getGrid(), nullptr);
    EXPECT_NE(sale->getGrid()->getTagByInventoryId(1), -1);
    sale->pressedBack(nullptr, 0);
    host.advance(0.6f);

    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMonsterList.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.5f);
    CCScene* running = host.director()->getRunningScene();
    auto* box = dynamic_cast<CCBSceneMonsterList*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getGrid(), nullptr);
    int icons = 0;
    for (int id = 1; id <= 99; ++id) {
        icons += box->getGrid()->getTagByInventoryId(id) != -1;
    }
    EXPECT_EQ(icons, owned);
}

} // namespace
} // namespace ccb_test
