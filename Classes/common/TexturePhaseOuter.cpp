#include "common/TexturePhaseOuter.h"

#include <string>

#include "engine/base/CCArray.h"
#include "engine/core/CCNode.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using engine::CCNode;
using engine::CCSprite;
using engine::CCTexture2D;

namespace {

const size_t kMaxEntries = 256;

// A sprite whose texture was taken, kept alive until it gets the texture back.
struct ReleasedSprite {
    CCSprite* sprite;
    size_t slot;
};

struct PhaseState {
    engine::CCTextureCache* cache = nullptr;  // retained
    std::vector<std::string> paths;  // full paths of the textures to free
    std::vector<ReleasedSprite> sprites;

    void clear()
    {
        paths.clear();
        for (ReleasedSprite& r : sprites) {
            r.sprite->release();
        }
        sprites.clear();
    }
};

PhaseState& state()
{
    static PhaseState* s = new PhaseState();
    return *s;
}

// The slot of the texture's picture; textures are matched by the full path they are cached
// under, so a texture freed since cannot be mistaken for a new one.
bool slotOf(const CCTexture2D* texture, size_t& slot)
{
    const std::vector<std::string>& paths = state().paths;
    for (size_t i = 0; texture && !texture->getPath().empty() && i < paths.size(); ++i) {
        if (paths[i] == texture->getPath()) {
            slot = i;
            return true;
        }
    }
    return false;
}

} // namespace

TexturePhaseOuter::TexturePhaseOuter(engine::CCTextureCache* cache)
{
    initPhaseSystem(cache);
}

void TexturePhaseOuter::initPhaseSystem(engine::CCTextureCache* cache)
{
    PhaseState& s = state();
    s.clear();
    if (cache) {
        cache->retain();
    }
    if (s.cache) {
        s.cache->release();
    }
    s.cache = cache;
}

void TexturePhaseOuter::setPhaseList(const char** names, int n)
{
    PhaseState& s = state();
    for (int i = 0; names && i < n && s.paths.size() < kMaxEntries; ++i) {
        if (!names[i]) {
            continue;
        }
        std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(names[i]);
        if (s.cache && s.cache->textureForKey(path.c_str())) {
            s.paths.push_back(path);
        }
    }
}

int TexturePhaseOuter::calcSpriteCount(CCNode* node)
{
    std::vector<CCSprite*> sprites;
    listupCCSprite(node, sprites);
    return static_cast<int>(sprites.size());
}

void TexturePhaseOuter::listupCCSprite(CCNode* node, std::vector<CCSprite*>& out)
{
    if (!node) {
        return;
    }
    if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        out.push_back(sprite);
    }
    if (engine::CCArray* children = node->getChildren()) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            listupCCSprite(static_cast<CCNode*>(children->objectAtIndex(i)), out);
        }
    }
}

void TexturePhaseOuter::phaseOut(CCNode* node)
{
    PhaseState& s = state();
    if (!s.cache) {
        return;
    }
    std::vector<CCSprite*> sprites;
    sprites.reserve(static_cast<size_t>(calcSpriteCount(node)));
    listupCCSprite(node, sprites);
    for (CCSprite* sprite : sprites) {
        size_t slot = 0;
        if (s.sprites.size() >= kMaxEntries) {
            break;
        }
        if (sprite->getBatchNode() || !slotOf(sprite->getTexture(), slot)) {
            continue;
        }
        sprite->retain();
        s.sprites.push_back({sprite, slot});
        s.cache->removeTexture(sprite->getTexture());
        sprite->setTexture(nullptr);
    }
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

void TexturePhaseOuter::phaseBack()
{
    PhaseState& s = state();
    for (ReleasedSprite& r : s.sprites) {
        CCTexture2D* texture = s.cache ? s.cache->addImage(s.paths[r.slot].c_str()) : nullptr;
        r.sprite->setTexture(texture);
        r.sprite->release();
    }
    s.sprites.clear();
}

const char* TexturePhaseOuter::version()
{
    return "TexturePhaseOuter v1.0.1";
}
