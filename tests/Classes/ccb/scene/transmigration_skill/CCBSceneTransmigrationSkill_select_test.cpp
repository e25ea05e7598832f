// The skill-rebirth base and material selections and the staging: the first-visit guide's lock
// and flag request, the new-mark request on leaving, slot badges and special eggs in the
// material grid, the back key, Clear, and the staging's special egg and touch rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillMatSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBaseKind = 100000010;  // no 10
constexpr int kMaterial = 100000020;  // no 20
constexpr int kEgg = 100000030;       // no 30, paired [20, 30]
constexpr int kPlain = 100000050;     // no 50, no skill rebirth

std::string kind(int id, int no)
{
    return "\"" + std::to_string(id) + "\": {\"name\": \"K" + std::to_string(no) + "\", \"no\": " +
           std::to_string(no) + ", \"rarity\": 3, \"max_level\": 50}";
}

class SkillRebirthSelectTest : public SceneTest {
protected:
    SkillRebirthSelectTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kind(kBaseKind, 10) + ", " + kind(kMaterial, 20) + ", " +
                   kind(kEgg, 30) + ", " + kind(kPlain, 50) + ", " + kind(200000158, 158) + ", " +
                   "\"100000420\": {\"name\": \"Egg420\", \"no\": 420}" + "}, \"transmigration_skill_data\": {\"" +
                   std::to_string(kBaseKind) + "\": {\"material_01\": " + std::to_string(kMaterial) +
                   ", \"material_02\": " + std::to_string(kMaterial) + "}}}}");
        writeStrings("\"CCBSCENETRANSMIGRATIONSKILLSTAGE_469_0\" = \"with %s\";\n");
        for (int n = 1; n <= 5; ++n) {
            res.write("images/layout/thmb_count_0" + std::to_string(n) + ".png", testing_support::pngBytes(20, 20));
        }
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        std::vector<unsigned char> partBytes = part.bytes();
        res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi",
                  std::string(partBytes.begin(), partBytes.end()));
        for (const char* name : {"CCBSceneMonster.ccbi", "CCBSceneStatus.ccbi", "CCBSceneTransmigrationSkill.ccbi"}) {
            writeScene(name);
        }
        writeSelectScene("CCBSceneTransmigrationSkillBaseSelect", {"SceneIn", "SceneOut", "SceneOutQuest"});
        writeSelectScene("CCBSceneTransmigrationSkillMatSelect", {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"});
        picojson::value pairs;
        picojson::parse(pairs, "[[20, 30]]");
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(pairs.get<picojson::array>());
        CCBSceneTransmigrationSkill::initCompositeData();
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationSkillStep(-1);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    }
    ~SkillRebirthSelectTest() override
    {
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(picojson::array());
        CCBSceneTransmigrationSkill::initCompositeData();
        CCBSceneTransmigrationSkill::setSelectedMaterialSlot(-1, -1);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationSkillStep(-1);
        CCBSceneTransmigrationSkill::m_inventoryId = -1;
    }
    void writeSelectScene(const std::string& name, const std::vector<const char*>& timelines)
    {
        SceneFileWriter file(name);
        for (const char* timeline : timelines) {
            file.addSequence(timeline, 0.2f);
        }
        if (std::find(timelines.begin(), timelines.end(), std::string("SceneIdle")) != timelines.end()) {
            file.chain("SceneIn", "SceneIdle");
        }
        file.root().add(SceneNode("CCBScenePartsTransmigrationSkillMatSelectList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250)));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbSortSection"));
        std::vector<unsigned char> captionBytes = caption.bytes();
        res.write("interface/sceneparts/TestCaption.ccbi", std::string(captionBytes.begin(), captionBytes.end()));
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbCaption")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestCaption.ccb")));
        // The row view without its row file: the rows' icons stay out of the tree.
        file.root().add(SceneNode("CCBScenePartsListScrollView")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollViewList")
                            .set("contentSize", SceneValue::size(320, 250)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/" + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    // 0001 a base kind; 0002-0005 materials (0004 an egg); 0006 a plain kind.
    void loadBox(int firstSkillRebirth, bool newMonster = false)
    {
        loadSave("{\"player\": {\"boxMax\": 40, \"first_transmigration_skill\": " + std::to_string(firstSkillRebirth) +
                 "}, \"monster\": {\"0001\": {\"serialid\": " + std::to_string(kBaseKind) +
                 ", \"lv\": 30}, \"0002\": {\"serialid\": " + std::to_string(kMaterial) +
                 ", \"lv\": 1}, \"0003\": {\"serialid\": " + std::to_string(kMaterial) +
                 ", \"lv\": 1}, \"0004\": {\"serialid\": " + std::to_string(kEgg) +
                 ", \"lv\": 1}, \"0005\": {\"serialid\": " + std::to_string(kMaterial) +
                 ", \"lv\": 1}, \"0006\": {\"serialid\": " + std::to_string(kPlain) + ", \"lv\": 1" +
                 (newMonster ? ", \"getnew\": 1" : "") + "}}}");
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
    CCBSceneTransmigrationSkillBaseSelect* openBase()
    {
        return open<CCBSceneTransmigrationSkillBaseSelect>("CCBSceneTransmigrationSkillBaseSelect.ccbi");
    }
    CCBSceneTransmigrationSkillMatSelect* openMat()
    {
        return open<CCBSceneTransmigrationSkillMatSelect>("CCBSceneTransmigrationSkillMatSelect.ccbi");
    }
    template <class T> static CCSpriteMonsterIcon* icon(T* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    void settleFor(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }
    static TransmigrationSkillCompositeData record()
    {
        TransmigrationSkillCompositeData data;
        CCBSceneTransmigrationSkill::getCompositeData(&data);
        return data;
    }
    static void fill(int slot, int inventoryId)
    {
        TransmigrationSkillCompositeData data = record();
        data.materialInventoryIds[slot] = inventoryId;
        CCBSceneTransmigrationSkill::setCompositeData(&data);
    }
};

// ---- Base selection ----

TEST_F(SkillRebirthSelectTest, OnlyMonstersWithARecordCanBeChosenAndATapOpensTheSkillRebirth)
{
    loadBox(1);
    fill(0, 2);
    CCBSceneTransmigrationSkillBaseSelect* scene = openBase();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(record().materialInventoryIds[0], -1) << "every visit starts with empty slots";
    EXPECT_EQ(scene->getGrid()->getListKind(), CCBSceneTransmigrationSkillBaseSelect::kListKind);
    EXPECT_FALSE(CCBSceneTransmigrationSkillBaseSelect::getStatus());
    EXPECT_EQ(scene->getTutorialMessageId(), CCBSceneTransmigrationSkillBaseSelect::kRecordMessage);
    ASSERT_NE(icon(scene, 6), nullptr);
    EXPECT_TRUE(icon(scene, 6)->getUnselected()) << "open rank 0: only the missing record locks it";
    EXPECT_FALSE(icon(scene, 1)->getUnselected());
    scene->eventTouchEnd(icon(scene, 6), nullptr);
    EXPECT_EQ(CCBSceneTransmigrationSkill::m_inventoryId, -1);
    scene->eventTouchEnd(icon(scene, 1), nullptr);
    EXPECT_EQ(CCBSceneTransmigrationSkill::m_inventoryId, 1);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationSkill.ccbi");
}

TEST_F(SkillRebirthSelectTest, NewMonstersAreReportedOnTheWayToTheSkillRebirthOnly)
{
    struct Case {
        bool toStatus;
        bool reported;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        loadBox(1, true);
        http->clearSent();
        http->answer("box/check_monster", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        CCBSceneTransmigrationSkillBaseSelect* scene = openBase();
        ASSERT_NE(scene, nullptr);
        if (c.toStatus) {
            scene->eventLongTimeTouch(icon(scene, 1));
        } else {
            scene->eventTouchEnd(icon(scene, 1), nullptr);
        }
        settleFor(10);
        EXPECT_EQ(http->lastSent("box/check_monster") != nullptr, c.reported) << c.toStatus;
        EXPECT_EQ(currentScene(), c.toStatus ? "CCBSceneStatus.ccbi" : "CCBSceneTransmigrationSkill.ccbi");
    }
}

TEST_F(SkillRebirthSelectTest, TheFirstVisitLocksTheListsUntilTheFlagRequestSucceeds)
{
    for (bool answered : {false, true}) {
        loadBox(0);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationSkillStep(0);
        http->clearSent();
        http->answer("firsttutorial/update_first_transmigration_skill_flg",
                     answered ? FakeHttpAnswer::respond(R"({"result_code": 1})") : FakeHttpAnswer::failure());
        CCBSceneTransmigrationSkillBaseSelect* scene = openBase();
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->isGuideLocked());
        ASSERT_NE(scene->getSupportMessage(), nullptr);
        EXPECT_EQ(scene->getTutorialMessageId(), CCBSceneTransmigrationSkillBaseSelect::kGuideMessage);
        scene->eventTouchEnd(icon(scene, 1), nullptr);
        EXPECT_EQ(CCBSceneTransmigrationSkill::m_inventoryId, -1) << "locked while the guide shows";
        for (int page = 0; page < 10 && scene->getSupportMessage()->isVisible(); ++page) {
            scene->ccTouchBegan(nullptr, nullptr);
        }
        const FakeHttpSent* sent = http->lastSent("firsttutorial/update_first_transmigration_skill_flg");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find("\"trans_skill\":1"), std::string::npos) << sent->body;
        EXPECT_TRUE(scene->isGuideLocked()) << "until the answer";
        settleFor(5);
        EXPECT_EQ(scene->isGuideLocked(), !answered);
        SavePlayerData player;
        save()->getPlayerData(&player);
        EXPECT_EQ(player.first_transmigration_skill, answered ? 1 : 0);
        EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstTransmigrationSkillStep(), answered ? -1 : 0);
    }
}

// The scene's touch is on when its guide starts: the bubble must still hear a real tap.
TEST_F(SkillRebirthSelectTest, TheGuidesBubbleHearsATapThroughTheTouchDispatcher)
{
    loadBox(0);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationSkillStep(0);
    http->clearSent();
    http->answer("firsttutorial/update_first_transmigration_skill_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneTransmigrationSkillBaseSelect* scene = openBase();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    for (int page = 0; page < 10 && scene->getSupportMessage()->isVisible(); ++page) {
        TouchInput::began(1, CCPoint(160, 240));
        TouchInput::ended(1, CCPoint(160, 240));
    }
    EXPECT_NE(http->lastSent("firsttutorial/update_first_transmigration_skill_flg"), nullptr);
    settleFor(5);
    EXPECT_FALSE(scene->isGuideLocked());
}

// ---- Material selection ----

TEST_F(SkillRebirthSelectTest, SlotBadgesAndSpecialEggsBothWays)
{
    loadBox(1);
    CCBSceneTransmigrationSkill::m_compositeData.baseInventoryId = 1;
    fill(1, 2);  // slot 2 holds 0002
    CCBSceneTransmigrationSkill::setSelectedMaterialSlot(3, 3);  // filling slot 4, which held 0003
    CCBSceneTransmigrationSkillMatSelect* scene = openMat();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), CCBSceneTransmigrationSkillMatSelect::kListKind);
    CCSpriteMonsterIcon* chosen = icon(scene, 2);
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen->getChildByTag(CCBSceneTransmigrationSkillMatSelect::kBadgeTag), nullptr) << "badge 2";
    EXPECT_TRUE(chosen->getUnselected()) << "not chosen twice";
    EXPECT_TRUE(icon(scene, 1)->getUnselected()) << "the base";
    EXPECT_FALSE(icon(scene, 5)->getUnselected());
    EXPECT_FALSE(icon(scene, 4)->getUnselected()) << "an egg stands in for its pair";
    EXPECT_TRUE(icon(scene, 6)->getUnselected());

    // The reverse: a slot holding the egg takes the egg's pair; while the first rebirth's
    // tutorial is unfinished only its own monsters could be taken.
    CCBSceneTransmigrationSkill::initCompositeData();
    CCBSceneTransmigrationSkill::setSelectedMaterialSlot(0, 4);
    scene = openMat();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(icon(scene, 5)->getUnselected());
    EXPECT_FALSE(icon(scene, 4)->getUnselected());
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(0);
    scene = openMat();
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(icon(scene, 5)->getUnselected());
    EXPECT_TRUE(icon(scene, 4)->getUnselected());
}

// Through the touch dispatcher the list hears the finger as well as the icon, and the icon's own
// touch end comes first: a tap still asks, a drag that moved the list does not.
TEST_F(SkillRebirthSelectTest, AFingerOnTheMaterialListAsksOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        loadBox(1);
        CCBSceneTransmigrationSkill::setSelectedMaterialSlot(2, 3);
        CCBSceneTransmigrationSkillMatSelect* scene = openMat();
        ASSERT_NE(scene, nullptr);
        settleFor(3);
        CCSpriteMonsterIcon* target = icon(scene, 5);
        ASSERT_NE(target, nullptr);
        fingerOn(target, drag);
        EXPECT_EQ(scene->getConfirmDialog() != nullptr, drag == 0.f) << drag;
    }
}

TEST_F(SkillRebirthSelectTest, YesWritesTheSlotNoAndTheBackKeyLeaveItAndClearEmptiesAll)
{
    loadBox(1);
    fill(0, 2);
    fill(4, 3);
    CCBSceneTransmigrationSkill::setSelectedMaterialSlot(2, 3);
    CCBSceneTransmigrationSkillMatSelect* scene = openMat();
    ASSERT_NE(scene, nullptr);
    settleFor(3);
    ASSERT_NE(scene->getCaption(), nullptr);
    EXPECT_FALSE(scene->getCaption()->isSortShown()) << "the sort section stays hidden here";
    scene->eventTouchEnd(icon(scene, 5), nullptr);
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    scene->keyBackClicked();
    EXPECT_EQ(scene->getConfirmDialog(), nullptr) << "the back key answers No";
    EXPECT_EQ(record().materialInventoryIds[2], -1);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationSkillMatSelect.ccbi");

    scene->openSortDialog();
    ASSERT_TRUE(scene->isSortDialogOpen());
    scene->keyBackClicked();
    settleFor(3);
    EXPECT_FALSE(scene->isSortDialogOpen());
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationSkillMatSelect.ccbi") << "closes the sort dialog only";

    scene->setTouchEnabled(true);
    scene->eventTouchEnd(icon(scene, 5), nullptr);
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    EXPECT_FALSE(scene->getCaption()->isSortShown()) << "leaving enables the sort button, not its section";
    EXPECT_EQ(record().materialInventoryIds[2], 5);
    EXPECT_EQ(record().materialInventoryIds[0], 2) << "other slots kept";
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationSkill.ccbi");

    scene = openMat();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMarkedTags().size(), 3u);
    scene->pressedClear(nullptr, 0);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(record().materialInventoryIds[slot], -1) << slot;
    }
    EXPECT_EQ(icon(scene, 2)->getChildByTag(CCBSceneTransmigrationSkillMatSelect::kBadgeTag), nullptr);
}

// ---- Staging ----

class SkillRebirthStageTest : public SkillRebirthSelectTest {
protected:
    CCBSceneTransmigrationSkillStage* openStage(const std::vector<int>& usedKinds)
    {
        SceneFileWriter file("CCBSceneTransmigrationSkillStage");
        for (int n = 1; n <= 6; ++n) {
            file.addSequence("Transmigration" + std::to_string(n), 5.f);
        }
        for (int i = 1; i <= 5; ++i) {
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMaterial" + std::to_string(i)));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneTransmigrationSkillStage.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBSceneTransmigrationSkill::initCompositeData();
        for (size_t i = 0; i < usedKinds.size(); ++i) {
            CCBSceneTransmigrationSkill::m_SelectedMaterials.materialSerialIds[i] = usedKinds[i];
        }
        CCBSceneTransmigrationSkillStage::s_SerialId_tran_skill = kBaseKind;
        return open<CCBSceneTransmigrationSkillStage>("CCBSceneTransmigrationSkillStage.ccbi");
    }
};

TEST_F(SkillRebirthStageTest, ACatalogue420MaterialShowsTheSpecialEggAndIsNamed)
{
    struct Case {
        std::vector<int> used;
        int holder3;
        const char* line;
    } cases[] = {{{kMaterial, 100000420}, 200000158, "with K158"}, {{kMaterial, kMaterial}, kMaterial, "with K20"}};
    for (const Case& c : cases) {
        CCBSceneTransmigrationSkillStage* stage = openStage(c.used);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->getHolderMonster(2), kMaterial) << "two materials use holders 2 and 3";
        EXPECT_EQ(stage->getHolderMonster(3), c.holder3);
        EXPECT_EQ(stage->getHolderMonster(1), 0);
        stage->openDialog(nullptr);
        EXPECT_EQ(itemText(stage->getResultDialog(), "text2"), c.line);
    }
}

TEST_F(SkillRebirthStageTest, TouchesDuringTheJingleAndAfterPlaySound2DoNothing)
{
    CCBSceneTransmigrationSkillStage* stage = openStage({kMaterial, kMaterial});
    ASSERT_NE(stage, nullptr);
    stage->playSound2(nullptr);
    EXPECT_FALSE(stage->isSkippable());
    stage->ccTouchBegan(nullptr, nullptr);
    EXPECT_FALSE(stage->isDialogShown());
    stage->playSoundFanfare(nullptr);
    stage->openDialog(nullptr);
    EXPECT_EQ(stage->getSoundState(), CCBSceneTransmigrationSkillStage::kJinglePlaying);
    stage->ccTouchBegan(nullptr, nullptr);
    EXPECT_TRUE(stage->isDialogShown()) << "swallowed during the jingle";
    for (int i = 0; i < 200 && stage->getSoundState() != CCBSceneTransmigrationSkillStage::kIdle; ++i) {
        host.advance(0.1f);
    }
    EXPECT_EQ(stage->getSoundState(), CCBSceneTransmigrationSkillStage::kIdle);
    stage->ccTouchBegan(nullptr, nullptr);
    EXPECT_FALSE(stage->isDialogShown()) << "the first touch after it closes the dialog";
    settleFor(12);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationSkillBaseSelect.ccbi");
}

}  // namespace
}  // namespace ccb_test
