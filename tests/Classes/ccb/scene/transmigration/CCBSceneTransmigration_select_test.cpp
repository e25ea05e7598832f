// The rebirth base and material selections: which bases react, the record reset on entry, the
// scroll position kept over a status trip, the new-mark request on leaving; the slot badges,
// Yes writing the tapped slot, Clear, the footer forgetting the materials, and the tutorial's
// three monsters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationBaseSelect.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationMatSelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "data/KvSaveDataManager.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBase = 100000001;      // reborn into the golem
constexpr int kDimmed = 100000002;    // record with trans_id -1
constexpr int kRed = 100000003;       // record with trans_id 0
constexpr int kMaterial = 100000004;  // the base's material

class TransmigrationSelectTest : public SceneTest {
protected:
    TransmigrationSelectTest()
    {
        std::string kinds;
        for (int id : {kBase, kDimmed, kRed, kMaterial, 100000040, 200006010, 200006364, 200006350, 200000139,
                       200000146}) {
            kinds += (kinds.empty() ? "" : ",") + testing_support::slimeJson(id);
        }
        auto record = [](int id, int material, int trans) {
            return "\"" + std::to_string(id) + "\": {\"name\": \"r\", \"material_01\": " + std::to_string(material) +
                   ", \"material_02\": 0, \"material_03\": 0, \"material_04\": 0, \"material_05\": 0, \"trans_id\": " +
                   std::to_string(trans) + "}";
        };
        loadMaster("{\"character\": {\"monster_data\": {" + kinds + "}, \"power_up_data\": {}, \"transmigration_data\": {" +
                   record(kBase, kMaterial, 100000040) + "," + record(kDimmed, kMaterial, -1) + "," +
                   record(kRed, kMaterial, 0) +
                   "}, \"skill_data\": {\"101\": {\"effect_id\": 1, \"original_id\": 101, \"rank_up_id\": 102}, "
                   "\"102\": {\"effect_id\": 1, \"original_id\": 101}}}}");
        for (const char* name : {"CCBSceneTransmigration.ccbi", "CCBSceneStatus.ccbi", "CCBSceneMonster.ccbi",
                                 "CCBSceneHome.ccbi"}) {
            writeScene(name);
        }
        for (int n = 1; n <= 5; ++n) {
            res.write("images/layout/thmb_count_0" + std::to_string(n) + ".png", testing_support::pngBytes(20, 20));
        }
        res.write("images/icon/monster/MS_100000003_M.png", testing_support::pngBytes(40, 40));
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        std::vector<unsigned char> partBytes = part.bytes();
        res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(partBytes.begin(), partBytes.end()));
        writeSelectScene("CCBSceneTransmigrationBaseSelect", "CCBScenePartsPowerUpBaseSelectList");
        writeSelectScene("CCBSceneTransmigrationMatSelect", "CCBScenePartsTransmigrationMatSelectList");
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigration::initCompositeData();
        CCBSceneTransmigration::setSelectedMaterialSlot(-1, -1);
        StateManager::resetScrollState();
        StateManager::resetaScrollState();
    }
    ~TransmigrationSelectTest() override
    {
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigration::initCompositeData();
        CCBSceneTransmigration::setSelectedMaterialSlot(-1, -1);
        StateManager::resetScrollState();
        StateManager::resetaScrollState();
    }

    // Monsters 1 to 3 of the three record kinds, materials 4 to 4 + extra; many more fill the grid.
    void loadBox(bool newMark = false, int firstRebirth = 100, int fillers = 0)
    {
        // Materials share the base's rank-up skill, as the material grid asks of a base at its maximum.
        std::string monsters = "\"0001\": {\"serialid\": 100000001, \"lv\": 50, \"skill1\": 101}, \"0002\": {\"serialid\": 100000002, "
                               "\"lv\": 50}, \"0003\": {\"serialid\": 100000003, \"lv\": 50" +
                               std::string(newMark ? ", \"getnew\": 1" : "") + "}";
        for (int i = 0; i < 5 + fillers; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "%04d", 4 + i);
            monsters += std::string(", \"") + key + "\": {\"serialid\": 100000004, \"lv\": 1, \"skill1\": 101}";
        }
        loadSave("{\"player\": {\"boxMax\": 80, \"first_transmigration\": " + std::to_string(firstRebirth) +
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
        std::vector<unsigned char> bytes = file.bytes();
        res.write(std::string("interface/scene/") + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    template <class T> T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    CCBSceneTransmigrationBaseSelect* openBase()
    {
        auto* scene = open<CCBSceneTransmigrationBaseSelect>("CCBSceneTransmigrationBaseSelect.ccbi");
        if (scene) {
            scene->pressedChange(nullptr);  // the grid
        }
        return scene;
    }
    CCBSceneTransmigrationMatSelect* openMaterials()
    {
        return open<CCBSceneTransmigrationMatSelect>("CCBSceneTransmigrationMatSelect.ccbi");
    }
    template <class T> static CCSpriteMonsterIcon* icon(T* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    static bool badged(CCSpriteMonsterIcon* icon)
    {
        return icon && icon->getChildByTag(CCBSceneTransmigrationMatSelect::kBadgeTag);
    }
    static TransmigrationCompositeData record()
    {
        TransmigrationCompositeData data;
        CCBSceneTransmigration::getCompositeData(&data);
        return data;
    }
    static void setMaterials(std::initializer_list<int> ids)
    {
        TransmigrationCompositeData data = record();
        int slot = 0;
        for (int id : ids) {
            data.materialInventoryIds[slot++] = id;
        }
        CCBSceneTransmigration::setCompositeData(data);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    void settleFor(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }
};

// ---- Base selection ----

TEST_F(TransmigrationSelectTest, ADimmedRecordRefusesTheTapARedOneTakesItAndEntryForgetsTheMaterials)
{
    loadBox();
    setMaterials({4, 5});
    CCBSceneTransmigrationBaseSelect* scene = openBase();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(record().materialInventoryIds[0], -1) << "every visit starts with an empty record";
    CCSpriteMonsterIcon* dimmed = icon(scene, 2);
    CCSpriteMonsterIcon* red = icon(scene, 3);
    ASSERT_TRUE(dimmed && red);
    EXPECT_FALSE(dimmed->getTapEnable());
    EXPECT_TRUE(red->getTapEnable());
    ASSERT_NE(red->getIcon(), nullptr);
    EXPECT_EQ(red->getIcon()->getColor().g, 0) << "tinted red";
    EXPECT_FALSE(icon(scene, 4)->getTapEnable()) << "no record";

    scene->eventTouchEnd(dimmed, nullptr);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationBaseSelect.ccbi");
    scene->eventTouchEnd(red, nullptr);
    settleFor(5);
    EXPECT_EQ(CCBSceneTransmigration::m_inventoryId, 3);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi");
}

// Through the touch dispatcher the grid hears the finger as well as the icon, and the icon's own
// touch end comes first: a tap still chooses, a drag that moved the grid does not.
TEST_F(TransmigrationSelectTest, AFingerOnTheGridChoosesOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        loadBox();
        CCBSceneTransmigrationBaseSelect* scene = openBase();
        ASSERT_NE(scene, nullptr);
        settleFor(3);
        CCSpriteMonsterIcon* red = icon(scene, 3);
        ASSERT_NE(red, nullptr);
        fingerOn(red, drag);
        settleFor(5);
        EXPECT_EQ(currentScene(), drag > 0.f ? "CCBSceneTransmigrationBaseSelect.ccbi" : "CCBSceneTransmigration.ccbi")
            << drag;
    }
}

TEST_F(TransmigrationSelectTest, LeavingWithNewMarksAsksFirstAndAFailedAnswerStillLeaves)
{
    for (bool answered : {true, false}) {
        loadBox(true);
        http->clearSent();
        http->answer("box/check_monster", answered ? FakeHttpAnswer::respond(R"({"result_code": 1})")
                                                   : FakeHttpAnswer::failure());
        CCBSceneTransmigrationBaseSelect* scene = openBase();
        ASSERT_NE(scene, nullptr);
        scene->eventTouchEnd(icon(scene, 1), nullptr);
        settleFor(8);
        EXPECT_NE(http->lastSent("box/check_monster"), nullptr);
        EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi") << answered;
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(3, &monster);
        EXPECT_EQ(monster.getnew, !answered);
    }
}

TEST_F(TransmigrationSelectTest, TheGridPositionSurvivesAStatusTripOnly)
{
    loadBox(false, 100, 40);
    CCBSceneTransmigrationBaseSelect* scene = openBase();
    ASSERT_NE(scene, nullptr);
    const CCPoint top = scene->getGrid()->getContentOffset();
    scene->getGrid()->setContentOffset(CCPoint(0.f, top.y + 100.f));
    scene->eventLongTimeTouch(icon(scene, 1));
    settleFor(5);
    ASSERT_EQ(currentScene(), "CCBSceneStatus.ccbi");
    scene = openBase();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getGrid()->getContentOffset().y, top.y + 100.f);
    StateManager::resetScrollState();
    scene = openBase();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getGrid()->getContentOffset().y, top.y) << "from elsewhere: the top";
}

TEST_F(TransmigrationSelectTest, TheTutorialStartsWithItsMessageAndEndsWithTheTipsBackFromItsRebirth)
{
    loadBox(false, 0);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(0);
    CCBSceneTransmigrationBaseSelect* scene = openBase();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isTutorial());
    EXPECT_EQ(scene->getTutorialMessageId(), 36);
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    EXPECT_TRUE(scene->getSupportMessage()->isVisible());
    scene->eventTouchEnd(icon(scene, 1), nullptr);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationBaseSelect.ccbi") << "only the tutorial's monster reacts";

    // Back from the tutorial's rebirth, which stored the first rebirth as done.
    loadBox(false, 100);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(20);
    scene = openBase();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTutorialMessageId(), 49);
    for (int page = 0; page < 10 && scene->getTutorialMessageId() == 49; ++page) {
        scene->ccTouchBegan(nullptr, nullptr);
    }
    EXPECT_EQ(scene->getTutorialMessageId(), 50);
    EXPECT_TRUE(scene->getSupportMessage()->isVisible());
    EXPECT_FALSE(scene->getGrid()->isVisible()) << "the tips picture shows alone";
    for (int page = 0; page < 10 && scene->getSupportMessage()->isVisible(); ++page) {
        scene->ccTouchBegan(nullptr, nullptr);
    }
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep(), -1);
    EXPECT_FALSE(scene->isTutorial());
    EXPECT_TRUE(scene->getGrid()->isVisible());
}

// ---- Material selection ----

TEST_F(TransmigrationSelectTest, SlotBadgesYesWritesTheTappedSlotAndReturns)
{
    loadBox();
    CCBSceneTransmigration::setCompositeData(record());
    TransmigrationCompositeData data = record();
    data.baseInventoryId = 1;
    data.materialInventoryIds[1] = 5;  // slot 2
    data.materialInventoryIds[0] = 4;  // the slot being filled holds 4 now
    CCBSceneTransmigration::setCompositeData(data);
    CCBSceneTransmigration::setSelectedMaterialSlot(3, 4);
    CCBSceneTransmigrationMatSelect* scene = openMaterials();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(badged(icon(scene, 4)));
    EXPECT_FALSE(icon(scene, 4)->getTapEnable()) << "the slot's own monster is dimmed";
    EXPECT_TRUE(badged(icon(scene, 5))) << "slot 2's monster keeps its badge";
    EXPECT_FALSE(icon(scene, 5)->getTapEnable()) << "and cannot be chosen twice";
    EXPECT_FALSE(badged(icon(scene, 6)));

    scene->eventTouchEnd(icon(scene, 5), nullptr);
    EXPECT_EQ(scene->getConfirmDialog(), nullptr);
    scene->eventTouchEnd(icon(scene, 6), nullptr);
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    settleFor(5);
    EXPECT_EQ(record().materialInventoryIds[3], 6);
    EXPECT_EQ(record().materialInventoryIds[1], 5) << "the other slots are kept";
    EXPECT_EQ(record().baseInventoryId, 1);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi");
}

TEST_F(TransmigrationSelectTest, ClearEmptiesEverySlotAndTheFooterForgetsTheMaterials)
{
    loadBox();
    setMaterials({4, 5, 6});
    CCBSceneTransmigration::setSelectedMaterialSlot(0, 4);
    CCBSceneTransmigrationMatSelect* scene = openMaterials();
    ASSERT_NE(scene, nullptr);
    scene->pressedClear(nullptr, 0);
    for (int id : record().materialInventoryIds) {
        EXPECT_EQ(id, -1);
    }
    EXPECT_FALSE(badged(icon(scene, 5)));
    EXPECT_TRUE(icon(scene, 5)->getTapEnable());

    setMaterials({4, 5});
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneHome.ccbi")));
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneHome.ccbi");
    EXPECT_EQ(record().materialInventoryIds[0], -1);
    EXPECT_EQ(record().materialInventoryIds[1], -1);
    EXPECT_EQ(record().initialized & 0xff, 1);
}

TEST_F(TransmigrationSelectTest, TheTutorialOffersOnlyItsMonsterOfTheStepAndNoDoesNothing)
{
    loadBox(false, 0);
    const int ids[3] = {10000, 10001, 10002};
    for (int step : {10, 11, 12}) {
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(step);
        CCBSceneTransmigration::setSelectedMaterialSlot(step - 10, -1);
        CCBSceneTransmigrationMatSelect* scene = openMaterials();
        ASSERT_NE(scene, nullptr);
        for (int i = 0; i < 3; ++i) {
            CCSpriteMonsterIcon* guide = icon(scene, ids[i]);
            ASSERT_NE(guide, nullptr) << ids[i];
            EXPECT_EQ(guide->getTapEnable(), i == step - 10) << "step " << step << " monster " << ids[i];
            EXPECT_EQ(badged(guide), i < step - 10) << "step " << step << " monster " << ids[i];
        }
        EXPECT_FALSE(icon(scene, 4)->getTapEnable() && !icon(scene, 4)->getUnselected());
        // The first step's message takes touches until its last page, then closes 0.5 s later.
        for (int page = 0; page < 10 && scene->getSupportMessage() && scene->getSupportMessage()->isVisible(); ++page) {
            scene->ccTouchBegan(nullptr, nullptr);
        }
        host.advance(0.6f);
        scene->eventTouchEnd(icon(scene, ids[step - 10]), nullptr);
        ASSERT_NE(scene->getConfirmDialog(), nullptr);
        scene->pressedDialogButtonName("pressedConfirmSkillNo");
        EXPECT_NE(scene->getConfirmDialog(), nullptr) << "No does nothing in the tutorial";
        scene->pressedDialogButtonName("pressedConfirmSkillYes");
        settleFor(5);
        EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi");
    }
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep(), 15);
}

} // namespace
} // namespace ccb_test
