#pragma once
// Login-bonus check: the stamp card of the start-up login record to look at again, and the
// rewards of a tapped stamp in a dialog. On 480-point screens the card lies in a scroll view.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsEtcCheckLoginBonus;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;

class CCBSceneEtcCheckLoginBonus : public CCBSceneLayer,
                                   public CCBScenePartsStampOverviewDelegate,
                                   public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kFile = "CCBSceneEtcCheckLoginBonus.ccbi";

    CCBSceneEtcCheckLoginBonus() = default;
    ~CCBSceneEtcCheckLoginBonus() override;
    CREATE_FUNC(CCBSceneEtcCheckLoginBonus);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    void showRewardDetail(CCBScenePartsLoginStamp* stamp) override;
    void closeStampOverview() override;

    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    // Leaves once for the file after "SceneOut" ("SceneOutQuest" for the quest scene).
    void setSeneOut(const char* file);

    // A monster's name and rank letter for the reward lines.
    static std::string createRewardNameForMonster(int monsterId);

    DialogObj* getRewardDialog() const { return m_rewardDialog; }
    CCBScenePartsStampOverview* getStampOverview() const { return _ccbStampOverview; }
    CCBScenePartsListScrollView* getScrollView() const { return _ccbScrollView; }
    CCBScenePartsEtcCheckLoginBonus* getScrollContainer() const { return m_container; }
    bool isLeaving() const { return m_leaving; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }

private:
    bool isShortScreen() const;

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* _ccbScrollView = nullptr;  // bound, retained
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    CCBScenePartsStampOverview* _ccbStampOverview = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsEtcCheckLoginBonus* m_container = nullptr;  // the scroll view's content
    DialogObj* m_rewardDialog = nullptr;                      // retained
    bool m_scrollBarReady = false;
    bool m_leaving = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBSceneEtcCheckLoginBonusLoader, CCBSceneEtcCheckLoginBonus, engine::CCLayerLoader);
