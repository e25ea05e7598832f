#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/CCBSceneParty.h"
#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;

namespace {

constexpr IconStyle kIconStyleComparison = 14;
constexpr int kTutorialStepPartySelect = 30;
const char* const kThaiOf = "\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87";  // the Thai word "of"

// UTF-8 sequence lengths by lead byte, as long sequences were once allowed.
const std::array<unsigned char, 256> kCharBytes = [] {
    std::array<unsigned char, 256> table{};
    table.fill(1);
    for (int b = 0xC0; b <= 0xDF; ++b) table[b] = 2;
    for (int b = 0xE0; b <= 0xEF; ++b) table[b] = 3;
    for (int b = 0xF0; b <= 0xF7; ++b) table[b] = 4;
    for (int b = 0xF8; b <= 0xFB; ++b) table[b] = 5;
    table[0xFC] = table[0xFD] = 6;
    return table;
}();

const char* const kRowNames[] = {"Hp", "Mp", "Atk", "Def", "Spd", "Int", "Lv"};
const char* const kPageNames[] = {"Status", "Tokugi", "LeaderTokusei"};
// Captions filled when bound, by the key of their row.
const std::pair<const char*, const char*> kCaptions[] = {{"Lv", "MESSAGE_LEVEL"}, {"HP", "MESSAGE_HP"},
                                                         {"MP", "MESSAGE_MP"},    {"ATK", "MESSAGE_ATK"},
                                                         {"DEF", "MESSAGE_DEF"},  {"SPD", "MESSAGE_SPD"}};

void setButtonUsable(CCControlButton* button, bool usable)
{
    if (button) {
        button->setEnabled(usable);
        button->setTouchEnabled(usable);
    }
}

void setX(CCNode* node, float x)
{
    if (node) {
        node->setPositionX(x);
    }
}

CCActionInterval* blinkStep(bool fadeInFirst)
{
    CCFiniteTimeAction* first = fadeInFirst ? static_cast<CCFiniteTimeAction*>(CCFadeIn::create(0.2f))
                                            : static_cast<CCFiniteTimeAction*>(CCFadeOut::create(0.2f));
    CCFiniteTimeAction* second = fadeInFirst ? static_cast<CCFiniteTimeAction*>(CCFadeOut::create(0.2f))
                                             : static_cast<CCFiniteTimeAction*>(CCFadeIn::create(0.2f));
    return CCSequence::create(first, CCDelayTime::create(0.75f), second, CCDelayTime::create(0.75f), nullptr);
}

} // namespace

CCBScenePartsPopCompStatus::~CCBScenePartsPopCompStatus()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsPopCompStatus::memberSlots()
{
    BoundMembers slots;
    for (int side = 0; side < 2; ++side) {
        Column& c = side == 0 ? m_src : m_dst;
        const std::string s = side == 0 ? "Src" : "Dst";
        const std::string b = side == 0 ? "Before" : "After";
        slots.push_back(boundMember(keptMemberName("_ccbNodeThumbnail" + s + "Pos"), c.thumbnailPos));
        slots.push_back(boundMember(keptMemberName("_ccbLabel" + s + "Name"), c.name));
        for (int row = 0; row < kParamRows; ++row) {
            slots.push_back(boundMember(keptMemberName("_ccbLabel" + s + kRowNames[row]), c.params[row]));
        }
        slots.push_back(boundMember(keptMemberName("_ccbLabel" + s + "Lv"), c.lv));
        slots.push_back(boundMember(keptMemberName("_ccbLabel" + s + "LvMax"), c.lvMax));
        slots.push_back(boundMember(keptMemberName("_ccb" + b + "LvBoard"), c.lvBoard));
        slots.push_back(boundMember(keptMemberName("_ccbLabel" + s + "MonsterTypeIcon"), c.typeIcon));
        slots.push_back(boundMember(keptMemberName("_ccbButtonMonster" + s), c.monsterButton));
        for (int page = 0; page < kPages; ++page) {
            slots.push_back(boundMember(keptMemberName("_ccb" + b + kPageNames[page] + "Board"), c.boards[page]));
        }
        slots.push_back(boundMember(keptMemberName("_ccb" + b + "HeaderBoard"), c.headerBoard));
        slots.push_back(boundMember(keptMemberName("_ccbSprite" + s + "Frame"), c.frame));
        for (int i = 0; i < 4; ++i) {
            slots.push_back(
                boundMember(keptMemberName("_ccb" + b + "LabelTokugi" + std::to_string(i + 1)), c.tokugi[i]));
            slots.push_back(
                boundMember(keptMemberName("_ccb" + b + "LabelTokugiIcon" + std::to_string(i + 1)), c.tokugiIcon[i]));
        }
        slots.push_back(boundMember(keptMemberName("_ccb" + b + "LabelLeaderSkillName"), c.leaderSkillName));
        slots.push_back(boundMember(keptMemberName("_ccb" + b + "LeaderSkillDiscription"), c.leaderSkillDescription));
        slots.push_back(boundMember(keptMemberName("_ccb" + b + "SkillTypeIcon"), c.skillTypeIcon));
    }
    for (int row = 0; row < kMarkRows; ++row) {
        slots.push_back(boundMember(keptMemberName(std::string("_ccbSprite") + kRowNames[row] + "Up"), m_up[row]));
        slots.push_back(boundMember(keptMemberName(std::string("_ccbSprite") + kRowNames[row] + "Dw"), m_down[row]));
    }
    slots.push_back(boundMember("_ccbButtonTop", _ccbButtonTop));
    slots.push_back(boundMember("_ccbButtonBottom", _ccbButtonBottom));
    slots.push_back(boundMember("_ccbLabelButtonTop", _ccbLabelButtonTop));
    slots.push_back(boundMember("_ccbLabelButtonBottom", _ccbLabelButtonBottom));
    slots.push_back(boundMember("_ccbStatusButton", _ccbStatusButton));
    slots.push_back(boundMember("_ccbTokugiButton", _ccbTokugiButton));
    slots.push_back(boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton));
    slots.push_back(boundMember("_ccbArrowIcon", _ccbArrowIcon));
    slots.push_back(boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame));
    slots.push_back(boundMember("_ccbLableTitleText", _ccbLableTitleText));
    return slots;
}

bool CCBScenePartsPopCompStatus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (pTarget == this && pMemberVariableName && std::strncmp(pMemberVariableName, "_text_", 6) == 0) {
        const std::string caption = pMemberVariableName + 6;
        for (const auto& entry : kCaptions) {
            for (const char* suffix : {"00", "01"}) {
                if (caption != std::string(entry.first) + suffix) {
                    continue;
                }
                auto* label = dynamic_cast<CCLabelBMFont*>(pNode);
                if (!label) {
                    CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
                    return false;
                }
                setText(label, messageLabel(entry.second));
                return true;
            }
        }
    }
    return PopStatusPart::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPopCompStatus::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonTop:", CCBScenePartsPopCompStatus::pressedButtonTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonBottom:", CCBScenePartsPopCompStatus::pressedButtonBottom);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonsterSrc:",
                                        CCBScenePartsPopCompStatus::pressedButtonMonsterSrc);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonsterDst:",
                                        CCBScenePartsPopCompStatus::pressedButtonMonsterDst);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeaderTokusei:", CCBScenePartsPopCompStatus::pressedLeaderTokusei);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTokugi:", CCBScenePartsPopCompStatus::pressedTokugi);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedStatus:", CCBScenePartsPopCompStatus::pressedStatus);
    return nullptr;
}

void CCBScenePartsPopCompStatus::onEnter()
{
    PopStatusPart::onEnter();
    SavePlayerData player;
    if (KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) &&
        player.tutorial == kTutorialStepPartySelect) {
        if (_ccbButtonBottom) {
            _ccbButtonBottom->setEnabled(false);
        }
        addNavigationCursol();
    }
    if (_ccbButtonTop) {
        _ccbButtonTop->setTouchPriority(-1);
    }
}

void CCBScenePartsPopCompStatus::completedAnimationSequenceNamed(const char* name)
{
    forwardCompletion(&CCBScenePartsPopCompStatusDelegate::completedPopStatusAnimationSequenceNamed, name);
    if (name && std::strcmp(name, "ScenePopIn") == 0) {
        setEnabled(true);
    }
}

void CCBScenePartsPopCompStatus::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsPopCompStatusDelegate::pressedButtonTop, sender, event);
}

void CCBScenePartsPopCompStatus::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsPopCompStatusDelegate::pressedButtonBottom, sender, event);
}

void CCBScenePartsPopCompStatus::pressedButtonMonsterSrc(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsPopCompStatusDelegate::pressedButtonMonsterSrc, sender, event);
}

void CCBScenePartsPopCompStatus::pressedButtonMonsterDst(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsPopCompStatusDelegate::pressedButtonMonsterDst, sender, event);
}

void CCBScenePartsPopCompStatus::showPage(Page page, bool statusButton, bool tokugiButton, bool leaderButton)
{
    playSE("se_00001");
    setShown(_ccbStatusButton, statusButton);
    setShown(_ccbTokugiButton, tokugiButton);
    setShown(_ccbLeaderTokuseiButton, leaderButton);
    for (int p = 0; p < kPages; ++p) {
        setShown(m_dst.boards[p], p == page);
        if (m_hasCurrent) {
            setShown(m_src.boards[p], p == page);
        }
    }
}

void CCBScenePartsPopCompStatus::pressedStatus(CCObject*, CCControlEvent)
{
    showPage(kPageStatus, false, true, false);
}

void CCBScenePartsPopCompStatus::pressedTokugi(CCObject*, CCControlEvent)
{
    showPage(kPageTokugi, !m_currentIsLeader, false, m_currentIsLeader);
}

void CCBScenePartsPopCompStatus::pressedLeaderTokusei(CCObject*, CCControlEvent)
{
    showPage(kPageLeaderTokusei, true, false, false);
}

std::string CCBScenePartsPopCompStatus::getNewLineText(const std::string& text, int count)
{
    if (text.empty()) {
        return text;
    }
    size_t pos = 0;
    int characters = 0;
    while (pos < text.size() && characters <= count) {
        pos += kCharBytes[static_cast<unsigned char>(text[pos])];
        ++characters;
    }
    pos = std::min(pos, text.size());
    if (characters <= count) {
        return text;
    }
    return text.substr(0, pos) + " \n" + text.substr(pos);
}

void CCBScenePartsPopCompStatus::addNavigationCursol()
{
    if (_ccbButtonTop) {
        addCursorTo(_ccbButtonTop, _ccbButtonTop->getContentSize(), 0, 0);
    }
}

void CCBScenePartsPopCompStatus::fillLevelAndParams(Column& column, MonsterParameter& monster, const char* maxKey)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&monster, nullptr, false);
    if (icon) {
        icon->setStyle(kIconStyleComparison);
    }
    replaceChild(column.thumbnailPos, &column == &m_src ? 0 : 1, icon);
    if (column.lvBoard) {
        const bool atMax = monster.getLevel() == monster.getMaxLevel();
        const std::string text =
            atMax ? CCLocalizedString(maxKey, "") : "Lv:" + std::to_string(monster.getLevel());
        CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_S", ""));
        if (atMax) {
            label->setColor(ccYELLOW);
        }
        replaceChild(column.lvBoard, kLevelTextTag, nullptr);
        column.lvBoard->addChild(label, 1000, kLevelTextTag);
    }
    const int values[kParamRows] = {monster.getMaxHP(),   monster.getMaxMP(), monster.getAttack(),
                                    monster.getDefense(), monster.getSpeed(), monster.getIntelli()};
    for (int row = 0; row < kParamRows; ++row) {
        setNumber(column.params[row], values[row]);
    }
    setButtonUsable(column.monsterButton, true);
}

void CCBScenePartsPopCompStatus::setParameter(int candidateInventoryId, int currentInventoryId)
{
    MonsterParameter candidate;
    MonsterParameter current;
    candidate.getMonsterParameterFromInventoryId(candidateInventoryId);
    const bool hasCurrent = currentInventoryId != -1;
    if (hasCurrent) {
        current.getMonsterParameterFromInventoryId(currentInventoryId);
    }
    SavePartyData party;
    if (CCBSceneParty::getLocalPartyData(CCBSceneParty::m_nSlot, &party) && hasCurrent &&
        party.leader == currentInventoryId) {
        m_currentIsLeader = true;
    }

    replaceChild(m_src.thumbnailPos, 0, nullptr);
    replaceChild(m_dst.thumbnailPos, 1, nullptr);
    for (int row = 0; row < kMarkRows; ++row) {
        setShown(m_up[row], false);
        setShown(m_down[row], false);
    }
    setButtonUsable(m_src.monsterButton, false);
    setButtonUsable(m_dst.monsterButton, false);

    if (hasCurrent) {
        fillLevelAndParams(m_src, current, "CCBSCENEPARTSPOPCOMPSTATUS_593_0");
        setText(_ccbLabelButtonTop, CCLocalizedString("CCBSCENEPARTSPOPCOMPSTATUS_624_0", ""));
        m_hasCurrent = true;
    } else {
        setShown(m_src.params[kRowAtk] ? m_src.params[kRowAtk]->getParent() : nullptr, false);
        setX(m_dst.params[kRowAtk] ? m_dst.params[kRowAtk]->getParent() : nullptr, 41.f);
        setX(m_dst.frame, 165.f);
        for (int page = 0; page < kPages; ++page) {
            setX(m_dst.boards[page], -15.f);
            setShown(m_src.boards[page], false);
        }
        setX(m_dst.headerBoard, -10.f);
        setShown(m_src.monsterButton, false);
        setShown(m_src.frame, false);
        setShown(_ccbArrowIcon, false);
        setShown(m_src.headerBoard, false);
        setText(_ccbLableTitleText, CCLocalizedString("CCBSCENEPARTSPOPCOMPSTATUS_647_0", ""));
    }

    if (candidateInventoryId == -1) {
        Log::writef(LogLevel::Error, "ccb", "assertion failed: no candidate for the comparison pop-up");
    }
    fillLevelAndParams(m_dst, candidate, "CCBSCENEPARTSPOPCOMPSTATUS_667_0");

    if (hasCurrent) {
        const int before[kParamRows] = {current.getMaxHP(),   current.getMaxMP(), current.getAttack(),
                                        current.getDefense(), current.getSpeed(), current.getIntelli()};
        const int after[kParamRows] = {candidate.getMaxHP(),   candidate.getMaxMP(), candidate.getAttack(),
                                       candidate.getDefense(), candidate.getSpeed(), candidate.getIntelli()};
        for (int row = 0; row < kParamRows; ++row) {
            setShown(m_up[row], before[row] < after[row]);
            setShown(m_down[row], before[row] > after[row]);
        }
        fillColumn(m_src, current, true);
    }
    fillColumn(m_dst, candidate, false);

    blink(m_dst);
    if (hasCurrent) {
        blink(m_src);
    }
}

void CCBScenePartsPopCompStatus::fillColumn(Column& column, MonsterParameter& monster, bool current)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    setText(column.name, nameOf(monster));
    MasterMonsterData record;
    master->getMonsterData(monster.getSerialID(), &record);
    if (column.typeIcon) {
        column.typeIcon->setTexture(
            CCTextureCache::sharedTextureCache()->addImage(master->getMonsterTypeIcon(record.monster_type).c_str()));
    }

    MasterLeaderSkillData leader;
    if (master->getLeaderSkillData(record.leader_skill, &leader)) {
        setShown(column.skillTypeIcon, true);
        if (setFamilyIcon(column.skillTypeIcon, leader.target_select_type)) {
            if (column.leaderSkillName && column.skillTypeIcon) {
                column.leaderSkillName->setPositionX(column.skillTypeIcon->getPositionX() + 10.5f);
            }
        } else {
            setShown(column.skillTypeIcon, false);
        }
        setText(column.leaderSkillName, leader.skill_name);
        std::string description = leader.skill_description;
        if (DungeonClearInfo::getCurrentLanguage() == 1) {
            const size_t at = description.find(kThaiOf);
            if (at != std::string::npos) {
                description.insert(at, "\n");
            }
        } else {
            description = getNewLineText(description, 12);
        }
        setText(column.leaderSkillDescription, description);
    } else {
        setShown(column.skillTypeIcon, false);
        if (column.leaderSkillName && column.leaderSkillDescription) {
            column.leaderSkillName->setPositionX(column.leaderSkillDescription->getPositionX());
        }
        setText(column.leaderSkillName, CCLocalizedString(
                                            current ? "CCBSCENEPARTSPOPCOMPSTATUS_849_0" : "CCBSCENEPARTSPOPCOMPSTATUS_985_0", ""));
        setText(column.leaderSkillDescription, "");
    }

    if (!fillSkillLines(column.tokugi, column.tokugiIcon, monster)) {
        setText(column.tokugi[0], CCLocalizedString(
                                      current ? "CCBSCENEPARTSPOPCOMPSTATUS_903_0" : "CCBSCENEPARTSPOPCOMPSTATUS_1045_0", ""));
    }
}

void CCBScenePartsPopCompStatus::blink(Column& column)
{
    if (!column.lvBoard) {
        return;
    }
    column.lvBoard->setVisible(true);
    if (CCNode* level = column.lvBoard->getChildByTag(kLevelTextTag)) {
        level->stopAllActions();
        level->setVisible(true);
        level->runAction(CCRepeatForever::create(blinkStep(true)));
    }
    if (column.typeIcon) {
        column.typeIcon->stopAllActions();
        column.typeIcon->setVisible(true);
        column.typeIcon->runAction(CCRepeatForever::create(blinkStep(false)));
    }
}
