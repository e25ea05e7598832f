// The tutorial header: gem sums, the gold cap, gauges with nothing to divide by, fixed records
// while live updates are off, and the guide cursors on its marks.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

// The header's parts in the order its file lists them.
enum Part { kLevel, kGold, kGems, kStamina, kStaminaMax, kStaminaGauge, kExpGauge, kMarkGold, kMarkCoin };

class TutorialHeaderTest : public WidgetTest {
protected:
    TutorialHeaderTest()
    {
        scene->header()->removeFromParent();
        CCBScenePartsTutorialHeader::resetHeader();
        std::vector<unsigned char> cursor = SceneFileWriter("CCBTutorialNavigateCursor").bytes();
        res.write("interface/obj/CCBTutorialNavigateCursor.ccbi", std::string(cursor.begin(), cursor.end()));
        writeWidget("CCBScenePartsTutorialHeader", [](SceneFileWriter& file) {
            const std::pair<const char*, const char*> parts[] = {
                {"CCLabelBMFont", "_ccbLabelLevel"},          {"CCBCountNumObj", "_ccbLabelGold"},
                {"CCLabelBMFont", "_ccbLabelCoin"},           {"CCBCountNumObj", "_ccbLabelStaminaCrt"},
                {"CCLabelBMFont", "_ccbLabelStaminaMax"},     {"CCBGaugeBarObj", "_ccbSpriteStaminaGauge"},
                {"CCBGaugeBarObj", "_ccbSpriteExpGauge"},     {"CCNode", "_ccbMarkGold"},
                {"CCNode", "_ccbMarkCoin"},
            };
            for (const auto& part : parts) {
                SceneNode node(part.first);
                node.member(kSceneTargetDocumentRoot, part.second);
                if (std::string(part.first) == "CCNode") {
                    node.set("contentSize", SceneValue::size(60, 20));
                }
                file.root().add(node);
            }
        });
    }
    ~TutorialHeaderTest() override { CCBScenePartsTutorialHeader::resetHeader(); }
    CCBScenePartsTutorialHeader* enter()
    {
        auto* header = dynamic_cast<CCBScenePartsTutorialHeader*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/obj/CCBScenePartsTutorialHeader.ccbi"));
        scene->addChild(header);
        return header;
    }
    template <class T = CCNode>
    static T* part(CCBScenePartsTutorialHeader* header, Part p)
    {
        return dynamic_cast<T*>(header->getChildren()->objectAtIndex(p));
    }
    static std::string text(CCBScenePartsTutorialHeader* header, Part p)
    {
        return part<CCLabelBMFont>(header, p)->getString();
    }
    void setPlayer(const std::string& fields)
    {
        loadSave("{\"player\": {\"usrId\": 1, \"rank\": 2, " + fields + "}}");
        SavePlayerData player;
        save()->getPlayerData(&player);
        save()->setStamina(player.stamina);
    }
};

TEST(TutorialHeaderGems, AWholeSumShowsNoDecimalsAndAFractionOne)
{
    const std::pair<double, const char*> cases[] = {{100, "100"}, {100.5, "100.5"}, {0, "0"}, {0.5, "0.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBScenePartsTutorialHeader::formatGemSum(c.first), c.second) << c.first;
    }
}

TEST_F(TutorialHeaderTest, GoldIsCappedAndGemsAreSummed)
{
    setPlayer(R"("coin": 12345678, "stone": 60, "fstone": 40, "stamina": 3, "staminaMax": 10)");
    CCBScenePartsTutorialHeader* header = enter();
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 9999999);
    EXPECT_EQ(text(header, kGems), "100");
    EXPECT_EQ(text(header, kLevel), "2");

    setPlayer(R"("coin": 500, "stone": 60, "fstone": 40, "stamina": 3, "staminaMax": 10)");
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 500) << "counts down by the difference";
}

TEST_F(TutorialHeaderTest, GaugesWithNothingToDivideByShowZero)
{
    // No rank table is loaded, so the rank has no row; the stamina maximum is 0.
    setPlayer(R"("exp": 50, "stamina": 5, "staminaMax": 0)");
    CCBScenePartsTutorialHeader* header = enter();
    host.advance(0.6f);
    EXPECT_FLOAT_EQ(part<CCBGaugeBarObj>(header, kExpGauge)->getNPercent(), 0.f);
    EXPECT_FLOAT_EQ(part<CCBGaugeBarObj>(header, kStaminaGauge)->getNPercent(), 0.f);
    EXPECT_EQ(text(header, kStaminaMax), "0");
}

TEST_F(TutorialHeaderTest, WithLiveUpdatesOffTheFixedRecordStays)
{
    setPlayer(R"("coin": 100, "stone": 1, "fstone": 2, "stamina": 5, "staminaMax": 10)");
    CCBScenePartsTutorialHeader* header = enter();
    CCBScenePartsTutorialHeader::setNowPlayerUpdate(false);
    SavePlayerData fixed;
    fixed.rank = 4;
    fixed.coin = 2000;
    fixed.stone = 10;
    fixed.fstone = 5;
    fixed.stamina = 8;
    fixed.staminaMax = 10;
    fixed.tutorial = 30;
    CCBScenePartsTutorialHeader::setFixingPlayerData(fixed);
    setPlayer(R"("coin": 900, "stone": 50, "fstone": 50, "stamina": 1, "staminaMax": 10)");
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 2000);
    EXPECT_EQ(part<CCBCountNumObj>(header, kStamina)->getNumber(), 8);
    EXPECT_EQ(text(header, kGems), "15");
    EXPECT_EQ(text(header, kLevel), "4");
    EXPECT_EQ(CCBScenePartsTutorialHeader::getShownPlayerData().tutorial, 30);

    CCBScenePartsTutorialHeader::resetHeader();
    header->removeFromParent();
    header = enter();
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 900) << "live again after the reset";
}

TEST_F(TutorialHeaderTest, TheMarksGetAndLoseTheGuideCursor)
{
    setPlayer(R"("stamina": 5, "staminaMax": 10)");
    CCBScenePartsTutorialHeader* header = enter();
    header->runAnimationMarkGold();
    ASSERT_EQ(header->getMarkGold()->getChildrenCount(), 1u);
    auto* cursor = dynamic_cast<CCBTutorialNavigateCursor*>(header->getMarkGold()->getChildren()->objectAtIndex(0));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getPosition(), CCPoint(30, 10)) << "at the mark's centre";
    EXPECT_EQ(header->getMarkCoin()->getChildrenCount(), 0u);
    header->runAnimationMarkCoin();
    header->stopAnimationMarkGold();
    EXPECT_EQ(header->getMarkGold()->getChildrenCount(), 0u);
    EXPECT_EQ(header->getMarkCoin()->getChildrenCount(), 1u);
}

} // namespace
} // namespace ccb_test
