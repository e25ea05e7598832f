#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TexturePhaseOuter.h"
#include "engine/core/CCNode.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "support/TestHost.h"

namespace {

using engine::CCNode;
using engine::CCSize;
using engine::CCSprite;
using engine::CCTextureCache;

class TexturePhaseOuterTest : public ::testing::Test {
protected:
    TexturePhaseOuterTest()
    {
        for (const char* name : {"map/a.png", "map/b.png", "map/c.png", "map/d.png", "map/e.png"}) {
            CCTextureCache::registerImageSize(name, CCSize(64, 32));
        }
        root = CCNode::create();
        root->retain();
    }
    ~TexturePhaseOuterTest() override
    {
        TexturePhaseOuter(nullptr);  // empties the shared lists
        root->release();
    }
    CCTextureCache* cache() { return CCTextureCache::sharedTextureCache(); }
    CCSprite* sprite(const char* name, CCNode* parent)
    {
        CCSprite* s = CCSprite::create(name);
        parent->addChild(s);
        return s;
    }
    static std::string pathOf(CCSprite* s) { return s->getTexture() ? s->getTexture()->getPath() : "none"; }

    testing_support::TestHost host;
    CCNode* root = nullptr;
};

TEST_F(TexturePhaseOuterTest, ListedTexturesLeaveTheirSpritesAndComeBack)
{
    CCSprite* a1 = sprite("map/a.png", root);
    CCNode* group = CCNode::create();
    root->addChild(group);
    CCSprite* b = sprite("map/b.png", group);
    CCSprite* a2 = sprite("map/a.png", b);  // a sprite below a sprite
    CCSprite* d = sprite("map/d.png", group);
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::create("map/e.png");
    root->addChild(batch);
    CCSprite* batched = CCSprite::createWithTexture(batch->getTexture());
    batch->addChild(batched);
    cache()->addImage("map/c.png");

    TexturePhaseOuter outer(cache());
    EXPECT_EQ(outer.calcSpriteCount(root), 5);
    std::vector<CCSprite*> listed;
    outer.listupCCSprite(root, listed);
    EXPECT_EQ(listed, (std::vector<CCSprite*>{a1, b, a2, d, batched}));

    const char* names[] = {"map/a.png", nullptr, "map/not-cached.png", "map/b.png", "map/e.png", "map/c.png"};
    outer.setPhaseList(names, 5);  // the last name is beyond n
    outer.phaseOut(root);

    EXPECT_EQ(pathOf(a1), "none");
    EXPECT_EQ(pathOf(b), "none");
    EXPECT_EQ(pathOf(a2), "none");
    EXPECT_EQ(pathOf(d), "map/d.png");
    EXPECT_EQ(pathOf(batched), "map/e.png") << "drawn through its batch node";
    EXPECT_EQ(cache()->textureForKey("map/a.png"), nullptr);
    EXPECT_EQ(cache()->textureForKey("map/b.png"), nullptr);
    EXPECT_NE(cache()->textureForKey("map/c.png"), nullptr) << "not listed";
    EXPECT_NE(cache()->textureForKey("map/d.png"), nullptr);

    outer.phaseBack();
    EXPECT_EQ(pathOf(a1), "map/a.png");
    EXPECT_EQ(pathOf(b), "map/b.png");
    EXPECT_EQ(pathOf(a2), "map/a.png");
    EXPECT_EQ(a1->getTexture(), a2->getTexture());
    EXPECT_EQ(a1->getTexture(), cache()->textureForKey("map/a.png"));
    EXPECT_STREQ(TexturePhaseOuter::version(), "TexturePhaseOuter v1.0.1");
}

TEST_F(TexturePhaseOuterTest, ASpriteRemovedWhilePhasedOutIsKeptUntilItsTextureIsBack)
{
    CCSprite* a = sprite("map/a.png", root);
    host.tick();  // the frame's autorelease pool lets go of it
    TexturePhaseOuter outer(cache());
    const char* names[] = {"map/a.png"};
    outer.setPhaseList(names, 1);
    outer.phaseOut(root);
    root->removeChild(a, true);  // the scene drops it; only the phase list holds it now
    EXPECT_EQ(a->retainCount(), 1u);
    outer.phaseBack();  // sets the texture on a live sprite, then lets it go
    EXPECT_NE(cache()->textureForKey("map/a.png"), nullptr);
}

TEST_F(TexturePhaseOuterTest, TheListsStopAt256)
{
    std::vector<std::string> names;
    std::vector<CCSprite*> sprites;
    for (int i = 0; i < 300; ++i) {
        names.push_back("many/" + std::to_string(i) + ".png");
        CCTextureCache::registerImageSize(names.back(), CCSize(8, 8));
        sprites.push_back(sprite(names.back().c_str(), root));
    }
    std::vector<const char*> list;
    for (const std::string& n : names) {
        list.push_back(n.c_str());
    }
    TexturePhaseOuter outer(cache());
    outer.setPhaseList(list.data(), static_cast<int>(list.size()));
    outer.phaseOut(root);
    EXPECT_EQ(pathOf(sprites[255]), "none");
    EXPECT_EQ(pathOf(sprites[256]), names[256]);
    outer.phaseBack();
    EXPECT_EQ(pathOf(sprites[0]), names[0]);
}

} // namespace
