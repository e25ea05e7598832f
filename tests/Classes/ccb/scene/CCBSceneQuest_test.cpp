// The quest selection scene: the progress it releases on entry and the release sequences, the
// stamina ceiling and the departure for helper selection, the dial's arrows, focus and cursor,
// the warp and world changes, the return to an area view, and the world textures.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/QuestSceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBPartyObject.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/KvCommon.h"
#include "common/TexturePhaseOuter.h"
#include "data/MissionManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

bool inOrder(const std::vector<int>& seen, const std::vector<int>& wanted)
{
    auto at = seen.begin();
    for (int state : wanted) {
        at = std::find(at, seen.end(), state);
        if (at == seen.end()) {
            return false;
        }
    }
    return true;
}

std::string join(const std::vector<int>& states)
{
    std::string out;
    for (int s : states) {
        out += std::to_string(s) + " ";
    }
    return out;
}

struct ReleaseCase {
    const char* name;
    int world;
    const char* quests;
    const char* areas;
    std::vector<std::pair<int, int>> questStates;  // quest id, state after entry
    std::vector<std::pair<int, int>> areaStates;   // area id, state after entry
    std::vector<int> sequence;                      // states in order before the dial idles
};

class QuestReleaseTest : public QuestSceneTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(QuestReleaseTest, EntryReleasesTheProgressAndPlaysItsSequence)
{
    const ReleaseCase& c = GetParam();
    writeStrings("\"CCBSCENEPARTSCAPTION_18_0\" = \"Quests\";\n");
    CCBSceneQuest::s_questSelection.worldId = c.world;
    loadProgress(c.quests, c.areas);
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    const std::vector<int> seen = runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle) << join(seen);
    EXPECT_TRUE(inOrder(seen, c.sequence)) << join(seen);
    for (auto [id, state] : c.questStates) {
        EXPECT_EQ(questState(id), state) << "quest " << id;
    }
    for (auto [id, state] : c.areaStates) {
        EXPECT_EQ(areaState(id), state) << "area " << id;
    }
    EXPECT_TRUE(quest->isDialTouchEnabled());
    EXPECT_TRUE(quest->getScrollView()->isTouchEnabled()) << "the dial scrolls once it idles";
    ASSERT_NE(quest->getCaption()->getCaptionLabel(), nullptr);
    EXPECT_STREQ(quest->getCaption()->getCaptionLabel()->getString(), "Quests") << "the caption shows its key's text";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, QuestReleaseTest,
    testing::Values(
        ReleaseCase{"MenuQuestOpensTheSecondWorld", 1,
                    R"("10010101": {"state": 2}, "10010201": {"state": 2}, "10010301": {"state": 2}, "10020101": {"state": 1})",
                    R"("1": {"state": 2}, "2": {"state": 1})",
                    {{44010101, 9}, {44010201, 9}},
                    {{401, 9}},
                    {13, 14, 15, 16}},
        ReleaseCase{"WarpReleaseBehindTheHole", 3, R"("10150501": {"state": 2})", R"("18": {"state": 0})",
                    {},
                    {{16, 1}, {17, 1}, {18, 9}},
                    {13, 14, 0, 1, 2, 16}},
        ReleaseCase{"ChainOpensTheNextAreaOnlyWhenAllAreCleared", 4,
                    R"("44010101": {"state": 2}, "44010201": {"state": 2})", R"("401": {"state": 2})",
                    {{44020101, 9}},
                    {{402, 9}},
                    {13, 16}},
        ReleaseCase{"ChainWaitsForTheLastQuest", 4, R"("44010101": {"state": 2}, "44010201": {"state": 1})",
                    R"("401": {"state": 1})",
                    {{44020101, -1}},
                    {{402, -1}},
                    {13, 16}}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(QuestSceneTest, AQuestReleasedInAnotherAreaMovesToWorldOneAndPlaysTheAreaRelease)
{
    writeQuestScene(2.f);  // an entry still running when the release could begin
    CCBSceneQuest::s_questSelection.worldId = 1;
    CCBSceneQuest::s_questSelection.areaId = 2;
    loadProgress(R"("10010101": {"state": 2}, "10010201": {"state": 2}, "10010301": {"state": 2})", R"("1": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, 1);
    EXPECT_TRUE(StateManager::showNewInfo);
    EXPECT_EQ(questState(10020101), 9);
    EXPECT_EQ(areaState(2), 9);
    const std::vector<int> seen = runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    EXPECT_TRUE(inOrder(seen, {13, 14, 3, 4, 5, 6, 7, 15, 16})) << join(seen);
    ASSERT_NE(quest->getDial(), nullptr);
    EXPECT_EQ(quest->getDial()->getRowCount(), 2);
    EXPECT_TRUE(quest->getDial()->getFocusMenuIndex(1)->isVisible()) << "the new area's row is shown";
    // The release waited for the entry's timeline, whose end turns the back key on.
    EXPECT_TRUE(quest->isKeypadEnabled()) << join(seen);
}

// A return to area 1's view finds area 2 opened but not yet released, while an area of a higher
// id (the warp hole 16) is listed too: the release names area 2, its row and its record, and a
// second return plays nothing.
TEST_F(QuestSceneTest, AnAreaReleasedOnTheReturnIsKeptAsReleasedWhenAHigherAreaIsListed)
{
    const char* cleared = R"("10010101": {"state": 2}, "10010201": {"state": 2}, "10010301": {"state": 2}, "10020101": {"state": 9})";
    loadProgress(cleared, R"("1": {"state": 2}, "2": {"state": 0}, "16": {"state": 1})", R"({"area": 1, "quest": 10010301})");
    rememberQuest(10010301, 2);
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    const std::vector<int> seen = runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    ASSERT_TRUE(inOrder(seen, {13, 14, 3, 4, 5, 6, 7, 15, 16})) << join(seen);
    EXPECT_EQ(areaState(2), 9);
    EXPECT_EQ(areaState(3), -1) << "no record for an area the release did not open";
    EXPECT_EQ(areaState(16), 1);
    ASSERT_NE(quest->getDial(), nullptr);
    ASSERT_EQ(quest->getDial()->getRowCount(), 3);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, 1) << "the focus stays on the row before the new one";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(quest->getDial()->getFocusMenuIndex(i)->isVisible()) << "row " << i;
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00138"), 1);

    // Back from area 1's next quest: the selection names area 1 again.
    openScene<engine::CCNode>("CCBSceneMyPage.ccbi");
    sounds.clear();
    CCBSceneQuest::s_questSelection.areaId = 1;
    SaveQuestInfoData info = questInfo();
    info.area = 1;
    info.quest = 10010301;
    save()->setQuestInfoData(&info);
    rememberQuest(10010301, 2);
    quest = openQuest();
    ASSERT_NE(quest, nullptr);
    const std::vector<int> again = runUntil(quest, CCBSceneQuest::kStateQuestDialIdle);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle) << join(again);
    EXPECT_FALSE(inOrder(again, {3})) << join(again);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00138"), 0);
    EXPECT_EQ(areaState(2), 9);
}

// ---- The stamina cost and the departure ----

TEST_F(QuestSceneTest, TheStaminaCostTruncatesTheCampaignRate)
{
    CampaignData half;
    half.area_id = 1;
    half.type = 2;
    half.commence_date = 0;
    half.complete_date = 4000000000LL;
    CampaignDataList::campaignDataList.push_back(half);
    EXPECT_EQ(CCBSceneQuest::staminaCostOf(3, 1), 1);
    EXPECT_EQ(CCBSceneQuest::staminaCostOf(3, 2), 3);
    EXPECT_EQ(CCBSceneQuest::staminaCostOf(7, 1), 3);
}

class QuestSelectionDialTest : public QuestSceneTest {
protected:
    // Entry straight into the area view of area 1 at that quest, until its dial idles.
    CCBSceneQuest* openAreaView(int questId, int questIndex,
                                const char* quests = R"("10010101": {"state": 2}, "10010201": {"state": 2}, "10010301": {"state": 1})")
    {
        rememberQuest(questId, questIndex);
        loadProgress(quests, R"("1": {"state": 1})",
                     R"({"area": 1, "quest": )" + std::to_string(questId) + "}");
        CCBSceneQuest* quest = openQuest();
        if (quest) {
            runUntil(quest, CCBSceneQuest::kStateQuestDialIdle);
            host.advance(0.5f);  // the dial's snap
        }
        return quest;
    }
};

TEST_F(QuestSelectionDialTest, AQuestAboveTheStaminaCeilingOpensItsDialogEvenAtFullStamina)
{
    CCBSceneQuest* quest = openAreaView(10010301, 2);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    EXPECT_TRUE(quest->isOpenAreaViewOnEntry());
    EXPECT_EQ(CCBSceneQuest::s_questSelection.questId, 10010301);
    ASSERT_TRUE(quest->isDialTouchEnabled());
    ASSERT_FALSE(quest->getScrollView()->getMoveFlag());
    quest->eventDialTouch(nullptr);
    ASSERT_NE(quest->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(quest->getDialog()), std::vector<std::string>{"StaminaUpperShortage_Ok"});
    EXPECT_EQ(quest->getDialog()->getAnimeType(), kDialogAnimeSlideFromRight);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle) << "it stays";
    settle();
    pressButton(quest->getDialog(), "StaminaUpperShortage_Ok");
    EXPECT_EQ(quest->getDialog(), nullptr);
    EXPECT_TRUE(quest->isDialTouchEnabled());
}

TEST_F(QuestSelectionDialTest, ATappedQuestDepartsForHelperSelectionWithTheSavedSelection)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    quest->eventDialTouch(nullptr);
    EXPECT_EQ(quest->getDialog(), nullptr);
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneQuest.ccbi");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuestFriendsHelp.ccbi");
    const SaveQuestInfoData info = questInfo();
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, 10010201);
    EXPECT_EQ(info.team, 0);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00001"), sounds.end());
}

TEST_F(QuestSelectionDialTest, LeavingForAnyOtherSceneClearsTheSavedSelection)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(questInfo().area, 1);
    static const char kHome[] = "CCBSceneMyPage.ccbi";
    quest->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(kHome)));
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), kHome);
    EXPECT_EQ(questInfo().area, 0);
    EXPECT_EQ(questInfo().quest, 0);
    StateAreaAndQuest* remembered = StateManager::findByWorldAreaid(1, 1);
    ASSERT_NE(remembered, nullptr) << "the dial's selection is remembered";
    EXPECT_EQ(remembered->questId, 10010201);
}

TEST_F(QuestSelectionDialTest, ReturningWithASavedAreaReopensTheAreaViewAtTheRememberedQuest)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    EXPECT_NE(quest->getAreaMap(), nullptr);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.questId, 10010201);
    EXPECT_EQ(quest->getDial()->getFocusIndex(), 1);
}

TEST_F(QuestSelectionDialTest, AnAreaOpenedAfterTheReturnFocusesItsNewestQuestWhenNothingIsRemembered)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    quest->pressedBack(nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
    host.advance(1.f);
    StateManager::StateAreaQuestInfos.clear();
    quest->eventDialTouch(nullptr);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateOpenArea);
    runUntil(quest, CCBSceneQuest::kStateQuestDialIdle);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.questIndex, 2) << "the request to open the area view ended with the area dial";
    EXPECT_EQ(CCBSceneQuest::s_questSelection.questId, 10010301);
}

// ---- The dial ----

TEST_F(QuestSceneTest, TheArrowsShowWhereRowsLie)
{
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1}, "2": {"state": 1}, "16": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    ASSERT_EQ(quest->getDial()->getRowCount(), 3);
    struct Case {
        int index;
        bool up;
        bool down;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        CCBSceneQuest::s_questSelection.areaIndex = c.index;
        quest->updateDialArrow();
        EXPECT_EQ(quest->getArrowUp()->isVisible(), c.up) << c.index;
        EXPECT_EQ(quest->getArrowDown()->isVisible(), c.down) << c.index;
    }
}

TEST_F(QuestSceneTest, ASingleRowShowsNoArrows)
{
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    ASSERT_EQ(quest->getDial()->getRowCount(), 1);
    EXPECT_FALSE(quest->getArrowUp()->isVisible());
    EXPECT_FALSE(quest->getArrowDown()->isVisible());
}

TEST_F(QuestSceneTest, AFocusChangeMovesTheViewWalksTheMarkerAndClicks)
{
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1}, "2": {"state": 1})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    host.advance(1.f);
    sounds.clear();
    CCBScenePartsQuestMenuDial* dial = quest->getDial();
    dial->fitScrollView(quest->getScrollView(), dial->getFocusMenuIndex(1), true);
    host.tick(2);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaIndex, 1);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00105"), 1);
    EXPECT_GT(quest->getWorldMap()->numberOfRunningActions(), 0u) << "the view moves";
    EXPECT_TRUE(quest->getPartyObject()->isMoving());
    EXPECT_EQ(quest->getPartyObject()->getParent(), static_cast<CCNode*>(quest->getWorldMap()));
}

TEST_F(QuestSceneTest, TheCursorAngleFollowsTheDialWithinItsLimits)
{
    struct Case {
        float dialY;
        float rowY;
        float angle;
    };
    for (const Case& c : {Case{0, 90, 0}, Case{40, 90, 22}, Case{-20, 90, -11}, Case{100, 90, 24}, Case{-300, 90, -24}}) {
        EXPECT_FLOAT_EQ(CCBSceneQuest::cursorAngleFor(c.dialY, c.rowY), c.angle) << c.dialY;
    }
}

// ---- Worlds ----

TEST_F(QuestSceneTest, TheWarpHolesTravelBetweenWorldsWithoutAnAreaView)
{
    struct Case {
        int world;
        int area;
        int areaIndex;
        int toWorld;
        int toArea;
    };
    for (const Case& c : {Case{1, 16, 2, 3, 1}, Case{3, 17, 0, 1, 16}}) {
        CCBSceneQuest::s_questSelection.reset();
        CCBSceneQuest::s_questSelection.worldId = c.world;
        loadProgress(R"("10150501": {"state": 2}, "10010101": {"state": 1}, "30180101": {"state": 1})",
                     R"("1": {"state": 1}, "2": {"state": 1}, "16": {"state": 1}, "17": {"state": 1}, "18": {"state": 1})");
        CCBSceneQuest* quest = openQuest();
        ASSERT_NE(quest, nullptr);
        runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
        CCBScenePartsQuestMenuDial* dial = quest->getDial();
        dial->fitScrollView(quest->getScrollView(), dial->getFocusMenuIndex(c.areaIndex), true);
        host.advance(0.5f);
        ASSERT_EQ(CCBSceneQuest::s_questSelection.areaId, c.area);
        quest->eventDialTouch(nullptr);
        EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateIdle);
        EXPECT_EQ(CCBSceneQuest::s_questSelection.worldId, c.toWorld);
        EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, c.toArea);
        for (int i = 0; i < 120 && running<CCBSceneQuest>() == quest; ++i) {
            EXPECT_EQ(quest->getAreaMap(), nullptr);
            host.tick();
        }
        CCBSceneQuest* next = running<CCBSceneQuest>();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, quest) << "the scene opens again";
        runUntil(next, CCBSceneQuest::kStateAreaDialIdle);
        EXPECT_EQ(next->getState(), CCBSceneQuest::kStateAreaDialIdle);
    }
}

TEST_F(QuestSceneTest, TheWorldButtonFollowsTheMasterData)
{
    // Special areas of world 2 open or not, the second world's first quest or not.
    struct Case {
        bool special;
        bool second;
        int from;
        int to;
    };
    const Case cases[] = {{true, true, 1, 2}, {false, true, 1, 4}, {false, true, 3, 4}, {false, false, 1, 1},
                          {true, true, 2, 4},  {true, false, 2, 1}, {true, true, 4, 1}};
    for (const Case& c : cases) {
        std::string master = R"({"scenario": {"area_data": {)";
        master += c.special ? R"("201": {"name": "Event", "world_id": 2})" : R"("1": {"name": "Meadow", "world_id": 1})";
        master += R"(}, "quest_data": {)";
        master += c.second ? R"("44010101": {"name": "Gate", "area_id": 401})" : "";
        master += "}}}";
        loadMaster(master);
        EXPECT_EQ(CCBSceneQuest::nextWorldOf(c.from), c.to) << c.from << " " << c.special << c.second;
    }
}

TEST_F(QuestSceneTest, WorldTwoWithoutSpecialAreasFallsBackToWorldOne)
{
    CCBSceneQuest::s_questSelection.worldId = 2;
    CCBSceneQuest::s_questSelection.areaId = 201;
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})", R"({"area": 201, "quest": 20101})");
    CCBSceneQuest* quest = openQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.worldId, 1);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, 1);
    EXPECT_TRUE(StateManager::showNewInfo);
    EXPECT_EQ(questInfo().area, 0);
    EXPECT_NE(quest->getWorldMap(), nullptr) << "world 1's map";
}

TEST_F(QuestSelectionDialTest, TheWorldTexturesLeaveInTheQuestDialAndReturnOnTheWayBack)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    EXPECT_NE(CCBSceneQuest::texturePhaseOuter1, nullptr);
    quest->pressedBack(nullptr);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateCloseArea);
    host.tick();
    EXPECT_EQ(CCBSceneQuest::texturePhaseOuter1, nullptr);
    runUntil(quest, CCBSceneQuest::kStateAreaDialIdle);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
}

// ---- The special-quest list ----

TEST_F(QuestSceneTest, TheSpecialListDepartsWithTheFixedQuestAndComesBackToTheQuestScene)
{
    loadProgress(R"("10010101": {"state": 1})", R"("1": {"state": 1})", R"({"area": 2, "quest": 10020101, "team": 3, "selectFriend": 9})");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    auto* extra = openScene<CCBSceneQuestExtra>(CCBSceneQuestExtra::kFile);
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(extra->getDial(), nullptr);
    EXPECT_EQ(extra->getDial()->getRowCount(), 0);
    extra->pressedFocusButton(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(manager->getCurrentSceneName(), "CCBSceneQuestFriendsHelp.ccbi");
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneQuestExtra.ccbi");
    const SaveQuestInfoData info = questInfo();
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, 10010301);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_EQ(info.team, 3) << "other fields kept";

    extra = openScene<CCBSceneQuestExtra>(CCBSceneQuestExtra::kFile);
    ASSERT_NE(extra, nullptr);
    extra->keyBackClicked();
    host.tick(2);
    EXPECT_NE(running<CCBSceneQuest>(), nullptr);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

TEST_F(QuestSelectionDialTest, ALongTapOpensTheQuestsMissionsAndTheBackKeyClosesThem)
{
    CCBSceneQuest* quest = openAreaView(10010201, 1);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    quest->eventDialLongTouch(nullptr);
    MissionParam param;
    MissionManager::sharedMissionManager()->getParam(param);
    EXPECT_EQ(param.firstQuestId, 10010201);
    ASSERT_TRUE(quest->getMissionWindow()->isVisible());
    host.advance(0.3f);
    EXPECT_FLOAT_EQ(quest->getMissionWindow()->getScale(), 1.f);
    EXPECT_FALSE(quest->isDialTouchEnabled());
    quest->keyBackClicked();
    host.advance(0.2f);
    EXPECT_FALSE(quest->getMissionWindow()->isVisible());
    EXPECT_TRUE(quest->isDialTouchEnabled());
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle) << "the back key only closed the window";
}

} // namespace
} // namespace ccb_test
