#pragma once
// The shared texture cache. Pictures are keyed by the full path the file utilities resolve;
// a picture that cannot be loaded yields no texture. Tests may give a path a size instead of
// a file (the size registry).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCDictionary.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCImage;
class CCTexture2D;

class CCTextureCache : public CCObject {
public:
    static CCTextureCache* sharedTextureCache();
    // Drops the shared cache, its textures and the size registry (tests start afresh).
    static void purgeSharedTextureCache();

    // The cached texture of the picture, loading it on first use; null when it cannot be loaded.
    CCTexture2D* addImage(const char* path);
    // Loads the picture now; the completion (target's selector with the texture, or null)
    // is delivered on the main thread at the next tick. Target and texture are kept alive
    // until then.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);
    // A texture for a picture decoded elsewhere (zip entries), cached under the key; an empty
    // key gives an uncached texture. An existing texture under the key is returned as is.
    CCTexture2D* addUIImage(CCImage* image, const char* key);

    CCTexture2D* textureForKey(const char* key);
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    void removeAllTextures();
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    // The same, keeping the textures of the given names (resolved like addImage's paths).
    void removeUnusedTexturesExcept(const std::vector<std::string>& keys);

    unsigned int getTextureCount() const { return m_textures->count(); }
    std::vector<std::string> getKeys() const { return m_textures->keys(); }

    // Size registry: a registered path loads as a picture of that size in pixels, whether or
    // not a file exists. The path is resolved like addImage's at lookup time.
    static void registerImageSize(const std::string& path, const CCSize& pixelSize);
    static void unregisterImageSize(const std::string& path);

private:
    CCTextureCache();
    ~CCTextureCache() override;
    std::string keyFor(const char* path) const;
    bool loadImage(const std::string& fullPath, const std::string& name, CCImage* image) const;
    void ensurePurgeHook();

    CCDictionary* m_textures;
    std::unordered_map<std::string, CCSize> m_registry;
    unsigned int m_hookedDirector = 0;
};

} // namespace engine
