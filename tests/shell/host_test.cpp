#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCApplication.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/FakeHttpTransport.h"
#include "shell/EntryPoints.h"
#include "shell/HostSettings.h"
#include "shell/ShellBridge.h"
#include "shell/audio/CriAtomKit.h"
#include "shell/driver/HeadlessHost.h"
#include "shell/driver/HostScript.h"
#include "shell/driver/NamedPress.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"

using namespace shell;

namespace {

// The scene layer the test application tells when the app leaves and regains the active state.
// A second after it starts it shows a button "_later", which grows in over a quarter of a second
// (as a dialog opens) and tells it when it is pressed.
struct TitleLayer : engine::CCLayer {
    std::vector<std::string> heard;

    void onEnter() override
    {
        engine::CCLayer::onEnter();
        scheduleOnce(schedule_selector(TitleLayer::showLater), 1.f);
    }
    void showLater(float)
    {
        engine::CCMenuItem* item = engine::CCMenuItem::create(this, menu_selector(TitleLayer::pressed));
        item->setContentSize(engine::CCSize(320, 480));
        item->setLookupName("_later");
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setScale(0.f);
        menu->runAction(engine::CCScaleTo::create(0.25f, 1.f));
        addChild(menu);
    }
    void pressed(engine::CCObject*) { heard.push_back("pressed"); }
};

TitleLayer* runningTitle()
{
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    return scene && scene->getChildrenCount() ? dynamic_cast<TitleLayer*>(scene->getChildren()->objectAtIndex(0))
                                              : nullptr;
}

// A small library application: shows a scene, asks the shell, plays a cue, sends a request.
struct TestApplication : engine::CCApplication {
    std::vector<std::string> events;

    bool applicationDidFinishLaunching() override
    {
        engine::CCScene* scene = engine::CCScene::create();
        auto* layer = new TitleLayer();
        layer->autorelease();
        scene->addChild(layer);
        engine::CCDirector::sharedDirector()->runWithScene(scene);

        ShellBridge::callStatic("BuildInfo", "getModelName", "()Ljava/lang/String;");
        ShellBridge::callStatic("Crypt", "crypt", "(I[BLjava/lang/String;Ljava/lang/String;)[B",
                                {JValue::ofInt(0), JValue::ofBytes({'1', '2'}), JValue::ofString("SECRETKEY0123456"),
                                 JValue::ofString("0123456789abcdef")});

        criAtomEx_Initialize_ANDROID(nullptr, nullptr, 0);
        CriAtomExPlayerHn player = criAtomExPlayer_Create(nullptr, nullptr, 0);
        criAtomExPlayer_SetCueName(player, nullptr, "bg_0001");
        criAtomExPlayer_Start(player);

        auto* request = new engine::CCHttpRequest();
        request->setRequestType(engine::CCHttpRequest::kHttpPost);
        request->setUrl("http://127.0.0.1:8080/boot/index?token=SECRETTOKEN");
        request->setRequestData("{}", 2);
        engine::CCHttpClient::getInstance()->send(request);
        request->release();
        return true;
    }
    void applicationDidEnterBackground() override
    {
        events.push_back("background");
        if (TitleLayer* title = runningTitle()) title->heard.push_back("pause");
    }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
    void applicationDidBecomeActive() override
    {
        events.push_back("active");
        if (TitleLayer* title = runningTitle()) title->heard.push_back("resume");
    }
};

struct HostTest : ::testing::Test {
    testing_support::TestHost engineHost;
    testing_support::ScopedShell shellStandIns;
    testing_support::TempDir folder;
    std::unique_ptr<TestApplication> app;

    void SetUp() override
    {
        EntryPoints::set(&EntryPointTable::createApplication, [this] { app = std::make_unique<TestApplication>(); });
        EntryPoints::set(&EntryPointTable::Quorvath_nativeFinish, [] { engine::CCDirector::sharedDirector()->end(); });
    }
    void TearDown() override
    {
        EntryPoints::clear();
        engine::CCHttpClient::destroyInstance();
    }

    std::string run(const std::string& script, double seconds = 2, int status = 0,
                    const std::vector<std::string>& more = {})
    {
        folder.write("script.txt", script);
        HostOptions o;
        std::vector<std::string> args = {"game_host", "--seconds", "2", "--script", folder.file("script.txt"),
                                         "--writable", folder.file("w"), "--resources", folder.file("r"),
                                         "--server-commands", folder.file("server-in")};
        args.insert(args.end(), more.begin(), more.end());
        std::vector<const char*> argv;
        for (const std::string& a : args) {
            argv.push_back(a.c_str());
        }
        std::string error;
        EXPECT_TRUE(HostOptions::parse(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
        o.seconds = seconds;
        auto transport = std::make_unique<engine::FakeHttpTransport>();
        transport->answer("boot/index", engine::FakeHttpAnswer::respond("{\"result_code\":1}"));
        std::ostringstream out;
        errors.str("");
        EXPECT_EQ(HeadlessHost::run(o, out, std::move(transport), nullptr, &errors), status);
        return out.str();
    }

    std::ostringstream errors;  // what the last run wrote besides its transcript
};

bool has(const std::string& transcript, const std::string& line)
{
    return transcript.find(line) != std::string::npos;
}

} // namespace

TEST_F(HostTest, TheTranscriptTellsWhatTheLibraryDidAndWhatTheShellWasAsked)
{
    std::string t = run("0.5 background\n0.6 foreground\n");
    SCOPED_TRACE(t);
    EXPECT_TRUE(has(t, "launch  finished"));
    EXPECT_TRUE(has(t, "scene   TitleLayer (stack 1)"));
    EXPECT_TRUE(has(t, "shell   BuildInfo.getModelName() -> \"HOST-01\""));
    EXPECT_TRUE(has(t, "sound   criAtomExPlayer_Start(player 0, bg_0001"));
    EXPECT_TRUE(has(t, "request POST http://127.0.0.1:8080/boot/index (2 bytes)"));
    EXPECT_TRUE(has(t, "answer  http://127.0.0.1:8080/boot/index 200 (17 bytes)"));
    EXPECT_TRUE(has(t, "[   0.500] host    background"));
    EXPECT_EQ(t.rfind("[   0.000] host    wall clock ", 0), 0u) << "the first line tells the clock and seed";
    EXPECT_TRUE(has(t, ", random seed "));
    EXPECT_EQ(app->events, (std::vector<std::string>{"background", "foreground", "active"}))
        << "the host makes the app active again right after the foreground callback";
    ASSERT_NE(runningTitle(), nullptr);
    EXPECT_EQ(runningTitle()->heard, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(HostSettings::current().writablePath, folder.file("w") + "/");

    // Secrets stay out: the cipher's key and the URL's query.
    EXPECT_FALSE(has(t, "SECRET"));
    EXPECT_TRUE(has(t, "Crypt.crypt((value), byte[2], text[16], text[16]) -> byte[16]"));
}

TEST_F(HostTest, ScriptedShellEventsReachTheLibraryAndFinishEndsTheRun)
{
    std::vector<std::string> got;
    EntryPoints::set(&EntryPointTable::MornetMobile_saveLoginData,
                     [&got](const std::string& token, int platform) { got.push_back(token + "/" + std::to_string(platform)); });
    EntryPoints::set(&EntryPointTable::MornetMobile_goNextScene, [&got] { got.push_back("next"); });
    std::string t = run("0.2 login ok tok-9 2\n0.3 mail send the hidden text\n1.0 finish\n", 10);
    SCOPED_TRACE(t);
    EXPECT_EQ(got, (std::vector<std::string>{"tok-9/2", "next"}));
    EXPECT_TRUE(has(t, "host    the director ended"));
    EXPECT_FALSE(has(t, "ran 600 frames"));

    // The token and the mail text are secrets: the transcript shows their sizes.
    EXPECT_TRUE(has(t, "host    login ok text[5] 2"));
    EXPECT_TRUE(has(t, "host    mail send text[15]"));
    EXPECT_FALSE(has(t, "tok-9"));
    EXPECT_FALSE(has(t, "hidden"));
}

// --writable-from fills an empty writable folder with a copy of a folder (a finding's kept one);
// a writable folder that holds anything, or a folder that is not there, stops the run unplayed.
TEST_F(HostTest, AWritableFolderStartsAsACopyOnlyWhenEmpty)
{
    folder.write("kept/save/player.bin", "saved");
    const std::vector<std::string> from = {"--writable-from", folder.file("kept")};
    run("0.2 back\n", 1, 0, from);
    std::ifstream copied(folder.file("w/save/player.bin"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "saved");
    // A refusal goes to the error stream, leaving the transcript empty.
    EXPECT_EQ(run("0.2 back\n", 1, 2, from), "");
    EXPECT_EQ(errors.str(), "--writable-from: the writable folder " + folder.file("w") + "/ is not empty\n");
    std::filesystem::remove_all(folder.file("w"));
    EXPECT_EQ(run("0.2 back\n", 1, 2, {"--writable-from", folder.file("gone")}), "");
    EXPECT_EQ(errors.str(), "--writable-from: no folder " + folder.file("gone") + "\n");
}

// "pvp recruit" and "pvp join" hand the side to the library's PvP code entry; an entry that
// opened nothing stops the run there with status 1.
TEST_F(HostTest, PvpCodeActionsReachTheLibrarysEntryAndOneThatOpensNothingStopsTheRun)
{
    std::vector<bool> sides;
    EntryPoints::set(&EntryPointTable::pvpCodeEntry, [&sides](bool host) {
        sides.push_back(host);
        return sides.size() < 3;
    });
    std::string t = run("0.2 pvp recruit\n0.3 pvp join\n0.4 pvp join\n0.5 pvp recruit\n", 2, 1);
    SCOPED_TRACE(t);
    EXPECT_EQ(sides, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(has(t, "host    pvp recruit"));
    EXPECT_TRUE(has(t, "host    script line 3: pvp join: no real-time battle menu on screen opened its battle-code dialog"));

    HostScript bad;
    std::string error;
    EXPECT_FALSE(HostScript::parse("1 pvp fight\n", bad, error));
    EXPECT_EQ(error, "script line 1: wrong arguments for \"pvp\"");
}

// "open FILE" hands the scene file to the library's scene opening; a file the pack does not hold
// stops the run there with status 1.
TEST_F(HostTest, OpenHandsTheSceneFileToTheLibraryAndAMissingOneStopsTheRun)
{
    std::vector<std::string> opened;
    EntryPoints::set(&EntryPointTable::openScene, [&opened](const std::string& file) {
        opened.push_back(file);
        return file != "CCBSceneNone.ccbi";
    });
    std::string t = run("0.2 open CCBSceneWarrior.ccbi\n0.3 open CCBSceneNone.ccbi\n0.4 open CCBSceneHome.ccbi\n", 2, 1);
    SCOPED_TRACE(t);
    EXPECT_EQ(opened, (std::vector<std::string>{"CCBSceneWarrior.ccbi", "CCBSceneNone.ccbi"}));
    EXPECT_TRUE(has(t, "host    open CCBSceneWarrior.ccbi"));
    EXPECT_TRUE(has(t, "host    script line 2: open CCBSceneNone.ccbi: the pack holds no such scene file"));
}

// "store paid" completes the purchase the library asked of the store; with none asked the run
// stops there with status 1.
TEST_F(HostTest, StorePaidWithoutAPurchaseAskedStopsTheRun)
{
    std::vector<int> codes;
    EntryPoints::set(&EntryPointTable::AppBillingUtil_nativeStoreCallback, [&codes](int code) { codes.push_back(code); });
    std::string t = run("0.2 store 0\n0.3 store paid\n", 2, 1);
    SCOPED_TRACE(t);
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_TRUE(has(t, "host    script line 2: store paid: no purchase was asked of the store"));
}

// Each wait holds the later lines until its thing shows (and moves them on by as long), or stops
// the run with status 1 naming its line once its limit has passed.
TEST_F(HostTest, WaitsHoldTheScriptUntilTheirThingShowsOrStopTheRunNamingTheirLine)
{
    std::string t = run("0.1 wait scene TitleLayer\n"
                        "0.2 wait line boot/index 200 5\n"
                        "0.3 wait press _later\n"
                        "+0.5 background\n"
                        "1.2 foreground\n",
                        10);
    SCOPED_TRACE(t);
    ASSERT_NE(runningTitle(), nullptr);
    EXPECT_EQ(runningTitle()->heard, (std::vector<std::string>{"pressed", "pause", "resume"}));
    // The button shows a second after launch, grows in until 1.25 s and is pressed once it has
    // stood still a frame: the background half a second after its press, and the foreground as
    // much later as the wait held it.
    EXPECT_TRUE(has(t, "[   1.267] host    press _later"));
    EXPECT_TRUE(has(t, "[   1.767] host    background"));
    EXPECT_TRUE(has(t, "[   2.167] host    foreground"));
    EXPECT_FALSE(has(t, "ran 600 frames")) << "the run ends when the script has played and the world settled";

    struct Failing {
        const char* script;
        const char* message;
    } failing[] = {
        {"0.1 back\n0.2 wait scene Elsewhere 0.3\n", "script line 2: wait scene Elsewhere 0.3: not there within 0.3 seconds"},
        {"0.2 wait dialog DIALOG_KEY 0.3\n", "script line 1: wait dialog DIALOG_KEY 0.3: not there within 0.3 seconds"},
        {"\n0.2 wait press _nothing 0.3\n", "script line 2: wait press _nothing 0.3: not there within 0.3 seconds"},
        {"0.2 wait line no such line 0.3\n", "script line 1: wait line no such line 0.3: not there within 0.3 seconds"},
        // A line is looked for among those written since the line before the wait.
        {"0.5 back\n0.6 wait line boot/index 0.3\n", "script line 2: wait line boot/index 0.3: not there within 0.3 seconds"},
    };
    for (const Failing& f : failing) {
        t = run(f.script, 10, 1);
        EXPECT_TRUE(has(t, std::string("host    ") + f.message)) << t;
        EXPECT_FALSE(has(t, "ran 600 frames")) << t;
        // The failure also goes to the error stream, and names the limit it used and what passed.
        EXPECT_TRUE(has(errors.str(), std::string("game_host: ") + f.message)) << errors.str();
        EXPECT_TRUE(has(t, " seconds (its limit, of virtual and of wall time; ")) << t;
    }
}

// A "wait rival" holds the script until the rival's transcript holds its text, written here once
// the host has told the server it is about to wait (in either order); it fails without a rival's
// transcript, or when the text never comes.
TEST_F(HostTest, AWaitForTheRivalHoldsTheScriptUntilTheRivalsTranscriptShowsTheText)
{
    const std::string rival = folder.file("rival.txt");
    folder.write("rival.txt", "[  1.000] scene   Elsewhere\n");
    std::thread other([this, &rival] {
        for (int i = 0; i < 5000; ++i) {
            std::ifstream in(folder.file("server-in"));
            std::stringstream sent;
            sent << in.rdbuf();
            if (sent.str().find("waiting") != std::string::npos) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::ofstream(rival, std::ios::app) << "[  2.000] dialog  opened (untitled) [Cancel -> code_shown]\n";
    });
    std::string t = run("0.1 server waiting\n0.2 wait rival code_shown 5\n+0.5 back\n", 10, 0, {"--rival", rival});
    other.join();
    EXPECT_TRUE(has(t, "host    wait rival code_shown 5")) << t;
    EXPECT_TRUE(has(t, "host    back")) << t;

    EXPECT_TRUE(has(run("0.2 wait rival code_shown\n", 10, 1),
                    "host    script line 1: wait rival code_shown: no rival's transcript (--rival FILE)"));
    EXPECT_TRUE(has(run("0.2 wait rival never shown 0.3\n", 10, 1, {"--rival", rival}),
                    "host    script line 1: wait rival never shown 0.3: not there within 0.3 seconds"));
}

// The ceiling ends a run whose script has not played yet with status 1 naming the first line
// left; "server" lines go to the local server's commands, and fail without a way there.
TEST_F(HostTest, TheCeilingBeforeTheScriptsEndFailsNamingTheLineAndServerLinesReachTheServer)
{
    std::string t = run("0.5 back\n1.5 server powerupbox\n1.6 server result {\"path\": \"load\", \"code\": 45}\n"
                        "3 menu\n",
                        2, 1);
    EXPECT_TRUE(has(t, "host    script line 4 (menu) was not played: the run reached its ceiling of 2 seconds first")) << t;
    EXPECT_TRUE(has(t, "host    ran 120 frames")) << t;
    std::ifstream in(folder.file("server-in"));
    std::stringstream sent;
    sent << in.rdbuf();
    EXPECT_EQ(sent.str(), "{\"cmd\":\"powerupbox\"}\n{\"cmd\":\"result\",\"code\":45,\"path\":\"load\"}\n");
}

TEST(HostScriptTest, PlayInlinesAnotherFileAndRelativeTimesFollowTheLineBefore)
{
    testing_support::TempDir dir;
    dir.write("prologue.txt", "1 tap 1 1\n+0.5 back\n");
    dir.write("self.txt", "1 play self.txt\n");
    HostScript s;
    std::string error;
    ASSERT_TRUE(HostScript::parse("+0.25 menu\n0.5 play prologue.txt\n+1 press _ok\n4 wait line the end 9\n", s, error,
                                  dir.path()))
        << error;
    std::vector<std::string> got;
    for (const HostAction& a : s.takeDue(100)) {
        std::ostringstream line;
        line << a.at << " " << a.describe() << " @" << a.where << " " << a.limit;
        got.push_back(line.str());
    }
    EXPECT_EQ(got, (std::vector<std::string>{"0.25 menu @script line 1 0", "1.5 tap 1 1 @prologue.txt line 1 0",
                                             "2 back @prologue.txt line 2 0", "3 press _ok @script line 3 0",
                                             "4 wait line the end 9 @script line 4 9"}));

    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"1 play self.txt\n", "self.txt line 1: play self.txt: the file plays itself"},
        {"1 play none.txt\n", "script line 1: play none.txt: cannot read that script"},
        {"1 server result [1]\n", "script line 1: server result: the fields are one JSON object"},
        {"1 wait scene X 0\n", "script line 1: a wait's limit is a positive number of seconds"},
        {"1 wait scene\n", "script line 1: wrong arguments for \"wait\""},
        {"+x back\n", "script line 1: a line starts with its time in seconds (or +seconds after the line before)"},
    };
    for (const Bad& b : bad) {
        HostScript ignored;
        EXPECT_FALSE(HostScript::parse(b.text, ignored, error, dir.path())) << b.text;
        EXPECT_EQ(error, b.message);
    }
}

TEST(HostScriptTest, ParsesEveryActionAndRejectsBadLinesByNumber)
{
    HostScript s;
    std::string error;
    ASSERT_TRUE(HostScript::parse("# a run\n"
                                  "2 mail send hello  there \n"
                                  "0.5 tap 160 240   # the start button\n"
                                  "0.5 press button_start\n"
                                  "0.5 down 2 10.5 20\n"
                                  "1 login ok tok 3\n"
                                  "1 pay fail\n"
                                  "1 pay 100\n"
                                  "3 socket message {\"uri\": \"battle\"}\n"
                                  "4 clock 86400\n"
                                  "4 check server\n",
                                  s, error))
        << error;
    std::vector<HostAction> first = s.takeDue(0.5);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].describe(), "tap 160 240");
    EXPECT_EQ(first[1].describe(), "press button_start");
    EXPECT_EQ(first[2].describe(), "down 2 10.5 20");
    std::vector<HostAction> second = s.takeDue(1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].args, (std::vector<std::string>{"ok", "tok", "3"}));
    EXPECT_EQ(second[1].args, std::vector<std::string>{"fail"});
    EXPECT_EQ(second[2].args, std::vector<std::string>{"100"});
    std::vector<HostAction> rest = s.takeDue(3);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].args, (std::vector<std::string>{"send", "hello  there"}));
    EXPECT_EQ(rest[1].args, (std::vector<std::string>{"message", "{\"uri\": \"battle\"}"}));
    std::vector<HostAction> last = s.takeDue(10);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].describe(), "clock 86400");
    EXPECT_EQ(last[1].describe(), "check server");
    EXPECT_TRUE(s.empty());

    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"1 tap 160\n", "script line 1: wrong arguments for \"tap\""},
        {"\n1 jump\n", "script line 2: unknown action \"jump\""},
        {"soon back\n", "script line 1: a line starts with its time in seconds (or +seconds after the line before)"},
        {"-1 back\n", "script line 1: a line starts with its time in seconds (or +seconds after the line before)"},
        {"1 login maybe\n", "script line 1: wrong arguments for \"login\""},
        {"1 pay lots\n", "script line 1: wrong arguments for \"pay\""},
        {"1 mail send\n", "script line 1: wrong arguments for \"mail\""},
        {"1 press\n", "script line 1: wrong arguments for \"press\""},
        {"1 press ok cancel\n", "script line 1: wrong arguments for \"press\""},
        {"1 clock soon\n", "script line 1: wrong arguments for \"clock\""},
        {"1 check client\n", "script line 1: wrong arguments for \"check\""},
    };
    for (const Bad& b : bad) {
        HostScript ignored;
        EXPECT_FALSE(HostScript::parse(b.text, ignored, error)) << b.text;
        EXPECT_EQ(error, b.message);
    }
}

// "type" fills the top edit box; "type into NAME" the top one of that name or inside a node of
// that name, even when another box is drawn above it.
TEST(HostScriptTest, TypeTargetsTheTopEditBoxOrTheNamedOne)
{
    HostScript s;
    std::string error;
    ASSERT_TRUE(HostScript::parse("1 type GOLD 500\n2 type into _count 2 3\n3 type into\n4 type into x\n", s, error))
        << error;
    const std::vector<HostAction> all = s.takeDue(10);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].args, std::vector<std::string>{"GOLD 500"});
    EXPECT_EQ(all[1].args, (std::vector<std::string>{"into", "_count", "2 3"}));
    EXPECT_EQ(all[2].args, std::vector<std::string>{"into"});
    EXPECT_EQ(all[3].args, std::vector<std::string>{"into x"});

    testing_support::TestHost host;
    engine::CCScene* scene = engine::CCScene::create();
    auto box = [&](engine::CCNode* parent, const char* name) {
        engine::CCEditBox* b = engine::CCEditBox::create(engine::CCSize(100, 20), engine::CCScale9Sprite::create());
        b->setLookupName(name);
        parent->addChild(b);
        return b;
    };
    engine::CCNode* item = engine::CCNode::create();
    item->setLookupName("_id");
    scene->addChild(item);
    engine::CCEditBox* inItem = box(item, "");
    engine::CCEditBox* count = box(scene, "_count");
    engine::CCEditBox* top = box(scene, "");
    host.runScene(scene);
    EXPECT_EQ(findEditBox(), top);
    EXPECT_EQ(findEditBox("_count"), count);
    EXPECT_EQ(findEditBox("_id"), inItem);
    EXPECT_EQ(findEditBox("_none"), nullptr);
    count->setEnabled(false);
    EXPECT_EQ(findEditBox("_count"), nullptr);
}

TEST(HostOptionsTest, RefusesUnknownOptionsAndBadTimes)
{
    HostOptions o;
    std::string error;
    const char* unknown[] = {"game_host", "--fast"};
    EXPECT_FALSE(HostOptions::parse(2, unknown, o, error));
    EXPECT_EQ(error, "unknown option --fast");
    const char* badTime[] = {"game_host", "--seconds", "5s"};
    EXPECT_FALSE(HostOptions::parse(3, badTime, o, error));
    const char* missing[] = {"game_host", "--script"};
    EXPECT_FALSE(HostOptions::parse(2, missing, o, error));
    EXPECT_EQ(error, "--script needs a value");
    const char* emptyTime[] = {"game_host", "--seconds", ""};
    EXPECT_FALSE(HostOptions::parse(3, emptyTime, o, error));
    EXPECT_EQ(error, "--seconds needs a number of seconds, not ");
    testing_support::TempDir dir;
    const std::string folderPath = dir.path();
    const char* folderScript[] = {"game_host", "--script", folderPath.c_str()};
    EXPECT_FALSE(HostOptions::parse(3, folderScript, o, error));
    EXPECT_EQ(error, "--script needs a script file, not the folder " + folderPath);
    const char* fine[] = {"game_host", "--seconds", "0.5", "--realtime", "--writable", "/tmp/w"};
    ASSERT_TRUE(HostOptions::parse(6, fine, o, error));
    EXPECT_DOUBLE_EQ(o.seconds, 0.5);
    EXPECT_TRUE(o.realTime);
    EXPECT_EQ(o.writablePath, "/tmp/w/");
}

TEST(HostOptionsTest, FoldersGivenRelativeToTheWorkingDirectoryBecomeAbsolute)
{
    const char* argv[] = {"game_host", "--writable", "w", "--resources", "build/resources"};
    HostOptions o;
    std::string error;
    ASSERT_TRUE(HostOptions::parse(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(o.writablePath, cwd + "/w/");
    EXPECT_EQ(o.resourcePath, cwd + "/build/resources/");
}
