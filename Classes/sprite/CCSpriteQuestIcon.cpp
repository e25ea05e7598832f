#include "sprite/CCSpriteQuestIcon.h"

#include "engine/base/CCArray.h"
#include "engine/core/CCLayer.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCSpriteQuestIcon::kFramePicture = "images/icon/monster/icon_act_%02d_a.png";
const char* const CCSpriteQuestIcon::kTargetFrame = "images/icon/monster/icon_monster_01_a.png";

namespace {
const int kPictureZ = 1;
const int kFrameZ = 2;
const int kMaskZ = 3;
}

bool CCSpriteQuestIcon::initialize(const std::string& picture)
{
    CCSprite* sprite = iconpictures::centredSprite(picture, nullptr);
    if (!sprite) {
        return false;
    }
    if (m_picture) {
        m_picture->removeFromParentAndCleanup(true);
    }
    m_picture = sprite;
    const CCSize size = sprite->getContentSize();
    setContentSize(size);
    sprite->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
    addChild(sprite, kPictureZ, kPictureTag);
    return true;
}

bool CCSpriteQuestIcon::initializeTargetIcon(const std::string& picture)
{
    if (!initialize(picture)) {
        return false;
    }
    if (CCSprite* frame = iconpictures::centredSprite(kTargetFrame, nullptr)) {
        frame->setPosition(m_picture->getPosition());
        addChild(frame, kFrameZ);
    }
    return true;
}

void CCSpriteQuestIcon::masked(bool on)
{
    CCNode* mask = getChildByTag(kMaskTag);
    if (!mask) {
        if (!on) {
            return;
        }
        mask = CCLayerColor::create(ccColor4B{0, 0, 0, 128}, getContentSize().width, getContentSize().height);
        addChild(mask, kMaskZ, kMaskTag);
    }
    mask->setVisible(on);
}

bool CCSpriteQuestIcon::isMasked() const
{
    CCNode* mask = getChildByTag(kMaskTag);
    return mask && mask->isVisible();
}

void CCSpriteQuestIcon::selected()
{
    if (!m_selected) {
        m_basePosition = getPosition();
        m_selected = true;
    }
    setPosition(CCPoint(m_basePosition.x, m_basePosition.y + kSelectedRise));
}

void CCSpriteQuestIcon::unSelected()
{
    if (m_selected) {
        m_selected = false;
        setPosition(m_basePosition);
    }
}

void CCSpriteQuestIcon::changeColor(bool dark)
{
    const ccColor3B colour = dark ? ccColor3B{128, 128, 128} : ccColor3B{255, 255, 255};
    setColor(colour);
    if (m_picture) {
        m_picture->setColor(colour);
    }
}

CCNode* CCSpriteQuestIcon::getFrameNode(int flame) const { return getChildByTag(kFrameTagBase + flame); }

void CCSpriteQuestIcon::setFlame(int flame, bool)
{
    m_flame = flame;
    if (flame != kIconFlameNone && !getFrameNode(flame)) {
        if (CCSprite* frame = iconpictures::centredSprite(iconpictures::format(kFramePicture, flame), nullptr)) {
            frame->setPosition(CCPoint(getContentSize().width / 2.f, getContentSize().height / 2.f));
            addChild(frame, kFrameZ, kFrameTagBase + flame);
        }
    }
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        const int value = child->getTag() - kFrameTagBase;
        if (value >= kIconFlameAttack && value <= kIconFlameTactic1) {
            child->setVisible(value == flame);
        }
    }
}

void CCSpriteQuestIcon::sortZ()
{
    for (int flame = kIconFlameAttack; flame <= kIconFlameTactic1; ++flame) {
        if (CCNode* frame = getFrameNode(flame)) {
            reorderChild(frame, kFrameZ);
        }
    }
    if (m_picture) {
        reorderChild(m_picture, kPictureZ);
    }
}
