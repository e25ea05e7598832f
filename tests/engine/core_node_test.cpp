#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

TEST(NodeTree, ChildrenComeInDrawingOrderAndTagsFindThem)
{
    TestHost host;
    CCNode* root = CCNode::create();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    CCNode* c = CCNode::create();
    root->addChild(a, 5, 1);
    root->addChild(b, 0, 2);
    root->addChild(c, 5, 3);
    auto order = [&] {
        std::vector<int> tags;
        for (CCObject* o : root->getChildren()->data()) tags.push_back(static_cast<CCNode*>(o)->getTag());
        return tags;
    };
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
    root->reorderChild(b, 2147483647);
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(root->getChildByTag(3), c);
    root->removeChildByTag(1, true);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST(NodeTree, SpacesConvertThroughAnchorScaleAndAncestors)
{
    TestHost host;
    CCNode* parent = CCNode::create();
    parent->setPosition(CCPoint(100, 50));
    parent->setScale(2.f);
    CCNode* child = CCNode::create();
    child->setContentSize(CCSize(10, 10));
    child->setAnchorPoint(CCPoint(0.5f, 0.5f));
    child->setPosition(CCPoint(10, 10));
    parent->addChild(child);
    CCPoint world = child->convertToWorldSpace(CCPoint(0, 0));
    EXPECT_FLOAT_EQ(world.x, 100 + 2 * (10 - 5));
    EXPECT_FLOAT_EQ(world.y, 50 + 2 * (10 - 5));
    CCPoint back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    EXPECT_EQ(child->boundingBox(), CCRect(5, 5, 10, 10));
    child->setScaleX(-1.f);
    EXPECT_FLOAT_EQ(child->boundingBox().size.width, 10.f);
}

TEST(NodeTree, CascadedOpacityReachesRGBAChildren)
{
    TestHost host;
    CCLayerColor* layer = CCLayerColor::create(ccc4(0, 0, 0, 255), 0, 0);
    layer->setCascadeOpacityEnabled(true);
    CCNodeRGBA* child = CCNodeRGBA::create();
    layer->addChild(child);
    layer->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST(NodeTree, UserObjectIsRetainedAndUserDataIsNot)
{
    TestHost host;
    CCNode* node = CCNode::create();
    CCString* s = CCString::create("timeline");
    node->setUserObject(s);
    EXPECT_EQ(s->retainCount(), 2u);
    int marker = 7;
    node->setUserData(&marker);
    EXPECT_EQ(node->getUserData(), &marker);
    node->setUserObject(nullptr);
    EXPECT_EQ(s->retainCount(), 1u);
}
