#include <gtest/gtest.h>

#include "support/ResourceTest.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::pngBytes;
using testing_support::SheetFrame;
using testing_support::sheetPlist;

namespace {

class FrameCacheTest : public testing_support::ResourceTest {
protected:
    void SetUp() override
    {
        CCFileUtils::sharedFileUtils()->setSearchResolutionsOrder({"resources-iphonehd/"});
    }
    CCSpriteFrameCache* frames() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
    // "mc1_01.png" .. "mc1_<n>.png" in a row of 16-point cells.
    void writeBoxSheet(const std::string& folder, int n)
    {
        std::vector<SheetFrame> list;
        for (int i = 1; i <= n; ++i) {
            char name[32];
            snprintf(name, sizeof name, "mc1_%02d.png", i);
            list.push_back(SheetFrame{name, CCRect(16.f * float(i - 1), 0, 16, 16)});
        }
        res.write(folder + "mc1.plist", sheetPlist(list));
        res.write(folder + "mc1.png", pngBytes(512, 16));
    }
};

} // namespace

TEST_F(FrameCacheTest, SheetFramesAreFoundByNameUntilOneIsMissing)
{
    writeBoxSheet("images/quest/map/", 3);
    frames()->addSpriteFramesWithFile("images/quest/map/mc1.plist");
    int found = 0;
    for (int i = 1; i <= 99; ++i) {
        char name[32];
        snprintf(name, sizeof name, "mc1_%02d.png", i);
        if (!frames()->spriteFrameByName(name)) {
            break;
        }
        ++found;
    }
    EXPECT_EQ(found, 3);
    CCSpriteFrame* second = frames()->spriteFrameByName("mc1_02.png");
    EXPECT_EQ(second->getRect(), CCRect(16, 0, 16, 16));
    EXPECT_EQ(second->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("images/quest/map/mc1.png"));
    EXPECT_EQ(frames()->spriteFrameByName(nullptr), nullptr);

    CCSprite* box = CCSprite::createWithSpriteFrameName("mc1_03.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTextureRect(), CCRect(32, 0, 16, 16));
    // The batch of the sheet's picture shares the frames' texture.
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create("images/quest/map/mc1.png", 29);
    ASSERT_NE(batch, nullptr);
    batch->addChild(box);
    EXPECT_EQ(box->getBatchNode(), batch);
}

TEST_F(FrameCacheTest, FrameEntriesKeepRotationOffsetAndSourceSize)
{
    std::vector<SheetFrame> list = {
        {"MT_000000001_M_36.png", CCRect(2, 4, 100, 120), true, CCPoint(1.5f, -2), CCSize(110, 130)},
    };
    res.write("images/motion/resources-iphonehd/MT_000000001_M.plist", sheetPlist(list, "MT_000000001_M.png"));
    res.write("images/motion/resources-iphonehd/MT_000000001_M.png", pngBytes(256, 256));
    frames()->addSpriteFramesWithFile("images/motion/MT_000000001_M.plist");
    CCSpriteFrame* f = frames()->spriteFrameByName("MT_000000001_M_36.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), CCRect(2, 4, 100, 120));
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOffset(), CCPoint(1.5f, -2));
    EXPECT_EQ(f->getOriginalSize(), CCSize(110, 130));
    EXPECT_EQ(f->getTexture()->getPath(), res.file("images/motion/resources-iphonehd/MT_000000001_M.png"));
    CCSprite* s = CCSprite::createWithSpriteFrame(f);
    EXPECT_EQ(s->getContentSize(), CCSize(110, 130));
}

// A sheet counts in pixels: in a window of twice the design size its frames are half as many
// points, and a frame covering the whole picture covers the whole texture.
TEST_F(FrameCacheTest, AtContentScaleTwoASheetsPixelsAreHalfAsManyPoints)
{
    CCDirector::sharedDirector()->setContentScaleFactor(2.f);
    std::vector<SheetFrame> list = {
        {"whole.png", CCRect(0, 0, 48, 48)},
        {"trimmed.png", CCRect(48, 8, 20, 30), false, CCPoint(4, -2), CCSize(40, 40)},
    };
    res.write("s2.plist", sheetPlist(list, "s2.png"));
    res.write("s2.png", pngBytes(96, 48));
    frames()->addSpriteFramesWithFile("s2.plist");
    CCDirector::sharedDirector()->setContentScaleFactor(1.f);
    CCSpriteFrame* whole = frames()->spriteFrameByName("whole.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getRect(), CCRect(0, 0, 24, 24));
    EXPECT_EQ(whole->getOriginalSize(), CCSize(24, 24));
    EXPECT_EQ(whole->getTexture()->getContentSize(), CCSize(48, 24));
    CCSpriteFrame* trimmed = frames()->spriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), CCRect(24, 4, 10, 15));
    EXPECT_EQ(trimmed->getOffset(), CCPoint(2, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), CCSize(20, 20));
}

TEST_F(FrameCacheTest, SheetsOfFormatsOneAndThreeLoadToo)
{
    res.write("f1.png", pngBytes(64, 64));
    res.write("f1.plist",
              "<plist><dict><key>frames</key><dict><key>a.png</key><dict>"
              "<key>frame</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{0,0}</string>"
              "<key>sourceSize</key><string>{5,6}</string></dict></dict>"
              "<key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>");
    res.write("f3.png", pngBytes(64, 64));
    res.write("f3.plist",
              "<plist><dict><key>frames</key><dict><key>b.png</key><dict>"
              "<key>spriteSize</key><string>{10,12}</string><key>spriteOffset</key><string>{1,-1}</string>"
              "<key>spriteSourceSize</key><string>{14,16}</string>"
              "<key>textureRect</key><string>{{20,30},{12,10}}</string><key>textureRotated</key><true/>"
              "</dict></dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>");
    frames()->addSpriteFramesWithFile("f1.plist");
    frames()->addSpriteFramesWithFile("f3.plist");
    ASSERT_NE(frames()->spriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("a.png")->getRect(), CCRect(1, 2, 3, 4));
    EXPECT_EQ(frames()->spriteFrameByName("a.png")->getOriginalSize(), CCSize(5, 6));
    CCSpriteFrame* b = frames()->spriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), CCRect(20, 30, 10, 12));
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(b->getOffset(), CCPoint(1, -1));
    EXPECT_EQ(b->getOriginalSize(), CCSize(14, 16));
}

TEST_F(FrameCacheTest, BadSheetsAddNothingAndBadEntriesAreSkipped)
{
    res.write("nopic.plist", sheetPlist({{"nopic_0.png", CCRect(0, 0, 8, 8)}}));
    res.write("garbage.plist", "<plist><dict><key>frames</key>");
    res.write("mixed.png", pngBytes(32, 32));
    res.write("mixed.plist",
              "<plist><dict><key>frames</key><dict>"
              "<key>bad.png</key><dict><key>frame</key><string>{{1,2},{3}}</string>"
              "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{3,4}</string></dict>"
              "<key>junk.png</key><dict><key>frame</key><string>{{1,2},{3,4x}}</string>"
              "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{3,4}</string></dict>"
              "<key>good.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string>"
              "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{3,4}</string></dict>"
              "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>");
    frames()->addSpriteFramesWithFile("nopic.plist");
    frames()->addSpriteFramesWithFile("garbage.plist");
    frames()->addSpriteFramesWithFile("absent.plist");
    frames()->addSpriteFramesWithFile("mixed.plist");
    EXPECT_EQ(frames()->spriteFrameByName("nopic_0.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("bad.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("junk.png"), nullptr);
    EXPECT_NE(frames()->spriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameCount(), 1u);
}

TEST_F(FrameCacheTest, RemovingSheetsAndUnusedFramesAllowsReloading)
{
    writeBoxSheet("", 3);
    res.write("pvp_survival.png", pngBytes(64, 64));
    res.write("pvp_survival.plist", sheetPlist({{"int_survival_0.png", CCRect(0, 0, 8, 8)},
                                                {"int_survival_1.png", CCRect(8, 0, 8, 8)}}));
    frames()->addSpriteFramesWithFile("mc1.plist");
    frames()->addSpriteFramesWithFile("pvp_survival.plist");
    EXPECT_EQ(frames()->getSpriteFrameCount(), 5u);

    frames()->removeSpriteFramesFromFile("pvp_survival.plist");
    EXPECT_EQ(frames()->spriteFrameByName("int_survival_0.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);

    CCSpriteFrame* held = frames()->spriteFrameByName("mc1_01.png");
    held->retain();
    host.tick();  // new frames sit in the autorelease pool until the frame ends
    frames()->removeUnusedSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(frames()->spriteFrameByName("mc1_01.png"), held);

    // The sheet lost frames, so adding it again brings them back; the held frame stays as it was.
    frames()->addSpriteFramesWithFile("mc1.plist");
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);
    EXPECT_EQ(frames()->spriteFrameByName("mc1_01.png"), held);
    held->release();
    host.tick();

    // Frames hold their textures: only once the frames go can the texture be purged.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_NE(CCTextureCache::sharedTextureCache()->textureForKey("mc1.png"), nullptr);
    frames()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("mc1.png"), nullptr);
}

TEST_F(FrameCacheTest, AnimationsKeepFramesAndDurationsAndAreFoundByName)
{
    for (int i = 1; i <= 14; ++i) {
        char name[48];
        snprintf(name, sizeof name, "images/quest/battlein_%02d.png", i);
        res.write(name, pngBytes(80, 120));
    }
    CCAnimation* battleIn = CCAnimation::create();
    for (int i = 1; i <= 15; ++i) {
        char name[48];
        snprintf(name, sizeof name, "images/quest/battlein_%02d.png", i);
        battleIn->addSpriteFrameWithFileName(name);  // the fifteenth is missing and left out
    }
    battleIn->setDelayPerUnit(0.5f / 14.f);
    EXPECT_EQ(battleIn->getFrames()->count(), 14u);
    EXPECT_FLOAT_EQ(battleIn->getDuration(), 0.5f);

    writeBoxSheet("", 2);
    frames()->addSpriteFramesWithFile("mc1.plist");
    CCArray* list = CCArray::create();
    list->addObject(frames()->spriteFrameByName("mc1_01.png"));
    list->addObject(frames()->spriteFrameByName("mc1_02.png"));
    CCAnimation* tile = CCAnimation::createWithSpriteFrames(list, 0.1f);
    EXPECT_FLOAT_EQ(tile->getDuration(), 0.2f);
    CCAnimationCache::sharedAnimationCache()->addAnimation(tile, "box");
    EXPECT_EQ(CCAnimationCache::sharedAnimationCache()->animationByName("box"), tile);

    // Frames in an animation are in use.
    host.tick();
    frames()->removeUnusedSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);

    CCSprite* s = CCSprite::create();
    s->setDisplayFrameWithAnimationName("box", 1);
    EXPECT_EQ(s->getTextureRect(), CCRect(16, 0, 16, 16));
    s->setDisplayFrameWithAnimationName("box", 5);
    s->setDisplayFrameWithAnimationName("nothing", 0);
    EXPECT_EQ(s->getTextureRect(), CCRect(16, 0, 16, 16));
    CCAnimationCache::sharedAnimationCache()->removeAnimationByName("box");
    EXPECT_EQ(CCAnimationCache::sharedAnimationCache()->animationByName("box"), nullptr);
}
