#include "ccb/scene/pvp/CCBScenePvpEndlessBattleCondition.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {

const char* const kDetail = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
const char* const kConfirm = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
constexpr int kConfirmParameter = 10;
constexpr int kCaptionIcon = 95;
constexpr float kPopUpDrop = 20.f;

} // namespace

CCBScenePvpEndlessBattleCondition::~CCBScenePvpEndlessBattleCondition()
{
    if (_ccbPopCondition && _ccbPopCondition->getDelegate() == this) {
        _ccbPopCondition->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(_ccbPopCondition);
}

bool CCBScenePvpEndlessBattleCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPopCondition", CCBScenePartsPopPvpEndlessBattleCondition, _ccbPopCondition);
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpEndlessBattleCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                      const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpEndlessBattleCondition::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpEndlessBattleCondition::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    if (_ccbPopCondition) {
        _ccbPopCondition->setDelegate(this);
    }
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpEndlessBattleCondition::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
        _ccbFooter->setMarqueeText("MS_F_PVP_ENDLESS_SELECTED_BATTLE");
    }
    initCaption();
    if (_ccbPopCondition) {
        _ccbPopCondition->setPositionY(_ccbPopCondition->getPositionY() - kPopUpDrop);
        _ccbPopCondition->setButtonsEnabled(true);
        _ccbPopCondition->scenePopIn();
    }
    setTouchEnabled(false);
}

void CCBScenePvpEndlessBattleCondition::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpEndlessBattleCondition::initCaption()
{
    if (!_ccbCaption) {
        return;
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    _ccbCaption->setCaptionText(event ? event->info.name.c_str() : "");
    _ccbCaption->setVisibleSortAndReset(false);
    _ccbCaption->sceneIn();
    _ccbCaption->setCaptionIcon(kCaptionIcon);
    _ccbCaption->setCaptionBoard(1);
    _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpEndlessBattleCondition::pressedBackCaption), nullptr,
                                 nullptr);
}

void CCBScenePvpEndlessBattleCondition::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void CCBScenePvpEndlessBattleCondition::completedPopPvpEndlessBattleConditionAnimationSequenceNamed(const char* name)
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
        httpRequestPvpEndlessBattleCondition();
    }
}

void CCBScenePvpEndlessBattleCondition::httpRequestPvpEndlessBattleCondition()
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (endless && _ccbPopCondition) {
        endless->startBattleNum = _ccbPopCondition->getStartCount();
    }
    setSceneOut(kConfirm);
}

void CCBScenePvpEndlessBattleCondition::setSceneOut(const std::string& file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextScene = file;
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(file == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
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

void CCBScenePvpEndlessBattleCondition::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSceneOut(kDetail);
}

void CCBScenePvpEndlessBattleCondition::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBScenePvpEndlessBattleCondition::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBScenePvpEndlessBattleCondition::completedAnimationSequenceNamed(const char* name)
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
    } else if (timeline == "SceneOut") {
        if (m_nextScene == kConfirm) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr,
                                                                CCInteger::create(kConfirmParameter));
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
        }
    } else if (timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpEndlessBattleCondition::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        playSE("se_00001");
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbPopCondition) {
            _ccbPopCondition->scenePopIn();
        }
    }
}
