#pragma once
// A dial row with a small look and a large (selected) one; its presses are reported wherever
// it lies.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelTTF;
}

class CCBScenePartsButtonDial : public CCBScenePartsListButton {
public:
    CCBScenePartsButtonDial() = default;
    ~CCBScenePartsButtonDial() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonDial)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void pressedButton(engine::CCObject* sender, unsigned int controlEvent) override;

    // Shows the small control when not selected, the large one when selected.
    void setSelect(bool selected);
    bool getSelect() const { return m_selected; }
    void myUpdate() {}
    engine::CCLabelTTF* getUserName() const { return m_ccbUserName; }
    engine::CCNode* getOffsetNode() const { return m_ccbOffsetNode; }

private:
    std::vector<BoundMember> boundMembers();

    engine::CCLabelTTF* m_ccbUserName = nullptr;
    engine::CCNode* m_ccbThumbnail = nullptr;
    engine::CCNode* m_ccbOffsetNode = nullptr;
    engine::CCControlButton* m_ccbButtonSmall = nullptr;
    engine::CCControlButton* m_ccbButtonBig = nullptr;
    bool m_selected = false;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonDialLoader, CCBScenePartsButtonDial, engine::CCNodeLoader);
