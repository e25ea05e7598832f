#include "ccb/scene/pvp/PvpLeaguePage.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"

using namespace engine;

PvpLeaguePage::~PvpLeaguePage()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (_ccbDetailButton && _ccbDetailButton->getDelegate() == this) {
        _ccbDetailButton->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers PvpLeaguePage::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbDetailButton", _ccbDetailButton),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_backGround", _backGround),
    };
}

bool PvpLeaguePage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void PvpLeaguePage::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void PvpLeaguePage::initCaption(const char* textKey, int icon)
{
    if (!_ccbCaption) {
        return;
    }
    _ccbCaption->setCaptionText(CCLocalizedString(textKey, ""));
    _ccbCaption->setVisibleSortAndReset(false);
    _ccbCaption->sceneIn();
    _ccbCaption->setCallbackFunc(this, menu_selector(PvpLeaguePage::pressedBack), nullptr, nullptr);
    _ccbCaption->setBackButtonEnabled(false);
    _ccbCaption->setCaptionIcon(icon);
    _ccbCaption->setZOrder(254);
}

void PvpLeaguePage::initFooter(const char* marquee)
{
    if (!_ccbFooter) {
        return;
    }
    _ccbFooter->setMenuItemEnabled(false);
    _ccbFooter->setEnabledFooterAll(false);
    _ccbFooter->setEnabledTab(CCBScenePartsFooter::kPvp, true);
    _ccbFooter->setZOrder(255);
    _ccbFooter->registerObserver(this, callfuncO_selector(PvpLeaguePage::pressedFooterMenu));
    _ccbFooter->setMarqueeText(marquee);
    _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
}

void PvpLeaguePage::scrollToTop()
{
    const float content = _ccbScrollView->getContentSize().height;
    _ccbScrollView->setContentOffset(CCPoint(0.f, -(content - _ccbScrollView->getViewSize().height)));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setTouchLockFlag(false);
    m_scrollBarReady = true;
}

void PvpLeaguePage::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void PvpLeaguePage::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void PvpLeaguePage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void PvpLeaguePage::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSceneOut(kLeagueTop);
}

void PvpLeaguePage::keyBackClicked() { pressedBack(nullptr); }

void PvpLeaguePage::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void PvpLeaguePage::setSceneOut(const std::string& file)
{
    setKeypadEnabled(false);
    m_nextScene = file;
    runSceneOut(file, _ccbCaption);
    if (_ccbDetailButton) {
        _ccbDetailButton->sceneOut();
    }
    setTouchEnabled(false);
}

void PvpLeaguePage::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(false);
        setSceneOut(m_errorExit);
    }
}
