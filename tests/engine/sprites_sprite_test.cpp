#include <functional>

#include <gtest/gtest.h>

#include "support/ResourceTest.h"
#include "support/TestImages.h"
#include "support/TestLog.h"

using namespace engine;
using testing_support::pngBytes;

namespace {

class SpriteTest : public testing_support::ResourceTest {
protected:
    void SetUp() override
    {
        res.write("images/room.png", pngBytes(320, 320));
        res.write("images/other.png", pngBytes(16, 16));
        res.write("images/broken.png", "GIF89a");
    }
};

} // namespace

TEST_F(SpriteTest, ASpriteFromAFileTakesItsSizeAndAPictureThatCannotLoadGivesNone)
{
    CCSprite* s = CCSprite::create("images/room.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), CCSize(320, 320));
    EXPECT_EQ(s->getTextureRect(), CCRect(0, 0, 320, 320));
    EXPECT_EQ(s->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    EXPECT_EQ(s->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("images/room.png"));

    for (const char* name : {"images/mm_mask.png", "images/broken.png", ""}) {
        EXPECT_EQ(CCSprite::create(name), nullptr) << name;
    }
    EXPECT_EQ(CCSprite::create(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(CCSprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("missing.png"), nullptr);

    CCSprite* part = CCSprite::create("images/room.png", CCRect(32, 0, 32, 48));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), CCSize(32, 48));
}

TEST_F(SpriteTest, TextureAndRectangleChangeSeparately)
{
    CCTexture2D* room = CCTextureCache::sharedTextureCache()->addImage("images/room.png");
    CCTexture2D* other = CCTextureCache::sharedTextureCache()->addImage("images/other.png");
    CCSprite* s = CCSprite::createWithTexture(room, CCRect(0, 0, 64, 64));
    ASSERT_NE(s, nullptr);
    s->setTexture(other);
    EXPECT_EQ(s->getTexture(), other);
    EXPECT_EQ(s->getContentSize(), CCSize(64, 64));
    s->setTextureRect(CCRect(0, 0, other->getContentSize().width, other->getContentSize().height));
    EXPECT_EQ(s->getContentSize(), CCSize(16, 16));
    EXPECT_EQ(other->retainCount(), 2u);
    s->setTexture(nullptr);
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(other->retainCount(), 1u);

    CCSprite* empty = CCSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), CCSize(0, 0));
}

TEST_F(SpriteTest, DisplayFramesComeFromFramesOrFromAnotherSprite)
{
    CCTexture2D* room = CCTextureCache::sharedTextureCache()->addImage("images/room.png");
    CCSpriteFrame* frame =
        CCSpriteFrame::createWithTexture(room, CCRect(80, 0, 40, 60), true, CCPoint(2, -1), CCSize(44, 64));
    CCSprite* a = CCSprite::createWithSpriteFrame(frame);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTextureRect(), CCRect(80, 0, 40, 60));
    EXPECT_TRUE(a->isTextureRectRotated());
    EXPECT_EQ(a->getContentSize(), CCSize(44, 64));
    EXPECT_EQ(a->getOffsetPosition(), CCPoint(2, -1));
    EXPECT_TRUE(a->isFrameDisplayed(frame));

    CCSprite* b = CCSprite::create("images/other.png");
    EXPECT_FALSE(b->isFrameDisplayed(frame));
    b->setDisplayFrame(a->displayFrame());
    EXPECT_TRUE(b->isFrameDisplayed(frame));
    EXPECT_EQ(b->getTexture(), room);
    EXPECT_EQ(b->getContentSize(), CCSize(44, 64));
    b->setDisplayFrame(nullptr);
    EXPECT_TRUE(b->isFrameDisplayed(frame));
}

TEST_F(SpriteTest, LookIsRecordedAndColourCascadesFromAnRGBAParent)
{
    CCSprite* s = CCSprite::create("images/other.png");
    s->setFlipX(true);
    s->setScaleX(-1.f);
    s->setColor(ccc3(128, 128, 128));
    s->setOpacity(160);
    s->setBlendFunc(ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
    EXPECT_TRUE(s->isFlipX());
    EXPECT_FALSE(s->isFlipY());
    EXPECT_EQ(s->getColor(), ccc3(128, 128, 128));
    EXPECT_EQ(s->getOpacity(), 160);
    EXPECT_EQ(s->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));

    CCNodeRGBA* parent = CCNodeRGBA::create();
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(s);
    parent->setOpacity(128);
    EXPECT_EQ(s->getOpacity(), 160);
    EXPECT_EQ(s->getDisplayedOpacity(), 160 * 128 / 255);
}

TEST_F(SpriteTest, BatchNodesDrawSpritesOfTheirTextureOnly)
{
    testing_support::ScopedLogCapture log;
    EXPECT_EQ(CCSpriteBatchNode::create("images/missing.png", 1), nullptr);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create("images/room.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29u);

    CCSprite* tile = CCSprite::createWithTexture(batch->getTexture(), CCRect(0, 0, 320, 320));
    CCSprite* inner = CCSprite::createWithTexture(batch->getTexture(), CCRect(0, 0, 16, 16));
    tile->addChild(inner);
    EXPECT_EQ(inner->getBatchNode(), nullptr);
    batch->addChild(tile, 1, 7);
    EXPECT_EQ(batch->getChildByTag(7), tile);
    EXPECT_EQ(tile->getBatchNode(), batch);
    EXPECT_EQ(inner->getBatchNode(), batch);

    batch->addChild(CCSprite::create("images/other.png"));
    batch->addChild(CCNode::create());
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_TRUE(log.contains("only sprites of its texture", LogLevel::Error));

    tile->removeFromParent();
    EXPECT_EQ(tile->getBatchNode(), nullptr);
    EXPECT_EQ(inner->getBatchNode(), nullptr);
}

TEST_F(SpriteTest, TexturesCanBeTakenFromUnbatchedSpritesAndGivenBackThroughTheCache)
{
    // What a texture phaser does: walk the sprites, skip batched ones, drop the texture, reload it.
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCNode* root = CCNode::create();
    CCSprite* bg = CCSprite::create("images/room.png");
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create("images/room.png", 1);
    CCSprite* tile = CCSprite::createWithTexture(batch->getTexture());
    batch->addChild(tile);
    CCLabelBMFont* label = CCLabelBMFont::create("ab", "f.fnt");
    root->addChild(bg);
    root->addChild(batch);
    root->addChild(label);
    root->retain();

    std::vector<CCSprite*> found;
    std::function<void(CCNode*)> walk = [&](CCNode* n) {
        if (auto* s = dynamic_cast<CCSprite*>(n)) found.push_back(s);
        if (n->getChildren())
            for (CCObject* c : n->getChildren()->data()) walk(static_cast<CCNode*>(c));
    };
    walk(root);
    ASSERT_EQ(found.size(), 4u);  // bg, the tile and the label's two letters, depth first
    EXPECT_EQ(found[0], bg);
    EXPECT_EQ(found[1], tile);
    std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename("images/room.png");
    CCTexture2D* texture = cache->textureForKey(path.c_str());
    for (CCSprite* s : found) {
        if (!s->getBatchNode() && s->getTexture() == texture) {
            s->setTexture(nullptr);
            cache->removeTexture(texture);
        }
    }
    EXPECT_EQ(bg->getTexture(), nullptr);
    EXPECT_EQ(tile->getTexture(), texture);
    EXPECT_EQ(cache->textureForKey(path.c_str()), nullptr);

    host.tick();
    CCTexture2D* again = cache->addImage(path.c_str());
    ASSERT_NE(again, nullptr);
    bg->setTexture(again);
    EXPECT_EQ(bg->getContentSize(), CCSize(320, 320));
    root->release();
}
