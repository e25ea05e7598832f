#include "ccb/scene/powerup/PowerUpResultScreen.h"

#include <cstring>

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/sceneparts/BoundMemberTable.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace powerup_result;

namespace {

const char* const kMyPageScene = "CCBSceneMyPage.ccbi";

const char* const kUpNames[kStatCount] = {"_ccbSpriteLvUp",  "_ccbSpriteHpUp",  "_ccbSpriteMpUp", "_ccbSpriteAtkUp",
                                          "_ccbSpriteDefUp", "_ccbSpriteSpdUp", "_ccbSpriteIntUp"};
const char* const kDownNames[kStatCount - 1] = {"_ccbSpriteHpDw",  "_ccbSpriteMpDw",  "_ccbSpriteAtkDw",
                                                "_ccbSpriteDefDw", "_ccbSpriteSpdDw", "_ccbSpriteIntDw"};
const char* const kArrowNames[kStatCount] = {"_ccbNodeArrowLv",  "_ccbNodeArrowHp",  "_ccbNodeArrowMp",
                                             "_ccbNodeArrowAtk", "_ccbNodeArrowDef", "_ccbNodeArrowSpd",
                                             "_ccbNodeArrowInt"};

} // namespace

PowerUpResultScreen::~PowerUpResultScreen()
{
    releaseMembers(_ccbSpriteUp);
    releaseMembers(_ccbSpriteDw);
    releaseMembers(_ccbNodeArrow);
    for (engine::CCNode** member : {&_ccbNodeMonster, &_ccbNodeSrcStatus, &_ccbNodeDstStatus, &_ccbUIResultMessage}) {
        CC_SAFE_RELEASE_NULL(*member);
    }
    for (engine::CCLabelBMFont** label :
         {&_ccbTextNextExp, &_ccbLabelNextExp, &_ccbTextGetExp, &_ccbLabelGetExp, &_ccbMonsterName,
          &_ccbMonsterNameInSkill, &_ccbLvMessageInSkill, &_ccbResultMessage, &_skillNoticeMessage}) {
        CC_SAFE_RELEASE_NULL(*label);
    }
    for (engine::CCScale9Sprite** bar :
         {&_ccbSpriteGaugeExpBase, &_ccbSpriteGaugeExp, &_ccbSpriteGaugeExpUp, &_ccbSpriteGaugeExpFrame}) {
        CC_SAFE_RELEASE_NULL(*bar);
    }
    for (engine::CCControlButton** button :
         {&_ccbButtonContinue, &_ccbButtonChange, &_ccbButtonEnd, &_ccbFullScreenButton}) {
        CC_SAFE_RELEASE_NULL(*button);
    }
    CC_SAFE_RELEASE_NULL(_ccbSuccess);
    CC_SAFE_RELEASE_NULL(_ccbSkillIcon);
    CC_SAFE_RELEASE_NULL(_ccbCaption);
    CC_SAFE_RELEASE_NULL(_ccbNewSkill);
}

bool PowerUpResultScreen::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                    engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    using engine::CCLabelBMFont;
    using engine::CCNode;
    using engine::CCScale9Sprite;
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeMonster", CCNode, _ccbNodeMonster);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeSrcStatus", CCNode, _ccbNodeSrcStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNodeDstStatus", CCNode, _ccbNodeDstStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSuccess", engine::CCSprite, _ccbSuccess);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbTextNextExp", CCLabelBMFont, _ccbTextNextExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelNextExp", CCLabelBMFont, _ccbLabelNextExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbTextGetExp", CCLabelBMFont, _ccbTextGetExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelGetExp", CCLabelBMFont, _ccbLabelGetExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExpBase", CCScale9Sprite, _ccbSpriteGaugeExpBase);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExp", CCScale9Sprite, _ccbSpriteGaugeExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExpUp", CCScale9Sprite, _ccbSpriteGaugeExpUp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteGaugeExpFrame", CCScale9Sprite, _ccbSpriteGaugeExpFrame);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonContinue", engine::CCControlButton, _ccbButtonContinue);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonChange", engine::CCControlButton, _ccbButtonChange);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonEnd", engine::CCControlButton, _ccbButtonEnd);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMonsterName", CCLabelBMFont, _ccbMonsterName);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMonsterNameInSkill", CCLabelBMFont, _ccbMonsterNameInSkill);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLvMessageInSkill", CCLabelBMFont, _ccbLvMessageInSkill);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbUIResultMessage", CCNode, _ccbUIResultMessage);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbFullScreenButton", engine::CCControlButton, _ccbFullScreenButton);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbResultMessage", CCLabelBMFont, _ccbResultMessage);
    CCB_SCENE_MEMBER_GLUE(this, "_skillNoticeMessage", CCLabelBMFont, _skillNoticeMessage);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbNewSkill", CCBScenePartsMessageText, _ccbNewSkill);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSkillIcon", engine::CCSprite, _ccbSkillIcon);
    if (assignOwnMember(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    return pTarget == this && (bindNamedMember(kUpNames, _ccbSpriteUp, pMemberVariableName, pNode) ||
                               bindNamedMember(kDownNames, _ccbSpriteDw, pMemberVariableName, pNode) ||
                               bindNamedMember(kArrowNames, _ccbNodeArrow, pMemberVariableName, pNode));
}

engine::SEL_CCControlHandler PowerUpResultScreen::onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedContinue:", PowerUpResultScreen::pressedContinue);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChange:", PowerUpResultScreen::pressedChange);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEnd:", PowerUpResultScreen::pressedEnd);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", PowerUpResultScreen::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void PowerUpResultScreen::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    // The monster's slowed clock is the whole scene graph's: the next screen runs at full speed.
    engine::CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    CCBSceneLayer::onExit();
}

void PowerUpResultScreen::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline("SceneOut");
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

// ---- Buttons ----

void PowerUpResultScreen::setButtonsEnabled(bool enabled)
{
    for (engine::CCControlButton* button : {_ccbButtonContinue, _ccbButtonChange, _ccbButtonEnd}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void PowerUpResultScreen::openInfoDialog(const char* key)
{
    if (!m_infoDialog) {
        m_infoDialog = createInfoDialog(this, key);
    }
    m_infoDialog->open();
}

void PowerUpResultScreen::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "ok" && m_infoDialog) {
        playSE("se_00001");
        m_infoDialog->close();
    }
}

void PowerUpResultScreen::pressedEnd(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    changeScene(kMyPageScene);
}

void PowerUpResultScreen::pressedFooterMenu(engine::CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}
