#pragma once
// Expedition monster selection: a grid of the box's monsters; a tap opens the expedition
// start with the monster and the map last tapped in the map list.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsMonsterList;
class CCBScrollbarObj;

class CCBSceneExtraMapMonsterSelect : public CCBSceneIconList {
public:
    CCBSceneExtraMapMonsterSelect() = default;
    ~CCBSceneExtraMapMonsterSelect() override;
    CREATE_FUNC(CCBSceneExtraMapMonsterSelect);

    // The serial id of the map last tapped in the map list.
    inline static int g_mapId = 0;
    // Set on every entry.
    inline static bool m_bViewBox = false;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::CCNode* getScrollView() override;
    // The layer, the grid and the footer menu.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void pressedHintClose(engine::CCObject* sender, engine::CCControlEvent event);

    CCBScenePartsMonsterList* getGrid() const { return _ccbScrollView; }
    engine::CCDictionary* getNextParameter() const { return m_parameter; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    // Once: the file remembered and the out timeline played.
    void changeScene(const char* file);

    BoundMembers boundMembers();

    CCBScenePartsMonsterList* _ccbScrollView = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbHintMessageWindow = nullptr;

    int m_inventoryId = -1;
    engine::CCDictionary* m_parameter = nullptr;  // retained
    bool m_scrollBarReady = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapMonsterSelectLoader, CCBSceneExtraMapMonsterSelect, engine::CCLayerLoader);
