#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {

CCSprite* letter(CCLabelBMFont* label, int i) { return static_cast<CCSprite*>(label->getChildByTag(i)); }

} // namespace

TEST(BitmapFontLabel, EachCharacterIsAChildSpriteInTextOrder)
{
    TestHost host;
    CCLabelBMFont* label = CCLabelBMFont::create("12 Wins", "font/BF_UIMenu_S.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "12 Wins");
    EXPECT_STREQ(label->getFntFile(), "font/BF_UIMenu_S.fnt");
    EXPECT_EQ(label->getContentSize(), CCSize(70, 20));
    ASSERT_EQ(label->getChildrenCount(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(label->getChildren()->objectAtIndex(unsigned(i)), letter(label, i));
        EXPECT_EQ(label->getCharacterSprite(unsigned(i)), letter(label, i));
        EXPECT_FLOAT_EQ(letter(label, i)->getPositionX(), 10.f * float(i) + 5.f);
        EXPECT_FLOAT_EQ(letter(label, i)->getPositionY(), 10.f);
    }
    EXPECT_EQ(letter(label, 7), nullptr);  // a walk over the letters stops here

    // Colour the first two digits: the rest keep the label's colour.
    for (int i = 0; i < 2; ++i) {
        letter(label, i)->setColor(ccYELLOW);
    }
    label->setColor(ccc3(255, 255, 128));
    EXPECT_EQ(letter(label, 0)->getColor(), ccYELLOW);
    EXPECT_EQ(letter(label, 0)->getDisplayedColor(), ccc3(255, 255, 0));
    EXPECT_EQ(letter(label, 3)->getColor(), ccWHITE);
    EXPECT_EQ(letter(label, 3)->getDisplayedColor(), ccc3(255, 255, 128));
    label->setOpacity(128);
    EXPECT_EQ(letter(label, 4)->getDisplayedOpacity(), 128);

    // A new text brings new letters in the label's current colour and opacity.
    label->setString("Lv:  9");
    EXPECT_EQ(label->getChildrenCount(), 6u);
    EXPECT_EQ(letter(label, 0)->getColor(), ccWHITE);
    EXPECT_EQ(letter(label, 0)->getDisplayedColor(), ccc3(255, 255, 128));
    EXPECT_EQ(letter(label, 5)->getDisplayedOpacity(), 128);
    EXPECT_EQ(label->getContentSize(), CCSize(60, 20));
}

TEST(BitmapFontLabel, LinesWrapAtTheWidthAndAlignInsideTheWidestLine)
{
    TestHost host;
    CCLabelBMFont* label = CCLabelBMFont::create("aaaa bb\ncc", "f.fnt", 45.f, kCCTextAlignmentCenter);
    EXPECT_EQ(label->getContentSize(), CCSize(40, 60));
    // "aaaa" on the top line, "bb" centred below it, then "cc".
    EXPECT_FLOAT_EQ(letter(label, 0)->getPositionY(), 50.f);
    EXPECT_FALSE(letter(label, 4)->isVisible());  // the space the line broke at
    EXPECT_FLOAT_EQ(letter(label, 5)->getPositionX(), 10.f + 5.f);
    EXPECT_FLOAT_EQ(letter(label, 5)->getPositionY(), 30.f);
    EXPECT_FALSE(letter(label, 7)->isVisible());  // "\n"
    EXPECT_FLOAT_EQ(letter(label, 8)->getPositionY(), 10.f);

    label->setAlignment(kCCTextAlignmentRight);
    EXPECT_FLOAT_EQ(letter(label, 5)->getPositionX(), 20.f + 5.f);
    label->setWidth(0);
    EXPECT_EQ(label->getContentSize(), CCSize(70, 40));

    LabelMetrics::registerBitmapFont("font/BF_UIMenu_L.fnt", FontMetrics{16.f, 30.f, {}});
    label->setFntFile("font/BF_UIMenu_L.fnt");
    EXPECT_EQ(label->getContentSize(), CCSize(7 * 16, 60));
}

TEST(BitmapFontLabel, LettersAreDrawnThroughTheLabelAndOtherChildrenStay)
{
    TestHost host;
    CCLabelBMFont* label = CCLabelBMFont::create("ab", "f.fnt");
    EXPECT_EQ(letter(label, 0)->getBatchNode(), label);
    CCNode* icon = CCNode::create();
    label->addChild(icon, 1, 100);
    label->setString("xyz");
    EXPECT_EQ(label->getChildByTag(100), icon);
    EXPECT_EQ(label->getChildrenCount(), 4u);

    CCLabelBMFont* empty = CCLabelBMFont::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), CCSize(0, 0));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getAnchorPoint(), CCPoint(0.5f, 0.5f));
}

TEST(BitmapFontLabel, ALetterKeptPastItsLabelIsLetGoCleanly)
{
    TestHost host;
    CCLabelBMFont* label = CCLabelBMFont::create("ab", "f.fnt");
    label->retain();
    CCSprite* kept = letter(label, 1);
    kept->retain();
    kept->runAction(CCMoveBy::create(1.f, CCPoint(10, 0)));
    ASSERT_EQ(kept->numberOfRunningActions(), 1u);
    CCAutoreleasePool::drainDefault();
    label->release();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getBatchNode(), nullptr);
    EXPECT_EQ(kept->numberOfRunningActions(), 0u);
    EXPECT_TRUE(kept->isSingleReference());
    kept->release();
}

TEST(TTFLabel, SizeFollowsFontSizeAndDimensions)
{
    TestHost host;
    CCLabelTTF* label = CCLabelTTF::create("Debug", "Helvetica", 12);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 12.f);
    EXPECT_EQ(label->getContentSize(), CCSize(30, 12));
    label->setString("Debug menu");
    EXPECT_EQ(label->getContentSize(), CCSize(60, 12));
    label->setFontSize(16);
    EXPECT_EQ(label->getContentSize(), CCSize(80, 16));

    // The announcement: fixed width, the height grows with the lines.
    CCLabelTTF* notice = CCLabelTTF::create("aaaa aaaa aaaa", "Arial", 10, CCSize(40, 0), kCCTextAlignmentLeft);
    EXPECT_EQ(notice->getContentSize(), CCSize(40, 30));
    EXPECT_EQ(notice->getHorizontalAlignment(), kCCTextAlignmentLeft);
    notice->setString("aaaa aaaa aaaa aaaa\nb");
    EXPECT_EQ(notice->getContentSize(), CCSize(40, 50));
    notice->setDimensions(CCSize(300, 100));
    EXPECT_EQ(notice->getContentSize(), CCSize(300, 100));
    EXPECT_EQ(CCLabelTTF::create()->getContentSize(), CCSize(0, 0));
}
