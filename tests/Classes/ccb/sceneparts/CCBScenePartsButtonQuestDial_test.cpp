// The quest dial row (skins and text groups, big and small forms, dark overlay, marks by
// state, blinking and step-in) and the rebirth rows' bindings and detail press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigration.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

class Rows : public CCBScenePartsListButtonDelegate {
public:
    void pressedListButton(CCBScenePartsListButton* row) override { pressed.push_back(row); }
    std::vector<CCBScenePartsListButton*> pressed;
};

class QuestDialTest : public WidgetTest {
protected:
    CCBScenePartsButtonQuestDial* readDial()
    {
        SceneFileWriter file("CCBScenePartsButtonQuestDial");
        for (const char* timeline : {"SceneIdle", "SceneIdleBlink", "MenuChangeIn", "StepAnimeIn"}) {
            file.addSequence(timeline, 0.5f);
        }
        for (const char* name :
             {"m_ccbBtnBigSosoNode", "m_ccbBtnSmallSosoNode", "m_ccbBtnBigSpNode", "m_ccbBtnSmallSpNode",
              "m_ccbBtnBigRyubiNode", "m_ccbBtnSmallRyubiNode", "m_ccbQuestTextBig", "m_ccbQuestTextSmall",
              "m_ccbAreaTextBig", "m_ccbAreaTextSmall", "m_ccbLockTextBigNode", "m_ccbLockTextSmallNode",
              "m_ccbDarkBig", "m_ccbDarkSmall", "m_ccbQuestTextBigNewNode", "m_ccbAreaTextBigNewNode",
              "m_ccbAreaNodeBigStamina_w", "m_ccbAreaNodeBigStamina_r", "m_ccbReduction"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"m_ccbQuestTextBigCleared", "m_ccbAreaTextBigCleared"}) {
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsButtonQuestDial::kFile, std::string(bytes.begin(), bytes.end()));
        auto* row = dynamic_cast<CCBScenePartsButtonQuestDial*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsButtonQuestDial::kFile));
        if (row) {
            scene->addChild(row);
            row->reset();
        }
        return row;
    }
    static std::string running(CCNode* row)
    {
        auto* manager = dynamic_cast<CCBAnimationManager*>(row->getUserObject());
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(QuestDialTest, SkinsAndTextGroupsFollowTheKindsAndTheSelection)
{
    CCBScenePartsButtonQuestDial* row = readDial();
    ASSERT_NE(row, nullptr);
    row->setContentType(9, 0);
    EXPECT_TRUE(row->m_ccbBtnSmallSpNode->isVisible()) << "skin 9 looks like 4";
    EXPECT_TRUE(row->m_ccbQuestTextSmall->isVisible());
    EXPECT_FALSE(row->m_ccbBtnBigSpNode->isVisible());
    row->setSelect(true);
    EXPECT_TRUE(row->m_ccbBtnBigSpNode->isVisible());
    EXPECT_TRUE(row->m_ccbQuestTextBig->isVisible());
    EXPECT_FALSE(row->m_ccbQuestTextSmall->isVisible());

    row->reset();
    row->setContentType(5, 1);
    EXPECT_EQ(row->getCurrentBigButton(), nullptr) << "skin 5 shows none";
    for (CCNode* skin : {row->m_ccbBtnBigSosoNode, row->m_ccbBtnSmallSosoNode, row->m_ccbBtnBigSpNode,
                         row->m_ccbBtnSmallSpNode, row->m_ccbBtnBigRyubiNode, row->m_ccbBtnSmallRyubiNode}) {
        EXPECT_FALSE(skin->isVisible());
    }
    EXPECT_TRUE(row->m_ccbAreaTextBig->isVisible()) << "the row is still selected";
}

TEST_F(QuestDialTest, ALockedEntryShowsTheLockTextsNeverBlinksAndStepsInWithTheMenuChange)
{
    CCBScenePartsButtonQuestDial* row = readDial();
    ASSERT_NE(row, nullptr);
    CCDictionary* info = CCDictionary::create();
    info->setObject(CCInteger::create(-1), "state");
    row->setUserInfo(info);
    row->setState(-1);
    row->setContentType(0, 1);
    EXPECT_TRUE(row->m_ccbLockTextSmallNode->isVisible());
    EXPECT_FALSE(row->m_ccbAreaTextSmall->isVisible());
    row->setBrink(true);
    EXPECT_EQ(running(row), "");
    row->setStepAnimation(true);
    row->setVisible(false);
    row->startStepAnimation();
    EXPECT_EQ(running(row), "MenuChangeIn");
    EXPECT_FALSE(row->getStepAnimeFlag());
    EXPECT_TRUE(row->isVisible());

    info->setObject(CCInteger::create(9), "state");
    row->setState(9);
    row->setBrink(true);
    EXPECT_EQ(running(row), "SceneIdleBlink");
    row->startStepAnimation();
    EXPECT_EQ(running(row), "StepAnimeIn");
}

TEST_F(QuestDialTest, TheDarkOverlayFollowsTheFormAndAnUnchangedSelectionTouchesNothing)
{
    CCBScenePartsButtonQuestDial* row = readDial();
    ASSERT_NE(row, nullptr);
    row->setContentType(0, 0);
    row->setDisenable(true);
    EXPECT_TRUE(row->m_ccbDarkSmall->isVisible());
    EXPECT_FALSE(row->m_ccbDarkBig->isVisible());
    row->setSelect(true);
    EXPECT_TRUE(row->m_ccbDarkBig->isVisible());
    EXPECT_FALSE(row->m_ccbDarkSmall->isVisible());
    row->m_ccbDarkBig->setVisible(false);
    row->setSelect(true);
    EXPECT_FALSE(row->m_ccbDarkBig->isVisible()) << "the same selection changes nothing";
}

TEST_F(QuestDialTest, MarksStaminaColourAndTheStateQuery)
{
    CCBScenePartsButtonQuestDial* row = readDial();
    ASSERT_NE(row, nullptr);
    const struct {
        int state;
        bool set, cleared, fresh;
    } cases[] = {{0, false, false, false}, {-1, true, false, false}, {2, true, true, false}, {9, true, false, true},
                 {1, true, false, false}};
    for (const auto& c : cases) {
        row->setState(c.state);
        EXPECT_EQ(row->getState(), c.set) << c.state;
        EXPECT_EQ(row->m_ccbQuestTextBigCleared->isVisible(), c.cleared) << c.state;
        EXPECT_EQ(row->m_ccbAreaTextBigCleared->isVisible(), c.cleared) << c.state;
        EXPECT_EQ(row->m_ccbQuestTextBigNewNode->isVisible(), c.fresh) << c.state;
        EXPECT_EQ(row->m_ccbAreaTextBigNewNode->isVisible(), c.fresh) << c.state;
    }
    row->setStaminaOver(true);
    EXPECT_TRUE(row->m_ccbAreaNodeBigStamina_r->isVisible());
    EXPECT_FALSE(row->m_ccbAreaNodeBigStamina_w->isVisible());
    row->setStaminaOver(false);
    EXPECT_FALSE(row->m_ccbAreaNodeBigStamina_r->isVisible());
    EXPECT_TRUE(row->m_ccbAreaNodeBigStamina_w->isVisible());
}

TEST_F(QuestDialTest, IdsReadAsTextAndPressesGoOutAtOnce)
{
    CCBScenePartsButtonQuestDial* row = readDial();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSerialId(), "");
    CCDictionary* info = CCDictionary::create();
    info->setObject(CCInteger::create(10010301), "id");
    row->setUserInfo(info);
    EXPECT_EQ(row->getSerialId(), "10010301");
    EXPECT_EQ(row->getLocationId(), "");
    Rows rows;
    row->pressedButton(nullptr, 0);
    row->setDelegate(&rows);
    row->pressedButton(nullptr, 0);
    EXPECT_EQ(rows.pressed, (std::vector<CCBScenePartsListButton*>{row}));
}

TEST_F(QuestDialTest, RebirthRowsBindTheirMaterialsAndRouteRowsReportTheDetailPress)
{
    SceneFileWriter route("CCBScenePartsButtonTransmigration");
    route.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMaterial3"));
    route.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbCount3"));
    route.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTreeSprite"));
    std::vector<unsigned char> bytes = route.bytes();
    res.write("interface/sceneparts/CCBScenePartsButtonTransmigration.ccbi", std::string(bytes.begin(), bytes.end()));
    auto* row = dynamic_cast<CCBScenePartsButtonTransmigration*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        "interface/sceneparts/CCBScenePartsButtonTransmigration.ccbi"));
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->_ccbMaterial[2], nullptr);
    EXPECT_NE(row->_ccbCount[2], nullptr);
    EXPECT_NE(row->_ccbTreeSprite, nullptr);
    EXPECT_EQ(row->_ccbMaterial[0], nullptr);
    Rows rows;
    row->setDelegate(&rows);
    row->pressedButtonDetail(nullptr, 0);
    EXPECT_EQ(rows.pressed.size(), 1u);

    SceneFileWriter base("CCBScenePartsButtonTransmigrationSkillBase");
    base.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbCost"));
    bytes = base.bytes();
    res.write("interface/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.ccbi",
              std::string(bytes.begin(), bytes.end()));
    auto* baseRow = dynamic_cast<CCBScenePartsButtonTransmigrationSkillBase*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.ccbi"));
    ASSERT_NE(baseRow, nullptr);
    EXPECT_NE(baseRow->_ccbCost, nullptr);
}

} // namespace
} // namespace ccb_test
