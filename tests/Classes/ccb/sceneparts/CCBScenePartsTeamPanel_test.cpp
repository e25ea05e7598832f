// The team page: thumbnails, levels and costs, the total cost against the limit with its blink,
// the hexagon chart and the leader skill lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsTeamPanel.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

const CCPoint kGiAxis(0, 50);

class TeamPanelTest : public WidgetTest {
protected:
    TeamPanelTest()
    {
        loadMaster(R"({"character": {"character_data": {"CH1": {"cost": 10}, "CH2": {"cost": 15}}}})");
    }
    void owning(int costLimit)
    {
        loadSave(R"({"player": {"usrId": 1, "totalCost": )" + std::to_string(costLimit) +
                 R"(}, "character": {"0001": {"serialid": "CH1", "lv": 12}, "0002": {"serialid": "CH2", "lv": 3}}})");
    }
    CCBScenePartsTeamPanel* readPanel()
    {
        SceneFileWriter file("CCBScenePartsTeamPanel");
        for (const char* name : {"_ccbNodeLeaderPos", "_ccbNodeMember1Pos", "_ccbNodeMember2Pos", "_ccbNodeMember3Pos",
                                 "_ccbNodeMember4Pos", "_ccbNodeChartCenter", "_ccbNodeChartGo", "_ccbNodeChartSyoku",
                                 "_ccbNodeChartGun", "_ccbNodeChartHeal", "_ccbNodeChartKan"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        file.root().add(SceneNode("CCNode")
                            .member(kSceneTargetDocumentRoot, "_ccbNodeChartGi")
                            .set("position", SceneValue::position(kGiAxis.x, kGiAxis.y)));
        for (const char* name :
             {"_ccbLabelLeaderLv", "_ccbLabelLeaderCost", "_ccbLabelMember1Lv", "_ccbLabelMember1Cost",
              "_ccbLabelMember2Lv", "_ccbLabelMember2Cost", "_ccbLabelMember3Lv", "_ccbLabelMember3Cost",
              "_ccbLabelMember4Lv", "_ccbLabelMember4Cost", "_ccbLabelTotalHp", "_ccbLabelHeal", "_ccbLabelAtkGi",
              "_ccbLabelAtkGo", "_ccbLabelAtkSyoku", "_ccbLabelAtkKan", "_ccbLabelAtkGun", "_ccbLabelSkillName",
              "_ccbLabelSkillText", "_ccbLabelPage"}) {
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        file.root().add(SceneNode("CCLabelBMFont")
                            .member(kSceneTargetDocumentRoot, "_ccbLabelTotalCost")
                            .set("color", SceneValue::color3(10, 200, 30)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsTeamPanel::kFile, std::string(bytes.begin(), bytes.end()));
        auto* panel = dynamic_cast<CCBScenePartsTeamPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsTeamPanel::kFile));
        if (panel) {
            scene->addChild(panel);
        }
        return panel;
    }
    static SaveTeamData team(int leader, int member1, int member2 = -1)
    {
        SaveTeamData data;
        data.leader = leader;
        data.member1 = member1;
        data.member2 = member2;
        return data;
    }
};

TEST_F(TeamPanelTest, ShowsTheMembersTheirLevelsAndCostsAndEmptySlots)
{
    owning(40);
    CCBScenePartsTeamPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSlotNode(4), nullptr);
    const int zBefore = panel->getSlotNode(2)->getZOrder();
    panel->init(team(1, 2), 2, nullptr);

    auto* leader = dynamic_cast<ThumbnailSprite*>(panel->getSlotNode(0)->getChildByTag(0));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->getUserData(), nullptr) << "user data 0";
    EXPECT_EQ(std::string(panel->getLevelLabel(0)->getString()), "12");
    EXPECT_EQ(std::string(panel->getLevelLabel(1)->getString()), "3");
    EXPECT_TRUE(panel->getCostLabel(1)->isVisible());
    for (int slot = 2; slot < 5; ++slot) {
        auto* empty = dynamic_cast<ThumbnailSprite*>(panel->getSlotNode(slot)->getChildByTag(0));
        ASSERT_NE(empty, nullptr) << slot;
        EXPECT_EQ(empty->getKind(), ThumbnailSprite::kKindEmpty);
        EXPECT_FALSE(panel->getLevelLabel(slot)->isVisible());
        EXPECT_FALSE(panel->getCostLabel(slot)->isVisible());
    }
    EXPECT_EQ(panel->getSlotNode(3)->getZOrder(), CCBScenePartsTeamPanel::kRaisedZOrder) << "member 3 is raised";
    EXPECT_EQ(panel->getSlotNode(2)->getZOrder(), zBefore);
    EXPECT_EQ(std::string(panel->getTotalCostLabel()->getString()), "25/40");
    EXPECT_EQ(std::string(panel->getPageLabel()->getString()), "3/5");

    panel->refresh(team(1, 2), 2);
    EXPECT_EQ(panel->getSlotNode(0)->getChildrenCount(), 1u) << "a refresh replaces the thumbnails";
}

TEST_F(TeamPanelTest, TheTotalCostBlinksRedOnlyWhileOverTheLimit)
{
    struct Case {
        int limit;
        bool blinking;
    };
    const Case cases[] = {{24, true}, {25, false}};
    for (const Case& c : cases) {
        owning(c.limit);
        CCBScenePartsTeamPanel* panel = readPanel();
        ASSERT_NE(panel, nullptr);
        CCLabelBMFont* cost = panel->getTotalCostLabel();
        panel->init(team(1, 2), 0, nullptr);
        if (c.blinking) {
            EXPECT_EQ(cost->getColor(), (ccColor3B{255, 0, 0}));
            EXPECT_NE(cost->getActionByTag(CCBScenePartsTeamPanel::kCostBlinkTag), nullptr);
            host.advance(0.3f);
            panel->refresh(team(1, 2), 0);
            EXPECT_EQ(cost->numberOfRunningActions(), 1u) << "two overruns leave one blink";
            panel->refresh(team(1, -1), 0);
            EXPECT_EQ(std::string(cost->getString()), "10/24");
        }
        EXPECT_EQ(cost->getColor(), (ccColor3B{10, 200, 30})) << "the scene file's colour, limit " << c.limit;
        EXPECT_EQ(cost->numberOfRunningActions(), 0u);
        EXPECT_TRUE(cost->isVisible());
        EXPECT_EQ(cost->getOpacity(), 255);
        panel->removeFromParent();
    }
}

TEST_F(TeamPanelTest, TheChartIsOneHexagonWithThreeAxesAndZeroSitsAtAboutASeventhOfTheAxis)
{
    owning(40);
    CCBScenePartsTeamPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(team(1, 2), 0, nullptr);
    panel->refresh(team(1, 2), 0);
    CCNode* center = panel->getChartCenter();
    ASSERT_EQ(center->getChildrenCount(), 4u) << "redrawn, not added to";
    auto* polygon = dynamic_cast<CCDrawNode*>(center->getChildren()->objectAtIndex(0));
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->getPrimitives().size(), 1u);
    const DrawNodePrimitive& hexagon = polygon->getPrimitives()[0];
    EXPECT_EQ(hexagon.kind, DrawNodePrimitive::Polygon);
    ASSERT_EQ(hexagon.points.size(), 6u);
    EXPECT_NEAR(hexagon.points[0].y / kGiAxis.y, 0.143, 0.001) << "gi 0";
    EXPECT_FLOAT_EQ(hexagon.fillColor.g, 1.f);
    EXPECT_FLOAT_EQ(hexagon.borderColor.g, 0.6f);
    auto* lastAxis = dynamic_cast<CCDrawNode*>(center->getChildren()->objectAtIndex(3));
    ASSERT_NE(lastAxis, nullptr);
    EXPECT_EQ(lastAxis->getPrimitives()[0].kind, DrawNodePrimitive::Segment);
    EXPECT_EQ(lastAxis->getPrimitives()[0].points[1], CCPoint(0, -41));

    EXPECT_NEAR(easeCalc(5832.f, 0.f, 50.f, 100000.f), 50.f, 0.05f);
    EXPECT_GT(easeCalc(20000.f, 0.f, 50.f, 100000.f), 50.f) << "large values lie beyond the axis end";
    EXPECT_FLOAT_EQ(baseCalc(3.f, 4.f), 12.f);
}

TEST_F(TeamPanelTest, ATeamWithoutALeaderShowsNoLeaderSkill)
{
    owning(40);
    CCBScenePartsTeamPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->getSkillNameLabel()->setString("old");
    panel->getSkillTextLabel()->setString("old");
    panel->init(team(-1, 2), 0, nullptr);
    EXPECT_EQ(std::string(panel->getSkillNameLabel()->getString()), "");
    EXPECT_EQ(std::string(panel->getSkillTextLabel()->getString()), "");
    EXPECT_EQ(panel->getSlotNode(0)->getChildByTag(0), nullptr) << "no leader thumbnail";
    EXPECT_EQ(std::string(panel->getTotalCostLabel()->getString()), "15/40");
}

} // namespace
} // namespace ccb_test
