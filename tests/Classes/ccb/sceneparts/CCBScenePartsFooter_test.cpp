// The footer's tab presses with their guards, PvP state and scene change, its one observer,
// highlights, badges, the news ticker and the touch band.

#include <gtest/gtest.h>

#include "Classes/ccb/PlayingJingle.h"
#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/shop/CCBSceneShop.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CriManager.h"
#include "data/KvHttpClient.h"
#include "engine/labels/LabelMetrics.h"
#include "support/TestPaths.h"
#include "support/TestPress.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "data/BadgeData.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

class Posted : public CCObject {
public:
    void got(CCObject* object) { files.push_back(reinterpret_cast<const char*>(object)); }
    std::vector<std::string> files;
};

class FooterTest : public WidgetTest {
protected:
    FooterTest()
    {
        writeScene("CCBSceneMonster.ccbi");
        CriManager::resetState();
    }
    ~FooterTest() override
    {
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpReplayInfoManager::deleteInstance();
        BadgeData::setNewFriendsCount(0);
        LabelMetrics::reset();
        CriManager::resetState();
    }

    // A footer on a screen of the given class, read from a file with six highlights, the
    // ticker's markers and the Monster and Shop badges.
    template <class Screen>
    CCBScenePartsFooter* footerOn()
    {
        writeWidget("CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        const std::string name = writeWidget("CCBScenePartsFooter", [](SceneFileWriter& file) {
            SceneNode highlights("CCNode");
            highlights.member(kSceneTargetDocumentRoot, "_ccbAnimations");
            for (int tag = 1; tag <= 6; ++tag) {
                highlights.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
            }
            file.root().add(highlights);
            file.root().add(SceneNode("CCMenu").member(kSceneTargetDocumentRoot, "_ccbMenu"));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeMarqueeNode"));
            file.root().add(SceneNode("CCNode")
                                .member(kSceneTargetDocumentRoot, "_ccbNodeMarqueeStart")
                                .set("position", SceneValue::position(320, 70)));
            file.root().add(SceneNode("CCNode")
                                .member(kSceneTargetDocumentRoot, "_ccbNodeMarqueeEnd")
                                .set("position", SceneValue::position(10, 70)));
            for (const char* badge : {"_ccbMonsterCount", "_ccbShopCount", "_ccbEtcCount"}) {
                file.root().add(SceneNode("CCBFile")
                                    .member(kSceneTargetDocumentRoot, badge)
                                    .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
            }
        });
        auto* footer = dynamic_cast<CCBScenePartsFooter*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(name.c_str()));
        Screen* screen = Screen::create();
        if (footer) {
            screen->addChild(footer);
        }
        scene->addChild(screen);
        return footer;
    }
    std::vector<bool> highlights(CCBScenePartsFooter* footer)
    {
        std::vector<bool> shown;
        for (int tag = 1; tag <= 6; ++tag) {
            shown.push_back(findTagged(footer, tag)->isVisible());
        }
        return shown;
    }
    static CCNode* findTagged(CCNode* footer, int tag)
    {
        CCArray* children = footer->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (CCNode* found = static_cast<CCNode*>(children->objectAtIndex(i))->getChildByTag(tag)) {
                return found;
            }
        }
        return nullptr;
    }
    static void makeAllPvpState()
    {
        PvpSetupManager::createInstance();
        PvpRewardManager::createInstance();
        PvpGachaManager::createInstance();
        PvpRankLeagueInfoManager::createInstance();
        PvpActionInfoManager::createInstance();
        PvpCSLogManager::createInstance();
        PvpEndlessBattleInfoManager::createInstance();
        PvpReplayInfoManager::createInstance();
    }
    static int pvpStateLeft()
    {
        return (PvpSetupManager::getInstance() != nullptr) + (PvpRewardManager::getInstance() != nullptr) +
               (PvpGachaManager::getInstance() != nullptr) + (PvpRankLeagueInfoManager::getInstance() != nullptr) +
               (PvpActionInfoManager::getInstance() != nullptr) + (PvpCSLogManager::getInstance() != nullptr) +
               (PvpEndlessBattleInfoManager::getInstance() != nullptr) + (PvpReplayInfoManager::getInstance() != nullptr);
    }
};

TEST_F(FooterTest, OnTheShopScreenShopDoesNothingAndMonsterLeavesForItsScreen)
{
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->getSceneType(), CCBScenePartsFooter::kShop);
    EXPECT_TRUE(footer->isMenuItemEnabled()) << "a top screen starts enabled";
    makeAllPvpState();
    footer->pressedShop(nullptr);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(pvpStateLeft(), 8);

    footer->pressedMonster(nullptr);
    EXPECT_EQ(pvpStateLeft(), 0) << "all eight dropped";
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00121"});
    EXPECT_EQ(highlights(footer), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_FALSE(footer->isMenuItemEnabled());
    host.tick();
    TestScene* monster = runningScene();
    ASSERT_NE(monster, nullptr);
    finishTimeline(monster, "SceneIn");
    EXPECT_EQ(monster->timelinesEnded.front(), "SceneIn");
}

TEST_F(FooterTest, OtherTabsKeepTheBattleRecordsAndPvpMakesFreshSetupState)
{
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    Posted posted;
    footer->registerObserver(&posted, callfuncO_selector(Posted::got));
    makeAllPvpState();
    footer->pressedPvp(nullptr);
    EXPECT_EQ(pvpStateLeft(), 8) << "the setup state made anew, the rest kept";
    footer->setMenuItemEnabled(true);
    footer->pressedEtc(nullptr);
    EXPECT_EQ(pvpStateLeft(), 4) << "setup, reward, draw and league state dropped";
    EXPECT_EQ(posted.files, (std::vector<std::string>{"pvp/CCBScenePvpTrialMenu.ccbi", "CCBSceneEtc.ccbi"}));
    footer->unregisterObserver(&posted);
}

TEST_F(FooterTest, WithAnObserverThePressIsPostedAndNoSceneOpens)
{
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    Posted first, second;
    footer->registerObserver(&first, callfuncO_selector(Posted::got));
    footer->registerObserver(&second, callfuncO_selector(Posted::got));
    footer->pressedMonster(nullptr);
    host.tick();
    EXPECT_EQ(first.files, std::vector<std::string>{"CCBSceneMonster.ccbi"});
    EXPECT_TRUE(second.files.empty()) << "one observer at a time";
    EXPECT_FALSE(footer->isMenuItemEnabled());
    EXPECT_EQ(runningScene(), scene) << "the screen stays";
    footer->unregisterObserver(&second);
    EXPECT_TRUE(footer->isObserverRegistered()) << "only the registered one unregisters";
    footer->unregisterObserver(&first);
    footer->registerObserver(&second, callfuncO_selector(Posted::got));
    EXPECT_TRUE(footer->isObserverRegistered());
    footer->unregisterObserver(&second);
}

TEST_F(FooterTest, PressesDuringARequestAJingleOrWhileDisabledAreIgnored)
{
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    Posted posted;
    footer->registerObserver(&posted, callfuncO_selector(Posted::got));

    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(1);
    footer->pressedQuest(nullptr);
    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);

    testing_support::TempDir assets;
    startJingle(assets);
    ASSERT_TRUE(CriManager::sharedCriManager()->playingME());
    footer->pressedQuest(nullptr);
    CriManager::sharedCriManager()->forceStopADXME();

    footer->setMenuItemEnabled(false);
    footer->pressedQuest(nullptr);
    EXPECT_TRUE(posted.files.empty());
    EXPECT_TRUE(sounds.empty());
    footer->setMenuItemEnabled(true);
    footer->pressedQuest(nullptr);
    EXPECT_EQ(posted.files, std::vector<std::string>{"CCBSceneQuest.ccbi"});
    footer->unregisterObserver(&posted);
}

TEST_F(FooterTest, HighlightsBadgesBandAndTheScreenKind)
{
    BadgeData::setNewFriendsCount(3);
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    footer->setAnimation(4);
    EXPECT_EQ(highlights(footer), (std::vector<bool>{false, false, false, false, true, false}));
    footer->setAnimation(-1);
    EXPECT_EQ(highlights(footer), std::vector<bool>(6, false));

    std::vector<CCBObjIconBadge*> badges;  // Monster, Shop, Etc
    CCArray* children = footer->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* badge = dynamic_cast<CCBObjIconBadge*>(children->objectAtIndex(i))) {
            badges.push_back(badge);
        }
    }
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_TRUE(badges[0]->isVisible());
    EXPECT_FALSE(badges[0]->getFrame()->isVisible()) << "no new monster";
    EXPECT_FALSE(badges[2]->isVisible()) << "the Etc badge is hidden";

    CCTouch touch;
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{0, 80, true}, {0, 80.5f, false}, {320, 0, true}, {320.5f, 10, false}};
    for (const Case& c : cases) {
        touch.setTouchInfo(1, c.x, 480 - c.y);  // view coordinates: origin top-left
        EXPECT_EQ(footer->isTouch(&touch), c.inside) << c.x << ", " << c.y;
    }
    testing_support::TouchCatcher scene(0);
    host.tap(CCPoint(100, 40));
    EXPECT_EQ(scene.claims(), 0) << "the band swallows touches";
    host.tap(CCPoint(100, 200));
    EXPECT_EQ(scene.claims(), 1);
}

TEST_F(FooterTest, OffTheTopScreensTheMenuStartsDisabled)
{
    CCBScenePartsFooter* footer = footerOn<CCNode>();
    EXPECT_EQ(footer->getSceneType(), -1);
    EXPECT_FALSE(footer->isMenuItemEnabled());
}

TEST_F(FooterTest, AWideTickerEntersPausesAndScrollsOutAtItsSpeed)
{
    LabelMetrics::registerBitmapFont("LANGUAGEFONT_M", FontMetrics{16.f, 20.f, {}});
    res.write("data-en/QuorvathMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>MS_F_SHOP</key>"
              "<string>ABCDEFGHIJKLMNOPQRSTUVWX</string></dict></plist>");
    CCBScenePartsFooter* footer = footerOn<CCBSceneShop>();
    footer->setMarqueeText("MS_F_SHOP");
    CCNode* ticker = nullptr;
    CCArray* children = footer->getChildren();
    for (unsigned int i = 0; i < children->count() && !ticker; ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (node->getChildrenCount() == 1 && dynamic_cast<CCLabelBMFont*>(node->getChildren()->objectAtIndex(0))) {
            ticker = node;
        }
    }
    ASSERT_NE(ticker, nullptr);
    EXPECT_FLOAT_EQ(ticker->getContentSize().width, 384.f);
    EXPECT_EQ(ticker->getPosition(), CCPoint(320, 70));
    host.advance(2.5f);
    EXPECT_NEAR(ticker->getPosition().x, 10.f, 0.01f) << "entered and paused";
    host.advance(5.f);
    EXPECT_NEAR(ticker->getPosition().x, 10.f - 192.f, 1.f) << "38.4 points a second";
    host.advance(4.9f);
    EXPECT_NEAR(ticker->getPosition().x, 10.f - 384.f + 3.84f, 1.f) << "nearly out after 10 s";
    host.advance(0.2f);
    EXPECT_GT(ticker->getPosition().x, 10.f) << "back at the start and entering again";
}

TEST_F(FooterTest, AFooterDestroyedWithItsObserverLeavesTheNotificationCentre)
{
    Posted posted;
    {
        auto* footer = CCBScenePartsFooter::create();
        footer->retain();
        footer->registerObserver(&posted, callfuncO_selector(Posted::got));
        footer->release();
        host.tick();
    }
    CCNotificationCenter::sharedNotificationCenter()->postNotification(
        "pressedFooterMenu", reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneShop.ccbi")));
    EXPECT_TRUE(posted.files.empty());
}

} // namespace
} // namespace ccb_test
