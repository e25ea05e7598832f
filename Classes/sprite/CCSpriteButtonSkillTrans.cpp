#include "sprite/CCSpriteButtonSkillTrans.h"

#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCSpriteButtonSkillTrans::kNumberPicture = "images/layout/thmb_count_%02d.png";
const char* const CCSpriteButtonSkillTrans::kSucceedPicture = "images/layout/thmb_succeed.png";

bool CCSpriteButtonSkillTrans::initializeSSmallButton(int skillId, bool usable)
{
    m_usable = usable;
    if (!initializeSkill(skillId, true, usable, 0)) {
        return false;
    }
    // A pick costs nothing: the cost line of the command windows' buttons has no place here.
    removeChildByTag(kCostTag, true);
    return true;
}

void CCSpriteButtonSkillTrans::changeButtonImage()
{
    m_usable = !m_usable;
    showLook(m_usable);
}

void CCSpriteButtonSkillTrans::reportEnded(CCTouch* touch)
{
    if (m_changeSpriteOnTouch && !touchLeft()) {
        changeButtonImage();
    }
    CCSpriteButtonSkill::reportEnded(touch);
}

void CCSpriteButtonSkillTrans::setNumber(int number)
{
    removeNumber();
    const CCSize size = getContentSize();
    addMark(kNumberTag, iconpictures::format(kNumberPicture, number), CCPoint(size.width, size.height));
}

void CCSpriteButtonSkillTrans::removeNumber() { removeChildByTag(kNumberTag, true); }

void CCSpriteButtonSkillTrans::setSucceed()
{
    if (!getChildByTag(kSucceedTag)) {
        const CCSize size = getContentSize();
        // Where the command windows' buttons write the cost: under the name, clear of it.
        addMark(kSucceedTag, kSucceedPicture, CCPoint(size.width / 2.f, size.height * 0.25f));
    }
}

void CCSpriteButtonSkillTrans::addMark(int tag, const std::string& file, const CCPoint& position)
{
    if (CCSprite* mark = iconpictures::centredSprite(file, nullptr)) {
        mark->setPosition(position);
        addChild(mark, 2, tag);
    }
}
