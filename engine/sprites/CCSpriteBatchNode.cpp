#include "engine/sprites/CCSpriteBatchNode.h"

#include "engine/base/CCLog.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

CCSpriteBatchNode::~CCSpriteBatchNode() { CC_SAFE_RELEASE(m_pobTexture); }

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileName, unsigned int capacity)
{
    return initAndAutorelease<CCSpriteBatchNode>(
        [&](CCSpriteBatchNode* b) { return b->initWithFile(fileName, capacity); });
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    return initAndAutorelease<CCSpriteBatchNode>(
        [&](CCSpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

bool CCSpriteBatchNode::initWithFile(const char* fileName, unsigned int capacity)
{
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    return texture && initWithTexture(texture, capacity);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    setTexture(texture);
    m_uCapacity = capacity == 0 ? kDefaultSpriteBatchCapacity : capacity;
    return true;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture)
{
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag)
{
    auto* sprite = dynamic_cast<CCSprite*>(child);
    if (!sprite || sprite->getTexture() != m_pobTexture) {
        Log::write(LogLevel::Error, "engine", "sprite batch node: only sprites of its texture may be added");
        return;
    }
    CCNode::addChild(child, zOrder, tag);
}

} // namespace engine
