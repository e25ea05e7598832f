#pragma once
// Magic-map menu: two big buttons, to the draw screen and to the map list.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBObjIconBadge;
class CCBScenePartsButtonBig;
class CCBScenePartsCaption;

class CCBSceneExtraMap : public CCBSceneLayer, public CCBScenePartsListButtonDelegate {
public:
    CCBSceneExtraMap() = default;
    ~CCBSceneExtraMap() override;
    CREATE_FUNC(CCBSceneExtraMap);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedListButton(CCBScenePartsListButton* button) override;
    void pressedBack(engine::CCObject* sender);

    // Once: the later calls are ignored.
    void setSceneOut(const char* file);

private:
    void setFooterMenuEnabled(bool enabled);

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsButtonBig* _ccbGachaButton = nullptr;
    CCBScenePartsButtonBig* _ccbQuestButton = nullptr;
    CCBObjIconBadge* _ccbFukubikiCount = nullptr;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapLoader, CCBSceneExtraMap, engine::CCLayerLoader);
