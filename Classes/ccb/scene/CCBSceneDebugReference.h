#pragma once
// Debug monster reference: a grid of every monster kind and item of the master data. A tapped
// monster opens its status page, which leads back here at the same grid offset.

#include "ccb/scene/CCBSceneThumbnailList.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"

class CCBScenePartsListDebugReference;
class CCBScrollbarObj;

class CCBSceneDebugReference : public CCBSceneThumbnailList, public CCBScenePartsPopItemStatusDelegate {
public:
    CCBSceneDebugReference() = default;
    ~CCBSceneDebugReference() override;
    CREATE_FUNC(CCBSceneDebugReference);

    void completedPopItemStatusAnimationSequenceNamed(const char* name) override;
    void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;
    void thumbnailTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void backScene() override;
    CCBScenePartsThumbnailListView* getScrollView() override;
    void changeScene(const char* file);

    // Kept across the scene's re-creation: a status page was opened from here, at that offset.
    static bool m_bPopFlag;
    static engine::CCPoint m_ContentOffset;

    // What tests read.
    CCBScenePartsListDebugReference* getList() const { return _ccbScrollView; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void popInThumbnailFromThumbnailSprite(ThumbnailSprite* thumbnail);

    BoundMembers boundMembers();

    CCBScenePartsListDebugReference* _ccbScrollView = nullptr;  // bound members, retained
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCObject* m_statusParameter = nullptr;  // retained
    bool m_scrollBarReady = false;
    std::string m_nextScene;
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugReferenceLoader, CCBSceneDebugReference, engine::CCLayerLoader);
