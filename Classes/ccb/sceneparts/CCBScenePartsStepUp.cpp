#include "ccb/sceneparts/CCBScenePartsStepUp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/CharacterManager.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "data/savemonsterdata.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsStepUp::kFile = "interface/sceneparts/CCBScenePartsStepUp.ccbi";

namespace {

const char* const kValueNames[6] = {"_ccbHp", "_ccbMp", "_ccbAtk", "_ccbDef", "_ccbSpe", "_ccbInt"};
const char* const kPlusNames[6] = {"_ccbHpPlus", "_ccbMpPlus", "_ccbAtkPlus", "_ccbDefPlus", "_ccbSpdPlus", "_ccbIntPlus"};
const char* const kSkillButtonNames[4] = {"_ccbSkillButton1", "_ccbSkillButton2", "_ccbSkillButton3", "_ccbSkillButton4"};
const char* const kCaptions[][2] = {{"_text_Lv", "MESSAGE_LEVEL_COLON"},  {"_text_HP", "MESSAGE_HP"},
                                    {"_text_MP", "MESSAGE_MP"},           {"_text_ATK", "MESSAGE_ATK_COLON"},
                                    {"_text_DEF", "MESSAGE_DEF_COLON"},   {"_text_SPD", "MESSAGE_SPD_COLON"},
                                    {"_text_INT", "MESSAGE_INT_COLON"},   {"_text_TransSkill", "MESSAGE_SCENE_TRANSMIGRATION_SKILL"}};

const ccColor3B kGrey = {166, 166, 166};
constexpr int kIconStyle = 14;
constexpr int kHiddenParameterFrom = 10;
constexpr int kHiddenParameterTo = 15;

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

std::string printed(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }


} // namespace

CCBScenePartsStepUp::~CCBScenePartsStepUp()
{
    if (_ccbResultMonsterIcon) {
        _ccbResultMonsterIcon->removeAllChildrenWithCleanup(true);
    }
    for (CCNode* button : m_skillButtons) {
        show(button, false);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsStepUp::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbLevel", _ccbLevel),
        boundMember("_ccbResultMonsterIcon", _ccbResultMonsterIcon),
        boundMember("_ccbSkillNone", _ccbSkillNone),
        boundMember("_ccbUseGold", _ccbUseGold),
        boundMember("_ccbParameter", _ccbParameter),
        boundMember("_ccbSkillGroup", _ccbSkillGroup),
        boundMember("_ccbLeaderSkillGroup", _ccbLeaderSkillGroup),
        boundMember("_ccbLabelLeaderSkillName", _ccbLabelLeaderSkillName),
        boundMember("_ccbLabelLeaderSkillDescription", _ccbLabelLeaderSkillDescription),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
    };
    addBoundMembers(table, kValueNames, m_values);
    addBoundMembers(table, kPlusNames, m_plusLabels);
    addBoundMembers(table, kSkillButtonNames, m_skillButtons);
    return table;
}

bool CCBScenePartsStepUp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget == this) {
        for (const auto& caption : kCaptions) {
            if (std::strcmp(pMemberVariableName, caption[0]) == 0) {
                MessageManager messages;
                auto* label = dynamic_cast<CCLabelProtocol*>(pNode);
                CCString* text = messages.getMessageLabelValue(caption[1]);
                if (label && text) {
                    label->setString(text->getCString());
                }
                return true;
            }
        }
    }
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_MenuHandler CCBScenePartsStepUp::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedTokugi:", CCBScenePartsStepUp::pressedTokugi);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedLeaderTokusei:", CCBScenePartsStepUp::pressedLeaderTokusei);
    return CCBSceneHandler::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

void CCBScenePartsStepUp::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setEnabled(false);
    }
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
}

void CCBScenePartsStepUp::onExit() { DialogItemBaseObj::onExit(); }

bool CCBScenePartsStepUp::initWithNode(CCNode* dialog, const std::string& itemId, int monsterId,
                                       const std::vector<int>& resultSkills, const std::vector<int>& selectableSkills,
                                       const std::vector<int>& baseSkills, const std::vector<int>& materialSkills,
                                       int gold, int baseInventoryId, int materialInventoryId)
{
    DialogItemBaseObj::initWithNode(dialog, itemId);
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    savemonsterdata base;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(baseInventoryId, &base);
    MasterMonsterData kind;
    master->getMonsterData(monsterId, &kind);

    setText(_ccbMonsterName, base.name);
    const bool keepLevel = KvCommon::getStepupKeepLevel();
    const int level = keepLevel ? base.lv : 1;
    if (_ccbLevel) {
        if (level == KvCommon::getRealMaxLevel(base)) {
            _ccbLevel->setString(localized("CCBSCENEPARTSSTEPUP_277_0").c_str());
            _ccbLevel->setColor(ccYELLOW);
        } else {
            _ccbLevel->setString(printed("%d", level).c_str());
        }
    }

    StepUpMonsterData baseGains;
    StepUpMonsterData materialGains;
    CCBSceneStepUp::calcParameterPlus(baseInventoryId, baseGains);
    CCBSceneStepUp::calcParameterPlus(materialInventoryId, materialGains);
    const int start[6] = {keepLevel ? base.max_hp : kind.default_hp,      keepLevel ? base.max_mp : kind.default_mp,
                          keepLevel ? base.atk : kind.default_attack,     keepLevel ? base.def : kind.default_defense,
                          keepLevel ? base.spd : kind.default_speed,      keepLevel ? base.intelli : kind.default_intelli};
    const int plusBase[6] = {baseGains.hp, baseGains.mp, baseGains.atk, baseGains.def, baseGains.spd, baseGains.intelli};
    const int plusMaterial[6] = {materialGains.hp,  materialGains.mp,  materialGains.atk,
                                 materialGains.def, materialGains.spd, materialGains.intelli};
    for (int i = 0; i < 6; ++i) {
        setText(m_values[i], printed("%d", start[i] + plusBase[i] + plusMaterial[i]));
    }

    MasterLeaderSkillData leader;
    if (master->getLeaderSkillData(kind.leader_skill, &leader) && !leader.skill_description.empty()) {
        setText(_ccbLabelLeaderSkillName, leader.skill_name);
        setText(_ccbLabelLeaderSkillDescription, leader.skill_description);
    } else {
        setText(_ccbLabelLeaderSkillName, localized("CCBSCENEPARTSSTEPUP_333_0"));
        setText(_ccbLabelLeaderSkillDescription, "");
    }

    showSkills(monsterId, resultSkills, selectableSkills, baseSkills, materialSkills);
    if (_ccbParameter) {
        for (int tag = kHiddenParameterFrom; tag <= kHiddenParameterTo; ++tag) {
            show(_ccbParameter->getChildByTag(tag), false);
        }
    }

    if (_ccbResultMonsterIcon) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(baseInventoryId, false)) {
            icon->setStep(icon->getStep() + 1);
            icon->setStyle(kIconStyle);
            icon->setNewEnabled(false);
            _ccbResultMonsterIcon->addChild(icon);
        }
    }

    if (_ccbUseGold) {
        _ccbUseGold->close();
        _ccbUseGold->append(localized("CCBSCENEPARTSSTEPUP_443_0").c_str(), ccWHITE);
        _ccbUseGold->append(printed("%dG", gold).c_str(), ccYELLOW);
        _ccbUseGold->setVisible(true);
        _ccbUseGold->setPositionX(-_ccbUseGold->getContentSize().width * 0.5f);
        _ccbUseGold->setPositionY(static_cast<float>(static_cast<int>(_ccbUseGold->getPositionY()) + 10));
    }
    return true;
}

void CCBScenePartsStepUp::showSkills(int monsterId, const std::vector<int>& resultSkills,
                                     const std::vector<int>& selectableSkills, const std::vector<int>& baseSkills,
                                     const std::vector<int>& materialSkills)
{
    if (resultSkills.empty()) {
        show(_ccbSkillNone, true);
        return;
    }
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    master->getMonsterData(monsterId, &kind);
    const int kindSkills[4] = {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4};
    const int releaseLevels[4] = {kind.skill_1_release_level, kind.skill_2_release_level, kind.skill_3_release_level,
                                  kind.skill_4_release_level};
    for (size_t i = 0; i < resultSkills.size() && i < 4; ++i) {
        const int id = resultSkills[i];
        CCNode* button = m_skillButtons[i];
        if (id <= 0 || !button) {
            continue;
        }
        MasterSkillData skill;
        master->getSkillData(id, &skill);
        if (auto* icon = dynamic_cast<CCSprite*>(button->getChildByTag(kSkillIconTag))) {
            iconpictures::setWholePicture(icon, iconpictures::format("images/layout/icon_tokugi_%d.png", skill.bg_color));
            icon->setVisible(true);
        }
        auto* label = dynamic_cast<CCLabelBMFont*>(button->getChildByTag(kSkillLabelTag));
        if (label) {
            label->setString(skill.skill_name.c_str());
            if (!contains(selectableSkills, id) && !contains(baseSkills, id) && !contains(materialSkills, id)) {
                for (int k = 0; k < 4; ++k) {
                    if (kindSkills[k] == id) {
                        char text[256];
                        std::snprintf(text, sizeof text, "%s(Lv:%d)", skill.skill_name.c_str(), releaseLevels[k]);
                        label->setString(text);
                        label->setColor(kGrey);
                        break;
                    }
                }
            }
            label->setVisible(true);
        }
        button->setVisible(true);
    }
}

void CCBScenePartsStepUp::pressedTokugi(CCObject*)
{
    show(_ccbSkillGroup, true);
    show(_ccbLeaderSkillGroup, false);
    show(_ccbLeaderTokuseiButton, true);
    show(_ccbTokugiButton, false);
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00001");
    }
}

void CCBScenePartsStepUp::pressedLeaderTokusei(CCObject*)
{
    show(_ccbSkillGroup, false);
    show(_ccbLeaderSkillGroup, true);
    show(_ccbLeaderTokuseiButton, false);
    show(_ccbTokugiButton, true);
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00001");
    }
}

CCRect CCBScenePartsStepUp::getItemContentRect()
{
    const CCSize size = getItemContentSize();
    return CCRect(getPositionX() - size.width * 0.5f + 12.f, getPositionY() - size.height * 0.5f, size.width, size.height);
}

void CCBScenePartsStepUp::setFadeTo(int, GLubyte opacity, float duration)
{
    runAction(CCFadeTo::create(duration, opacity));
}

CCSprite* CCBScenePartsStepUp::createIconSprite(int monsterId)
{
    const char* file = CharacterManager::sharedCharacterManager()->getBattleIconFileName(monsterId);
    return file ? CCSprite::create(file) : nullptr;
}
