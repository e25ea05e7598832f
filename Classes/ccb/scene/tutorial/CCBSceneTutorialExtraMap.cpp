#include "ccb/scene/tutorial/CCBSceneTutorialExtraMap.h"

#include "battle/BattleManager.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scene/tutorial/TutorialMapLeave.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/BadgeData.h"
#include "engine/menu/CCMenuItem.h"

using namespace engine;

namespace {

constexpr int kFooterHighlight = 3;
constexpr int kTutorialExtraMapCaptionIcon = 10;
const char* const kTargets[] = {"CCBSceneTutorialGacha.ccbi", "CCBSceneTutorialExtraMapList.ccbi"};

} // namespace

CCBSceneTutorialExtraMap::~CCBSceneTutorialExtraMap()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialExtraMap::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbGachaButton", _ccbGachaButton),
        boundMember("_ccbQuestButton", _ccbQuestButton),
        boundMember("_ccbFukubikiCount", _ccbFukubikiCount),
    };
}

bool CCBSceneTutorialExtraMap::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialExtraMap::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    BattleManager::deleteBattleManager();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneTutorialExtraMap::pressedFooterMenu));
        _ccbFooterTutorial->setMarqueeText("MS_F_COINSHOP");
        _ccbFooterTutorial->setAnimation(kFooterHighlight);
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_71_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialExtraMap::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kTutorialExtraMapCaptionIcon);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    CCBScenePartsButtonBig* buttons[] = {_ccbGachaButton, _ccbQuestButton};
    for (int tag = 0; tag < 2; ++tag) {
        if (buttons[tag]) {
            buttons[tag]->setDelegate(this);
            buttons[tag]->setUserTag(tag);
        }
    }
    const int freeDraws = BadgeData::getFriendGachaCount();
    if (_ccbFukubikiCount && freeDraws > 0) {
        _ccbFukubikiCount->setNumberString(DataTextFormat::format("%d", {int64_t{freeDraws}}));
    }
    if (_ccbFooterTutorial) {
        if (CCMenuItem* home = _ccbFooterTutorial->getButton(CCBScenePartsTutorialFooter::kMypage)) {
            home->setVisible(false);
            home->setEnabled(false);
        }
    }
}

void CCBSceneTutorialExtraMap::onExit()
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneTutorialExtraMap::pressedListButton(CCBScenePartsListButton* button)
{
    if (!button || button->getUserTag() < 0 || button->getUserTag() > 1) {
        return;
    }
    playSE("se_00001");
    setSeneOut(kTargets[button->getUserTag()]);
}

void CCBSceneTutorialExtraMap::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut("CCBSceneMyPage.ccbi");
}

void CCBSceneTutorialExtraMap::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTutorialExtraMap::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    tutorialmapleave::playOut(m_nextSceneName, _ccbFooterTutorial, getAnimationManager());
}

void CCBSceneTutorialExtraMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    tutorialmapleave::timelineEnded(name ? name : "", m_nextSceneName, _ccbFooterTutorial);
}
