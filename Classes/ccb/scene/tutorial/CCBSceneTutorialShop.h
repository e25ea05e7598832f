#pragma once
// Tutorial shop: the shop's column of big menu buttons with their icons, the friend-draw
// badge and the monster and map box counts. No button leads anywhere and no request is sent.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

namespace engine {
class CCLabelBMFont;
}
class CCBNaviCharactor;
class CCBObjIconBadge;
class CCBScenePartsButtonBig;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScrollbarObj;

class CCBSceneTutorialShop : public CCBSceneLayer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kRemovedOnLeave = 100;  // the child tag dropped when the scene leaves

    CCBSceneTutorialShop() = default;
    ~CCBSceneTutorialShop() override;
    CREATE_FUNC(CCBSceneTutorialShop);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // The buttons are inert.
    void pressedListButton(CCBScenePartsListButton*) override {}
    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);

    // What tests read: the buttons by index (0 at the bottom), the count plates' labels.
    const std::vector<CCBScenePartsButtonBig*>& getMenuButtons() const { return m_buttons; }
    engine::CCLabelBMFont* getMonsterPlate() const { return m_monsterPlate; }
    engine::CCLabelBMFont* getMapPlate() const { return m_mapPlate; }
    CCBObjIconBadge* getFriendGachaBadge() const { return m_badge; }
    engine::CCLabelBMFont* getMonsterCountLabel() const { return _ccbMonsterCount; }
    CCBObjIconBadge* getFukubikiCount() const { return _ccbFukubikiCount; }
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }
    bool isListReady() const { return m_listReady; }
    bool isLeaving() const { return m_leaving; }

private:
    void initMenuList();
    void resetPosition();
    engine::CCLabelBMFont* addCountPlate(engine::CCNode* button, const char* format, int count, int max);

    std::vector<CCBScenePartsButtonBig*> m_buttons;  // held by the list
    CCBObjIconBadge* m_badge = nullptr;              // held by its button
    engine::CCLabelBMFont* m_monsterPlate = nullptr;  // held by their buttons
    engine::CCLabelBMFont* m_mapPlate = nullptr;
    bool m_listReady = false;
    bool m_leaving = false;

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;  // members, retained
    CCBNaviCharactor* _naviChara = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBObjIconBadge* _ccbFukubikiCount = nullptr;
    engine::CCLabelBMFont* _ccbMonsterCount = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialShopLoader, CCBSceneTutorialShop, engine::CCLayerLoader);
