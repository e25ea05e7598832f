#include "ccb/sceneparts/TransmigrationPanels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const ccColor3B kGrey = {166, 166, 166};

const char* const kValueNames[TransmigrationResultPanel::kValues] = {"_ccbHp",  "_ccbMp",  "_ccbAtk",
                                                                     "_ccbDef", "_ccbSpe", "_ccbInt"};

// Caption labels filled from the message labels while binding and not kept.
const struct {
    const char* member;
    const char* key;
} kCaptions[] = {{"_text_Lv", "MESSAGE_LEVEL_COLON"}, {"_text_HP", "MESSAGE_HP"},
                 {"_text_MP", "MESSAGE_MP"},          {"_text_ATK", "MESSAGE_ATK_COLON"},
                 {"_text_DEF", "MESSAGE_DEF_COLON"},  {"_text_SPD", "MESSAGE_SPD_COLON"},
                 {"_text_INT", "MESSAGE_INT_COLON"},  {"_text_TransSkill", "MESSAGE_SCENE_TRANSMIGRATION_SKILL"}};

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

// The skill's type picture of its colour, shown.
void setSkillPicture(CCSprite* icon, const MasterSkillData& skill)
{
    if (!icon) {
        return;
    }
    char picture[64];
    std::snprintf(picture, sizeof picture, "images/layout/icon_tokugi_%d.png", skill.bg_color);
    icon->setTexture(CCTextureCache::sharedTextureCache()->addImage(picture));
    icon->setVisible(true);
}

}  // namespace

TransmigrationResultPanel::~TransmigrationResultPanel()
{
    if (_ccbResultMonsterIcon) {
        _ccbResultMonsterIcon->removeAllChildrenWithCleanup(true);
    }
    for (CCNode* button : m_skillButtons) {
        if (button) {
            button->setVisible(false);
        }
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers TransmigrationResultPanel::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbLevel", _ccbLevel),
        boundMember("_ccbResultMonsterIcon", _ccbResultMonsterIcon),
        boundMember("_ccbSkillNone", _ccbSkillNone),
        boundMember("_ccbUseGold", _ccbUseGold),
        boundMember("_ccbSkillGroup", _ccbSkillGroup),
        boundMember("_ccbLeaderSkillGroup", _ccbLeaderSkillGroup),
        boundMember("_ccbLabelLeaderSkillName", _ccbLabelLeaderSkillName),
        boundMember("_ccbLabelLeaderSkillDescription", _ccbLabelLeaderSkillDescription),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
    };
    addBoundMembers(table, kValueNames, m_values);
    addNumberedMembers(table, "_ccbSkillButton%d", m_skillButtons);
    return table;
}

void TransmigrationDialogItem::setFadeTo(int, GLubyte opacity, float duration)
{
    runAction(CCFadeTo::create(duration, opacity));
}

CCRect TransmigrationDialogItem::getItemContentRect()
{
    const CCPoint at = getPosition();
    return CCRect(at.x - m_size.width * 0.5f + 12.f, at.y - m_size.height * 0.5f, m_size.width, m_size.height);
}

void TransmigrationResultPanel::onEnter()
{
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setEnabled(false);
    }
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
    DialogItemBaseObj::onEnter();
}

void TransmigrationResultPanel::onExit()
{
    DialogItemBaseObj::onExit();
}

bool TransmigrationResultPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget == this) {
        for (const auto& caption : kCaptions) {
            if (std::strcmp(pMemberVariableName, caption.member) == 0) {
                CCString* text = MessageManager().getMessageLabelValue(caption.key);
                setText(dynamic_cast<CCLabelBMFont*>(pNode), text ? text->getCString() : "");
                return true;
            }
        }
    }
    return false;
}

SEL_MenuHandler TransmigrationResultPanel::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedTokugi:", TransmigrationResultPanel::pressedTokugi);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this,
                                         "pressedLeaderTokusei:", TransmigrationResultPanel::pressedLeaderTokusei);
    return nullptr;
}

namespace {

void showTab(CCNode* tabOn, CCNode* tabOff, CCNode* pageOn, CCNode* pageOff)
{
    for (CCNode* node : {tabOn, pageOn}) {
        if (node) {
            node->setVisible(true);
        }
    }
    for (CCNode* node : {tabOff, pageOff}) {
        if (node) {
            node->setVisible(false);
        }
    }
    SceneServices::playSE("se_00001");
}

}  // namespace

void TransmigrationResultPanel::pressedTokugi(CCObject*)
{
    showTab(_ccbLeaderTokuseiButton, _ccbTokugiButton, _ccbSkillGroup, _ccbLeaderSkillGroup);
}

void TransmigrationResultPanel::pressedLeaderTokusei(CCObject*)
{
    showTab(_ccbTokugiButton, _ccbLeaderTokuseiButton, _ccbLeaderSkillGroup, _ccbSkillGroup);
}

void TransmigrationResultPanel::fillLeaderSkill(const MasterMonsterData& kind, const char* noneKey)
{
    MasterLeaderSkillData leader;
    KvMasterDataManager::sharedMasterDataManager()->getLeaderSkillData(kind.leader_skill, &leader);
    if (!leader.skill_description.empty()) {
        setText(_ccbLabelLeaderSkillName, leader.skill_name);
        setText(_ccbLabelLeaderSkillDescription, leader.skill_description);
    } else {
        setText(_ccbLabelLeaderSkillName, CCLocalizedString(noneKey, ""));
        setText(_ccbLabelLeaderSkillDescription, "");
    }
}

void TransmigrationResultPanel::fillSkills(const MasterMonsterData& kind, const std::vector<int>& shown,
                                           const std::vector<int>& offered, const std::vector<int>& base,
                                           const std::vector<int>& material)
{
    if (shown.empty()) {
        if (_ccbSkillNone) {
            _ccbSkillNone->setVisible(true);
        }
        return;
    }
    const int innate[4] = {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4};
    const int release[4] = {kind.skill_1_release_level, kind.skill_2_release_level, kind.skill_3_release_level,
                            kind.skill_4_release_level};
    for (size_t i = 0; i < shown.size() && i < kSkillButtons; ++i) {
        const int id = shown[i];
        CCNode* button = m_skillButtons[i];
        if (id <= 0 || !button) {
            continue;
        }
        MasterSkillData skill;
        KvMasterDataManager::sharedMasterDataManager()->getSkillData(id, &skill);
        setSkillPicture(dynamic_cast<CCSprite*>(button->getChildByTag(kSkillIconTag)), skill);
        auto* label = dynamic_cast<CCLabelBMFont*>(button->getChildByTag(kSkillLabelTag));
        if (label) {
            const int* k = std::find(innate, innate + 4, id);
            if (!contains(offered, id) && k != innate + 4 && !contains(material, id) && !contains(base, id)) {
                char text[256];
                std::snprintf(text, sizeof text, "%s(Lv:%d)", skill.skill_name.c_str(), release[k - innate]);
                label->setString(text);
                label->setColor(kGrey);
            } else {
                label->setString(skill.skill_name.c_str());
            }
            label->setVisible(true);
        }
        button->setVisible(true);
    }
}

void TransmigrationResultPanel::fillIcon(int monsterId, int level)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(monsterId);
    if (!icon || !_ccbResultMonsterIcon) {
        return;
    }
    icon->setLevel(level);
    icon->setStyle(14);
    icon->setNewEnabled(false);
    icon->setStepEnabled(false);
    _ccbResultMonsterIcon->addChild(icon);
}

void TransmigrationResultPanel::fillGold(const char* before, const char* after, int gold, int raise)
{
    if (!_ccbUseGold) {
        return;
    }
    char price[32];
    std::snprintf(price, sizeof price, "%dG", gold);
    _ccbUseGold->close();
    _ccbUseGold->append(CCLocalizedString(before, ""), ccWHITE);
    _ccbUseGold->append(price, ccYELLOW);
    if (after) {
        _ccbUseGold->append(CCLocalizedString(after, ""), ccWHITE);
    }
    _ccbUseGold->setVisible(true);
    _ccbUseGold->setPositionX(-_ccbUseGold->getContentSize().width * 0.5f);
    _ccbUseGold->setPositionY(static_cast<float>(static_cast<int>(_ccbUseGold->getPositionY()) + raise));
}

TransmigrationMatConfirmPanel::~TransmigrationMatConfirmPanel()
{
    for (CCNode* node : {static_cast<CCNode*>(_ccbSkillName), static_cast<CCNode*>(_ccbSkillDesc), _ccbSkillNone,
                         static_cast<CCNode*>(_ccbSkillIcon)}) {
        if (node) {
            node->setVisible(false);
        }
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers TransmigrationMatConfirmPanel::boundMembers()
{
    return {
        boundMember("_ccbSkillName", _ccbSkillName),
        boundMember("_ccbSkillDesc", _ccbSkillDesc),
        boundMember("_ccbSkillNone", _ccbSkillNone),
        boundMember("_ccbSkillIcon", _ccbSkillIcon),
        boundMember("_ccbIcon", _ccbIcon),
    };
}

bool TransmigrationMatConfirmPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

bool TransmigrationMatConfirmPanel::fill(CCNode* dialog, const std::string& itemId, int skillId, CCNode* icon,
                                         const char* nameKey)
{
    DialogItemBaseObj::initWithNode(dialog, itemId);
    if (skillId > 0) {
        MasterSkillData skill;
        KvMasterDataManager::sharedMasterDataManager()->getSkillData(skillId, &skill);
        setSkillPicture(_ccbSkillIcon, skill);
        const std::string name = DataTextFormat::format(CCLocalizedString(nameKey, ""),
                                                        {skill.skill_name, static_cast<int64_t>(skill.use_mp)});
        for (auto [label, text] : {std::pair{_ccbSkillName, name}, std::pair{_ccbSkillDesc, skill.skill_description}}) {
            if (label) {
                label->setString(text.c_str());
                label->setVisible(true);
            }
        }
    } else if (_ccbSkillNone) {
        _ccbSkillNone->setVisible(true);
    }
    if (icon && _ccbIcon) {
        _ccbIcon->addChild(icon);
    }
    return true;
}
