// The area advantage indicator's states and timelines, the tips panel's texts and button, and
// the limited-medal icon read by its registered name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsAreaAdvantage.h"
#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class AreaAdvantageTest : public WidgetTest {
protected:
    CCBScenePartsAreaAdvantage* readIndicator()
    {
        SceneFileWriter file("CCBScenePartsAreaAdvantage");
        for (const char* timeline : {"Open", "Change", "Close"}) {
            file.addSequence(timeline, 0.5f);
        }
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbAdvNode"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbAppNode"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/sceneparts/CCBScenePartsAreaAdvantage.ccbi", std::string(bytes.begin(), bytes.end()));
        auto* part = dynamic_cast<CCBScenePartsAreaAdvantage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsAreaAdvantage.ccbi"));
        if (part) {
            scene->addChild(part);
        }
        return part;
    }
    static std::string running(CCNode* part)
    {
        auto* manager = dynamic_cast<CCBAnimationManager*>(part->getUserObject());
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(AreaAdvantageTest, ADeadIndicatorIgnoresItsButtonAndOpen)
{
    CCBScenePartsAreaAdvantage* part = readIndicator();
    ASSERT_NE(part, nullptr);
    part->pressedButton(nullptr, 0);
    part->open("AB12");
    EXPECT_TRUE(part->isClose());
    EXPECT_EQ(running(part), "");
    part->change("CD3");
    EXPECT_EQ(part->getCurrentCode(), "CD3") << "kept for the next opening";
}

TEST_F(AreaAdvantageTest, OpensWithThePicturesChangesOnceAndClosesOnce)
{
    CCBScenePartsAreaAdvantage* part = readIndicator();
    ASSERT_NE(part, nullptr);
    res.write("images/layout/invisible.png", testing_support::pngBytes(2, 2));
    part->change("CD3");
    part->setAlive(true);
    part->pressedButton(nullptr, 0);
    EXPECT_EQ(part->getNState(), CCBScenePartsAreaAdvantage::kOpening);
    EXPECT_EQ(running(part), "Open");
    EXPECT_NE(part->getAdvNode()->getChildByTag(CCBScenePartsAreaAdvantage::kPictureTag), nullptr)
        << "a missing picture shows the fallback";
    host.advance(0.6f);
    EXPECT_EQ(part->getNState(), CCBScenePartsAreaAdvantage::kOpen);

    part->change("CD3");
    EXPECT_EQ(part->getNState(), CCBScenePartsAreaAdvantage::kOpen) << "the pending code: no change";
    // A change or a close stops what the node was running first.
    auto spin = [part] {
        CCAction* action = CCRepeatForever::create(CCRotateBy::create(1.f, 90.f));
        action->setTag(77);
        part->runAction(action);
    };
    spin();
    part->change("EF4");
    EXPECT_EQ(part->getActionByTag(77), nullptr) << "change";
    EXPECT_EQ(part->getNState(), CCBScenePartsAreaAdvantage::kChanging);
    EXPECT_EQ(running(part), "Change");
    part->changeAdv(nullptr);
    EXPECT_EQ(part->getCurrentCode(), "EF4");

    spin();
    part->close();
    EXPECT_EQ(part->getActionByTag(77), nullptr) << "close";
    EXPECT_EQ(running(part), "Close");
    host.advance(0.6f);
    part->close();
    EXPECT_EQ(running(part), "") << "closing a closed indicator runs nothing";
}

class TipsTaps : public CCBScenePartsAbandonDelegate {
public:
    void completedPopStatusAnimationSequenceNamed(const char*) override {}
    void pressedButtonTop(CCObject*, CCControlEvent) override { ++presses; }
    int presses = 0;
};

TEST_F(AreaAdvantageTest, TheTipsPanelShowsItsTextsAndReportsItsButton)
{
    SceneFileWriter file("CCBScenePartsAbandon");
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_tipsText"));
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_tipsTitle"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write(CCBScenePartsAbandon::kFile, std::string(bytes.begin(), bytes.end()));
    auto* tips =
        dynamic_cast<CCBScenePartsAbandon*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsAbandon::kFile));
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->getTipsText(), nullptr);
    tips->setTextString("Rest");
    tips->setTitleString("Tip");
    EXPECT_EQ(std::string(tips->getTipsText()->getString()), "Rest");
    EXPECT_EQ(std::string(tips->getTipsTitle()->getString()), "Tip");
    TipsTaps taps;
    tips->pressedButtonTop(nullptr, 0);
    tips->setDelegate(&taps);
    tips->pressedButtonTop(nullptr, 0);
    EXPECT_EQ(taps.presses, 1);
}

TEST_F(WidgetTest, TheLimitedMedalIconIsReadByItsNameAndHoldsItsTimelinesWhileOnTheStage)
{
    SceneFileWriter file("CCBScenePartsIconMedalLimited");
    file.addSequence("SceneIdle", 0.5f);
    std::vector<unsigned char> bytes = file.bytes();
    res.write(CCBScenePartsIconMedalLimited::kFile, std::string(bytes.begin(), bytes.end()));
    auto* icon = dynamic_cast<CCBScenePartsIconMedalLimited*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsIconMedalLimited::kFile));
    ASSERT_NE(icon, nullptr);
    icon->retain();
    EXPECT_EQ(icon->getAnimationManager(), nullptr);
    scene->addChild(icon);
    EXPECT_NE(icon->getAnimationManager(), nullptr);
    icon->removeFromParent();
    EXPECT_EQ(icon->getAnimationManager(), nullptr);
    icon->release();
}

} // namespace
} // namespace ccb_test
