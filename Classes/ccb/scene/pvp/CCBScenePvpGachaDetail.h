#pragma once
// What the league pays out, on three tabs: the open prize box's prizes under its banner, the
// attendance rewards and the rank-up rewards, each grouped by class or PvP rank. Asks the
// server for the reward summary on entry; back returns to the league top.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetailButton.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScenePartsPvpGachaDetail;
class CCBScrollbarObj;

class CCBScenePvpGachaDetail : public CCBSceneLayer,
                               public engine::CCScrollViewDelegate,
                               public CCBScenePartsPvpGachaDetailButtonDelegate,
                               public DialogItemCheckBoxDelegate {
public:
    static constexpr float kBannerHeight = 210.f;

    CCBScenePvpGachaDetail() = default;
    ~CCBScenePvpGachaDetail() override;
    CREATE_FUNC(CCBScenePvpGachaDetail);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender);

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedRankUpRewardButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAttendRewardButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedGachaRewardButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedDialogCheckBox(engine::CCObject*) override {}

    // Builds the list of a tab: 0 the prizes, 1 attendance, 2 rank-up.
    void showTab(int kind);

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsPvpGachaDetail* getPanel() const { return m_panel; }
    engine::CCNode* getBanner() const { return m_banner; }

private:
    void onSummaryCompleted(engine::CCNode* sender, void* response);
    void layOut();
    void leave(const std::string& file);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsPvpGachaDetailButton* _ccbDetailButton = nullptr;
    engine::CCSprite* _backGround = nullptr;

    CCBScenePartsPvpGachaDetail* m_panel = nullptr;  // in the list
    engine::CCNode* m_banner = nullptr;              // in the list
    bool m_scrollBarReady = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpGachaDetailLoader, CCBScenePvpGachaDetail, engine::CCLayerLoader);
