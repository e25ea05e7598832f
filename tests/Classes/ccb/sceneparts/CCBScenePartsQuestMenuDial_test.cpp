// The quest menu dial as the container of a list scroll view: which areas and quests become
// rows, the focus, scale and circle placement per frame, the snaps and the ticket texts.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/ccb/QuestMenuTest.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/KvCommon.h"
#include "data/CampaignDataList.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/QuestTicketDataList.h"
#include "data/SaveAreaData.h"
#include "data/SaveQuestData.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelProtocol.h"
#include "sprite/CCSpriteQuestDial.h"

using namespace engine;

namespace ccb_test {
namespace {

class Taps : public SpriteQuestDialDelegate {};

class QuestMenuDialTest : public QuestMenuTest {
protected:
    QuestMenuDialTest()
    {
        writeRowFile();
        view = CCBScenePartsListScrollView::create();
        view->setViewSize(CCSize(640, 220));
        dial = CCBScenePartsQuestMenuDial::create();
        dial->setContentSize(CCSize(640, 0));
        view->setContainer(dial);
        scene->addChild(view);
    }
    ~QuestMenuDialTest() override
    {
        CampaignDataList::campaignDataList.clear();
        GuerrillaTicketQuestList::clear();
        QuestTicketDataList::clear();
    }
    // Areas of world 2 (listed without save data), as many as asked.
    void buildWorldTwo(int areas)
    {
        std::string rows;
        for (int i = 1; i <= areas; ++i) {
            rows += std::string(i > 1 ? "," : "") + "\"" + std::to_string(200 + i) + "\": {\"name\": \"Area " +
                    std::to_string(i) + "\", \"world_id\": 2, \"area_no\": " + std::to_string(i) + "}";
        }
        loadMaster("{\"scenario\": {\"area_data\": {" + rows + "}}}");
        dial->reloadContainer();
        dial->initAreaMenu(2);
        dial->reloadContentSize();
    }
    CCBScenePartsQuestMenu* row(int index) { return dial->getFocusMenuIndex(index); }
    void scrollTo(float y)
    {
        view->setContentOffset(CCPoint(0, y), false);
        dial->update(0);
    }

    CCBScenePartsListScrollView* view = nullptr;
    CCBScenePartsQuestMenuDial* dial = nullptr;
};

TEST_F(QuestMenuDialTest, WithoutRowsTheDialIsTheBaseHeightAndFocusesNothing)
{
    dial->reloadContainer();
    EXPECT_EQ(dial->getContentSize().height, 220.f);
    EXPECT_EQ(dial->getFocusMenuIndex(-1), nullptr);
    EXPECT_EQ(dial->getFocusMenuIndex(0), nullptr);
    dial->update(0);
    EXPECT_EQ(dial->getFocusIndex(), 0);
}

TEST_F(QuestMenuDialTest, AreaRowsFollowTheFiltersAndTheirSaveStates)
{
    loadMaster(R"({"scenario": {"area_data": {
        "101": {"name": "Forest", "world_id": 1, "area_no": 3, "area_difficulty": 2, "location_id": "L1"},
        "102": {"name": "Unsaved", "world_id": 1},
        "103": {"name": "Ticket", "world_id": 1, "open_condition": 2},
        "104": {"name": "Lake", "world_id": 1, "area_no": 4}}}})");
    SaveAreaData cleared;
    cleared.state = 2;
    save()->setAreaData(101, &cleared);
    SaveAreaData fresh;
    fresh.state = 9;
    save()->setAreaData(103, &fresh);
    save()->setAreaData(104, &fresh);
    dial->reloadContainer();
    dial->initAreaMenu(1);
    dial->reloadContentSize();

    EXPECT_EQ(dial->getRowCount(), 2) << "the unsaved area and the disabled ticket take no index";
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(0)->m_id, 101);
    EXPECT_EQ(row(0)->m_locationId, "L1");
    EXPECT_EQ(row(0)->m_menuText, "Forest");
    EXPECT_TRUE(tagged(row(0), 3)->isVisible());
    EXPECT_FALSE(tagged(row(0), 2)->isVisible());
    EXPECT_EQ(tagged(row(0), 14)->getChildrenCount(), 1u) << "the area number with a difficulty";
    EXPECT_EQ(row(1)->m_id, 104);
    EXPECT_EQ(row(1)->getTag(), 1);
    EXPECT_FLOAT_EQ(row(1)->getPositionY(), 120.f);
    EXPECT_TRUE(tagged(row(1), 2)->isVisible());
    EXPECT_EQ(tagged(row(1), 14)->getChildrenCount(), 0u) << "no difficulty, no number";
    EXPECT_EQ(dial->getContentSize().height, 280.f);

    // An enabled, open ticket area is listed with its open text and no lock.
    QuestTicketData ticket;
    ticket.serialid = "103";
    ticket.start_time = ticket.end_time = -1;
    QuestTicketDataList::questTicketList.push_back(ticket);
    KvCommon::setServerClock(1000000);
    GuerrillaTicketQuestList::updateGuerrillaTicketData("103", 0, 1000000 + 7200);
    dial->reloadContainer();
    dial->initAreaMenu(1);
    EXPECT_EQ(dial->getRowCount(), 3);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->m_id, 103);
    EXPECT_FALSE(tagged(row(1), 15)->isVisible());
}

TEST_F(QuestMenuDialTest, RowsThatFailToLoadKeepTheirIndexAndTheDelegateReachesTheLoadedOnes)
{
    buildWorldTwo(3);
    Taps taps;
    dial->setDelegate(&taps);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dynamic_cast<CCSpriteQuestDial*>(tagged(row(k), 0))->getDelegate(), &taps);
    }

    res.write(CCBScenePartsQuestMenu::kFile, "not a scene file");
    dial->reloadContainer();
    dial->initAreaMenu(2);
    dial->reloadContentSize();
    EXPECT_EQ(dial->getRowCount(), 3);
    EXPECT_EQ(dial->getRows()->count(), 0u);
    EXPECT_EQ(dial->getChildrenCount(), 0u);
    EXPECT_EQ(dial->getContentSize().height, 220.f);
    dial->setDelegate(&taps);
    dial->update(0);
}

TEST_F(QuestMenuDialTest, FocusScaleAndPlacementFollowTheOffset)
{
    buildWorldTwo(5);
    scrollTo(0);
    EXPECT_EQ(dial->getFocusIndex(), 0);
    EXPECT_TRUE(row(0)->isSelect());
    EXPECT_FALSE(row(1)->isSelect());
    EXPECT_FLOAT_EQ(row(0)->_offsetNode->getPositionX(), 195.f);
    EXPECT_FLOAT_EQ(row(0)->_offsetNode->getScale(), 1.f);
    EXPECT_FLOAT_EQ(row(1)->_offsetNode->getPositionY(), 12.f);
    const float v = 90 + 30 + 12;
    EXPECT_NEAR(row(1)->_offsetNode->getPositionX(), 320 - std::sqrt(125.f * 125 - (v - 90) * (v - 90)), 0.01);
    EXPECT_FLOAT_EQ(row(4)->_offsetNode->getPositionX(), 445.f) << "beyond the radius";

    scrollTo(-13.5f);
    EXPECT_FLOAT_EQ(row(0)->_offsetNode->getScale(), 0.75f);
    scrollTo(-60);
    EXPECT_EQ(dial->getFocusIndex(), 2);
    EXPECT_FLOAT_EQ(row(1)->_offsetNode->getPositionY(), -12.f);
    EXPECT_TRUE(dynamic_cast<CCSpriteQuestDial*>(tagged(row(2), 0))->m_bTouchAccept);
    EXPECT_FALSE(dynamic_cast<CCSpriteQuestDial*>(tagged(row(0), 0))->m_bTouchAccept);

    const struct {
        float y;
        int focus;
    } overScrolled[] = {{44, 0}, {45, 1}, {74, 1}, {75, 2}};
    for (const auto& c : overScrolled) {
        scrollTo(c.y);
        EXPECT_EQ(dial->getFocusIndex(), c.focus) << c.y;
        EXPECT_FLOAT_EQ(row(c.focus)->_offsetNode->getScale(), 1.f) << "over-scrolled";
    }
}

TEST_F(QuestMenuDialTest, SnapsTakeTheirDistanceAtAHundredPointsPerSecondUpToAThirdOfASecond)
{
    buildWorldTwo(5);
    view->setContentOffset(CCPoint(0, -20), false);
    dial->fitScrollView(view);
    host.advance(0.05f);
    EXPECT_GT(dial->getPositionY(), -30.f);
    host.advance(0.06f);
    EXPECT_FLOAT_EQ(dial->getPositionY(), -30.f) << "10 points in 0.1 s";

    dial->fitScrollView(view, -90.f, false);
    host.advance(0.25f);
    EXPECT_GT(dial->getPositionY(), -90.f);
    host.advance(0.06f);
    EXPECT_FLOAT_EQ(dial->getPositionY(), -90.f) << "60 points in 0.3 s";

    dial->fitScrollView(view, row(2), true);
    EXPECT_FLOAT_EQ(dial->getPositionY(), -60.f);
    dial->fitScrollView(view, 10.f, true);
    dial->fitScrollView(view, -500.f, true);
    EXPECT_FLOAT_EQ(dial->getPositionY(), -60.f) << "outside the range: no snap";
}

TEST_F(QuestMenuDialTest, QuestRowsListSpecialKindsOnlyFirstOrWithAFreeStartAndHalveTheStamina)
{
    const char* quests = R"({"scenario": {"area_data": {"101": {"world_id": 1, "area_no": 3}},
        "quest_data": {
          "20000001": {"area_id": 101, "name": "A", "open_quest_id": %d, "stamina_cost": 5, "quest_no": 1},
          "20000002": {"area_id": 101, "name": "B", "stamina_cost": 5, "quest_no": 2},
          "30000003": {"area_id": 101, "name": "C", "stamina_cost": 5, "quest_no": 3},
          "80000004": {"area_id": 101, "name": "D", "stamina_cost": 5, "quest_no": 4},
          "99999999": {"area_id": 102, "name": "other area"}},
        "mission_group_data": {"1": {"id": 1, "quest_id": 20000001, "sort_no": 1},
                               "2": {"id": 2, "quest_id": 20000001, "sort_no": 2}}}})";
    const struct {
        int openQuest;
        std::vector<int> ids;
    } cases[] = {{7, {20000001, 80000004}}, {-1, {20000001, 20000002, 80000004}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openQuest);
        resetState();
        char master[2048];
        std::snprintf(master, sizeof master, quests, c.openQuest);
        loadMaster(master);
        SaveQuestData saved;
        saved.state = 2;
        save()->setQuestData(80000004, &saved);
        dial->reloadContainer();
        dial->initQuestMenu(101);
        ASSERT_EQ(dial->getRows()->count(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(row(int(i))->m_id, c.ids[i]);
        }
        EXPECT_EQ(tagged(row(0), 2)->isVisible(), c.openQuest != -1) << "NEW on an unsaved first row";
        EXPECT_TRUE(tagged(row(int(c.ids.size()) - 1), 3)->isVisible()) << "the saved, cleared quest";
        EXPECT_TRUE(tagged(row(0), 9)->isVisible() && tagged(row(0), 10)->isVisible()) << "two missions";
        EXPECT_FALSE(tagged(row(0), 11)->isVisible());
        EXPECT_EQ(tagged(row(0), 14)->getChildrenCount(), 3u) << "3, separator, 1";
    }

    writeStrings("\"CCBSCENEPARTSQUESTMENU_452_0\" = \"Stamina %d\";\n");
    KvCommon::setServerClock(5000);
    CampaignData half;
    half.area_id = 101;
    half.type = 2;
    half.commence_date = 0;
    half.complete_date = 10000;
    CampaignDataList::campaignDataList.push_back(half);
    dial->reloadContainer();
    dial->initQuestMenu(101);
    EXPECT_STREQ(dynamic_cast<CCLabelProtocol*>(tagged(row(0), 6))->getString(), "Stamina 2");
    CampaignDataList::campaignDataList.clear();
    dial->reloadContainer();
    dial->initQuestMenu(101);
    EXPECT_STREQ(dynamic_cast<CCLabelProtocol*>(tagged(row(0), 6))->getString(), "Stamina 5");
}

TEST_F(QuestMenuDialTest, TicketTextsFollowTheServerClock)
{
    writeStrings("\"DIALOGITEMTEXT_208_0\" = \" ticket\";\n"
                 "\"DIALOGITEMTEXT_209_0\" = \"Open\";\n"
                 "\"CCBSCENEPARTSQUESTMENUDIAL_887_0\" = \"%d h\";\n"
                 "\"CCBSCENEPARTSQUESTMENUDIAL_891_0\" = \"%d min\";\n"
                 "\"CCBSCENEPARTSQUESTMENUDIAL_895_0\" = \"%d s\";\n"
                 "\"CCBSCENEPARTSQUESTMENUDIAL_898_0_135\" = \"%s: %s\";\n");
    loadMaster(R"({"user": {"goods_data": {"1": {"serialid": 301, "name": "Gold key"}}}})");
    EXPECT_EQ(CCBScenePartsQuestMenuDial::getTicketQuestText("301"), "Gold key ticket");

    const int64_t now = int64_t{1} << 33;  // beyond 32 bits
    KvCommon::setServerClock(now);
    const struct {
        int64_t start, end;
        const char* text;
    } cases[] = {
        {now + 1, now + 9000, ""},        {now - 1, now + 7199, "Open: 1 h"}, {now, now + 3600, "Open: 1 h"},
        {now, now + 3599, "Open: 59 min"}, {now, now + 59, "Open: 0 s"},     {now - 100, now - 50, "Open: 0 s"},
    };
    for (const auto& c : cases) {
        GuerrillaTicketQuestList::clear();
        GuerrillaTicketQuestList::updateGuerrillaTicketData("301", c.start, c.end);
        EXPECT_EQ(CCBScenePartsQuestMenuDial::getTicketQuestTextOpen("301"), c.text) << c.end - now;
    }
}

} // namespace
} // namespace ccb_test
