#pragma once
// Monster box list: the sortable grid of owned monsters; a tap opens the monster's status
// page. Leaving for anything else first reports the new monsters as seen.
//
// The monster box: `CCBSceneMonsterList` (the box) and `CCBSceneWarriorSellSelect` (the sale,
// "box/sell") share `BoxSceneSteps` (grid entry, the kept scroll position, new marks with
// "box/check_monster" on leaving) and open the status page with `CCBSceneStatus`'s parameter
// factories, which `CCBSceneStatus::chooseMonster` reads back.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scene/BoxSceneSteps.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsMonsterList;
class CCBScrollbarObj;

class CCBSceneMonsterList : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    CCBSceneMonsterList() = default;
    ~CCBSceneMonsterList() override;
    CREATE_FUNC(CCBSceneMonsterList);

    // Set on every entry.
    static bool m_bViewBox;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, the grid's touches and the footer menu together.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    // Once: the next calls are ignored.
    void changeScene(const char* file);
    CCBScenePartsMonsterList* getGrid() const { return _ccbScrollView; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void setControlsEnabled(bool enabled);
    void playOut();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);

    BoundMembers boundMembers();

    CCBScenePartsMonsterList* _ccbScrollView = nullptr;
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;

    bool m_leaving = false;
    bool m_scrollBarAttached = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneMonsterListLoader, CCBSceneMonsterList, engine::CCLayerLoader);
