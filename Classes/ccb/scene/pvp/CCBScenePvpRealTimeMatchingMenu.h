#pragma once
// Real-time matching menu: the player picks instant matching, hosting a condition match (its
// rules set in a condition dialog) or joining one. The choice and the rules go into the PvP
// session, then the party confirmation opens. The scene talks to no server itself.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"

class CCBDialogBtnObj;
class CCBDialogConditionObj;
class CCBScenePartsCaption;
class DialogItemCheckBox;
class DialogItemCondition;
class DialogItemOptionToggleGroupObj;
class DialogItemTextObj;
class DialogItemToggleBox;
class DialogItemButtonGroupObj;

namespace engine {
class CCScrollView;
}

class CCBScenePvpRealTimeMatchingMenu : public CCBSceneLayer,
                                        public DialogItemCheckBoxDelegate,
                                        public DialogItemToggleBoxDelegate {
public:
    enum MatchingDialogType { kSelect = 0, kWait = 1, kFail = 2, kSuccess = 3, kCondition = 4 };

    static const char* const kBattleMenuFile;
    static const char* const kOfflineConfirmFile;
    // The party confirmation's parameter for the real-time roads.
    static constexpr int kConfirmParameter = 10;

    CCBScenePvpRealTimeMatchingMenu() = default;
    ~CCBScenePvpRealTimeMatchingMenu() override;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingMenu);

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedDialogCheckBox(engine::CCObject* box) override;
    void pressedDialogToggleBox(engine::CCObject* box) override;

    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const char* file);
    void openMatchingDialog_(int type);
    void openMatchingDialog_Select_();
    void openMatchingDialog_Condition_();
    // Touches off; false while the slot's dialog is open, else a fresh frame dialog in it.
    bool initDialog_(DialogObj*& slot);
    CCBDialogBtnObj* addDialogDesignedButton_(DialogObj* dialog, const std::string& title, const char* buttonName,
                                              const char* buttonFile, const char* icon);
    void setDefaultOptions_();
    // Closes the connection dialog with button and leaves for the friends list unless cancelled.
    void connectionComplete_();

    DialogObj* getSelectDialog() const { return m_selectDialog; }
    DialogObj* getConditionDialog() const { return m_conditionDialog; }
    DialogItemCondition* getLevelItem() const { return m_levelItem; }
    DialogItemToggleBox* getToggle(int i) const { return i >= 0 && i < 3 ? m_toggles[i] : nullptr; }
    DialogItemCheckBox* getHpTwiceBox() const { return m_hpTwiceBox; }
    DialogItemCheckBox* getDuplicateBox() const { return m_duplicateBox; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void openConfirmation_();
    void closeDialog_(DialogObj* dialog);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCScrollView* _ccbScrollView = nullptr;
    DialogObj* m_selectDialog = nullptr;  // dialog slots, retained
    DialogObj* m_conditionDialog = nullptr;

    // The condition dialog's items (children of its dialog).
    DialogItemTextObj* m_conditionText = nullptr;
    DialogItemCondition* m_timeItem = nullptr;
    CCBDialogConditionObj* m_timeArrows = nullptr;
    DialogItemOptionToggleGroupObj* m_ruleGroup = nullptr;
    DialogItemToggleBox* m_toggles[3] = {nullptr, nullptr, nullptr};
    DialogItemCondition* m_levelItem = nullptr;
    CCBDialogConditionObj* m_levelArrows = nullptr;
    DialogItemOptionToggleGroupObj* m_boxGroup = nullptr;
    DialogItemCheckBox* m_hpTwiceBox = nullptr;
    DialogItemCheckBox* m_duplicateBox = nullptr;
    DialogItemButtonGroupObj* m_startGroup = nullptr;

    bool m_leaving = false;
    bool m_cancelled = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingMenuLoader, CCBScenePvpRealTimeMatchingMenu, engine::CCLayerLoader);
