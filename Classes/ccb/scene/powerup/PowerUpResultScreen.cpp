#include "ccb/scene/powerup/PowerUpResultScreen.h"

#include <cstring>

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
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
    releaseBoundMembers(boundMembers());
}

BoundMembers PowerUpResultScreen::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodeMonster", _ccbNodeMonster),
        boundMember("_ccbNodeSrcStatus", _ccbNodeSrcStatus),
        boundMember("_ccbNodeDstStatus", _ccbNodeDstStatus),
        boundMember("_ccbSuccess", _ccbSuccess),
        boundMember("_ccbTextNextExp", _ccbTextNextExp),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbTextGetExp", _ccbTextGetExp),
        boundMember("_ccbLabelGetExp", _ccbLabelGetExp),
        boundMember("_ccbSpriteGaugeExpBase", _ccbSpriteGaugeExpBase),
        boundMember("_ccbSpriteGaugeExp", _ccbSpriteGaugeExp),
        boundMember("_ccbSpriteGaugeExpUp", _ccbSpriteGaugeExpUp),
        boundMember("_ccbSpriteGaugeExpFrame", _ccbSpriteGaugeExpFrame),
        boundMember("_ccbButtonContinue", _ccbButtonContinue),
        boundMember("_ccbButtonChange", _ccbButtonChange),
        boundMember("_ccbButtonEnd", _ccbButtonEnd),
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMonsterNameInSkill", _ccbMonsterNameInSkill),
        boundMember("_ccbLvMessageInSkill", _ccbLvMessageInSkill),
        boundMember("_ccbUIResultMessage", _ccbUIResultMessage),
        boundMember("_ccbFullScreenButton", _ccbFullScreenButton),
        boundMember("_ccbResultMessage", _ccbResultMessage),
        boundMember("_skillNoticeMessage", _skillNoticeMessage),
        boundMember("_ccbNewSkill", _ccbNewSkill),
        boundMember("_ccbSkillIcon", _ccbSkillIcon),
    };
    addBoundMembers(table, kUpNames, _ccbSpriteUp);
    addBoundMembers(table, kDownNames, _ccbSpriteDw);
    addBoundMembers(table, kArrowNames, _ccbNodeArrow);
    return table;
}

bool PowerUpResultScreen::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                    engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return assignOwnMember(pTarget, pMemberVariableName, pNode);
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
