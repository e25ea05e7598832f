// The helper selection scene: entry with a fetch or the cached list, sorting, the reload's
// cool-down, the helper pop-up and its choice, the friend deletion, the no-friends and box-full
// dialogs, the trips to the status page and the ways back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneQuestFriendSelect.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestFriendList.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/GachaLayoutDataManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;
using Help = CCBSceneQuestFriendsHelp;

const char* const kHelpFile = "CCBSceneQuestFriendsHelp.ccbi";

// Three helpers: Ann (a friend, level 9), Bob and Cid (other players, levels 4 and 20).
const char* const kListReply = R"({"result_code": 1, "servertime": 1800000000,
    "userlist": {"0": {"usrId": 11, "name": "Ann", "friend": 1, "rank": 30, "friend_max": 40,
                       "leader": {"serialid": 100000001, "lv": 9}},
                 "1": {"usrId": 12, "name": "Bob", "friend": 0, "rank": 8,
                       "leader": {"serialid": 100000001, "lv": 4}},
                 "2": {"usrId": 13, "name": "Cid", "friend": 0, "rank": 50,
                       "leader": {"serialid": 100000001, "lv": 20}}},
    "ex_enable": {"party1": 1, "party2": 0, "party3": 1, "party4": 1, "party5": 0}})";

void writeFile(const testing_support::TempDir& res, const std::string& path, const SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

SceneNode controlButton(const char* member, const char* selector)
{
    SceneNode button("CCControlButton");
    if (member) {
        button.member(kSceneTargetDocumentRoot, member);
    }
    return button.set("preferedSize", SceneValue::size(60, 30))
        .set("title|1", SceneValue::string("b"))
        .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot, CCControlEventTouchUpInside));
}

// The nodes of the type under the node, depth first; the first of them.
template <typename T>
std::vector<T*> descendants(CCNode* node)
{
    std::vector<T*> out;
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (T* match = dynamic_cast<T*>(child)) {
            out.push_back(match);
        }
        for (T* deeper : descendants<T>(child)) {
            out.push_back(deeper);
        }
    }
    return out;
}
template <typename T>
T* descendant(CCNode* node)
{
    std::vector<T*> all = descendants<T>(node);
    return all.empty() ? nullptr : all.front();
}

// The scene file with its list, pop-up and rows, as the tests bind them.
void writeHelpFiles(const testing_support::TempDir& res)
{
    SceneFileWriter row("CCBScenePartsButtonFriend");
    row.addSequence("SceneIn", 0.1f);
    row.addSequence("SceneOut", 0.1f);
    row.addSequence("SceneIdle", 0.1f);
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

    SceneFileWriter pop("CCBScenePartsPopFriendHelp");
    pop.addSequence("ScenePopIn", 0.2f);
    pop.addSequence("ScenePopOut", 0.2f);
    pop.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeThumbnailPos"));
    writeFile(res, "interface/sceneparts/TestPopHelp.ccbi", pop);
    SceneFileWriter list("CCBScenePartsListFriendHelp");
    list.root().set("contentSize", SceneValue::size(320, 275));
    writeFile(res, "interface/sceneparts/TestHelpList.ccbi", list);

    SceneFileWriter caption("CCBScenePartsCaption");
    for (const char* button : {"_ccbBackButton", "_ccbSortButton"}) {
        caption.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, button)
                               .set("preferedSize", SceneValue::size(60, 30)));
    }
    writeFile(res, "interface/sceneparts/TestHelpCaption.ccbi", caption);

    SceneFileWriter file("CCBSceneQuestFriendsHelp");
    for (const char* timeline : {"SceneIn", "SceneIdle", "SceneDataLoad", "SceneOutQuest", "SceneToStatus"}) {
        file.addSequence(timeline, 0.2f);
    }
    file.addSequence("SceneOut", 0.4f);  // outlasts the pop-up's "ScenePopOut"
    file.chain("SceneIn", "SceneIdle");
    SceneNode& root = file.root();
    root.add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    root.add(SceneNode("CCBFile")
                 .member(kSceneTargetDocumentRoot, "_ccbCaption")
                 .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestHelpCaption.ccbi")));
    root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbWorldViewNode"));
    root.add(SceneNode("CCBScenePartsListScrollView")
                 .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                 .set("contentSize", SceneValue::size(320, 200))
                 .set("container", SceneValue::ccbFile("interface/sceneparts/TestHelpList.ccbi")));
    root.add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "m_ccbScrollBar"));
    root.add(controlButton("_ccbReloadButton", "pressedReload:").set("position", SceneValue::position(280, 420)));
    root.add(SceneNode("CCBFile")
                 .member(kSceneTargetDocumentRoot, "_ccbScenePartsPopHelp")
                 .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestPopHelp.ccbi")));
    writeFile(res, "interface/scene/CCBSceneQuestFriendsHelp.ccbi", file);
}

class FriendsHelpSceneTest : public SceneTest {
protected:
    FriendsHelpSceneTest()
    {
        resetShared();
        writeHelpFiles(res);
        for (const char* leave : {"CCBSceneQuestStart", "CCBSceneStatus", "CCBSceneQuest", "CCBSceneExtraMapList",
                                  "CCBSceneFriends", "CCBSceneGacha", "CCBSceneShopExpansionBox"}) {
            writeScene(std::string(leave) + ".ccbi");
        }
        loadMonsters(testing_support::slimeJson());
        loadProgress(50);
        KvCommon::setServerClock(1800000000);
        Clock::setWallClockBase(int64_t{1800000000} * 1000);
        QuestFriendsHelpSubInfo::setBackScene("CCBSceneQuest.ccbi");
    }
    ~FriendsHelpSceneTest() override { resetShared(); }

    static void resetShared()
    {
        FriendHelpList::clear();
        FriendList::setFriendlist({});
        QuestFriendsHelpSubInfo::setBackScene("");
        Help::m_isLoad = false;
        Help::m_bPopFlag = false;
        Help::m_nThumbnailTag = -1;
        for (int& flag : Help::s_bSelectEnablePT) {
            flag = 0;
        }
    }
    // A box of one monster (level 12) in party 1 and the quest 10010101 of area 1 selected.
    void loadProgress(int boxMax, int area = 1)
    {
        loadSave(R"({"player": {"usrId": 10001, "stamina": 20, "staminaMax": 20, "boxMax": )" + std::to_string(boxMax) +
                 R"(, "tutorial": 100}, "monster": {"0001": {"serialid": 100000001, "lv": 12}},
                     "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
                     "questInfo": {"area": )" + std::to_string(area) +
                 R"(, "quest": 10010101, "selectFriend": 0, "selectFriendType": 0}})");
    }
    Help* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Help*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // Opens the scene with the list reply waiting and lets it reach its idle list.
    Help* open(const std::string& reply = kListReply)
    {
        http->answer("load/userfriendlist", FakeHttpAnswer::respond(reply));
        CCBSceneManager::sharedCCBSceneManager()->openScene(kHelpFile, "SceneIn", nullptr);
        host.tick();
        host.advance(1.5f);
        Help* scene = current();
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    size_t listRequests()
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, "load/userfriendlist") ? 1 : 0;
        }
        return n;
    }
    static std::vector<std::string> rowNames(Help* scene)
    {
        std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(scene->getList());
        std::sort(rows.begin(), rows.end(), [](CCNode* a, CCNode* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::string> names;
        for (CCBScenePartsButtonFriend* row : rows) {
            names.push_back(row->isVisible() ? friendrows::textValue(row->getUserInfo(), "name") : "(hidden)");
        }
        return names;
    }
    static CCBScenePartsButtonFriend* rowOf(Help* scene, int userId)
    {
        for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(scene->getList())) {
            if (friendrows::intValue(row->getUserInfo(), "userId") == userId) {
                return row;
            }
        }
        return nullptr;
    }
    // The row's pop-up opened and its "ScenePopIn" ended.
    void openPopUp(Help* scene, int userId)
    {
        CCBScenePartsButtonFriend* row = rowOf(scene, userId);
        ASSERT_NE(row, nullptr) << userId;
        scene->selectFriendList(row);
        host.advance(0.3f);
        ASSERT_TRUE(scene->getHelperPopUp()->isEnabled());
    }
    // Ann, a friend, with her pop-up's delete button pressed: the question is open.
    Help* askToDeleteAnn()
    {
        GuestUserData ann;
        ann.userId = 11;
        ann.friendType = 1;
        FriendList::setFriendlist({ann});
        Help* scene = open();
        if (!scene) {
            return nullptr;
        }
        openPopUp(scene, 11);
        scene->getHelperPopUp()->pressedButtonThird(nullptr, 0);
        settle();
        return scene;
    }
    static bool reloadEnabled(Help* scene)
    {
        auto* button = dynamic_cast<CCControlButton*>(scene->getReloadButton());
        return button && button->isEnabled();
    }
};

TEST_F(FriendsHelpSceneTest, EntryFetchesFromTheQuestDialAndUsesAFreshCacheFromTheMapList)
{
    const struct {
        const char* back;
        bool fetched;
    } cases[] = {{"CCBSceneQuest.ccbi", true}, {"CCBSceneExtraMapList.ccbi", false}};
    for (const auto& c : cases) {
        http->clearSent();
        FriendHelpList::clear();
        for (int id = 1; id <= 3; ++id) {
            GuestUserData stranger;
            stranger.userId = 90 + id;
            stranger.name = "S" + std::to_string(id);
            stranger.leader.serialid = 100000001;
            FriendHelpList::guestList.push_back(stranger);
        }
        FriendHelpList::lastReloadTime = 1800000000 - 60;
        Help::m_isLoad = true;
        QuestFriendsHelpSubInfo::setBackScene(c.back);
        Help* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(listRequests(), c.fetched ? 1u : 0u) << c.back;
        EXPECT_TRUE(scene->isReady()) << c.back;
        EXPECT_TRUE(scene->isListTouchEnabled()) << c.back;
        EXPECT_TRUE(scene->getReloadButton()->isVisible()) << c.back;
        EXPECT_EQ(rowNames(scene).size(), 3u);
        for (const std::string& name : rowNames(scene)) {
            EXPECT_NE(name, "(hidden)") << c.back;
            EXPECT_EQ(name[0] == 'S', !c.fetched) << c.back << " " << name;
        }
    }
}

TEST_F(FriendsHelpSceneTest, TheFetchedListIsSortedByTheSavedTargetAndNamesTheDepartingParties)
{
    save()->getSaveOptionData().sortTargetFriend = 2;  // level
    SceneFileWriter area("CCBQuestArea");
    area.addSequence("Default Timeline", 0.1f);
    area.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(1)).set("position", SceneValue::position(50, 80)));
    writeFile(res, "interface/worldmap/CCBMapArea001.ccbi", area);
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    const FakeHttpSent* sent = http->lastSent("load/userfriendlist");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find("\"maxLv\":12"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find("\"quest_id\":10010101"), std::string::npos) << sent->body;
    EXPECT_EQ(rowNames(scene), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    EXPECT_EQ(scene->getSortTarget(), 2);
    const int expected[5] = {1, 0, 1, 1, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Help::s_bSelectEnablePT[k], expected[k]) << "party " << k + 1;
    }
    CCNode* map = scene->getBackground();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(map->getPositionX(), 160.f - 0.75f * 50.f) << "the quest's point at the centre";
    EXPECT_FLOAT_EQ(map->getPositionY(), 240.f - 0.75f * 80.f);
}

TEST_F(FriendsHelpSceneTest, AFailedFetchIsSentAgainFromTheErrorDialog)
{
    http->answerOnce("load/userfriendlist", FakeHttpAnswer::failure());
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_TRUE(FriendHelpList::guestList.empty());
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch comes back under the error";
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), "http_errdig_ok");
    host.advance(1.f);
    EXPECT_EQ(listRequests(), 2u);
    EXPECT_EQ(rowNames(scene).size(), 3u);
    EXPECT_TRUE(scene->isListTouchEnabled());
}

TEST_F(FriendsHelpSceneTest, QuickSortStepsElevenToZeroAndTheDialogSortsByTheChosenButton)
{
    save()->getSaveOptionData().sortTargetFriend = 11;
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedSort(nullptr, 0);
    EXPECT_EQ(scene->getSortTarget(), 0);
    EXPECT_EQ(Help::keepSortTarget, 0);
    EXPECT_EQ(save()->getSaveOptionData().sortTargetFriend, 0) << "the list saves its target";
    EXPECT_EQ(scene->getSortDialog(), nullptr) << "quick mode opens no dialog";

    save()->getSaveOptionData().listArrangement = 1;
    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedSort(nullptr, 0);
    settle();
    DialogObj* dialog = scene->getSortDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonNames(dialog).size(), 12u);
    EXPECT_EQ(buttonNames(dialog)[6], "dialog_sort_hp");
    scene->pressedDialogButtonName("dialog_sort_level");
    settle();
    EXPECT_EQ(scene->getSortTarget(), 2);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(rowNames(scene), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    EXPECT_TRUE(scene->isListTouchEnabled());
}

TEST_F(FriendsHelpSceneTest, ReloadFetchesAgainAndWorksAgainOnlyAfterTenSeconds)
{
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(reloadEnabled(scene));
    testing_support::press(scene->getReloadButton());
    EXPECT_FALSE(reloadEnabled(scene));
    host.advance(1.5f);
    EXPECT_EQ(listRequests(), 2u);
    EXPECT_TRUE(scene->isListTouchEnabled());
    host.advance(7.2f);
    EXPECT_FALSE(reloadEnabled(scene)) << "nine seconds after";
    host.advance(1.5f);
    EXPECT_TRUE(reloadEnabled(scene)) << "ten seconds after";
}

TEST_F(FriendsHelpSceneTest, ChoosingAHelperStoresItAndLeavesForTheDeparture)
{
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    openPopUp(scene, 11);
    EXPECT_FALSE(scene->isListTouchEnabled());
    EXPECT_EQ(Help::m_nThumbnailTag, rowOf(scene, 11)->getTag());
    EXPECT_TRUE(Help::m_bPopFlag);
    scene->getHelperPopUp()->pressedButtonTop(nullptr, 0);
    EXPECT_FALSE(Help::m_bPopFlag);
    EXPECT_FALSE(Help::m_isLoad);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), 11);
    SaveQuestInfoData quest;
    ASSERT_TRUE(save()->getQuestInfoData(&quest));
    EXPECT_EQ(quest.selectFriend, 11);
    EXPECT_EQ(quest.selectFriendType, 1);
    SaveFriendData record;
    ASSERT_TRUE(save()->getFriendData("11", &record, false));
    EXPECT_EQ(record.name, "Ann");
    EXPECT_EQ(record.friendMax, 40);
    host.advance(0.3f);
    EXPECT_FALSE(scene->getHelperPopUp()->isEnabled());
    EXPECT_FALSE(scene->isListTouchEnabled()) << "the pop-up's end turns nothing back on while leaving";
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuestStart.ccbi");
}

TEST_F(FriendsHelpSceneTest, TheCloseButtonBringsTheListBack)
{
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    openPopUp(scene, 12);
    EXPECT_FALSE(scene->getReloadButton()->isVisible());
    scene->getHelperPopUp()->pressedButtonBottom(nullptr, 0);
    host.advance(0.3f);
    EXPECT_FALSE(scene->getHelperPopUp()->isEnabled());
    EXPECT_TRUE(scene->isListTouchEnabled());
    EXPECT_TRUE(scene->getReloadButton()->isVisible());
    EXPECT_EQ(Help::m_nThumbnailTag, -1);
    EXPECT_EQ(sounds.back(), "se_00003");
}

TEST_F(FriendsHelpSceneTest, AFriendIsDeletedOnlyWhenTheServerAgrees)
{
    const struct {
        const char* reply;
        bool kept;
    } cases[] = {{R"({"result_code": 1, "servertime": 1800000000})", false},
                 {R"({"result_code": 40, "servertime": 1800000000})", true}};
    for (const auto& c : cases) {
        Help* scene = askToDeleteAnn();
        ASSERT_NE(scene, nullptr);
        DialogObj* question = scene->getDeleteDialog();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(buttonNames(question), (std::vector<std::string>{"_deleteQuestionYes", "_deleteQuestionNo"}));
        http->answerOnce("friend/delete", FakeHttpAnswer::respond(c.reply));
        pressButton(question, "_deleteQuestionYes");
        host.advance(0.5f);
        const FakeHttpSent* sent = http->lastSent("friend/delete");
        ASSERT_NE(sent, nullptr);
        EXPECT_NE(sent->body.find(R"("friend":{"usrId":11})"), std::string::npos) << sent->body;
        EXPECT_EQ(FriendList::getFriendlist().size(), c.kept ? 1u : 0u) << c.reply;
        EXPECT_EQ(FriendHelpList::guestList.size(), c.kept ? 3u : 2u) << c.reply;
        EXPECT_TRUE(scene->isListTouchEnabled()) << c.reply;
        if (!c.kept) {
            std::vector<std::string> names = rowNames(scene);
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Cid"})) << "the rebuilt rows show";
        }
        http->clearSent();
    }
}

TEST_F(FriendsHelpSceneTest, EitherAnswerToTheDeleteQuestionLeavesTheListUsable)
{
    for (const char* answer : {"_deleteQuestionNo", "_deleteQuestionYes"}) {
        Help* scene = askToDeleteAnn();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getDeleteDialog(), nullptr);
        http->answerOnce("friend/delete", FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1800000000})"));
        pressButton(scene->getDeleteDialog(), answer);
        host.advance(0.5f);
        const std::vector<CCControlButton*> caption = descendants<CCControlButton>(descendant<CCBScenePartsCaption>(scene));
        ASSERT_EQ(caption.size(), 2u);
        for (CCControlButton* button : caption) {
            EXPECT_TRUE(button->isEnabled()) << answer << ": the caption's back and sort";
        }
        EXPECT_TRUE(descendant<CCBScenePartsFooter>(scene)->isMenuItemEnabled()) << answer;
        EXPECT_TRUE(scene->getListView()->isVisible()) << answer;
        EXPECT_TRUE(scene->getReloadButton()->isVisible()) << answer;
        EXPECT_TRUE(scene->isListTouchEnabled()) << answer;
        EXPECT_EQ(rowNames(scene).size(), std::string(answer) == "_deleteQuestionNo" ? 3u : 2u) << answer;
    }
}

TEST_F(FriendsHelpSceneTest, AnEmptyListLeadsToTheFriendsScene)
{
    Help* scene = open(R"({"result_code": 1, "servertime": 1800000000, "userlist": {}, "ex_enable": {}})");
    ASSERT_NE(scene, nullptr);
    DialogObj* dialog = scene->getNoFriendsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(reloadEnabled(scene));
    pressButton(dialog, "_message_dialog_none_friends_ok");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsHelpSceneTest, AFullBoxOffersItsWaysOutBeforeTheList)
{
    loadProgress(0);
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    DialogObj* dialog = scene->getBoxFullDialog();
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"buttonExpansionBox", "buttonPowerUp", "buttonSell"}));
    EXPECT_EQ(dialog->getAnimeType(), kDialogAnimeSlideFromRight) << "the quest selection's box-full dialog";
    EXPECT_FALSE(scene->isListTouchEnabled());
    pressButton(dialog, "buttonExpansionBox");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneShopExpansionBox.ccbi");
}

TEST_F(FriendsHelpSceneTest, BackFollowsTheWayTheSelectionWasEntered)
{
    const struct {
        const char* back;
        int area;
        const char* expected;
    } cases[] = {
        {"CCBSceneQuestStart.ccbi", 950, "CCBSceneExtraMapList.ccbi"},
        {"CCBSceneQuestStart.ccbi", 1, "CCBSceneQuest.ccbi"},
        {"CCBSceneQuest.ccbi", 1, "CCBSceneQuest.ccbi"},
    };
    for (const auto& c : cases) {
        loadProgress(50, c.area);
        QuestFriendsHelpSubInfo::setBackScene(c.back);
        Help* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->keyBackClicked();
        host.advance(0.5f);
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), c.expected) << c.back << c.area;
    }
}

TEST_F(FriendsHelpSceneTest, BackToTheGachaResultFetchesTheLayoutFirst)
{
    QuestFriendsHelpSubInfo::setBackScene("CCBSceneGachaFriendResult.ccbi");
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    http->answerOnce("gacha/getgachalayout",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1800000000, "gachalayout": {}})"));
    scene->pressedBack(nullptr, 0);
    scene->pressedBack(nullptr, 0);
    host.advance(0.5f);
    size_t layouts = 0;
    for (const FakeHttpSent& sent : http->sent()) {
        if (FakeHttpTransport::pathMatches(sent.url, "gacha/getgachalayout")) {
            ++layouts;
            EXPECT_NE(sent.body.find(R"("cmd":["gachalayout","savedata"])"), std::string::npos) << sent.body;
        }
    }
    EXPECT_EQ(layouts, 1u) << "one request while one is in flight";
    EXPECT_EQ(current(), scene) << "no package missing: the scene stays";
    EXPECT_TRUE(scene->isListTouchEnabled());
    EXPECT_FALSE(scene->isLeaving());
}

TEST_F(FriendsHelpSceneTest, TheStatusTripsComeBackToTheSameListWithoutAFetch)
{
    writeScene("CCBSceneStatus.ccbi");
    Help* scene = open();
    ASSERT_NE(scene, nullptr);
    openPopUp(scene, 13);
    scene->getHelperPopUp()->pressedButtonMonster(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneStatus.ccbi");
    auto* parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(friendrows::intValue(parameter, "scenePop"), 1);
    EXPECT_EQ(friendrows::intValue(parameter, "friendId"), 13);

    host.director()->popScene();
    host.tick();
    host.advance(1.f);
    EXPECT_EQ(current(), scene);
    EXPECT_EQ(listRequests(), 1u) << "the cached list is shown again";
    EXPECT_TRUE(scene->getHelperPopUp()->isEnabled()) << "the pop-up is back";

    scene->getHelperPopUp()->pressedButtonBottom(nullptr, 0);
    host.advance(0.3f);
    CCSpriteMonsterIcon* icon = friendrows::iconOf(rowOf(scene, 12));
    ASSERT_NE(icon, nullptr);
    scene->thumbnailTapEvent(icon, nullptr);
    host.advance(0.3f);
    parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(friendrows::intValue(parameter, "scenePop"), 1);
    EXPECT_NE(parameter->objectForKey("charData"), nullptr) << "the row's leader record";

    host.director()->popScene();
    host.tick();
    host.advance(1.f);
    ASSERT_EQ(current(), scene);
    EXPECT_FALSE(scene->getHelperPopUp()->isEnabled()) << "no pop-up was open";
    EXPECT_TRUE(scene->isListTouchEnabled());
    scene->eventLongTimeTouch(friendrows::iconOf(rowOf(scene, 11)));
    host.advance(0.3f);
    parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(friendrows::intValue(parameter, "friendId"), 11) << "a long press opens the helper's page";
    EXPECT_EQ(friendrows::intValue(parameter, "scenePop"), 1);
    EXPECT_EQ(Help::m_nThumbnailTag, rowOf(scene, 11)->getTag());
}

TEST_F(FriendsHelpSceneTest, ThePlaceholderListHoldsFiveRows)
{
    SceneFileWriter row("CCBScenePartsQuestFriendList");
    writeFile(res, CCBScenePartsQuestFriendList::kFile, row);
    SceneFileWriter file("CCBSceneQuestFriendSelect");
    file.addSequence("SceneIn", 0.2f);
    file.root().add(SceneNode("CCBScenePartsCommonListView")
                        .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                        .set("contentSize", SceneValue::size(320, 275)));
    writeFile(res, "interface/scene/CCBSceneQuestFriendSelect.ccbi", file);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestFriendSelect.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.3f);
    CCScene* running = host.director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* select = dynamic_cast<CCBSceneQuestFriendSelect*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->getList(), nullptr);
    ASSERT_NE(select->getList()->getContainer(), nullptr);
    EXPECT_EQ(select->getList()->getContainer()->getChildrenCount(), 5u);
}

class FriendsHelpServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        FriendHelpList::clear();
        CCBSceneQuestFriendsHelp::m_isLoad = false;
        loadMonsters(testing_support::slimeJson());
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30, "boxMax": 50, "tutorial": 100},
                     "questInfo": {"area": 1, "quest": 10010101}})");
        writeHelpFiles(res);
        writeScene("CCBSceneQuestStart.ccbi");
        QuestFriendsHelpSubInfo::setBackScene("CCBSceneQuest.ccbi");
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        FriendHelpList::clear();
        QuestFriendsHelpSubInfo::setBackScene("");
    }
};

TEST_F(FriendsHelpServerTest, TheSceneFetchesTheHelpersAndAChosenHelperLeadsToTheDeparture)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(kHelpFile, "SceneIn", nullptr);
    Help* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        CCScene* running = host.director()->getRunningScene();
        scene = running && running->getChildrenCount()
                    ? dynamic_cast<Help*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                    : nullptr;
        return scene && scene->isReady();
    }));
    ASSERT_EQ(FriendHelpList::guestList.size(), 3u);
    ASSERT_NE(scene->getList()->getButtonTag(0), nullptr);
    CCBScenePartsButtonFriend* sena = nullptr;
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(scene->getList())) {
        if (friendrows::intValue(row->getUserInfo(), "userId") == 20012) {
            sena = row;
        }
    }
    ASSERT_NE(sena, nullptr);
    scene->selectFriendList(sena);
    ASSERT_TRUE(waitFor([&] { return scene->getHelperPopUp()->isEnabled(); }));
    scene->getHelperPopUp()->pressedButtonTop(nullptr, 0);
    ASSERT_TRUE(waitFor([&] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneQuestStart.ccbi";
    }));
    SaveQuestInfoData quest;
    ASSERT_TRUE(save()->getQuestInfoData(&quest));
    EXPECT_EQ(quest.selectFriend, 20012);
    EXPECT_EQ(quest.selectFriendType, 0);
    const std::string log = server.command(R"({"cmd": "log"})");
    EXPECT_NE(log.find(R"("maxLv":1,"quest_id":10010101)"), std::string::npos) << log;
}

} // namespace
} // namespace ccb_test
