// The headless host with the game's dialogs: a script presses a control by its name and a
// dialog button by its title key, the transcript shows the dialog open, its button pressed and
// the dialog close, and a press of a name that is not on screen stops the run at its line.

#include <gtest/gtest.h>

#include <sstream>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCApplication.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/FakeHttpTransport.h"
#include "shell/EntryPoints.h"
#include "shell/driver/HeadlessHost.h"

namespace ccb_test {
namespace {

using namespace engine;

CCControlButton* addButton(CCNode* parent, const char* name, const CCPoint& at, CCObject* target,
                           SEL_CCControlHandler handler)
{
    CCControlButton* button = CCControlButton::create(name, "Helvetica", 12);
    button->setPreferredSize(CCSize(80, 30));
    button->setPosition(at);
    button->setLookupName(name);
    button->addTargetWithActionForControlEvents(target, handler, CCControlEventTouchUpInside);
    parent->addChild(button);
    return button;
}

// A screen with a help button that opens a dialog, and a control of its own named "HELP_OK"
// that the dialog covers.
class HelpLayer : public CCLayer, public DialogObjDelegate {
public:
    CREATE_FUNC(HelpLayer);
    bool init() override
    {
        addButton(this, "button_help", CCPoint(160, 100), this, cccontrol_selector(HelpLayer::onHelp));
        addButton(this, "HELP_OK", CCPoint(160, 40), this, cccontrol_selector(HelpLayer::onOwnOk));
        CCControlButton* hidden = addButton(this, "button_hidden", CCPoint(160, 400), this,
                                            cccontrol_selector(HelpLayer::onOwnOk));
        hidden->setVisible(false);
        return true;
    }
    void onHelp(CCObject*, unsigned int)
    {
        if (!m_dialog) {
            m_dialog = DialogObj::dialogWithFrameNode(this, 1);
            m_dialog->setDelegate(this);
            m_dialog->setPosition(CCPoint(160, 240));
            m_dialog->addItemTitleString("HELP_TITLE", "title");
            DialogBtnSeting buttons[] = {{"HELP_OK", "help_ok"}, {"HELP_LATER", "help_later"}};
            m_dialog->addItemButtonGroupSetings(buttons, 2, "button");
            addChild(m_dialog, 10);
        }
        m_dialog->open();
    }
    void onOwnOk(CCObject*, unsigned int) { ++ownOkPresses; }
    void pressedDialogButtonName(const std::string& name) override
    {
        dialogPresses.push_back(name);
        m_dialog->close();
    }

    int ownOkPresses = 0;
    std::vector<std::string> dialogPresses;

private:
    DialogObj* m_dialog = nullptr;  // a child
};

struct HelpApplication : CCApplication {
    HelpLayer* layer = nullptr;
    bool applicationDidFinishLaunching() override
    {
        CCScene* scene = CCScene::create();
        layer = HelpLayer::create();
        scene->addChild(layer);
        CCDirector::sharedDirector()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class HostDialogsTest : public SceneTest {
protected:
    HostDialogsTest() : m_previous(shell::EntryPoints::get(&shell::EntryPointTable::createApplication))
    {
        shell::EntryPoints::set(&shell::EntryPointTable::createApplication,
                                [this] { app = std::make_unique<HelpApplication>(); });
    }
    // Only the slot this fixture set goes back: the library's own entry points register once per process.
    ~HostDialogsTest() override { shell::EntryPoints::set(&shell::EntryPointTable::createApplication, m_previous); }

    int run(const std::string& script, std::string& transcript)
    {
        res.write("script.txt", script);
        shell::HostOptions o;
        o.scriptPath = res.file("script.txt");
        o.writablePath = host.writable().path();
        o.resourcePath = res.path();
        o.seconds = 3;
        std::ostringstream out;
        Clock::reset();  // each run starts at its launch
        int status = shell::HeadlessHost::run(o, out, std::make_unique<FakeHttpTransport>());
        transcript = out.str();
        return status;
    }

    std::unique_ptr<HelpApplication> app;

private:
    std::function<void()> m_previous;
};

bool has(const std::string& transcript, const std::string& line)
{
    return transcript.find(line) != std::string::npos;
}

TEST_F(HostDialogsTest, PressesByNameAndTitleKeyDriveTheScreenAndTheDialogShowsInTheTranscript)
{
    writeStrings("\"HELP_OK\" = \"Fine\";\n");  // a shown title differs from its key
    std::string t;
    int status = run("0.5 press button_help\n"
                     "1.0 press HELP_OK   # the dialog's button, on top of the screen's own\n"
                     "1.5 press HELP_OK   # the dialog is closed: the screen's own\n",
                     t);
    SCOPED_TRACE(t);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(has(t, "host    press button_help\n"));
    // The key the script presses by, and the title it shows where that differs.
    EXPECT_TRUE(has(t, "dialog  opened \"HELP_TITLE\" [HELP_OK \"Fine\" -> help_ok] [HELP_LATER -> help_later]\n"));
    EXPECT_TRUE(has(t, "dialog  pressed [HELP_OK \"Fine\" -> help_ok] in \"HELP_TITLE\"\n"));
    EXPECT_TRUE(has(t, "dialog  closed \"HELP_TITLE\"\n"));
    EXPECT_LT(t.find("opened"), t.find("pressed"));
    EXPECT_LT(t.find("pressed"), t.find("closed"));
    EXPECT_EQ(app->layer->dialogPresses, std::vector<std::string>{"help_ok"});
    EXPECT_EQ(app->layer->ownOkPresses, 1);
}

TEST_F(HostDialogsTest, CheckDialogsStopsTheRunNamingADialogOpenOnScreen)
{
    std::string t;
    int status = run("0.2 check dialogs\n0.5 press button_help\n1.0 check dialogs\n2.0 press HELP_OK\n", t);
    SCOPED_TRACE(t);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(has(t, "host    no dialog is open\n"));
    EXPECT_TRUE(has(t, "host    script line 3: check dialogs: open on screen: HELP_TITLE\n"));
    EXPECT_TRUE(app->layer->dialogPresses.empty()) << "the run stopped at the check";
}

TEST_F(HostDialogsTest, APressOfANameNotOnScreenStopsTheRunNamingTheLine)
{
    for (const char* name : {"button_missing", "button_hidden"}) {
        std::string t;
        int status = run("0.5 press button_help\n\n1.0 press " + std::string(name) + "\n2.0 press HELP_OK\n", t);
        SCOPED_TRACE(t);
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(has(t, std::string("host    script line 3: press ") + name +
                               ": no enabled control or menu item of that name is on screen\n"));
        EXPECT_TRUE(has(t, "host    ran 60 frames")) << "the run stops at the failed press";
        EXPECT_TRUE(app->layer->dialogPresses.empty());
    }
}

} // namespace
} // namespace ccb_test
