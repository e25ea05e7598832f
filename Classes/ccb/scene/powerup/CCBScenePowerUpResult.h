#pragma once
// Power-up result scene: the base's values before and after with up and down marks, the
// experience gained and the bar, a result message, then every skill learned or ranked up,
// one per tap; it sends queued achievements, runs the first power-up's level-up tips, and
// leads on to the same base, another base or home. It sends no request.

#include <vector>

#include "ccb/scene/powerup/PowerUpResultScreen.h"
#include "data/MasterSkillData.h"
#include "data/savemonsterdata.h"

class CCBScenePartsSupportMessage;

class CCBScenePowerUpResult : public PowerUpResultScreen {
public:
    // The seven values of a column, in the tag order of the status labels.
    enum Stat { kLevel, kHp, kMp, kAttack, kDefense, kSpeed, kIntelli, kStatCount };
    static constexpr float kGaugeWidth = 198.f;

    CCBScenePowerUpResult() = default;
    ~CCBScenePowerUpResult() override;
    CREATE_FUNC(CCBScenePowerUpResult);

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Also the footer menu, the caption's back button, the continue button and, once the
    // first power-up is done, the keypad.
    void setTouchEnabled(bool enabled) override;

    // ---- The screen ----
    void refresh();
    void dispExpGauge();
    // The next learned or ranked skill, or the buttons once all were shown.
    void showReleasedSkill();

    // ---- Buttons and leaving ----
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedContinue(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void completeDialogClose(engine::CCObject* dialog) override;

    // ---- The first power-up's tips ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void openTipsWindow(const char* file, int index);
    void closeTutorialMessage(float delta = 0.f);

    const std::vector<MasterSkillData>& getNewSkills() const { return m_newSkills; }
    const std::vector<MasterSkillData>& getRankedSkills() const { return m_rankedSkills; }
    bool isAllShown() const { return m_allShown; }
    int getTipIndex() const { return m_tipIndex; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    using Column = powerup_result::Column;
    bool firstPowerUpDone() const;
    Column beforeColumn() const;
    Column afterColumn() const;
    void refreshMonster();
    void refreshMarks(const Column& before, const Column& after);
    void refreshMessages(const Column& before, const Column& after);
    void collectSkills(const Column& before);
    void showNewSkill();
    void showRankedSkill();
    void takeButtonsAway();
    void bringButtonsBack();
    bool canGrowFurther() const;
    void showTip(int index);

    int m_firstPowerUpState = 0;
    std::vector<MasterSkillData> m_newSkills;
    std::vector<MasterSkillData> m_rankedSkills;
    size_t m_skillIndex = 0;
    bool m_allShown = false;
    int m_tipIndex = 0;
    engine::CCSprite* m_tips[3] = {nullptr, nullptr, nullptr};  // children of the scene
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;   // a child, made on first use
    bool m_touchHandler = false;

    BoundMembers boundMembers();

    engine::CCNode* _ccbBaseNode = nullptr;
    engine::CCNode* _ccbUIDenjuMore = nullptr;
    engine::CCLabelBMFont* _confirmMessage = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePowerUpResultLoader, CCBScenePowerUpResult, engine::CCLayerLoader);
