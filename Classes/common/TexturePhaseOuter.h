#pragma once
// Frees chosen textures of a scene while another scene runs, and gives them back later: the
// quest scenes phase the quest map's pictures out around the scenes they push. The lists are
// shared by every instance and hold at most 256 textures and 256 sprites.

#include <vector>

namespace engine {
class CCNode;
class CCSprite;
class CCTextureCache;
} // namespace engine

class TexturePhaseOuter {
public:
    explicit TexturePhaseOuter(engine::CCTextureCache* cache);

    // Remembers the cache and empties the lists.
    void initPhaseSystem(engine::CCTextureCache* cache);
    // The pictures to free, by file name; a name whose texture is not cached takes no slot.
    void setPhaseList(const char** names, int n);
    // Takes the listed textures off every sprite of the tree not drawn through a batch node,
    // drops them from the cache, then drops unused sprite frames.
    void phaseOut(engine::CCNode* node);
    // Reloads each taken texture and sets it on its sprites again, in order.
    void phaseBack();

    int calcSpriteCount(engine::CCNode* node);
    // The sprites of the tree, depth first, children in order.
    void listupCCSprite(engine::CCNode* node, std::vector<engine::CCSprite*>& out);

    static const char* version();  // "TexturePhaseOuter v1.0.1"
};
