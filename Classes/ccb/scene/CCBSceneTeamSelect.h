#pragma once
// Team member picker: the characters and items as thumbnails for the tapped position of the
// team on screen. A free candidate opens the comparison pop-up, whose top button puts it in;
// one in use or unselectable (over the cost limit) opens its status page. The remove entry,
// offered for every position but the leader's, empties the position.

#include "ccb/scene/CCBSceneThumbnailList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
}
class CCBScenePartsThumbnailListView;
class CCBScrollbarObj;

class CCBSceneTeamSelect : public CCBSceneThumbnailList,
                           public CCBScenePartsPopCompStatusDelegate {
public:
    static constexpr int kListKind = 100;

    CCBSceneTeamSelect() = default;
    ~CCBSceneTeamSelect() override;
    CREATE_FUNC(CCBSceneTeamSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedDialogButtonName(const std::string& name) override;

    void thumbnailTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterSrc(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedButtonMonsterDst(engine::CCObject*, engine::CCControlEvent) override {}

    void backScene() override;
    // The scroll bar follows the list once it is set up.
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    static constexpr int kSortLockedTutorialStep = 23;

    CCBScenePartsThumbnailListView* getList() const { return _ccbScrollView; }
    CCBScenePartsThumbnailListView* getScrollView() override { return _ccbScrollView; }
    CCBScenePartsPopCompStatus* getPopUp() const { return _ccbScenePartsPopStatus; }
    int getCandidate() const { return m_candidate; }

private:
    bool listTakesTaps() const;
    bool onSortButton(engine::CCTouch* touch) const;
    void setButtonsEnabled(bool enabled);
    void openStatus(int inventoryId);

    BoundMembers boundMembers();

    CCBScenePartsThumbnailListView* _ccbScrollView = nullptr;  // bound members, retained
    CCBScenePartsPopCompStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    engine::CCControlButton* _ccbButtonBack = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    int m_candidate = -1;
    bool m_scrollBarReady = false;
    bool m_tutorialLock = false;  // sort and back stay off
    engine::CCObject* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneTeamSelectLoader, CCBSceneTeamSelect, engine::CCLayerLoader);
