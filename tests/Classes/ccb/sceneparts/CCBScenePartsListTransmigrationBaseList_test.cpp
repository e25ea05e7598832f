// The rebirth base row lists: which monsters get rows, row placement, material counts and
// shortages, reuse on reload, sorting, the first-rebirth tutorial row and the skill-rebirth
// open rank; also the scenes' material and price helpers behind them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/sceneparts/TransmigrationRows.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationBaseList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationSkillBaseList.h"
#include "data/TransmigrationSkillList.h"
#include "data/TutorialManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

using BaseList = CCBScenePartsListTransmigrationBaseList;
using SkillList = CCBScenePartsListTransmigrationSkillBaseList;

const ccColor3B kFileColour = {10, 20, 30};

struct Taps : CCBScenePartsListTransmigrationBaseListDelegate {
    void thumbnailTapEvent(CCObject* object, CCTouch*) override { calls.push_back({"tap", object}); }
    void thumbnailLongTapEvent(CCObject* object, CCTouch*) override { calls.push_back({"long", object}); }
    std::vector<std::pair<std::string, CCObject*>> calls;
};

std::string kindRow(int id, int no, int rarity)
{
    std::string row = testing_support::slimeJson(id);
    row.replace(row.find("\"no\": 7"), 7, "\"no\": " + std::to_string(no));
    row.replace(row.find("\"rarity\": 2"), 11, "\"rarity\": " + std::to_string(rarity));
    return row;
}

class TransmigrationBaseRowsTest : public WidgetTest {
protected:
    TransmigrationBaseRowsTest()
    {
        for (const char* cls : {"CCBScenePartsButtonTransmigrationBase", "CCBScenePartsButtonTransmigrationSkillBase"}) {
            SceneFileWriter row(cls);
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbThumbnail"));
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbCost"));
            for (int k = 1; k <= 5; ++k) {
                const std::string n = std::to_string(k);
                row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, ("_ccbMaterial" + n).c_str()));
                SceneNode count = SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, ("_ccbCount" + n).c_str());
                if (k == 2) {
                    count.set("color", SceneValue::color3(kFileColour.r, kFileColour.g, kFileColour.b));
                }
                row.root().add(count);
            }
            std::vector<unsigned char> bytes = row.bytes();
            res.write(std::string("interface/sceneparts/") + cls + ".ccbi", std::string(bytes.begin(), bytes.end()));
        }
        std::vector<unsigned char> cursor = SceneFileWriter("CCBTutorialNavigateCursor").bytes();
        res.write(CCBTutorialNavigateCursor::kFile, std::string(cursor.begin(), cursor.end()));
        // 100000001 becomes 100000003 (rarity 3) with two of 100000002; 100000005 (rarity 3)
        // and 100000006 (rarity 4) have skill rebirths needing 100000002; 200000139 has a
        // rebirth but is of the special range; 100000002 has none.
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000001, 7, 2) + ", " + kindRow(100000002, 8, 2) +
                   ", " + kindRow(100000003, 9, 3) + ", " + kindRow(100000005, 11, 3) + ", " +
                   kindRow(100000006, 12, 4) + ", " + kindRow(110000004, 13, 2) + ", " + kindRow(200000139, 50, 3) +
                   ", " + kindRow(200000146, 51, 3) +
                   "}, \"power_up_data\": {},"
                   " \"transmigration_data\": {"
                   "\"100000001\": {\"trans_id\": 100000003, \"material_01\": 100000002, \"material_02\": 100000002},"
                   "\"110000004\": {\"trans_id\": 100000003, \"material_01\": 200000139, \"material_02\": 200000146},"
                   "\"200000139\": {\"trans_id\": 100000003, \"material_01\": 100000002}},"
                   " \"transmigration_skill_data\": {\"100000005\": {\"material_01\": 100000002},"
                   " \"100000006\": {\"material_01\": 100000002, \"material_02\": 100000002,"
                   " \"material_03\": 100000002}}}}");
        writeStrings("\"CCBSCENEPARTSLISTTRANSMIGRATIONBASELIST_247_0\" = \"x%d\";\n"
                     "\"CCBSCENEPARTSLISTTRANSMIGRATIONSKILLBASELIST_252_0\" = \"s%d\";\n");
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    }
    ~TransmigrationBaseRowsTest() override
    {
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(0);
        TransmigrationSkillList::clear();
    }
    // The owned monsters as "id": {...} entries after the tutorial flag.
    void own(const std::string& monsters, int firstRebirth = 1)
    {
        loadSave("{\"player\": {\"first_transmigration\": " + std::to_string(firstRebirth) + "}, \"monster\": {" +
                 monsters + "}}");
    }
    template <class List> List* makeList()
    {
        auto* view = CCScrollView::create(CCSize(320, 400));
        auto* list = List::create();
        list->setContentSize(CCSize(320, 400));
        view->setContainer(list);
        scene->addChild(view);
        list->reloadContainer();
        return list;
    }
    static TransmigrationBaseRow* row(CCNode* list, int i)
    {
        return dynamic_cast<TransmigrationBaseRow*>(list->getChildByTag(i));
    }
    static CCSpriteMonsterIcon* iconIn(CCNode* holder)
    {
        return dynamic_cast<CCSpriteMonsterIcon*>(holder->getChildByTag(TransmigrationBaseRowList::kIconTag));
    }
    static std::string text(CCLabelBMFont* label) { return label ? label->getString() : "(none)"; }
};

TEST_F(TransmigrationBaseRowsTest, MaterialHelpersCountOwnedMonstersAndRepeats)
{
    own("\"0001\": {\"serialid\": 100000001, \"lv\": 1}, \"0002\": {\"serialid\": 100000002, \"lv\": 1}");
    std::map<std::string, int> owned = {{"0001", 100000001}, {"0002", 100000002}};
    CCArray* list = CCBSceneTransmigration::helperGetMaterialList(100000001, owned);
    ASSERT_EQ(list->count(), 2u);
    auto value = [list](unsigned i, const char* key) {
        return dynamic_cast<CCInteger*>(dynamic_cast<CCDictionary*>(list->objectAtIndex(i))->objectForKey(key))
            ->getValue();
    };
    EXPECT_EQ(value(0, "serialid"), 100000002);
    EXPECT_EQ(value(0, "count"), 1);
    EXPECT_EQ(value(0, "usableCount"), 1);
    EXPECT_EQ(value(1, "count"), 1);
    EXPECT_EQ(value(1, "usableCount"), 0) << "the second slot of the same material";
    EXPECT_EQ(CCBSceneTransmigration::helperGetMaterialList(100000002, owned)->count(), 0u);
    EXPECT_EQ(CCBSceneTransmigration::helperCheckTransmigrationCost(100000001), 600) << "200 x the result's rarity";
    EXPECT_EQ(CCBSceneTransmigration::helperCheckTransmigrationCost(100000002), 0);

    picojson::value gold;
    picojson::parse(gold, "{\"a\": {\"rank\": \"3\", \"cost\": \"1500\"}}");
    TransmigrationSkillList::parseTransSkillGoldData(gold.get<picojson::object>());
    EXPECT_EQ(CCBSceneTransmigrationSkill::helperCheckTransmigrationCost(100000005), 1500);
    EXPECT_EQ(CCBSceneTransmigrationSkill::helperCheckTransmigrationCost(100000001), 0) << "no skill rebirth";
    EXPECT_EQ(CCBSceneTransmigrationSkill::helperGetMaterialList(100000005, owned)->count(), 1u);
}

TEST_F(TransmigrationBaseRowsTest, RowsShowPricesMaterialsAndShortagesAndAreReusedCleanly)
{
    own("\"0001\": {\"serialid\": 100000001, \"lv\": 10}, \"0002\": {\"serialid\": 100000002, \"lv\": 1},"
        " \"0003\": {\"serialid\": 100000001, \"lv\": 20}, \"0004\": {\"serialid\": 200000139, \"lv\": 1},"
        " \"0005\": {\"serialid\": 100000001, \"lv\": 5}, \"0006\": {\"serialid\": 100000001, \"lv\": 20}");
    BaseList* list = makeList<BaseList>();
    ASSERT_EQ(list->getButtonNum(), 4) << "no row for kind 200000139 nor for a kind without materials";
    EXPECT_FLOAT_EQ(list->getContentSize().height, 370.f);
    list->reloadContainer();

    TransmigrationBaseRow* first = row(list, 0);
    EXPECT_EQ(text(first->_ccbCost), "600G");
    EXPECT_EQ(iconIn(first->_ccbThumbnail)->getInventoryId(), 1);
    EXPECT_EQ(iconIn(first->_ccbMaterial[0])->getMonsterID(), 100000002);
    EXPECT_FLOAT_EQ(iconIn(first->_ccbMaterial[0])->getScale(), 0.7f);
    EXPECT_EQ(reinterpret_cast<intptr_t>(iconIn(first->_ccbMaterial[0])->getUserData()), 999);
    EXPECT_EQ(text(first->_ccbCount[0]), "x1");
    EXPECT_EQ(first->_ccbCount[0]->numberOfRunningActions(), 0u) << "one owned covers the first slot";
    EXPECT_FALSE(iconIn(first->_ccbMaterial[0])->isBlackLayerVisible());
    EXPECT_EQ(first->_ccbCount[1]->getColor(), (ccColor3B{255, 0, 0})) << "needed twice, owned once";
    EXPECT_EQ(first->_ccbCount[1]->numberOfRunningActions(), 1u);
    EXPECT_TRUE(iconIn(first->_ccbMaterial[1])->isBlackLayerVisible());
    EXPECT_EQ(iconIn(first->_ccbMaterial[2])->getKind(), CCSpriteMonsterIcon::kKindEmpty);

    list->sortList(3);
    EXPECT_EQ(BaseList::_target, 3);
    EXPECT_EQ(iconIn(first->_ccbThumbnail)->getStyle(), 8) << "the level style";
    const float expected[4] = {200.f, 260.f, 140.f, 320.f};  // tags 0..3: lv 10, 20, 5, 20 (later first)
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(row(list, i)->getPositionY(), expected[i]) << i;
    }

    // One more of the material and one base fewer: three reused rows, nothing short any more.
    own("\"0001\": {\"serialid\": 100000001, \"lv\": 10}, \"0002\": {\"serialid\": 100000002, \"lv\": 1},"
        " \"0003\": {\"serialid\": 100000001, \"lv\": 20}, \"0007\": {\"serialid\": 100000002, \"lv\": 1},"
        " \"0005\": {\"serialid\": 100000001, \"lv\": 5}");
    list->reloadContainer();
    ASSERT_EQ(list->getButtonNum(), 3);
    EXPECT_EQ(row(list, 3), nullptr) << "the surplus row is removed";
    EXPECT_FLOAT_EQ(list->getContentSize().height, 310.f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(row(list, i)->getPositionY(), 260.f - 60.f * i) << i;
        EXPECT_EQ(row(list, i)->_ccbCount[1]->getColor(), kFileColour) << i;
        EXPECT_EQ(row(list, i)->_ccbCount[1]->numberOfRunningActions(), 0u) << i;
        EXPECT_FALSE(iconIn(row(list, i)->_ccbMaterial[1])->isBlackLayerVisible()) << i;
    }

    Taps taps;
    list->setDelegate(&taps);
    CCSpriteMonsterIcon* icon = iconIn(row(list, 1)->_ccbThumbnail);
    list->eventTouchEnd(icon, nullptr);
    list->eventLongTimeTouch(icon);
    ASSERT_EQ(taps.calls.size(), 2u);
    EXPECT_EQ(taps.calls[0], std::make_pair(std::string("tap"), static_cast<CCObject*>(icon)));
    EXPECT_EQ(taps.calls[1].first, "long");
}

TEST_F(TransmigrationBaseRowsTest, TheFirstRebirthTutorialRowIsFreeGuidedAndLast)
{
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(0);
    own("\"0001\": {\"serialid\": 100000001, \"lv\": 10}, \"0003\": {\"serialid\": 100000001, \"lv\": 40}", 0);
    BaseList* list = makeList<BaseList>();
    list->reloadContainer();
    ASSERT_EQ(list->getButtonNum(), 3);
    TransmigrationBaseRow* tutorial = row(list, 2);
    CCSpriteMonsterIcon* icon = iconIn(tutorial->_ccbThumbnail);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getInventoryId(), 10000);
    EXPECT_EQ(icon->getLevel(), 30);
    EXPECT_EQ(text(tutorial->_ccbCost), "0G");
    int cursors = 0;
    for (unsigned i = 0; i < tutorial->_ccbThumbnail->getChildrenCount(); ++i) {
        cursors += dynamic_cast<CCBTutorialNavigateCursor*>(tutorial->_ccbThumbnail->getChildren()->objectAtIndex(i))
                       ? 1
                       : 0;
    }
    EXPECT_EQ(cursors, 1) << "two reloads, one cursor";
    EXPECT_EQ(text(tutorial->_ccbCount[0]), "x1") << "the tutorial adds one 200000139";
    EXPECT_EQ(text(tutorial->_ccbCount[1]), "x2") << "and two 200000146";
    EXPECT_EQ(tutorial->_ccbCount[1]->numberOfRunningActions(), 0u);
    EXPECT_TRUE(iconIn(row(list, 0)->_ccbThumbnail)->getUnselected()) << "owned monsters wait for the tutorial";
    for (int target : {3, 0, 1}) {
        list->sortList(target);
        EXPECT_FLOAT_EQ(tutorial->getPositionY(), list->getContentSize().height - 170.f) << target;
    }
    EXPECT_FLOAT_EQ(row(list, 1)->getPositionY(), list->getContentSize().height - 50.f) << "level 40 leads";
}

TEST_F(TransmigrationBaseRowsTest, SkillRebirthRowsStartAtTheOpenRank)
{
    CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(4);
    picojson::value gold;
    picojson::parse(gold, "{\"a\": {\"rank\": \"4\", \"cost\": \"900\"}}");
    TransmigrationSkillList::parseTransSkillGoldData(gold.get<picojson::object>());
    own("\"0001\": {\"serialid\": 100000005, \"lv\": 1}, \"0002\": {\"serialid\": 100000006, \"lv\": 1},"
        " \"0003\": {\"serialid\": 100000002, \"lv\": 1}");
    SkillList* list = makeList<SkillList>();
    ASSERT_EQ(list->getButtonNum(), 1) << "rarity 3 is below the open rank 4";
    TransmigrationBaseRow* only = row(list, 0);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(iconIn(only->_ccbThumbnail)->getInventoryId(), 2);
    EXPECT_EQ(text(only->_ccbCost), "900G");
    // One owned of a material needed three times: the first slot is covered, the other two short.
    const unsigned blinks[3] = {0, 1, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(text(only->_ccbCount[k]), "s1") << k;
        EXPECT_EQ(only->_ccbCount[k]->numberOfRunningActions(), blinks[k]) << k;
    }
    EXPECT_EQ(iconIn(only->_ccbMaterial[3])->getKind(), CCSpriteMonsterIcon::kKindEmpty);
    list->sortList(5);
    EXPECT_EQ(SkillList::_target_skill, 5);
}

} // namespace
} // namespace ccb_test
