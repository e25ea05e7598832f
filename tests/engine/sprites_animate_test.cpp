#include <gtest/gtest.h>

#include "engine/actions/CCActions.h"
#include "engine/sprites/CCAnimate.h"
#include "support/ResourceTest.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::pngBytes;
using testing_support::sheetPlist;

namespace {

class AnimateTest : public testing_support::ResourceTest {
protected:
    void SetUp() override
    {
        scene = CCScene::create();
        host.runScene(scene);
    }
    // The frame of the sheet "tiles.plist" the sprite shows, by its x cell.
    static int cell(CCSprite* s) { return int(s->getTextureRect().origin.x / 16.f); }

    CCScene* scene = nullptr;
};

} // namespace

TEST_F(AnimateTest, FourteenFramesOfAFourteenthOfHalfASecond)
{
    CCAnimation* battleIn = CCAnimation::create();
    for (int i = 1; i <= 14; ++i) {
        char name[48];
        snprintf(name, sizeof name, "images/quest/battlein_%02d.png", i);
        res.write(name, pngBytes(160, 240));
        battleIn->addSpriteFrameWithFileName(name);
    }
    battleIn->setDelayPerUnit(0.5f / 14.f);
    CCSprite* sprite = CCSprite::create("images/quest/battlein_01.png");
    scene->addChild(sprite);
    CCAnimate* animate = CCAnimate::create(battleIn);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.5f);
    sprite->runAction(animate);
    auto shown = [&] {
        const std::string& path = sprite->getTexture()->getPath();
        return path.substr(path.size() - 6, 2);
    };
    host.advance(0.27f);  // 0.54 of the way: frames 0..7 have started
    EXPECT_EQ(shown(), "08");
    host.advance(0.25f);
    EXPECT_EQ(shown(), "14");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), CCSize(160, 240));
}

TEST_F(AnimateTest, LoopingTileFramesWeightedFramesAndTheOriginalFrameComingBack)
{
    std::vector<testing_support::SheetFrame> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back({"tile_0" + std::to_string(i + 1) + ".png", CCRect(16.f * float(i), 0, 16, 16)});
    }
    res.write("tiles.plist", sheetPlist(cells));
    res.write("tiles.png", pngBytes(64, 16));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("tiles.plist");
    auto frames = [](std::initializer_list<const char*> names) {
        CCArray* list = CCArray::create();
        for (const char* n : names) {
            list->addObject(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(n));
        }
        return list;
    };

    CCSprite* still = CCSprite::createWithSpriteFrameName("tile_04.png");
    scene->addChild(still);
    CCAnimation* idle = CCAnimation::createWithSpriteFrames(frames({"tile_01.png", "tile_02.png", "tile_03.png"}), 0.1f);
    still->runAction(CCRepeatForever::create(CCAnimate::create(idle)));
    host.advance(0.05f);
    EXPECT_EQ(cell(still), 0);
    host.advance(0.1f);
    EXPECT_EQ(cell(still), 1);
    host.advance(0.2f);  // 0.35 s: the second round's first frame
    EXPECT_EQ(cell(still), 0);

    CCSprite* opener = CCSprite::createWithSpriteFrameName("tile_04.png");
    scene->addChild(opener);
    CCAnimation* open = CCAnimation::createWithSpriteFrames(frames({"tile_02.png", "tile_03.png"}), 0.1f);
    open->setRestoreOriginalFrame(true);
    opener->runAction(CCAnimate::create(open));
    host.advance(0.15f);
    EXPECT_EQ(cell(opener), 2);
    host.advance(0.1f);
    EXPECT_EQ(cell(opener), 3);

    // Two loops of two frames with uneven delay units: 0.1 s then 0.3 s, twice.
    CCArray* weighted = CCArray::create();
    float units[] = {1.f, 3.f};
    const char* names[] = {"tile_01.png", "tile_02.png"};
    for (int i = 0; i < 2; ++i) {
        auto* f = new CCAnimationFrame();
        f->initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(names[i]), units[i],
                               nullptr);
        weighted->addObject(f);
        f->release();
    }
    CCAnimation* twice = CCAnimation::create(weighted, 0.1f, 2);
    CCAnimate* walk = CCAnimate::create(twice);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.8f);
    CCSprite* walker = CCSprite::createWithSpriteFrameName("tile_04.png");
    scene->addChild(walker);
    walker->runAction(walk);
    host.advance(0.15f);
    EXPECT_EQ(cell(walker), 1);
    host.advance(0.3f);  // 0.45 s: second loop, first frame
    EXPECT_EQ(cell(walker), 0);
    host.advance(0.4f);
    EXPECT_EQ(cell(walker), 1);
    EXPECT_EQ(walker->numberOfRunningActions(), 0u);

    EXPECT_EQ(CCAnimate::create(nullptr), nullptr);
    CCSprite* plain = CCSprite::create();
    scene->addChild(plain);
    plain->runAction(CCAnimate::create(CCAnimation::create()));
    host.tick(2);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}
