#include "ccb/scene/pvp/CCBScenePvpFreeMatchCondition.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "data/KvHttpClient.h"

using namespace engine;

namespace {

constexpr int kCaptionIcon = 74;
constexpr float kPopUpDrop = 20.f;

} // namespace

CCBScenePvpFreeMatchCondition::~CCBScenePvpFreeMatchCondition()
{
    if (_ccbPopCondition && _ccbPopCondition->getDelegate() == this) {
        _ccbPopCondition->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(_ccbPopCondition);
}

bool CCBScenePvpFreeMatchCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPopCondition", CCBScenePartsPopPvpFreeMatchCondition, _ccbPopCondition);
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpFreeMatchCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                 const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpFreeMatchCondition::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpFreeMatchCondition::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    if (_ccbPopCondition) {
        _ccbPopCondition->setDelegate(this);
    }
    setAnimationManager(getUserObject(), this);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpFreeMatchCondition::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
        _ccbFooter->setMarqueeText("MS_F_PVP_FREE_BATTLE_MENU");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpFreeMatchCondition::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_132_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setGuideText("MS_T_PVP_FREE_BATTLE_CONDITION_SEARCH");
        _ccbCaption->setGuideVisible(true);
    }
    if (_ccbPopCondition) {
        _ccbPopCondition->setPositionY(_ccbPopCondition->getPositionY() - kPopUpDrop);
        _ccbPopCondition->scenePopIn();
    }
    setTouchEnabled(false);
}

void CCBScenePvpFreeMatchCondition::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpFreeMatchCondition::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
}

void CCBScenePvpFreeMatchCondition::completedPopPvpFreeMatchConditionAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "ScenePopPreOut") {
        if (_ccbPopCondition) {
            _ccbPopCondition->scenePopOut();
        }
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        m_preOut = true;
    } else if (timeline == "ScenePopOut") {
        httpRequestPvpFreeMatchCondition();
    }
}

void CCBScenePvpFreeMatchCondition::httpRequestPvpFreeMatchCondition()
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (pvp && _ccbPopCondition) {
        int* condition = pvp->freeMatchCondition;
        condition[0] = 0;
        condition[1] = _ccbPopCondition->getMaxPlayerLv();
        condition[3] = _ccbPopCondition->getUserRank();
        condition[4] = 0;
        condition[5] = _ccbPopCondition->getMaxLeaderLv();
        condition[6] = _ccbPopCondition->getLeaderRank();
    }
    setSceneOut(kRivalList);
}

void CCBScenePvpFreeMatchCondition::setSceneOut(const char* sceneFile)
{
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextScene = sceneFile ? sceneFile : "";
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(m_nextScene == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                                 : "SceneOut");
    }
    if (!m_preOut) {
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        if (_ccbPopCondition) {
            _ccbPopCondition->scenePopOut();
        }
    }
    if (_ccbPopCondition) {
        _ccbPopCondition->setDelegate(nullptr);
    }
}

void CCBScenePvpFreeMatchCondition::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSceneOut(kBack);
}

void CCBScenePvpFreeMatchCondition::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBScenePvpFreeMatchCondition::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpFreeMatchCondition::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (isOpenDateChangedDialog()) {
        return;
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpFreeMatchCondition::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        playSE("se_00001");
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbPopCondition) {
            _ccbPopCondition->scenePopIn();
        }
    }
}
