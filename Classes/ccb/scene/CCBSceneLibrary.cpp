#include "ccb/scene/CCBSceneLibrary.h"

#include <algorithm>
#include <cstring>

#include "battle/SkillManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationTree.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCDictionary.h"

using namespace engine;
using status_pages::numbered;
using status_pages::printInt;
using status_pages::text;

const char* const (&CCBSceneLibrary::rank)[8] = KvCommon::m_monstersRarity;

namespace {

// A kind of this type lists neither skills nor properties.
constexpr int kTypeWithoutSkills = 8;

const status_pages::ResistanceTexts kResistanceTexts = {
    nullptr,
    {"CCBSCENELIBRARY_2354_0", nullptr, "CCBSCENELIBRARY_2356_0", "CCBSCENELIBRARY_2358_0", "CCBSCENELIBRARY_2360_0",
     "CCBSCENELIBRARY_2362_0", "CCBSCENELIBRARY_2364_0", "CCBSCENELIBRARY_2366_0"},
    "CCBSCENELIBRARY_1634_0",
    "CCBSCENELIBRARY_1673_0",
};

std::vector<std::string> memberNames()
{
    std::vector<std::string> names = {
        "_ccbNodeCharacterPos", "_ccbLabelCaptionCharacterName", "_ccbLabelLv", "_ccbLabelMaxLv",
        "_ccbLabelMonsterType", "_ccbLabelCaptionNo", "_ccbLabelHp", "_ccbLabelMp", "_ccbLabelAtk", "_ccbLabelDef",
        "_ccbLabelSpd", "_ccbLabelInt", "_ccbLabelFavorite", "_ccbLabelFlavorText", "_ccbCaption", "_ccbTypeIcon",
        "_ccbIconTypeImage", "_ccbLeaderSkillTypeIcon", "_ccbIconRank", "_ccbBoardSkill", "_ccbBoardDiscription",
        "_ccbBoardProperty", "_ccbLabelMediumMonsterType", "_ccbLabelLeaderSkillName",
        "_ccbLabelLeaderSkillDiscription", "_ccbSpriteLeft", "_ccbSpriteRight", "_ccbNodePaging", "_ccbPanels",
        "_ccbNodePanel", "_ccbLabelNoneSkill", "_commandF", "_ccbLabelTokugiTitle", "_ccbLabelTokugi",
        "_ccbTokugiIcon", "_ccbLabelMaxLvHp", "_ccbLabelMaxLvMp", "_ccbLabelMaxLvAtk", "_ccbLabelMaxLvDef",
        "_ccbLabelMaxLvSpd", "_ccbLabelMaxLvInt"};
    const std::pair<const char*, int> families[] = {
        {"_ccbLabelTokugi", 4},      {"_ccbLabelTokugiIcon", 4},    {"_ccbSpriteTokugiIcon", 4},
        {"_ccbLabelTokugiLv", 4},    {"_ccbButtonTokugiIcon", 4},   {"_ccbLabelTokugiBefore", 4},
        {"_ccbLabelTokugiAfter", 4}, {"_ccbLabelProperty", 6},      {"_ccbSpritePageOn", 7},
        {"_ccbSpritePageOff", 7}};
    for (const auto& family : families) {
        for (const std::string& name : numbered(family.first, family.second)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

CCBSceneLibrary::CCBSceneLibrary() : m_nodes(memberNames()) {}

SEL_CCControlHandler CCBSceneLibrary::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneLibrary::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCommand:", CCBSceneLibrary::pressedCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill1:", CCBSceneLibrary::pressedSkill1);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill2:", CCBSceneLibrary::pressedSkill2);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill3:", CCBSceneLibrary::pressedSkill3);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill4:", CCBSceneLibrary::pressedSkill4);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneLibrary::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (pTarget == this && m_nodes.bind(pMemberVariableName, pNode)) {
        return true;
    }
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    return status_pages::bindMessageLabel(this, pTarget, pMemberVariableName, pNode, true);
}

const CCDictionary* CCBSceneLibrary::parameter() const { return dynamic_cast<CCDictionary*>(getSceneParameter()); }

void CCBSceneLibrary::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    status_pages::enterCaption(m_nodes, this, menu_selector(CCBSceneLibrary::pressedCaptionBack),
                               menu_selector(CCBSceneLibrary::pressedTransmigrationTree));
    refresh();
    m_nodes.show("_commandF", false);
    if (CCScrollLayer* panel = status_pages::ensurePanel(
            m_nodes, status_pages::resistanceLines(m_resistanceId, kResistanceTexts), kResistanceTexts, this,
            &m_pageCount)) {
        m_panel = panel;
        m_currentPage = 1;
    }
    status_pages::updatePageInfo(m_nodes, m_currentPage, m_pageCount);
    setSceneName("CCBSceneLibrary.ccbi");
    if (!m_fromTree) {
        status_pages::raisePagingOnShortScreen(m_nodes);
    }
}

void CCBSceneLibrary::onExit()
{
    CCBSceneIconList::onExit();
    status_pages::releaseAnimationTimeScale();
    status_pages::detachArrows(m_nodes);
}

void CCBSceneLibrary::onApplicationResume()
{
    CCBSceneIconList::onApplicationResume();
    m_fromTree = false;
    CCScrollLayer::m_bApplicationResume = true;
}

void CCBSceneLibrary::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        m_fromTree = false;
    } else if (timeline == "SceneOut") {
        CCBSceneStatus::goBack(parameter());
    }
}

// ---- The shown kind ----

void CCBSceneLibrary::chooseMonster()
{
    const CCDictionary* given = parameter();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    m_kind = MasterMonsterData();
    savemonsterdata record;
    if (given && given->objectForKey("inventoryId") &&
        KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(given->intForKey("inventoryId"),
                                                                                 &record)) {
        m_inventoryId = given->intForKey("inventoryId");
        m_serialId = record.serialid;
        m_known = master->getMonsterData(m_serialId, &m_kind);
        m_level = record.lv;
        m_maxLevel = KvCommon::getRealMaxLevel(record);
        m_step = record.step;
        // The box reader names a monster by its nickname; this page never shows it.
        m_name = record.nick_name.empty() || !m_known ? record.name : m_kind.name;
        std::copy(record.skill, record.skill + 4, m_skills);
        std::copy(record.property, record.property + 6, m_properties);
        m_resistanceId = record.resistance_id;
    } else {
        m_inventoryId = -1;
        m_serialId = given ? given->intForKey("serialId") : 0;
        m_level = given ? given->intForKey("level", 1) : 1;
        m_known = master->getMonsterData(m_serialId, &m_kind);
        m_maxLevel = m_kind.max_level;
        m_step = 0;
        m_name = m_kind.name;
        const int skills[4] = {m_kind.skill_1, m_kind.skill_2, m_kind.skill_3, m_kind.skill_4};
        std::copy(skills, skills + 4, m_skills);
        const int properties[6] = {m_kind.property_1, m_kind.property_2, m_kind.property_3,
                                   m_kind.property_4, m_kind.property_5, m_kind.property_6};
        std::copy(properties, properties + 6, m_properties);
        m_resistanceId = m_kind.resistance_id;
    }
    const int releases[4] = {m_kind.skill_1_release_level, m_kind.skill_2_release_level,
                             m_kind.skill_3_release_level, m_kind.skill_4_release_level};
    std::copy(releases, releases + 4, m_releaseLevels);
    if (m_kind.type == kTypeWithoutSkills || !m_known) {
        std::fill(m_skills, m_skills + 4, -1);
        std::fill(m_releaseLevels, m_releaseLevels + 4, -1);
        std::fill(m_properties, m_properties + 6, -1);
    }
}

void CCBSceneLibrary::refresh()
{
    chooseMonster();
    const MasterMonsterData& k = m_kind;
    m_nodes.setText("_ccbLabelCaptionCharacterName", m_name);
    if (m_known) {
        status_pages::attachAnimation(m_nodes, m_serialId);
    }
    m_nodes.setText("_ccbLabelMediumMonsterType", k.name);
    status_pages::setKindIcons(m_nodes, k, rank);
    const int values[6] = {
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_hp, k.max_hp, k.grow_hp, m_step),
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_mp, k.max_mp, k.grow_mp, m_step),
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_attack, k.max_attack, k.grow_attack,
                                            m_step),
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_defense, k.max_defense, k.grow_defense,
                                            m_step),
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_speed, k.max_speed, k.grow_speed, m_step),
        QuorvathCommon::calcStatusParameter(m_level, m_maxLevel, k.default_intelli, k.max_intelli, k.grow_intelli)};
    const int maxima[6] = {k.max_hp, k.max_mp, k.max_attack, k.max_defense, k.max_speed, k.max_intelli};
    const char* const labels[6] = {"Hp", "Mp", "Atk", "Def", "Spd", "Int"};
    for (int i = 0; i < 6; ++i) {
        // A kind without a master record shows empty texts.
        m_nodes.setText(std::string("_ccbLabel") + labels[i], m_known ? printInt("%d", values[i]) : "");
        m_nodes.setText(std::string("_ccbLabelMaxLv") + labels[i], m_known ? printInt("%d", maxima[i]) : "");
    }
    m_nodes.setText("_ccbLabelCaptionNo", m_known ? printInt("%d", k.no) : "");
    m_nodes.setText("_ccbLabelLv", m_known ? printInt("%d", m_level) : "");
    m_nodes.setText("_ccbLabelMaxLv", m_known ? status_pages::formatted("CCBSCENELIBRARY_815_0", m_maxLevel) : "");
    refreshSkills();
    status_pages::setDescription(m_nodes, k, "CCBSCENELIBRARY_1137_0");
    status_pages::setProperties(m_nodes, m_properties, "CCBSCENELIBRARY_1158_0", "CCBSCENELIBRARY_1168_0");
    status_pages::attachArrows(m_nodes, this);
}

void CCBSceneLibrary::refreshSkills()
{
    const std::vector<std::string> names = numbered("_ccbLabelTokugi", 4);
    const std::vector<std::string> levels = numbered("_ccbLabelTokugiLv", 4);
    const std::vector<std::string> befores = numbered("_ccbLabelTokugiBefore", 4);
    const std::vector<std::string> afters = numbered("_ccbLabelTokugiAfter", 4);
    const std::vector<std::string> locks = numbered("_ccbLabelTokugiIcon", 4);
    const std::vector<std::string> icons = numbered("_ccbSpriteTokugiIcon", 4);
    const std::vector<std::string> buttons = numbered("_ccbButtonTokugiIcon", 4);
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        m_nodes.setText(names[i], "");
        if (m_skills[i] < 1) {
            m_nodes.show(befores[i], false);
            m_nodes.show(levels[i], false);
            m_nodes.show(afters[i], false);
            m_nodes.show(locks[i], false);
            m_nodes.show(icons[i], false);
            m_nodes.show(buttons[i], false);
            continue;
        }
        any = true;
        const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_skills[i]);
        m_nodes.setText(names[i], skill.master.skill_name);
        m_nodes.setPosition(names[i], status_pages::skillSlot(i, false));
        m_nodes.setText(levels[i], printInt("Lv:%d", m_releaseLevels[i]));
        status_pages::setSkillButtonPicture(m_nodes.get(buttons[i]),
                                            printInt("images/button/button_tokugi_s_%d.png", skill.master.bg_color));
    }
    m_nodes.show("_ccbLabelNoneSkill", !any);
    for (int i = 0; i < 4; ++i) {
        m_nodes.show(befores[i], false);
        m_nodes.show(afters[i], false);
    }
}

// ---- Skill window and panel ----

void CCBSceneLibrary::pressedSkillButton(int slot)
{
    if (slot < 0 || slot > 3 || m_skills[slot] < 1) {
        return;
    }
    const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_skills[slot]);
    m_nodes.setText("_ccbLabelTokugiTitle",
                    DataTextFormat::format(text("CCBSCENELIBRARY_1354_0"),
                                           {skill.master.skill_name, static_cast<int64_t>(skill.useMp)}));
    m_nodes.setText("_ccbLabelTokugi", skill.master.skill_description);
    m_nodes.setPicture("_ccbTokugiIcon", printInt("images/layout/icon_tokugi_%d.png", skill.master.bg_color));
    m_nodes.show("_commandF", true);
}

void CCBSceneLibrary::pressedCommand(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    m_nodes.show("_commandF", false);
}

void CCBSceneLibrary::scrollLayerScrollingStarted(CCScrollLayer* layer)
{
    (void)layer;
    m_nodes.show("_commandF", false);
    playSE("se_00001");
}

void CCBSceneLibrary::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    (void)layer;
    m_currentPage = static_cast<int>(page);
    status_pages::updatePageInfo(m_nodes, m_currentPage, m_pageCount);
}

void CCBSceneLibrary::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node || !m_panel || m_panel->isMoveScroll()) {
        return;
    }
    playSE("se_00001");
    status_pages::moveByArrow(m_panel, static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())),
                              m_currentPage);
    m_nodes.show("_commandF", false);
    setTouchEnabled(false);
}

// ---- Leaving and the rebirth tree ----

void CCBSceneLibrary::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneLibrary::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    if (auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption")) {
        caption->setBackEnabled(false);
    }
    runTimeline("SceneOut");
}

void CCBSceneLibrary::keyBackClicked()
{
    setKeypadEnabled(false);
    pressedBack(nullptr, 0);
}

void CCBSceneLibrary::pressedTransmigrationTree(CCObject* sender)
{
    (void)sender;
    auto* caption = m_nodes.as<CCBScenePartsCaption>("_ccbCaption");
    if (m_panel && m_panel->isMoveScroll()) {
        if (caption) {
            caption->setTransmigrationEnabled(true);
        }
        return;
    }
    playSE("se_00001");
    if (caption) {
        caption->setTransmigrationEnabled(false);
    }
    CCBSceneTransmigrationTree::setTreeBaseId(m_inventoryId, m_serialId);
    m_fromTree = true;
    if (_ccbHeader) {
        _ccbHeader->setReEnterFlag(true);
    }
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneTransmigrationTree.ccbi", nullptr, nullptr);
}
