// The party member's panel of the quest result: its labels and row displays, the maximum
// level texts, timelines reported to the delegate the show call named, the level-up exit,
// the skill message lines, the thumbnail and the stop of its timelines and gauge.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/sceneparts/CCBScenePartsButtonMember.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

using Panel = CCBScenePartsButtonMember;

class Timelines : public CCBAnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { ended.push_back(name); }
    std::vector<std::string> ended;
};

class MemberPanelTest : public WidgetTest {
protected:
    MemberPanelTest()
    {
        writeStrings("\"CCBSCENEPARTSBUTTONMEMBER_172_0\" = \"MAX\";\n"
                     "\"CCBSCENEPARTSBUTTONMEMBER_303_0\" = \"Lv MAX\";\n"
                     "\"CCBSCENEPARTSBUTTONMEMBER_334_0\" = \"-> MAX\";\n");
        SceneFileWriter file("CCBScenePartsButtonMember");
        file.root().set("contentSize", SceneValue::size(300, 90));
        for (const char* timeline :
             {"SceneExp", "SceneParam", "SceneStatus", "SceneSkill", "SceneLevelUpIn", "SceneLevelUp", "SceneLevelUpOut"}) {
            file.addSequence(timeline, 0.2f);
        }
        for (const char* label : {"_ccbName", "_ccbLevel", "_ccbExp"}) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
        }
        for (const std::string row : {"Hp", "Mp", "Atk", "Def", "Spd", "Int", "Lv"}) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccb" + row + "Src"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccb" + row + "Dst"));
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccb" + row + "Up"));
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccb" + row + "Down"));
        }
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbThumbnail"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbSkillList"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbFrame").set(
            "contentSize", SceneValue::size(280, 80)));
        file.root().add(SceneNode("CCBGaugeBarObj")
                            .member(kSceneTargetDocumentRoot, "_ccbGauge")
                            .set("preferedSize", SceneValue::size(100, 8)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(Panel::kFile, std::string(bytes.begin(), bytes.end()));
        panel = Panel::readObjFile();
        if (panel) {
            scene->addChild(panel);
            panel->setMaxLevel(50);
        }
    }
    static std::string text(CCLabelTTF* label) { return label ? label->getString() : "(none)"; }
    Panel* panel = nullptr;
};

TEST_F(MemberPanelTest, LabelsShowTheValuesAndTheMaximumLevelTexts)
{
    ASSERT_NE(panel, nullptr);
    panel->setName("Slime");
    panel->setExp(1234);
    panel->setHpSrc(10);
    panel->setIntDst(99);
    EXPECT_EQ(text(panel->getNameLabel()), "Slime");
    EXPECT_EQ(text(panel->getExpLabel()), "1234");
    EXPECT_EQ(text(panel->getSrcLabel(Panel::kRowHp)), "10");
    EXPECT_EQ(text(panel->getDstLabel(Panel::kRowInt)), "99");

    panel->setLevel(49);
    EXPECT_EQ(text(panel->getLevelLabel()), "49");
    panel->setLevel(50);
    EXPECT_EQ(text(panel->getLevelLabel()), "MAX");
    EXPECT_EQ(panel->getLevel(), 50);
    panel->setLvSrc(12);
    EXPECT_EQ(text(panel->getSrcLabel(Panel::kRowLv)), "12");
    panel->setLvSrc(50);
    EXPECT_EQ(text(panel->getSrcLabel(Panel::kRowLv)), "Lv MAX");
    EXPECT_EQ(panel->getSrcLabel(Panel::kRowLv)->getColor(), Panel::kMaxLevelColour);
    panel->setLvSrc(20);
    EXPECT_EQ(panel->getSrcLabel(Panel::kRowLv)->getColor(), (ccColor3B{255, 255, 255})) << "the file's colour again";
    panel->setLvDst(50);
    EXPECT_EQ(text(panel->getDstLabel(Panel::kRowLv)), "-> MAX");
}

TEST_F(MemberPanelTest, EachRowShowsItsAfterValueAndArrowOnlyWhenTheValueChanged)
{
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        int before;
        int after;
        bool dst, up, down;
    } cases[] = {
        {"equal", 30, 30, false, false, false},
        {"higher", 30, 35, true, true, false},
        {"lower", 30, 25, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->setAtkSrc(c.before);
        panel->setAtkDst(c.after);
        panel->setAtkDisplay();
        EXPECT_EQ(panel->getDstLabel(Panel::kRowAtk)->isVisible(), c.dst);
        EXPECT_EQ(panel->getUpArrow(Panel::kRowAtk)->isVisible(), c.up);
        EXPECT_EQ(panel->getDownArrow(Panel::kRowAtk)->isVisible(), c.down);
    }
    panel->setLvSrc(50);
    panel->setLvDst(60);
    panel->setLvDisplay();
    EXPECT_FALSE(panel->getUpArrow(Panel::kRowLv)->isVisible()) << "both maximum: no rise";
    EXPECT_FALSE(panel->getDstLabel(Panel::kRowLv)->isVisible());
    panel->setLvSrc(48);
    panel->setLvDisplay();
    EXPECT_TRUE(panel->getUpArrow(Panel::kRowLv)->isVisible());
}

TEST_F(MemberPanelTest, TimelinesReportToTheirDelegateAndTheLevelUpExitFollowsOnlyItsEntry)
{
    ASSERT_NE(panel, nullptr);
    Timelines scene;
    panel->showExp(&scene);
    host.advance(0.3f);
    EXPECT_EQ(scene.ended, std::vector<std::string>{"SceneExp"});
    panel->showParam(nullptr);
    host.advance(0.3f);
    EXPECT_EQ(scene.ended.size(), 1u) << "no delegate: nobody hears the end";
    EXPECT_EQ(panel->getLastCompletedTimeline(), "SceneParam");

    panel->showLevelUpOut();
    host.advance(0.3f);
    EXPECT_EQ(panel->getLastCompletedTimeline(), "SceneParam") << "no exit without the entry";
    panel->showLevelUpIn(&scene);
    host.advance(0.3f);
    panel->showLevelUpOut();
    host.advance(0.3f);
    EXPECT_EQ(scene.ended, (std::vector<std::string>{"SceneExp", "SceneLevelUpIn", "SceneLevelUpOut"}));

    panel->getGauge()->setActionToPercent(80.f, 1.f);
    panel->showSkill(&scene);
    host.advance(0.1f);
    panel->stopAllAnimations();
    const float stoppedAt = panel->getGauge()->getNPercent();
    host.advance(1.5f);
    EXPECT_EQ(scene.ended.size(), 3u) << "a stopped timeline reports no end";
    EXPECT_FALSE(panel->getGauge()->isMoving());
    EXPECT_FLOAT_EQ(panel->getGauge()->getNPercent(), stoppedAt);
}

TEST_F(MemberPanelTest, SkillLinesStand13PointsApartWithTheirTypeIconAndPlainLinesFadeIn)
{
    ASSERT_NE(panel, nullptr);
    res.write("images/layout/icon_tokugi_2.png", testing_support::pngBytes(26, 26));
    Panel::SkillMessageLine learned;
    learned.skillIcon = 2;
    learned.parts = {{"Learned ", ccColor3B{255, 255, 255}}, {"Fire Bolt", ccColor3B{255, 255, 0}}};
    Panel::SkillMessageLine plain;
    plain.parts = {{"No new skill", ccColor3B{166, 166, 166}}};
    panel->addSkillMessageLine(learned);
    panel->addSkillMessageLine(plain);

    panel->showSkillMessages(nullptr);
    EXPECT_EQ(panel->getSkillList()->getChildrenCount(), 0u) << "nothing without a delegate";
    Timelines scene;
    panel->showSkillMessages(&scene);
    CCArray* children = panel->getSkillList()->getChildren();
    ASSERT_EQ(children->count(), 4u) << "icon, two parts, the plain line";
    CCSprite* icon = static_cast<CCSprite*>(children->objectAtIndex(0));
    EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScale(), 13.f);
    CCLabelTTF* name = static_cast<CCLabelTTF*>(children->objectAtIndex(2));
    EXPECT_GT(name->getPositionX(), static_cast<CCNode*>(children->objectAtIndex(1))->getPositionX());
    CCLabelTTF* plainLabel = static_cast<CCLabelTTF*>(children->objectAtIndex(3));
    EXPECT_FLOAT_EQ(plainLabel->getPositionY() - name->getPositionY(), -13.f);
    host.advance(0.1f);
    EXPECT_LT(plainLabel->getOpacity(), 255);
    EXPECT_EQ(name->getOpacity(), 255);
    host.advance(0.5f);
    EXPECT_EQ(plainLabel->getOpacity(), 255);
}

TEST_F(MemberPanelTest, TheThumbnailShowsTheMemberInItsOwnOrFallenLookAndTheFrameGivesTheSize)
{
    ASSERT_NE(panel, nullptr);
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"monster": {"0007": {"serialid": 100000001, "lv": 3}}})");
    res.write("images/icon/monster/MS_100000001_M.png", testing_support::pngBytes(40, 40));
    panel->setInventoryId(7);
    panel->setThumbnail();
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(panel->getThumbnailHolder()->getChildByTag(Panel::kThumbnailTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->getTapEnable());
    EXPECT_FALSE(icon->isBlackLayerVisible());
    panel->setThumbnailDead();
    EXPECT_EQ(panel->getThumbnailHolder()->getChildrenCount(), 1u) << "the fallen look replaces the other";
    icon = dynamic_cast<CCSpriteMonsterIcon*>(panel->getThumbnailHolder()->getChildByTag(Panel::kThumbnailTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isBlackLayerVisible());
    EXPECT_EQ(panel->getPartsSize(), CCSize(280, 80));
}

} // namespace
} // namespace ccb_test
