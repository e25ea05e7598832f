#pragma once
// Tutorial magic-map menu: two big buttons, to the tutorial draw menu and to the tutorial map
// list, under the tutorial footer (on once the entry timeline has ended). No request is sent.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBObjIconBadge;
class CCBScenePartsButtonBig;
class CCBScenePartsCaption;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialExtraMap : public CCBSceneLayer, public CCBScenePartsListButtonDelegate {
public:
    CCBSceneTutorialExtraMap() = default;
    ~CCBSceneTutorialExtraMap() override;
    CREATE_FUNC(CCBSceneTutorialExtraMap);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedListButton(CCBScenePartsListButton* button) override;
    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);

    // What tests read.
    CCBScenePartsButtonBig* getGachaButton() const { return _ccbGachaButton; }
    CCBScenePartsButtonBig* getQuestButton() const { return _ccbQuestButton; }
    CCBObjIconBadge* getFukubikiCount() const { return _ccbFukubikiCount; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }

private:
    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;  // members, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsButtonBig* _ccbGachaButton = nullptr;
    CCBScenePartsButtonBig* _ccbQuestButton = nullptr;
    CCBObjIconBadge* _ccbFukubikiCount = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader"
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialExtraMapLoader, CCBSceneTutorialExtraMap, engine::CCLayerLoader);
