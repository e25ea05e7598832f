#pragma once
// The base of the tutorial's monster-icon-grid scenes: music at entry, the back press, the
// layer's and the sort button's touch together. The sort and refinement dialogs are not here
// yet: opening one does nothing.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBSceneTutorialIconList : public CCBSceneLayer,
                                 public SpriteButtonDelegate,
                                 public engine::CCScrollViewDelegate {
public:
    CCBSceneTutorialIconList() = default;
    ~CCBSceneTutorialIconList() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // The scene base's entry, then "bg_0023" when no music plays.
    void onEnter() override;
    // The layer's touch and the sort button's.
    void setTouchEnabled(bool enabled) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    virtual void backScene() {}
    // The scene's icon grid; none in the base.
    virtual engine::CCNode* getScrollView() { return nullptr; }
    virtual void recreateList(int target) { (void)target; }
    virtual void setToggleImage(int target) { (void)target; }

    void openSortDialog() {}

    // The sort target of a sort dialog button's name; -1 for any other name.
    static int sortTargetOfButton(const std::string& name);

protected:
    engine::CCNode* _ccbSortButton = nullptr;  // bound, retained
    bool m_useDialogs = true;
};
