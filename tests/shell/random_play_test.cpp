// Random play's choices on a small screen: what it picks, that a seed repeats them, that each
// is a script line, and when a screen counts as stuck.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "shell/Shell.h"
#include "shell/driver/HostScript.h"
#include "shell/driver/RandomPlay.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

// A screen of a named menu item, an unnamed one, an edit box and a list.
CCScene* smallScreen()
{
    CCScene* scene = CCScene::create();
    CCLayer* layer = CCLayer::create();
    scene->addChild(layer);
    CCMenuItem* named = CCMenuItem::create();
    named->setContentSize(CCSize(40, 40));
    named->setPosition(CCPoint(60, 400));
    named->setLookupName("_ok");
    CCMenuItem* unnamed = CCMenuItem::create();
    unnamed->setContentSize(CCSize(40, 40));
    unnamed->setPosition(CCPoint(260, 400));
    CCMenu* menu = CCMenu::create();
    menu->setPosition(CCPointZero);
    menu->addChild(named);
    menu->addChild(unnamed);
    layer->addChild(menu);
    CCEditBox* box = CCEditBox::create(CCSize(100, 20), CCScale9Sprite::create());
    box->setPosition(CCPoint(160, 300));
    layer->addChild(box);
    CCScrollView* list = CCScrollView::create(CCSize(320, 200));
    layer->addChild(list);
    return scene;
}

std::vector<std::string> playFor(uint64_t seed, double seconds)
{
    shell::RandomPlay play(seed, 0, "token-x");
    std::vector<std::string> lines;
    for (double now = 0; now < seconds; now += 1.0 / 60) {
        for (const shell::HostAction& a : play.due(now)) {
            lines.push_back(shell::RandomPlay::scriptLine(a, now));
            play.played(a, now);
        }
    }
    return lines;
}

TEST(RandomPlayTest, ASeedRepeatsItsActionsAndEachIsAScriptLine)
{
    testing_support::TestHost host;
    shell::Shell::install();
    host.runScene(smallScreen());
    const std::vector<std::string> lines = playFor(5, 600);
    EXPECT_EQ(playFor(5, 600), lines);
    EXPECT_NE(playFor(6, 600), lines);

    std::map<std::string, int> verbs;
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
        shell::HostScript one;
        std::string error;
        ASSERT_TRUE(shell::HostScript::parse(line, one, error)) << line << ": " << error;
        ++verbs[one.next()->verb];
    }
    for (const char* verb : {"press", "tap", "type", "down", "move", "up", "back", "background", "foreground"}) {
        EXPECT_GT(verbs[verb], 0) << verb << " never played in\n" << all;
    }
    EXPECT_NE(all.find("press _ok\n"), std::string::npos);
    EXPECT_NE(all.find("tap 260 400\n"), std::string::npos) << "the unnamed item is tapped at its centre";
    EXPECT_EQ(verbs["socket"], 0) << "no socket is open";

    // The replay keeps the last actions.
    shell::RandomPlay play(5, 0, "token-x");
    for (int i = 0; i < 150; ++i) {
        shell::HostAction back;
        back.verb = "back";
        play.played(back, i);
    }
    const std::string replay = play.replayScript();
    EXPECT_EQ(static_cast<size_t>(std::count(replay.begin(), replay.end(), '\n')), shell::RandomPlay::kReplayLength);
}

TEST(RandomPlayTest, TheSdkRequestsAreAnsweredAndTheTokenStaysOutOfItsLines)
{
    testing_support::TestHost host;
    shell::Shell::install();
    host.runScene(CCScene::create());
    shell::RandomPlay play(1, 0, "token-secret");
    play.heard("shell", "Quorvath.mornetLogin()", 0);
    std::vector<std::string> lines;
    for (double now = 0; now < 3; now += 1.0 / 60) {
        for (const shell::HostAction& a : play.due(now)) {
            if (a.verb == "login") {
                lines.push_back(shell::RandomPlay::scriptLine(a, now));
                EXPECT_TRUE(a.args[0] == "fail" || a.args[1] == "token-secret");
            }
        }
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("token-secret"), std::string::npos) << lines[0];
}

TEST(RandomPlayTest, AScreenWithNothingToPressAndNothingRunningIsStuckAfterAMinute)
{
    testing_support::TestHost host;
    shell::Shell::install();
    host.runScene(CCScene::create());
    shell::RandomPlay play(1, 0, "t");
    EXPECT_EQ(play.checkStuck(0, false), "");
    EXPECT_EQ(play.checkStuck(59, false), "");
    play.heard("scene", "CCBSceneX (stack 1)", 30);  // the screen moved
    EXPECT_EQ(play.checkStuck(89, false), "");
    EXPECT_EQ(play.checkStuck(100, true), "") << "something runs";
    EXPECT_EQ(play.checkStuck(159, false), "");
    EXPECT_NE(play.checkStuck(161, false).find("stuck"), std::string::npos);

    host.director()->replaceScene(smallScreen());
    host.tick();
    EXPECT_EQ(play.checkStuck(400, false), "") << "a control is on screen";
}

// In a list, the rows and the icons in them are what a player taps: random play taps their
// centres, not only points anywhere in the list.
TEST(RandomPlayTest, AListsIconsArePressTargets)
{
    testing_support::TestHost host;
    shell::Shell::install();
    CCScene* scene = CCScene::create();
    CCScrollView* list = CCScrollView::create(CCSize(320, 200));
    list->setPosition(CCPoint(0, 100));
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(300, 60));
    row->setPosition(CCPoint(10, 20));
    CCNode* icon = CCNode::create();
    icon->setContentSize(CCSize(40, 40));
    icon->setPosition(CCPoint(200, 10));
    row->addChild(icon);
    list->getContainer()->addChild(row);
    scene->addChild(list);
    host.runScene(scene);
    host.tick();
    const CCPoint centre = icon->convertToWorldSpace(CCPoint(20, 20));
    char line[64];
    std::snprintf(line, sizeof line, " tap %.0f %.0f", centre.x, centre.y);
    shell::RandomPlay play(5, 0, "t");
    size_t onIcon = 0;
    for (double now = 0; now < 300; now += 1.0 / 60) {
        for (const shell::HostAction& a : play.due(now)) {
            onIcon += shell::RandomPlay::scriptLine(a, now).find(line) != std::string::npos;
            play.played(a, now);
        }
    }
    EXPECT_GE(onIcon, 5u) << line;
}

// Controls to press, but no scene change, request, new dialog or battle line for five virtual
// minutes while actions go on, is going nowhere; the screens' figures count the time on each.
TEST(RandomPlayTest, AScreenThatHoldsWhileActionsGetNoAnswerIsGoingNowhere)
{
    testing_support::TestHost host;
    shell::Shell::install();
    host.runScene(smallScreen());
    host.tick();
    shell::RandomPlay play(1, 0, "t");
    const shell::HostAction press = shell::HostAction{};
    play.heard("scene", "CCBSceneA (stack 1)", 10);
    play.heard("scene", "CCBSceneB (stack 1)", 40);
    const struct {
        double at;
        const char* kind;  // a transcript line heard then, or null
        const char* text;
        bool nowhere;
    } steps[] = {
        {100, "dialog", "pressed [OK] in \"x\"", false},  // a press is no new dialog
        {339, nullptr, nullptr, false},
        {341, nullptr, nullptr, true},
        {400, "dialog", "opened \"y\"", false},
        {650, "request", "POST load", false},
        {900, nullptr, nullptr, false},
        {951, nullptr, nullptr, true},
    };
    for (const auto& step : steps) {
        play.played(press, step.at);
        if (step.kind) {
            play.heard(step.kind, step.text, step.at);
        }
        const std::string said = play.checkStuck(step.at, false);
        EXPECT_EQ(said.rfind("going nowhere: ", 0) == 0, step.nowhere) << step.at << ": " << said;
        if (step.nowhere) {
            EXPECT_NE(said.find("on CCBSceneB"), std::string::npos) << said;
        }
    }
    EXPECT_EQ(play.screenFigures(1000), "screens: CCBSceneB 96% (longest stay 960 s), CCBSceneA 3% (longest stay 30 s), "
                                        "(before the first scene) 1% (longest stay 10 s); longest stay 960 s on CCBSceneB");
}

} // namespace
