// The paging bar's selection and silent flag, and the league help: the footer while it loads,
// the bar and the list's height by event status, the event's page, and a picture that cannot
// be loaded.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpMenuSceneFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueHelp.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kHelp = "pvp/CCBScenePvpLeagueHelp.ccbi";
const char* const kBarFile = "interface/sceneparts/pvp/CCBScenePartsPvpBarButtons.ccbi";

class Listener : public CCBScenePartsPvpBarButtonsDelegate {
public:
    void pressedLeftButton(CCObject*, CCControlEvent) override { sides.push_back("left"); }
    void pressedRightButton(CCObject*, CCControlEvent) override { sides.push_back("right"); }
    std::vector<std::string> sides;
};

class LeagueHelpTest : public SceneTest {
protected:
    LeagueHelpTest()
    {
        writeSceneFile(kBarFile, "CCBScenePartsPvpBarButtons", pvpBarSceneFile);
        writeSceneFile(std::string("interface/scene/") + kHelp, "CCBScenePvpLeagueHelp", [](SceneFileWriter& file) {
            pvpMenuSceneBase(file);
            file.root().add(SceneNode("CCBFile")
                                .member(kSceneTargetDocumentRoot, "_ccbDetailButton")
                                .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/CCBScenePartsPvpBarButtons.ccb")));
        });
        writeScene("pvp/CCBScenePvpDailyBattleMenu.ccbi");
        res.write(CCBScenePvpLeagueHelp::kGeneralPage, testing_support::pngBytes(300, 500));
        res.write("images/layout/arena_Howto_event.png", testing_support::pngBytes(300, 700));
        league = PvpRankLeagueInfoManager::createInstance();
        PvpSetupManager* pvp = PvpSetupManager::createInstance();
        PvpSetupManager::pvpcampaignlayout ranking;
        ranking.howtoplayFile = "images/layout/arena_Howto_event.png";
        ranking.endTime = 4102444800;
        pvp->rankingLayoutList.push_back(ranking);
    }
    ~LeagueHelpTest() override
    {
        PvpRankLeagueInfoManager::deleteInstance();
        PvpSetupManager::deleteInstance();
    }
    CCBScenePvpLeagueHelp* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kHelp, nullptr, nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBScenePvpLeagueHelp*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static float pictureHeight(CCBScenePvpLeagueHelp* help)
    {
        CCNode* picture = help->getHolder() ? help->getHolder()->getChildByTag(0) : nullptr;
        return picture ? picture->getContentSize().height : -1.f;
    }

    PvpRankLeagueInfoManager* league = nullptr;
};

TEST_F(LeagueHelpTest, BarSelectionNotifiesAndTheSilentFlagOnlyMutesIt)
{
    CCBScenePvpLeagueHelp* help = open();
    ASSERT_NE(help, nullptr);
    CCBScenePartsPvpBarButtons* bar = help->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->getButtonLeft()->isEnabled()) << "left starts selected";
    EXPECT_TRUE(bar->getButtonRight()->isEnabled());
    Listener listener;
    bar->setDelegate(&listener);
    sounds.clear();
    bar->m_isSilent = true;
    bar->pressedRightButton(bar->getButtonRight(), 0);
    bar->m_isSilent = false;
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(listener.sides, std::vector<std::string>{"right"});
    EXPECT_FALSE(bar->getButtonRight()->isEnabled());
    EXPECT_TRUE(bar->getButtonLeft()->isEnabled());
    EXPECT_EQ(bar->getTextRight()->getColor().b, 0) << "the selected side is yellow";
    EXPECT_EQ(bar->getTextLeft()->getColor().b, 255);
    bar->pressedLeftButton(bar->getButtonLeft(), 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(listener.sides, (std::vector<std::string>{"right", "left"}));
    bar->setDelegate(nullptr);
}

TEST_F(LeagueHelpTest, WithoutARunningEventTheBarIsHiddenAndTheListTaller)
{
    struct Case {
        int status;
        bool barShown;
        float viewHeight;
    };
    for (const Case& c : {Case{1, true, 292.8f}, Case{2, false, 307.8f}, Case{0, false, 307.8f}}) {
        league->setEventStatus(c.status);
        CCBScenePvpLeagueHelp* help = open();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->getBar()->isVisible(), c.barShown) << c.status;
        EXPECT_NEAR(help->getListView()->getViewSize().height, c.viewHeight, 1e-3) << c.status;
        EXPECT_FLOAT_EQ(pictureHeight(help), 500.f) << c.status;
        EXPECT_FLOAT_EQ(help->getListView()->getContentSize().height, 596.f);
        EXPECT_FLOAT_EQ(help->getHolder()->getPositionY(), 190.f);
        EXPECT_NEAR(help->getListView()->getContentOffset().y, -(596.f - c.viewHeight), 1e-3) << "at the top";
    }
}

TEST_F(LeagueHelpTest, TheEventPageAndAPictureThatCannotBeLoaded)
{
    league->setEventStatus(1);
    CCBScenePvpLeagueHelp* help = open();
    ASSERT_NE(help, nullptr);
    help->getBar()->pressedRightButton(help->getBar()->getButtonRight(), 0);
    EXPECT_FLOAT_EQ(pictureHeight(help), 700.f) << "the event's page";
    help->getBar()->pressedLeftButton(help->getBar()->getButtonLeft(), 0);
    EXPECT_FLOAT_EQ(pictureHeight(help), 500.f);

    PvpSetupManager::getInstance()->rankingLayoutList.front().howtoplayFile = "images/layout/missing.png";
    help->getBar()->pressedRightButton(help->getBar()->getButtonRight(), 0);
    EXPECT_EQ(help->getHolder(), nullptr);
    EXPECT_EQ(help->getListView()->getContainer()->getChildrenCount(), 0u) << "the list is empty";
}

TEST_F(LeagueHelpTest, WhileThePageComesInOnlyThePvpTabIsEnabled)
{
    // A footer with its six tab buttons, as the game's footer file has them.
    writeSceneFile("interface/sceneparts/TestFooterTabs.ccbi", "CCBScenePartsFooter", [](SceneFileWriter& f) {
        SceneNode menu = SceneNode("CCMenu").member(kSceneTargetDocumentRoot, "_ccbMenu");
        for (const char* tab : {"_ccbButtonMypage", "_ccbButtonQuest", "_ccbButtonMonster", "_ccbButtonShop",
                                "_ccbButtonFriends", "_ccbButtonEtc"}) {
            menu.add(SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, tab));
        }
        f.root().add(menu);
    });
    writeSceneFile(std::string("interface/scene/") + kHelp, "CCBScenePvpLeagueHelp", [](SceneFileWriter& file) {
        for (const char* name : {"SceneIn", "SceneOut"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbFooter")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestFooterTabs.ccb")));
        file.root().add(SceneNode("CCBScenePartsCommonListView")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 300)));
    });
    CCBSceneManager::sharedCCBSceneManager()->openScene(kHelp, nullptr, nullptr);
    host.tick();
    host.advance(0.05f);
    CCScene* running = host.director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    CCNode* help = static_cast<CCNode*>(running->getChildren()->objectAtIndex(0));
    CCBScenePartsFooter* tabs = nullptr;
    for (unsigned i = 0; i < help->getChildrenCount() && !tabs; ++i) {
        tabs = dynamic_cast<CCBScenePartsFooter*>(static_cast<CCNode*>(help->getChildren()->objectAtIndex(i)));
    }
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < CCBScenePartsFooter::kTabCount; ++tab) {
        EXPECT_EQ(tabs->isTabEnabled(tab), tab == CCBScenePartsFooter::kPvp) << "coming in, tab " << tab;
    }
    EXPECT_FALSE(tabs->isMenuItemEnabled());
    host.advance(0.5f);
    for (int tab = 0; tab < CCBScenePartsFooter::kTabCount; ++tab) {
        EXPECT_TRUE(tabs->isTabEnabled(tab)) << "usable, tab " << tab;
    }
}

} // namespace
} // namespace ccb_test
