#pragma once
// The base of the character-thumbnail list scenes: the sort button, which opens the sort
// dialog or sorts the list again, the toggle images of the chosen sort target and the dialog
// that chooses it. A subclass binds its list and returns it from getScrollView.
//
// Thumbnail lists: `CCBSceneThumbnailList` is the base of the character-thumbnail lists: the sort
// button, the toggle images of the saved target and one sort dialog at a time.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCControlButton;
class CCSprite;
}
class CCBScenePartsThumbnailListView;
class DialogItemSortGroupObj;

class CCBSceneThumbnailList : public CCBSceneLayer,
                              public ThumbnailSpriteDelegate,
                              public engine::CCScrollViewDelegate {
public:
    CCBSceneThumbnailList() = default;
    ~CCBSceneThumbnailList() override;
    CREATE_FUNC(CCBSceneThumbnailList);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void setTouchEnabled(bool enabled) override;
    void pressedDialogButtonName(const std::string& name) override;

    virtual void pressedSort(engine::CCObject* sender, engine::CCControlEvent event);
    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void scrollViewDidStartScroll(engine::CCScrollView*) override {}
    void thumbnailTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
    void thumbnailLongTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
    virtual void backScene() {}
    virtual CCBScenePartsThumbnailListView* getScrollView() { return nullptr; }

    // Shows the image of target 0, 2, 5, 7 or 9; any other leaves all hidden.
    void setToggleImage(int target);
    // The list sorts by target and stores it; the image follows.
    void selectSortList(int target);
    // The dialog button of the saved sort target: 2 -> 1, 5 -> 6, 7 -> 3, 9 -> 4, else 0.
    int getSortTargetIndex();
    void setToggleTutorialMode();
    // The touch-up-inside event only.
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    void openSortDialog();
    DialogObj* getSortDialog() const { return m_sortDialog; }
    DialogItemSortGroupObj* getSortGroup() const { return m_sortGroup; }

protected:
    BoundMembers boundMembers();

    engine::CCSprite* _ccbSpriteSortGet = nullptr;  // bound, retained
    engine::CCSprite* _ccbSpriteSortRegion = nullptr;
    engine::CCSprite* _ccbSpriteSortHp = nullptr;
    engine::CCSprite* _ccbSpriteSortAtk = nullptr;
    engine::CCSprite* _ccbSpriteSortHeal = nullptr;
    engine::CCSprite* _ccbSpriteSortFavorite = nullptr;
    engine::CCSprite* _ccbSpriteSortItem = nullptr;
    engine::CCSprite* _ccbSpriteSortRarity = nullptr;
    engine::CCSprite* _ccbSpriteSortCharatype = nullptr;
    engine::CCNode* _ccbSpriteOpt[7] = {};
    engine::CCControlButton* _ccbSortButton = nullptr;
    engine::CCNode* _ccbDialogNode = nullptr;
    bool m_sortDialogFlag = false;

private:
    void removeSortDialog();
    void forEachSortImage(void (*apply)(engine::CCSprite*));

    DialogObj* m_sortDialog = nullptr;  // retained
    DialogItemSortGroupObj* m_sortGroup = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneThumbnailListLoader, CCBSceneThumbnailList, engine::CCLayerLoader);
