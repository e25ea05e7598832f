// The navigator's balloon: pages queued from the text tables and shown one a call, the end
// of a message (hidden, or kept), the icons by pages left, the window pictures of the first
// quest and the story pages' speakers, and the PvP guide's and endless event's lines.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/MessageManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/ScreenReading.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

std::string entries(const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::string out;
    for (const auto& [k, v] : texts) {
        out += "<key>" + k + "</key><string>" + v + "</string>";
    }
    return out;
}

class SupportMessageTest : public WidgetTest {
protected:
    SupportMessageTest()
    {
        res.write("data-en/TutorialMessage.plist",
                  plist(entries({{"MS_QUEST_FIRST_1", "one"}, {"MS_QUEST_FIRST_2", "two"},
                                 {"MS_QUEST_FIRST_3", "three"}, {"MS_QUEST_FIRST_4", "four"},
                                 {"MS_QUEST_FIRST_5", "five %s"}, {"MS_QUEST_FIRST_13", "Hello %s"},
                                 {"MS_QUEST_FIRST_14", "p14"}, {"MS_QUEST_FIRST_15", "p15"},
                                 {"MS_QUEST_FIRST_16", "p16"}, {"MS_QUEST_FIRST_17", "p17"},
                                 {"MS_QUEST_FIRST_18", "p18"}, {"MS_FIRST_STEPUP_15", "Got %s!"},
                                 {"MS_FIRST_STEPUP_16", "s16"}, {"MS_FIRST_GET_MAP_KEY_1", "k1"},
                                 {"MS_FIRST_GET_MAP_KEY_2", "k2"}, {"MS_FIRST_GET_MAP_KEY_3", "k3"}})));
        res.write("data/StoryMessage.plist",
                  plist(entries({{"MS_STORY_QUEST5-2_START_1", "[grum]Hi %s"},
                                 {"MS_STORY_QUEST5-2_START_2", "[pufl]Yo"},
                                 {"MS_STORY_QUEST5-2_START_3", "plain"}})));
        for (const char* picture : {"images/window/battle_window_02.png", "images/layout/base_navi_02.png",
                                    "images/layout/base_navi_04.png", "images/layout/base_navi_06.png",
                                    "images/layout/base_navi_07.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        loadSave(R"({"player": {"usrId": 10001, "name": "Rin"}, "questInfo": {"area": 5, "quest": 1203}})");
        CCBSceneTutorialNameInput::m_userName = "Kai";

        balloon = CCBScenePartsSupportMessage::create();
        const std::pair<const char*, CCNode*> members[] = {
            {"_message", CCLabelBMFont::create()}, {"_ccbNaviName", CCLabelBMFont::create()},
            {"_ccbWindow", CCSprite::create()},    {"_ccbIconTap", CCBIconTap::create()},
            {"_ccbIconTap2", CCBIconTap::create()},
        };
        for (const auto& [name, node] : members) {
            balloon->addChild(node);
            EXPECT_TRUE(balloon->onAssignCCBMemberVariable(balloon, name, node)) << name;
        }
        text = dynamic_cast<CCLabelBMFont*>(balloon->getChildren()->objectAtIndex(0));
        plate = dynamic_cast<CCLabelBMFont*>(balloon->getChildren()->objectAtIndex(1));
        window = dynamic_cast<CCSprite*>(balloon->getChildren()->objectAtIndex(2));
        tap = dynamic_cast<CCNode*>(balloon->getChildren()->objectAtIndex(3));
        board = dynamic_cast<CCNode*>(balloon->getChildren()->objectAtIndex(4));
        scene->addChild(balloon);
    }
    ~SupportMessageTest() override
    {
        PvpMessageManager::deleteInstance();
        PvpMessageManager::m_messageDataList.clear();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        CCBSceneTutorialNameInput::m_userName.clear();
    }
    std::string windowPicture() const
    {
        const std::string path = window->getTexture() ? window->getTexture()->getPath() : std::string();
        const std::string& root = res.path();
        return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
    }
    std::string shown() const { return text->getString(); }
    // The icons shown: "tap", "board" or "".
    std::string icons() const { return tap->isVisible() ? "tap" : board->isVisible() ? "board" : ""; }

    CCBScenePartsSupportMessage* balloon = nullptr;
    CCLabelBMFont* text = nullptr;
    CCLabelBMFont* plate = nullptr;
    CCSprite* window = nullptr;
    CCNode* tap = nullptr;
    CCNode* board = nullptr;
};

// The sample pack's balloon, with the pack's texts: a page the code gives no window of its own
// (the party tutorial's) is shown on the navigator's window, inside it.
TEST_F(SupportMessageTest, ThePacksBalloonShowsItsPageOnTheNavigatorsWindow)
{
    // The pack's pictures are drawn for a window of twice the design size, as the game runs.
    host.director()->setContentScaleFactor(2.f);
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/"});
    auto* pack = dynamic_cast<CCBScenePartsSupportMessage*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
    ASSERT_NE(pack, nullptr);
    pack->setPosition(CCPoint(160, 120));
    scene->addChild(pack);
    pack->showMessage(15);
    CCLabelBMFont* page = nullptr;
    CCSprite* navigatorWindow = nullptr;
    for (CCObject* child : pack->getChildren()->data()) {
        auto* node = static_cast<CCNode*>(child);
        if (node->getLookupName() == "_message") {
            page = dynamic_cast<CCLabelBMFont*>(node);
        } else if (node->getLookupName() == "_ccbWindow") {
            navigatorWindow = dynamic_cast<CCSprite*>(node);
        }
    }
    ASSERT_NE(page, nullptr);
    ASSERT_NE(navigatorWindow, nullptr);
    EXPECT_EQ(std::string(page->getString()), "Tap the empty place beside your leader.");
    ASSERT_NE(navigatorWindow->getTexture(), nullptr) << "the navigator's window has a picture";
    EXPECT_TRUE(navigatorWindow->isVisible());
    EXPECT_TRUE(testing_support::reading::within(testing_support::reading::inkOnScreen(page),
                                                 testing_support::reading::onScreen(navigatorWindow)))
        << testing_support::reading::rectText(testing_support::reading::inkOnScreen(page)) << " on "
        << testing_support::reading::rectText(testing_support::reading::onScreen(navigatorWindow));
}

TEST_F(SupportMessageTest, TheLastPageEndsTheMessageUnlessItRemains)
{
    balloon->setVisible(false);
    const unsigned long reads = MessageManager::tableReads();
    balloon->showMessage(2);
    EXPECT_EQ(MessageManager::tableReads() - reads, 1u) << "the lesson's pages from one read of its table";
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(shown(), "one");
    EXPECT_TRUE(balloon->nextMessage());
    EXPECT_EQ(shown(), "two");
    EXPECT_FALSE(balloon->nextMessage());
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(balloon->getNowMessage(), 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001", "se_00001"}));

    balloon->showMessage(2);
    balloon->remainVisible(true);
    balloon->nextMessage();
    EXPECT_FALSE(balloon->nextMessage());
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getNowMessage(), 2);

    balloon->showMessage(59);
    EXPECT_EQ(shown(), "two") << "an id without pages leaves the balloon";
    EXPECT_EQ(balloon->getNowMessage(), 59);
}

TEST_F(SupportMessageTest, IconsFollowThePagesLeftAndPlaceholdersTakeTheNames)
{
    balloon->showMessage(4);  // three pages, the last with a placeholder
    EXPECT_EQ(icons(), "tap");
    balloon->nextMessage();
    EXPECT_EQ(icons(), "tap");
    balloon->nextMessage();
    EXPECT_EQ(icons(), "");
    EXPECT_EQ(shown(), "five Kai") << "a page's placeholder takes the tutorial name";

    sounds.clear();
    balloon->showMessage(7);
    EXPECT_EQ(shown(), "Hello Rin") << "page 13 takes the player's name";
    EXPECT_EQ(windowPicture(), "images/window/battle_window_02.png");
    EXPECT_FALSE(plate->isVisible());
    EXPECT_EQ(icons(), "board");
    EXPECT_EQ(sounds.front(), "se_00122");
    balloon->nextMessage();  // five pages left before it
    EXPECT_EQ(windowPicture(), "images/window/battle_window_02.png");
    balloon->nextMessage();  // four
    EXPECT_EQ(windowPicture(), "images/layout/base_navi_02.png");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(icons(), "tap");
    EXPECT_EQ(shown(), "p15");

    balloon->showMessageWithParam(63, "Gold");
    EXPECT_EQ(shown(), "Got Gold!");
    EXPECT_EQ(balloon->getPageCount(), 1u);
    balloon->showMessageWithParam(2, "Gold");
    EXPECT_EQ(shown(), "Got Gold!") << "only id 63 takes a parameter";
    balloon->showMessage(std::string("just this"));
    EXPECT_EQ(shown(), "just this");
    EXPECT_EQ(icons(), "");
    EXPECT_EQ(balloon->getNowMessage(), 2);
}

TEST_F(SupportMessageTest, StoryPagesShowTheirSpeakersWindow)
{
    balloon->showMessage(79);
    EXPECT_EQ(shown(), "Hi Rin");
    EXPECT_EQ(windowPicture(), "images/layout/base_navi_04.png");
    balloon->nextMessage();
    EXPECT_EQ(shown(), "Yo");
    EXPECT_EQ(windowPicture(), "images/layout/base_navi_02.png");
    balloon->nextMessage();
    EXPECT_EQ(shown(), "plain");
    balloon->showMessage(80);
    EXPECT_EQ(shown(), "plain") << "no result pages";
}

TEST_F(SupportMessageTest, TheMapKeyPagesSkipTheSecondOnceTheExtraQuestIsOpen)
{
    for (bool released : {false, true}) {
        loadSave(std::string(R"({"player": {"usrId": 10001}, "quests": {"10010301": {"state": )") +
                 (released ? "2" : "1") + "}}}");
        balloon->showMessage(84);
        std::vector<std::string> pages{shown()};
        while (balloon->nextMessage()) {
            pages.push_back(shown());
        }
        EXPECT_EQ(pages, released ? (std::vector<std::string>{"k1", "k3"})
                                  : (std::vector<std::string>{"k1", "k2", "k3"}));
    }
}

TEST_F(SupportMessageTest, PvpGuideAndEndlessLines)
{
    for (int id : {72, 73, 75, 76}) {
        balloon->showMessage(id);
        EXPECT_EQ(balloon->getPageCount(), 0u) << "no guide table: " << id;
        EXPECT_EQ(shown(), "") << id;
    }
    EXPECT_STREQ(plate->getString(), CCBScenePartsSupportMessage::kPvpGuideName);

    PvpMessageManager::createInstance();
    PvpMessageManager::m_messageDataList = {{1, "MS_RANKUP_WIN_2_1", "Well done %s", 1},
                                            {2, "MS_RANKUP_WIN_2_2", "skipped", 2},
                                            {3, "MS_RANKUP_WIN_2_3", "Rank\\nup", 0},
                                            {4, "MS_RANKUP_WIN_3_1", "wrong rank", 0}};
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    league->pvpRank = 3;
    league->maxPvpRank = 2;
    balloon->showMessage(72);
    EXPECT_EQ(shown(), "Well done Rin");
    EXPECT_EQ(windowPicture(), "images/layout/base_navi_07.png");
    balloon->nextMessage();
    EXPECT_EQ(shown(), "Rank\nup") << "a flag other than 0 or 1 skips the line";
    EXPECT_FALSE(balloon->nextMessage());

    balloon->showMessage(74);
    EXPECT_EQ(balloon->getPageCount(), 0u) << "no endless state";
    PvpEndlessBattleInfoManager::createInstance()->messageList = {{"50%% off %s", 0}, {"Go %s\\nnow", 1}};
    balloon->showMessage(74);
    EXPECT_EQ(shown(), "50% off %s");
    EXPECT_EQ(windowPicture(), "images/layout/base_navi_06.png");
    balloon->nextMessage();
    EXPECT_EQ(shown(), "Go Rin\nnow");
}

} // namespace
} // namespace ccb_test
