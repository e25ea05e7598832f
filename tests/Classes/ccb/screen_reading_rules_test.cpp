// The reading rules on their own small screens. Text over text: two texts in one place are over
// each other unless a player sees only one of them, the other faded out (or the two crossing over
// in a cross-fade) or hidden under a picture drawn whole over it before the second. A row cut by
// its list: only where the list cannot scroll to show the rest. Bare numbers: a number shown needs
// words beside it that say what it counts, a caption of the pack or its message tables, not a name.
// A text across a button's edge, partly on it and partly off, is a fault unless it is the button's own.
// A gauge's bar or digits partly under a picture drawn after it, as a member's icon, is a fault.
// A guide balloon over a window of the screen (the map's mini map) is a fault, and so is its name
// plate shown without a name. A caption's guide shows its line on its plate with nothing else of
// the screen over it, and a caption without one cannot show the guide its screen asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CCNode.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "sprite/CCSpriteGage.h"
#include "support/ScreenReading.h"
#include "support/TestHost.h"

namespace {

using namespace engine;
namespace reading = testing_support::reading;

const char* const kReadingPlate = "images/test/reading_plate.png";

enum class Plate { None, Between, TooSmall, UnderBoth, HalfClear };

struct OneSpotCase {
    const char* what;
    GLubyte first, second;  // the two texts' opacities
    Plate plate;
    bool fault;
};

TEST(ScreenReadingRulesTest, TwoTextsInOnePlaceAreOverEachOtherUnlessAPlayerSeesOnlyOne)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(200, 100));
    const OneSpotCase cases[] = {
        {"both shown", 255, 255, Plate::None, true},
        {"both half shown", 200, 200, Plate::None, true},
        {"the first faded out", 0, 255, Plate::None, false},
        {"crossing over, one fading in as the other fades out", 128, 127, Plate::None, false},
        {"a plate drawn between them", 255, 255, Plate::Between, false},
        {"a plate between them too small to hide the first", 255, 255, Plate::TooSmall, true},
        {"a plate under both", 255, 255, Plate::UnderBoth, true},
        {"a half-clear plate between them", 255, 255, Plate::HalfClear, true},
    };
    for (const OneSpotCase& c : cases) {
        CCNode* root = CCNode::create();
        CCLabelBMFont* first = CCLabelBMFont::create("Round 4.5", "");
        CCLabelBMFont* second = CCLabelBMFont::create("3 battles", "");
        first->setPosition(CCPoint(160, 240));
        second->setPosition(CCPoint(160, 240));
        first->setOpacity(c.first);
        second->setOpacity(c.second);
        root->addChild(first, 0);
        root->addChild(second, 2);
        if (c.plate != Plate::None) {
            CCSprite* plate = CCSprite::create(kReadingPlate);
            ASSERT_NE(plate, nullptr);
            plate->setPosition(CCPoint(160, 240));
            plate->setScale(c.plate == Plate::TooSmall ? 0.2f : 1.f);
            plate->setOpacity(c.plate == Plate::HalfClear ? 128 : 255);
            root->addChild(plate, c.plate == Plate::UnderBoth ? -1 : 1);
        }
        EXPECT_EQ(!reading::textsOverEachOther(root).empty(), c.fault) << c.what;
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

// A clip shows its children where it stands: a text inside its stencil there is read whole, one
// past the stencil's edge is cut.
TEST(ScreenReadingRulesTest, AClipCutsTheTextsPastItsStencilWhereTheClipStands)
{
    testing_support::TestHost host;
    for (const bool past : {false, true}) {
        CCNode* root = CCNode::create();
        CCDrawNode* stencil = CCDrawNode::create();
        CCPoint corners[] = {CCPoint(0, 0), CCPoint(80, 0), CCPoint(80, 40), CCPoint(0, 40)};
        const ccColor4F white{1.f, 1.f, 1.f, 1.f};
        stencil->drawPolygon(corners, 4, white, 0.f, white);
        CCClippingNode* clip = CCClippingNode::create(stencil);
        clip->setPosition(CCPoint(120, 200));
        root->addChild(clip);
        CCLabelBMFont* text = CCLabelBMFont::create("Map", "");
        text->setPosition(CCPoint(past ? 80 : 40, 20));
        clip->addChild(text);
        EXPECT_EQ(!reading::textsPastTheirBox(root).empty(), past) << (past ? "past the stencil" : "inside it");
    }
}

struct ListRowCase {
    const char* what;
    CCSize content;  // the list's content, in a 100 x 50 window
    CCPoint row;     // the 40 x 40 row's centre in the content, shown from the content's top left
    bool fault;
};

TEST(ScreenReadingRulesTest, ARowIsCutByItsListOnlyWhereTheListCannotScroll)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(40, 40));
    const ListRowCase cases[] = {
        {"inside the window", CCSize(100, 50), CCPoint(50, 25), false},
        {"past the top of a list one row high", CCSize(100, 40), CCPoint(50, 32), true},
        {"past the bottom of a list one row high", CCSize(100, 40), CCPoint(50, 5), true},
        {"past the bottom of a list that scrolls down to it", CCSize(100, 200), CCPoint(50, 160), false},
        {"past the side of a list no wider than its window", CCSize(100, 50), CCPoint(90, 25), true},
        {"past the side of a paged list", CCSize(200, 50), CCPoint(90, 25), false},
        {"on the next page, wholly out of the window", CCSize(200, 50), CCPoint(150, 25), false},
    };
    for (const ListRowCase& c : cases) {
        CCNode* root = CCNode::create();
        CCScrollView* list = CCScrollView::create(CCSize(100, 50));
        list->setPosition(CCPoint(100, 200));
        list->setContentSize(c.content);
        list->setContentOffset(CCPoint(0, 50 - c.content.height));
        root->addChild(list);
        CCSprite* row = CCSprite::create(kReadingPlate);
        ASSERT_NE(row, nullptr);
        row->setPosition(c.row);
        list->getContainer()->addChild(row);
        const auto faults = reading::rowsCutByTheirList(root);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what;
        for (const auto& f : faults) {
            EXPECT_EQ(f.rule, reading::kRowCutByItsList) << c.what;
        }
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

struct NumberCase {
    const char* what;
    const char* number;
    const char* other;    // another text, or null
    float otherX, otherY;  // where it stands; the number stands at (160, 240)
    bool fault;
    const char* otherName = "";  // the other text's lookup name
};

TEST(ScreenReadingRulesTest, ANumberNeedsWordsBesideItThatSayWhatItCounts)
{
    testing_support::TestHost host;
    const NumberCase cases[] = {
        {"alone", "12", nullptr, 0, 0, true},
        {"a count alone", "2/5", nullptr, 0, 0, true},
        {"gold alone", "0G", nullptr, 0, 0, true},
        {"a caption before it on its line", "12", "Rank", 100, 240, false},
        {"a row's caption across the table", "591", "HP", 20, 240, false},
        {"a caption after it, a column away", "12", "EXP", 240, 240, true},
        {"a unit right after it", "30", "gold", 190, 240, false},
        {"a unit a message text puts after its number", "3", "gem(s)", 200, 240, false},
        {"a player's name before it", "12", "Rowan", 100, 240, true},
        {"a monster's name before it", "15", "Flamewyrm", 100, 240, true},
        {"a name that a message text also reads", "12", "Sage", 100, 240, true, "_ccbLabelUsrName"},
        {"another value with a number before it", "10", "Lv.1", 100, 240, true},
        {"the colon of a clock before it", "15", ":", 140, 240, true},
        {"a word of no text before it, ending in a colon", "4", "Tally:", 100, 240, false},
        {"another number before it", "24", "18", 120, 240, true},
        {"a name above it", "12", "Rowan", 160, 260, true},
        {"a line above ending in a colon", "380/10000", "Your friend points:", 160, 256, false},
        {"a line above, a row away", "380/10000", "Your friend points:", 160, 300, true},
        {"a date", "2026/12/13 - 2027/01/10", nullptr, 0, 0, false},
        {"a level", "Lv:12", nullptr, 0, 0, false},
    };
    for (const NumberCase& c : cases) {
        CCNode* root = CCNode::create();
        CCLabelBMFont* number = CCLabelBMFont::create(c.number, "");
        number->setPosition(CCPoint(160, 240));
        root->addChild(number);
        if (c.other) {
            CCLabelBMFont* other = CCLabelBMFont::create(c.other, "");
            other->setPosition(CCPoint(c.otherX, c.otherY));
            other->setLookupName(c.otherName);
            root->addChild(other);
        }
        EXPECT_EQ(!reading::numbersWithoutCaption(root).empty(), c.fault) << c.what;
    }
}

struct ButtonEdgeCase {
    const char* what;
    float x, y;  // where the mark "NEW" stands; the 70 x 30 button stands round (160, 240)
    bool onTheButton;  // the mark is the button's own child
    bool fault;
};

TEST(ScreenReadingRulesTest, AMarkLyingAcrossAButtonsEdgeIsNotRead)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(60, 20));
    const ButtonEdgeCase cases[] = {
        {"clear below it", 160, 205, false, false},
        {"across its bottom edge", 160, 226, false, true},
        {"across its side", 195, 240, false, true},
        {"wholly on it, as a row's caption", 160, 240, false, false},
        {"the button's own, across its top edge", 35, 31, true, false},
        {"on a plate drawn over the button", 160, 226, false, false},
        {"the title of a control on its corner", 160, 226, false, false},
    };
    for (const ButtonEdgeCase& c : cases) {
        CCNode* root = CCNode::create();
        CCControlButton* button = CCControlButton::create("Mail", "Helvetica", 12);
        button->setPreferredSize(CCSize(70, 30));
        button->setPosition(CCPoint(160, 240));
        root->addChild(button);
        if (std::string(c.what).find("plate") != std::string::npos) {
            CCSprite* plate = CCSprite::create(kReadingPlate);
            ASSERT_NE(plate, nullptr);
            plate->setPosition(CCPoint(c.x, c.y));
            root->addChild(plate);
        }
        CCLabelBMFont* mark = CCLabelBMFont::create("NEW", "");
        mark->setPosition(CCPoint(c.x, c.y));
        if (std::string(c.what).find("corner") != std::string::npos) {
            CCControlButton* corner = CCControlButton::create("", "Helvetica", 12);
            corner->setPreferredSize(CCSize(20, 20));
            corner->setPosition(CCPoint(c.x, c.y));
            root->addChild(corner);
            mark->setPosition(CCPoint(10, 10));  // its middle
            corner->addChild(mark);
        } else {
            (c.onTheButton ? static_cast<CCNode*>(button) : root)->addChild(mark);
        }
        const auto faults = reading::textsAcrossAButtonsEdge(root);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what;
        for (const auto& f : faults) {
            EXPECT_EQ(f.node, mark) << c.what << ": " << f.line;
        }
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

struct GaugeUnderCase {
    const char* what;
    float x, y;  // where the 26-point icon stands; the 40 x 4 bar round (160, 240), its digits above
    bool digits;
    int z;  // the icon's drawing order beside the gauge's 0
    bool fault;
};

TEST(ScreenReadingRulesTest, AGaugePartlyUnderAnIconIsNotRead)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(26, 26));
    const GaugeUnderCase cases[] = {
        {"the icon clear above the digits", 160, 275, true, 1, false},
        {"the icon over the bar's end", 185, 240, false, 1, true},
        {"the icon over the bar's middle, from below", 160, 228, false, 1, true},
        {"the icon over the digits", 170, 258, true, 1, true},
        {"the icon drawn before the gauge", 185, 240, false, -1, false},
    };
    for (const GaugeUnderCase& c : cases) {
        CCNode* root = CCNode::create();
        CCSpriteGage* gauge = CCSpriteGage::create();
        gauge->initHP(300, false, !c.digits);
        gauge->setPosition(CCPoint(160, 240));
        root->addChild(gauge, 0);
        CCSprite* icon = CCSprite::create(kReadingPlate);
        ASSERT_NE(icon, nullptr);
        icon->setPosition(CCPoint(c.x, c.y));
        root->addChild(icon, c.z);
        const auto faults = reading::partlyUnderAPicture(root);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what;
        for (const auto& f : faults) {
            EXPECT_EQ(f.other, icon) << c.what << ": " << f.line;
        }
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

// The faults a rule found: one, by the rule named, or none when no rule is named.
void expectOneFaultOf(const std::vector<reading::ReadingFault>& faults, const char* rule, const char* what)
{
    EXPECT_EQ(faults.size(), rule ? 1u : 0u) << what;
    for (const auto& f : faults) {
        EXPECT_STREQ(f.rule, rule) << what << ": " << f.line;
    }
}

struct BalloonCase {
    const char* what;
    float windowY;        // the 100 x 100 window picture's middle; the balloon's window is y 150-250
    const char* windowName;
    const char* plate;    // the balloon's name plate, null for none
    const char* rule;     // the fault found, null for none
};

TEST(ScreenReadingRulesTest, AGuideBalloonStandsClearOfTheScreensWindowsAndNamesItsGuide)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(100, 100));
    const BalloonCase cases[] = {
        {"the mini map clear below", 95, "_ccbMinimapWindow", "Pufl", nullptr},
        {"the mini map's top under the balloon", 120, "_ccbMinimapWindow", "Pufl", reading::kBalloonOverAWindow},
        {"a picture that is no window under it", 120, "_ccbRoom", "Pufl", nullptr},
        {"a name plate without a name", 95, "_ccbMinimapWindow", "", reading::kEmptyBalloon},
        {"no name plate", 95, "_ccbMinimapWindow", nullptr, nullptr},
    };
    for (const BalloonCase& c : cases) {
        CCNode* root = CCNode::create();
        CCSprite* window = CCSprite::create(kReadingPlate);
        ASSERT_NE(window, nullptr);
        window->setLookupName(c.windowName);
        window->setPosition(CCPoint(60, c.windowY));
        root->addChild(window);
        auto* balloon = new CCBScenePartsSupportMessage();
        balloon->init();
        balloon->autorelease();
        root->addChild(balloon);
        CCSprite* picture = CCSprite::create(kReadingPlate);
        picture->setScaleX(3.f);
        picture->setPosition(CCPoint(160, 200));
        balloon->addChild(picture);
        CCLabelBMFont* speech = CCLabelBMFont::create("Slide to walk.", "");
        speech->setPosition(CCPoint(160, 200));
        balloon->addChild(speech);
        if (c.plate) {
            CCLabelBMFont* plate = CCLabelBMFont::create(c.plate, "");
            plate->setLookupName("_ccbNaviName");
            plate->setPosition(CCPoint(60, 240));
            balloon->addChild(plate);
        }
        expectOneFaultOf(reading::dialogsPastTheScreen(root), c.rule, c.what);
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

struct CaptionGuideCase {
    const char* what;
    const char* line;   // the guide's line
    bool shown;         // the guide shown
    const char* other;  // what else stands on the screen: "text", "button", "list", "picture over",
                        // "picture under" (twice the plate), "window under" (the plate's size), "no
                        // guide" (the caption without one), "title" and "long title" (a title on the
                        // caption's board, one shorter and one longer than it), "" for nothing
    float otherY;       // the other's middle; the plate is y 406-418
    const char* rule;   // the fault found, null for none
};

TEST(ScreenReadingRulesTest, ACaptionsGuideShowsItsLineOnItsPlateWithNothingOverIt)
{
    testing_support::TestHost host;
    CCTextureCache::registerImageSize(kReadingPlate, CCSize(150, 12));
    const CaptionGuideCase cases[] = {
        {"its line on its plate", "Tap", true, "", 0, nullptr},
        {"hidden, a text where it would stand", "Tap", false, "text", 412, nullptr},
        {"shown with no line", "", true, "", 0, reading::kEmptyBalloon},
        {"a line longer than its plate", "Tap a monster to see its status, then tap it again", true, "", 0,
         reading::kPastItsBox},
        {"a text of the screen over the plate", "Tap", true, "text", 410, reading::kOverTheGuide},
        {"a text of the screen just below", "Tap", true, "text", 396, nullptr},
        {"a button over the plate", "Tap", true, "button", 400, reading::kOverTheGuide},
        {"a list's window reaching into the plate", "Tap", true, "list", 360, reading::kOverTheGuide},
        {"a list's window ending below it", "Tap", true, "list", 350, nullptr},
        {"a picture drawn over the plate", "Tap", true, "picture over", 412, reading::kOverTheGuide},
        {"a background drawn under it", "Tap", true, "picture under", 412, nullptr},
        {"a window drawn under it, its top edge under the plate", "Tap", true, "window under", 402,
         reading::kOverTheGuide},
        {"a caption with no guide", "Tap", true, "no guide", 0, reading::kEmptyBalloon},
        {"a title on its board", "Tap", true, "title", 0, nullptr},
        {"a title wider than its board", "Tap", true, "long title", 0, reading::kPastItsBox},
    };
    for (const CaptionGuideCase& c : cases) {
        const std::string other = c.other;
        CCNode* root = CCNode::create();
        if (other == "picture under" || other == "window under") {
            CCSprite* background = CCSprite::create(kReadingPlate);
            background->setScale(other == "picture under" ? 2.f : 1.f);
            background->setPosition(CCPoint(160, c.otherY));
            root->addChild(background);
        }
        CCBScenePartsCaption* caption = CCBScenePartsCaption::create();
        caption->setPosition(CCPoint(0, 400));
        root->addChild(caption);
        if (other != "no guide") {
            CCSprite* plate = CCSprite::create(kReadingPlate);
            ASSERT_NE(plate, nullptr);
            plate->setLookupName("_ccbGuide");
            plate->setPosition(CCPoint(160, 12));
            plate->setVisible(c.shown);
            caption->addChild(plate);
            CCLabelBMFont* line = CCLabelBMFont::create(c.line, "");
            line->setLookupName("_ccbGuideText");
            line->setScale(0.5f);
            line->setPosition(CCPoint(75, 6));
            plate->addChild(line);
        }
        if (other == "text") {
            CCLabelBMFont* count = CCLabelBMFont::create("Owned", "");
            count->setScale(0.5f);
            count->setPosition(CCPoint(140, c.otherY));
            root->addChild(count);
        } else if (other == "button") {
            CCControlButton* button = CCControlButton::create("", "Helvetica", 12);
            button->setPreferredSize(CCSize(60, 20));
            button->setPosition(CCPoint(200, c.otherY));
            root->addChild(button);
        } else if (other == "list") {
            CCScrollView* list = CCScrollView::create(CCSize(320, 100));
            list->setPosition(CCPoint(0, c.otherY - 50));
            root->addChild(list);
        } else if (other == "title" || other == "long title") {
            CCSprite* board = CCSprite::create(kReadingPlate);
            board->setLookupName("_ccbBoard");
            board->setPosition(CCPoint(160, 30));
            caption->addChild(board);
            CCLabelBMFont* title =
                CCLabelBMFont::create(other == "title" ? "Helpers" : "Choose a helper to join your party", "");
            title->setLookupName("_ccbCaptionText");
            title->setScale(0.5f);
            title->setPosition(CCPoint(160, 30));
            caption->addChild(title);
        } else if (other == "picture over") {
            CCSprite* window = CCSprite::create(kReadingPlate);
            window->setPosition(CCPoint(200, c.otherY));
            root->addChild(window);
        }
        expectOneFaultOf(reading::guidesOffTheirPlate(root), c.rule, c.what);
    }
    CCTextureCache::unregisterImageSize(kReadingPlate);
}

} // namespace
