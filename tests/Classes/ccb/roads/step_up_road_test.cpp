// A step-up against the local game server with the sample pack's screens: the base picked,
// confirmed, the material picked, the skills decided and confirmed, "box/stepup" answered and
// written to the save, the staging played and the result showing the reply's gains.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpBaseSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUpConfirm.h"
#include "ccb/scene/stepup/CCBSceneStepUpMatSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUpResult.h"
#include "ccb/scene/stepup/CCBSceneStepUpStage.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace ccb_test {
namespace {

using namespace engine;

// A second Flame Pup for the box: the material of the fixture's 0002.
const char* const kMaterial = R"({"serialid": 100000001, "lv": 3, "exp": 0, "step": 0, "name": "Flame Pup",)"
                              R"( "skill1": 101010001, "skill2": 0, "skill3": 0, "skill4": 0, "favorite": 0,)"
                              R"( "getnew": 0, "gettime": 1767225400, "max_hp": 130, "max_mp": 32, "atk": 42,)"
                              R"( "def": 31, "spd": 26, "int": 11})";

class StepUpRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        ASSERT_EQ(server.command(std::string(R"({"cmd":"ownmonster","id":"0007","monster":)") + kMaterial + "}"),
                  "ok ownmonster");
        picojson::value material;
        picojson::parse(material, std::string(kMaterial));
        picojson::value saved;
        picojson::parse(saved, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        saved.get<picojson::object>()["monster"].get<picojson::object>()["0007"] = material;
        saved.get<picojson::object>()["player"].get<picojson::object>()["first_stepup"] = picojson::value(1.0);
        loadSave(saved.serialize());
        writeScene("CCBSceneMyPage.ccbi");
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        CCBSceneStepUp::setCompositeResultData(StepUpResultData());
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class T>
    T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T> static CCSpriteMonsterIcon* icon(T* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        return grid ? grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId)) : nullptr;
    }
    bool idle(CCLayer* scene) { return waitFor([&] { return scene->isTouchEnabled(); }); }
};

TEST_F(StepUpRoadTest, TheChainRunsFromTheBaseToTheResultWithTheRepliesValues)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUpBaseSelect.ccbi", "SceneIn", nullptr);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUpBaseSelect>() != nullptr; }));
    auto* base = running<CCBSceneStepUpBaseSelect>();
    ASSERT_TRUE(idle(base));
    ASSERT_NE(icon(base, 2), nullptr);
    base->eventTouchEnd(icon(base, 2), nullptr);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUpConfirm>() != nullptr; })) << current();

    auto* confirm = running<CCBSceneStepUpConfirm>();
    ASSERT_TRUE(idle(confirm));
    confirm->pressedYes(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUpMatSelect>() != nullptr; })) << current();

    auto* materials = running<CCBSceneStepUpMatSelect>();
    ASSERT_TRUE(idle(materials));
    ASSERT_NE(icon(materials, 7), nullptr);
    materials->eventTouchEnd(icon(materials, 7), nullptr);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUp>() != nullptr; })) << current();

    auto* stepUp = running<CCBSceneStepUp>();
    ASSERT_TRUE(idle(stepUp));
    stepUp->pressedPowerUp(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return stepUp->getPage() == 1 && stepUp->isTouchEnabled(); }));
    EXPECT_EQ(stepUp->getFreeSlots(), 0) << "both of the pair's skills are the kind's own";
    stepUp->pressedDecideSkill(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return stepUp->getConfirmDialog() && stepUp->getConfirmDialog()->isOpen(); }));
    // The plus values gained are those the confirmation predicted from base and material.
    StepUpMonsterData baseGains;
    StepUpMonsterData materialGains;
    CCBSceneStepUp::calcParameterPlus(2, baseGains);
    CCBSceneStepUp::calcParameterPlus(7, materialGains);
    const int gained = baseGains.hp + materialGains.hp;
    stepUp->pressedDialogButtonName("pressedConfirmSkillYes");
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUpStage>() != nullptr; })) << current();

    savemonsterdata after;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &after));
    EXPECT_EQ(after.step, 1);
    EXPECT_EQ(after.hpPlus, gained);
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(7, &gone));
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 15200 - 100);
    EXPECT_EQ(CCBSceneStepUpStage::s_CompositeData.baseKindId, 100000001);

    // The staging: taps skip the show, then after the fanfare one tap opens the result.
    auto* stage = running<CCBSceneStepUpStage>();
    stage->ccTouchBegan(nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return stage->isLeaveEnabled(); }));
    stage->ccTouchBegan(nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneStepUpResult>() != nullptr; })) << current();
    auto* result = running<CCBSceneStepUpResult>();
    CCNode* gains = nullptr;
    for (CCObject* child : result->getChildren()->data()) {
        if (static_cast<CCNode*>(child)->getLookupName() == "_ccbNodeDstStatus") {
            gains = static_cast<CCNode*>(child);
        }
    }
    ASSERT_NE(gains, nullptr);
    auto* hp = dynamic_cast<CCLabelBMFont*>(gains->getChildByTag(1));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(std::string(hp->getString()), "+ " + std::to_string(gained));

    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("box/stepup"), std::string::npos) << log;
}

} // namespace
} // namespace ccb_test
