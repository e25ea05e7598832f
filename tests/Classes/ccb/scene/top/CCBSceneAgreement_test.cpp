// The terms agreement with its account transfer, and the notice page that leads to the title.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scene/CCBSceneWebView.h"
#include "ccb/scene/top/CCBSceneAgreement.h"
#include "ccb/scene/top/CCBSceneAttention.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "shell/WebMailViews.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

void writeFile(const testing_support::TempDir& res, const SceneFileWriter& writer, const std::string& name)
{
    std::vector<unsigned char> bytes = writer.bytes();
    res.write("interface/scene/" + name, std::string(bytes.begin(), bytes.end()));
}

SceneNode button(const char* member, const char* selector, float x)
{
    return SceneNode("CCControlButton")
        .member(kSceneTargetDocumentRoot, member)
        .set("position", SceneValue::position(x, 100))
        .set("preferedSize", SceneValue::size(60, 30))
        .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot, CCControlEventTouchUpInside));
}

class StartScenesTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter agreement("CCBSceneAgreement");
        agreement.addSequence("SceneIn", 0.5f);
        agreement.addSequence("SceneIdle", 1.f);
        agreement.addSequence("SceneOut", 0.5f);
        agreement.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        agreement.root().add(button("_ccbButtonAgreement", "pressedAgreement:", 50));
        agreement.root().add(button("_ccbButtonOK", "pressedOK:", 160));
        agreement.root().add(button("_ccbButtonNG", "pressedNG:", 270));
        agreement.root().add(SceneNode("CCLayerColor").member(kSceneTargetDocumentRoot, "_ccbLayerNGBack"));
        writeFile(res, agreement, "CCBSceneAgreement.ccbi");

        SceneFileWriter attention("CCBSceneAttention");
        // Listed out of order: each label still takes its own text.
        for (int i : {7, 0, 3, 1, 6, 2, 5, 4}) {
            attention.root().add(
                SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_text_Attention0" + std::to_string(i)));
        }
        writeFile(res, attention, "CCBSceneAttention.ccbi");
        writeFile(res, SceneFileWriter("CCBSceneTopLogin"), "CCBSceneTopLogin.ccbi");
        writeFile(res, SceneFileWriter("CCBSceneBoot"), "CCBSceneBoot.ccbi");
        SceneFileWriter web("CCBSceneWebView");
        web.addSequence("SceneIn", 0.1f);
        web.addSequence("SceneIdle", 0.1f);
        web.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        writeFile(res, web, "CCBSceneWebView.ccbi");
        KvSettings::set(KvSetting::UserIdCryptKey, std::string("KeyFileKeyTests0"));
        CCBSceneTopLogin::login_m_initializeSound = true;
        http->setDefaultAnswer(FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }

    CCBSceneAgreement* openAgreement()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneAgreement.ccbi"), nullptr, nullptr));
        host.advance(1.6f);  // "SceneIn" and "SceneIdle" ended: touches and back key on
        return agreement();
    }
    template <class T>
    T* running() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0))
                                                  : nullptr;
    }
    CCBSceneAgreement* agreement() const { return running<CCBSceneAgreement>(); }
    CCControlButton* sceneButton(int index) const
    {
        return static_cast<CCControlButton*>(agreement()->getChildren()->objectAtIndex(index));
    }
    DialogObj* dialog() const { return agreement()->getCurrentDialog(); }
    DialogItemEditBoxObj* box(const char* id) const
    {
        return dynamic_cast<DialogItemEditBoxObj*>(dialog()->getObjFromitemId(id));
    }
    void answer()
    {
        for (int i = 0; i < 4; ++i) {
            http.deliver();
            host.tick();
        }
        settle();
    }
    // Opens the entry dialog through the transfer error's OK, as the only way there.
    void openEntry()
    {
        agreement()->openChangePhoneErrorDialog();
        settle();
        pressButton(dialog(), "transfer_error");
        settle();
        ASSERT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogChangePhoneEdit);
    }
    void enterTransfer(const char* id, const char* code, const char* password)
    {
        for (auto field : {std::make_pair("tag_id1", id), std::make_pair("tag_password1", code),
                           std::make_pair("tag_password2", password)}) {
            if (field.second) {
                ASSERT_TRUE(box(field.first)->getEditBox()->typeText(field.second));
            }
        }
    }
    bool confirmEnabled() const { return dialog()->getChildContentsByName("transfer_confirm")->getButtonObj()->isEnabled(); }
};

TEST_F(StartScenesTest, AgreeLeadsThroughTheNoticeToOneTitle)
{
    openAgreement();
    testing_support::press(sceneButton(1));
    EXPECT_FALSE(sceneButton(1)->isVisible());
    host.advance(0.7f);
    CCBSceneAttention* notice = running<CCBSceneAttention>();
    ASSERT_NE(notice, nullptr);
    host.advance(0.1f);
    TouchInput::began(3, CCPoint(100, 100));
    TouchInput::began(4, CCPoint(120, 100));
    host.advance(0.7f);
    EXPECT_NE(running<CCBSceneTopLogin>(), nullptr);
    const std::vector<std::string>& history = CCBSceneManager::sharedCCBSceneManager()->getHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), "CCBSceneTopLogin.ccbi"), 1);
}

TEST_F(StartScenesTest, TheTermsOpenInTheWebViewAndItsBackKeyReturnsToANewAgreement)
{
    CCBSceneAgreement* first = openAgreement();
    ASSERT_NE(first, nullptr);
    const unsigned int firstId = first->m_uID;  // the new agreement may take the freed one's address
    testing_support::press(sceneButton(0));
    host.tick(2);
    CCBSceneWebView* terms = running<CCBSceneWebView>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->getKind(), CCBSceneWebView::kKindTerms);
    EXPECT_TRUE(shell::WebMailViews::webView().shown);
    EXPECT_NE(shell::WebMailViews::webView().url.find("terms_test.html"), std::string::npos);
    host.advance(0.3f);
    TouchInput::pressBack();
    host.advance(0.3f);
    ASSERT_NE(agreement(), nullptr);
    EXPECT_NE(agreement()->m_uID, firstId);
    EXPECT_GE(shell::WebMailViews::webView().removals, 1);
}

TEST_F(StartScenesTest, DisagreeWarnsAndItsOkOnlyReturnsToTheTerms)
{
    openAgreement();
    testing_support::press(sceneButton(2));
    settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogWarning);
    EXPECT_EQ(sounds.back(), "se_00003");
    testing_support::press(sceneButton(1));
    EXPECT_TRUE(sceneButton(1)->isVisible()) << "the scene's buttons wait while a dialog shows";
    pressButton(dialog(), "agreement_ok");
    settle();
    EXPECT_NE(agreement(), nullptr);
    EXPECT_TRUE(sceneButton(1)->isEnabled());
    EXPECT_TRUE(agreement()->isKeypadEnabled());
}

TEST_F(StartScenesTest, TheBackKeyDisagreesOnTheTermsAndCancelsOnTheEntryDialog)
{
    openAgreement();
    TouchInput::pressBack();
    settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogWarning);
    pressButton(dialog(), "agreement_ok");
    settle();
    openEntry();
    sounds.clear();
    agreement()->keyBackClicked();
    settle();
    EXPECT_FALSE(dialog()->isOpen());
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001", "se_00003"})) << "as the cancel button";
    EXPECT_FALSE(agreement()->isKeypadEnabled());
}

TEST_F(StartScenesTest, ConfirmIsEnabledOnlyWithAllThreeTexts)
{
    openAgreement();
    openEntry();
    EXPECT_FALSE(confirmEnabled());
    enterTransfer("123456789", "code1", nullptr);
    EXPECT_FALSE(confirmEnabled());
    enterTransfer(nullptr, nullptr, "pw");
    EXPECT_TRUE(confirmEnabled());
}

TEST_F(StartScenesTest, ATransferSendsTheTypedTextsAndStoresTheIdBeforeTheEmptyMarker)
{
    openAgreement();
    openEntry();
    enterTransfer("999", "code1", "pw2");
    http->answer("load/exectransition", FakeHttpAnswer::respond(R"({"result_code": 1, "usrId": "moved-id"})"));
    pressButton(dialog(), "transfer_confirm");
    answer();
    const FakeHttpSent* sent = http->lastSent("load/exectransition");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find("\"serial_code\":\"code1\""), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find("\"password\":\"pw2\""), std::string::npos) << sent->body;

    namespace fs = std::filesystem;
    const fs::path keyFile = host.writable().file("001.bin");
    const fs::path marker = host.writable().file("009.bin");
    ASSERT_TRUE(fs::exists(keyFile));
    ASSERT_TRUE(fs::exists(marker));
    EXPECT_EQ(fs::file_size(marker), 0u);
    EXPECT_LE(fs::last_write_time(keyFile), fs::last_write_time(marker));
    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "moved-id");

    ASSERT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogChangePhoneFinish);
    pressButton(dialog(), "transfer_finish");
    host.tick(2);
    EXPECT_NE(running<CCBSceneBoot>(), nullptr);
}

TEST_F(StartScenesTest, ARefusedTransferOpensTheErrorDialogWhoseOkReopensAnEmptyEntry)
{
    openAgreement();
    openEntry();
    enterTransfer("1", "bad", "bad");
    http->answer("load/exectransition", FakeHttpAnswer::respond(R"({"result_code": 75})"));
    pressButton(dialog(), "transfer_confirm");
    answer();
    ASSERT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogChangePhoneError);
    EXPECT_FALSE(std::filesystem::exists(host.writable().file("009.bin")));
    pressButton(dialog(), "transfer_error");
    settle();
    ASSERT_EQ(dialog()->getTag(), CCBSceneAgreement::kDialogChangePhoneEdit);
    EXPECT_STREQ(box("tag_password1")->getText(), "");
    EXPECT_FALSE(confirmEnabled());
}

TEST_F(StartScenesTest, AKeyFileThatCannotBeWrittenStopsTheTransfer)
{
    KvCommon::setUserId("old-id");
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    const std::string before = testing_support::readTextFile(host.writable().file("001.bin"));
    std::filesystem::create_directory(host.writable().file("001.bin.tmp"));  // the writer fails
    openAgreement();
    openEntry();
    enterTransfer("1", "code", "pw");
    http->answer("load/exectransition", FakeHttpAnswer::respond(R"({"result_code": 1, "usrId": "new-id"})"));
    pressButton(dialog(), "transfer_confirm");
    answer();
    EXPECT_FALSE(std::filesystem::exists(host.writable().file("009.bin")));
    EXPECT_EQ(testing_support::readTextFile(host.writable().file("001.bin")), before);
    EXPECT_EQ(KvCommon::getUserId(), "old-id");
    EXPECT_NE(dialog()->getTag(), CCBSceneAgreement::kDialogChangePhoneFinish);
    EXPECT_EQ(openDialogs(agreement()).size(), 1u) << "the assets error dialog";
}

TEST_F(StartScenesTest, TheNoticeLabelsTakeTheirOwnTexts)
{
    std::string entries;
    for (int i = 0; i < 8; ++i) {
        entries += "<key>MESSAGE_SCENE_ATTENTION_0" + std::to_string(i) + "</key><string>line " +
                   std::to_string(i) + "</string>";
    }
    res.write("data-en/MessageLabel.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                  "</dict></plist>");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneAttention.ccbi"), nullptr, nullptr));
    CCBSceneAttention* notice = running<CCBSceneAttention>();
    ASSERT_NE(notice, nullptr);
    const int order[] = {7, 0, 3, 1, 6, 2, 5, 4};
    for (int k = 0; k < 8; ++k) {
        auto* label = static_cast<CCLabelBMFont*>(notice->getChildren()->objectAtIndex(k));
        EXPECT_EQ(std::string(label->getString()), "line " + std::to_string(order[k]));
    }
}

} // namespace
} // namespace ccb_test
