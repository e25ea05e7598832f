#pragma once
// The common form of the simple list buttons: a control "_ccbButton" whose "pressedButton:"
// selector reports the press, and an optional caption "_ccbButtonText". Presses follow the
// visible-window rule unless the button reports every press.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBScenePartsSimpleButton : public CCBScenePartsListButton {
public:
    ~CCBScenePartsSimpleButton() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void pressedButton(engine::CCObject* sender, unsigned int controlEvent) override;

    // Nothing without a caption.
    void setString(const char* text);
    engine::CCControlButton* getButtonObj() const { return _ccbButton; }

protected:
    explicit CCBScenePartsSimpleButton(bool reportsEveryPress = false) : m_everyPress(reportsEveryPress) {}

    std::vector<BoundMember> boundMembers();

    engine::CCControlButton* _ccbButton = nullptr;
    engine::CCLabelBMFont* _ccbButtonText = nullptr;

private:
    bool m_everyPress;
};

// Glue for the resolvers of the list buttons: "pressedButton:" to the button's handler.
#define CCB_LIST_BUTTON_SELECTOR(TARGET)                                                     \
    if (pTarget == (TARGET) && std::strcmp(pSelectorName, "pressedButton:") == 0) {         \
        return cccontrol_selector(CCBScenePartsListButton::pressedButton);                  \
    }
