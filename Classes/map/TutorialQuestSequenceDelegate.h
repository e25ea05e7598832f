#pragma once
// What the tutorial map tells its quest scene: the scripted moments of the two tutorial floors.

class TutorialQuestSequenceDelegate {
public:
    virtual ~TutorialQuestSequenceDelegate() = default;
    virtual void FirstCharacterFadeinEnded() = 0;
    virtual void FirstCharacterMovedEnded() = 0;
    virtual void DisregardSignBoard() = 0;
    virtual void TapSignBoard() = 0;
    virtual void FirstLookIn() = 0;
    virtual void FirstLookInSuccess() = 0;
    // Whether the look into the next room had succeeded.
    virtual void FirstBattleEnded(bool lookedIn) = 0;
    virtual void TreasureBoxDiscoverd() = 0;
    virtual void NPCDiscoverd() = 0;
    virtual void FriendDied() = 0;
    virtual void EncounterBoss() = 0;
    virtual void PressSwitch() = 0;
    virtual void closeTouchLeading() = 0;
    virtual void openTouchLeading() = 0;
};
