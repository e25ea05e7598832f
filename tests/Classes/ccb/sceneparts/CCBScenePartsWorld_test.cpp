// The world group's colour and opacity reach its children; the showcase reads its monster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"
#include "ccb/sceneparts/CCBScenePartsWorld.h"
#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

using WorldPartsTest = WidgetTest;

TEST_F(WorldPartsTest, ColourAndOpacityReachEveryChildThatTakesThem)
{
    CCBScenePartsWorld* world = CCBScenePartsWorld::create();
    CCSprite* first = CCSprite::create();
    CCSprite* second = CCSprite::create();
    CCNode* plain = CCNode::create();
    world->addChild(first);
    world->addChild(plain);
    world->addChild(second);
    world->setOpacity(128);
    world->setColor(ccColor3B{10, 20, 30});
    for (CCSprite* sprite : {first, second}) {
        EXPECT_EQ(sprite->getOpacity(), 128);
        EXPECT_EQ(sprite->getColor().g, 20);
    }
    EXPECT_EQ(world->getOpacity(), 128);
    EXPECT_EQ(world->getDisplayedOpacity(), 0);
}

TEST_F(WorldPartsTest, TheShowcaseReadsItsMonsterAndStaysEmptyWithoutTheFile)
{
    SceneFileWriter panel("CCBScenePartsAssetsDownload");
    panel.root().add(SceneNode("CCLayer").member(kSceneTargetDocumentRoot, "_ccbLayer"));
    std::vector<unsigned char> bytes = panel.bytes();
    res.write(CCBScenePartsAssetsDownload::kFile, std::string(bytes.begin(), bytes.end()));
    SceneFileWriter monster("CCNode");
    bytes = monster.bytes();
    res.write("interface/monster/CCB_MS_7.ccbi", std::string(bytes.begin(), bytes.end()));
    auto* showcase = dynamic_cast<CCBScenePartsAssetsDownload*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsAssetsDownload::kFile));
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(showcase->getLayer(), nullptr);
    showcase->init(0, 8);
    EXPECT_EQ(showcase->getLayer()->getChildrenCount(), 0u);
    showcase->init(0, 7);
    EXPECT_EQ(showcase->getLayer()->getChildrenCount(), 1u);
}

} // namespace
} // namespace ccb_test
