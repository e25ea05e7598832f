// The tutorial's start: the step chain, the name input with its invite code, refusals and the
// skip walk, and the story intro's pages and step request.

#include <gtest/gtest.h>

#include <set>

#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialIntro.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/KvRandom.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"

namespace ccb_test {
namespace {

using namespace engine;

TEST(TutorialChain, EachStepHasItsSuccessor)
{
    const int cases[][2] = {{0, 10},  {10, 11}, {11, 20}, {20, 25},  {25, 30}, {30, 31},  {31, 40},
                            {40, 45}, {45, 70}, {70, 75}, {75, 100}, {100, -1}, {5, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneTutorialNameInput::getNextTutorial(c[0]), c[1]) << c[0];
    }
}

// The name input's scene file: its in and out timelines only.
template <class Folder>
void writeNameInputScene(Folder& res)
{
    SceneFileWriter scene("CCBSceneTutorialNameInput");
    scene.addSequence("SceneIn", 0.2f);
    scene.addSequence("SceneOut", 0.2f);
    scene.autoplay("SceneIn");
    std::vector<unsigned char> bytes = scene.bytes();
    res.write("interface/scene/CCBSceneTutorialNameInput.ccbi", std::string(bytes.begin(), bytes.end()));
}

class NameInputTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeNameInputScene(res);
        writeScene("CCBSceneTutorialIntro.ccbi");
        writeScene("CCBSceneLoading.ccbi");
        std::string table = "\"CCBSCENETUTORIALNAMEINPUT_406_0\" = \"Up to %d characters\";\n"
                            "\"CCBSCENETUTORIALNAMEINPUT_445_0\" = \"Go on as %s?\";\n"
                            "\"DIALOGITEMTEXT_131_0\" = \"Yes\";\n\"DIALOGITEMTEXT_132_0\" = \"No\";\n";
        for (int line = 64; line <= 89; ++line) {
            table += "\"CCBSCENETUTORIALNAMEINPUT_" + std::to_string(line) + "_0\" = \"Name" + std::to_string(line) +
                     "\";\n";
        }
        res.write("builtin/data-en/Localized_en", table);
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadSave(R"({"player": {"usrId": 10001, "name": "", "tutorial": 0}})");
        CCBSceneTutorialNameInput::m_userName.clear();
        CCBSceneTutorialNameInput::m_inviteCode.clear();
        CCBSceneTutorialNameInput::m_inviteFinished = false;
        http->answer("update/namechange", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answer("campaign/exect_invite_code", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answer("update/tutorial", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    CCBSceneTutorialNameInput* open()
    {
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneTutorialNameInput.ccbi"), "SceneIn",
                                           nullptr));
        settle();
        return dynamic_cast<CCBSceneTutorialNameInput*>(
            host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    }
    void answer()
    {
        for (int i = 0; i < 30; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    std::vector<std::string> sentPaths()
    {
        std::vector<std::string> paths;
        for (const FakeHttpSent& sent : http->sent()) {
            for (const char* path : {"update/namechange", "campaign/exect_invite_code", "update/tutorial"}) {
                if (FakeHttpTransport::pathMatches(sent.url, path)) {
                    paths.push_back(path);
                }
            }
        }
        return paths;
    }
    // A member of the last body sent to the path, serialised; "<none>" when it is absent.
    std::string sentMember(const char* path, const char* key)
    {
        const FakeHttpSent* sent = http->lastSent(path);
        picojson::value body;
        if (!sent || !picojson::parse(body, sent->body).empty() || !body.contains(key)) {
            return "<none>";
        }
        return body.get(key).serialize();
    }
    static SavePlayerData player()
    {
        SavePlayerData data;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&data);
        return data;
    }
    static std::string boxText(DialogObj* dialog, const char* itemId)
    {
        auto* box = dialog ? dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId(itemId)) : nullptr;
        return box && box->getText() ? box->getText() : "<none>";
    }
};

TEST_F(NameInputTest, TheDefaultNameIsOneOfTwentySixTexts)
{
    std::set<std::string> names;
    for (int line = 64; line <= 89; ++line) {
        names.insert("Name" + std::to_string(line));
    }
    std::set<std::string> drawn;
    KvRandom::setSeed(12345);
    for (int i = 0; i < 3000; ++i) {
        const std::string name = CCBSceneTutorialNameInput::defaultName();
        ASSERT_TRUE(names.count(name)) << name;
        drawn.insert(name);
    }
    EXPECT_EQ(drawn.size(), 26u);
}

TEST_F(NameInputTest, WithoutInviteCodeTheConfirmationLeadsToBothRequests)
{
    CCBSceneTutorialNameInput* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isOkEnabled()) << "the default name";
    EXPECT_EQ(boxText(scene->getEditDialog(), "edit_box"), CCBSceneTutorialNameInput::m_userName);
    EXPECT_EQ(itemText(scene->getEditDialog(), "info_2"), "Up to 10 characters");
    scene->editBoxItemReturn("", "edit_box");
    EXPECT_FALSE(scene->isOkEnabled());
    scene->editBoxItemReturn("Ro=wan", "edit_box");
    EXPECT_TRUE(scene->isOkEnabled());
    scene->editBoxItemReturn("", "edit_box");
    EXPECT_FALSE(scene->isOkEnabled()) << "emptied again";

    scene->editBoxItemReturn("Ro=wan", "edit_box");
    pressButton(scene->getEditDialog(), "OK");
    settle();
    EXPECT_TRUE(sentPaths().empty()) << "\"=\" never reaches the server";
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    ASSERT_EQ(buttonNames(dialogs.back()), std::vector<std::string>{"http_errdig_ok"});
    pressButton(dialogs.back(), "http_errdig_ok");
    settle();
    ASSERT_NE(scene->getEditDialog(), nullptr);
    EXPECT_EQ(boxText(scene->getEditDialog(), "edit_box"), "Ro=wan");

    scene->editBoxItemReturn("Rowan", "edit_box");
    pressButton(scene->getEditDialog(), "OK");
    settle();
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getConfirmDialog()), (std::vector<std::string>{"No", "Yes"}));
    EXPECT_TRUE(sentPaths().empty());
    pressButton(scene->getConfirmDialog(), "Yes");
    answer();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"update/namechange", "campaign/exect_invite_code"}));
    EXPECT_EQ(sentMember("update/namechange", "name"), R"("Rowan")");
    EXPECT_EQ(sentMember("update/namechange", "tutorialFlg"), "10");
    EXPECT_EQ(sentMember("campaign/exect_invite_code", "invite_code"), R"("")");
    EXPECT_EQ(sentMember("campaign/exect_invite_code", "tutorialFlg"), "10");
    EXPECT_EQ(player().tutorial, 10);
    EXPECT_EQ(player().name, "Rowan");
    EXPECT_EQ(currentScene(), "CCBSceneTutorialIntro.ccbi");
}

TEST_F(NameInputTest, ARedeemedCodeIsConfirmedAndALaterNameSendsNoSecondCode)
{
    CCBSceneTutorialNameInput* scene = open();
    scene->editBoxItemReturn("Rowan", "edit_box");
    scene->editBoxItemReturn("AB12CD34", "invite_code_box");
    pressButton(scene->getEditDialog(), "OK");
    answer();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"update/namechange", "campaign/exect_invite_code"}));
    EXPECT_EQ(sentMember("update/namechange", "name"), R"("Rowan")");
    EXPECT_EQ(sentMember("update/namechange", "tutorialFlg"), "<none>");
    EXPECT_EQ(sentMember("campaign/exect_invite_code", "invite_code"), R"("AB12CD34")");
    EXPECT_EQ(sentMember("campaign/exect_invite_code", "tutorialFlg"), "10");
    EXPECT_EQ(currentScene(), "CCBSceneTutorialNameInput.ccbi") << "until the redeemed dialog is confirmed";
    ASSERT_NE(scene->getInviteDialog(), nullptr);
    pressButton(scene->getInviteDialog(), "_firstUserName_inviteComp_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialIntro.ccbi");

    // The same run again, from another step: the step is kept and no code goes out.
    loadSave(R"({"player": {"usrId": 10001, "name": "Rowan", "tutorial": 11}})");
    http->clearSent();
    scene = open();
    scene->editBoxItemReturn("Wren", "edit_box");
    pressButton(scene->getEditDialog(), "OK");
    settle();
    pressButton(scene->getConfirmDialog(), "Yes");
    answer();
    EXPECT_EQ(sentPaths(), std::vector<std::string>{"update/namechange"});
    EXPECT_EQ(sentMember("update/namechange", "name"), R"("Wren")");
    EXPECT_EQ(sentMember("update/namechange", "tutorialFlg"), "10");
    EXPECT_EQ(player().tutorial, 11);
    EXPECT_EQ(player().name, "Wren");
    EXPECT_EQ(currentScene(), "CCBSceneTutorialIntro.ccbi");
}

TEST_F(NameInputTest, RefusalsReturnToTheEditDialogWithWhatWasEntered)
{
    // A refused code: the base's dialog and the scene's own, then the codes entered so far.
    http->answerOnce("campaign/exect_invite_code", FakeHttpAnswer::respond(R"({"result_code": 88})"));
    CCBSceneTutorialNameInput* scene = open();
    const size_t before = openDialogs(scene).size();
    scene->editBoxItemReturn("Rowan", "edit_box");
    scene->editBoxItemReturn("BADCODE1", "invite_code_box");
    pressButton(scene->getEditDialog(), "OK");
    answer();
    EXPECT_GE(openDialogs(scene).size(), before + 1) << "the base's invite-code dialog";
    ASSERT_NE(scene->getInviteDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getInviteDialog()), std::vector<std::string>{"_firstUserName_inviteError_ok"});
    pressButton(scene->getInviteDialog(), "_firstUserName_inviteError_ok");
    settle();
    EXPECT_EQ(boxText(scene->getEditDialog(), "edit_box"), "Rowan");
    EXPECT_EQ(boxText(scene->getEditDialog(), "invite_code_box"), "BADCODE1");
    EXPECT_EQ(player().tutorial, 0);

    // A refused name: the server's checked name is proposed in the rebuilt box.
    http->answerOnce("update/namechange", FakeHttpAnswer::respond(R"({"result_code": 42, "checked": "Rowan7"})"));
    scene->editBoxItemReturn("Rowan", "edit_box");
    pressButton(scene->getEditDialog(), "OK");
    answer();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), "http_errdig_ok");
    settle();
    EXPECT_EQ(boxText(scene->getEditDialog(), "edit_box"), "Rowan7");
    EXPECT_EQ(CCBSceneTutorialNameInput::m_userName, "Rowan7");
    EXPECT_EQ(currentScene(), "CCBSceneTutorialNameInput.ccbi");
}

TEST_F(NameInputTest, TheSkipWalkSendsEveryLaterStepThenOpensTheLoadingScene)
{
    loadSave(R"({"player": {"usrId": 10001, "name": "Rowan", "tutorial": 10}})");
    CCBSceneTutorialNameInput* scene = open();
    scene->pressedSkip(nullptr, 0);
    settle();
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getConfirmDialog(), "info_1"), "Go on as " + CCBSceneTutorialNameInput::m_userName + "?");
    pressButton(scene->getConfirmDialog(), "Yes");
    answer();
    std::vector<int> steps;
    for (const FakeHttpSent& sent : http->sent()) {
        if (FakeHttpTransport::pathMatches(sent.url, "update/tutorial")) {
            picojson::value body;
            picojson::parse(body, sent.body);
            steps.push_back(static_cast<int>(body.get("player").get("tutorial").get<double>()));
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{11, 20, 25, 30, 31, 40, 45, 70, 75, 100}));
    EXPECT_EQ(player().tutorial, 100);
    EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
}

class NameInputServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        writeNameInputScene(res);
        writeScene("CCBSceneTutorialIntro.ccbi");
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadSave(R"({"player": {"usrId": 100000002, "name": "", "tutorial": 0}})");
        KvCommon::m_userKeyData = {"100000002", "00000000-0000-4000-8000-0000000000ab"};
        CCBSceneTutorialNameInput::m_inviteCode.clear();
        CCBSceneTutorialNameInput::m_inviteFinished = false;
    }
};

TEST_F(NameInputServerTest, TheServerRefusesAnUnknownCodeAndRedeemsAKnownOne)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(
        manager->createScene(manager->getSceneFilePath("CCBSceneTutorialNameInput.ccbi"), "SceneIn", nullptr));
    settle();
    auto* scene =
        dynamic_cast<CCBSceneTutorialNameInput*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(scene, nullptr);
    scene->editBoxItemReturn("Rowan", "edit_box");
    scene->editBoxItemReturn("BADCODE1", "invite_code_box");
    pressButton(scene->getEditDialog(), "OK");
    ASSERT_TRUE(waitFor([&] { return scene->getInviteDialog() != nullptr; }));
    EXPECT_EQ(buttonNames(scene->getInviteDialog()), std::vector<std::string>{"_firstUserName_inviteError_ok"});
    pressButton(scene->getInviteDialog(), "_firstUserName_inviteError_ok");
    settle();

    scene->editBoxItemReturn("AB12CD34", "invite_code_box");
    pressButton(scene->getEditDialog(), "OK");
    ASSERT_TRUE(waitFor([&] {
        return scene->getInviteDialog() &&
               buttonNames(scene->getInviteDialog()) == std::vector<std::string>{"_firstUserName_inviteComp_ok"};
    }));
    pressButton(scene->getInviteDialog(), "_firstUserName_inviteComp_ok");
    ASSERT_TRUE(waitFor([] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneTutorialIntro.ccbi";
    }));
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.tutorial, 10);
    EXPECT_EQ(player.name, "Rowan");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class IntroTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter scene("CCBSceneTutorialIntro");
        scene.addSequence("SceneIn", 0.2f);
        scene.addSequence("SceneIdle", 0.2f);
        scene.addSequence("SceneOut", 0.2f);
        scene.chain("SceneIn", "SceneIdle");
        scene.autoplay("SceneIn");
        for (const char* label : {"_ccbLabel", "_ccbNaviName"}) {
            scene.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        scene.root().add(SceneNode("CCBIconTap").member(kSceneTargetDocumentRoot, "_ccbIconTap"));
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/CCBSceneTutorialIntro.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneTutorialMyPage.ccbi");
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MS_INTRO1_01</key><string>Long ago.</string>"
                  "<key>MS_INTRO1_02</key><string>Hello %s!</string>"
                  "<key>MS_INTRO1_03</key><string>Let us go.</string>"
                  "</dict></plist>");
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadSave(R"({"player": {"usrId": 10001, "name": "Rowan", "tutorial": 10}})");
        CCBSceneTutorialNameInput::m_userName = "Rowan";
        http->answer("update/tutorial", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    CCBSceneTutorialIntro* open()
    {
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(
            manager->createScene(manager->getSceneFilePath("CCBSceneTutorialIntro.ccbi"), "SceneIn", nullptr));
        host.advance(0.5f);
        return dynamic_cast<CCBSceneTutorialIntro*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    }
    void tap()
    {
        host.tap(CCPoint(160, 240));
        host.tick();
    }
    void deliver()
    {
        for (int i = 0; i < 5; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    size_t sentSteps() const
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : const_cast<IntroTest*>(this)->http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, "update/tutorial");
        }
        return n;
    }
    static int step()
    {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        return player.tutorial;
    }
    static std::string label(CCLabelBMFont* l) { return l && l->getString() ? l->getString() : ""; }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(IntroTest, PagesFollowTapsThenStepElevenOpensTheHomePage)
{
    CCBSceneTutorialIntro* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(label(scene->getLabel()), "Long ago.");
    EXPECT_FALSE(scene->getNaviName()->isVisible());
    EXPECT_TRUE(scene->getIconTap()->isVisible());
    tap();
    EXPECT_EQ(label(scene->getLabel()), "Hello Rowan!");
    EXPECT_TRUE(scene->getNaviName()->isVisible());
    EXPECT_TRUE(scene->getIconTap()->isVisible());
    tap();
    EXPECT_EQ(label(scene->getLabel()), "Let us go.");
    EXPECT_FALSE(scene->getIconTap()->isVisible()) << "hidden with the last page";
    EXPECT_EQ(sentSteps(), 0u);

    http->hold(true);
    tap();
    tap();
    tap();
    EXPECT_EQ(sentSteps(), 1u) << "one request while it is in flight";
    EXPECT_NE(http->lastSent("update/tutorial")->body.find(R"("player":{"tutorial":11})"), std::string::npos);
    EXPECT_EQ(label(scene->getLabel()), "Let us go.");
    http->releaseAll();
    deliver();
    EXPECT_EQ(step(), 11);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMyPage.ccbi");
}

TEST_F(IntroTest, AfterAnErrorTheDialogButtonOrTheNextTapSendsAgain)
{
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "dialog button" : "tap");
        http->clearSent();
        http->answerOnce("update/tutorial", FakeHttpAnswer::failure());
        loadSave(R"({"player": {"usrId": 10001, "name": "Rowan", "tutorial": 10}})");
        CCBSceneTutorialIntro* scene = open();
        for (int i = 0; i < 3; ++i) {
            tap();
        }
        deliver();
        ASSERT_EQ(sentSteps(), 1u);
        EXPECT_EQ(step(), 10);
        ASSERT_TRUE(scene->isConnectionErrorDialogOpen());
        if (byButton) {
            std::vector<DialogObj*> dialogs = openDialogs(scene);
            ASSERT_FALSE(dialogs.empty());
            ASSERT_FALSE(buttonNames(dialogs.back()).empty());
            pressButton(dialogs.back(), buttonNames(dialogs.back())[0]);
        } else {
            scene->closeConnectionErrorDialog();
            tap();
        }
        EXPECT_EQ(sentSteps(), 2u);
        deliver();
        EXPECT_EQ(step(), 11);
    }
}

TEST_F(IntroTest, AStepAboveTenShowsNothingAndSendsNothing)
{
    loadSave(R"({"player": {"usrId": 10001, "name": "Rowan", "tutorial": 11}})");
    CCBSceneTutorialIntro* scene = open();
    for (int i = 0; i < 5; ++i) {
        tap();
    }
    EXPECT_EQ(label(scene->getLabel()), "");
    EXPECT_EQ(sentSteps(), 0u);
}

} // namespace
} // namespace ccb_test
