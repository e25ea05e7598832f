#pragma once
// The PvP party editor's unused-skill chooser: one toggle per skill slot of a member (holders
// "_skillbtn00" to "_skillbtn03", the toggle as child tag 10); the mask it reports has bit k
// set when the skill of slot k + 1 is not to be used.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

class CCSpritePvpSkillButton;

class CCBScenePartsPvpUnUsedSkill : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kButtonTag = 10;

    CCBScenePartsPvpUnUsedSkill() = default;
    ~CCBScenePartsPvpUnUsedSkill() override;
    CREATE_FUNC(CCBScenePartsPvpUnUsedSkill);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;

    void setTarget(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void pressed(engine::CCObject* sender, engine::CCControlEvent event = 0);
    // Fills the holders from the member's four skill ids and its mask; an id of 0 or less
    // empties its holder.
    void refresh(const int skillIds[kSlotCount], int mask);
    // The mask the toggles now show; a slot without a toggle gives 0.
    int getUnUsedSkillBit() const;
    engine::CCNode* getHolder(int slot) const;
    CCSpritePvpSkillButton* getSkillButton(int slot) const;

private:
    engine::CCObject* m_target = nullptr;  // not retained
    engine::SEL_MenuHandler m_selector = nullptr;
    BoundMembers boundMembers();

    engine::CCNode* m_holders[kSlotCount] = {};  // bound, retained
};

CCB_DECLARE_LOADER(CCBScenePartsPvpUnUsedSkillLoader, CCBScenePartsPvpUnUsedSkill, engine::CCLayerLoader);
