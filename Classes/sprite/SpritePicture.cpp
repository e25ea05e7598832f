#include "sprite/SpritePicture.h"

#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

bool setSpritePicture(CCSprite* sprite, const char* file)
{
    CCTexture2D* texture = sprite ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (!texture) {
        return false;
    }
    sprite->setTexture(texture);
    sprite->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    return true;
}
