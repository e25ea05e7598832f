#include "ccb/scene/CCBSceneMonsterList.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

bool CCBSceneMonsterList::m_bViewBox = false;

namespace {

const char* const kMonsterListSceneFile = "CCBSceneMonsterList.ccbi";
const char* const kStatusFile = "CCBSceneStatus.ccbi";
constexpr int kMonsterListSortMode = 1;
constexpr int kListKind = 500;
constexpr int kMonsterListSortImageSet = 0;
constexpr int kMonsterListCaptionIcon = 5;

} // namespace

CCBSceneMonsterList::~CCBSceneMonsterList()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneMonsterList::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneMonsterList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneMonsterList::getScrollView() { return _ccbScrollView; }

void CCBSceneMonsterList::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneMonsterList::onEnter()
{
    CCBSceneIconList::onEnter();
    m_bViewBox = true;
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneMonsterList::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MONSTER_LIST");
        _ccbFooter->setAnimation(2);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneMonsterList::pressedCaptionBack),
                            menu_selector(CCBSceneMonsterList::pressedCaptionSort), "CCBSCENEPARTSCAPTION_37_0",
                            kMonsterListCaptionIcon, "MS_T_BOX_MONSTER_LIST");
    box_scene::enterGrid(_ccbScrollView, this, kMonsterListSortMode, kListKind, 275.f, 305.f);
    if (_ccbCaption && _ccbScrollView) {
        _ccbCaption->setToggleImage(kMonsterListSortImageSet, _ccbScrollView->getSavedSortTarget());
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", KvSaveDataManager::sharedSaveDataManager()->getMonsterDataNum(),
                      player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarAttached = true;
    }
    setTouchEnabled(false);
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(false);
    }
}

void CCBSceneMonsterList::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneMonsterList::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneMonsterList::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneMonsterList::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarAttached && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneMonsterList::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getTouchLockFlag() ||
        _ccbScrollView->getMoveFlag() || !icon || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    playSE("se_00001");
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), kMonsterListSceneFile, "SceneIdle", false);
    m_statusParameter->retain();
    changeScene(kStatusFile);
}

void CCBSceneMonsterList::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
    }
}

void CCBSceneMonsterList::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneMonsterList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setTouchEnabled(true);
        runTimeline("SceneIn");
    } else if (name == "dialog_sort_close") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
    } else if (name.compare(0, 12, "dialog_sort_") == 0 && _ccbCaption && _ccbScrollView) {
        _ccbCaption->setToggleImage(kMonsterListSortImageSet, _ccbScrollView->getSavedSortTarget());
    }
}

void CCBSceneMonsterList::backScene() { changeScene("CCBSceneMonster.ccbi"); }

void CCBSceneMonsterList::pressedFooterMenu(CCObject* target)
{
    setTouchEnabled(false);
    setControlsEnabled(false);
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneMonsterList::setControlsEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(enabled);
    }
}

void CCBSceneMonsterList::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    setControlsEnabled(false);
    m_nextSceneName = file ? file : "";
    if (m_nextSceneName == kStatusFile) {
        runTimeline("SceneToStatus");
        return;
    }
    if (box_scene::anyNewMonster()) {
        picojson::object body;
        httpRequest("box/check_monster", &body, this, callfuncND_selector(CCBSceneMonsterList::onCheckMonsterCompleted));
        return;
    }
    playOut();
}

void CCBSceneMonsterList::playOut()
{
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneMonsterList::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!isResponseError(&reply)) {
        updateServerData(&reply);
        box_scene::clearNewMarks();
    }
    playOut();
}

void CCBSceneMonsterList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}
