#pragma once
// PvP campaign information: a read-only page of the running campaigns' descriptions (its list
// part builds them); back returns to the PvP top menu.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScrollbarObj;

class CCBScenePvpCampaignInfo : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    CCBScenePvpCampaignInfo() = default;
    ~CCBScenePvpCampaignInfo() override;
    CREATE_FUNC(CCBScenePvpCampaignInfo);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void pressedBack(engine::CCObject* sender);
    void pressedBackControl(engine::CCObject* sender, engine::CCControlEvent event);

    engine::CCScrollView* getScrollView() const { return m_ccbScrollView; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void leave(const std::string& target);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;     // bound members, retained
    engine::CCScrollView* m_ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    std::string m_nextScene;
    bool m_leaving = false;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBScenePvpCampaignInfoLoader, CCBScenePvpCampaignInfo, engine::CCLayerLoader);
