#pragma once
// What a battle scene hears of the turn sequence, in this order of slots. The quest scene acts
// on most; the others are for the PvP variants and do nothing by default.

class BattleCharacter;

class BattleSequenceDelegate {
public:
    virtual ~BattleSequenceDelegate() = default;
    // A party member's command is to be chosen by hand.
    virtual void battleNextActionEvent(BattleCharacter*) {}
    // Victory; the flag is set when a defeated monster wants to join.
    virtual void battleWinEvent(bool) {}
    virtual void battleDrawEvent() {}
    // The joining monster's scene is over.
    virtual void battleFellowEndEvent() {}
    virtual void battleLoseEvent() {}
    virtual void battleRoundOverEvent() {}
    virtual void battleEndEnable() {}
    virtual void setTurnCountLabel(int) {}
    virtual void battleEscapeEvent() {}
    virtual void battleEscapeFailedEvent() {}
    virtual void battleEscapeFailedEndEvent() {}
    virtual void showInputConfirmWindow() {}
    virtual void openBattleErrorDialog(const char*) {}
    virtual void openPvpConnErrorDialog(int, int, const char*, const char*) {}
};
