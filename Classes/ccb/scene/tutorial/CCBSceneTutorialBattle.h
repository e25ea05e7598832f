#pragma once
// Tutorial battle: the quest battle with the tutorial's navigator and command rules. The first
// tutorial battle opens with navigator lines (kind 11) and shows kind 12 at each input, where
// only "attack" acts; the second tutorial's boss battle opens with kind 13, marks the first
// enemy with the guide cursor and, once it is tapped, shows kind 14 at the next input. No
// command acts while the navigator still has lines; the menu and escape buttons stay off; the
// first battle's victory always shows the gold message. The battle enters at double speed when
// the option record's fast-battle flag is set, at normal speed otherwise; the ordinary touch
// handling and the speed button then set the player's speed as in every battle. Leaving hands
// the flags on.

#include "ccb/scene/CCBSceneBattle.h"

class CCBScenePartsSupportMessage;

class CCBSceneTutorialBattle : public CCBSceneBattle {
public:
    static constexpr int kAttackTag = 0;
    static constexpr int kCursorTag = 568;

    CCBSceneTutorialBattle() = default;
    ~CCBSceneTutorialBattle() override;
    CREATE_FUNC(CCBSceneTutorialBattle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    // Pages the navigator; with lines left the input stays locked.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Nothing while input is locked or the guide cursor marks the boss. In the first tutorial
    // battle only the victory taps (the experience's always leads to the gold message, gold or
    // not) and the ordinary defeat.
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Closes the open window or backs out of a command; the revival's is the ordinary battle's.
    void keyBackClicked() override;
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event) override;
    void setEnabledCommandButton(bool enable, bool panelF) override;
    void battleNextActionEvent(BattleCharacter* character) override;
    // A party icon's touch end and a drag: ignored in the first tutorial battle and while the
    // guide cursor marks the boss.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void characterTouchEnded(engine::CCNode* character) override;

    void viewPreBattleMessage(float dt = 0.f);
    void viewPreSecondBattleMessage(float dt = 0.f);

    // The navigator has lines left to show.
    bool isNavigatorShown() const;
    CCBScenePartsSupportMessage* getSupportMessage() const { return _supportMessage; }
    engine::CCNode* getPickUp() const { return _pickUp; }

    // The ordinary party side, with the party panel's own moves on 480- and 512-point designs.
    void createFriendsInfo() override;

protected:
    void layoutForWindowHeight() override;
    // At the real maximum level "Lv:" and the tutorial's maximum text beside the column, yellow.
    void addLevelLabel(engine::CCNode* status, float x, const savemonsterdata& record) override;

private:
    static bool hasBoss();
    static bool isShortDesign();
    // "_maskBack" 22 points higher and 11 lower.
    void growMaskBack();
    bool iconTouchesIgnored() const;
    void showNavigator(int kind);
    void startLater();
    BoundMembers boundMembers();

    CCBScenePartsSupportMessage* _supportMessage = nullptr;  // retained
    engine::CCNode* _pickUp = nullptr;                        // retained
    engine::CCNode* _menuButtonText = nullptr;                // retained, not changed
    engine::CCNode* _escapeButtonText = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialBattleLoader, CCBSceneTutorialBattle, engine::CCLayerLoader);
