#pragma once
// The PvP battle fought by command against another player's stored party: the battle scene's
// build, command panels and targets, with a manual battle manager in the slot that asks for
// one command per own member and plays the rival by the AI. Every committed command leaves
// the check-log entry and the action record before it reaches the manager; the end sends the
// finish request, then every round's check log, then stages the result.

#include <string>

#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"

class CCBScenePartsCommonListView;
class DialogObj;

class CCBScenePvpBattleManual : public CCBScenePvpBattleRealTime {
public:
    CCBScenePvpBattleManual() = default;
    ~CCBScenePvpBattleManual() override;
    CREATE_FUNC(CCBScenePvpBattleManual);

    void setTurnCountLabel(int round) override;
    void pressedSpeed(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event) override;
    void setEnabledCommandButton(bool enable, bool second) override;
    void showInputConfirmWindow() override {}
    void battleFellowEndEvent() override;

    void battleWinEvent(bool fellow) override;
    void battleLoseEvent() override;
    void battleRoundOverEvent() override;
    void battleWinEventComplete(bool fellow) override;
    void battleLoseEventComplete() override;
    void sendFinishBattle();
    void onHttpRequestFinishBattle(engine::CCNode* sender, void* response);
    void sendWholeCSLog_();
    void onHttpRequestCSLog_(engine::CCNode* sender, void* response);
    void openErrorDialog(const std::string& message);
    void goNextScene();
    // The next scene by the session's battle kind.
    static const char* nextScenePath(int battleKind);

    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // A party icon: a one-ally skill's target; with nothing pending the acting member's own
    // icon opens the second panel; a skill on a whole side waits for its confirmation.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void pressedDialogButtonName(const std::string& name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // The battle menu and its escape confirmation.
    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    // The option window over the battle menu; closing it applies the double-speed option.
    void pressedMenuOption(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOptionClose(engine::CCObject* sender, engine::CCControlEvent event);
    CCBScenePartsOptionNode* getOptionNode() const { return m_optionNode; }

    int getSpeedIndex() const { return m_speedIndex; }
    DialogObj* getErrorDialog() const { return m_errorDialog; }
    CCBScenePartsCommonListView* getFellowList() const { return m_fellowList; }

protected:
    void createBattleManager_() override;
    bool isLiveBattle_() const override { return false; }
    void start_() override;
    void layoutEffects_(float height) override;
    void setLevelLabel_(BattleCharacter* c, int slot) override;
    void command_(int action, BattleCharacter* target, int skillSlot) override;
    // The manager asks for the next member itself.
    void nextMember_() override {}
    // No stale-press rule: a press counts in whatever round it ends.
    bool isContinuePressed_() const override { return true; }
    const TargetTexts& texts_() const override;
    // A rival tapped to confirm a skill on a whole side is its target; the confirmation's yes
    // names the first member.
    BattleCharacter* allCheckTarget_(BattleCharacter* touched) const override;
    void targetListClosed_() override;
    bool listsFallenAlways_() const override { return true; }

private:
    void startBattle(float);
    void setCommandCSLog(int action, int value);
    void setReplayActionLog(BattleCharacter* target, int action, int value);
    void lose_();
    void showMenu_(bool menu, bool confirm);

    DialogObj* m_errorDialog = nullptr;  // retained
    BoundMembers boundMembers();

    CCBScenePartsCommonListView* m_fellowList = nullptr;  // retained; the battle menu's fellows
};

CCB_DECLARE_LOADER(CCBScenePvpBattleManualLoader, CCBScenePvpBattleManual, engine::CCLayerLoader);
