#include "ccb/scene/gacha/CCBSceneGachaPercent.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"

using namespace engine;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
constexpr int kGachaPercentFooterTab = 3;
constexpr int kGachaPercentCaptionIcon = 28;

} // namespace

CCBSceneGachaPercent::~CCBSceneGachaPercent() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneGachaPercent::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneGachaPercent::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneGachaPercent::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    CriManager* sound = CriManager::sharedCriManager();
    if (!sound->playingBGM()) {
        sound->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaPercent::pressedFooterMenu));
        _ccbFooter->setAnimation(kGachaPercentFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaPercent::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kGachaPercentCaptionIcon);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setContentOffset(m_ccbScrollView->minContainerOffset(), false);
        m_ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
            m_ccbScrollBar->setPositionY(m_ccbScrollView->getPositionY());
        }
    }
    m_scrollBarReady = true;
}

void CCBSceneGachaPercent::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneGachaPercent::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneGachaPercent::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut(kGachaMenu);
}

void CCBSceneGachaPercent::pressedFooterMenu(CCObject* target)
{
    if (target) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneGachaPercent::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(m_nextSceneName, _ccbCaption);
}

void CCBSceneGachaPercent::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneIn" && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}
