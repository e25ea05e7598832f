#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

TEST(DrawNode, PolygonsAndSegmentsAreRecordedInOrder)
{
    TestHost host;
    CCDrawNode* chart = CCDrawNode::create();
    CCPoint points[] = {CCPoint(0, 10), CCPoint(9, 3), CCPoint(6, -8), CCPoint(-6, -8), CCPoint(-9, 3)};
    chart->drawPolygon(points, 5, ccc4f(1, 0.5f, 0, 0.75f), 1.f, ccc4f(1, 1, 1, 1));
    chart->drawSegment(CCPoint(0, 0), CCPoint(0, 10), 0.5f, ccc4f(0, 0, 1, 1));
    chart->drawPolygon(nullptr, 0, ccc4f(0, 0, 0, 0), 0, ccc4f(0, 0, 0, 0));
    const auto& drawn = chart->getPrimitives();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawNodePrimitive::Polygon);
    EXPECT_EQ(drawn[0].points.size(), 5u);
    EXPECT_EQ(drawn[0].points[2], CCPoint(6, -8));
    EXPECT_EQ(drawn[0].fillColor, ccc4f(1, 0.5f, 0, 0.75f));
    EXPECT_EQ(drawn[0].width, 1.f);
    EXPECT_EQ(drawn[1].kind, DrawNodePrimitive::Segment);
    EXPECT_EQ(drawn[1].points[1], CCPoint(0, 10));
    EXPECT_EQ(drawn[1].width, 0.5f);
    chart->clear();
    EXPECT_TRUE(chart->getPrimitives().empty());
}

TEST(ClippingNode, TheStencilIsKeptAndRunsWithTheClippingNode)
{
    TestHost host;
    CCDrawNode* stencil = CCDrawNode::create();
    CCPoint rect[] = {CCPoint(0, 0), CCPoint(120, 0), CCPoint(120, 90), CCPoint(0, 90)};
    stencil->drawPolygon(rect, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(1, 1, 1, 1));
    CCClippingNode* clip = CCClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    clip->setPosition(CCPoint(10, 20));
    clip->addChild(CCSprite::create());
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_EQ(stencil->retainCount(), 2u);
    EXPECT_EQ(static_cast<CCDrawNode*>(clip->getStencil())->getPrimitives()[0].points[2], CCPoint(120, 90));

    CCScene* scene = CCScene::create();
    scene->addChild(clip);
    host.runScene(scene);
    EXPECT_TRUE(stencil->isRunning());
    stencil->retain();
    CCDrawNode* other = CCDrawNode::create();
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->retainCount(), 1u);
    stencil->release();
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
}
