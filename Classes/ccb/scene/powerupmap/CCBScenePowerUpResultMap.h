#pragma once
// Magic-map power-up result scene: the base's values before and after with their marks, the
// experience gained and the bar, a result message, then each skill the new level released,
// one per tap; it leads on to the same base, another base or home. It sends no request.

#include <vector>

#include "ccb/scene/powerup/PowerUpResultScreen.h"
#include "data/MasterSkillData.h"

class CCBScenePowerUpResultMap : public PowerUpResultScreen {
public:
    CCBScenePowerUpResultMap() = default;
    ~CCBScenePowerUpResultMap() override;
    CREATE_FUNC(CCBScenePowerUpResultMap);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Also the footer menu, the caption's back button and the continue button.
    void setTouchEnabled(bool enabled) override;

    // ---- The screen ----
    void refresh();
    void dispExpGauge();
    // The next released skill, or the buttons once all were shown.
    void showReleasedSkill();

    // ---- Buttons and leaving ----
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedContinue(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCaptionBack(engine::CCObject* sender);
    void keyBackClicked() override;
    void completeDialogClose(engine::CCObject* dialog) override;

    const std::vector<MasterSkillData>& getNewSkills() const { return m_newSkills; }
    bool isLevelledUp() const { return m_levelledUp; }

protected:
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    using Column = powerup_result::Column;
    void collectSkills(const Column& before, const Column& after);
    void takeButtonsAway();
    void bringButtonsBack();

    std::vector<MasterSkillData> m_newSkills;
    size_t m_skillIndex = 0;
    bool m_allShown = false;
    bool m_levelledUp = false;

    BoundMembers boundMembers();

    engine::CCSprite* _ccbNodeBg = nullptr;
    engine::CCNode* _ccbUIQuestComplete = nullptr;
    engine::CCLabelBMFont* _ccbConfirmMessage = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePowerUpResultMapLoader, CCBScenePowerUpResultMap, engine::CCLayerLoader);
