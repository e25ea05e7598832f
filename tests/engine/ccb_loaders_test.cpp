// The standard loader kinds against the editor's example files: every node built, properties,
// bindings and pictures as the files record them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/particles/CCParticleSystemQuad.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/GraphicsCaches.h"
#include "engine/textures/CCTextureCache.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

using namespace engine;
using testing_support::ScopedLogCapture;
using testing_support::TestHost;

namespace {

std::vector<std::string> g_bindings;

// Stands for the example files' custom root classes: takes every member and selector.
class FixtureRoot : public CCLayer,
                    public CCBMemberVariableAssigner,
                    public CCBSelectorResolver,
                    public CCNodeLoaderListener {
public:
    CREATE_FUNC(FixtureRoot)
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override
    {
        g_bindings.push_back(std::string("member ") + name + (target == this ? "" : " (not mine)"));
        members[name] = node;
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char* name) override
    {
        g_bindings.push_back(std::string("menu ") + name);
        return menu_selector(FixtureRoot::pressed);
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char* name) override
    {
        g_bindings.push_back(std::string("control ") + name);
        return cccontrol_selector(FixtureRoot::controlled);
    }
    void onNodeLoaded(CCNode*, CCNodeLoader*) override { g_bindings.push_back("loaded"); }
    void pressed(CCObject*) { ++presses; }
    void controlled(CCObject*, unsigned int) { ++presses; }
    std::map<std::string, CCNode*> members;  // not retained: the tree holds them
    int presses = 0;
};

class FixtureRootLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(FixtureRootLoader, loader)
protected:
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(FixtureRoot)
};

struct LoadersTest : ::testing::Test {
    LoadersTest()
    {
        g_bindings.clear();
        purgeSharedGraphicsCaches();
        library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        for (const char* name : {"HelloCocosBuilder", "TestAnimations", "TestButtons", "TestHeader", "TestLabels",
                                 "TestMenus", "TestParticleSystems", "TestScrollViews", "TestSprites",
                                 "TimelineCallbackTestLayer"}) {
            library->registerCCNodeLoader(name, FixtureRootLoader::loader());
        }
        CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::fixturesDir() + "/scene-files/"});
        CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    }
    ~LoadersTest() override
    {
        library->release();
        purgeSharedGraphicsCaches();
    }
    CCNode* readAny(const char* file, CCObject* owner = nullptr)
    {
        auto* reader = new CCBReader(library);
        CCNode* root = reader->readNodeGraphFromFile(file, owner);
        reader->release();
        return root;
    }
    FixtureRoot* read(const char* file, CCObject* owner = nullptr)
    {
        return dynamic_cast<FixtureRoot*>(readAny(file, owner));
    }
    template <class T>
    T* child(CCNode* parent, unsigned int index)
    {
        return parent && index < parent->getChildrenCount()
                   ? dynamic_cast<T*>(parent->getChildren()->objectAtIndex(index))
                   : nullptr;
    }

    TestHost host;
    ScopedLogCapture log;
    CCNodeLoaderLibrary* library;
};

} // namespace

TEST_F(LoadersTest, EveryExampleFileBuildsEveryNode)
{
    struct Case {
        const char* file;
        unsigned int children;
    } cases[] = {{"HelloCocosBuilder.ccbi", 14}, {"TestAnimations.ccbi", 5},   {"TestButtons.ccbi", 5},
                 {"TestHeader.ccbi", 1},         {"TestLabels.ccbi", 7},       {"TestMenus.ccbi", 7},
                 {"TestParticleSystems.ccbi", 6}, {"TestScrollViews.ccbi", 4}, {"TestSprites.ccbi", 8}};
    FixtureRoot* owner = FixtureRoot::create();
    for (const Case& c : cases) {
        CCNode* root = readAny(c.file, owner);
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_EQ(root->getChildrenCount(), c.children) << c.file;
        EXPECT_FALSE(log.contains("no corresponding node loader")) << c.file;
        EXPECT_FALSE(log.contains("not taken")) << c.file;
        engine::Log::clear();
    }
}

TEST_F(LoadersTest, ButtonsFileBindsItsControlSelectorAndTitlesPerState)
{
    FixtureRoot* root = read("TestButtons.ccbi");
    ASSERT_NE(root, nullptr);
    // The header's own root (a registered class too) resolves its back item and is told first.
    EXPECT_EQ(g_bindings, (std::vector<std::string>{"control handleButton:event:", "member lblText",
                                                    "menu pressedBack:", "loaded", "loaded"}));
    CCNode* holder = child<CCNode>(root, 1);
    auto* button = child<CCControlButton>(holder, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getTitleForState(CCControlStateNormal)->getCString(), "CCControlButton");
    EXPECT_STREQ(button->getTitleTTFForState(CCControlStateNormal), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(CCControlStateNormal), 12.f);
    EXPECT_EQ(button->getPreferredSize(), CCSize(200, 48));
    EXPECT_TRUE(button->getZoomOnTouchDown());
    button->sendActionsForControlEvents(CCControlEventTouchUpInside);
    button->sendActionsForControlEvents(CCControlEventValueChanged);
    EXPECT_EQ(root->presses, 2) << "the mask 511 covers every event";
    const CCBPicture* background = CCBAnimationManager::pictureOf(button, "backgroundSpriteFrame|2");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->name, "btn-test-1.png");
    EXPECT_FALSE(background->loaded) << "the picture is not in the fixtures: recorded, not fatal";

    auto* bm = child<CCLabelBMFont>(holder, 1);
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(root->members["lblText"], bm);
    EXPECT_STREQ(bm->getFntFile(), "markerfelt24shadow.fnt");
    EXPECT_STREQ(bm->getString(), "No event received yet");
    auto* ttf = child<CCLabelTTF>(root, 3);
    ASSERT_NE(ttf, nullptr);
    EXPECT_STREQ(ttf->getFontName(), "comic andy.ttf");
    EXPECT_FLOAT_EQ(ttf->getFontSize(), 50.f);
    EXPECT_EQ(ttf->getDimensions(), CCSize(128, 96)) << "40 x 20 percent of the 320 x 480 window";
    EXPECT_EQ(ttf->getHorizontalAlignment(), kCCTextAlignmentCenter);
    EXPECT_STREQ(ttf->getString(), "Custom TTF");
}

TEST_F(LoadersTest, MenusFileResolvesItemSelectorsAndRecordsTheirPictures)
{
    CCTextureCache::registerImageSize("btn-a-0.png", CCSize(40, 30));
    FixtureRoot* root = read("TestMenus.ccbi");
    ASSERT_NE(root, nullptr);
    auto* menu = child<CCMenu>(root, 1);
    ASSERT_NE(menu, nullptr);
    auto* item = child<CCMenuItemImage>(menu, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTarget(), root);
    item->activate();
    EXPECT_EQ(root->presses, 1);
    const CCBPicture* normal = CCBAnimationManager::pictureOf(item, "normalSpriteFrame");
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->loaded);
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getNormalImage()->getContentSize(), CCSize(40, 30)) << "the picture's size";
    EXPECT_FALSE(CCBAnimationManager::pictureOf(item, "selectedSpriteFrame")->loaded);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    // The header sub-document binds its title label to the owner, and its back item to its own root.
    EXPECT_EQ(std::count(g_bindings.begin(), g_bindings.end(), "menu pressedBack:"), 1);
    EXPECT_TRUE(log.contains("member lblTestTitle of CCLabelTTF not taken by its target (owner)"))
        << "no owner was given";
}

TEST_F(LoadersTest, HeaderBindsItsTitleToTheOwner)
{
    struct Owner : CCObject, CCBMemberVariableAssigner {
        bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override
        {
            taken = target == this && std::string(name) == "lblTestTitle" ? node : nullptr;
            return taken != nullptr;
        }
        CCNode* taken = nullptr;
    } owner;
    FixtureRoot* root = read("TestHeader.ccbi", &owner);
    ASSERT_NE(root, nullptr);
    CCNode* bar = child<CCLayerColor>(root, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(owner.taken, child<CCLabelTTF>(bar, 0));
    EXPECT_STREQ(child<CCLabelTTF>(bar, 0)->getString(), "Title will be replaced in code");
}

TEST_F(LoadersTest, ParticleSystemsTakeTheirParameters)
{
    CCNode* root = readAny("TestParticleSystems.ccbi");
    ASSERT_NE(root, nullptr);
    std::vector<CCParticleSystemQuad*> systems;
    for (unsigned int i = 0; i < root->getChildrenCount(); ++i) {
        if (auto* s = child<CCParticleSystemQuad>(root, i)) {
            systems.push_back(s);
        }
    }
    ASSERT_EQ(systems.size(), 2u);
    CCParticleSystemQuad* fire = systems[0];
    EXPECT_EQ(fire->getEmitterMode(), kCCParticleModeGravity);
    EXPECT_EQ(fire->getTotalParticles(), 250u);
    EXPECT_FLOAT_EQ(fire->getEmissionRate(), 80.f);
    EXPECT_FLOAT_EQ(fire->getDuration(), -1.f);
    EXPECT_FLOAT_EQ(fire->getLife(), 3.f);
    EXPECT_FLOAT_EQ(fire->getLifeVar(), 0.25f);
    EXPECT_EQ(fire->getPosVar(), CCPoint(40, 20));
    EXPECT_EQ(fire->getBlendFunc(), (ccBlendFunc{1, 1}));
    EXPECT_EQ(CCBAnimationManager::pictureOf(fire, "texture")->name, "particle-fire.png");
    EXPECT_EQ(systems[1]->getEmitterMode(), kCCParticleModeRadius);
}

TEST_F(LoadersTest, ScrollViewsTakeTheirContainerFile)
{
    FixtureRoot* root = read("TestScrollViews.ccbi");
    ASSERT_NE(root, nullptr);
    auto* view = child<CCScrollView>(root, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), CCSize(160, 480));
    EXPECT_EQ(view->getDirection(), kCCScrollViewDirectionBoth);
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_TRUE(view->isBounceable());
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_NE(dynamic_cast<CCBAnimationManager*>(view->getContainer()->getUserObject()), nullptr)
        << "the container is the root of its own document";
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
}

TEST_F(LoadersTest, SpritesAndNineSliceSpritesTakeFramesInsetsAndColours)
{
    CCTextureCache::registerImageSize("scale-9-demo.png", CCSize(64, 64));
    CCNode* root = readAny("TestSprites.ccbi");
    ASSERT_NE(root, nullptr);
    auto* nine = child<CCScale9Sprite>(root, 2);
    ASSERT_NE(nine, nullptr);
    ASSERT_NE(nine->getSpriteFrame(), nullptr);
    EXPECT_EQ(nine->getPreferredSize(), CCSize(150, 120));
    EXPECT_FLOAT_EQ(nine->getInsetLeft(), 15.f);
    EXPECT_FLOAT_EQ(nine->getInsetTop(), 32.f);
    EXPECT_FLOAT_EQ(nine->getInsetBottom(), 15.f);
    auto* fromSheet = child<CCSprite>(child<CCNode>(root, 3), 1);
    ASSERT_NE(fromSheet, nullptr);
    const CCBPicture* frame = CCBAnimationManager::pictureOf(fromSheet, "displayFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sheet, "grossini-generic.plist");
    EXPECT_EQ(frame->name, "grossini_dance_generic_06.png");
    EXPECT_FALSE(frame->loaded);
    EXPECT_TRUE(log.contains("picture grossini-generic.plist:grossini_dance_generic_06.png (displayFrame of CCSprite) not found"));
}

TEST_F(LoadersTest, SpriteFrameKeyframesChangeTheShownPicture)
{
    CCTextureCache::registerImageSize("a.png", CCSize(10, 10));
    CCTextureCache::registerImageSize("b.png", CCSize(20, 30));
    SceneFileWriter w("CCNode");
    int blink = w.addSequence("Blink", 1.f);
    w.root().add(SceneNode("CCSprite")
                     .set("displayFrame", SceneValue::spriteFrame("", "a.png"))
                     .set("flip", SceneValue::flip(true, false))
                     .set("color", SceneValue::color3(1, 2, 3))
                     .animate(blink, "displayFrame", {sceneKeyframe(0.5f, SceneValue::spriteFrame("", "b.png"), kEaseInstant),
                                                      sceneKeyframe(0.9f, SceneValue::spriteFrame("", "gone.png"), kEaseInstant)}));
    CCScene* scene = CCScene::create();
    host.runScene(scene);
    std::vector<unsigned char> bytes = w.bytes();
    auto* reader = new CCBReader(library);
    CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
    reader->release();
    ASSERT_NE(root, nullptr);
    auto* sprite = child<CCSprite>(root, 0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), CCSize(10, 10));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->getColor(), ccc3(1, 2, 3));
    scene->addChild(root);
    static_cast<CCBAnimationManager*>(root->getUserObject())->runAnimationsForSequenceNamed("Blink");
    host.advance(0.6f);
    EXPECT_EQ(sprite->getContentSize(), CCSize(20, 30));
    EXPECT_EQ(CCBAnimationManager::pictureOf(sprite, "displayFrame")->name, "b.png");
    host.advance(0.5f);
    EXPECT_EQ(sprite->getContentSize(), CCSize(20, 30)) << "a missing picture keeps the shown one";
    EXPECT_EQ(CCBAnimationManager::pictureOf(sprite, "displayFrame")->name, "gone.png");
    EXPECT_FALSE(CCBAnimationManager::pictureOf(sprite, "displayFrame")->loaded);
}
