#pragma once
// The shared machinery of the dialog's check and toggle boxes: a widget read from its scene
// file whose first control button takes the presses, and an on/off state shown by the node
// the file binds as "_ccbCheck" (when it binds one).

#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCControlButton;
}

class DialogSwitchWidget;

class DialogSwitchWidgetListener {
public:
    virtual ~DialogSwitchWidgetListener() = default;
    virtual void pressedSwitchWidget(DialogSwitchWidget* widget) = 0;
};

class DialogSwitchWidget : public engine::CCNode,
                           public engine::CCNodeLoaderListener,
                           public engine::CCBMemberVariableAssigner {
public:
    DialogSwitchWidget() = default;
    ~DialogSwitchWidget() override;

    void onNodeLoaded(engine::CCNode* node, engine::CCNodeLoader* nodeLoader) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setCheck(bool on);
    bool getCheck() const { return m_check; }
    // Not retained.
    void setListener(DialogSwitchWidgetListener* listener) { m_listener = listener; }
    engine::CCControlButton* getButtonObj() const { return m_button; }

    void pressedSwitch(engine::CCObject* sender, unsigned int event);

private:
    DialogSwitchWidgetListener* m_listener = nullptr;
    engine::CCControlButton* m_button = nullptr;  // a descendant
    engine::CCNode* m_checkMark = nullptr;        // retained
    bool m_check = false;
};
