// The tutorial monster status from the sample pack: a kind shown from its serial id and level,
// the controls by the scene it returns to, the sale asked once or twice by rarity with the
// money capped, and leaving a monster that still carries its new mark at the pace it found.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kKind = 100000001;

class TutorialStatusTest : public ShopFamilyTest {
protected:
    TutorialStatusTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings("\"CCBSCENETUTORIALSTATUS_795_0\" = \"No skill\";\n");
        for (const char* back : {"CCBSceneWarriorSell", "CCBSceneMonsterList", "CCBSceneMyPage"}) {
            writeScene(std::string(back) + ".ccbi");
        }
        useKind(2);
        // 1 favourite, 2 in a team, 3 plain, 4 plain with the new mark.
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "coin": 12000000, "boxMax": 40},
                     "monster": {"0001": {"serialid": 100000001, "lv": 3, "exp": 0, "favorite": 1},
                                 "0002": {"serialid": 100000001, "lv": 3, "exp": 0},
                                 "0003": {"serialid": 100000001, "lv": 3, "exp": 0},
                                 "0004": {"serialid": 100000001, "lv": 3, "exp": 0, "getnew": 1}},
                     "team": {"0001": {"leader": 2, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
    }
    void useKind(int rarity)
    {
        std::string row = testing_support::slimeJson(kKind);
        row.replace(row.find("\"rarity\": 2"), 11, "\"rarity\": " + std::to_string(rarity));
        loadMaster("{\"character\": {\"monster_data\": {" + row + "}, \"power_up_data\": {}, \"skill_data\": {}}}");
    }
    CCBSceneTutorialStatus* open(CCDictionary* parameter)
    {
        return show<CCBSceneTutorialStatus>("CCBSceneTutorialStatus.ccbi", "SceneIn", 0.5f, parameter);
    }
    static std::string label(const CCBSceneTutorialStatus* scene, const char* name)
    {
        return scene->getNodes().getText(name);
    }
    static bool enabled(const CCBSceneTutorialStatus* scene, const char* name)
    {
        auto* button = scene->getNodes().as<CCControlButton>(name);
        return button && button->isEnabled();
    }
    void settle() { host.advance(0.5f); }
};

TEST_F(TutorialStatusTest, AKindWithoutAnInventoryIdIsShownAtItsLevelWithNoExperience)
{
    CCBSceneTutorialStatus* scene =
        open(CCBSceneTutorialStatus::createParameterFromSerialId(kKind, 12, "CCBSceneMyPage.ccbi", ""));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(label(scene, "_ccbLabelCaptionCharacterName"), "Slime");
    EXPECT_EQ(label(scene, "_ccbLabelLv"), "12");
    EXPECT_EQ(label(scene, "_ccbLabelExp"), "0");
    EXPECT_EQ(label(scene, "_ccbLabelMaxLv"), "50");
    EXPECT_EQ(label(scene, "_ccbLabelCaptionNo"), "7");
    EXPECT_EQ(label(scene, "_ccbLabelNextExp"), std::to_string(KvCommon::calcNextLvNeedExp(12, 1.f)));
    EXPECT_FALSE(scene->getNodes().isShown("_ccbSpriteGaugeExp")) << "no experience, no gauge";
    EXPECT_EQ(label(scene, "_ccbLabelHp"), std::to_string(QuorvathCommon::calcStatusParameter(12, 50, 10, 200, 100)));
    EXPECT_EQ(label(scene, "_ccbLabelSpd"), std::to_string(QuorvathCommon::calcStatusParameter(12, 50, 30, 80, 0)));
    EXPECT_EQ(label(scene, "_ccbLabelTokugi1"), "No skill") << "none of the kind's skills is in the master data";
    EXPECT_FALSE(scene->getNodes().isShown("_ccbFavorite"));
    EXPECT_FALSE(scene->getNodes().isShown("_ccbSell"));
    CCNode* holder = scene->getNodes().get("_ccbNodeCharacterPos");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(static_cast<CCNode*>(holder->getChildren()->objectAtIndex(0))->getScale(), 1.4f);
    scene->pressedDialogButtonName("dialog_sort_close");
    EXPECT_EQ(holder->getChildrenCount(), 1u) << "a refresh keeps the one figure";
}

TEST_F(TutorialStatusTest, TheControlsFollowTheSceneItReturnsTo)
{
    const struct {
        int inventoryId;
        const char* back;
        bool favorite, sell;
    } cases[] = {
        {3, "CCBSceneWarriorSell.ccbi", false, true},
        {2, "CCBSceneWarriorSell.ccbi", false, false},  // in a team
        {1, "CCBSceneWarriorSell.ccbi", false, false},  // a favourite
        {3, "CCBSceneMonsterList.ccbi", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.inventoryId) + " " + c.back);
        CCBSceneTutorialStatus* scene =
            open(CCBSceneTutorialStatus::createParameterFromInventoryId(c.inventoryId, c.back, "", false));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getNodes().isShown("_ccbFavorite"), c.favorite);
        EXPECT_EQ(enabled(scene, "_ccbButtonFavorite"), c.favorite);
        EXPECT_EQ(scene->getNodes().isShown("_ccbSell"), std::string(c.back) == "CCBSceneWarriorSell.ccbi");
        EXPECT_EQ(enabled(scene, "_ccbButtonSell"), c.sell);
    }
}

TEST_F(TutorialStatusTest, ARareMonsterIsAskedTwiceAndTheMoneySentIsCapped)
{
    for (int rarity : {3, 4}) {
        SCOPED_TRACE(rarity);
        useKind(rarity);
        http->answer("box/sell", FakeHttpAnswer::respond(R"({"result_code": 1, "gold": 9999999, "character": ["0003"]})"));
        PowerUpCompositeData composite;
        composite.materialInventoryIds[2] = 3;
        composite.materialInventoryIds[4] = 9;
        CCBScenePowerUp::setCompositeData(composite);
        CCBSceneTutorialStatus* scene =
            open(CCBSceneTutorialStatus::createParameterFromInventoryId(3, "CCBSceneWarriorSell.ccbi", "", false));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getSellValue(), 0) << "the per-kind sell value is never filled";
        scene->pressedButtonSell();
        settle();
        if (rarity > 3) {
            ASSERT_NE(scene->getWarningDialog(), nullptr);
            EXPECT_EQ(scene->getSellDialog(), nullptr);
            pressButton(scene->getWarningDialog(), "warning_yes");
            settle();
        } else {
            EXPECT_EQ(scene->getWarningDialog(), nullptr);
        }
        ASSERT_NE(scene->getSellDialog(), nullptr);
        pressButton(scene->getSellDialog(), "yes");
        host.advance(0.5f);
        const FakeHttpSent* sent = http->lastSent("box/sell");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find(R"("sell":{"character":["0003"]})"), std::string::npos) << sent->body;
        EXPECT_NE(sent->body.find(R"("player":{"money":9999999})"), std::string::npos) << sent->body;
        CCBScenePowerUp::getCompositeData(&composite);
        EXPECT_EQ(composite.materialInventoryIds[2], -1);
        EXPECT_EQ(composite.materialInventoryIds[4], 9);
        EXPECT_EQ(player().coin, 9999999);
        savemonsterdata gone;
        EXPECT_FALSE(save()->getMonsterDataFromInventoryId(3, &gone, false));
        ASSERT_NE(scene->getFinishDialog(), nullptr);
        pressButton(scene->getFinishDialog(), "ok");
        host.advance(0.6f);
        EXPECT_EQ(currentScene(), "CCBSceneWarriorSell.ccbi");
        http->clearSent();
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "coin": 12000000},
                     "monster": {"0003": {"serialid": 100000001, "lv": 3, "exp": 0}}})");
    }
}

TEST_F(TutorialStatusTest, LeavingAMonsterWithItsNewMarkClearsItFirst)
{
    http->answer("box/favorite", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneTutorialStatus* scene =
        open(CCBSceneTutorialStatus::createParameterFromInventoryId(4, "CCBSceneMonsterList.ccbi", "", false));
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(host.director()->getScheduler()->getTimeScale(), 0.8f) << "the figure moves slower";
    scene->pressedBack();
    host.advance(0.1f);
    const FakeHttpSent* sent = http->lastSent("box/favorite");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("favorite":{"character":{"0004":0}})"), std::string::npos) << sent->body;
    savemonsterdata owned;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(4, &owned, false));
    EXPECT_FALSE(owned.getnew);
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneMonsterList.ccbi");
    EXPECT_FLOAT_EQ(host.director()->getScheduler()->getTimeScale(), 1.f) << "the next scene keeps its own pace";
}

} // namespace
} // namespace ccb_test
