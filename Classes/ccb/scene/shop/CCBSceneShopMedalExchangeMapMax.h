#pragma once
// Map-box-full notice: a magic-map reward does not fit into the magic-map box; the notice
// offers three ways to make room (quests, feeding maps, selling maps), back returns to the list.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class DialogObj;

class CCBSceneShopMedalExchangeMapMax : public CCBSceneLayer {
public:
    CCBSceneShopMedalExchangeMapMax() = default;
    ~CCBSceneShopMedalExchangeMapMax() override;
    CREATE_FUNC(CCBSceneShopMedalExchangeMapMax);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // The notice's y for a design height of 480, 512 or any other.
    static float noticeY(float designHeight);
    // What tests read.
    DialogObj* getNotice() const { return m_notice; }

private:
    void openNotice();
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    DialogObj* m_notice = nullptr;  // retained
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeMapMaxLoader, CCBSceneShopMedalExchangeMapMax, engine::CCLayerLoader);
