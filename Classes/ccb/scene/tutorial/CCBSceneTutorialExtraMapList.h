#pragma once
// Tutorial magic-map list: the player's maps as an icon grid, the guide cursor on the maps
// held once. A touched map becomes the quest of the record and the tutorial helper selection
// opens. No request is sent.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsListExtraMap;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialExtraMapList : public CCBSceneIconList {
public:
    static constexpr int kCursorTag = 100;

    CCBSceneTutorialExtraMapList() = default;
    ~CCBSceneTutorialExtraMapList() override;
    CREATE_FUNC(CCBSceneTutorialExtraMapList);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    engine::CCNode* getScrollView() override;

    void pressedTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBottom(engine::CCObject*, engine::CCControlEvent) {}
    void pressedClose(engine::CCObject*, engine::CCControlEvent) {}
    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);
    // The guide cursor around the icon, its arrow below.
    static void addNavigateCursor(engine::CCNode* icon);

    // What tests read.
    CCBScenePartsListExtraMap* getMapList() const { return m_mapList; }
    engine::CCLabelTTF* getHaveCountLabel() const { return _ccbLabelHaveCnt; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }

private:
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // members, retained
    engine::CCNode* _scrollView = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader"
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"

    CCBScenePartsListExtraMap* m_mapList = nullptr;  // a child of "_scrollView"
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialExtraMapListLoader, CCBSceneTutorialExtraMapList, engine::CCLayerLoader);
