#pragma once
// Age confirmation pop-up: the player's birth year and month in two numeric boxes, checked as
// they are typed, then a confirmation step. Every press and timeline end goes to the delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCEditBox.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCString;
}

class CCBScenePartsPopAgeConfirmDelegate {
public:
    virtual ~CCBScenePartsPopAgeConfirmDelegate() = default;
    virtual void completedPopAgeConfirmAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedShikinKessai(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedTokusho(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedAgeConfirmYes(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedAgeConfirmNo(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedAgeOk(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopAgeConfirm : public engine::CCNode,
                                   public CCBSceneHandler,
                                   public engine::CCEditBoxDelegate {
public:
    enum { kTagYear = 1, kTagMonth = 2 };
    static const char* const kEditBoxPicture;

    CCBScenePartsPopAgeConfirm() = default;
    ~CCBScenePartsPopAgeConfirm() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopAgeConfirm)

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

    void editBoxEditingDidBegin(engine::CCEditBox* editBox) override;
    void editBoxReturn(engine::CCEditBox* editBox) override;

    // Not retained.
    void setDelegate(CCBScenePartsPopAgeConfirmDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPopAgeConfirmDelegate* getDelegate() const { return m_delegate; }
    // The entries as last typed; null until a box has been returned. Held.
    engine::CCString* getYear() const { return m_year; }
    void setYear(engine::CCString* year);
    engine::CCString* getMonth() const { return m_month; }
    void setMonth(engine::CCString* month);
    engine::CCEditBox* getYearEditBox() const { return m_editBoxYear; }
    engine::CCEditBox* getMonthEditBox() const { return m_editBoxMonth; }

    // The two boxes in their holders; called once after binding.
    void loadEditBox();

    void sceneIn() { runTimeline("SceneIn"); }
    void scenePopIn() { runTimeline("ScenePopIn"); }
    void scenePopOut() { runTimeline("ScenePopOut"); }
    void sceneToConfirm() { runTimeline("SceneToConfirm"); }
    void sceneConfirmIn() { runTimeline("SceneConfirmIn"); }
    void sceneConfirmOut() { runTimeline("SceneConfirmOut"); }
    void sceneConfirmBack() { runTimeline("SceneConfirmBack"); }
    void sceneChildIdle() { runTimeline("SceneChildIn"); }
    void sceneAdultIdle() { runTimeline("SceneAdultIn"); }
    void sceneChildOut() { runTimeline("SceneChildOut"); }
    void sceneAdultOut() { runTimeline("SceneAdultOut"); }

    // OK, yes and no together.
    void setButtonsEnabled(bool enabled);

    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedShikinKessai(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokusho(engine::CCObject* sender, engine::CCControlEvent event);

private:
    using DelegateOperation = void (CCBScenePartsPopAgeConfirmDelegate::*)(engine::CCObject*, engine::CCControlEvent);
    // The three buttons disabled, the sound, the delegate told, then the timeline (if any).
    void press(const char* sound, DelegateOperation operation, engine::CCObject* sender, engine::CCControlEvent event,
               const char* timeline);
    void runTimeline(const char* name);
    engine::CCEditBox* makeEditBox(float width, int maxLength, int tag, engine::CCNode* holder);
    void showError(engine::CCEditBox* box);
    void setOkEnabled(bool enabled);

    CCBScenePartsPopAgeConfirmDelegate* m_delegate = nullptr;
    engine::CCString* m_year = nullptr;
    engine::CCString* m_month = nullptr;
    BoundMembers boundMembers();

    engine::CCNode* m_ccbLayoutYear = nullptr;
    engine::CCNode* m_ccbLayoutMonth = nullptr;
    engine::CCEditBox* m_editBoxYear = nullptr;   // owned by the node tree
    engine::CCEditBox* m_editBoxMonth = nullptr;  // owned by the node tree
    engine::CCControlButton* m_ccbButtonOk = nullptr;
    engine::CCControlButton* m_ccbButtonYes = nullptr;
    engine::CCControlButton* m_ccbButtonNo = nullptr;
    engine::CCLabelBMFont* m_ccbErrorMessage = nullptr;
    engine::CCLabelBMFont* m_ccbConfirmYear = nullptr;
    engine::CCLabelBMFont* m_ccbConfirmMonth = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopAgeConfirmLoader, CCBScenePartsPopAgeConfirm, engine::CCNodeLoader);
