// The rival search by player id: the own id's groups, what reaches the server, the messages,
// the found player's card and where the confirmation and back lead.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsSearch.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"

namespace ccb_test {
namespace {

using namespace engine;
using Search = CCBScenePvpFriendsSearch;

const char* const kFound = R"({"result_code": 1, "pvp_friend_list": [{"usrId": 20002, "name": "Mira", "rank": 20,
    "pvp_rank": 3, "leader_sid": 100000001, "leader_level": 5, "average_mon_level": 30, "leader_mon_step": 0,
    "partyslot": 2, "comment": "%s%n"}]})";

class PvpFriendsSearchTest : public SceneTest {
protected:
    PvpFriendsSearchTest()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpFriendsSearch.ccbi", "CCBScenePvpFriendsSearch",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                       });
        for (const char* next : {"pvp/CCBScenePvpFreeSetting.ccbi", "pvp/CCBScenePvpFreeBattleMenu.ccbi"}) {
            writeScene(next);
        }
        loadMonsters(testing_support::slimeJson());
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
        PvpSetupManager::createInstance();
    }
    ~PvpFriendsSearchTest() override { PvpSetupManager::deleteInstance(); }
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
    // The footer of the test file has no tab buttons: bind the six its own file would give.
    static CCBScenePartsFooter* bindFooterTabs(Search* scene)
    {
        CCBScenePartsFooter* footer = nullptr;
        for (unsigned i = 0; scene->getChildren() && i < scene->getChildrenCount() && !footer; ++i) {
            footer = dynamic_cast<CCBScenePartsFooter*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(i)));
        }
        if (!footer) {
            return nullptr;
        }
        CCMenu* menu = CCMenu::create();
        footer->onAssignCCBMemberVariable(footer, "_ccbMenu", menu);
        footer->addChild(menu);
        for (const char* name : {"_ccbButtonMypage", "_ccbButtonQuest", "_ccbButtonMonster", "_ccbButtonShop",
                                 "_ccbButtonFriends", "_ccbButtonEtc"}) {
            CCMenuItem* item = CCMenuItem::create();
            footer->onAssignCCBMemberVariable(footer, name, item);
            menu->addChild(item);
        }
        return footer;
    }
    static bool anyTabEnabled(const CCBScenePartsFooter* footer)
    {
        for (int tab = 0; tab < CCBScenePartsFooter::kTabCount; ++tab) {
            if (footer->isTabEnabled(tab)) {
                return true;
            }
        }
        return false;
    }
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
    static int parameterOf(CCNode* scene)
    {
        auto* layer = dynamic_cast<CCBSceneLayer*>(scene);
        auto* value = layer ? dynamic_cast<CCInteger*>(layer->getSceneParameter()) : nullptr;
        return value ? value->getValue() : -1;
    }
    CCNode* runningLayer() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() ? static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))
                                                      : nullptr;
    }
};

TEST_F(PvpFriendsSearchTest, TheOwnIdTextThatIsNoNumberAndAnEmptyResultGiveTheirMessages)
{
    const struct {
        const char* typed;
        const char* reply;
        int message;
        size_t sent;
    } cases[] = {{"12345", kFound, 7, 0},
                 {"12a", kFound, 6, 0},
                 {"", kFound, 6, 0},
                 {"777", R"({"result_code": 1, "pvp_friend_list": []})", 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        http->clearSent();
        http->answer("pvp/friend/get_friend_id", FakeHttpAnswer::respond(c.reply));
        Search* scene = open();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getInputDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getInputDialog(), "info_2"), "000 012 345");
        CCBScenePartsFooter* footer = bindFooterTabs(scene);
        ASSERT_NE(footer, nullptr);
        EXPECT_TRUE(anyTabEnabled(footer));
        search(scene, c.typed);
        EXPECT_EQ(sentTo("pvp/friend/get_friend_id"), c.sent);
        EXPECT_EQ(scene->getMessageType(), c.message);
        EXPECT_EQ(scene->getSearchState(), Search::kMessage);
        ASSERT_NE(scene->getMessageDialog(), nullptr);
        EXPECT_TRUE(scene->getMessageDialog()->isOpen());

        EXPECT_FALSE(anyTabEnabled(footer));

        scene->pressedDialogButtonName("_button_message_ok");
        settle();
        EXPECT_FALSE(anyTabEnabled(footer)) << "the footer's tabs stay off after the message";
        EXPECT_EQ(scene->getSearchState(), Search::kIdle);
        ASSERT_NE(scene->getInputDialog(), nullptr);
        EXPECT_TRUE(scene->getInputDialog()->isOpen());
        EXPECT_TRUE(scene->getInputDialog()->isVisible());
        search(scene, "");
        EXPECT_EQ(scene->getMessageType(), 6) << "the rebuilt dialog starts empty";
    }
}

TEST_F(PvpFriendsSearchTest, AFoundPlayerIsConfirmedIntoTheFreeSettings)
{
    http->answer("pvp/friend/get_friend_id", FakeHttpAnswer::respond(kFound));
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    search(scene, "00020002");
    ASSERT_EQ(sentTo("pvp/friend/get_friend_id"), 1u);
    EXPECT_NE(http->lastSent("pvp/friend/get_friend_id")->body.find(R"("targetid":20002)"), std::string::npos);
    EXPECT_EQ(PvpSetupManager::getInstance()->getSearchTargetId(), 20002);
    ASSERT_NE(scene->getFoundDialog(), nullptr);
    EXPECT_TRUE(scene->getFoundDialog()->isOpen());
    EXPECT_EQ(buttonNames(scene->getFoundDialog()), (std::vector<std::string>{"key_search_cancel", "key_search_ok"}));

    scene->pressedDialogButtonName("key_search_ok");
    scene->pressedDialogButtonName("key_search_ok");
    host.advance(0.5f);
    host.tick();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    EXPECT_EQ(pvp->defenderUserInfo.comment, "%s%n");
    EXPECT_EQ(pvp->defenderUserInfo.partySlot, 2);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpFreeSetting.ccbi");
    EXPECT_EQ(parameterOf(runningLayer()), 10);
}

TEST_F(PvpFriendsSearchTest, CancelRestartsTheInputAndBackLeadsToTheFreeBattleMenu)
{
    http->answer("pvp/friend/get_friend_id", FakeHttpAnswer::respond(kFound));
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    search(scene, "20002");
    scene->pressedDialogButtonName("key_search_cancel");
    settle();
    EXPECT_EQ(scene->getSearchState(), Search::kIdle);
    EXPECT_FALSE(scene->getFoundDialog()->isOpen());
    EXPECT_TRUE(scene->getInputDialog()->isOpen());

    scene->keyBackClicked();
    host.advance(0.5f);
    host.tick();
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpFreeBattleMenu.ccbi");
    EXPECT_EQ(parameterOf(runningLayer()), -1);
}

TEST_F(PvpFriendsSearchTest, ABackKeyWithAMessageOpenActsAsItsOk)
{
    Search* scene = open();
    ASSERT_NE(scene, nullptr);
    search(scene, "12345");
    scene->keyBackClicked();
    settle();
    EXPECT_EQ(scene->getSearchState(), Search::kIdle);
    EXPECT_FALSE(scene->getMessageDialog()->isOpen());
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), Search::kFile);
}

} // namespace
} // namespace ccb_test
