#include "ccb/scene/etc/CCBSceneEtcCheckLoginBonus.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/etc/EtcSceneOut.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsEtcCheckLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/LoginRewardDialog.h"
#include "common/CCLocalizedString.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"

using namespace engine;

namespace {

constexpr int kEtcCheckLoginBonusFooterTab = 5;
constexpr int kEtcCheckLoginBonusCaptionIcon = 99;
constexpr int kRushDays = 8;
constexpr float kCardDrop = 40.f;
constexpr float kViewTrim = 20.f;
constexpr float kDialogDrop = 98.f;
constexpr int kScrollViewZ = 100;
const char* const kBack = "CCBSceneEtc.ccbi";

float frameHeight() { return CCDirector::sharedDirector()->getOpenGLView()->getFrameSize().height; }

} // namespace

CCBSceneEtcCheckLoginBonus::~CCBSceneEtcCheckLoginBonus()
{
    releaseBoundMembers(boundMembers());
    if (m_rewardDialog) {
        m_rewardDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_rewardDialog);
}

SEL_CCControlHandler CCBSceneEtcCheckLoginBonus::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcCheckLoginBonus::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcCheckLoginBonus::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbStampOverview", _ccbStampOverview),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcCheckLoginBonus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBSceneEtcCheckLoginBonus::isShortScreen() const { return frameHeight() == 480.f; }

void CCBSceneEtcCheckLoginBonus::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcCheckLoginBonus::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_CHECK_LOGIN");
        _ccbFooter->setAnimation(kEtcCheckLoginBonusFooterTab);
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcCheckLoginBonus::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_81_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcCheckLoginBonusCaptionIcon);
    }

    const LoginBonusData record = CCBSceneLoginBonus::getLoginBonusData();
    const float height = frameHeight();
    m_container = _ccbScrollView ? dynamic_cast<CCBScenePartsEtcCheckLoginBonus*>(_ccbScrollView->getContainer())
                                 : nullptr;
    if (height == 480.f) {
        if (m_container) {
            m_container->initStampOverview(record, this);
            m_container->setPositionY(m_container->getPositionY() - kCardDrop);
        }
        if (_ccbScrollView) {
            const CCSize view = _ccbScrollView->getViewSize();
            _ccbScrollView->setViewSize(CCSize(view.width, view.height - kViewTrim));
            const CCSize content = _ccbScrollView->getContentSize();
            _ccbScrollView->setContentSize(CCSize(content.width, content.height + kViewTrim));
            _ccbScrollView->setVisible(true);
        }
        if (_ccbStampOverview) {
            _ccbStampOverview->setVisible(false);
        }
    } else {
        if (_ccbStampOverview) {
            _ccbStampOverview->setDelegate(this);
            _ccbStampOverview->init(record);
            _ccbStampOverview->setEnableCloseButton(false);
            _ccbStampOverview->setVisible(true);
        }
        if (_ccbScrollView) {
            if (height == 512.f) {
                _ccbScrollView->setVisible(false);
            } else {
                _ccbScrollView->setVisible(true);
                _ccbScrollView->setZOrder(kScrollViewZ);
                _ccbScrollView->setPositionY(_ccbScrollView->getPositionY() - kCardDrop);
                _ccbScrollView->setScrollLock(true);
            }
        }
    }
    if (_ccbScrollBar) {
        _ccbScrollBar->setVisible((height == 480.f || height == 512.f) && _ccbScrollView && _ccbScrollView->isVisible());
        if (_ccbScrollView) {
            _ccbScrollBar->init(_ccbScrollView);
            _ccbScrollView->setDelegate(this);
            m_scrollBarReady = true;
        }
    }
    m_nextScene = kBack;
}

void CCBSceneEtcCheckLoginBonus::onExit()
{
    if (_ccbStampOverview) {
        _ccbStampOverview->removeDelegate();
    }
    if (m_container && m_container->getStampOverview()) {
        m_container->getStampOverview()->removeDelegate();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcCheckLoginBonus::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && _ccbScrollBar) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

std::string CCBSceneEtcCheckLoginBonus::createRewardNameForMonster(int monsterId)
{
    return loginstamp::monsterRewardName(monsterId, "CCBSCENEETCCHECKLOGINBONUS_656_0");
}

void CCBSceneEtcCheckLoginBonus::showRewardDetail(CCBScenePartsLoginStamp* stamp)
{
    if (!stamp || (m_rewardDialog && m_rewardDialog->isOpen())) {
        return;
    }
    const LoginBonusData record = CCBSceneLoginBonus::getLoginBonusData();
    const bool total = stamp->getKind() == 1;
    const int reached = total ? record.totalCount : record.rushCount % kRushDays;
    static const loginstamp::RewardDialogTexts kTexts = {
        "CCBSCENEETCCHECKLOGINBONUS_299_0",
        "CCBSCENEETCCHECKLOGINBONUS_302_0",
        "CCBSCENEETCCHECKLOGINBONUS_323_0",
        {"CCBSCENEETCCHECKLOGINBONUS_341_0", "CCBSCENEETCCHECKLOGINBONUS_346_0", "CCBSCENEETCCHECKLOGINBONUS_351_0",
         "CCBSCENEETCCHECKLOGINBONUS_380_0"},
        {"CCBSCENEETCCHECKLOGINBONUS_406_0", "CCBSCENEETCCHECKLOGINBONUS_412_0", "CCBSCENEETCCHECKLOGINBONUS_418_0",
         "CCBSCENEETCCHECKLOGINBONUS_451_0"},
        "CCBSCENEETCCHECKLOGINBONUS_576_0",
        "CCBSCENEETCCHECKLOGINBONUS_578_0",
        &CCBSceneEtcCheckLoginBonus::createRewardNameForMonster};

    if (m_rewardDialog) {
        m_rewardDialog->setDelegate(nullptr);
        m_rewardDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_rewardDialog);
    }
    m_rewardDialog = DialogObj::dialogWithFrameNode(this, 1, 0);
    m_rewardDialog->retain();
    m_rewardDialog->setDelegate(this);
    CCPoint at(160.f, getContentSize().height / 2);
    const bool shortScreen = isShortScreen();
    if (shortScreen) {
        const float kept = _ccbScrollView ? static_cast<float>(static_cast<int>(_ccbScrollView->getContentOffset().y)) : 0.f;
        at.y -= kDialogDrop + kept;
    }
    m_rewardDialog->setPosition(at);
    loginstamp::fillRewardDialog(m_rewardDialog, stamp->getData(), total, reached, kTexts);

    // The scroll view's content holds the dialog while it shows; a hidden scroll view would hide
    // it with it, so the scene holds it then.
    CCNode* holder = _ccbScrollView && _ccbScrollView->isVisible() ? _ccbScrollView->getContainer() : nullptr;
    (holder ? holder : this)->addChild(m_rewardDialog, kScrollViewZ);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_rewardDialog->open();
    if (shortScreen) {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
        if (m_container) {
            m_container->setScrollTouchEnabled(false);
        }
    }
}

void CCBSceneEtcCheckLoginBonus::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "_button_login_bonus_ok" || !m_rewardDialog) {
        return;
    }
    m_rewardDialog->close();
    if (isShortScreen()) {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        if (m_container) {
            m_container->setScrollTouchEnabled(true);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(true);
    }
}

void CCBSceneEtcCheckLoginBonus::closeStampOverview()
{
    if (m_rewardDialog && m_rewardDialog->isOpen()) {
        return;
    }
    if (_ccbStampOverview && _ccbStampOverview->isVisible()) {
        _ccbStampOverview->setVisible(false);
    }
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(true);
    }
}

void CCBSceneEtcCheckLoginBonus::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcCheckLoginBonus::setSeneOut(const char* file)
{
    etc_pages::leaveOnce(m_leaving, m_nextScene, file, _ccbFooter, getAnimationManager(), _ccbCaption);
}

void CCBSceneEtcCheckLoginBonus::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut(kBack);
}

void CCBSceneEtcCheckLoginBonus::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcCheckLoginBonus::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneEtcCheckLoginBonus::pressedFooterMenu(CCObject* target)
{
    setSeneOut(reinterpret_cast<const char*>(target));
}
