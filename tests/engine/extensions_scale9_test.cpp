#include <gtest/gtest.h>

#include "support/ResourceTest.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::pngBytes;
using testing_support::sheetPlist;

namespace {

class Scale9Test : public testing_support::ResourceTest {
protected:
    void SetUp() override
    {
        res.write("images/layout/base_popup.png", pngBytes(60, 40));
    }
};

} // namespace

TEST_F(Scale9Test, CreatedFromAFileARectOrAFrameWithThePictureSize)
{
    CCScale9Sprite* whole = CCScale9Sprite::create("images/layout/base_popup.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getOriginalSize(), CCSize(60, 40));
    EXPECT_EQ(whole->getContentSize(), CCSize(60, 40));
    EXPECT_EQ(whole->getPreferredSize(), CCSize(60, 40));
    EXPECT_EQ(whole->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("images/layout/base_popup.png"));

    CCScale9Sprite* part = CCScale9Sprite::create("images/layout/base_popup.png", CCRect(0, 0, 30, 20));
    EXPECT_EQ(part->getContentSize(), CCSize(30, 20));

    res.write("sheet.plist", sheetPlist({{"button_ss_1.png", CCRect(0, 0, 24, 12)}}, "base_popup_sheet.png"));
    res.write("base_popup_sheet.png", pngBytes(64, 64));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheet.plist");
    CCScale9Sprite* framed = CCScale9Sprite::createWithSpriteFrameName("button_ss_1.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), CCSize(24, 12));

    EXPECT_EQ(CCScale9Sprite::create("images/layout/editbox.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    ASSERT_NE(CCScale9Sprite::create(), nullptr);
}

TEST_F(Scale9Test, PreferredSizeInsetsColourAndOpacity)
{
    CCScale9Sprite* gauge = CCScale9Sprite::create("images/layout/base_popup.png");
    gauge->setPreferredSize(CCSize(212, 7));
    EXPECT_EQ(gauge->getPreferredSize(), CCSize(212, 7));
    EXPECT_EQ(gauge->getContentSize(), CCSize(212, 7));
    gauge->setContentSize(CCSize(100, 7));
    EXPECT_EQ(gauge->getContentSize(), CCSize(100, 7));
    EXPECT_EQ(gauge->getPreferredSize(), CCSize(212, 7));

    gauge->setInsetLeft(10);
    gauge->setInsetTop(5);
    gauge->setInsetRight(12);
    gauge->setInsetBottom(8);
    EXPECT_EQ(gauge->getInsetBottom(), 8.f);
    EXPECT_EQ(gauge->getCapInsets(), CCRect(10, 5, 60 - 22, 40 - 13));

    CCScale9Sprite* frame = CCScale9Sprite::create("images/layout/base_popup.png", CCRectZero, CCRect(4, 6, 50, 30));
    EXPECT_EQ(frame->getInsetLeft(), 4.f);
    EXPECT_EQ(frame->getInsetTop(), 6.f);
    EXPECT_EQ(frame->getInsetRight(), 6.f);
    EXPECT_EQ(frame->getInsetBottom(), 4.f);
    frame->setCapInsets(CCRectZero);
    EXPECT_EQ(frame->getInsetBottom(), 0.f);

    frame->setColor(ccc3(64, 64, 64));
    frame->setOpacity(128);
    EXPECT_EQ(frame->getColor(), ccc3(64, 64, 64));
    EXPECT_EQ(frame->getOpacity(), 128);
}
