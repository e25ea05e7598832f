#pragma once
// Tutorial draw confirmation: a dialog with the one draw button. Its press checks the
// connection ("tool/checkalive"), draws the tutorial rare draw ("gacha/exec"), stores the
// drawn maps for the staging and opens it.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
}
class CCBScenePartsCaption;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialGachaConfirm : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaConfirm() = default;
    ~CCBSceneTutorialGachaConfirm() override;
    CREATE_FUNC(CCBSceneTutorialGachaConfirm);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                              const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}

    void openRareGachaDialog();
    virtual void drawingGacha();
    // The "gacha/exec" completion.
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void checkAliveDataCompleted(engine::CCNode* sender, void* response);
    void createPostData(picojson::object& body) const;
    void createCheckAlivePostData(picojson::object&) const {}
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void setSeneOut(const char* file);
    // A guide cursor framing the node, its arrow below.
    static void addNavigationCursol(engine::CCNode* node);

    // What tests read.
    DialogObj* getDialog() const { return m_dialog; }
    bool isRequestRunning() const { return m_requestRunning; }

private:
    // True when the base showed what went wrong or the new-assets dialog; the draw stops.
    bool stopsDraw(KvHttpResponseData* reply);

    BoundMembers boundMembers();

    engine::CCControlButton* m_ccbBackButton = nullptr;  // members, retained
    engine::CCNode* m_ccbDialogNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader"
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"

    DialogObj* m_dialog = nullptr;  // retained
    bool m_drawStarted = false;
    bool m_requestRunning = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaConfirmLoader, CCBSceneTutorialGachaConfirm, engine::CCLayerLoader);
