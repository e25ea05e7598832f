#pragma once
// Step-up base confirmation: the chosen base with its numbers or its skills; yes goes on to the
// material selection, no and back return to the base selection. In the first step-up guide only
// yes leads on, marked by a cursor.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCScale9Sprite;
class CCSprite;
}
class CCBScenePartsCaption;

class CCBSceneStepUpConfirm : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    static constexpr int kCursorTag = 3000;

    CCBSceneStepUpConfirm() = default;
    ~CCBSceneStepUpConfirm() override;
    CREATE_FUNC(CCBSceneStepUpConfirm);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    // The buttons, the caption and, outside the guide, the footer with the scene.
    void setTouchEnabled(bool enabled) override;

    void pressedYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedToggleDisplay(engine::CCObject* sender);
    void pressedFooterMenu(engine::CCObject* target) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void changeScene(const char* file);

    bool isGuide() const { return m_isGuide; }
    bool isSkillColumnShown() const { return m_showSkillColumns; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void fillPage();
    void fillExperience(int level, int exp, int maxLevel, float growType);
    void fillSkills(const int skills[4]);
    void placeCursor();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbMonsterName = nullptr;
    engine::CCNode* _ccbBaseIcon = nullptr;
    engine::CCSprite* _ccbImgBaseStepLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGold = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGoldText = nullptr;
    engine::CCLabelBMFont* _ccbTextNextExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCNode* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCNode* _ccbSpriteNextExp1 = nullptr;
    engine::CCNode* _ccbSpriteNextExp2 = nullptr;
    engine::CCLabelBMFont* m_values[6] = {};
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNextExp = nullptr;
    engine::CCControlButton* _ccbButtonYes = nullptr;
    engine::CCControlButton* _ccbButtonNo = nullptr;
    engine::CCNode* _ccbTutorialArrowNode1 = nullptr;
    engine::CCNode* _ccbTutorialArrowNode2 = nullptr;
    engine::CCNode* _ccbTextExp = nullptr;
    engine::CCNode* _ccbBaseStatus = nullptr;
    engine::CCNode* _ccbBaseSkill = nullptr;

    bool m_isGuide = false;
    int m_firstStepupState = 0;
    bool m_showSkillColumns = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneStepUpConfirmLoader, CCBSceneStepUpConfirm, engine::CCLayerLoader);
