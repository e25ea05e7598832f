#include "ccb/scene/CCBScenePartyAllSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kPartyAllSelectSceneFile = "CCBScenePartyAllSelect.ccbi";
const char* const kPartyFile = "CCBSceneParty.ccbi";
constexpr int kPartyAllSelectCaptionIcon = 53;
constexpr int kPartyAllSelectSortImageSet = 0;
constexpr int kPartyAllSelectSortMode = 1;
constexpr int kListKind = 100;
constexpr float kDragRaise = 118.f;

void showCount(CCLabelBMFont* label, const char* format, int a, int b = 0)
{
    if (label) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, format, a, b);
        label->setString(buffer);
    }
}

} // namespace

std::vector<CCSpriteMonsterIcon*> CCBScenePartyAllSelect::m_selectList;
std::vector<int> CCBScenePartyAllSelect::m_selectInventoryIds;
bool CCBScenePartyAllSelect::m_changeMemberFlag = false;
SavePartyData CCBScenePartyAllSelect::m_partyData;

CCBScenePartyAllSelect::~CCBScenePartyAllSelect() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartyAllSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbLabelGetCoin", _ccbLabelGetCoin),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbLabelSelectCnt", _ccbLabelSelectCnt),
        boundMember("_ccbLabelSelect", _ccbLabelSelect),
        boundMember("_ccbLabelClear", _ccbLabelClear),
        boundMember("_ccbLabelOK", _ccbLabelOK),
    };
}

bool CCBScenePartyAllSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (BoxPickerScreen::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return box_scene::fillPickerMessageLabel(this, pMemberVariableName, pNode);
}

CCNode* CCBScenePartyAllSelect::getScrollView() { return _ccbScrollView; }

void CCBScenePartyAllSelect::onEnter()
{
    BoxPickerScreen::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePartyAllSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(footerTab());
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbReleseAll) {
        _ccbReleseAll->setVisible(false);
    }
    quietPopStatus();
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBScenePartyAllSelect::pressedCaptionBack),
                            menu_selector(CCBScenePartyAllSelect::pressedCaptionSort), "CCBSCENEPARTSCAPTION_24_0",
                            captionIcon(), "MS_T_BOX_PARTY_CHANGE_ALL");
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPartyAllSelectSortImageSet,
                                    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget);
    }
    enterList();
    if (_ccbScrollView && keepsListHeight() && CCDirector::sharedDirector()->getWinSize().height != 480.f &&
        CCDirector::sharedDirector()->getWinSize().height != 512.f) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = 363.f;
        _ccbScrollView->setViewSize(view);
    }
    m_selectList.clear();
    if (_ccbScrollView) {
        if (m_changeMemberFlag) {
            for (int id : m_selectInventoryIds) {
                if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(_ccbScrollView->getTagByInventoryId(id))) {
                    toggleIcon(icon, false);
                }
            }
            if (m_selectInventoryIds.empty()) {
                setButton(_ccbButtonClear, false);
                setButton(_ccbButtonOK, false);
            }
            m_selectInventoryIds.clear();
            m_changeMemberFlag = false;
        } else {
            for (int id : startingPicks()) {
                if (id < 0) {
                    continue;
                }
                if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(_ccbScrollView->getTagByInventoryId(id))) {
                    toggleIcon(icon, false);
                }
            }
        }
    }
    refresh();
    attachScrollBar();
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
    setTouchEnabled(false);
}

void CCBScenePartyAllSelect::onExit()
{
    leaveTouchesAndFooter();
    BoxPickerScreen::onExit();
}

void CCBScenePartyAllSelect::setTouchEnabled(bool enabled)
{
    BoxPickerScreen::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    setButton(_ccbButtonClear, enabled && !m_selectList.empty());
    setButton(_ccbButtonOK, enabled && !m_selectList.empty());
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

// ---- Picks ----

void CCBScenePartyAllSelect::toggleIcon(CCSpriteMonsterIcon* icon, bool playSound)
{
    // The picks restored on entry come while the list takes no touches.
    if (!_ccbScrollView || (playSound && !_ccbScrollView->isTouchEnabled())) {
        return;
    }
    if (_ccbScrollView->getMoveFlag() || icon->getUnselected()) {
        return;
    }
    auto picked = std::find_if(m_selectList.begin(), m_selectList.end(), [icon](CCSpriteMonsterIcon* pick) {
        return pick->getInventoryId() == icon->getInventoryId();
    });
    if (picked != m_selectList.end()) {
        if (playSound) {
            playSE("se_00001");
        }
        icon->removeChildByTag(kCountSpriteTag, true);
        icon->setIconColor(ccc3(255, 255, 255));
        m_selectList.erase(picked);
    } else if (static_cast<int>(m_selectList.size()) < kSelectMax) {
        m_selectList.push_back(icon);
        if (playSound) {
            playSE("se_00001");
        }
        icon->setBlackLayerVisible(true);
    }
    refresh();
}

void CCBScenePartyAllSelect::refreshCountSprites()
{
    int number = 0;
    for (CCSpriteMonsterIcon* icon : m_selectList) {
        ++number;
        icon->removeChildByTag(kCountSpriteTag, true);
        char file[64];
        if (number == 1) {
            std::snprintf(file, sizeof file, "images/layout/thmb_leader.png");
        } else {
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", number);
        }
        if (CCSprite* count = CCSprite::create(file)) {
            const CCSize size = icon->getContentSize();
            count->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
            icon->addChild(count, number == 1 ? 1 : 100, kCountSpriteTag);
        }
        icon->setIconColor(ccc3(128, 128, 128));
        icon->setBlackLayerVisible(true);
    }
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    const bool full = static_cast<int>(m_selectList.size()) >= kSelectMax;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon || icon->getUnselected() ||
            std::find(m_selectList.begin(), m_selectList.end(), icon) != m_selectList.end()) {
            continue;
        }
        icon->setIconColor(full ? ccc3(128, 128, 128) : ccc3(255, 255, 255));
        icon->setBlackLayerVisible(full);
    }
}

void CCBScenePartyAllSelect::refresh()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    showCount(_ccbLabelGetCoin, "%dG", 0);
    showCount(_ccbLabelSelectCnt, "%d/%d", static_cast<int>(m_selectList.size()), kSelectMax);
    showCount(_ccbLabelHaveCnt, "%d/%d", save->getMonsterDataNum(), player.boxMax);
    refreshCountSprites();
    showPickButtons(true, !m_selectList.empty());
}

// ---- Touches ----

bool CCBScenePartyAllSelect::tapHeld(CCBScenePartsIconListView* grid) const
{
    return grid->isTouchMoved() || grid->isScrolling();
}

CCPoint CCBScenePartyAllSelect::outsideTouchOffset(const CCPoint& offset) const { return offset + CCPoint(2.f, 2.f); }

CCSpriteMonsterIcon* CCBScenePartyAllSelect::iconUnderFinger(CCBScenePartsIconListView* grid, const CCPoint& point)
{
    const float raise = m_touchOffset.y + kDragRaise;
    CCArray* icons = grid->getThumbnailList();
    for (unsigned int i = 0; i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        CCRect box = icon->boundingBox();
        box.origin.y += raise;
        if (box.containsPoint(point) && icon->getInventoryId() != m_lastDragId) {
            return icon;
        }
    }
    return nullptr;
}

void CCBScenePartyAllSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView || _ccbScrollView->isTouchMoved() || _ccbScrollView->isScrolling() ||
        !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    m_selectInventoryIds.clear();
    for (CCSpriteMonsterIcon* pick : m_selectList) {
        m_selectInventoryIds.push_back(pick->getInventoryId());
    }
    m_selectList.clear();
    m_changeMemberFlag = true;
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatusPage(icon->getInventoryId(), ownSceneFile());
}

// ---- Buttons ----

void CCBScenePartyAllSelect::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled() || m_selectList.empty()) {
        return;
    }
    playSE("se_00001");
    commitPicks();
    clearStatics();
    changeScene(editorFile());
}

void CCBScenePartyAllSelect::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
}

void CCBScenePartyAllSelect::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    playSE("se_00003");
    clearStatics();
    setKeypadEnabled(false);
    changeScene(editorFile());
}

void CCBScenePartyAllSelect::backScene() { changeScene(editorFile()); }

// ---- What the party editor of this picker decides ----

const char* CCBScenePartyAllSelect::ownSceneFile() const { return kPartyAllSelectSceneFile; }

const char* CCBScenePartyAllSelect::editorFile() const { return kPartyFile; }

int CCBScenePartyAllSelect::captionIcon() const { return kPartyAllSelectCaptionIcon; }

void CCBScenePartyAllSelect::enterList()
{
    box_scene::enterGrid(_ccbScrollView, this, kPartyAllSelectSortMode, kListKind, 280.f, 310.f, 363.f, false);
}

std::vector<int> CCBScenePartyAllSelect::startingPicks() const
{
    std::vector<int> ids;
    for (int position = 0; position < CCBSceneParty::kPlaceCount; ++position) {
        ids.push_back(m_partyData.place(position));
    }
    return ids;
}

void CCBScenePartyAllSelect::commitPicks() { CCBSceneParty::changeMember(std::vector<CCSpriteMonsterIcon*>(m_selectList)); }

void CCBScenePartyAllSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
        setKeypadEnabled(true);
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBScenePartyAllSelect::openOwnSortDialog()
{
    openSortDialog();
    setFooterMenuEnabled(false);
}

int CCBScenePartyAllSelect::stepSortOrder(CCBScenePartsIconListView* grid)
{
    const int target = grid->toggleList();
    refresh();
    return target;
}

int CCBScenePartyAllSelect::sortImageSet() const { return kPartyAllSelectSortImageSet; }

void CCBScenePartyAllSelect::pressedDialogButtonName(const std::string& name)
{
    BoxPickerScreen::pressedDialogButtonName(name);
    const int target = box_scene::sortTargetOfButton(name);
    if (target >= 0 && _ccbCaption) {
        _ccbCaption->setToggleImage(kPartyAllSelectSortImageSet, target);
    }
    if (name == "dialog_sort_close") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
        refresh();
    }
}

void CCBScenePartyAllSelect::pressedFooterMenu(CCObject* target)
{
    clearStatics();
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

// ---- Leaving ----

void CCBScenePartyAllSelect::clearStatics()
{
    m_selectList.clear();
    m_selectInventoryIds.clear();
    m_changeMemberFlag = false;
}

void CCBScenePartyAllSelect::changeScene(const char* name)
{
    m_nextSceneName = name ? name : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortVisible(true);
    }
}

void CCBScenePartyAllSelect::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}

void CCBScenePartyAllSelect::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    box_scene::applyNewMarkCheck(this, response);
    openNextScene();
}

void CCBScenePartyAllSelect::completedAnimationSequenceNamed(const char* name)
{
    BoxPickerScreen::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        refresh();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad") {
        if (!box_scene::sendNewMarkCheck(this, callfuncND_selector(CCBScenePartyAllSelect::onCheckMonsterCompleted))) {
            openNextScene();
        }
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}
