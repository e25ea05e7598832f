// The pop-up message window (placement, paging by touch, removal by the quest map) and the
// encounter layer's wait for the jingle.

#include <gtest/gtest.h>

#include "ccb/scene/CCBSceneQuestMap.h"
#include "common/CriManager.h"
#include "map/EncounterLayer.h"
#include "map/PopupMessageLayer.h"
#include "map/TutorialEncountLayer.h"
#include "shell/audio/AudioKit.h"
#include "support/GameDataTest.h"
#include "support/ScopedShell.h"
#include "support/TestImages.h"

namespace {

using shell::AudioKit;
using testing_support::GameDataTest;

const char* const kSoundFolder = "Published-iOS/sound/Android/";

class PopupMessageLayerTest : public GameDataTest {
protected:
    void SetUp() override
    {
        res.write("images/window/battle_window_01.png", testing_support::pngBytes(300, 100));
        res.write("images/layout/base_navi_02.png", testing_support::pngBytes(320, 120));
    }
    // The pop-up's scene held by a quest map on screen.
    PopupMessageLayer* show(engine::CCScene* popupScene)
    {
        engine::CCScene* root = engine::CCScene::create();
        questMap = CCBSceneQuestMap::create();
        root->addChild(questMap);
        questMap->addChild(popupScene);
        host.runScene(root);
        return static_cast<PopupMessageLayer*>(popupScene->getChildByTag(PopupMessageLayer::kLayerTag));
    }
    bool hasMarker(PopupMessageLayer* popup)
    {
        return popup->getWindow()->getChildByTag(PopupMessageLayer::kTapMarkerTag) != nullptr;
    }

    CCBSceneQuestMap* questMap = nullptr;
};

TEST_F(PopupMessageLayerTest, WindowPlacementOnTheDesignHeight)
{
    engine::CCScene* plain = PopupMessageLayer::scene("a", 0);
    auto* layer = static_cast<PopupMessageLayer*>(plain->getChildByTag(PopupMessageLayer::kLayerTag));
    EXPECT_EQ(layer->getPoint().x, 150.f);
    EXPECT_EQ(layer->getPoint().y, 196.f);
    EXPECT_EQ(plain->getChildByTag(PopupMessageLayer::kLayerTag)->getZOrder(), 1);

    engine::CCScene* navigator = PopupMessageLayer::scene("a", 1);
    layer = static_cast<PopupMessageLayer*>(navigator->getChildByTag(PopupMessageLayer::kLayerTag));
    EXPECT_EQ(layer->getPoint().x, 160.f);
    EXPECT_EQ(layer->getPoint().y, 211.f);
    EXPECT_EQ(PopupMessageLayer::POPUPMESSAGELAYER_STORYTELLER, 1);

    EXPECT_EQ(layer->getWinRect().size.width, 0.f);  // no window before entering
    PopupMessageLayer* shown = show(PopupMessageLayer::scene("b", engine::CCPoint(40, 300)));
    engine::CCRect rect = shown->getWinRect();
    EXPECT_EQ(rect.origin.x, 0.f);
    EXPECT_EQ(rect.origin.y, 250.f);
    EXPECT_EQ(rect.size.width, 300.f);
    EXPECT_EQ(rect.size.height, 100.f);
}

TEST_F(PopupMessageLayerTest, OneMessageHasNoMarkerAndTheFirstTouchCloses)
{
    engine::CCScene* scene = PopupMessageLayer::scene("only", 0);
    PopupMessageLayer* popup = show(scene);
    EXPECT_FALSE(hasMarker(popup));
    EXPECT_EQ(popup->getMessageLabel()->getString(), std::string("only"));
    host.tap(engine::CCPoint(10, 10));
    EXPECT_EQ(popup->getStatus(), MESSAGE_STATUS_FINISHED);
    EXPECT_EQ(scene->getParent(), questMap);
    host.advance(0.6f);  // the quest map takes it off after 0.5 s
    EXPECT_EQ(questMap->getChildrenCount(), 0u);
}

TEST_F(PopupMessageLayerTest, ThreeMessagesShowTheMarkerUntilTheThird)
{
    engine::CCScene* scene = PopupMessageLayer::scene("one", 1);
    auto* built = static_cast<PopupMessageLayer*>(scene->getChildByTag(PopupMessageLayer::kLayerTag));
    built->addMessage("two");
    built->addMessage("three");
    PopupMessageLayer* popup = show(scene);
    EXPECT_TRUE(hasMarker(popup));
    host.tap(engine::CCPoint(10, 10));
    EXPECT_EQ(popup->getMessageLabel()->getString(), std::string("two"));
    EXPECT_TRUE(hasMarker(popup));
    host.tap(engine::CCPoint(10, 10));
    EXPECT_EQ(popup->getMessageLabel()->getString(), std::string("three"));
    EXPECT_FALSE(hasMarker(popup));
    EXPECT_EQ(popup->getStatus(), MESSAGE_STATUS_SHOWING);
    host.tap(engine::CCPoint(10, 10));
    EXPECT_EQ(popup->getStatus(), MESSAGE_STATUS_FINISHED);
}

TEST_F(PopupMessageLayerTest, WithoutMessagesTheLabelIsEmptyAndTheFirstTouchFinishes)
{
    PopupMessageLayer* popup = show(PopupMessageLayer::scene());
    EXPECT_EQ(popup->getMessageLabel()->getString(), std::string(""));
    EXPECT_FALSE(hasMarker(popup));
    host.tap(engine::CCPoint(10, 10));
    EXPECT_EQ(popup->getStatus(), MESSAGE_STATUS_FINISHED);
}

// An encounter layer that counts its openings instead of changing the scene.
template <class Base>
class CountingEncounter : public Base {
public:
    CREATE_FUNC(CountingEncounter);
    void doEncounter() override { ++opened; }
    int opened = 0;
};

class EncounterLayerTest : public GameDataTest {
protected:
    void SetUp() override
    {
        CriManager::resetState();
        AudioKit::setAssetsFolder(assets.path());
        assets.write(std::string(kSoundFolder) + "quorvath.acf", "acf");
        assets.write(std::string(kSoundFolder) + "preinstall.acb", AudioKit::formatBank({{"me_0004", 0, 1000, false}}));
        assets.write(std::string(kSoundFolder) + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
    }
    void TearDown() override { CriManager::resetState(); }
    // One 1/60 s frame of the engine and the sound kit.
    void frame()
    {
        host.tick(1, 1.f / 60.f);
        CriManager::sharedCriManager()->exec(1.f / 60.f);
    }

    testing_support::TempDir assets;
    testing_support::ScopedShell shell;
};

TEST_F(EncounterLayerTest, OpensTheBattleFromTheTwentiethFrameOnceNoJinglePlays)
{
    auto* quiet = CountingEncounter<EncounterLayer>::create();
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(quiet);
    host.runScene(scene);
    while (quiet->getFrameCount() < EncounterLayer::kWaitFrames - 1) {
        frame();
    }
    EXPECT_EQ(quiet->opened, 0);
    frame();
    EXPECT_EQ(quiet->getFrameCount(), EncounterLayer::kWaitFrames);
    EXPECT_EQ(quiet->opened, 1);
    frame();
    EXPECT_EQ(quiet->opened, 1);

    CriManager::sharedCriManager()->playADXME("me_0004", false, 0.f);
    auto* waiting = CountingEncounter<TutorialEncountLayer>::create();
    scene->addChild(waiting);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    ASSERT_TRUE(CriManager::sharedCriManager()->playingME());
    EXPECT_EQ(waiting->opened, 0);
    for (int i = 0; i < 120 && waiting->opened == 0; ++i) {
        frame();
    }
    EXPECT_FALSE(CriManager::sharedCriManager()->playingME());
    EXPECT_EQ(waiting->opened, 1);
}

} // namespace
