// Registering, unregistering and purging the game's scene-file node loaders, and the nodes the
// scene files get through them.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/CCBRankUpObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpStage.h"
#include "ccb/sceneparts/CCBScenePartsRotationBanner.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "engine/ccb/CCLayerLoader.h"
#include "Classes/ccb/RegistryTest.h"

namespace {

using ccb_test::className;

// Layers whose initialisation fails, made by each create() form.
class RefusingLayer : public engine::CCLayer {
public:
    bool init() override { return false; }
    CREATE_FUNC(RefusingLayer);
};
CCB_DECLARE_LOADER(RefusingLayerLoader, RefusingLayer, engine::CCLayerLoader);

class RefusingLayerWithoutInit : public engine::CCLayer {
public:
    bool init() override { return false; }
    CCB_CREATE_WITHOUT_INIT(RefusingLayerWithoutInit)
};
CCB_DECLARE_LOADER(RefusingLayerWithoutInitLoader, RefusingLayerWithoutInit, engine::CCNodeLoader);

std::vector<engine::CCNodeLoader*> registeredLoaders(engine::CCNodeLoaderLibrary* library)
{
    std::vector<engine::CCNodeLoader*> out;
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        out.push_back(library->getCCNodeLoader(entry.name));
    }
    return out;
}

class CustomClassRegistry : public ccb_test::RegistryTest {};

TEST_F(CustomClassRegistry, knowsTheSceneBaseOnlyByTheLowerCaseSpelling)
{
    registerAll();
    engine::CCNode* base = readRootNamed("CCBScenelayer");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(className(typeid(*base)), "CCBSceneLayer");

    EXPECT_EQ(readRootNamed("CCBSceneLayer"), nullptr);
    EXPECT_TRUE(log.contains("no corresponding node loader for CCBSceneLayer"));
}

TEST_F(CustomClassRegistry, aliasNamesCreateTheClassesTheyStandFor)
{
    registerAll();
    const std::pair<const char*, const char*> aliases[] = {
        {"CCBScenePartsPopItemReference", "CCBScenePartsPopItemStatus"},
        {"CCBScenePartsStepUpBaseSelectMapList", "CCBScenePartsStepUpBaseSelectList"},
        {"CCBScenePartsStepUpMatSelectMapList", "CCBScenePartsStepUpMatSelectList"},
    };
    for (const auto& [name, cls] : aliases) {
        engine::CCNode* node = readRootNamed(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(className(typeid(*node)), cls) << name;
        EXPECT_NE(library()->getCCNodeLoader(name), library()->getCCNodeLoader(cls)) << "a loader of its own";
    }
}

TEST_F(CustomClassRegistry, registeringAgainChangesNoLoaderAndAnEarlierRegistrationWins)
{
    engine::CCNodeLoader* earlier = engine::CCLayerLoader::loader();
    library()->registerCCNodeLoader("CCBSceneQuest", earlier);

    registerAll();
    const std::vector<engine::CCNodeLoader*> first = registeredLoaders(library());
    CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
    EXPECT_EQ(registeredLoaders(library()), first);

    EXPECT_EQ(library()->getCCNodeLoader("CCBSceneQuest"), earlier);
    engine::CCNode* quest = readRootNamed("CCBSceneQuest");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(className(typeid(*quest)), "engine::CCLayer");
}

TEST_F(CustomClassRegistry, unregisteringPassesOverNamesThatAreNotRegistered)
{
    const size_t engineLoaders = library()->size();
    CCBCustomClassLoaderLibrary registry;  // any object will do: it holds no state
    registry.unregisterCustomClassLoader();
    EXPECT_EQ(library()->size(), engineLoaders);

    registry.registerCustomClassLoader();
    EXPECT_EQ(library()->size(), engineLoaders + kCustomClassEntryCount);
    registry.unregisterCustomClassLoader();
    registry.unregisterCustomClassLoader();
    EXPECT_EQ(library()->size(), engineLoaders);
    EXPECT_EQ(readRootNamed("CCBSceneQuest"), nullptr);
    EXPECT_NE(readRootNamed("CCLayer"), nullptr);

    // The table's loaders outlive their registrations.
    registry.registerCustomClassLoader();
    engine::CCNode* quest = readRootNamed("CCBSceneQuest");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(className(typeid(*quest)), "CCBSceneQuest");
}

TEST_F(CustomClassRegistry, purgingTheRegistryKeepsTheRegistrations)
{
    CCBCustomClassLoaderLibrary* shared = CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary();
    EXPECT_EQ(CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary(), shared);
    shared->registerCustomClassLoader();
    const std::vector<engine::CCNodeLoader*> registered = registeredLoaders(library());

    CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    EXPECT_EQ(CCBCustomClassLoaderLibrary::m_SharedCustomClassLoaderLibrary, nullptr);
    CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();  // nothing to purge

    EXPECT_NE(CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary(), nullptr);
    EXPECT_EQ(CCBCustomClassLoaderLibrary::m_SharedCustomClassLoaderLibrary,
              CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary());
    EXPECT_EQ(registeredLoaders(library()), registered);
}

TEST_F(CustomClassRegistry, layersMadeWithoutInitialisationNeverRunIt)
{
    registerAll();
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    engine::CCNode* base = readRootNamed("CCBScenelayer");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->getContentSize().equals(window)) << "the layer initialisation sizes a layer to the window";

    for (const char* name : {"CCBScenePartsPowerUpStage", "CCBScenePartsRotationBanner", "CCBRankUpObj"}) {
        engine::CCNode* node = readRootNamed(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_NE(dynamic_cast<engine::CCLayer*>(node), nullptr) << name;
        EXPECT_TRUE(node->getContentSize().equals(engine::CCSizeZero)) << name;
    }
    EXPECT_NE(dynamic_cast<CCBSceneLayer*>(readRootNamed("CCBRankUpObj")), nullptr);
    EXPECT_NE(dynamic_cast<CCBSceneLayer*>(readRootNamed("CCBScenePartsPowerUpStage")), nullptr);
}

TEST_F(CustomClassRegistry, aNodeWhoseInitialisationFailsIsNotCreated)
{
    registerAll();
    library()->registerCCNodeLoader("RefusingLayer", RefusingLayerLoader::loader());
    library()->registerCCNodeLoader("RefusingLayerWithoutInit", RefusingLayerWithoutInitLoader::loader());

    engine::SceneFileWriter file("CCNode");
    file.root().add(engine::SceneNode("RefusingLayer")).add(engine::SceneNode("CCBScenelayer"));
    file.root().add(engine::SceneNode("RefusingLayerWithoutInit"));
    engine::CCNode* root = read(file);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 2u);
    engine::CCObject* first = root->getChildren()->objectAtIndex(0);
    EXPECT_EQ(className(typeid(*first)), "CCBSceneLayer");
    EXPECT_NE(dynamic_cast<RefusingLayerWithoutInit*>(root->getChildren()->objectAtIndex(1)), nullptr);

    EXPECT_EQ(RefusingLayer::create(), nullptr);
}

} // namespace
