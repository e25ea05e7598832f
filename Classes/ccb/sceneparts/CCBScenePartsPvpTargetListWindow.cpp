#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"

#include "battle/BattleCharacter.h"
#include "battle/CharacterManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsPvpTargetListWindow::~CCBScenePartsPvpTargetListWindow() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpTargetListWindow::boundMembers()
{
    return {
        boundMember("_targetText", m_text),
        boundMember("_iconRoot", m_iconRoot),
    };
}

bool CCBScenePartsPvpTargetListWindow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsCommonWindow::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

ICON_FLAME CCBScenePartsPvpTargetListWindow::tacticFlame(int personalAI)
{
    switch (personalAI) {
    case 0:
        return kIconFlameTactic0;
    case 1:
        return kIconFlameTactic1;
    case 2:
        return kIconFlameTactic2;
    case 3:
        return kIconFlameTactic3;
    default:
        return kIconFlameNone;
    }
}

ICON_FLAME CCBScenePartsPvpTargetListWindow::actionFlame(int actionType)
{
    switch (actionType) {
    case 1:
        return kIconFlameAttack;
    case 2:
        return kIconFlameDefence;
    case 3:
        return kIconFlameSkill;
    default:
        return kIconFlameNone;
    }
}

void CCBScenePartsPvpTargetListWindow::addList(CCArray* party, TARGET_WINDOW_TYPE type)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    for (unsigned int i = 0; party && m_iconRoot && i < party->count(); ++i) {
        CCObject* entry = party->objectAtIndex(i);
        if (!entry) {
            break;
        }
        auto* member = dynamic_cast<BattleCharacter*>(entry);
        if (!member) {
            continue;
        }
        const int index = member->getPartyIndex();
        auto* icon = dynamic_cast<CCSpriteQuestIcon*>(m_iconRoot->getChildByTag(index));
        if (!icon) {
            continue;
        }
        const savemonsterdata record = member->getParam();
        icon->initialize(CharacterManager::sharedCharacterManager()->getBattleIconFileName(record.serialid));
        icon->setTouchSize(CCSize(kIconSize, kIconSize));
        icon->setPosition(CCPoint(static_cast<float>(index) * kIconPitch - 120.f, 0.f));
        icon->setUserObject(member);
        if (type != kTargetWindowTactics && type != kTargetWindowCommandCheck) {
            continue;
        }
        const bool fallen = record.now_hp <= 0;
        const bool masked = fallen || (type == kTargetWindowCommandCheck && !member->getIsActionSetup());
        if (masked) {
            icon->masked(true);
            icon->sortZ();
            icon->setDelegate(nullptr);
            continue;
        }
        ICON_FLAME flame = tacticFlame(member->getPersonalAI());
        if (type == kTargetWindowCommandCheck && !member->getIsAIMode()) {
            flame = actionFlame(setup ? setup->getActionTypeInfo(member) : 0);
        }
        icon->setFlame(flame, false);
        icon->setDelegate(this);
        icon->sortZ();
    }
}

int CCBScenePartsPvpTargetListWindow::getCount() const
{
    return m_iconRoot ? static_cast<int>(m_iconRoot->getChildrenCount()) : 0;
}

void CCBScenePartsPvpTargetListWindow::setString(const char* text)
{
    if (m_text) {
        m_text->setString(text ? text : "");
    }
}

std::string CCBScenePartsPvpTargetListWindow::getString() const
{
    return m_text ? m_text->getString() : "";
}

void CCBScenePartsPvpTargetListWindow::setPersonalAIFlame(ICON_FLAME flame)
{
    auto* icon = m_iconRoot ? dynamic_cast<CCSpriteQuestIcon*>(m_iconRoot->getChildByTag(m_selectedTag)) : nullptr;
    if (icon) {
        icon->setFlame(flame, true);
    }
}

void CCBScenePartsPvpTargetListWindow::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (!m_enabled) {
        return;
    }
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node) {
        m_selectedTag = node->getTag();
    }
    pressed(node);
}
