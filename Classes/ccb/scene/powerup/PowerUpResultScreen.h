#pragma once
// What the power-up result scene and its magic-map twin share (the map one is built like the
// monster one and told by its differences): the members both scene files bind (the status
// columns and their marks, the experience bars, the skill display, the three buttons), the
// buttons' names, the way out through "SceneOut" and the "no further" information dialog.
// Each scene keeps its entry, its columns and its buttons' targets.

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/powerup/PowerUpResultParts.h"
#include "ccb/scenebase/CCBSceneLayer.h"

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

class PowerUpResultScreen : public CCBSceneLayer, public CCBNaviCharaControlerDelegate {
public:
    ~PowerUpResultScreen() override;

    // The scene base's members, those both files carry, the scene's own and the marks.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // "pressedContinue:", "pressedChange:", "pressedEnd:" and "pressedNext:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // The footer's observer goes.
    void onExit() override;

    virtual void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedContinue(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedChange(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    // "se_00001", then home.
    void pressedEnd(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFooterMenu(engine::CCObject* target) override;
    // The scene base's routes; "ok" closes the information dialog.
    void pressedDialogButtonName(const std::string& name) override;
    // Remembers the file and plays "SceneOut"; its end opens the file.
    void changeScene(const char* file);

    DialogObj* getInfoDialog() const { return m_infoDialog; }

protected:
    // The members of the scene's own file; true when the name was one.
    virtual bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                 engine::CCNode* pNode) = 0;
    void setButtonsEnabled(bool enabled);
    // The information dialog with the text (made once), opened.
    void openInfoDialog(const char* key);

    DialogObj* m_infoDialog = nullptr;  // a child, made on first use

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodeMonster = nullptr;
    engine::CCNode* _ccbNodeSrcStatus = nullptr;
    engine::CCNode* _ccbNodeDstStatus = nullptr;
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
    engine::CCNode* _ccbUIResultMessage = nullptr;
    engine::CCControlButton* _ccbFullScreenButton = nullptr;
    engine::CCLabelBMFont* _ccbResultMessage = nullptr;
    engine::CCLabelBMFont* _skillNoticeMessage = nullptr;
    CCBScenePartsMessageText* _ccbNewSkill = nullptr;
    engine::CCSprite* _ccbSkillIcon = nullptr;
};
