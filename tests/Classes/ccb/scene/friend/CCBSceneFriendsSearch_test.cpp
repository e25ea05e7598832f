// The friend search: the id's display form, what reaches the server, one request per
// search, the dialog of each result code and the return from the pushed status scene.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/scene/friend/CCBSceneFriendsSearch.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;
using Search = CCBSceneFriendsSearch;

const char* const kFound = R"({"result_code": 1, "friend": {"usrId": 20002, "name": "Mira", "rank": 20,
    "friend": 0, "friend_count": 3, "friend_max": 20, "leader": {"serialid": 100000001, "lv": 5}}})";

class FriendsSearchTest : public SceneTest {
protected:
    FriendsSearchTest()
    {
        writeSceneFile("interface/scene/CCBSceneFriendsSearch.ccbi", "CCBSceneFriendsSearch", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                file.addSequence(name, 0.2f);
            }
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            file.root().add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
        });
        for (const char* next : {"CCBSceneFriends.ccbi", "CCBSceneStatus.ccbi"}) {
            writeScene(next);
        }
        loadMonsters(testing_support::slimeJson());
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 100}})");
    }
    Search* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Search*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    Search* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Search::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        return current();
    }
    // The text typed and the search pressed; the out timeline run to its end.
    void search(Search* scene, const std::string& typed)
    {
        scene->editBoxItemReturn(typed, "_edit_box_input_user_id");
        scene->pressedDialogButtonName("_button_search");
        host.advance(0.5f);
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }
};

TEST(FriendsSearchFormat, TheIdShowsNineDigitsInThreeGroups)
{
    const std::pair<int, const char*> cases[] = {
        {12345, "000 012 345"}, {0, "000 000 000"}, {123456789, "123 456 789"}, {1234567890, "123 456 789"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Search::getUsrIdFormat(c.first), c.second) << c.first;
    }
}

TEST_F(FriendsSearchTest, TheOwnIdAndTextThatIsNoNumberNeverReachTheServer)
{
    const struct {
        const char* typed;
        int dialog;  // -1: sent
    } cases[] = {{"10001", 8}, {"", 7}, {"12a", 7}, {"010001", -1}};
    for (const auto& c : cases) {
        http->clearSent();
        http->answer("friend/idsearch", FakeHttpAnswer::respond(kFound));
        Search* scene = open();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getInputDialog(), nullptr);
        auto* rule = dynamic_cast<DialogItemTextObj*>(scene->getInputDialog()->getObjFromitemId("info_3"));
        ASSERT_NE(rule, nullptr);
        EXPECT_TRUE(rule->isLineVisible()) << "the separator under the own id";
        search(scene, c.typed);
        if (c.dialog >= 0) {
            EXPECT_EQ(sentTo("friend/idsearch"), 0u) << c.typed;
            EXPECT_EQ(scene->getMessageType(), c.dialog) << c.typed;
            continue;
        }
        ASSERT_EQ(sentTo("friend/idsearch"), 1u);
        EXPECT_NE(http->lastSent("friend/idsearch")->body.find(R"("friend":{"usrId":"010001"})"), std::string::npos);
        ASSERT_NE(scene->getRequestDialog(), nullptr);
        EXPECT_TRUE(scene->getRequestDialog()->isOpen());
        EXPECT_EQ(itemText(scene->getRequestDialog(), "info_1"), "000 020 002");
    }
}

TEST_F(FriendsSearchTest, TwoQuickPressesSendOneSearch)
{
    http->answer("friend/idsearch", FakeHttpAnswer::respond(kFound));
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->editBoxItemReturn("20002", "_edit_box_input_user_id");
    scene->pressedDialogButtonName("_button_search");
    scene->pressedDialogButtonName("_button_search");
    host.advance(0.5f);
    EXPECT_EQ(sentTo("friend/idsearch"), 1u);
}

TEST_F(FriendsSearchTest, EachResultCodeOpensItsDialog)
{
    http->answer("friend/idsearch", FakeHttpAnswer::respond(R"({"result_code": 35})"));
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    search(scene, "20002");
    EXPECT_EQ(scene->getMessageType(), 0) << "no such player";
    EXPECT_TRUE(openDialogs(scene).size() >= 1u);
    EXPECT_EQ(itemText(scene->getMessageDialog(), "title"), "CCBSCENEFRIENDSSEARCH_693_0");

    const std::pair<int, int> cases[] = {{25, 1}, {45, 2}, {46, 5}, {47, 3}, {64, 4}, {65, 9}, {1, 6}};
    for (const auto& c : cases) {
        http->answer("friend/idsearch", FakeHttpAnswer::respond(kFound));
        http->answer("friend/request",
                     FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(c.first) + "}"));
        http->clearSent();
        scene = open();
        ASSERT_NE(scene, nullptr);
        search(scene, "20002");
        ASSERT_NE(scene->getRequestDialog(), nullptr);
        scene->pressedDialogButtonName("_button_request_yes");
        host.advance(0.5f);
        ASSERT_NE(http->lastSent("friend/request"), nullptr);
        EXPECT_NE(http->lastSent("friend/request")->body.find(R"("friend":{"usrId":"20002"})"), std::string::npos);
        EXPECT_EQ(scene->getMessageType(), c.second) << c.first;
        if (c.first == 65) {
            EXPECT_EQ(itemText(scene->getMessageDialog(), "info_1"), "MiraCCBSCENEFRIENDSSEARCH_739_0");
        }
    }
}

// Back sounds on each press; only the first leaves, for the friends hub.
TEST_F(FriendsSearchTest, BackLeavesOnceForTheFriends)
{
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->pressedBack(nullptr, 0);
    scene->pressedBack(nullptr, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003", "se_00003"}));
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsSearchTest, BackFromTheStatusSceneKeepsTheRequestDialog)
{
    http->answer("friend/idsearch", FakeHttpAnswer::respond(kFound));
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    search(scene, "20002");
    ASSERT_NE(scene->getRequestDialog(), nullptr);
    scene->thumbnailTapEvent(nullptr, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneStatus.ccbi");
    host.director()->popScene();
    host.advance(0.5f);
    ASSERT_EQ(current(), scene);
    EXPECT_TRUE(scene->getRequestDialog()->isOpen());
    EXPECT_EQ(scene->getState(), Search::kCovered);
    EXPECT_TRUE(scene->getInputDialog() == nullptr || !scene->getInputDialog()->isOpen());
    EXPECT_EQ(sentTo("friend/idsearch"), 1u);
}

} // namespace
} // namespace ccb_test
