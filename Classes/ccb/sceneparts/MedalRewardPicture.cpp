#include "ccb/sceneparts/MedalRewardPicture.h"

#include "common/Utf8String.h"
#include "data/MedalRewardData.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace medalreward {

namespace {

constexpr float kIconScale = 0.76923f;

const char* layoutIcon(int itemType)
{
    switch (itemType) {
    case 1:
        return "images/layout/icon_login_gold.png";
    case 2:
        return "images/layout/icon_login_friend.png";
    case 3:
    case 6:
        return "images/layout/icon_login_gem.png";
    case 8:
        return "images/layout/icon_login_key_1.png";
    default:
        return nullptr;
    }
}

} // namespace

std::string limitText(const std::string& text)
{
    return Utf8String::cutAtBytes(text, kTextLimit);
}

CCNode* createPicture(const MedalRewardData& reward, bool withMonster)
{
    if (reward.item_type == 4) {
        return CCSpriteMonsterIcon::createWithId(reward.item_id);
    }
    if (reward.item_type == 7) {
        return withMonster ? CCSpriteMonsterIcon::createWithId(reward.monster_id) : nullptr;
    }
    const char* file = layoutIcon(reward.item_type);
    CCSprite* sprite = file ? CCSprite::create(file) : nullptr;
    if (sprite) {
        sprite->setScale(kIconScale);
    }
    return sprite;
}

bool addPicture(CCNode* holder, CCNode* picture)
{
    if (!holder || !picture) {
        return false;
    }
    picture->setAnchorPoint(CCPoint(0.f, 0.f));
    picture->setPosition(CCPoint(0.f, 0.f));
    holder->addChild(picture);
    return true;
}

} // namespace medalreward
