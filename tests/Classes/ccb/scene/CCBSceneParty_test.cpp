// The party editor on screen: the endless carousel, the change check, removal and saving,
// the leave warning and the working copy across a picker trip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kSave =
    R"({"player": {"teamSlot": 1, "tutorial": 1000},
        "monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000001, "lv": 1},
                    "0003": {"serialid": 100000001, "lv": 1}},
        "team": {"0000": {"leader": 1, "member1": 2, "member2": -1, "member3": -1, "member4": -1},
                 "0001": {"leader": 2, "member1": 3, "member2": -1, "member3": -1, "member4": -1},
                 "0002": {"leader": 3, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0003": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0004": {"leader": 2, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})";

void write(const testing_support::TempDir& res, const SceneFileWriter& writer, const std::string& name)
{
    std::vector<unsigned char> bytes = writer.bytes();
    res.write(name, std::string(bytes.begin(), bytes.end()));
}

SceneNode member(const char* type, const std::string& name)
{
    return SceneNode(type).member(kSceneTargetDocumentRoot, name);
}

class PartySceneTest : public SceneTest {
protected:
    PartySceneTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) +
                   "}, \"power_up_data\": {}}}");
        loadSave(kSave);
        SceneFileWriter panel("CCBScenePartsPartyPanel");
        SceneNode thumbnails = member("CCNode", "_ccbThumbnails");
        SceneNode removes = member("CCNode", "_removeButtons");
        for (int position = 0; position < 5; ++position) {
            thumbnails.add(SceneNode("CCSprite").set("tag", SceneValue::integer(position)));
            removes.add(SceneNode("CCControlButton")
                            .set("tag", SceneValue::integer(position + 1))
                            .set("ccControl", SceneValue::blockCCControl("pressedRemove:", kSceneTargetDocumentRoot, 32)));
        }
        panel.root().add(thumbnails);
        panel.root().add(removes);
        panel.root().add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
        panel.root().add(member("CCSpriteButtonBase", "_ccbSpriteRight"));
        write(res, panel, CCBScenePartsPartyPanel::kFile);

        SceneFileWriter scene("CCBSceneParty");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
            scene.addSequence(timeline, 0.2f);
        }
        scene.chain("SceneIn", "SceneIdle");
        SceneNode& root = scene.root();
        root.add(member("CCBScenePartsHeader", "_ccbHeader"));
        root.add(member("CCBScenePartsFooter", "_ccbFooter"));
        root.add(member("CCBScenePartsCaption", "_ccbCaption"));
        root.add(member("CCNode", "_ccbNodePanel"));
        root.add(member("CCNode", "_ccbPanels"));
        root.add(member("CCLayerColor", "_ccbLayerBlack"));
        for (int mark = 1; mark <= 5; ++mark) {
            root.add(member("CCSprite", "_ccbSpritePageOn" + std::to_string(mark)));
        }
        root.add(member("CCControlButton", "_buttonAllChange"));
        root.add(member("CCControlButton", "_buttonConfirmChange"));
        root.add(member("CCLabelBMFont", "_ccbConfirmChangeMessage"));
        write(res, scene, "interface/scene/CCBSceneParty.ccbi");
        for (const char* next : {"CCBSceneMonster.ccbi", "CCBScenePartySelect.ccbi", "CCBSceneMyPage.ccbi",
                                 "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPARTY_1278_0\" = \"changed\";\n\"CCBSCENEPARTY_1284_0\" = \"unchanged\";\n");
    }
    ~PartySceneTest() override
    {
        for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
            CCBSceneParty::setLocalPartyData(slot, SavePartyData());
        }
        CCBSceneParty::m_nSlot = CCBSceneParty::m_nFirstSlot = 0;
        CCBSceneParty::m_bChangePartyData = false;
        CCBSceneParty::m_selectCastType = CCBSceneParty::m_selectMemberId = -1;
    }
    // Opens the editor and waits for its carousel; fresh with the parameter 1.
    CCBSceneParty* open(bool fresh)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneParty.ccbi", "SceneIn",
                                                            fresh ? CCInteger::create(1) : nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* party = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneParty*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(party, nullptr);
        EXPECT_TRUE(party && party->getCarousel());
        return party;
    }
    std::string runningSceneName()
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        return layer ? layer->getSceneName() : "";
    }
    static SavePartyData local(int slot)
    {
        SavePartyData party;
        CCBSceneParty::getLocalPartyData(slot, &party);
        return party;
    }
    static CCControlButton* removeButton(CCBSceneParty* scene, int tag)
    {
        CCScrollLayer* carousel = scene->getCarousel();
        auto* page = static_cast<CCNode*>(carousel->getPages()->objectAtIndex(carousel->getCurrentScreen()));
        auto* panel = static_cast<CCBScenePartsPartyPanel*>(page->getChildByTag(CCBSceneParty::kPagePanelTag));
        return static_cast<CCControlButton*>(panel->getRemoveButtons()->getChildByTag(tag));
    }
};

TEST_F(PartySceneTest, TheCarouselWrapsBothWaysAndASlotChangeAloneIsAChange)
{
    CCBSceneParty* scene = open(true);
    ASSERT_NE(scene, nullptr);
    CCScrollLayer* carousel = scene->getCarousel();
    EXPECT_EQ(CCBSceneParty::m_nSlot, 1);
    EXPECT_EQ(carousel->getTotalScreens(), 7u);
    EXPECT_EQ(carousel->getCurrentScreen(), 2u);
    EXPECT_FALSE(scene->getConfirmButton()->isEnabled());

    struct Turn {
        unsigned int landed;
        int slot;
        unsigned int page;
    } turns[] = {{1, 0, 1}, {0, 4, 5}, {6, 0, 1}, {5, 4, 5}, {6, 0, 1}};
    for (const Turn& turn : turns) {
        scene->scrollLayerScrollingStarted(carousel);
        carousel->selectPage(static_cast<int>(turn.landed));
        scene->scrollLayerScrolledToPageNumber(carousel, turn.landed);
        EXPECT_EQ(CCBSceneParty::m_nSlot, turn.slot) << turn.landed;
        EXPECT_EQ(carousel->getCurrentScreen(), turn.page) << turn.landed;
    }
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled()) << "slot 0 is not the loaded slot 1";

    // Saving the slot change sends it as "select_party".
    http->answer("box/changeparty", FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1800000000})"));
    scene->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    settle();
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(0.5f);
    const FakeHttpSent* sent = http->lastSent("box/changeparty");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("select_party":"0000")"), std::string::npos) << sent->body;
    host.advance(0.5f);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.teamSlot, 0);
    EXPECT_EQ(runningSceneName(), "CCBSceneMonster.ccbi");
}

TEST_F(PartySceneTest, RemovingTheLeaderMarksAChangeAndTheSaveSendsTheSavedLeader)
{
    CCBSceneParty* scene = open(true);
    ASSERT_NE(scene, nullptr);
    const int hp = local(1).hp;
    scene->pressedRemove(removeButton(scene, 1));
    EXPECT_EQ(local(1).leader, -1);
    EXPECT_EQ(local(1).hp, hp) << "a removal recomputes nothing";
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled());

    scene->openConfirmDialog();
    settle();
    EXPECT_FALSE(itemText(scene->getConfirmDialog(), "info_2").empty()) << "the no-leader warning";

    picojson::object body;
    CCBSceneParty::createPostData(body);
    EXPECT_EQ(body["changeparty"].get<picojson::object>()["0001"].get<picojson::object>()["leader"].get<double>(), 2);
}

TEST_F(PartySceneTest, LeavingWithChangesWarnsWhileAPickerTripKeepsTheEditsAndAFreshEntryDropsThem)
{
    CCBSceneParty* scene = open(true);
    ASSERT_NE(scene, nullptr);
    scene->pressedRemove(removeButton(scene, 2));
    scene->pressedBack(nullptr);
    settle();
    ASSERT_NE(scene->getWarningDialog(), nullptr);
    EXPECT_TRUE(scene->getWarningDialog()->isOpen());
    scene->pressedDialogButtonName("warning_no");
    settle();
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled());

    // A member tap goes to the single picker without a warning.
    CCNode* icon = CCNode::create();
    icon->setTag(0);
    scene->eventTouchEnd(icon, nullptr);
    EXPECT_EQ(CCBSceneParty::m_selectCastType, 0);
    EXPECT_EQ(CCBSceneParty::m_selectMemberId, 2);
    host.advance(0.5f);
    EXPECT_EQ(runningSceneName(), "CCBScenePartySelect.ccbi");

    scene = open(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(local(1).member1, -1) << "the edit is kept";
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled());
    scene = open(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(local(1).member1, 3) << "a fresh entry reloads";
    EXPECT_FALSE(scene->getConfirmButton()->isEnabled());
}

TEST_F(PartySceneTest, AFailedSaveKeepsTheCopyAndItsOkLeavesForMyPageWithTheMarksCleared)
{
    CCBSceneParty* scene = open(true);
    ASSERT_NE(scene, nullptr);
    scene->pressedRemove(removeButton(scene, 2));
    http->answer("box/changeparty", FakeHttpAnswer::failure());
    scene->openConfirmDialog();
    settle();
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    SavePartyData saved;
    save()->getPartyDataMemberFromSlotId(1, &saved);
    EXPECT_EQ(saved.member1, 3) << "nothing stored";
    scene->pressedDialogButtonName("http_errdig_ok");
    EXPECT_FALSE(CCBSceneParty::isChanged());
    host.advance(0.5f);
    EXPECT_EQ(runningSceneName(), "CCBSceneMyPage.ccbi");
}

TEST_F(PartySceneTest, ReleaseAllEmptiesTheSlotOnYesAndTheBackKeyAnswersAnOpenConfirmWithNo)
{
    CCBSceneParty* scene = open(true);
    ASSERT_NE(scene, nullptr);
    scene->pressedReset(nullptr, CCControlEventTouchUpInside);
    settle();
    ASSERT_NE(scene->getResetDialog(), nullptr);
    EXPECT_TRUE(scene->getResetDialog()->isOpen());
    scene->pressedDialogButtonName("no");
    EXPECT_EQ(local(1).leader, 2);
    scene->pressedReset(nullptr, CCControlEventTouchUpInside);
    settle();
    scene->pressedDialogButtonName("yes");
    settle();
    EXPECT_EQ(local(1).leader, -1);
    EXPECT_EQ(local(1).member1, -1);
    EXPECT_FALSE(scene->getResetDialog()->isOpen());
    EXPECT_TRUE(CCBSceneParty::m_bChangePartyData);
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled()) << "the release can be saved at once";

    scene->openConfirmDialog();
    settle();
    ASSERT_TRUE(scene->getConfirmDialog()->isOpen());
    scene->keyBackClicked();
    settle();
    EXPECT_FALSE(scene->getConfirmDialog()->isOpen());
    EXPECT_TRUE(scene->getConfirmButton()->isEnabled()) << "still changed";
    EXPECT_EQ(http->lastSent("box/changeparty"), nullptr);
}

} // namespace
} // namespace ccb_test
