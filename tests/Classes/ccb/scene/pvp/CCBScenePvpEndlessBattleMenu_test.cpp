// The endless battle menu: the events open at the server clock (both ends included), none
// back to the top menu, one straight to its detail, more as rows; a row press opens the
// detail once.

#include <gtest/gtest.h>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "common/KvCommon.h"
#include "engine/base/CCClock.h"
#include "engine/network/FakeHttpTransport.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int64_t kNow = 1000000;

std::string event(int id, int64_t start, int64_t end)
{
    return "{\"campaign_id\": " + std::to_string(id) + ", \"name\": \"Event " + std::to_string(id) +
           "\", \"icon_path\": \"\", \"highest_win_chain\": 3, \"max_battle_count\": 50, \"start_time\": " +
           std::to_string(start) + ", \"end_time\": " + std::to_string(end) + "}";
}

class PvpEndlessMenuTest : public PvpMenuTest {
protected:
    PvpEndlessMenuTest()
    {
        loadPlayer(30);
        writeSceneFile("interface/scene/pvp/CCBScenePvpEndlessBattleMenu.ccbi", "CCBScenePvpEndlessBattleMenu",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.1f);
                           file.addSequence("SceneOut", 0.2f);
                           file.addSequence("SceneOutQuest", 0.2f);
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCBScenePartsCommonListView")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 292.8f)));
                       });
        for (const char* next : {"pvp/CCBScenePvpTrialMenu.ccbi", "pvp/CCBScenePvpEndlessDetailMenu.ccbi"}) {
            writeScene(next);
        }
    }
    void answer(const std::vector<std::string>& events)
    {
        std::string list;
        for (const std::string& e : events) {
            list += (list.empty() ? "" : ", ") + e;
        }
        http->answer("pvp/load/getEndlessBattleInfo",
                     FakeHttpAnswer::respond("{\"result_code\": 1, \"endlessbattle_info\": {\"campaign_data_array\": [" +
                                             list + "]}}"));
    }
    CCBScenePvpEndlessBattleMenu* open()
    {
        // The wall clock at a whole second, so that the clock does not turn while the reply comes.
        Clock::setWallClockBase(1700000000000LL - static_cast<int64_t>(Clock::now() * 1000.0));
        KvCommon::setServerClock(kNow);
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessBattleMenu::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.1f);
        return runningAs<CCBScenePvpEndlessBattleMenu>();
    }
    static std::vector<CCBObjButtonXL*> rows(CCBScenePvpEndlessBattleMenu* menu)
    {
        std::vector<CCBObjButtonXL*> out;
        CCNode* container = menu->getListView() ? menu->getListView()->getContainer() : nullptr;
        CCArray* children = container ? container->getChildren() : nullptr;
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            if (auto* button = dynamic_cast<CCBObjButtonXL*>(children->objectAtIndex(i))) {
                out.push_back(button);
            }
        }
        return out;
    }
};

TEST_F(PvpEndlessMenuTest, TheOpenEventsDecideBetweenTheTopMenuTheDetailAndTheList)
{
    struct Case {
        const char* what;
        std::vector<std::string> events;
        const char* next;  // "" stays on the list
        int selected;
    };
    const std::vector<Case> cases = {
        {"no event", {}, "pvp/CCBScenePvpTrialMenu.ccbi", 0},
        {"ended or not started", {event(1, kNow - 100, kNow - 1), event(2, kNow + 1, kNow + 100)},
         "pvp/CCBScenePvpTrialMenu.ccbi", 0},
        {"one open among several", {event(1, kNow - 100, kNow - 1), event(2, kNow, kNow + 100)},
         "pvp/CCBScenePvpEndlessDetailMenu.ccbi", 2},
        {"end on the clock", {event(3, kNow - 100, kNow)}, "pvp/CCBScenePvpEndlessDetailMenu.ccbi", 3},
        {"two open", {event(4, kNow - 100, kNow + 100), event(5, kNow, kNow)}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.events);
        CCBScenePvpEndlessBattleMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getNextScene(), c.next);
        EXPECT_EQ(menu->getRowCount(), *c.next ? 0 : 2);
        EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, c.selected);
        host.advance(0.3f);
        if (*c.next) {
            EXPECT_EQ(shownScene(), c.next);
        }
    }
}

TEST_F(PvpEndlessMenuTest, TwoRowsSitInOrderAndOnlyTheFirstStillPressOpensTheDetail)
{
    answer({event(4, kNow - 100, kNow + 100), event(5, kNow, kNow + 100)});
    CCBScenePvpEndlessBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    host.advance(0.4f);
    std::vector<CCBObjButtonXL*> buttons = rows(menu);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getTag(), 4);
    EXPECT_FLOAT_EQ(buttons[0]->getPosition().y, 96.f);
    EXPECT_FLOAT_EQ(buttons[1]->getPosition().y, 32.f);
    EXPECT_FLOAT_EQ(menu->getListView()->getContentSize().height, 128.f);

    fingerOn(buttons[1], 40.f);
    EXPECT_FALSE(menu->isLeaving()) << "a drag is no press";
    sounds.clear();
    menu->pressedButton(buttons[1], 0);
    menu->pressedButton(buttons[0], 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, 5);
    EXPECT_EQ(menu->getNextScene(), "pvp/CCBScenePvpEndlessDetailMenu.ccbi");
}

TEST_F(PvpEndlessMenuTest, BackLeavesForTheTopMenuButNotWhileARequestIsPending)
{
    answer({event(4, kNow - 100, kNow + 100), event(5, kNow, kNow + 100)});
    http->hold(true);
    CCBScenePvpEndlessBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->keyBackClicked();
    EXPECT_FALSE(menu->isLeaving());
    http->hold(false);
    http->releaseAll();
    host.advance(0.4f);
    menu->keyBackClicked();
    EXPECT_EQ(menu->getNextScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

} // namespace
} // namespace ccb_test
