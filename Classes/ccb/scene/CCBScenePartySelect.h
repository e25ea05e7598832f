#pragma once
// The single-slot picker: the member at one position of the party on screen, chosen through
// a comparison pop-up against the current member.
// The bound parts, the scroll bar, the pop-up's timelines and the caption are the pickers'
// shared steps (PartyPickerScene).

#include <string>

#include "ccb/scene/PartyPickerScene.h"

class CCBScenePartySelect : public PartyPickerScene {
public:
    CCBScenePartySelect() = default;
    ~CCBScenePartySelect() override;
    CREATE_FUNC(CCBScenePartySelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;

    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterSrc(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterDst(engine::CCObject* sender, engine::CCControlEvent event) override;

    int getCandidate() const { return m_candidate; }

private:
    void openStatus(int inventoryId);
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);


    int m_candidate = -1;
    bool m_leaveWithPop = false;
};

CCB_DECLARE_LOADER(CCBScenePartySelectLoader, CCBScenePartySelect, engine::CCLayerLoader);
