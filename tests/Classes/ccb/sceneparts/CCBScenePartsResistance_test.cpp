// The resistance page's labels and the power-up staging node's timeline ends and sound points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpStage.h"
#include "ccb/sceneparts/CCBScenePartsResistance.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

class ResistanceTest : public WidgetTest {
protected:
    CCBScenePartsResistance* readPage()
    {
        SceneFileWriter file("CCBScenePartsResistance");
        SceneNode board("CCSprite");
        board.member(kSceneTargetDocumentRoot, "_ccbBoardResistance");
        for (int tag = 0; tag < CCBScenePartsResistance::kLabelCount; ++tag) {
            board.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(tag)));
        }
        file.root().add(board);
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelTitle"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsResistance::kFile, std::string(bytes.begin(), bytes.end()));
        auto* page = dynamic_cast<CCBScenePartsResistance*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsResistance::kFile));
        if (page) {
            scene->addChild(page);
        }
        return page;
    }
    // The shown labels' texts by tag; "-" for a hidden one.
    static std::vector<std::string> shown(CCBScenePartsResistance* page)
    {
        std::vector<std::string> texts;
        for (int tag = 0; tag < CCBScenePartsResistance::kLabelCount; ++tag) {
            auto* label = dynamic_cast<CCLabelBMFont*>(page->getBoard()->getChildByTag(tag));
            texts.push_back(label && label->isVisible() ? label->getString() : "-");
        }
        return texts;
    }
};

TEST_F(ResistanceTest, ShowsTheTextsInOrderAndHidesTheRest)
{
    CCBScenePartsResistance* page = readPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getBoard(), nullptr);
    page->setTitle("Fire");
    EXPECT_EQ(std::string(page->getTitleLabel()->getString()), "Fire");

    page->setResistance({"a", "b", "c", "d", "e", "f", "g", "h"});
    EXPECT_EQ(shown(page), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    page->setResistance({"x", "y", "z"});
    EXPECT_EQ(shown(page), (std::vector<std::string>{"x", "y", "z", "-", "-", "-", "-", "-"}));
    page->setResistance({});
    EXPECT_EQ(shown(page), std::vector<std::string>(8, "-"));
    EXPECT_TRUE(page->getBoard()->isVisible()) << "the bare board stays";
    page->setResistance({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(shown(page), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}))
        << "a longer list shows its first eight";
}

class StageEnds : public CCBScenePartsPowerUpStageDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(WidgetTest, ThePowerUpStageReportsTimelineEndsOnlyToItsDelegateAndItsSoundPointsDoNothing)
{
    const char* const path = "interface/obj/CCBScenePartsPowerUpStage.ccbi";
    SceneFileWriter file("CCBScenePartsPowerUpStage");
    file.addSequence("Stage", 0.5f);
    file.callback("Stage", 0.1f, "onPlaySE_01005")
        .callback("Stage", 0.2f, "onPlaySE_01006")
        .callback("Stage", 0.3f, "onPlaySE_01025");
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
    auto* stage = dynamic_cast<CCBScenePartsPowerUpStage*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
    ASSERT_NE(stage, nullptr);
    for (const char* name : {"onPlaySE_01005", "onPlaySE_01006", "onPlaySE_01025"}) {
        EXPECT_NE(stage->onResolveCCBCCCallFuncSelector(stage, name), nullptr) << name;
    }
    scene->addChild(stage);
    EXPECT_EQ(stage->getDelegate(), nullptr);
    ASSERT_NE(stage->getAnimationManager(), nullptr);

    stage->getAnimationManager()->runAnimationsForSequenceNamed("Stage");
    host.advance(0.6f);
    EXPECT_EQ(stage->getChildrenCount(), 0u) << "the sound points add nothing";
    EXPECT_TRUE(stage->isVisible());

    StageEnds ends;
    stage->setDelegate(&ends);
    stage->getAnimationManager()->runAnimationsForSequenceNamed("Stage");
    host.advance(0.6f);
    EXPECT_EQ(ends.names, std::vector<std::string>{"Stage"});
    stage->retain();
    stage->removeFromParent();
    EXPECT_EQ(stage->getAnimationManager(), nullptr) << "let go on exit";
    stage->release();
}

} // namespace
} // namespace ccb_test
