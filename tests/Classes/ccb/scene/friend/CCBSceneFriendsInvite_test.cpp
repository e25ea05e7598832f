// The invite page: the share buttons inert before the reply, the share texts with the code
// exactly as the server gave it, URL-encoded tweet and LINE texts, the LINE error, the copy
// and one leave at a time.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/friend/CCBSceneFriendsInvite.h"
#include "common/DataTextFormat.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestImages.h"
#include "shell/DeviceServices.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kReply = R"json({"result_code": 1, "invite_code": "Ab 12&=x",
    "invite_code_count": 0, "max_invite_count": 5, "invite_reward": {},
    "line_message": "Code %s at %s", "facebook_message": "Join with %s (%s)",
    "lum_message": "Use %s! %s"})json";

class FriendsInviteTest : public SceneTest {
protected:
    FriendsInviteTest()
    {
        SceneFileWriter list("CCBScenePartsListInvite");
        list.root().set("contentSize", SceneValue::size(320, 300));
        write("interface/sceneparts/TestInviteList.ccbi", list);
        SceneFileWriter file("CCBSceneFriendsInvite");
        for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        file.root().add(SceneNode("CCScrollView")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250))
                            .set("container", SceneValue::ccbFile("interface/sceneparts/TestInviteList.ccbi")));
        write("interface/scene/CCBSceneFriendsInvite.ccbi", file);
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneFriends.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
        http->answer("campaign/publish_invite_code", FakeHttpAnswer::respond(kReply));
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneFriendsInvite* open(bool answered = true)
    {
        http->hold(!answered);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriendsInvite.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneFriendsInvite*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static std::vector<std::string> texts(const char* cls, const char* method, size_t index)
    {
        return shell::ShellBridge::textsPassedTo(cls, method, index);
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST(InviteShareFormat, TakesTheCodeAndTheAddressAndLeavesOtherConversions)
{
    EXPECT_EQ(DataTextFormat::format("%s %s %n %s", {std::string("CODE"), std::string("http://site/")}),
              "CODE http://site/ %n %s");
}

TEST_F(FriendsInviteTest, SharesAreInertUntilTheReply)
{
    CCBSceneFriendsInvite* scene = open(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->areButtonsEnabled());
    scene->pressedLumButton();
    scene->pressedFacebookButton();
    scene->pressedLineButton();
    scene->pressedTwitterButton();
    scene->pressedCopyButton(CCString::create("x"));
    EXPECT_TRUE(texts("Quorvath", "lumShare", 1).empty());
    EXPECT_TRUE(texts("Quorvath", "facebookShare", 2).empty());
    EXPECT_TRUE(texts("WebViewUtil", "urlScheme", 0).empty());
    EXPECT_TRUE(texts("SupportCopy", "CopyClipBord", 0).empty());
    EXPECT_EQ(scene->getDialog(), nullptr);
    http->hold(false);
    http->releaseAll();
    host.advance(0.3f);
    EXPECT_TRUE(scene->areButtonsEnabled());
    EXPECT_EQ(scene->getInviteCode(), "Ab 12&=x");
    ASSERT_NE(scene->getList(), nullptr);
    EXPECT_EQ(scene->getList()->getDelegate(), scene);
}

TEST_F(FriendsInviteTest, ShareTextsCarryTheCodeAsGivenAndTheShellGetsThemEncoded)
{
    CCBSceneFriendsInvite* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->areButtonsEnabled());
    const std::string site = GAME_WEB_SITE_URL;
    scene->pressedLumButton();
    EXPECT_EQ(texts("Quorvath", "lumShare", 0), std::vector<std::string>{"Invitation From Torva"});
    EXPECT_EQ(texts("Quorvath", "lumShare", 1), std::vector<std::string>{"Use Ab 12&=x! " + site});
    scene->pressedFacebookButton();
    EXPECT_EQ(texts("Quorvath", "facebookShare", 1), std::vector<std::string>{"by Mornet"});
    EXPECT_EQ(texts("Quorvath", "facebookShare", 2), std::vector<std::string>{"Join with Ab 12&=x (" + site + ")"});
    EXPECT_EQ(texts("Quorvath", "facebookShare", 3), std::vector<std::string>{site});

    shell::DeviceServices::state().urlSchemeOpens = true;
    scene->pressedLineButton();
    scene->pressedTwitterButton();
    EXPECT_EQ(texts("WebViewUtil", "urlScheme", 0),
              (std::vector<std::string>{"line://msg/text/", "https://twitter.com/intent/tweet?text="}));
    const std::vector<std::string> encoded = texts("WebViewUtil", "urlScheme", 1);
    ASSERT_EQ(encoded.size(), 2u);
    EXPECT_EQ(encoded[0], "Code%20Ab%2012%26%3Dx%20at%20http%3A%2F%2Fwww.torva-game.example.com%2F");
    EXPECT_EQ(encoded[1], "") << "the tweet format has no source";
    EXPECT_EQ(scene->getDialog(), nullptr) << "LINE opened";
}

TEST_F(FriendsInviteTest, AFailedLineLaunchAndTheCopyOpenTheirDialogs)
{
    CCBSceneFriendsInvite* scene = open();
    ASSERT_NE(scene, nullptr);
    shell::DeviceServices::state().urlSchemeOpens = false;
    scene->pressedLineButton();
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getDialog()), std::vector<std::string>{"_friendInviteLineError_ok"});
    settle();
    pressButton(scene->getDialog(), "_friendInviteLineError_ok");
    EXPECT_EQ(scene->getDialog(), nullptr);
    EXPECT_TRUE(scene->areButtonsEnabled());

    scene->pressedCopyButton(scene->getList()->getInviteCode());
    EXPECT_EQ(texts("SupportCopy", "CopyClipBord", 0), std::vector<std::string>{"Ab 12&=x"});
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getDialog()), std::vector<std::string>{"thumbnail_ok"});
}

// A reward with a monster picture shows it as the dialog's "display_monster" group, the labels
// raised to y 26; without one the labels stay at y -9.
TEST_F(FriendsInviteTest, ARewardWithAMonsterPictureShowsItAsItsOwnGroup)
{
    res.write("images/invite/monster.png", testing_support::pngBytes(20, 20));
    res.write("images/invite/gem.png", testing_support::pngBytes(20, 20));
    loadMonsters(testing_support::slimeJson());
    for (const bool monster : {true, false}) {
        CCBSceneFriendsInvite* scene = open();
        ASSERT_NE(scene, nullptr);
        ThumbnailSprite* reward = ThumbnailSprite::create();
        reward->setInviteSerialId("100000001");
        reward->setInviteNum(3);
        reward->setInviteName("Slime");
        reward->setInviteImagePath("images/invite/gem.png");
        reward->setInviteMonsterImagePath(monster ? "images/invite/monster.png" : "");
        scene->pressedInviteButton(reward);
        DialogObj* dialog = scene->getDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getObjFromitemId("display_monster") != nullptr, monster) << monster;
        EXPECT_NE(dialog->getObjFromitemId("icons"), nullptr) << monster;
        bool raised = false;
        CCArray* children = dialog->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
                raised = label->getPositionY() == 26.f;
            }
        }
        EXPECT_EQ(raised, monster);
    }
}

TEST_F(FriendsInviteTest, OnlyTheFirstLeaveCountsAndAConnectionErrorLeadsToTheFriends)
{
    CCBSceneFriendsInvite* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    sounds.clear();
    scene->pressedBack(nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"}) << "back sounds though the change is taken";
    EXPECT_FALSE(scene->areButtonsEnabled());
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneQuest.ccbi");

    http->answer("campaign/publish_invite_code", FakeHttpAnswer::failure());
    scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.5f);
    EXPECT_FALSE(scene->areButtonsEnabled());
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
}

} // namespace
} // namespace ccb_test
