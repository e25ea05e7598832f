// Skill rebirth against the local game server with the sample pack's screens: the load reply's
// values through the loading scene, the first-visit guide's flag request, and one skill rebirth
// from the base list through the slot, the material and the skill pick to the staging.

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillMatSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "data/SavePlayerData.h"
#include "data/TransmigrationSkillList.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBase = 12;      // Rock Golem, level 21, outside every party
constexpr int kMaterial = 11;  // Flame Pup, outside every party

class SkillRebirthRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        writeScene("CCBSceneRunProbe.ccbi");
        ASSERT_EQ(server.command(R"({"cmd":"skillrebirth"})"), "ok skillrebirth");
        CCBSceneTransmigrationSkill::initCompositeData();
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(picojson::array());
        CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(0);
        CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(0);
        TransmigrationSkillList::clear();
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationSkillStep(-1);
        CCBSceneTransmigrationSkill::initCompositeData();
        CCBSceneTransmigrationSkill::m_inventoryId = -1;
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class T> T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // The central load from the server handed to the loading scene's parser.
    void loadThroughTheLoadingScene()
    {
        TestScene* probe = runScene("CCBSceneRunProbe.ccbi");
        ASSERT_NE(probe, nullptr);
        CCBSceneLoading* loading = CCBSceneLoading::create();
        loading->retain();
        bool parsed = false;
        probe->onAnswer = [&](const KvHttpResponseData& reply) {
            KvHttpResponseData copy = reply;
            loading->parseResponseData(&copy);
            parsed = true;
        };
        picojson::array cmd{picojson::value("savedata"), picojson::value("transskillgold")};
        picojson::object body{{"cmd", picojson::value(cmd)}};
        ASSERT_EQ(probe->httpRequest("load", &body, probe, callfuncND_selector(TestScene::onReply)), 1);
        const bool answered = waitFor([&] { return parsed; });
        probe->onAnswer = nullptr;
        loading->release();
        ASSERT_TRUE(answered);
        TutorialManager::sharedTutorialManager()->initFirstTransmigrationSkillStep();
    }
    template <class T> CCSpriteMonsterIcon* iconOf(T* grid, int inventoryId)
    {
        return grid ? grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId)) : nullptr;
    }
};

TEST_F(SkillRebirthRoadTest, TheLoadReplysValuesReachTheStatics)
{
    loadThroughTheLoadingScene();
    EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::getOpenRankAdjustValue(), 0);
    EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::getSkillCampaignValue(), 0);
    EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggs().size(), 1u);
    EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(100000003), 2) << "the pair [2, 3]";
    EXPECT_EQ(TransmigrationSkillList::getTransSkillGoldData(3), 1000);
    savemonsterdata base;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(kBase, &base, false)) << "the server's box";
}

TEST_F(SkillRebirthRoadTest, ASkillRebirthFromTheBaseListToTheStaging)
{
    loadThroughTheLoadingScene();
    ASSERT_EQ(TutorialManager::sharedTutorialManager()->getFirstTransmigrationSkillStep(), 0) << "a first visit";
    // A player past the first rebirth: while its lesson is unfinished only the lesson's own
    // monsters could be materials.
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationSkillBaseSelect.ccbi", nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] {
        auto* scene = running<CCBSceneTransmigrationSkillBaseSelect>();
        return scene && scene->getSupportMessage() && scene->getSupportMessage()->isVisible();
    })) << current();
    auto* base = running<CCBSceneTransmigrationSkillBaseSelect>();
    for (int page = 0; page < 10 && base->getSupportMessage()->isVisible(); ++page) {
        base->ccTouchBegan(nullptr, nullptr);
    }
    ASSERT_TRUE(waitFor([&] { return !base->isGuideLocked(); })) << "the flag request answered";
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.first_transmigration_skill, 1);

    base->eventTouchEnd(iconOf(base->getGrid(), kBase), nullptr);
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneTransmigrationSkill>() != nullptr; })) << current();
    auto* skill = running<CCBSceneTransmigrationSkill>();
    EXPECT_EQ(skill->getEnableCode(), CCBSceneTransmigrationSkill::kSlotEmpty);
    skill->tapSlot(20);
    ASSERT_TRUE(waitFor([&] {
        auto* mat = running<CCBSceneTransmigrationSkillMatSelect>();
        return mat && mat->isTouchEnabled();
    })) << current();
    auto* mat = running<CCBSceneTransmigrationSkillMatSelect>();
    ASSERT_NE(iconOf(mat->getGrid(), kBase), nullptr);
    EXPECT_TRUE(iconOf(mat->getGrid(), kBase)->getUnselected()) << "the base is no material";
    mat->eventTouchEnd(iconOf(mat->getGrid(), kMaterial), nullptr);
    ASSERT_NE(mat->getConfirmDialog(), nullptr);
    mat->pressedDialogButtonName("pressedConfirmSkillYes");
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneTransmigrationSkill>() != nullptr; })) << current();
    skill = running<CCBSceneTransmigrationSkill>();
    ASSERT_EQ(skill->getEnableCode(), CCBSceneTransmigrationSkill::kEnable);

    skill->pressedDecide(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return skill->getDisplayMode() == 1; }));
    CCSpriteButtonSkillTrans* pick = nullptr;
    for (int entry = 4; entry < CCBSceneTransmigrationSkill::kSkillButtonCount && !pick; ++entry) {
        pick = skill->getSkillButton(entry);
    }
    ASSERT_NE(pick, nullptr) << "the lower stage's skill";
    skill->eventTouchEnd(pick, nullptr);
    EXPECT_EQ(skill->getKeepableSkillCount(), 0);
    skill->pressedDecideSkill(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return skill->getConfirmDialog() != nullptr; }));
    // The question says what happens to the level: halved, as the panel shows (20 to 10).
    EXPECT_EQ(itemText(skill->getConfirmDialog(), "text_2"), "Its level will be halved. Go on?");
    skill->pressedDialogButtonName("pressedConfirmSkillYes");
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneTransmigrationSkillStage>() != nullptr; })) << current();

    savemonsterdata reborn;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(kBase, &reborn, false));
    EXPECT_EQ(reborn.serialid, 100000003);
    EXPECT_EQ(reborn.lv, 11) << "halved, rounded up";
    EXPECT_EQ(reborn.skill[0], 101010002) << "the material's higher level of the family";
    EXPECT_EQ(reborn.skill[1], 102050001) << "the lower stage's skill";
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(kMaterial, &reborn, false)) << "the material is gone";
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 15200 - 1000);
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::s_SerialId_tran_skill, 100000003);

    // The staging's result dialog: three lines centred in its frame.
    auto* stage = running<CCBSceneTransmigrationSkillStage>();
    ASSERT_TRUE(waitFor([&] { return stage->getResultDialog() != nullptr; }));
    for (const char* line : {"text1", "text2", "text3"}) {
        DialogItemBaseObj* item = stage->getResultDialog()->getObjFromitemId(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(item->getDialogAlignment(), kDialogItemAlignCenter) << line << " is not centred in the frame";
    }
    // The base keeps its kind: the second line names the material it took its skills from.
    EXPECT_EQ(itemText(stage->getResultDialog(), "text2"), "took in the skills of Flame Pup!");
}

}  // namespace
}  // namespace ccb_test
