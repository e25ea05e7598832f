// The friends hub: badges, one change per press, the out timeline by target, the kept list
// offset and the PvP entry's party request.

#include <gtest/gtest.h>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/friend/CCBSceneFriends.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "data/BadgeData.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

class FriendsHubTest : public SceneTest {
protected:
    FriendsHubTest()
    {
        CCBSceneFriends::m_bScrollSaveFlag = false;
        BadgeData::setNewFriendsCount(0);
        BadgeData::setNewMailCount(0);
        writeSceneFile(CCBObjIconBadge::kFile, "CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        writeSceneFile(CCBObjButtonXL::kFile, "CCBObjButtonXL", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
            file.root().add(SceneNode("CCBFile")
                                .member(kSceneTargetDocumentRoot, "_ccbMonsterCount")
                                .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
        });
        writeSceneFile("interface/scene/CCBSceneFriends.ccbi", "CCBSceneFriends", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneInQuest", "SceneOut", "SceneOutQuest"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 1.f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            file.root().add(SceneNode("CCBScenePartsCommonListView")
                                .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                .set("contentSize", SceneValue::size(320, 150)));
            for (const char* badge : {"_ccbNewFriendCount", "_ccbNewMailCount"}) {
                file.root().add(SceneNode("CCBFile")
                                    .member(kSceneTargetDocumentRoot, badge)
                                    .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
            }
        });
        for (const char* next : {"CCBSceneFriendsList.ccbi", "CCBSceneFriendsSearch.ccbi",
                                 "CCBSceneFriendsMailbox.ccbi", "CCBSceneFriendsSendMail.ccbi", "CCBSceneEtc.ccbi",
                                 "CCBSceneQuest.ccbi", "CCBSceneMyPage.ccbi", "pvp/CCBScenePvpTrialMenu.ccbi"}) {
            writeScene(next);
        }
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100}}");
    }
    ~FriendsHubTest() override
    {
        CCBSceneFriends::m_bScrollSaveFlag = false;
        PvpSetupManager::deleteInstance();
    }
    CCBSceneFriends* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneFriends*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    static std::string runningTimeline(CCBSceneFriends* hub)
    {
        const char* name = hub->getAnimationManager() ? hub->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static void footer(CCBSceneFriends* hub, const char* file)
    {
        hub->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(file)));
    }
    static std::string badgeText(CCBObjIconBadge* badge)
    {
        return badge && badge->getNumber() ? badge->getNumber()->getString() : "?";
    }
};

TEST_F(FriendsHubTest, TheBadgesShowTheNewCountsAndZeroWithNothingNew)
{
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(badgeText(hub->getNewFriendBadge()), "0");
    EXPECT_EQ(badgeText(hub->getNewMailBadge()), "0");
    for (int tag = 0; tag < CCBSceneFriends::kButtonCount; ++tag) {
        ASSERT_NE(hub->getMenuButton(tag), nullptr) << tag;
    }

    BadgeData::setNewFriendsCount(3);
    BadgeData::setNewMailCount(12);
    hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(badgeText(hub->getNewFriendBadge()), "3");
    EXPECT_EQ(badgeText(hub->getNewMailBadge()), "12");
    EXPECT_EQ(badgeText(hub->getMenuButton(0)->getBadge()), "3");
    EXPECT_EQ(badgeText(hub->getMenuButton(2)->getBadge()), "12");
    EXPECT_EQ(badgeText(hub->getMenuButton(1)->getBadge()), "0");
}

TEST_F(FriendsHubTest, OnlyTheFirstPressLeavesAndADragPressDoesNothing)
{
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    hub->getListView()->setTouchMoved(true);
    hub->pressedButton(hub->getMenuButton(2)->getButton(), 0);
    EXPECT_FALSE(hub->isLeaving());
    hub->getListView()->setTouchMoved(false);
    EXPECT_TRUE(sounds.empty());

    hub->pressedButton(hub->getMenuButton(1)->getButton(), 0);
    hub->pressedButton(hub->getMenuButton(2)->getButton(), 0);
    footer(hub, "CCBSceneQuest.ccbi");
    hub->pressedBack(nullptr);
    // Back sounds on every press; only the first change is taken.
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001", "se_00003"}));
    EXPECT_EQ(hub->getNextScene(), "CCBSceneFriendsSearch.ccbi");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneFriendsSearch.ccbi");
}

// Through the touch dispatcher the list hears the finger as well as the button, whose own touch
// end comes first: a tap leaves, a drag that moved the list does not.
TEST_F(FriendsHubTest, AFingerOnTheListLeavesOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        CCBSceneFriends* hub = open();
        ASSERT_NE(hub, nullptr);
        fingerOn(hub->getMenuButton(1)->getButton(), drag);
        EXPECT_EQ(hub->isLeaving(), drag == 0.f) << drag;
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), drag > 0.f ? "CCBSceneFriends.ccbi" : "CCBSceneFriendsSearch.ccbi") << drag;
    }
}

TEST_F(FriendsHubTest, QuestPlaysTheQuestOutTimelineEveryOtherTargetTheUsualOne)
{
    struct Case {
        const char* target;
        const char* timeline;
    };
    const Case cases[] = {{"CCBSceneQuest.ccbi", "SceneOutQuest"}, {"CCBSceneMyPage.ccbi", "SceneOut"}};
    for (const Case& c : cases) {
        CCBSceneFriends* hub = open();
        ASSERT_NE(hub, nullptr);
        footer(hub, c.target);
        EXPECT_EQ(runningTimeline(hub), c.timeline);
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.target);
    }
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    sounds.clear();
    hub->keyBackClicked();
    EXPECT_EQ(runningTimeline(hub), "SceneOut");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
}

TEST_F(FriendsHubTest, TheOffsetReturnsAfterTheMailboxButNotAfterBackOrFooter)
{
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    const CCPoint top = hub->getListView()->getContentOffset();
    EXPECT_FLOAT_EQ(top.y, hub->getListView()->minContainerOffset().y);
    const CCPoint scrolled(0.f, top.y + 40.f);
    hub->getListView()->setContentOffset(scrolled);
    hub->pressedButton(hub->getMenuButton(2)->getButton(), 0);
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), "CCBSceneFriendsMailbox.ccbi");

    hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getListView()->getContentOffset(), scrolled) << "back from the mailbox";
    hub->pressedButton(hub->getMenuButton(2)->getButton(), 0);
    host.advance(0.3f);
    hub = open();
    ASSERT_NE(hub, nullptr);
    hub->pressedBack(nullptr);
    host.advance(0.3f);
    hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getListView()->getContentOffset(), top) << "after back";

    hub->getListView()->setContentOffset(scrolled);
    hub->pressedButton(hub->getMenuButton(0)->getButton(), 0);
    host.advance(0.3f);
    hub = open();
    ASSERT_NE(hub, nullptr);
    footer(hub, "CCBSceneMyPage.ccbi");
    host.advance(0.3f);
    hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getListView()->getContentOffset(), top) << "after the footer";
}

TEST_F(FriendsHubTest, ThePvpEntryLoadsThePartiesBeforeThePvpMenuOpens)
{
    http->answer("pvp/party/get_party_list",
                 FakeHttpAnswer::respond("{\"result_code\": 1, \"pvp_user_info\": {\"rank\": 12}}"));
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    footer(hub, CCBSceneFriends::kPvpMenuScene);
    EXPECT_EQ(http->sent().size(), 0u) << "sent when the out timeline ends";
    http->hold(true);
    host.advance(0.3f);
    ASSERT_EQ(http->pending(), 1u);
    EXPECT_NE(http->pendingRequest(0).url.find("pvp/party/get_party_list"), std::string::npos);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi") << "the menu waits for the parties";
    http->hold(false);
    http->releaseAll();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), CCBSceneFriends::kPvpMenuScene);
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_EQ(PvpSetupManager::getInstance()->pvpUserRank, 12);

    http->answer("pvp/party/get_party_list", FakeHttpAnswer::failure());
    hub = open();
    ASSERT_NE(hub, nullptr);
    footer(hub, CCBSceneFriends::kPvpMenuScene);
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi") << "no PvP menu after a failure";
}

// The sample pack's hub builds its four buttons and binds both badges.
TEST_F(FriendsHubTest, TheSamplePacksHubBindsItsParts)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBSceneFriends* hub = open();
    ASSERT_NE(hub, nullptr);
    for (int tag = 0; tag < CCBSceneFriends::kButtonCount; ++tag) {
        EXPECT_NE(hub->getMenuButton(tag), nullptr) << tag;
    }
    EXPECT_NE(hub->getNewFriendBadge(), nullptr);
    EXPECT_NE(hub->getNewMailBadge(), nullptr);
}

} // namespace
} // namespace ccb_test
