// The power-up base and material selections: what a tap writes into the power-up record, the
// new-mark request on leaving, the picks with their badges, the one-slot mode, drag picking
// under the scroll lock, and the tutorial's guide icons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/CCBScenePowerUpBaseSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUpMatSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUpResult.h"
#include "ccb/scene/powerup/CCBScenePowerUpStage.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControl.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBaseGuide = 2147483646;
constexpr int kMaterialGuide = 2147483647;

// The tutorial's guide icon of that inventory id (the base guide or the material guide).
CCSpriteMonsterIcon* guide(CCBScenePartsIconListView* grid, int inventoryId)
{
    CCArray* icons = grid->getThumbnailList();
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* cell = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (cell && cell->getInventoryId() == inventoryId) {
            return cell;
        }
    }
    return nullptr;
}

// Kinds: 100000001 type 1 (exp 100, maximum level 50), 100000008 of type 8. Owned: 1 the base
// at level 10; 2 to 7 of kind 1 at level 2; 8 of type 8; 9 at its maximum level without a
// skill that can rank up.
class PowerUpSelectTest : public SceneTest {
protected:
    PowerUpSelectTest()
    {
        std::string type8 = testing_support::slimeJson(100000008);
        type8.replace(type8.find("\"type\": 1,"), 10, "\"type\": 8,");
        loadMonsters(testing_support::slimeJson(100000001) + "," + type8 + "," +
                     testing_support::slimeJson(CCBScenePowerUp::kTutorialBaseKind) + "," +
                     testing_support::slimeJson(CCBScenePowerUp::kTutorialMaterialKind));
        loadBox(100, false);
        for (int n = 1; n <= 5; ++n) {
            char file[48];
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
            res.write(file, testing_support::pngBytes(8, 8));
        }
        for (const char* name : {"CCBScenePowerUp.ccbi", "CCBSceneMonster.ccbi", "CCBSceneQuest.ccbi",
                                 "CCBSceneStatus.ccbi"}) {
            writeScene(name);
        }
        writeSelectScene("CCBScenePowerUpBaseSelect", "CCBScenePartsPowerUpBaseSelectList");
        writeSelectScene("CCBScenePowerUpMatSelect", "CCBScenePartsPowerUpMatSelectList");
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBScenePowerUp::setSelectIndex(-1);
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(100);
    }
    ~PowerUpSelectTest() override
    {
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBScenePowerUp::setSelectIndex(-1);
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(0);
    }

    void loadBox(int firstPowerUp, bool newMonster)
    {
        std::string monsters = "\"0001\": {\"serialid\": 100000001, \"lv\": 10}";
        for (int id = 2; id <= 7; ++id) {
            monsters += ",\"000" + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 2" +
                        (id == 4 && newMonster ? ", \"getnew\": 1" : "") + "}";
        }
        monsters += ",\"0008\": {\"serialid\": 100000008, \"lv\": 2}";
        monsters += ",\"0009\": {\"serialid\": 100000001, \"lv\": 50, \"skill_ids\": [-1, -1, -1, -1]}";
        loadSave("{\"player\": {\"coin\": 9000, \"boxMax\": 40, \"first_powerup\": " + std::to_string(firstPowerUp) +
                 "}, \"monster\": {" + monsters + "}}");
    }
    void writeSelectScene(const char* name, const char* list)
    {
        SceneFileWriter file(name);
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode(list).member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250)));
        for (const char* label : {"_ccbLabelHaveCnt", "_ccbLabelNeedCoin", "_ccbLabelAddExp"}) {
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(std::string("interface/scene/") + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    static void select(int base, std::initializer_list<int> materials)
    {
        PowerUpCompositeData data;
        data.baseInventoryId = base;
        data.initialized = 1;
        int slot = 0;
        for (int id : materials) {
            data.materialInventoryIds[slot++] = id;
        }
        CCBScenePowerUp::setCompositeData(data);
    }
    static PowerUpCompositeData record()
    {
        PowerUpCompositeData data;
        CCBScenePowerUp::getCompositeData(&data);
        return data;
    }
    static std::vector<int> slots()
    {
        PowerUpCompositeData data = record();
        return std::vector<int>(data.materialInventoryIds, data.materialInventoryIds + 5);
    }
    template <class T> T* open(const char* file, CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        T* scene = running && running->getChildrenCount() > 0
                       ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class Grid> static CCSpriteMonsterIcon* icon(Grid* grid, int inventoryId)
    {
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    template <class Scene> static void tap(Scene* scene, int inventoryId)
    {
        CCSpriteMonsterIcon* cell = icon(scene->getGrid(), inventoryId);
        ASSERT_NE(cell, nullptr) << inventoryId;
        scene->eventTouchEnd(cell, nullptr);
    }
    // The badge number of an icon; 0 without one.
    static int badge(CCSpriteMonsterIcon* cell)
    {
        auto* sprite = dynamic_cast<CCSprite*>(cell->getChildByTag(-100));
        if (!sprite || !sprite->getTexture()) {
            return 0;
        }
        const std::string path = sprite->getTexture()->getPath();
        return std::atoi(path.substr(path.size() - 6, 2).c_str());
    }
    static std::string labelOf(CCNode* scene, int index)
    {
        int seen = 0;
        CCArray* children = scene->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
                if (seen++ == index) {
                    return label->getString();
                }
            }
        }
        return "";
    }
};

// ---- Base selection ----

using BaseSelect = CCBScenePowerUpBaseSelect;

TEST_F(PowerUpSelectTest, BaseChoiceFromTheMaterialsMovesTheLaterSlotsUp)
{
    select(1, {2, 3, 4, 5, 6});
    BaseSelect* scene = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), BaseSelect::kListKind);
    EXPECT_EQ(labelOf(scene, 0), "9/40");
    tap(scene, 3);
    EXPECT_EQ(record().baseInventoryId, 3);
    EXPECT_EQ(slots(), (std::vector<int>{2, 4, 5, 6, -1}));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");
}

TEST_F(PowerUpSelectTest, TypeEightAndSpentMaximumLevelAreNoBase)
{
    select(1, {2});
    BaseSelect* scene = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    for (int id : {8, 9}) {
        tap(scene, id);
        host.advance(0.5f);
        EXPECT_EQ(record().baseInventoryId, 1) << id;
        EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelect.ccbi") << id;
    }
}

TEST_F(PowerUpSelectTest, ParameterTwoClearsTheRecordAndOthersKeepIt)
{
    struct Case {
        int parameter;
        int base;
    } cases[] = {{1, 1}, {2, -1}};
    for (const Case& c : cases) {
        select(1, {2, 3});
        ASSERT_NE(open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi", CCInteger::create(c.parameter)), nullptr);
        EXPECT_EQ(record().baseInventoryId, c.base) << c.parameter;
        EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), c.base == -1 ? 0 : 2) << c.parameter;
    }
}

TEST_F(PowerUpSelectTest, LeavingReportsNewMonstersOnceAndOpensTheNextSceneWhateverTheAnswer)
{
    struct Case {
        bool newMonster;
        bool answered;
        size_t sent;
        bool cleared;
    } cases[] = {{false, true, 0, false}, {true, true, 1, true}, {true, false, 1, false}};
    for (const Case& c : cases) {
        loadBox(100, c.newMonster);
        http->clearSent();
        http->answer("box/check_monster", c.answered ? FakeHttpAnswer::respond(R"({"result_code": 1})")
                                                     : FakeHttpAnswer::failure());
        BaseSelect* scene = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->keyBackClicked();
        for (int i = 0; i < 10; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
        size_t sent = 0;
        for (const auto& request : http->sent()) {
            sent += request.url.find("box/check_monster") != std::string::npos;
        }
        EXPECT_EQ(sent, c.sent) << c.newMonster << c.answered;
        EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi") << c.newMonster << c.answered;
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(4, &monster);
        EXPECT_EQ(monster.getnew, c.newMonster && !c.cleared) << c.newMonster << c.answered;
    }
}

TEST_F(PowerUpSelectTest, TutorialListsTheGuidesAndCountsThem)
{
    loadBox(0, false);
    TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(0);
    BaseSelect* scene = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), BaseSelect::kTutorialListKind);
    EXPECT_EQ(labelOf(scene, 0), "11/40");
    // Only the guide base (tag count - 1) is taken; the base stays unset.
    tap(scene, 2);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelect.ccbi");
    ASSERT_NE(guide(scene->getGrid(), kBaseGuide), nullptr);
    scene->eventTouchEnd(guide(scene->getGrid(), kMaterialGuide), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelect.ccbi");
    scene->eventTouchEnd(guide(scene->getGrid(), kBaseGuide), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");
    EXPECT_EQ(record().baseInventoryId, -1);
}


// The sample pack's power-up screens over the server's save: the grid binds, and the slot
// control tagged 22 edits slot 2 through the material selection.
TEST_F(PowerUpSelectTest, TheSamplePacksScreensBindTheirMembersAndSlotTags)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_powerup = CCBScenePowerUp::kFirstPowerUpDone;
    save()->setPlayerData(&player);
    auto* base = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->getGrid(), nullptr);
    tap(base, 1);
    host.advance(0.6f);
    host.tick();
    host.advance(0.6f);
    auto* powerUp = dynamic_cast<CCBScenePowerUp*>(
        static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(powerUp, nullptr);
    CCControl* slot2 = nullptr;
    CCArray* children = powerUp->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* control = dynamic_cast<CCControl*>(children->objectAtIndex(i));
        if (control && control->getTag() == 22) {
            slot2 = control;
        }
    }
    ASSERT_NE(slot2, nullptr);
    slot2->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(CCBScenePowerUp::getSelectIndex(), 2);
    host.advance(0.6f);
    host.tick();
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpMatSelect.ccbi");
}

TEST_F(PowerUpSelectTest, SortButtonStepsOrOpensTheDialogWhichTheBackKeyCloses)
{
    struct Case {
        int arrangement;
        bool dialog;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        save()->getSaveOptionData().listArrangement = c.arrangement;
        const int before = save()->getSaveOptionData().sortTarget;
        BaseSelect* scene = open<BaseSelect>("CCBScenePowerUpBaseSelect.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->pressedSort(nullptr, 0);
        settle();
        EXPECT_EQ(scene->isSortDialogOpen(), c.dialog) << c.arrangement;
        EXPECT_EQ(save()->getSaveOptionData().sortTarget != before, !c.dialog) << "one step without the dialog";
        scene->keyBackClicked();
        settle();
        if (c.dialog) {
            EXPECT_FALSE(scene->isSortDialogOpen());
        }
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.dialog ? "CCBScenePowerUpBaseSelect.ccbi" : "CCBSceneMonster.ccbi") << c.arrangement;
    }
    save()->getSaveOptionData().listArrangement = 0;
}

// ---- Material selection ----

using MatSelect = CCBScenePowerUpMatSelect;

TEST_F(PowerUpSelectTest, PicksRenumberAndFiveGreyTheRest)
{
    select(1, {});
    MatSelect* scene = open<MatSelect>("CCBScenePowerUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    CCBScenePartsPowerUpMatSelectList* grid = scene->getGrid();
    for (int id : {2, 3, 4}) {
        tap(scene, id);
    }
    tap(scene, 3);
    EXPECT_EQ(slots(), (std::vector<int>{2, 4, -1, -1, -1}));
    EXPECT_EQ(badge(icon(grid, 2)), 1);
    EXPECT_EQ(badge(icon(grid, 4)), 2);
    EXPECT_EQ(badge(icon(grid, 3)), 0);
    // Cost and experience: level 10 x 100 per pick; 2 x 100 x 1.5 per same-type pick.
    EXPECT_EQ(labelOf(scene, 1), "2000G");
    EXPECT_EQ(labelOf(scene, 2), "600");

    for (int id : {3, 5, 6}) {
        tap(scene, id);
    }
    EXPECT_EQ(slots(), (std::vector<int>{2, 4, 3, 5, 6}));
    EXPECT_TRUE(icon(grid, 7)->isBlackLayerVisible());
    tap(scene, 7);
    EXPECT_EQ(badge(icon(grid, 7)), 0) << "a sixth pick does nothing";
    tap(scene, 4);
    EXPECT_FALSE(icon(grid, 7)->isBlackLayerVisible());
    EXPECT_EQ(slots(), (std::vector<int>{2, 3, 5, 6, -1}));
    EXPECT_EQ(badge(icon(grid, 6)), 4);
}

TEST_F(PowerUpSelectTest, FooterLeaveEmptiesTheSlotsBackAndOkKeepThem)
{
    struct Case {
        const char* way;
        const char* next;
        int kept;
    } cases[] = {{"footer", "CCBSceneQuest.ccbi", 0}, {"back", "CCBScenePowerUp.ccbi", 2},
                 {"ok", "CCBScenePowerUp.ccbi", 2}};
    for (const Case& c : cases) {
        select(1, {2, 3});
        MatSelect* scene = open<MatSelect>("CCBScenePowerUpMatSelect.ccbi");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getSelectedTags().size(), 2u) << "picks rebuilt from the record";
        const std::string way = c.way;
        if (way == "footer") {
            scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
        } else if (way == "back") {
            scene->keyBackClicked();
        } else {
            scene->pressedOK(nullptr, 0);
        }
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next) << c.way;
        EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), c.kept) << c.way;
        EXPECT_EQ(record().baseInventoryId, 1) << c.way;
    }
}

TEST_F(PowerUpSelectTest, OneSlotModeWritesThatSlotOnly)
{
    select(1, {2, 3, -1, -1, 5});
    CCBScenePowerUp::setSelectIndex(3);
    MatSelect* scene = open<MatSelect>("CCBScenePowerUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    tap(scene, 6);
    EXPECT_EQ(slots(), (std::vector<int>{2, 3, -1, 6, 5}));
    EXPECT_EQ(badge(icon(scene->getGrid(), 6)), 0);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");
}

TEST_F(PowerUpSelectTest, DragUnderTheScrollLockTogglesEachIconOnce)
{
    select(1, {});
    MatSelect* scene = open<MatSelect>("CCBScenePowerUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    CCBScenePartsPowerUpMatSelectList* grid = scene->getGrid();
    CCNode* lock = CCNode::create();
    lock->setTag(MatSelect::kScrollLockTag);
    scene->eventTouchBegan(lock, nullptr);
    ASSERT_TRUE(scene->isScrollLock());

    auto* touches = new CCSet();
    auto* touch = new CCTouch();
    touches->addObject(touch);
    touch->release();
    auto moveOver = [&](int id) {
        const CCRect box = icon(grid, id)->boundingBox();
        const CCPoint point(box.getMidX(), box.getMidY() + grid->getContentOffset().y + 118.f);
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        touch->setTouchInfo(0, point.x, win.height - point.y);
        scene->ccTouchesMoved(touches, nullptr);
    };
    const std::vector<int> path = {2, 3, 4, 5};
    for (int id : path) {
        moveOver(id);
        moveOver(id);  // staying on an icon does not toggle it again
    }
    scene->eventTouchEnd(icon(grid, path[0]), touch);  // the lift on the first icon
    scene->ccTouchesEnded(touches, nullptr);
    EXPECT_EQ(slots(), (std::vector<int>{2, 3, 4, 5, -1}));
    // A new drag starts afresh: back over the first icon takes it back.
    moveOver(2);
    EXPECT_EQ(slots(), (std::vector<int>{3, 4, 5, -1, -1}));
    touches->release();
}

TEST_F(PowerUpSelectTest, TutorialCostIsZeroAndItsPickIsTheGuide)
{
    loadBox(0, false);
    SceneFileWriter part("CCBScenePartsSupportMessage");
    part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
    std::vector<unsigned char> bytes = part.bytes();
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
    TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(30);
    CCBScenePowerUp::setSelectIndex(0);
    select(-1, {});
    MatSelect* scene = open<MatSelect>("CCBScenePowerUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    EXPECT_TRUE(scene->getSupportMessage()->isVisible());
    EXPECT_EQ(scene->getSupportMessage()->getNowMessage(), 30);
    scene->ccTouchBegan(nullptr, nullptr);
    host.advance(0.6f);
    EXPECT_FALSE(scene->getSupportMessage()->isVisible());
    EXPECT_EQ(labelOf(scene, 1), "0G");
    tap(scene, 2);
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 0) << "only the guide material is taken";
    CCBScenePartsPowerUpMatSelectList* grid = scene->getGrid();
    scene->eventTouchEnd(guide(grid, kBaseGuide), nullptr);
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 0) << "the base guide is no material";
    scene->eventTouchEnd(guide(grid, kMaterialGuide), nullptr);
    EXPECT_EQ(slots(), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstPowerUpStep(), 40);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUp.ccbi");
}

// ---- The whole road against the local game server ----

namespace e2e {

using namespace engine;

class PowerUpRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        // The server's master data with the first power-up's guide monsters.
        picojson::value master;
        picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        picojson::object& kinds =
            master.get<picojson::object>()["character"].get<picojson::object>()["monster_data"].get<picojson::object>();
        for (int guide : {CCBScenePowerUp::kTutorialBaseKind, CCBScenePowerUp::kTutorialMaterialKind}) {
            picojson::value row;
            picojson::parse(row, "{" + testing_support::slimeJson(guide) + "}");
            kinds[std::to_string(guide)] = row.get<picojson::object>().begin()->second;
        }
        loadMaster(master.serialize());
        // The server's box without its parties, so that its monsters may be used up.
        picojson::value box;
        picojson::parse(box, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        box.get<picojson::object>()["team"] = picojson::value(picojson::object());
        box.get<picojson::object>()["pvpteam"] = picojson::value(picojson::object());
        loadSave(box.serialize());
        for (const char* name : {"CCBScenePowerUpBaseSelect", "CCBScenePowerUpMatSelect", "CCBScenePowerUp"}) {
            SceneFileWriter file(name);
            for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneSave"}) {
                file.addSequence(timeline, 0.2f);
            }
            file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
            const std::string list = std::string("CCBScenePartsPowerUp") +
                                     (std::string(name) == "CCBScenePowerUpMatSelect" ? "MatSelectList" : "BaseSelectList");
            if (std::string(name) != "CCBScenePowerUp") {
                file.root().add(SceneNode(list).member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                    .set("contentSize", SceneValue::size(320, 250)));
            }
            std::vector<unsigned char> bytes = file.bytes();
            res.write(std::string("interface/scene/") + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
        }
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        std::vector<unsigned char> bytes = part.bytes();
        res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBScenePowerUpStage.ccbi");
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBScenePowerUp::setSelectIndex(-1);
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
    }
    void TearDown() override
    {
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(0);
        SceneServerTest::TearDown();
    }
    template <class T> T* current()
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // Waits for the scene of that class to run and reach idle.
    template <class T> T* reach()
    {
        EXPECT_TRUE(waitFor([&] { return current<T>() != nullptr; }));
        host.advance(0.5f);
        return current<T>();
    }
    static void tap(CCBScenePowerUpMatSelect* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        scene->eventTouchEnd(grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId)), nullptr);
    }
    std::string bodyOf(const std::string& api)
    {
        const std::string log = server.command(R"({"cmd":"log"})");
        const size_t at = log.rfind("\"api\":\"" + api + "\"");
        return at == std::string::npos ? "" : log.substr(at, log.find('}', log.find("\"material\"", at)) - at);
    }
    int coin()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.coin;
    }
    void setFirstPowerUp(int state)
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        player.first_powerup = state;
        save()->setPlayerData(&player);
    }
};

TEST_F(PowerUpRoadTest, BaseMaterialsAndPowerUpReachTheServer)
{
    setFirstPowerUp(CCBScenePowerUp::kFirstPowerUpDone);
    EXPECT_EQ(server.command(R"({"cmd":"powerup","success":3})"), "ok powerup");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpBaseSelect.ccbi", "SceneIn", nullptr);
    auto* base = reach<CCBScenePowerUpBaseSelect>();
    ASSERT_NE(base, nullptr);
    auto* grid = base->getGrid();
    base->eventTouchEnd(grid->getThumbnailByTag(grid->getTagByInventoryId(1)), nullptr);
    // The new marks are reported on the way out.
    auto* powerUp = reach<CCBScenePowerUp>();
    ASSERT_NE(powerUp, nullptr);
    EXPECT_NE(server.command(R"({"cmd":"log"})").find("box/check_monster"), std::string::npos);
    powerUp->pressedSelect(nullptr, 0);
    auto* materials = reach<CCBScenePowerUpMatSelect>();
    ASSERT_NE(materials, nullptr);
    tap(materials, 2);
    tap(materials, 3);
    materials->pressedOK(nullptr, 0);
    powerUp = reach<CCBScenePowerUp>();
    ASSERT_NE(powerUp, nullptr);
    EXPECT_EQ(CCBScenePowerUp::getCompositeMaterialNum(), 2);
    powerUp->pressedPowerUp(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() ==
                                     "CCBScenePowerUpStage.ccbi"; }));
    const std::string body = bodyOf("box/powerup");
    EXPECT_NE(body.find(R"("material":[2,3])"), std::string::npos) << body;
    // 100 x 1 x 1.5 (the base's type) + 200 x 15, doubled by success 3, over 100; 15200 less
    // 8 x 100 x 2.
    savemonsterdata after;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &after));
    EXPECT_EQ(after.exp, 100 + 6300);
    PowerUpResultData outcome;
    CCBScenePowerUp::getCompositeResultData(&outcome);
    EXPECT_EQ(outcome.getExp, 6300);
    EXPECT_EQ(outcome.successLevel, 2);
    EXPECT_EQ(CCBScenePowerUpStage::s_CompositeData[6], 3);
    EXPECT_EQ(coin(), 13600);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(2, &gone, false));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(3, &gone, false));
    // The server's state agrees: the gold paid, the base's experience, the materials gone.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const char* kept : {R"("coin":13600,)", R"("exp":6400,)"}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }
    const size_t box = state.find(R"("monster":)");
    const std::string monsters = state.substr(box, state.find(R"("item":)") - box);
    EXPECT_NE(monsters.find(R"("0001":)"), std::string::npos) << state;
    for (const char* used : {R"("0002":)", R"("0003":)"}) {
        EXPECT_EQ(monsters.find(used), std::string::npos) << used << "\n" << state;
    }
}

TEST_F(PowerUpRoadTest, TutorialRoadSendsTheGuidePowerUp)
{
    setFirstPowerUp(0);
    const int owned = save()->getMonsterDataNum();
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpBaseSelect.ccbi", "SceneIn", nullptr);
    auto* base = reach<CCBScenePowerUpBaseSelect>();
    ASSERT_NE(base, nullptr);
    // The welcome and the choice messages, page by page.
    for (int page = 0; page < 12 && base->getSupportMessage() && base->getSupportMessage()->isVisible(); ++page) {
        base->ccTouchBegan(nullptr, nullptr);
    }
    base->eventTouchEnd(guide(base->getGrid(), kBaseGuide), nullptr);
    auto* powerUp = reach<CCBScenePowerUp>();
    ASSERT_NE(powerUp, nullptr);
    CCNode* slot0 = CCNode::create();
    slot0->setTag(20);
    powerUp->pressedIcon(slot0, 0);
    auto* materials = reach<CCBScenePowerUpMatSelect>();
    ASSERT_NE(materials, nullptr);
    materials->ccTouchBegan(nullptr, nullptr);  // the last page of the material message
    host.advance(0.6f);
    auto* grid = materials->getGrid();
    materials->eventTouchEnd(guide(grid, kMaterialGuide), nullptr);
    powerUp = reach<CCBScenePowerUp>();
    ASSERT_NE(powerUp, nullptr);
    ASSERT_NE(powerUp->getSupportMessage(), nullptr);
    EXPECT_EQ(powerUp->getSupportMessage()->getNowMessage(), 31);
    powerUp->ccTouchBegan(nullptr, nullptr);
    host.advance(0.6f);
    powerUp->pressedPowerUp(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() ==
                                     "CCBScenePowerUpStage.ccbi"; }));
    const std::string body = bodyOf("box/tutorialPowerup");
    EXPECT_NE(body.find(R"("material":[0])"), std::string::npos) << body;
    EXPECT_EQ(save()->getMonsterDataNum(), owned + 1) << "the reply's monster joins, nothing leaves";
    savemonsterdata granted;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(7, &granted, false));
    EXPECT_EQ(coin(), 15200);
}

// The request's reply carried through the staging to the result's after column.
TEST_F(PowerUpRoadTest, APowerUpRunsThroughTheStagingToTheResultWithTheReplysValues)
{
    setFirstPowerUp(CCBScenePowerUp::kFirstPowerUpDone);
    SceneFileWriter stage("CCBScenePowerUpStage");
    stage.addSequence("SceneMaterial2", 0.5f);
    stage.callback("SceneMaterial2", 0.4f, "successEffect", kSceneTargetDocumentRoot);
    stage.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbExpGauge"));
    SceneFileWriter result("CCBScenePowerUpResult");
    result.addSequence("SceneIn", 0.2f);
    result.addSequence("SceneIdle", 0.2f);
    result.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
    SceneNode column = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeDstStatus");
    for (int tag = 0; tag < 7; ++tag) {
        column.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(tag)));
    }
    result.root().add(column);
    result.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelGetExp"));
    for (const auto& file : {std::make_pair("CCBScenePowerUpStage", &stage), std::make_pair("CCBScenePowerUpResult", &result)}) {
        std::vector<unsigned char> bytes = file.second->bytes();
        res.write(std::string("interface/scene/") + file.first + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    PowerUpCompositeData chosen;
    chosen.baseInventoryId = 1;
    chosen.materialInventoryIds[0] = 2;
    chosen.materialInventoryIds[1] = 3;
    chosen.initialized = 1;
    CCBScenePowerUp::setCompositeData(chosen);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUp.ccbi", "SceneIn", nullptr);
    auto* powerUp = reach<CCBScenePowerUp>();
    ASSERT_NE(powerUp, nullptr);
    powerUp->pressedPowerUp(nullptr, 0);
    auto* staging = reach<CCBScenePowerUpStage>();
    ASSERT_NE(staging, nullptr);
    ASSERT_TRUE(waitFor([&] {
        host.advance(0.1f);
        return staging->isGaugeEnd();
    }));
    staging->ccTouchBegan(nullptr, nullptr);
    auto* shown = reach<CCBScenePowerUpResult>();
    ASSERT_NE(shown, nullptr);
    savemonsterdata after;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &after));
    EXPECT_EQ(after.exp, 100 + 3150);
    CCNode* dst = static_cast<CCNode*>(shown->getChildren()->objectAtIndex(0));
    PowerUpResultData outcome;
    CCBScenePowerUp::getCompositeResultData(&outcome);
    EXPECT_EQ(outcome.afterData.lv, 20);  // the kind's cap
    MonsterParameter grown;
    grown.getMonsterParameterFromSaveData(outcome.afterData);
    EXPECT_STREQ(static_cast<CCLabelBMFont*>(dst->getChildByTag(1))->getString(),
                 std::to_string(grown.getMaxHP()).c_str());
    EXPECT_STREQ(static_cast<CCLabelBMFont*>(shown->getChildren()->objectAtIndex(1))->getString(), "3150");
}

} // namespace e2e

} // namespace
} // namespace ccb_test


