#include "sprite/CCSpriteFellowIcon.h"

#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCSpriteFellowIcon::kBase = "images/icon/monster/icon_act_gray_s.png";
const char* const CCSpriteFellowIcon::kFrame = "images/icon/monster/icon_monster_s.png";

bool CCSpriteFellowIcon::initialize(const std::string& picture)
{
    CCSprite* monster = iconpictures::centredSprite(picture, nullptr);
    if (!monster) {
        return false;
    }
    removeChildByTag(kPictureTag, true);
    removeChildByTag(kFrameTag, true);
    iconpictures::setWholePicture(this, kBase);
    if (getContentSize().width <= 0.f) {
        setContentSize(monster->getContentSize());
    }
    const CCPoint centre(getContentSize().width / 2.f, getContentSize().height / 2.f);
    monster->setPosition(centre);
    addChild(monster, 1, kPictureTag);
    if (CCSprite* frame = iconpictures::centredSprite(kFrame, nullptr)) {
        frame->setPosition(centre);
        addChild(frame, 2, kFrameTag);
    }
    return true;
}
