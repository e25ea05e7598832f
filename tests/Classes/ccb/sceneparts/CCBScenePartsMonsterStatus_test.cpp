// The home page's monster status window (values, level or max mark, experience gauges) and its
// box and friend count window.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "ccb/sceneparts/CCBScenePartsMypageInfoWindow.h"
#include "common/KvCommon.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

std::string text(CCNode* label) { return static_cast<CCLabelBMFont*>(label)->getString(); }
ccColor3B colour(CCNode* label) { return static_cast<CCLabelBMFont*>(label)->getColor(); }

class StatusWindowTest : public WidgetTest {
protected:
    CCBScenePartsMonsterStatus* readStatus()
    {
        return readWidget<CCBScenePartsMonsterStatus>("CCBScenePartsMonsterStatus", [](SceneFileWriter& file) {
            for (const char* label : {"_ccbMonsterName", "_ccbLabelHp", "_ccbLabelMp", "_ccbLabelAtk", "_ccbLabelDef",
                                      "_ccbLabelSpd", "_ccbLabelInt", "_ccbLabelLv", "_ccbLabelLvMax", "_ccbLabelExp",
                                      "_ccbLabelNextExp", "_ccbLabelTextExp", "_text_HP"}) {
                file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
            }
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbBaseIcon"));
            for (const char* gauge : {"_ccbSpriteGaugeExp", "_ccbSpriteGaugeExpUp", "_ccbSpriteGaugeExpBase",
                                      "_ccbSpriteGaugeExpFrame"}) {
                file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, gauge));
            }
        });
    }
    // The slime (growth 1, up to level 50) owned as inventory 8 at the level with the
    // experience that far into it.
    void own(int level, int into)
    {
        loadMonsters(testing_support::slimeJson());
        const int exp = KvCommon::calcNowLvNeedTotalExp(level, 1.f) + into;
        loadSave(R"({"monster": {"0008": {"serialid": 100000001, "lv": )" + std::to_string(level) +
                 R"(, "exp": )" + std::to_string(exp) + R"(, "step": 0}}})");
    }
};

TEST_F(StatusWindowTest, AMonsterAtItsRealMaximumShowsTheMaxMarkAndAFullGauge)
{
    writeStrings("\"CCBSCENEPARTSMONSTERSTATUS_203_0\" = \"At max\";\n");
    CCBScenePartsMonsterStatus* status = readStatus();
    ASSERT_NE(status, nullptr);
    own(50, 30);
    status->setMonster(8);
    EXPECT_EQ(text(status->getLabel("_ccbMonsterName")), "Slime");
    EXPECT_EQ(text(status->getLabel("_ccbLabelHp")), "200");
    EXPECT_FALSE(status->getLabel("_ccbLabelLv")->isVisible());
    EXPECT_TRUE(status->getLabel("_ccbLabelLvMax")->isVisible());
    EXPECT_EQ(colour(status->getLabel("_ccbLabelLvMax")), ccc3(255, 255, 0));
    EXPECT_FALSE(status->getLabel("_ccbLabelNextExp")->isVisible());
    EXPECT_EQ(text(status->getLabel("_ccbLabelNextExp")), "");
    EXPECT_EQ(text(status->getLabel("_ccbLabelTextExp")), "At max");
    EXPECT_TRUE(status->getGaugeExp()->isVisible());
    EXPECT_EQ(status->getGaugeExp()->getPreferredSize(), CCSize(198, 7));
    EXPECT_FALSE(status->getGaugeExpUp()->isVisible());

    // The gained form at the maximum with into 0: both gauges full (0 is not below a span of 0).
    own(50, 0);
    status->setMonster(8, 500);
    EXPECT_EQ(status->getGaugeExp()->getPreferredSize(), CCSize(198, 7));
    EXPECT_TRUE(status->getGaugeExpUp()->isVisible());
    EXPECT_EQ(status->getGaugeExpUp()->getPreferredSize(), CCSize(198, 7));
    EXPECT_EQ(status->getBaseIcon()->getChildrenCount(), 1u) << "a second setter replaces the icon";
}

TEST_F(StatusWindowTest, GaugesBelowTheMaximumTruncateAndCap)
{
    CCBScenePartsMonsterStatus* status = readStatus();
    ASSERT_NE(status, nullptr);
    own(10, 0);
    status->setMonster(8);
    EXPECT_TRUE(status->getLabel("_ccbLabelLv")->isVisible());
    EXPECT_EQ(text(status->getLabel("_ccbLabelLv")), "10");
    EXPECT_EQ(text(status->getLabel("_ccbLabelNextExp")), std::to_string(KvCommon::calcNextLvNeedExp(10, 1.f)));
    EXPECT_FALSE(status->getGaugeExp()->isVisible()) << "a width that truncates to 0 is hidden";

    const int span = KvCommon::calcNextLvNeedExp(10, 1.f);
    own(10, span / 2);
    status->setMonster(8, span * 3);
    EXPECT_EQ(status->getGaugeExp()->getPreferredSize().width, static_cast<float>(static_cast<int>(
                                                                   static_cast<float>(span / 2) / span * 198)));
    EXPECT_EQ(status->getGaugeExpUp()->getPreferredSize(), CCSize(198, 7)) << "more than the span fills, no more";

    status->setMonsterBySerialId(100000001);
    EXPECT_EQ(text(status->getLabel("_ccbLabelLv")), "1");
    EXPECT_EQ(text(status->getLabel("_ccbLabelHp")), "10");
    EXPECT_EQ(status->getBaseIcon()->getChildrenCount(), 1u);
    status->setEnableExpArea(false);
    EXPECT_FALSE(status->getLabel("_ccbLabelExp")->isVisible());
    EXPECT_FALSE(status->getGaugeExp()->isVisible());
}

TEST_F(StatusWindowTest, FullAndOverFullCountsAreRedAndEndAtTheCapacity)
{
    auto* window = readWidget<CCBScenePartsMypageInfoWindow>("CCBScenePartsMypageInfoWindow", [](SceneFileWriter& file) {
        for (const char* label : {"_ccbLabelCountMonsterCrt", "_ccbLabelCountFriendCrt", "_ccbLabelFriendPt"}) {
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        for (const char* label : {"_ccbLabelCountMonsterMax", "_ccbLabelCountFriendMax"}) {
            file.root().add(
                SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label).set("position", SceneValue::position(200, 0)));
        }
    });
    ASSERT_NE(window, nullptr);
    const struct {
        int current, max;
        ccColor3B colour;
    } cases[] = {{39, 40, ccc3(255, 255, 255)}, {40, 40, ccc3(255, 0, 0)}, {45, 40, ccc3(255, 0, 0)}};
    for (const auto& c : cases) {
        window->setCountMonster(c.current, c.max);
        EXPECT_EQ(colour(window->getMonsterCurrent()), c.colour) << c.current;
        window->setCountFriend(c.current, c.max);
        EXPECT_EQ(colour(window->getFriendCurrent()), c.colour) << c.current;
    }
    window->setCountMonster(5, 1000);
    EXPECT_EQ(text(window->getMonsterCurrent()), "5");
    EXPECT_EQ(text(window->getMonsterMax()), "/1000");
    const float longer = window->getMonsterCurrent()->getPositionX();
    EXPECT_FLOAT_EQ(longer, 200 - window->getMonsterMax()->getContentSize().width);
    window->setCountMonster(5, 10);
    EXPECT_GT(window->getMonsterCurrent()->getPositionX(), longer) << "a longer capacity moves the count left";
    window->setFriendPt(1234);
    EXPECT_EQ(text(window->getFriendPt()), "1234");
}

} // namespace
} // namespace ccb_test
