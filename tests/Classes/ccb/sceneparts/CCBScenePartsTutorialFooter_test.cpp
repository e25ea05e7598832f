// The tutorial footer: buttons switched on one by one, the press and its notification, and the
// band that swallows touches.

#include <gtest/gtest.h>

#include "Classes/ccb/PlayingJingle.h"
#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/TutorialFooterParts.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "common/CriManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCNotificationCenter.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"

namespace ccb_test {
namespace {

using namespace engine;

// Hears "pressedFooterMenu" and keeps the scene files posted.
class FooterListener : public CCObject {
public:
    void heard(CCObject* file) { files.push_back(reinterpret_cast<const char*>(file)); }
    std::vector<std::string> files;
};

// Takes every touch it sees at priority 0.
class TouchBeneath : public CCObject, public CCTouchDelegate {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

class TutorialFooterTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeScene("CCBSceneTutorialHost.ccbi");
        for (const char* file : {"CCBSceneTutorialQuest.ccbi", "CCBSceneTutorialShop.ccbi"}) {
            writeScene(file);
        }
        runScene("CCBSceneTutorialHost.ccbi");
        settle();
        footer = CCBScenePartsTutorialFooter::create();
        bindTutorialFooterParts(footer);
        runningScene()->addChild(footer);
    }
    void TearDown() override
    {
        if (footer) {
            footer->unregisterObserver(&listener);
        }
        CriManager::resetState();  // the jingle's sound runtime
    }

    CCBScenePartsTutorialFooter* footer = nullptr;
    FooterListener listener;
};

TEST_F(TutorialFooterTest, ALessonThatEnablesOnlyTheQuestButtonLeavesTheOthersOff)
{
    footer->setMenuItemEnabled(false);
    for (int tab = 1; tab <= CCBScenePartsTutorialFooter::kTabCount; ++tab) {
        EXPECT_FALSE(footer->getButton(tab)->isEnabled()) << tab;
    }
    footer->setMenuItemEnabled(true);
    footer->getButton(CCBScenePartsTutorialFooter::kQuest)->setEnabled(true);
    EXPECT_TRUE(footer->isMenuItemEnabled());
    for (int tab = 1; tab <= CCBScenePartsTutorialFooter::kTabCount; ++tab) {
        EXPECT_EQ(footer->getButton(tab)->isEnabled(), tab == CCBScenePartsTutorialFooter::kQuest) << tab;
    }
}

TEST_F(TutorialFooterTest, APressPostsItsTargetAndOpensItExceptTheShop)
{
    footer->registerObserver(&listener, callfuncO_selector(FooterListener::heard));
    footer->pressedShop(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(listener.files, std::vector<std::string>{"CCBSceneTutorialShop.ccbi"});
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTutorialHost.ccbi");

    footer->pressedQuest(nullptr);
    footer->unregisterObserver(&listener);
    footer = nullptr;  // replaced with its scene
    host.advance(0.5f);
    EXPECT_EQ(listener.files, (std::vector<std::string>{"CCBSceneTutorialShop.ccbi", "CCBSceneTutorialQuest.ccbi"}));
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTutorialQuest.ccbi");
}

TEST_F(TutorialFooterTest, APressWhileAJinglePlaysDoesNothing)
{
    footer->registerObserver(&listener, callfuncO_selector(FooterListener::heard));
    testing_support::TempDir assets;
    startJingle(assets);
    ASSERT_TRUE(CriManager::sharedCriManager()->playingME());
    footer->pressedQuest(nullptr);
    CriManager::sharedCriManager()->forceStopADXME();
    host.advance(0.5f);
    EXPECT_TRUE(listener.files.empty());
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTutorialHost.ccbi");
}

TEST_F(TutorialFooterTest, TheNavigationCursorFramesTheTabsHighlight)
{
    std::vector<unsigned char> cursor = SceneFileWriter("CCBTutorialNavigateCursor").bytes();
    res.write("interface/obj/CCBTutorialNavigateCursor.ccbi", std::string(cursor.begin(), cursor.end()));
    const unsigned int before = footer->getChildrenCount();
    footer->setNavigationCursol(CCBScenePartsTutorialFooter::kQuest);
    ASSERT_EQ(footer->getChildrenCount(), before + 1);
    auto* added = dynamic_cast<CCBTutorialNavigateCursor*>(footer->getChildren()->lastObject());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getPosition(), CCPoint(105.f, 32.f));
    footer->setNavigationCursol(99);
    EXPECT_EQ(footer->getChildrenCount(), before + 1) << "no highlight, no cursor";
}

TEST_F(TutorialFooterTest, TouchesOnTheBandNeverReachTheSceneBeneath)
{
    TouchBeneath beneath;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(&beneath, 0, true);
    host.tap(CCPoint(10, 10));
    host.tick();
    EXPECT_EQ(beneath.began, 0);
    host.tap(CCPoint(160, 300));
    host.tick();
    EXPECT_EQ(beneath.began, 1) << "above the band";
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(&beneath);
}

} // namespace
} // namespace ccb_test
