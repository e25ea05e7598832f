#include "sprite/IconPictures.h"

#include <cstdio>

#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace iconpictures {

const char* const kEmpty = "images/icon/monster/icon_act_gray.png";
const char* const kRemove = "images/icon/monster/icon_remove.png";
const char* const kOfficial = "images/icon/monster/icon_official.png";
const char* const kQuestion = "images/icon/monster/icon_question.png";
const char* const kFavoriteMark = "images/layout/thmb_favorite.png";

std::string monsterIcon(int monsterId) { return format("images/icon/monster/MS_%09d_M.png", monsterId); }

std::string format(const char* pattern, int value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

CCSprite* centredSprite(const std::string& file, const char* fallback)
{
    CCSprite* sprite = CCSprite::create(file.c_str());
    if (!sprite && fallback && file != fallback) {
        sprite = CCSprite::create(fallback);
    }
    if (sprite) {
        sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    return sprite;
}

bool setWholePicture(CCSprite* sprite, const std::string& file)
{
    CCTexture2D* texture = sprite ? CCTextureCache::sharedTextureCache()->addImage(file.c_str()) : nullptr;
    if (!texture) {
        return false;
    }
    sprite->setTexture(texture);
    const CCSize size = texture->getContentSize();
    sprite->setTextureRect(CCRect(0.f, 0.f, size.width, size.height));
    return true;
}

} // namespace iconpictures
