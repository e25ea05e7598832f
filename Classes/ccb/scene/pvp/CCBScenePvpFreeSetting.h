#pragma once
// Free battle settings: one dialog whose three exclusive toggles choose no level sync, level
// sync or a level cap picked from 10 to 80. The choice lives only in the PvP state, reset to
// timer 30, value 10 and no sync on every entry. OK opens the party confirmation; back returns
// to the rival list, or to the search for a battle against a player found by id.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"

class CCBDialogConditionObj;
class CCBScenePartsCaption;
class DialogItemCondition;
class DialogItemToggleBox;

class CCBScenePvpFreeSetting : public CCBSceneLayer, public DialogItemToggleBoxDelegate {
public:
    static constexpr const char* kConfirm = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
    static constexpr const char* kRivalList = "pvp/CCBScenePvpFriendsList.ccbi";
    static constexpr const char* kSearch = "pvp/CCBScenePvpFriendsSearch.ccbi";
    static constexpr int kConfirmParameter = 10;

    CCBScenePvpFreeSetting() = default;
    ~CCBScenePvpFreeSetting() override;
    CREATE_FUNC(CCBScenePvpFreeSetting);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedDialogToggleBox(engine::CCObject* box) override;
    // The engine layer's touch, the caption's and the footer menu together.
    void setTouchEnabled(bool enabled) override;

    void openDialogOption();
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender, 0); }
    void setSeneOut(const char* sceneFile);
    void setFooterEnabled(bool enabled);

    DialogObj* getDialog() const { return m_dialog; }
    DialogItemToggleBox* getToggle(int index) const { return m_toggles[index]; }
    DialogItemCondition* getLevelPicker() const { return m_levelPicker; }
    CCBDialogConditionObj* getLevelLabel() const { return m_levelLabel; }

private:
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    bool m_leaving = false;
    DialogObj* m_dialog = nullptr;  // a child while open
    DialogItemToggleBox* m_toggles[3] = {nullptr, nullptr, nullptr};  // in the dialog
    CCBDialogConditionObj* m_levelLabel = nullptr;
    DialogItemCondition* m_levelPicker = nullptr;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpFreeSettingLoader, CCBScenePvpFreeSetting, engine::CCLayerLoader);
