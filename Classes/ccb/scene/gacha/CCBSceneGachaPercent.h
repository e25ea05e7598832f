#pragma once
// Gacha odds page: frames the odds list of the selected gacha in a scroll view with a bar.
// Music starts only when none plays; back returns to the gacha menu.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScrollbarObj;

class CCBSceneGachaPercent : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    CCBSceneGachaPercent() = default;
    ~CCBSceneGachaPercent() override;
    CREATE_FUNC(CCBSceneGachaPercent);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void pressedBack(engine::CCObject* sender);
    void keyBackClicked() override { pressedBack(nullptr); }
    void pressedFooterMenu(engine::CCObject* target) override;
    void setSeneOut(const char* file);

    bool isLeaving() const { return m_leaving; }

private:
    BoundMembers boundMembers();

    engine::CCScrollView* m_ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaPercentLoader, CCBSceneGachaPercent, engine::CCLayerLoader);
