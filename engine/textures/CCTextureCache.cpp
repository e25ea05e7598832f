#include "engine/textures/CCTextureCache.h"

#include <memory>

#include "engine/base/CCLog.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/textures/CCImage.h"
#include "engine/textures/CCTexture2D.h"

namespace engine {

namespace {

CCTextureCache* g_textureCache = nullptr;

// Releases an engine object when the last copy of the holder goes, so a completion that is
// dropped unrun (a cleared queue) still gives back what it kept.
std::shared_ptr<CCObject> keepAlive(CCObject* object)
{
    CC_SAFE_RETAIN(object);
    return std::shared_ptr<CCObject>(object, [](CCObject* o) { CC_SAFE_RELEASE(o); });
}

} // namespace

CCTextureCache::CCTextureCache() : m_textures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache() { m_textures->release(); }

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    if (!g_textureCache) {
        g_textureCache = new CCTextureCache();
    }
    g_textureCache->ensurePurgeHook();
    return g_textureCache;
}

void CCTextureCache::purgeSharedTextureCache()
{
    CC_SAFE_RELEASE_NULL(g_textureCache);
}

void CCTextureCache::ensurePurgeHook()
{
    // A fresh director (tests reset it) needs the hook again.
    CCDirector* director = CCDirector::sharedDirector();
    if (director->m_uID != m_hookedDirector) {
        m_hookedDirector = director->m_uID;
        director->addPurgeHook("CCTextureCache", [] {
            if (g_textureCache) {
                g_textureCache->removeUnusedTextures();
            }
        });
    }
}

std::string CCTextureCache::keyFor(const char* path) const
{
    if (!path || !*path) {
        return std::string();
    }
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
}

bool CCTextureCache::loadImage(const std::string& fullPath, const std::string& name, CCImage* image) const
{
    for (const std::string* key : {&fullPath, &name}) {
        auto it = m_registry.find(*key);
        if (it != m_registry.end()) {
            const CCSize& size = it->second;
            if (!(size.width >= 1.f && size.height >= 1.f && size.width < 1e9f && size.height < 1e9f)) {
                return false;
            }
            return image->initWithSize(static_cast<unsigned int>(size.width), static_cast<unsigned int>(size.height));
        }
    }
    return image->initWithImageFile(fullPath.c_str());
}

CCTexture2D* CCTextureCache::addImage(const char* path)
{
    std::string key = keyFor(path);
    if (key.empty()) {
        return nullptr;
    }
    if (auto* texture = static_cast<CCTexture2D*>(m_textures->objectForKey(key))) {
        return texture;
    }
    CCImage image;
    if (!loadImage(key, path, &image)) {
        Log::writef(LogLevel::Warn, "engine", "texture cache: cannot load \"%s\"", path);
        return nullptr;
    }
    auto* texture = new CCTexture2D();
    texture->initWithImage(&image);
    texture->setPath(key);
    m_textures->setObject(texture, key);
    texture->release();
    return texture;
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector)
{
    CCTexture2D* texture = addImage(path);
    if (!target || !selector) {
        return;
    }
    std::shared_ptr<CCObject> keptTarget = keepAlive(target);
    std::shared_ptr<CCObject> keptTexture = keepAlive(texture);
    MainThreadQueue::post([keptTarget, keptTexture, selector] {
        (keptTarget.get()->*selector)(keptTexture.get());
    });
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key)
{
    std::string cacheKey = keyFor(key);
    if (!cacheKey.empty()) {
        if (auto* texture = static_cast<CCTexture2D*>(m_textures->objectForKey(cacheKey))) {
            return texture;
        }
    }
    auto* texture = new CCTexture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    if (cacheKey.empty()) {
        return static_cast<CCTexture2D*>(texture->autorelease());
    }
    texture->setPath(cacheKey);
    m_textures->setObject(texture, cacheKey);
    texture->release();
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key)
{
    std::string cacheKey = keyFor(key);
    return cacheKey.empty() ? nullptr : static_cast<CCTexture2D*>(m_textures->objectForKey(cacheKey));
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    if (!texture) {
        return;
    }
    for (const std::string& key : std::vector<std::string>(m_textures->keys())) {
        if (m_textures->objectForKey(key) == texture) {
            m_textures->removeObjectForKey(key);
        }
    }
}

void CCTextureCache::removeTextureForKey(const char* key)
{
    std::string cacheKey = keyFor(key);
    if (!cacheKey.empty()) {
        m_textures->removeObjectForKey(cacheKey);
    }
}

void CCTextureCache::removeAllTextures() { m_textures->removeAllObjects(); }

void CCTextureCache::removeUnusedTextures() { removeUnusedTexturesExcept({}); }

void CCTextureCache::removeUnusedTexturesExcept(const std::vector<std::string>& keys)
{
    std::vector<std::string> kept;
    for (const std::string& name : keys) {
        kept.push_back(keyFor(name.c_str()));
    }
    for (const std::string& key : std::vector<std::string>(m_textures->keys())) {
        bool keep = false;
        for (const std::string& k : kept) {
            keep = keep || k == key;
        }
        if (!keep && m_textures->objectForKey(key)->isSingleReference()) {
            m_textures->removeObjectForKey(key);
        }
    }
}

void CCTextureCache::registerImageSize(const std::string& path, const CCSize& pixelSize)
{
    sharedTextureCache()->m_registry[path] = pixelSize;
}

void CCTextureCache::unregisterImageSize(const std::string& path) { sharedTextureCache()->m_registry.erase(path); }

} // namespace engine
