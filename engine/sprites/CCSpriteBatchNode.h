#pragma once
// A batch node: one texture drawn for all its sprite children (and their sprite children).
// Only sprites of its texture may join it.

#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"

namespace engine {

class CCTexture2D;

constexpr unsigned int kDefaultSpriteBatchCapacity = 29;

class CCSpriteBatchNode : public CCNode, public CCBlendProtocol {
public:
    CCSpriteBatchNode() = default;
    ~CCSpriteBatchNode() override;

    // Null when the picture cannot be loaded.
    static CCSpriteBatchNode* create(const char* fileName, unsigned int capacity = kDefaultSpriteBatchCapacity);
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture,
                                                unsigned int capacity = kDefaultSpriteBatchCapacity);
    bool initWithFile(const char* fileName, unsigned int capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    CCTexture2D* getTexture() const { return m_pobTexture; }
    void setTexture(CCTexture2D* texture);
    unsigned int getCapacity() const { return m_uCapacity; }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    using CCNode::addChild;
    // A child that is not a sprite of this texture is refused and logged.
    void addChild(CCNode* child, int zOrder, int tag) override;

protected:
    CCTexture2D* m_pobTexture = nullptr;
    unsigned int m_uCapacity = 0;
    ccBlendFunc m_blendFunc{CC_BLEND_SRC, CC_BLEND_DST};
};

} // namespace engine
