// A rebirth against the local game server on the sample pack's screens: the base chosen, both
// material slots filled, a skill kept, "box/transmigration" answered and written into the save,
// then the staging back to the base selection.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationBaseSelect.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationMatSelect.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "common/JsonRead.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

// The fixture's base, a Tide Sprite at its maximum level, and its two Flame Pup materials.
constexpr int kBase = 20;
constexpr int kNewId = 23;

class RebirthRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        ASSERT_EQ(server.command(R"({"cmd":"rebirthbox"})"), "ok rebirthbox");
        // The client's copy of the same fixtures; the base leads the third team.
        picojson::value replies;
        picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/replies.json"));
        const picojson::object& extra = replies.get<picojson::object>().at("rebirth_box").get<picojson::object>();
        picojson::value master;
        picojson::parse(master, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        picojson::object& records = master.get<picojson::object>()["character"]
                                        .get<picojson::object>()["transmigration_data"]
                                        .get<picojson::object>();
        for (const auto& entry : extra.at("transmigration_data").get<picojson::object>()) {
            records[entry.first] = entry.second;
        }
        loadMaster(master.serialize());
        picojson::value box;
        picojson::parse(box, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        picojson::object& monsters = box.get<picojson::object>()["monster"].get<picojson::object>();
        for (const auto& entry : extra.at("monster").get<picojson::object>()) {
            monsters[entry.first] = entry.second;
        }
        picojson::value team;
        picojson::parse(team, R"({"leader": 20, "member1": -1, "member2": -1, "member3": -1, "member4": -1})");
        box.get<picojson::object>()["team"].get<picojson::object>()["0002"] = team;
        // A player past the first-rebirth tutorial.
        box.get<picojson::object>()["player"].get<picojson::object>()["first_transmigration"] = picojson::value(100.0);
        loadSave(box.serialize());

        // The sample pack's four rebirth screens.
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths(
            {testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigration::initCompositeData();
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
    }
    void TearDown() override
    {
        CCBSceneTransmigration::initCompositeData();
        SceneServerTest::TearDown();
    }
    template <class T> T* current()
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T> T* reach()
    {
        EXPECT_TRUE(waitFor([&] { return current<T>() != nullptr; }));
        host.advance(0.5f);
        return current<T>();
    }
    template <class T> static CCSpriteMonsterIcon* icon(T* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    // Fills the rebirth scene's slot with the monster through the material selection.
    CCBSceneTransmigration* fill(CCBSceneTransmigration* rebirth, int slot, int inventoryId)
    {
        rebirth->tapMaterialSlot(slot);
        auto* materials = reach<CCBSceneTransmigrationMatSelect>();
        EXPECT_NE(materials, nullptr);
        if (!materials) {
            return nullptr;
        }
        host.advance(0.6f);  // touches come on when "SceneIdle" ends
        CCSpriteMonsterIcon* target = icon(materials, inventoryId);
        materials->eventTouchEnd(target, nullptr);
        EXPECT_NE(materials->getConfirmDialog(), nullptr) << inventoryId;
        materials->pressedDialogButtonName("pressedConfirmSkillYes");
        return reach<CCBSceneTransmigration>();
    }
};

TEST_F(RebirthRoadTest, BaseSlotsSkillsAndTheRequestUpdateTheSave)
{
    // The server's parties as the client's: the base leads the third.
    picojson::value parties;
    picojson::parse(parties, R"({"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": 4, "member4": 6},
        "0001": {"leader": 4, "member1": 6, "member2": -1, "member3": -1, "member4": -1},
        "0002": {"leader": 20, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
        "0003": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
        "0004": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}})");
    picojson::object change;
    change["changeparty"] = parties;
    change["select_party"] = picojson::value("0000");
    ASSERT_EQ(JsonRead::num(post("box/changeparty", change), "result_code"), 1);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationBaseSelect.ccbi", "SceneIn", nullptr);
    auto* base = reach<CCBSceneTransmigrationBaseSelect>();
    ASSERT_NE(base, nullptr);
    base->pressedChange(nullptr);
    base->eventTouchEnd(icon(base, kBase), nullptr);
    auto* rebirth = reach<CCBSceneTransmigration>();
    ASSERT_NE(rebirth, nullptr);
    EXPECT_EQ(rebirth->isTransmigrationEnable(), 4);
    rebirth = fill(rebirth, 0, 21);
    ASSERT_NE(rebirth, nullptr);
    rebirth = fill(rebirth, 1, 22);
    ASSERT_NE(rebirth, nullptr);
    ASSERT_EQ(rebirth->isTransmigrationEnable(), 0);

    rebirth->pressedDecide(nullptr, 0);
    host.advance(0.6f);
    ASSERT_EQ(rebirth->getDisplayMode(), 1);
    EXPECT_EQ(rebirth->getKeepableSkillCount(), 1) << "the shared Fire Bolt is inherited, Healing Rain may be kept";
    CCSpriteButtonSkillTrans* keep = rebirth->getSkillButton(0);
    ASSERT_NE(keep, nullptr);
    keep->changeButtonImage();
    rebirth->eventTouchEnd(keep, nullptr);
    rebirth->pressedDecideSkill(nullptr, 0);
    host.advance(0.6f);
    ASSERT_NE(rebirth->getConfirmDialog(), nullptr);
    rebirth->pressedDialogButtonName("pressedConfirmSkillYes");
    ASSERT_TRUE(waitFor([&] { return current<CCBSceneTransmigrationStage>() != nullptr; }))
        << server.command(R"({"cmd":"log"})");

    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("material":[21,22])"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("transmigration":{"inventoryid":20,"skill":[101010001,102050001]})"), std::string::npos)
        << log;
    savemonsterdata reborn;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(kNewId, &reborn));
    EXPECT_EQ(reborn.serialid, 100000003);
    EXPECT_EQ(reborn.skill[1], 102050001);
    savemonsterdata gone;
    for (int id : {20, 21, 22}) {
        EXPECT_FALSE(save()->getMonsterDataFromInventoryId(id, &gone)) << id;
    }
    SaveTeamData team;
    save()->getTeamDataFromSlotId(2, &team);
    EXPECT_EQ(team.leader, kNewId);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 15200 - 600);
    EXPECT_EQ(CCBSceneTransmigrationStage::s_SerialId, 100000002);
    // The server's box agrees: the reborn monster under the same id with the kept skills, the base
    // and the materials gone.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    const size_t at = state.find(R"("0023":{"serialid":100000003,"lv":1,"exp":0)");
    ASSERT_NE(at, std::string::npos) << state;
    const std::string record = state.substr(at, state.find('}', at) - at);
    EXPECT_NE(record.find(R"("skill1":101010001,"skill2":102050001,"skill3":-1)"), std::string::npos) << record;
    for (const char* gone : {R"("0020":)", R"("0021":)", R"("0022":)"}) {
        EXPECT_EQ(state.find(gone), std::string::npos) << gone << "\n" << state;
    }
    EXPECT_NE(state.find(R"("coin":14600,)"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("0002":{"leader":23,"member1":-1)"), std::string::npos) << "the reborn leads\n" << state;

    // The staging's dialog, then a touch back to the base selection.
    auto* stage = reach<CCBSceneTransmigrationStage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(waitFor([&] { return stage->isDialogShown() && stage->getSoundState() == 2; }));
    stage->ccTouchBegan(nullptr, nullptr);
    EXPECT_NE(reach<CCBSceneTransmigrationBaseSelect>(), nullptr);
}

} // namespace
} // namespace ccb_test
