#pragma once
// The map layer of the first two tutorial quests: it can hold the party still, leads the
// player to the signboard, reports the floors' scripted moments to its delegate once each,
// and opens the tutorial's own battle and result scenes.

#include "map/MapLayer.h"

class TutorialQuestSequenceDelegate;

class TutorialMapLayer : public MapLayer {
public:
    static constexpr int kFirstQuestStage = 999901010;
    static constexpr int kSecondQuestStage = 999902010;
    static constexpr int kSignboardImage = 80221012;
    static constexpr float kLookInDistance = 130.f;

    static TutorialMapLayer* create();
    ~TutorialMapLayer() override;

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void onEnterTransitionDidFinishDelay(float dt) override;
    void doEndFadeIn(float dt) override;
    void moveToBothLayerFuncMove() override;
    void touchObjectCheck() override;
    void changeCharacterByStatus(float delay, bool initial) override;
    // The tutorial's battle: boss or not (a script's battle is the boss).
    void doEncounter(bool boss) override;
    virtual bool getCanMove() { return m_canMove; }
    virtual void setCanMove(bool canMove) { m_canMove = canMove; }

    // Retained while set.
    void setTutorialDelegate(TutorialQuestSequenceDelegate* delegate);
    bool isFirstQuest() const { return m_firstQuest; }
    bool isSecondQuest() const { return m_secondQuest; }
    void fadeInCharacter();
    void fadeinEnded();
    void addTutorialNavigator();
    void removeTutorialNavigator();
    void removeSignboardObject();
    void doTreasureOpen(TreasureBox* box);

    bool isSignboardTapped() const { return m_signboardTapped; }
    bool isLookInSucceeded() const { return m_lookIn; }

protected:
    // Slot 5 is the tutorial's scripted support member.
    bool supportMember(savemonsterdata* out) override;
    // The name goes to the status layer above the window; the top level reads its own text.
    void addMemberLabels(int slot, const savemonsterdata& member) override;

private:
    TutorialMapLayer() = default;
    void setUpTutorialBattle();
    bool hasSignboard() const;
    void report(bool& once, void (TutorialQuestSequenceDelegate::*moment)());

    TutorialQuestSequenceDelegate* m_delegate = nullptr;
    engine::CCObject* m_delegateHold = nullptr;  // retained: the delegate as an engine object
    bool m_canMove = false;
    bool m_firstQuest = false;
    bool m_secondQuest = false;
    bool m_firstMove = false;
    bool m_signboardDisregarded = false;
    bool m_signboardTapped = false;
    bool m_lookIn = false;
    bool m_boxFound = false;
    bool m_strangerFound = false;
    bool m_friendDied = false;
    bool m_bossMet = false;
    bool m_switchPressed = false;
    bool m_fadedIn = false;
};
