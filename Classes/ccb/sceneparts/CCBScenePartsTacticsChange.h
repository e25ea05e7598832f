#pragma once
// The panel on which the player picks the party's tactic: one control button per tactic
// (tagged with the tactic) and one label per tactic (tagged 1000 + the tactic) under
// _ccbButtons. Presses go to the owner through one callback.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsTacticsChange : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr int kLabelTagBase = 1000;

    CCBScenePartsTacticsChange() = default;
    ~CCBScenePartsTacticsChange() override;
    CREATE_FUNC(CCBScenePartsTacticsChange);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // The owner and its operation that takes the pressed button.
    void setCallback(engine::CCObject* owner, engine::SEL_CallFuncN callback)
    {
        m_owner = owner;
        m_callback = callback;
    }
    void pressed(engine::CCObject* sender, engine::CCControlEvent event);
    // Every button, and every label back to white.
    void setEnabled(bool enabled);
    // The tactic's button disabled and its label yellow.
    void setSelectedButton(int tactic);
    engine::CCNode* getButtons() const { return m_buttons; }

private:
    BoundMembers boundMembers();

    engine::CCNode* m_buttons = nullptr;
    engine::CCObject* m_owner = nullptr;
    engine::SEL_CallFuncN m_callback = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTacticsChangeLoader, CCBScenePartsTacticsChange, engine::CCLayerLoader);
