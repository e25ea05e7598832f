#pragma once
// Tutorial dungeon: the quest map hosting the tutorial's map layer. The layer reports the
// scripted moments of the walk; the scene answers with the navigator's messages, the touch
// guide and the highlight frame, lets the party move only once a message has no line left,
// keeps the command bar to what the lesson allows and moves the tutorial step on at the clear.

#include <vector>

#include "ccb/scene/CCBSceneQuestMap.h"
#include "data/savemonsterdata.h"
#include "map/TutorialQuestSequenceDelegate.h"

namespace engine {
class CCControlButton;
}
class CCBScenePartsSupportMessage;
class CCBScenePartsTouchLeading;
class TutorialMapLayer;

class CCBSceneTutorialQuestMap : public CCBSceneQuestMap, public TutorialQuestSequenceDelegate {
public:
    static constexpr int kRevivalSkill = 10414201;
    enum QuestKind { kFirstQuest, kSecondQuest, kLaterDungeon };

    // The command buttons (bit n for the button tagged n) the lesson allows: the item button
    // with items; once the mini map exists, tactics after the first quest and skills after the
    // second. The status buttons are never switched on here.
    static unsigned allowedCommands(bool enable, bool mapBuilt, QuestKind quest, bool items);

    CCBSceneTutorialQuestMap() = default;
    ~CCBSceneTutorialQuestMap() override;
    CREATE_FUNC(CCBSceneTutorialQuestMap);

    MapLayer* newMapLayer() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    // Pages the navigator; claims the touch only when it removes skill-result pop-ups.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    // With no window open nothing happens.
    void keyBackClicked() override;
    // The lesson's command rules: the item button with items; tactics and skills only after
    // the first quest, skills not in the second.
    void setFooterButtonEnable(bool enable) override;
    // The ordinary clear, then step 20 becomes 30 and 40 becomes 70.
    void dungeonClear() override;
    // Every button but the one tagged 999 and the escape button: the tutorial has no way out.
    void menuButtonEnabled(engine::CCNode* node, bool enabled) override;
    // Menu and command buttons as asked, whatever state the floor is in.
    void setTouchEnabled(bool enabled) override;
    // The ordinary close; backing out of a chosen skill or item sounds as every other close, and
    // the message window's close leaves the target icons untappable.
    void pressedClose(engine::CCNode* sender) override;
    // Only while the party may move; the highlight frame follows the mini map's scale.
    void pressedZoom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void FirstCharacterFadeinEnded() override;
    void FirstCharacterMovedEnded() override;
    void DisregardSignBoard() override;
    void TapSignBoard() override;
    void FirstLookIn() override;
    void FirstLookInSuccess() override;
    void FirstBattleEnded(bool lookedIn) override;
    void TreasureBoxDiscoverd() override;
    void NPCDiscoverd() override;
    void FriendDied() override;
    void EncounterBoss() override;
    void PressSwitch() override;
    void closeTouchLeading() override;
    void openTouchLeading() override;

    // The members revived after the fall, with their restored HP.
    const std::vector<savemonsterdata>& getRevivedMembers() const { return m_revived; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return _supportMessage; }
    CCBScenePartsTouchLeading* getTouchLeading() const { return _touchLeading; }
    engine::CCNode* getPickUp() const { return _pickUp; }
    engine::CCControlButton* getEscapeButton() const { return _escape; }

private:
    TutorialMapLayer* tutorialLayer() const;
    void showKind(int kind);
    void showFirstMessage();
    // Members below 1 HP get their corrected maximum back; the revival shows after 1 s.
    void reviveFallenMembers();
    void showRevival();
    void setCanMove(bool canMove);

    BoundMembers boundMembers();

    CCBScenePartsSupportMessage* _supportMessage = nullptr;  // retained
    CCBScenePartsTouchLeading* _touchLeading = nullptr;
    engine::CCNode* _pickUp = nullptr;
    engine::CCControlButton* _escape = nullptr;
    std::vector<savemonsterdata> m_revived;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestMapLoader, CCBSceneTutorialQuestMap, engine::CCLayerLoader);
