#include "ccb/scene/debug/CCBSceneDebugIconTool.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/debug/DebugToolDialog.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"

#ifdef GAME_DEBUG_TOOLS

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kHub = "CCBSceneEtc.ccbi";
constexpr int kDebugIconToolCaptionIcon = 40;
constexpr int kDebugIconToolSortMode = 1;

} // namespace

SEL_CCControlHandler CCBSceneDebugIconTool::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneIconList::pressedBack);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneDebugIconTool::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneDebugIconTool::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneDebugIconTool::getScrollView() { return _ccbScrollView; }

void CCBSceneDebugIconTool::onEnter()
{
    CCBSceneIconList::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneDebugIconTool::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString(captionKey(), ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortEnabled(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kDebugIconToolCaptionIcon);
    }
    if (_ccbScrollView) {
        _ccbScrollView->initList(this, false, kDebugIconToolSortMode, listKind());
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
    }
    m_ready = true;
    setTouchEnabled(false);
}

void CCBSceneDebugIconTool::scrollViewDidScroll(CCScrollView* view)
{
    if (m_ready && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneDebugIconTool::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneDebugIconTool::pressedSort(CCObject*, CCControlEvent) {}
void CCBSceneDebugIconTool::eventTouchBegan(CCObject*, CCTouch*) {}
void CCBSceneDebugIconTool::eventTouchMoved(CCObject*, CCTouch*) {}
void CCBSceneDebugIconTool::eventLongTimeTouch(CCObject*) {}

void CCBSceneDebugIconTool::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_leaving || !icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->isTouchMoved() ||
        _ccbScrollView->getMoveFlag() || _ccbScrollView->getTouchLockFlag() || icon->getUnselected()) {
        return;
    }
    openToolDialog(icon);
    setTouchEnabled(false);
}

DialogObj* CCBSceneDebugIconTool::newToolDialog() { return debugtool::newDialog(this, m_toolDialog); }

void CCBSceneDebugIconTool::closeToolDialog()
{
    if (m_toolDialog) {
        m_toolDialog->close();
    }
}

void CCBSceneDebugIconTool::openResultDialog(const char* textKey)
{
    DialogObj* dialog = debugtool::newDialog(this, m_resultDialog);
    dialog->addItemString(CCLocalizedString(textKey, ""), "info_1");
    DialogBtnSeting ok[] = {{"OK", "button_end_ok"}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBSceneDebugIconTool::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "button_end_ok") {
        if (m_resultDialog) {
            m_resultDialog->close();
        }
        setTouchEnabled(true);
    }
}

void CCBSceneDebugIconTool::backScene() { changeScene(kHub); }

void CCBSceneDebugIconTool::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    if (m_nextScene == "CCBSceneQuest.ccbi") {
        runTimeline("SceneOutQuest");
    } else {
        runTimeline("SceneOut");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    }
    setTouchEnabled(false);
}

void CCBSceneDebugIconTool::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string ended = name ? name : "";
    if (ended == "SceneIdle") {
        setTouchEnabled(true);
    } else if (ended == "SceneOut" || ended == "SceneOutQuest") {
        setTouchEnabled(false);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    } else if (ended == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, getSceneParameter());
    }
}

#endif

CCBSceneDebugIconTool::~CCBSceneDebugIconTool()
{
#ifdef GAME_DEBUG_TOOLS
    for (DialogObj* dialog : {m_toolDialog, m_resultDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
            dialog->release();
        }
    }
    releaseBoundMembers(boundMembers());
#endif
}
