// Campaign-code redeem: the edit dialog's OK, one request at a time, the refusals that bring
// the code back, and the present's OK that returns to the other menu.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneCodeInput.h"

namespace ccb_test {
namespace {

using namespace engine;

class CodeInputTest : public SceneTest {
protected:
    CodeInputTest()
    {
        SceneFileWriter file("CCBSceneCodeInput");
        for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneCodeInput.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENECODEINPUT_438_0\" = \" was sent to your gift box.\";\n"
                     "\"CCBSCENECODEINPUT_452_0\" = \"Unknown code.\";\n"
                     "\"CCBSCENECODEINPUT_445_0\" = \"Code already used.\";\n"
                     "\"CCBSCENECODEINPUT_450_0\" = \"Campaign over.\";\n"
                     "\"CCBSCENECODEINPUT_454_0\" = \"Not for this account.\";\n");
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
    }
    CCBSceneCodeInput* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneCodeInput.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneCodeInput*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    void answer()
    {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    size_t redeems()
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, "campaign/redeem") ? 1 : 0;
        }
        return n;
    }
    static std::string boxText(DialogObj* dialog)
    {
        auto* box = dialog ? dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId("_edit_box_code_input"))
                           : nullptr;
        return box && box->getText() ? box->getText() : "<none>";
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(CodeInputTest, OkNeedsACodeAndASecondPressWhileSendingIsIgnored)
{
    CCBSceneCodeInput* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getEditDialog(), nullptr);
    EXPECT_TRUE(scene->getEditDialog()->isOpen());
    EXPECT_FALSE(scene->isOkEnabled()) << "nothing typed";
    scene->pressedDialogButtonName("_button_search");
    EXPECT_EQ(redeems(), 0u);
    scene->editBoxItemReturn("SPRING2026", "_edit_box_code_input");
    EXPECT_TRUE(scene->isOkEnabled());
    scene->editBoxItemReturn("", "_edit_box_code_input");
    EXPECT_FALSE(scene->isOkEnabled()) << "cleared";
    scene->editBoxItemReturn("SPRING2026", "_edit_box_code_input");

    http->hold(true);
    pressButton(scene->getEditDialog(), "_button_search");
    scene->pressedDialogButtonName("_button_search");
    EXPECT_EQ(scene->getState(), CCBSceneCodeInput::kStateSent);
    ASSERT_EQ(http->pending(), 1u);
    const FakeHttpSent& sent = http->pendingRequest(0);
    EXPECT_TRUE(FakeHttpTransport::pathMatches(sent.url, "campaign/redeem"));
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, sent.body).empty());
    EXPECT_EQ(body.get("serial_code").serialize(), "\"SPRING2026\"");
    EXPECT_FALSE(scene->isKeypadEnabled());
    http->hold(false);
    http->releaseAll();
}

TEST_F(CodeInputTest, EachRefusalShowsItsTextAndBringsTheCodeBack)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {{60, "Unknown code."}, {61, "Code already used."}, {80, "Campaign over."}, {89, "Not for this account."}};
    for (const auto& c : cases) {
        http->answer("campaign/redeem",
                     FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(c.code) + "}"));
        CCBSceneCodeInput* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->editBoxItemReturn("AB12-CD34", "_edit_box_code_input");
        scene->pressedDialogButtonName("_button_search");
        answer();
        EXPECT_EQ(scene->getState(), CCBSceneCodeInput::kStateRefused) << c.code;
        ASSERT_NE(scene->getMessageDialog(), nullptr) << c.code;
        EXPECT_EQ(itemText(scene->getMessageDialog(), "info_1"), c.text);
        EXPECT_EQ(openDialogs(scene).size(), 1u) << "only the scene's own dialog for " << c.code;

        pressButton(scene->getMessageDialog(), "_button_message_ok");
        settle();
        EXPECT_EQ(scene->getState(), CCBSceneCodeInput::kStateRetry);
        ASSERT_NE(scene->getEditDialog(), nullptr);
        EXPECT_TRUE(scene->getEditDialog()->isOpen());
        EXPECT_EQ(boxText(scene->getEditDialog()), "AB12-CD34") << c.code;
        EXPECT_TRUE(scene->isOkEnabled()) << c.code;
        EXPECT_EQ(shownScene(), "CCBSceneCodeInput.ccbi");
    }
}

TEST_F(CodeInputTest, ARedeemShowsThePresentAndOkReturnsToTheOtherMenu)
{
    http->answer("campaign/redeem", FakeHttpAnswer::respond(
                                        R"({"result_code": 1, "presentDetail": {"message": "500 gold"}})"));
    CCBSceneCodeInput* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->editBoxItemReturn("GOLD500", "_edit_box_code_input");
    scene->pressedDialogButtonName("_button_search");
    answer();
    EXPECT_EQ(scene->getState(), CCBSceneCodeInput::kStateRedeemed);
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getMessageDialog(), "info_1"), "500 gold was sent to your gift box.");
    pressButton(scene->getMessageDialog(), "_button_message_ok");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

// A connection failure keeps the code: the error's OK reopens the dialog with it.
TEST_F(CodeInputTest, AConnectionErrorKeepsTheCode)
{
    http->answer("campaign/redeem", FakeHttpAnswer::failure());
    CCBSceneCodeInput* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->editBoxItemReturn("GOLD500", "_edit_box_code_input");
    scene->pressedDialogButtonName("_button_search");
    answer();
    scene->pressedDialogButtonName("http_errdig_ok");
    settle();
    EXPECT_EQ(boxText(scene->getEditDialog()), "GOLD500");
    EXPECT_TRUE(scene->isOkEnabled());
}

} // namespace
} // namespace ccb_test
