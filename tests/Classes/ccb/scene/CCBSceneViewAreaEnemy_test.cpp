// The area enemy viewer: the master quests, their areas and an area's enemy text, the way back
// level by level to the other-menu hub, and the return to the debug menu.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"

namespace ccb_test {
namespace {

using namespace engine;
using Viewer = CCBSceneViewAreaEnemy;

const char* const kMaster = R"({"scenario": {
  "quest_data": {"101": {"name": "Meadow Path"}, "102": {"name": "Lonely Cave"}},
  "area_data": {"1": {"name": "Meadow", "quest_id": 101, "group_01": 7, "group_02": 0, "group_10": 8},
                "2": {"name": "Hollow", "quest_id": 101, "group_01": 0},
                "3": {"name": "Nowhere", "quest_id": 999, "group_01": 7}},
  "enemy_data": {"1": {"enemy_id": 1, "enemy_name": "Wild Pup"}, "2": {"enemy_id": 2, "enemy_name": "Golem"}},
  "battle_pattern": {"BP1": {"group": 7, "enemy_01": "1", "enemy_02": "", "enemy_03": "2"},
                     "BP2": {"group": 7, "enemy_01": "2"},
                     "BP3": {"group": 8, "enemy_01": "1"}}}})";

class ViewAreaEnemyTest : public SceneTest {
protected:
    void SetUp() override
    {
        loadMaster(kMaster);
        writeStrings(R"("CCBSCENEVIEWAREAENEMY_347_0" = "Quests";
"CCBSCENEVIEWAREAENEMY_505_0" = "pattern[";)");
        SceneFileWriter row("CCBScenePartsButtonEtc");
        row.addSequence("SceneIn", 0.1f);
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbNameNode"));
        std::vector<unsigned char> bytes = row.bytes();
        res.write(CCBScenePartsListViewAreaEnemy::kRowFile, std::string(bytes.begin(), bytes.end()));
        writeSceneFile("interface/sceneparts/TestAreaEnemyList.ccbi", "CCBScenePartsListViewAreaEnemy", nullptr);
        writeSceneFile("interface/scene/CCBSceneViewAreaEnemy.ccbi", "CCBSceneViewAreaEnemy", [](SceneFileWriter& file) {
            file.addSequence("SceneIn", 0.2f);
            file.addSequence("SceneOut", 0.2f);
            file.autoplay("SceneIn");
            SceneNode& root = file.root();
            root.add(SceneNode("CCBScenePartsListScrollView")
                         .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                         .set("contentSize", SceneValue::size(320, 300))
                         .set("container", SceneValue::ccbFile("interface/sceneparts/TestAreaEnemyList.ccbi")));
            root.add(SceneNode("CCBScenePartsListScrollView")
                         .member(kSceneTargetDocumentRoot, "_ccbScrollViewText")
                         .set("contentSize", SceneValue::size(320, 300)));
            root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_subtitle"));
            root.add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "m_ccbScrollBar"));
        });
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneDebug.ccbi"}) {
            writeScene(next);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneViewAreaEnemy.ccbi", nullptr, nullptr);
        host.tick();
        viewer = running();
        ASSERT_NE(viewer, nullptr);
        host.advance(0.3f);
    }
    static Viewer* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<Viewer*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    CCNode* rows() const { return viewer->getList()->getContainer(); }
    std::string rowTitle(int i) const
    {
        auto* row = dynamic_cast<CCBScenePartsButtonEtc*>(rows()->getChildByTag(i));
        return row ? row->getNameLabel()->getString() : "<none>";
    }
    void press(int i) { dynamic_cast<CCBScenePartsListButton*>(rows()->getChildByTag(i))->pressedButton(nullptr, 0); }
    void back() { viewer->pressedBack(nullptr, CCControlEventTouchUpInside); }
    std::string shownText() const
    {
        CCNode* content = viewer->getTextView()->getContainer();
        auto* label = content->getChildrenCount() > 0
                          ? dynamic_cast<CCLabelTTF*>(static_cast<CCNode*>(content->getChildren()->objectAtIndex(0)))
                          : nullptr;
        return label ? label->getString() : "<no text>";
    }

    Viewer* viewer = nullptr;
};

TEST_F(ViewAreaEnemyTest, QuestsLeadToTheirAreasAndAnAreaToItsEnemyText)
{
    EXPECT_EQ(viewer->getSubtitle(), "Quests");
    EXPECT_EQ(rows()->getChildrenCount(), 2u);
    EXPECT_EQ(rowTitle(0), "【101】Meadow Path");
    EXPECT_EQ(rowTitle(1), "【102】Lonely Cave");
    EXPECT_FALSE(viewer->getTextView()->isVisible());

    press(0);
    EXPECT_EQ(viewer->getSubtitle(), "【101】Meadow Path");
    EXPECT_EQ(viewer->getHierarchy(), (std::vector<std::string>{"101"}));
    ASSERT_EQ(rows()->getChildrenCount(), 2u) << "an area naming no quest of the tree is left out";
    EXPECT_EQ(rowTitle(0), "【1】Meadow");
    EXPECT_EQ(rowTitle(1), "【2】Hollow");

    press(0);
    EXPECT_EQ(viewer->getHierarchy(), (std::vector<std::string>{"101", "1", Viewer::kHierarchyEnd}));
    EXPECT_EQ(viewer->getSubtitle(), "【1】Meadow");
    EXPECT_FALSE(viewer->getList()->isVisible());
    EXPECT_TRUE(viewer->getTextView()->isVisible());
    EXPECT_EQ(shownText(), "group ID【7】\n"
                           "pattern[BP1]\n--1::Wild Pup\n--2::Golem\n"
                           "pattern[BP2]\n--2::Golem\n"
                           "group ID【8】\n"
                           "pattern[BP3]\n--1::Wild Pup\n");
    EXPECT_FLOAT_EQ(viewer->getTextView()->getContainer()->getContentSize().height, 300.f)
        << "ten lines of 12 points stretch to the view's height";
    press(1);
    EXPECT_EQ(viewer->getHierarchy().size(), 3u) << "rows are inert under the text";

    back();
    EXPECT_EQ(viewer->getHierarchy(), (std::vector<std::string>{"101"})) << "back to the areas of the same quest";
    EXPECT_TRUE(viewer->getList()->isVisible());
    EXPECT_EQ(viewer->getTextView()->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(rowTitle(1), "【2】Hollow");
    press(1);
    EXPECT_EQ(shownText(), "") << "an area without groups shows an empty text";

    back();
    back();
    EXPECT_TRUE(viewer->getHierarchy().empty());
    EXPECT_EQ(viewer->getSubtitle(), "Quests");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00003"), 3);
    back();
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneEtc.ccbi");
}

TEST_F(ViewAreaEnemyTest, AQuestWithoutAreasShowsAnEmptyLevelAndReturnGoesToTheDebugMenu)
{
    press(1);
    EXPECT_EQ(viewer->getSubtitle(), "【102】Lonely Cave");
    EXPECT_EQ(rows()->getChildrenCount(), 0u);
    EXPECT_TRUE(viewer->getList()->isVisible());
    viewer->pressedReturn(nullptr, CCControlEventTouchUpInside);
    host.advance(0.1f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneDebug.ccbi");
}

} // namespace
} // namespace ccb_test
