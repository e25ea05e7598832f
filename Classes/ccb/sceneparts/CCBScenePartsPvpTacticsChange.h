#pragma once
// The PvP party editor's tactic chooser: four named buttons, one per tactic (VEHEMO, STEADO,
// GUARDO, NOMAGO), each reporting to the editor. A second finger disables the buttons until
// the first lifts, so two tactics cannot be chosen at once.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBScenePartsPvpTacticsChange : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr int kTableSize = 5;
    static constexpr int kManual = 5;

    CCBScenePartsPvpTacticsChange() = default;
    ~CCBScenePartsPvpTacticsChange() override;
    CREATE_FUNC(CCBScenePartsPvpTacticsChange);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The owner's report of a pressed tactic button; a null target reports nothing.
    void setTarget(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void pressed(engine::CCObject* sender, engine::CCControlEvent event = 0);
    // The tactic of the button: its index in the table; 5 for any other.
    int getPersonalAI(engine::CCObject* button) const;
    engine::CCControlButton* getStrategyButtonPtr(int index) const;
    engine::CCLabelBMFont* getStrategyLabelPtr(int index) const;
    // The tactic's label yellow, the others white; a value outside 0 to 3 leaves all white.
    void setSelectedButton(int tactic);
    // All labels white; every button that has a label follows.
    void setEnabled(bool enabled);

private:
    void fillTables();
    void setLabelledButtonsEnabled(bool enabled);

    engine::CCObject* m_target = nullptr;  // not retained
    engine::SEL_MenuHandler m_selector = nullptr;
    engine::CCControlButton* m_buttons[kTableSize] = {};  // table of the bound members below
    engine::CCLabelBMFont* m_labels[kTableSize] = {};
    bool m_touchDown = false;
    bool m_secondTouch = false;
    bool m_touchRegistered = false;

    BoundMembers boundMembers();

    // Bound, retained.
    engine::CCControlButton* _btn_Vehemo = nullptr;
    engine::CCControlButton* _btn_Steado = nullptr;
    engine::CCControlButton* _btn_Guardo = nullptr;
    engine::CCControlButton* _btn_Nomago = nullptr;
    engine::CCLabelBMFont* _txt_Vehemo = nullptr;
    engine::CCLabelBMFont* _txt_Steado = nullptr;
    engine::CCLabelBMFont* _txt_Guardo = nullptr;
    engine::CCLabelBMFont* _txt_Nomago = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpTacticsChangeLoader, CCBScenePartsPvpTacticsChange, engine::CCLayerLoader);
