#pragma once
// The base of every row and tile button of the lists. The row's button calls pressedButton;
// the press reaches the delegate unless the control lies outside the visible window of the
// scroll view the row is in.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCDictionary;
}
class CCBScenePartsListButton;

class CCBScenePartsListButtonDelegate {
public:
    virtual void pressedListButton(CCBScenePartsListButton* button) = 0;
    virtual void pressedListButton(engine::CCDictionary*) {}
    virtual ~CCBScenePartsListButtonDelegate() = default;
};

class CCBScenePartsListButton : public engine::CCNode,
                                public engine::CCBMemberVariableAssigner,
                                public engine::CCBSelectorResolver {
public:
    CCBScenePartsListButton() = default;
    ~CCBScenePartsListButton() override { m_delegate = nullptr; }
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsListButton)

    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }

    void setDelegate(CCBScenePartsListButtonDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListButtonDelegate* getDelegate() const { return m_delegate; }
    void setUserTag(int tag) { m_userTag = tag; }
    int getUserTag() const { return m_userTag; }
    void setUserInfo(engine::CCDictionary* info) { m_userInfo = info; }
    engine::CCDictionary* getUserInfo() const { return m_userInfo; }

    // Runs the named timeline of the row's scene file.
    void runAnimationsForSequenceNamed(const char* name, float tweenDuration);
    // The selector of the row's button; sender is the pressed control.
    virtual void pressedButton(engine::CCObject* sender, unsigned int controlEvent);

protected:
    // Whether the sender overlaps the visible window of the nearest enclosing scroll view
    // (true when there is none).
    bool isInVisibleWindow(engine::CCNode* sender) const;

    int m_userTag = -1;
    engine::CCDictionary* m_userInfo = nullptr;  // not retained
    CCBScenePartsListButtonDelegate* m_delegate = nullptr;
};
