#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"

#include "sprite/CCSpritePvpSkillButton.h"

using namespace engine;

namespace {

const char* const kHolderNames[CCBScenePartsPvpUnUsedSkill::kSlotCount] = {"_skillbtn00", "_skillbtn01",
                                                                           "_skillbtn02", "_skillbtn03"};

} // namespace

CCBScenePartsPvpUnUsedSkill::~CCBScenePartsPvpUnUsedSkill() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpUnUsedSkill::boundMembers()
{
    BoundMembers table;
    addBoundMembers(table, kHolderNames, m_holders);
    return table;
}

bool CCBScenePartsPvpUnUsedSkill::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpUnUsedSkill::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed;", CCBScenePartsPvpUnUsedSkill::pressed);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpUnUsedSkill::onEnter() { CCLayer::onEnter(); }

void CCBScenePartsPvpUnUsedSkill::setTarget(CCObject* target, SEL_MenuHandler selector)
{
    m_target = target;
    m_selector = selector;
}

void CCBScenePartsPvpUnUsedSkill::pressed(CCObject* sender, CCControlEvent)
{
    if (m_target && m_selector) {
        (m_target->*m_selector)(sender);
    }
}

void CCBScenePartsPvpUnUsedSkill::refresh(const int skillIds[kSlotCount], int mask)
{
    for (int i = 0; i < kSlotCount; ++i) {
        CCNode* holder = m_holders[i];
        if (!holder) {
            continue;
        }
        if (skillIds[i] <= 0) {
            holder->removeAllChildren();
            continue;
        }
        if (holder->getChildrenCount() == 0) {
            holder->addChild(CCSpritePvpSkillButton::create(), 0, kButtonTag);
        }
        if (auto* button = dynamic_cast<CCSpritePvpSkillButton*>(holder->getChildByTag(kButtonTag))) {
            const bool unused = (mask >> i & 1) != 0;
            if (!button->initializeNormalButton(skillIds[i], unused, 0, false)) {
                button->setUnused(unused);  // no picture: the state still follows the mask
            }
        }
    }
}

int CCBScenePartsPvpUnUsedSkill::getUnUsedSkillBit() const
{
    int mask = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        CCSpritePvpSkillButton* button = getSkillButton(i);
        if (button && button->isUnused()) {
            mask |= 1 << i;
        }
    }
    return mask;
}

CCNode* CCBScenePartsPvpUnUsedSkill::getHolder(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_holders[slot] : nullptr;
}

CCSpritePvpSkillButton* CCBScenePartsPvpUnUsedSkill::getSkillButton(int slot) const
{
    CCNode* holder = getHolder(slot);
    return holder ? dynamic_cast<CCSpritePvpSkillButton*>(holder->getChildByTag(kButtonTag)) : nullptr;
}
