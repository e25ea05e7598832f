#pragma once
// Rebirth tree: the read-only line of one monster and every kind it is reborn into, each with
// the materials of that step. A long press on an icon shows the kind's pop-up; back pops the
// scene.
//
// The rebirth tree: `CCBSceneTransmigrationTree` (pushed by the status and album pages) shows
// `TransmigrationTreeList`'s line read-only, with the kind pop-up on a long press.

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationTree.h"
#include "ccb/sceneparts/CCBScenePartsPopMonsterStatus.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsMonsterStatus;
class CCBScrollbarObj;

class CCBSceneTransmigrationTree : public CCBSceneButtonList,
                                   public CCBScenePartsListTransmigrationTreeDelegate,
                                   public engine::CCScrollViewDelegate,
                                   public CCBScenePartsPopMonsterStatusDelegate {
public:
    CCBSceneTransmigrationTree() = default;
    ~CCBSceneTransmigrationTree() override;
    CREATE_FUNC(CCBSceneTransmigrationTree);

    // The monster whose tree is shown; an inventory id of -1 is a monster not in the box.
    static inline int m_baseInventoryId = -1;
    static inline int m_baseSerialId = 0;
    static void setTreeBaseId(int inventoryId, int serialId)
    {
        m_baseInventoryId = inventoryId;
        m_baseSerialId = serialId;
    }

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void eventTouchBegan(engine::CCObject*) override {}
    void eventTouchEnd(engine::CCObject*) override {}
    void eventTouchMoved(engine::CCObject*) override {}
    void eventLongTimeTouch(engine::CCObject* object) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void completedPopMonsterStatusAnimationSequenceNamed(const char*) override {}
    void pressedItemButtonTop(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void pressedBack(engine::CCObject* sender);
    void setListTouchEnabled(bool enabled);
    void setScrollViewTouchEnabled(bool enabled);
    void setAllTouchEnabled(bool enabled);

    CCBScenePartsListTransmigrationTree* getTreeList() const { return treeList; }
    CCBScenePartsPopMonsterStatus* getPopUp() const { return _ccbScenePartsPopMonsterStatus; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    bool isTouchOn() const { return touchOn; }

private:
    void firstDisplay();

    CCBScenePartsListTransmigrationTree* treeList = nullptr;
    bool scrollBarOn = false;
    bool touchOn = false;

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // members, retained
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    CCBScenePartsMonsterStatus* _ccbStatusWindow = nullptr;
    CCBScenePartsPopMonsterStatus* _ccbScenePartsPopMonsterStatus = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationTreeLoader, CCBSceneTransmigrationTree, engine::CCLayerLoader);
