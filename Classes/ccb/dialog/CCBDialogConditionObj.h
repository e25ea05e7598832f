#pragma once
// The picker widget of a dialog's condition item, read from its scene file: a text (the
// file's first label outside its controls) between two arrows (its first and second control buttons, left and
// right). Arrow presses go to the listener with the direction, -1 or +1.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCControlButton;
class CCLabelProtocol;
}

class CCBDialogConditionObj;

class CCBDialogConditionObjListener {
public:
    virtual ~CCBDialogConditionObjListener() = default;
    virtual void pressedConditionArrow(CCBDialogConditionObj* widget, int direction) = 0;
};

class CCBDialogConditionObj : public engine::CCNode, public engine::CCNodeLoaderListener {
public:
    CCBDialogConditionObj() = default;
    ~CCBDialogConditionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogConditionObj)

    void onNodeLoaded(engine::CCNode* node, engine::CCNodeLoader* nodeLoader) override;

    void setCcbTextVal(const char* text);
    std::string getCcbTextVal() const;
    // Not retained.
    void setListener(CCBDialogConditionObjListener* listener) { m_listener = listener; }
    engine::CCControlButton* getLeftArrow() const { return m_left; }
    engine::CCControlButton* getRightArrow() const { return m_right; }
    // An arrow that cannot step is disabled and shows the blank arrow picture.
    void setArrowsActive(bool left, bool right);

    void pressedLeft(engine::CCObject* sender, unsigned int event);
    void pressedRight(engine::CCObject* sender, unsigned int event);

private:
    CCBDialogConditionObjListener* m_listener = nullptr;
    engine::CCLabelProtocol* m_text = nullptr;  // a descendant
    engine::CCControlButton* m_left = nullptr;  // descendants
    engine::CCControlButton* m_right = nullptr;
};

CCB_DECLARE_LOADER(CCBDialogConditionObjLoader, CCBDialogConditionObj, engine::CCNodeLoader);
