// Tutorial guides: the guide cursor's frame, arrow placement and window rectangle, and the
// navigator's one-button dialog with its message box, button and close notice.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

using WidgetGuideTest = WidgetTest;

TEST_F(WidgetGuideTest, TheCursorFramesItsTargetWithTheArrowOnTheSideItsRotationNames)
{
    CCBTutorialNavigateCursor* cursor =
        readWidget<CCBTutorialNavigateCursor>("CCBTutorialNavigateCursor", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite")
                                .member(kSceneTargetDocumentRoot, "_cursorFrame")
                                .set("anchorPoint", SceneValue::point(0.5f, 0.5f)));
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_cursorArrow"));
        });
    ASSERT_NE(cursor, nullptr);
    res.write("images/tutorial/tutorial_arrow.png", testing_support::pngBytes(20, 30));
    ASSERT_TRUE(cursor->setArrowImage(kArrowImageNormal));
    EXPECT_FALSE(cursor->setArrowImage(kArrowImageFinger)) << "its picture is missing";
    cursor->setPosition(CCPoint(100, 200));
    cursor->setCursolFrameSize(CCSize(100, 40));
    const struct {
        float rotation;
        CCPoint arrow;
    } cases[] = {{0, CCPoint(0, 35)}, {180, CCPoint(0, -35)}, {90, CCPoint(65, 0)}, {270, CCPoint(-65, 0)}};
    for (const auto& c : cases) {
        cursor->setArrowRotation(c.rotation);
        EXPECT_NEAR(cursor->getArrow()->getPositionX(), c.arrow.x, 0.01f) << c.rotation;
        EXPECT_NEAR(cursor->getArrow()->getPositionY(), c.arrow.y, 0.01f) << c.rotation;
    }
    const CCRect rect = cursor->getGlobalRect();
    EXPECT_FLOAT_EQ(rect.origin.x, 50);
    EXPECT_FLOAT_EQ(rect.origin.y, 180);
    EXPECT_FLOAT_EQ(rect.size.width, 100);
    EXPECT_FLOAT_EQ(rect.size.height, 40);
    cursor->setArrowNodeVisible(false);
    EXPECT_FALSE(cursor->getArrow()->isVisible());
}

class Closes : public CCBNaviCharaControlerDelegate {
public:
    void completeNaviCharaControlerClose() override { ++closes; }
    int closes = 0;
};

TEST_F(WidgetGuideTest, TheNavigatorShowsItsMessageForwardsItsButtonAndReportsItsClose)
{
    CCBTutorialNaviControler* navi = CCBTutorialNaviControler::tutorialNaviWithFrameNode(scene, scene, "tutorial1_ok");
    ASSERT_NE(navi, nullptr);
    EXPECT_EQ(navi->getParent(), scene);
    Closes closes;
    navi->setDelegate(&closes);
    const struct {
        const char* text;
        float height;
    } cases[] = {{"one", 45}, {"one\ntwo", 45}, {"1\n2\n3", 90}, {"1\n2\n3\n4\n5", 90}, {"1\n2\n3\n4\n5\n6", 120}};
    for (const auto& c : cases) {
        navi->setMessage(c.text, 0, 0);
        auto* box = dynamic_cast<DialogItemTextObj*>(navi->getDialog()->getObjFromitemId("info_1"));
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->getString(), c.text);
        EXPECT_FLOAT_EQ(box->getContentSize().height, c.height) << c.text;
        EXPECT_FLOAT_EQ(box->getContentSize().width, CCBNaviCharaControler::kBoxWidth);
    }
    EXPECT_TRUE(navi->getDialog()->isOpen());
    settle();
    pressButton(navi->getDialog(), "tutorial1_ok");
    EXPECT_EQ(scene->buttonsPressed, std::vector<std::string>{"tutorial1_ok"});
    EXPECT_EQ(closes.closes, 0);
    navi->close();
    settle();
    EXPECT_EQ(closes.closes, 1);
    EXPECT_EQ(CCBTutorialNaviControler::tutorialNaviWithFrameNode(nullptr, scene, "x"), nullptr);
}

} // namespace
} // namespace ccb_test
