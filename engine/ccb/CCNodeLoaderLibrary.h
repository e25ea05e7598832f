#pragma once
// Node loaders keyed by the class names scene files record. Registering retains the loader and
// the first registration of a name wins; unregistering releases it, and a missing name is
// passed over. The shared library starts with the engine's standard loaders.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/CCObject.h"

namespace engine {

class CCNodeLoader;

class CCNodeLoaderLibrary : public CCObject {
public:
    CCNodeLoaderLibrary() = default;
    ~CCNodeLoaderLibrary() override;

    static CCNodeLoaderLibrary* sharedCCNodeLoaderLibrary();
    static void purgeSharedCCNodeLoaderLibrary();
    // A new library with the standard loaders; the caller owns the reference.
    static CCNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();
    // An empty, autoreleased library.
    static CCNodeLoaderLibrary* library();

    // The standard classes: CCNode, CCLayer, CCLayerColor, CCLayerGradient, CCSprite,
    // CCScale9Sprite, CCLabelBMFont, CCLabelTTF, CCMenu, CCMenuItemImage, CCControlButton,
    // CCScrollView, CCParticleSystemQuad and CCBFile.
    void registerDefaultCCNodeLoaders();
    void registerCCNodeLoader(const char* className, CCNodeLoader* loader);
    void unregisterCCNodeLoader(const char* className);
    // Null when the name has no loader.
    CCNodeLoader* getCCNodeLoader(const char* className) const;
    void purge();
    size_t size() const { return m_loaders.size(); }

private:
    std::map<std::string, CCNodeLoader*, std::less<>> m_loaders;
    // Every node of a read looks its class up: hashed, by views of m_loaders' keys (a map's keys
    // stay where they are), so the name is not copied.
    std::unordered_map<std::string_view, CCNodeLoader*> m_byName;
};

} // namespace engine
