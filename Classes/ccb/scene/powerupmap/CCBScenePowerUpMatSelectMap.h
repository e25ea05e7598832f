#pragma once
// Magic-map power-up material selection. With no slot chosen on the map power-up screen, up to
// five maps are picked with numbered badges and the record's slots follow the picks; with a
// slot chosen, one tap fills that slot and returns. A scroll lock lets a finger drawn over the
// icons pick them.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCSet;
}
class CCBScenePartsCaption;
class CCBScenePartsPowerUpMatSelectMapList;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBScenePowerUpMatSelectMap : public CCBSceneIconList {
public:
    static constexpr int kListKind = 900;

    CCBScenePowerUpMatSelectMap() = default;
    ~CCBScenePowerUpMatSelectMap() override;
    CREATE_FUNC(CCBScenePowerUpMatSelectMap);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    void setTouchEnabled(bool enabled) override;
    void setButtonEnables(bool enabled);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }
    // Drag picking while the scroll lock is on.
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void changeScene(const char* file);
    // The record's five slots from the picks in pick order, -1 for the rest.
    void updateMaterialData();
    // A badge and the grey colour, without the dark layer; at most five.
    void addThumbnailCountSprite(int tag);
    void removeThumbnailCountSprite(int tag);
    // The badges renumbered; every selectable icon without one white, even at five picks.
    void refreshThumbnailCountSprite();
    void refresh();

    bool isScrollLock() const { return m_scrollLock; }
    const std::vector<int>& getSelectedTags() const;
    CCBScenePartsPowerUpMatSelectMapList* getGrid() const { return _ccbScrollView; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    bool gridReady() const;
    void toggleScrollLock();
    void applySortImage(int target);
    CCSpriteMonsterIcon* iconAt(const engine::CCPoint& location) const;

    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsPowerUpMatSelectMapList* _ccbScrollView = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelAddExp = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    engine::CCNode* _ccbFrame = nullptr;

    bool m_scrollLock = false;
    int m_dragLastId = -1;
    int m_dragFirstId = -1;
    bool m_scrollBarReady = false;
    bool m_sortDialogMode = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectMapLoader, CCBScenePowerUpMatSelectMap, engine::CCLayerLoader);
