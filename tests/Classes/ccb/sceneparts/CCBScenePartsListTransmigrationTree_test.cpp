// The rebirth tree list: rows at 90-point steps, rows without materials, the never-seen
// silhouette, the darkened kind not registered, repeated materials against the owned count,
// reuse on reload, the touch forwards and the touch switch.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigration.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationTree.h"
#include "data/TransmigrationTreeList.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

using Tree = CCBScenePartsListTransmigrationTree;

struct Touches : CCBScenePartsListTransmigrationTreeDelegate {
    void eventTouchBegan(CCObject*) override { calls += "b"; }
    void eventTouchEnd(CCObject*) override { calls += "e"; }
    void eventTouchMoved(CCObject*) override { calls += "m"; }
    void eventLongTimeTouch(CCObject*) override { calls += "l"; }
    std::string calls;
};

TransmigrationData entry(int serialId, int libraryState, std::vector<std::pair<int, int>> materials)
{
    TransmigrationData data;
    data.serialId = serialId;
    data.libraryState = libraryState;
    for (size_t k = 0; k < materials.size(); ++k) {
        data.materials[k].serialId = materials[k].first;
        data.materials[k].count = materials[k].second;
        data.materialCount += materials[k].first != 0;
    }
    return data;
}

class TransmigrationTreeTest : public WidgetTest {
protected:
    TransmigrationTreeTest()
    {
        SceneFileWriter row("CCBScenePartsButtonTransmigration");
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
            row.addSequence(name, 0.2f);
        }
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbThumbnail"));
        row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbPlus"));
        row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTreeSprite"));
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, ("_ccbMaterial" + n).c_str()));
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, ("_ccbCount" + n).c_str()));
        }
        std::vector<unsigned char> bytes = row.bytes();
        res.write(Tree::kRowPath, std::string(bytes.begin(), bytes.end()));
        // 100000001 is registered in the library (number 7), 100000002 (number 8) is not.
        loadMonsters(testing_support::slimeJson(100000001) + ", " + kind(100000002, 8, 4) + ", " +
                     kind(100000003, 9, 0));
        for (const char* picture :
             {"images/icon/monster/icon_act_gray.png", "images/icon/monster/icon_question.png",
              "images/icon/monster/icon_monster_01_a.png", "images/icon/monster/icon_monster_rankC.png",
              "images/icon/monster/MS_000000001_M.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        loadSave("{\"monsterLibrary\": {\"100000001\": {\"state\": 2}}}");
        writeStrings("\"CCBSCENEPARTSLISTTRANSMIGRATIONTREE_243_0\" = \"x%d\";\n"
                     "\"CCBSCENEPARTSLISTTRANSMIGRATIONTREE_291_0\" = \"y%d\";\n");
    }
    ~TransmigrationTreeTest() override { TransmigrationTreeList::transmigrationList.clear(); }
    static std::string kind(int id, int no, int rarity)
    {
        std::string row = testing_support::slimeJson(id);
        row.replace(row.find("\"no\": 7"), 7, "\"no\": " + std::to_string(no));
        row.replace(row.find("\"rarity\": 2"), 11, "\"rarity\": " + std::to_string(rarity));
        return row;
    }
    Tree* makeTree()
    {
        auto* view = CCScrollView::create(CCSize(320, 400));
        auto* tree = Tree::create();
        view->setContainer(tree);
        scene->addChild(view);
        tree->setDelegate(&touches);
        tree->reloadContainer();
        return tree;
    }
    static CCBScenePartsButtonTransmigration* row(Tree* tree, int i)
    {
        return dynamic_cast<CCBScenePartsButtonTransmigration*>(tree->getChildByTag(i));
    }
    static CCSpriteMonsterIcon* iconIn(CCNode* holder)
    {
        return dynamic_cast<CCSpriteMonsterIcon*>(holder->getChildByTag(Tree::kIconTag));
    }
    static bool pathEnds(CCSprite* sprite, const std::string& tail)
    {
        const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    }
    Touches touches;
};

TEST_F(TransmigrationTreeTest, RowsShowTheLineWithSilhouettesDarkeningAndMaterials)
{
    TransmigrationTreeList::transmigrationList = {
        entry(100000001, 2, {{100000001, 1}, {100000001, 1}, {0, 0}, {100000002, 0}}),
        entry(100000002, 1, {{100000001, 2}, {100000001, 2}}), entry(100000003, 0, {})};
    Tree* tree = makeTree();
    ASSERT_EQ(tree->getButtonNum(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(row(tree, i), nullptr) << i;
        EXPECT_FLOAT_EQ(row(tree, i)->getPositionY(), 440.f - 90.f * i);
        EXPECT_FALSE(row(tree, i)->isVisible()) << "new rows wait for their timeline";
    }

    CCBScenePartsButtonTransmigration* first = row(tree, 0);
    ASSERT_NE(iconIn(first->_ccbThumbnail), nullptr);
    EXPECT_FALSE(iconIn(first->_ccbThumbnail)->isBlackLayerVisible());
    EXPECT_FALSE(iconIn(first->_ccbMaterial[0])->isBlackLayerVisible());
    EXPECT_TRUE(iconIn(first->_ccbMaterial[1])->isBlackLayerVisible()) << "needed twice, owned once";
    EXPECT_FALSE(first->_ccbMaterial[2]->isVisible());
    EXPECT_TRUE(iconIn(first->_ccbMaterial[3])->isBlackLayerVisible()) << "none owned";
    EXPECT_EQ(std::string(first->_ccbCount[0]->getString()), "x1");
    EXPECT_EQ(std::string(first->_ccbCount[1]->getString()), "y1");
    EXPECT_FLOAT_EQ(iconIn(first->_ccbMaterial[0])->getScale(), 0.7f);

    CCBScenePartsButtonTransmigration* second = row(tree, 1);
    EXPECT_TRUE(iconIn(second->_ccbThumbnail)->isBlackLayerVisible()) << "seen but not registered";
    EXPECT_FALSE(iconIn(second->_ccbMaterial[0])->isBlackLayerVisible());
    EXPECT_FALSE(iconIn(second->_ccbMaterial[1])->isBlackLayerVisible()) << "needed twice, owned twice";

    CCBScenePartsButtonTransmigration* last = row(tree, 2);
    EXPECT_EQ(iconIn(last->_ccbThumbnail), nullptr) << "a kind never seen has no icon to touch";
    auto* frame = dynamic_cast<CCSprite*>(last->_ccbThumbnail->getChildByTag(Tree::kRankFrameTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(pathEnds(frame, "images/icon/monster/icon_monster_01_a.png"));
    EXPECT_NE(last->_ccbThumbnail->getChildByTag(Tree::kSilhouetteTag), nullptr);
    EXPECT_NE(last->_ccbThumbnail->getChildByTag(Tree::kQuestionTag), nullptr);
    for (CCNode* node : {static_cast<CCNode*>(last->_ccbPlus), static_cast<CCNode*>(last->_ccbTreeSprite)}) {
        EXPECT_FALSE(node->isVisible());
    }
    for (CCNode* holder : last->_ccbMaterial) {
        EXPECT_FALSE(holder->isVisible());
    }

    tree->callMenuSceneIn(0);
    EXPECT_TRUE(row(tree, 0)->isVisible());

    CCSpriteMonsterIcon* icon = iconIn(first->_ccbThumbnail);
    tree->eventTouchBegan(icon, nullptr);
    tree->eventTouchMoved(icon, nullptr);
    tree->eventTouchEnd(icon, nullptr);
    tree->eventLongTimeTouch(icon);
    EXPECT_EQ(touches.calls, "bmel");
    tree->setButtonsTouchEnabled(false);
    EXPECT_FALSE(icon->getTapEnable());
    EXPECT_FALSE(iconIn(first->_ccbMaterial[0])->getTapEnable());
    tree->setButtonsTouchEnabled(true);
    EXPECT_TRUE(icon->getTapEnable());
}

TEST_F(TransmigrationTreeTest, AReloadReusesRowsWithOneSilhouetteSetAndTheRankFrame)
{
    TransmigrationTreeList::transmigrationList = {entry(100000002, 0, {{100000001, 1}})};
    Tree* tree = makeTree();
    CCBScenePartsButtonTransmigration* first = row(tree, 0);
    tree->reloadContainer();
    tree->reloadContainer();
    ASSERT_EQ(row(tree, 0), first) << "rows are reused by tag";
    EXPECT_EQ(first->_ccbThumbnail->getChildrenCount(), 3u) << "one silhouette set";
    auto* frame = dynamic_cast<CCSprite*>(first->_ccbThumbnail->getChildByTag(Tree::kRankFrameTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(pathEnds(frame, "images/icon/monster/icon_monster_rankC.png"));

    TransmigrationTreeList::transmigrationList[0].libraryState = 1;
    tree->reloadContainer();
    EXPECT_EQ(first->_ccbThumbnail->getChildrenCount(), 1u) << "once seen, only the icon";
    EXPECT_NE(iconIn(first->_ccbThumbnail), nullptr);
}

}  // namespace
}  // namespace ccb_test
