#include "engine/ccb/CCNodeLoaderLibrary.h"

#include "engine/ccb/CCBFileLoader.h"
#include "engine/ccb/CCControlButtonLoader.h"
#include "engine/ccb/CCLabelBMFontLoader.h"
#include "engine/ccb/CCLabelTTFLoader.h"
#include "engine/ccb/CCLayerColorLoader.h"
#include "engine/ccb/CCLayerGradientLoader.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCMenuItemImageLoader.h"
#include "engine/ccb/CCMenuLoader.h"
#include "engine/ccb/CCNodeLoader.h"
#include "engine/ccb/CCParticleSystemQuadLoader.h"
#include "engine/ccb/CCScale9SpriteLoader.h"
#include "engine/ccb/CCScrollViewLoader.h"
#include "engine/ccb/CCSpriteLoader.h"

namespace engine {

namespace {
CCNodeLoaderLibrary* g_shared = nullptr;
}

CCNodeLoaderLibrary::~CCNodeLoaderLibrary() { purge(); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()
{
    if (!g_shared) {
        g_shared = newDefaultCCNodeLoaderLibrary();
    }
    return g_shared;
}

void CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary() { CC_SAFE_RELEASE_NULL(g_shared); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary()
{
    auto* lib = new CCNodeLoaderLibrary();
    lib->registerDefaultCCNodeLoaders();
    return lib;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::library()
{
    auto* lib = new CCNodeLoaderLibrary();
    lib->autorelease();
    return lib;
}

void CCNodeLoaderLibrary::registerDefaultCCNodeLoaders()
{
    registerCCNodeLoader("CCNode", CCNodeLoader::loader());
    registerCCNodeLoader("CCLayer", CCLayerLoader::loader());
    registerCCNodeLoader("CCLayerColor", CCLayerColorLoader::loader());
    registerCCNodeLoader("CCLayerGradient", CCLayerGradientLoader::loader());
    registerCCNodeLoader("CCSprite", CCSpriteLoader::loader());
    registerCCNodeLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
    registerCCNodeLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
    registerCCNodeLoader("CCLabelTTF", CCLabelTTFLoader::loader());
    registerCCNodeLoader("CCMenu", CCMenuLoader::loader());
    registerCCNodeLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
    registerCCNodeLoader("CCControlButton", CCControlButtonLoader::loader());
    registerCCNodeLoader("CCScrollView", CCScrollViewLoader::loader());
    registerCCNodeLoader("CCParticleSystemQuad", CCParticleSystemQuadLoader::loader());
    registerCCNodeLoader("CCBFile", CCBFileLoader::loader());
}

void CCNodeLoaderLibrary::registerCCNodeLoader(const char* className, CCNodeLoader* loader)
{
    if (!className || !loader || m_loaders.count(className)) {
        return;
    }
    loader->retain();
    auto it = m_loaders.emplace(className, loader).first;
    m_byName.emplace(it->first, loader);
}

void CCNodeLoaderLibrary::unregisterCCNodeLoader(const char* className)
{
    if (!className) {
        return;
    }
    auto it = m_loaders.find(className);
    if (it != m_loaders.end()) {
        CCNodeLoader* loader = it->second;
        m_byName.erase(it->first);
        m_loaders.erase(it);
        loader->release();
    }
}

CCNodeLoader* CCNodeLoaderLibrary::getCCNodeLoader(const char* className) const
{
    if (!className) {
        return nullptr;
    }
    auto it = m_byName.find(std::string_view(className));
    return it != m_byName.end() ? it->second : nullptr;
}

void CCNodeLoaderLibrary::purge()
{
    std::map<std::string, CCNodeLoader*, std::less<>> loaders;
    loaders.swap(m_loaders);
    m_byName.clear();
    for (auto& [name, loader] : loaders) {
        loader->release();
    }
}

} // namespace engine
