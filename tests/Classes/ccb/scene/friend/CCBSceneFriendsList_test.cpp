// The friend list scene: when entry fetches, the new marks across a refetch and on leaving,
// the sort steps, the favourite bodies and flag, the removal of the last friend and the empty
// list's count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/KvCommon.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"

namespace ccb_test {
namespace {

using namespace engine;
using List = CCBSceneFriendsList;

constexpr int64_t kNow = 1800000000;

std::string friendJson(int id, const char* name, int favorite, int isNew)
{
    return "\"" + std::to_string(id) + "\": {\"usrId\": " + std::to_string(id) + ", \"name\": \"" + name +
           "\", \"friend\": 1, \"rank\": " + std::to_string(id) + ", \"favorite\": " + std::to_string(favorite) +
           ", \"newfriend\": " + std::to_string(isNew) + ", \"leader\": {\"serialid\": 100000001, \"lv\": 5}}";
}

std::string listReply(const std::vector<std::string>& friends)
{
    std::string rows;
    for (const std::string& f : friends) {
        rows += (rows.empty() ? "" : ", ") + f;
    }
    return "{\"result_code\": 1, \"friendlist\": {" + rows + "}}";
}


class FriendsListSceneTest : public FriendSceneTest<List> {
protected:
    FriendsListSceneTest()
    {
        resetShared();
        SceneFileWriter row("CCBScenePartsButtonFriend");
        for (const char* timeline : {"SceneIn", "SceneOut", "SceneIdle"}) {
            row.addSequence(timeline, 0.1f);
        }
        row.root().set("contentSize", SceneValue::size(290, 60));
        for (const char* name : {"m_ccbUserRank", "m_ccbUserName"}) {
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
        row.root().add(SceneNode("CCControlButton")
                           .member(kSceneTargetDocumentRoot, "m_ccbButton")
                           .set("preferedSize", SceneValue::size(100, 40))
                           .set("title|1", SceneValue::string("row")));
        writeFile(res, CCBScenePartsButtonFriend::kFile, row);
        writeFriendPopUp("interface/sceneparts/TestPopFriend.ccbi");
        SceneFileWriter list("CCBScenePartsListFriendList");
        list.root().set("contentSize", SceneValue::size(320, 275));
        writeFile(res, "interface/sceneparts/TestFriendList.ccbi", list);

        writeListScene("CCBSceneFriendsList", "interface/sceneparts/TestFriendList.ccbi",
                       {"SceneIdle", "SceneOutQuest", "SceneToStatus", "SceneToFriendDetail"}, [](SceneNode& root) {
                           root.add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
                           for (const char* member : {"_ccbScenePartsPopStatus", "_ccbScenePartsPopOkiniStatus"}) {
                               root.add(SceneNode("CCBFile")
                                            .member(kSceneTargetDocumentRoot, member)
                                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestPopFriend.ccbi")));
                           }
                       });
        startAt(kNow, R"({"player": {"usrId": 10001, "friendMax": 30, "tutorial": 100}})");
    }
    ~FriendsListSceneTest() override { resetShared(); }
    static void resetShared()
    {
        FriendList::setFriendlist({});
        FriendList::last_updatetime = 0;
        FriendList::is_forceUpdate = false;
        List::m_GuestList.clear();
        List::keepSortTarget = 0;
        BadgeData::setNewFriendsCount(0);
    }
    List* open(const std::string& reply) { return openWith("load/friendlist", reply); }
    // The friend's row pressed and its pop-up brought in.
    void openPopUp(List* scene, int userId)
    {
        for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(scene->getList())) {
            if (friendrows::intValue(row->getUserInfo(), "userId") == userId) {
                scene->selectFriendList(row);
                host.advance(0.5f);
                ASSERT_TRUE(scene->isPopShown());
                return;
            }
        }
        FAIL() << "no row of " << userId;
    }
    static int storedFlag(int userId, int GuestUserData::*field)
    {
        for (const GuestUserData& g : FriendList::getFriendlist()) {
            if (g.userId == userId) {
                return g.*field;
            }
        }
        return -1;
    }
};

TEST_F(FriendsListSceneTest, EntryFetchesWhenTheStoredListIsStaleOrMarked)
{
    const std::string reply = listReply({friendJson(11, "Ann", 0, 0)});
    ASSERT_NE(open(reply), nullptr);
    EXPECT_EQ(sentTo("load/friendlist"), 1u) << "never fetched";
    EXPECT_EQ(http->lastSent("load/friendlist")->body.find("friend"), std::string::npos);
    const struct {
        int64_t age;
        bool force;
        bool fetches;
    } cases[] = {{3599, false, false}, {3600, false, true}, {10, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        http->clearSent();
        FriendList::last_updatetime = static_cast<int>(KvCommon::getUnixTime() - c.age);
        FriendList::is_forceUpdate = c.force;
        ASSERT_NE(open(reply), nullptr);
        EXPECT_EQ(sentTo("load/friendlist"), c.fetches ? 1u : 0u) << c.age << " " << c.force;
        EXPECT_FALSE(FriendList::is_forceUpdate);
        EXPECT_EQ(List::m_GuestList.size(), 1u);
    }

    // A refused favourite or removal marks the list stale.
    for (const char* path : {"friend/favorite", "friend/delete"}) {
        FriendList::last_updatetime = KvCommon::getUnixTime();
        List* scene = open(reply);
        ASSERT_NE(scene, nullptr);
        openPopUp(scene, 11);
        http->answerOnce(path, FakeHttpAnswer::respond("{\"result_code\": 2}"));
        if (std::string(path) == "friend/favorite") {
            scene->pressedButtonTop(nullptr, 0);
        } else {
            scene->pressedButtonThird(nullptr, 0);
            scene->pressedDialogButtonName("_deleteQuestionYes");
        }
        host.advance(0.5f);
        EXPECT_EQ(sentTo(path), 1u);
        EXPECT_TRUE(FriendList::is_forceUpdate) << path;
        http->clearSent();
    }
}

// Fetched or taken from the stored list, every friend's row is shown once the list comes in.
TEST_F(FriendsListSceneTest, EveryFriendsRowIsShownOnceTheListComesIn)
{
    const std::string reply = listReply({friendJson(11, "Ann", 0, 0), friendJson(12, "Bob", 0, 0)});
    for (const bool stored : {false, true}) {
        if (stored) {
            FriendList::last_updatetime = static_cast<int>(KvCommon::getUnixTime());
        }
        List* scene = open(reply);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(sentTo("load/friendlist"), 1u) << "the second entry takes the stored list";
        const std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(scene->getList());
        ASSERT_EQ(rows.size(), 2u) << stored;
        for (CCBScenePartsButtonFriend* row : rows) {
            EXPECT_TRUE(row->isVisible()) << "row " << row->getTag() << (stored ? " of the stored list" : "");
        }
    }
}

TEST_F(FriendsListSceneTest, ANewMarkSurvivesARefetchAndLeavingClearsEveryMark)
{
    ASSERT_NE(open(listReply({friendJson(11, "Ann", 0, 1), friendJson(12, "Bob", 0, 0)})), nullptr);
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 1);
    FriendList::is_forceUpdate = true;
    List* scene = open(listReply({friendJson(11, "Ann", 0, 0), friendJson(12, "Bob", 0, 1)}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(storedFlag(11, &GuestUserData::newfriend), 1) << "kept from before the fetch";
    EXPECT_EQ(storedFlag(12, &GuestUserData::newfriend), 1);
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 2);

    scene->pressedBack(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 0);
    EXPECT_EQ(storedFlag(11, &GuestUserData::newfriend), 0);
    EXPECT_EQ(storedFlag(12, &GuestUserData::newfriend), 0);
}

TEST_F(FriendsListSceneTest, TheSortStepsThroughTheFiveKeysAndIsKept)
{
    List* scene = open(listReply({friendJson(11, "Ann", 0, 0), friendJson(12, "Bob", 0, 0)}));
    ASSERT_NE(scene, nullptr);
    std::vector<int> steps = {scene->getSortTarget()};
    for (int i = 0; i < 5; ++i) {
        scene->pressedSort(nullptr, 0);
        steps.push_back(scene->getSortTarget());
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    scene->pressedSort(nullptr, 0);
    scene = open(listReply({friendJson(11, "Ann", 0, 0)}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSortTarget(), 1) << "the next entry starts with the kept target";
}

TEST_F(FriendsListSceneTest, FavouriteBodiesAndTheFlagAfterAToggle)
{
    EXPECT_EQ(picojson::value(List::createFavoritePostData(11, false)).serialize(), "{\"friend\":{\"11\":\"1\"}}");
    EXPECT_EQ(picojson::value(List::createFavoritePostData(11, true)).serialize(), "{\"friend\":{\"11\":\"0\"}}");
    const int flags[][2] = {{0, 1}, {1, 0}, {7, 0}, {-1, 0}};
    for (const auto& f : flags) {
        EXPECT_EQ(List::toggledFavorite(f[0]), f[1]) << f[0];
    }

    List* scene = open(listReply({friendJson(11, "Ann", 7, 0)}));
    ASSERT_NE(scene, nullptr);
    openPopUp(scene, 11);
    http->answerOnce("friend/favorite", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    scene->pressedButtonTop(nullptr, 0);
    host.advance(0.5f);
    ASSERT_NE(http->lastSent("friend/favorite"), nullptr);
    EXPECT_NE(http->lastSent("friend/favorite")->body.find("\"11\":\"0\""), std::string::npos)
        << "a stored favourite is released";
    EXPECT_EQ(storedFlag(11, &GuestUserData::favorite), 0);
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    EXPECT_TRUE(scene->getMessageDialog()->isOpen());
}

// A favourite's pop-up shows the release face with its monster control off, any other friend's
// the register face; a closed pop-up opens again on its first page.
TEST_F(FriendsListSceneTest, ThePopUpWearsTheFriendsFavouriteFaceAndOpensOnItsFirstPage)
{
    for (const int favorite : {1, 0}) {
        FriendList::is_forceUpdate = true;
        List* scene = open(listReply({friendJson(11, "Ann", favorite, 0)}));
        ASSERT_NE(scene, nullptr);
        openPopUp(scene, 11);
        CCBScenePartsPopFriendStatus* pop = scene->getPopUpFor(favorite != 0);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->isFavoriteFaceShown(), favorite != 0) << favorite;
        EXPECT_EQ(pop->isRegisterFaceShown(), favorite == 0) << favorite;
        EXPECT_EQ(pop->isMonsterEnabled(), favorite == 0) << favorite;

        pop->pressedSkill(nullptr);
        pop->pressedHistory(nullptr);
        ASSERT_TRUE(pop->isHistoryShown());
        scene->pressedButtonBottom(nullptr, 0);
        host.advance(0.5f);
        EXPECT_FALSE(scene->isPopShown());
        EXPECT_FALSE(pop->isHistoryShown()) << "the next opening starts on the first page";
    }
}

// Results 25, 46 and 45 leave the pop-up under their message; its OK sends the pop-up out.
TEST_F(FriendsListSceneTest, ARefusedFavouriteKeepsThePopUpUnderItsMessageUntilOk)
{
    const struct {
        int code;
        const char* title;
    } cases[] = {{25, "CCBSCENEFRIENDSLIST_1055_0"}, {46, "CCBSCENEFRIENDSLIST_1060_0"},
                 {45, "CCBSCENEFRIENDSLIST_1070_0"}};
    for (const auto& c : cases) {
        FriendList::is_forceUpdate = true;
        List* scene = open(listReply({friendJson(11, "Ann", 0, 0)}));
        ASSERT_NE(scene, nullptr);
        openPopUp(scene, 11);
        http->answerOnce("friend/favorite",
                         FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(c.code) + "}"));
        scene->pressedButtonTop(nullptr, 0);
        host.advance(0.5f);
        ASSERT_NE(scene->getMessageDialog(), nullptr) << c.code;
        EXPECT_EQ(itemText(scene->getMessageDialog(), "title"), c.title);
        EXPECT_TRUE(scene->isPopShown()) << c.code;
        EXPECT_EQ(storedFlag(11, &GuestUserData::favorite), 0) << c.code;
        scene->pressedDialogButtonName("_message_dialog_ok");
        host.advance(0.5f);
        EXPECT_FALSE(scene->isPopShown()) << c.code;
    }
}

TEST_F(FriendsListSceneTest, ARegisteredFavouriteIsToldInTheSmallText)
{
    const struct {
        int favorite;
        const char* title;
        float size;
    } cases[] = {{0, "CCBSCENEFRIENDSLIST_1135_0", 8.f}, {1, "CCBSCENEFRIENDSLIST_1186_0", 14.f}};
    for (const auto& c : cases) {
        FriendList::is_forceUpdate = true;
        List* scene = open(listReply({friendJson(11, "Ann", c.favorite, 0)}));
        ASSERT_NE(scene, nullptr);
        openPopUp(scene, 11);
        http->answerOnce("friend/favorite", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        scene->pressedButtonTop(nullptr, 0);
        host.advance(0.5f);
        ASSERT_NE(scene->getMessageDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getMessageDialog(), "title"), c.title);
        EXPECT_FLOAT_EQ(textSize(scene->getMessageDialog(), "info_1"), c.size) << c.favorite;
    }
}

TEST_F(FriendsListSceneTest, RemovingTheLastFriendOpensTheNoFriendsDialogThatLeadsToTheHub)
{
    List* scene = open(listReply({friendJson(11, "Ann", 0, 1)}));
    ASSERT_NE(scene, nullptr);
    openPopUp(scene, 11);
    scene->pressedButtonThird(nullptr, 0);
    ASSERT_NE(scene->getDeleteDialog(), nullptr);
    http->answerOnce("friend/delete", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    scene->pressedDialogButtonName("_deleteQuestionYes");
    host.advance(0.5f);
    ASSERT_NE(http->lastSent("friend/delete"), nullptr);
    EXPECT_NE(http->lastSent("friend/delete")->body.find("\"usrId\":11"), std::string::npos);
    EXPECT_TRUE(List::m_GuestList.empty());
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 0);
    EXPECT_EQ(std::string(scene->getCountLabel()->getString()), "0 / 30");
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getMessageDialog(), "title"), "CCBSCENEFRIENDSLIST_975_0");
    scene->pressedDialogButtonName("_message_dialog_none_friends_ok");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsListSceneTest, AnEmptyListCountsZeroAndIsNotSorted)
{
    List* scene = open(listReply({}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(scene->getCountLabel()->getString()), "0 / 30");
    EXPECT_TRUE(scene->getList()->getSortRecords().empty());
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    EXPECT_TRUE(scene->getMessageDialog()->isOpen());
}

} // namespace
} // namespace ccb_test
