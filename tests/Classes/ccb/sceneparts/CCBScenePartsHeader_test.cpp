// The header: stamina gauge and timer, caps, count-ups that continue across screens, live
// updates against fixed records, and the balloon.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

// The header's parts in the order its file lists them.
enum Part {
    kLevel, kGold, kStamina, kStaminaMax, kTimer, kCaption, kStaminaGauge, kExpGauge, kTouch, kBalloon, kBalloonFrame
};

class HeaderTest : public WidgetTest {
protected:
    HeaderTest()
    {
        // One header on the screen, as in the game: the values it follows are class-wide.
        scene->header()->removeFromParent();
        writeWidget("CCBScenePartsHeader", [](SceneFileWriter& file) {
            const std::pair<const char*, const char*> parts[] = {
                {"CCLabelBMFont", "_ccbLabelLevel"},        {"CCBCountNumObj", "_ccbLabelGold"},
                {"CCBCountNumObj", "_ccbLabelStaminaCrt"},  {"CCLabelBMFont", "_ccbLabelStaminaMax"},
                {"CCNode", "_ccbLabelHealTimeNode"},        {"CCLabelBMFont", "_ccbSpriteHealTime"},
                {"CCBGaugeBarObj", "_ccbSpriteStaminaGauge"}, {"CCBGaugeBarObj", "_ccbSpriteExpGauge"},
                {"TouchLayer", "_ccbLayerHeader"},          {"CCNode", "_ccbStatusInfoLeft"},
                {"CCScale9Sprite", "_ccbLeftOutFrame"},
            };
            for (const auto& part : parts) {
                SceneNode node(part.first);
                node.member(kSceneTargetDocumentRoot, part.second);
                if (std::string(part.second) == "_ccbLayerHeader") {
                    node.set("contentSize", SceneValue::size(320, 40));
                }
                file.root().add(node);
            }
        });
    }
    CCBScenePartsHeader* enter()
    {
        auto* header = dynamic_cast<CCBScenePartsHeader*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBScenePartsHeader.ccbi"));
        scene->addChild(header);
        return header;
    }
    template <class T = CCNode>
    static T* part(CCBScenePartsHeader* header, Part p)
    {
        return dynamic_cast<T*>(header->getChildren()->objectAtIndex(p));
    }
    static std::string text(CCBScenePartsHeader* header, Part p)
    {
        return part<CCLabelBMFont>(header, p)->getString();
    }
    void setPlayer(int rank, int exp, int stamina, int staminaMax, int coin)
    {
        loadSave("{\"player\": {\"usrId\": 1, \"rank\": " + std::to_string(rank) + ", \"exp\": " + std::to_string(exp) +
                 ", \"stamina\": " + std::to_string(stamina) + ", \"staminaMax\": " + std::to_string(staminaMax) +
                 ", \"coin\": " + std::to_string(coin) + ", \"stone\": 7, \"fstone\": 5}}");
        save()->setStamina(stamina);
    }
};

TEST_F(HeaderTest, StaminaBelowTheMaximumShowsTheTimerAndAFullOneTheFullCaption)
{
    setPlayer(3, 0, 0, 50, 0);
    CCBScenePartsHeader* header = enter();
    EXPECT_FALSE(part(header, kStaminaGauge)->isVisible()) << "no stamina, no gauge";
    EXPECT_TRUE(part(header, kTimer)->isVisible());
    EXPECT_EQ(part(header, kCaption)->getPosition(), CCPoint(5, 15.6f));
    EXPECT_EQ(text(header, kStaminaMax), "50");
    EXPECT_EQ(text(header, kLevel), "3");

    setPlayer(3, 0, 50, 50, 0);
    host.tick();
    EXPECT_FALSE(part(header, kTimer)->isVisible());
    EXPECT_EQ(part(header, kCaption)->getPosition(), CCPoint(7, 15.6f));
    host.advance(0.6f);
    EXPECT_TRUE(part(header, kStaminaGauge)->isVisible());
    EXPECT_EQ(part<CCBCountNumObj>(header, kStamina)->getNumber(), 50) << "counted up";
    EXPECT_FLOAT_EQ(part<CCBGaugeBarObj>(header, kStaminaGauge)->getNPercent(), 100.f);
}

TEST_F(HeaderTest, RankAndGoldAreCappedAndAFallInGoldWaitsForTheNextEntry)
{
    setPlayer(1000, 0, 1, 10, 12345678);
    CCBScenePartsHeader* header = enter();
    EXPECT_EQ(text(header, kLevel), "999");
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 9999999);
    EXPECT_EQ(text(header, kGold), "9999999");

    setPlayer(1, 0, 1, 10, 500);
    header->removeFromParent();
    header = enter();
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 500);
    setPlayer(1, 0, 1, 10, 300);
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 500) << "a fall is not shown";
    setPlayer(1, 0, 1, 10, 800);
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 800) << "a rise counts to the record";
}

TEST_F(HeaderTest, WithLiveUpdatesOffOnlyAFixedRecordChangesTheStrip)
{
    setPlayer(2, 0, 5, 10, 100);
    CCBScenePartsHeader* header = enter();
    CCBScenePartsHeader::setNowPlayerUpdate(false);
    setPlayer(2, 0, 9, 10, 900);
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kStamina)->getNumber(), 5);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 100);

    SavePlayerData fixed;
    fixed.rank = 4;
    fixed.stamina = 7;
    fixed.staminaMax = 10;
    fixed.coin = 150;
    CCBScenePartsHeader::setFixingPlayerData(fixed);
    host.advance(0.5f);
    header->updateStatusHeader();
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kStamina)->getNumber(), 7);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 150);
    EXPECT_EQ(text(header, kLevel), "4");
    CCBScenePartsHeader::setNowPlayerUpdate(true);
    host.advance(0.5f);
    EXPECT_EQ(part<CCBCountNumObj>(header, kGold)->getNumber(), 900);
}

TEST_F(HeaderTest, TheBalloonOpensWhereTheTouchIsAndWidensWithTheExperience)
{
    setPlayer(1, 12345, 1, 10, 0);
    CCBScenePartsHeader* header = enter();
    part(header, kBalloon)->setVisible(false);
    header->touchLayerBegin(CCPoint(176, 460));
    EXPECT_TRUE(part(header, kBalloon)->isVisible());
    EXPECT_EQ(part(header, kBalloon)->getPosition(), CCPoint(-156, 0.13f));
    header->touchLayerMove(CCPoint(175, 460));
    EXPECT_EQ(part(header, kBalloon)->getPosition(), CCPoint(8, 0.13f));
    EXPECT_EQ(part<CCScale9Sprite>(header, kBalloonFrame)->getPreferredSize(), CCSize(148, 56));
    header->touchLayerEnd(CCPoint(175, 460));
    EXPECT_FALSE(part(header, kBalloon)->isVisible());
}

TEST_F(HeaderTest, TheNextScreensHeaderGoesOnWithoutACountUp)
{
    setPlayer(1, 0, 4, 10, 200);
    CCBScenePartsHeader* first = enter();
    host.advance(0.5f);
    first->removeFromParent();
    CCBScenePartsHeader* second = enter();
    EXPECT_EQ(part<CCBCountNumObj>(second, kStamina)->getNumber(), 4);
    EXPECT_FALSE(part<CCBCountNumObj>(second, kStamina)->isCounting());
    EXPECT_FALSE(part<CCBCountNumObj>(second, kGold)->isCounting());
}

} // namespace
} // namespace ccb_test
