#pragma once
// The shared part of the menu buttons read from scene files: the control "_ccbButton", its
// caption "_ccbLabel" and the count badge "_ccbMonsterCount".

#include <string>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCLayer.h"

class CCBObjIconBadge;
namespace engine {
class CCControlButton;
class CCLabelTTF;
}

class ObjMenuButton : public engine::CCLayer, public CCBSceneHandler {
public:
    ~ObjMenuButton() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setButtonName(const std::string& text);
    void setButtonEnable(bool enable);
    // "%d" of the count into the badge ("0" hides its contents).
    void setNewMonsterCount(int count);

    engine::CCControlButton* getButton() const { return m_button; }
    engine::CCLabelTTF* getLabel() const { return m_label; }
    CCBObjIconBadge* getBadge() const { return m_badge; }

protected:
    static const int kPopUpZOrder = 10000;
    // Reads a pop-up scene file and adds it at the control's right edge less 14 points, half
    // way up, above everything (on the button itself without a control); null when the file
    // has none.
    engine::CCNode* addPopUp(const std::string& file);

    BoundMembers boundMembers();

    engine::CCControlButton* m_button = nullptr;  // members, retained
    engine::CCLabelTTF* m_label = nullptr;
    CCBObjIconBadge* m_badge = nullptr;
};
