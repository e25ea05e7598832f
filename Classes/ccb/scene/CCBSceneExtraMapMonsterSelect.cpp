#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneSendMonsterStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr int kListKind = 1000;

} // namespace

CCBSceneExtraMapMonsterSelect::~CCBSceneExtraMapMonsterSelect()
{
    CC_SAFE_RELEASE(m_parameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneExtraMapMonsterSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbHintMessageWindow", _ccbHintMessageWindow),
    };
}

bool CCBSceneExtraMapMonsterSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget == this && std::string(pMemberVariableName) == "_text_PossessNum") {
        MessageManager messages;
        return setLabel2NodeFromMessageLabel_("_text_PossessNum", "MESSAGE_POSSESS_NUM", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}

SEL_CCControlHandler CCBSceneExtraMapMonsterSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                  const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneExtraMapMonsterSelect::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedHintClose:", CCBSceneExtraMapMonsterSelect::pressedHintClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneExtraMapMonsterSelect::getScrollView() { return _ccbScrollView; }

void CCBSceneExtraMapMonsterSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneExtraMapMonsterSelect::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MONSTER_LIST");
        _ccbFooter->setAnimation(3);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneExtraMapMonsterSelect::pressedCaptionBack),
                                     menu_selector(CCBSceneExtraMapMonsterSelect::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_37_0", ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortVisible(true);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(5);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->initList(this, false, 0, kListKind);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(0, save()->getSaveOptionData().sortTarget);
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", save()->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(count);
    }
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
    m_bViewBox = true;
}

void CCBSceneExtraMapMonsterSelect::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneExtraMapMonsterSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneExtraMapMonsterSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        setTouchEnabled(false);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutExtraMap") {
        setTouchEnabled(false);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_parameter);
    }
}

void CCBSceneExtraMapMonsterSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getMoveFlag() ||
        _ccbScrollView->getTouchLockFlag() || icon->getKind() != CCSpriteMonsterIcon::kKindMonster ||
        icon->getUnselected() || m_leaving) {
        return;
    }
    playSE("se_00001");
    m_inventoryId = icon->getInventoryId();
    CC_SAFE_RELEASE(m_parameter);
    m_parameter = CCBSceneSendMonsterStart::createParameterFromInventoryId(m_inventoryId, g_mapId);
    m_parameter->retain();
    m_leaving = true;
    m_nextSceneName = "CCBSceneSendMonsterStart.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneOutExtraMap");
}

void CCBSceneExtraMapMonsterSelect::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = file ? file : "";
    if (m_nextSceneName == "CCBSceneQuest.ccbi") {
        runTimeline("SceneOutQuest");
    } else {
        runTimeline("SceneOut");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    }
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneExtraMapMonsterSelect::backScene() { changeScene("CCBSceneExtraMapList.ccbi"); }

void CCBSceneExtraMapMonsterSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneExtraMapMonsterSelect::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneExtraMapMonsterSelect::pressedFooterMenu(CCObject* target)
{
    playSE("se_00001");
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneExtraMapMonsterSelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView) {
        return;
    }
    playSE("se_00001");
    sortToNextTarget(_ccbScrollView, _ccbCaption);
}

void CCBSceneExtraMapMonsterSelect::pressedHintClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView) {
        return;
    }
    playSE("se_00003");
    if (_ccbHintMessageWindow) {
        _ccbHintMessageWindow->setVisible(false);
    }
}

void CCBSceneExtraMapMonsterSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}
