#include "sprite/CCSpriteButtonSkill.h"

#include <cstdio>

#include "data/KvMasterDataManager.h"
#include "data/MasterSkillData.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kFont = "Helvetica";
const float kNameFontSize = 11.f;
const float kSmallNameFontSize = 9.f;
const ccColor3B kGrey{128, 128, 128};

} // namespace

std::string CCSpriteButtonSkill::picture(int bgColor, bool small, bool blank)
{
    char name[96];
    if (!blank) {
        std::snprintf(name, sizeof name, small ? "images/button/button_tokugi_s_%d.png" : "images/button/button_tokugi_%d.png",
                      bgColor);
    } else if (small) {
        std::snprintf(name, sizeof name, "images/button/button_tokugi_blank_s_%d%d.png", bgColor / 10, 1);
    } else {
        std::snprintf(name, sizeof name, "images/button/button_tokugi_blank_%d.png", bgColor - bgColor % 10 + 1);
    }
    return name;
}

bool CCSpriteButtonSkill::initializeButton(const std::string& file, const MasterSkillData& skill, bool enabled,
                                           int option, int cost, int state)
{
    m_skillId = skill.id;
    m_bgColor = skill.bg_color;
    m_option = option;
    m_state = state;
    m_small = false;
    if (!showSkill(file, skill.skill_name, cost)) {
        return false;
    }
    setEnabled(enabled);
    return true;
}

bool CCSpriteButtonSkill::initializeNormalButton(int skillId, bool enabled, int cost, int useType)
{
    return initializeBattleButton(skillId, false, enabled, cost, useType);
}

bool CCSpriteButtonSkill::initializeSmallButton(int skillId, bool enabled, int cost, int useType)
{
    return initializeBattleButton(skillId, true, enabled, cost, useType);
}

bool CCSpriteButtonSkill::initializeBattleButton(int skillId, bool small, bool enabled, int cost, int useType)
{
    m_useType = useType;
    if (!initializeSkill(skillId, small, enabled, cost)) {
        return false;
    }
    setEnabled(enabled);
    return true;
}

bool CCSpriteButtonSkill::initializeSkill(int skillId, bool small, bool usableLook, int cost)
{
    MasterSkillData skill;
    KvMasterDataManager::sharedMasterDataManager()->getSkillData(skillId, &skill);
    m_skillId = skillId;
    m_bgColor = skill.bg_color;
    m_small = small;
    return showSkill(picture(m_bgColor, small, !usableLook), skill.skill_name, cost);
}

bool CCSpriteButtonSkill::showLook(bool usableLook) { return setTexture(picture(m_bgColor, m_small, !usableLook).c_str()); }

bool CCSpriteButtonSkill::showSkill(const std::string& file, const std::string& name, int cost)
{
    if (!setTexture(file.c_str())) {
        return false;
    }
    m_skillName = name;
    m_cost = cost;
    const CCSize size = getContentSize();
    const float fontSize = m_small ? kSmallNameFontSize : kNameFontSize;
    CCLabelTTF* nameLabel = label(kNameTag, fontSize);
    nameLabel->setString(name.c_str());
    nameLabel->setPosition(CCPoint(size.width / 2.f, size.height * 0.62f));
    CCLabelTTF* costLabel = label(kCostTag, fontSize);
    costLabel->setString(iconpictures::format("MP %d", cost).c_str());
    costLabel->setPosition(CCPoint(size.width / 2.f, size.height * 0.25f));
    return true;
}

CCLabelTTF* CCSpriteButtonSkill::label(int tag, float fontSize)
{
    if (CCLabelTTF* existing = dynamic_cast<CCLabelTTF*>(getChildByTag(tag))) {
        return existing;
    }
    CCLabelTTF* made = CCLabelTTF::create("", kFont, fontSize);
    addChild(made, 1, tag);
    return made;
}

void CCSpriteButtonSkill::setEnabled(bool enabled)
{
    m_enabled = enabled;
    setTapEnable(enabled);
    setColor(enabled ? ccWHITE : kGrey);
}
