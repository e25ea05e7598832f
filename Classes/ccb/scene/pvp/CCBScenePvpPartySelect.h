#pragma once
// PvP member pickers: the member picker. One member of the PvP party on screen is replaced by
// a box monster through a comparison pop-up; the party's own members are greyed and open
// their status instead.
// The bound parts, the scroll bar, the pop-up's timelines and the caption are the pickers'
// shared steps (PartyPickerScene).

#include <string>

#include "ccb/scene/PartyPickerScene.h"

class CCBScenePvpPartySelect : public PartyPickerScene {
public:
    static const char* const kFile;  // "pvp/CCBScenePvpPartySelect.ccbi"

    CCBScenePvpPartySelect() = default;
    ~CCBScenePvpPartySelect() override;
    CREATE_FUNC(CCBScenePvpPartySelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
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

    int getSelectedMonster() const { return m_selected; }

private:
    void openStatus(int inventoryId, bool listTouchOff);

    engine::CCLabelBMFont* _text_PossessNum = nullptr;

    int m_selected = -1;
};

CCB_DECLARE_LOADER(CCBScenePvpPartySelectLoader, CCBScenePvpPartySelect, engine::CCLayerLoader);
