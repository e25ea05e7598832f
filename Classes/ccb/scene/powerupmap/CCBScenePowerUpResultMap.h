#pragma once
// Magic-map power-up result scene: the base's values before and after with their marks, the
// experience gained and the bar, a result message, then each skill the new level released,
// one per tap; it leads on to the same base, another base or home. It sends no request.

#include <vector>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/powerup/PowerUpResultParts.h"
#include "data/MasterSkillData.h"

class CCBScenePartsCaption;
class CCBScenePartsMessageText;
class CCBStatusDown;
class CCBStatusUp;
class DialogObj;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCScale9Sprite;
class CCSprite;
}

class CCBScenePowerUpResultMap : public CCBSceneLayer, public CCBNaviCharaControlerDelegate {
public:
    CCBScenePowerUpResultMap() = default;
    ~CCBScenePowerUpResultMap() override;
    CREATE_FUNC(CCBScenePowerUpResultMap);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Also the footer menu, the caption's back button and the continue button.
    void setTouchEnabled(bool enabled) override;

    // ---- The screen ----
    void refresh();
    void dispExpGauge();
    // The next released skill, or the buttons once all were shown.
    void showReleasedSkill();

    // ---- Buttons and leaving ----
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedContinue(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEnd(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCaptionBack(engine::CCObject* sender);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    // Remembers the file and plays "SceneOut"; its end opens the file.
    void changeScene(const char* file);

    const std::vector<MasterSkillData>& getNewSkills() const { return m_newSkills; }
    bool isLevelledUp() const { return m_levelledUp; }
    DialogObj* getInfoDialog() const { return m_infoDialog; }

private:
    using Column = powerup_result::Column;
    void collectSkills(const Column& before, const Column& after);
    void takeButtonsAway();
    void bringButtonsBack();
    void setButtonsEnabled(bool enabled);
    void openInfoDialog();

    std::vector<MasterSkillData> m_newSkills;
    size_t m_skillIndex = 0;
    bool m_allShown = false;
    bool m_levelledUp = false;
    DialogObj* m_infoDialog = nullptr;  // a child, made on first use

    engine::CCNode* _ccbNodeMonster = nullptr;
    engine::CCNode* _ccbNodeSrcStatus = nullptr;
    engine::CCNode* _ccbNodeDstStatus = nullptr;
    engine::CCSprite* _ccbNodeBg = nullptr;
    CCBStatusUp* _ccbSpriteUp[powerup_result::kStatCount] = {};
    CCBStatusDown* _ccbSpriteDw[powerup_result::kStatCount - 1] = {};  // from HP on
    engine::CCNode* _ccbNodeArrow[powerup_result::kStatCount] = {};
    engine::CCSprite* _ccbSuccess = nullptr;
    engine::CCLabelBMFont* _ccbTextNextExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNextExp = nullptr;
    engine::CCLabelBMFont* _ccbTextGetExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelGetExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpBase = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpFrame = nullptr;
    engine::CCControlButton* _ccbButtonContinue = nullptr;
    engine::CCControlButton* _ccbButtonChange = nullptr;
    engine::CCControlButton* _ccbButtonEnd = nullptr;
    engine::CCLabelBMFont* _ccbMonsterName = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbMonsterNameInSkill = nullptr;
    engine::CCLabelBMFont* _ccbLvMessageInSkill = nullptr;
    engine::CCNode* _ccbUIQuestComplete = nullptr;
    engine::CCNode* _ccbUIResultMessage = nullptr;
    engine::CCControlButton* _ccbFullScreenButton = nullptr;
    engine::CCLabelBMFont* _ccbResultMessage = nullptr;
    engine::CCLabelBMFont* _skillNoticeMessage = nullptr;
    CCBScenePartsMessageText* _ccbNewSkill = nullptr;
    engine::CCSprite* _ccbSkillIcon = nullptr;
    engine::CCLabelBMFont* _ccbConfirmMessage = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePowerUpResultMapLoader, CCBScenePowerUpResultMap, engine::CCLayerLoader);
