// Name change: OK without typing, the 10-character cut, OK disabled on an empty box, the "="
// refused locally, the saved name changed only after success and the checked name offered
// after a word-filter refusal.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/etc/CCBSceneEtcNameChange.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"

namespace ccb_test {
namespace {

using namespace engine;

class NameChangeTest : public SceneTest {
protected:
    NameChangeTest()
    {
        SceneFileWriter file("CCBSceneEtcNameChange");
        for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneEtcNameChange.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneEtc.ccbi");
        loadSave(R"({"player": {"usrId": 12345, "name": "Old", "tutorial": 100}})");
        http->answer("update/namechange", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    CCBSceneEtcNameChange* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtcNameChange.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneEtcNameChange*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static DialogItemEditBoxObj* box(CCBSceneEtcNameChange* scene)
    {
        return dynamic_cast<DialogItemEditBoxObj*>(scene->getEditDialog()->getObjFromitemId("edit_box"));
    }
    // Types the text into the box and ends editing with the return key.
    static void type(CCBSceneEtcNameChange* scene, const std::string& text)
    {
        DialogItemEditBoxObj* item = box(scene);
        ASSERT_NE(item, nullptr);
        item->getEditBox()->setText(text.c_str());
        item->editBoxEditingDidEnd(item->getEditBox());
        item->editBoxReturn(item->getEditBox());
    }
    void answer()
    {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    size_t sends()
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, "update/namechange") ? 1 : 0;
        }
        return n;
    }
    static std::string savedName()
    {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        return player.name;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(NameChangeTest, OkWithoutTypingLeavesWithoutARequest)
{
    CCBSceneEtcNameChange* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getEditDialog(), nullptr);
    EXPECT_FALSE(scene->isOkEnabled());
    scene->pressedDialogButtonName("OK");
    host.advance(0.5f);
    EXPECT_EQ(sends(), 0u);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

// Back sounds on each press; only the first leaves.
TEST_F(NameChangeTest, BackLeavesOnceForTheHub)
{
    CCBSceneEtcNameChange* scene = open();
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->pressedBack(nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    scene->keyBackClicked();
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003", "se_00003"}));
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

TEST_F(NameChangeTest, TheNameIsCutToTenCharactersAndAnEmptyBoxDisablesOk)
{
    CCBSceneEtcNameChange* scene = open();
    ASSERT_NE(scene, nullptr);
    type(scene, "ABCDEFGHIJKLM");
    EXPECT_EQ(scene->getTypedName(), "ABCDEFGHIJ");
    EXPECT_TRUE(scene->isOkEnabled());
    type(scene, "\xE5\x90\x8D\xE5\x89\x8D\xE5\x90\x8D\xE5\x89\x8D\xE5\x90\x8D\xE5\x89\x8D" "abcdef");
    EXPECT_EQ(scene->getTypedName(), "\xE5\x90\x8D\xE5\x89\x8D\xE5\x90\x8D\xE5\x89\x8D\xE5\x90\x8D\xE5\x89\x8D" "abcd")
        << "six multibyte characters and four letters";
    type(scene, "");
    EXPECT_FALSE(scene->isOkEnabled());
}

TEST_F(NameChangeTest, TheSavedNameChangesOnlyAfterTheServerAccepted)
{
    http->hold(true);
    CCBSceneEtcNameChange* scene = open();
    ASSERT_NE(scene, nullptr);
    type(scene, "Rowan");
    scene->pressedDialogButtonName("OK");
    ASSERT_EQ(http->pending(), 1u);
    EXPECT_NE(http->pendingRequest(0).body.find("\"name\":\"Rowan\""), std::string::npos);
    EXPECT_EQ(savedName(), "Old") << "while the request is in flight";
    http->hold(false);
    http->releaseAll();
    answer();
    EXPECT_EQ(savedName(), "Rowan");
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

TEST_F(NameChangeTest, RefusalsKeepTheNameAndOfferTheCheckedOne)
{
    CCBSceneEtcNameChange* scene = open();
    ASSERT_NE(scene, nullptr);
    type(scene, "Ro=wan");
    scene->pressedDialogButtonName("OK");
    EXPECT_EQ(sends(), 0u) << "\"=\" is refused before sending";
    bool wordFilterDialog = false;
    for (DialogObj* dialog : openDialogs(scene)) {
        wordFilterDialog |= buttonNames(dialog) == std::vector<std::string>{"http_errdig_ok"};
    }
    EXPECT_TRUE(wordFilterDialog);
    scene->pressedDialogButtonName("http_errdig_ok");
    settle();
    EXPECT_EQ(std::string(box(scene)->getText()), "Ro=wan");

    http->answer("update/namechange",
                 FakeHttpAnswer::respond(R"({"result_code": 42, "checked": "Ro*wan"})"));
    type(scene, "Rowan!");
    scene->pressedDialogButtonName("OK");
    answer();
    EXPECT_EQ(sends(), 1u);
    EXPECT_EQ(savedName(), "Old");
    scene->pressedDialogButtonName("http_errdig_ok");
    settle();
    EXPECT_TRUE(scene->getEditDialog()->isOpen());
    EXPECT_EQ(std::string(box(scene)->getText()), "Ro*wan");
    EXPECT_EQ(scene->getTypedName(), "Ro*wan");
    EXPECT_TRUE(scene->isOkEnabled());
}

} // namespace
} // namespace ccb_test
