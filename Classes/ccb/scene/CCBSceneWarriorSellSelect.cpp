#include "ccb/scene/CCBSceneWarriorSellSelect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsWarriorSellList.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

std::list<int> CCBSceneWarriorSellSelect::m_sellSelectList;
std::vector<int> CCBSceneWarriorSellSelect::s_SelectTags;
bool CCBSceneWarriorSellSelect::s_changeMemberFlag = false;
int CCBSceneWarriorSellSelect::selledMonsterSpriteTag = -1;

namespace {

const char* const kSceneFile = "CCBSceneWarriorSell.ccbi";
const char* const kStatusFile = "CCBSceneStatus.ccbi";
constexpr int kSortMode = 4;
constexpr int kListKind = 300;
constexpr int kSortImageSet = 5;
constexpr int kCaptionIcon = 4;
constexpr float kDragRaise = 118.f;
const ccColor3B kYellow = {255, 255, 0};
const char* const kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";

std::string text(const char* key) { return CCLocalizedString(key, ""); }

std::string printf1(const char* format, int a)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

std::string printf2(const char* format, int a, int b)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

void setLabel(CCLabelTTF* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
        button->setTouchEnabled(enabled);
    }
}

int ownedCoin()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.coin;
}

bool reachesCap(int coin, int gold)
{
    return static_cast<long long>(coin) + gold >= CCBSceneWarriorSellSelect::kGoldCap;
}

} // namespace

void CCBSceneWarriorSellSelect::clearSelectIds()
{
    s_SelectTags.clear();
    s_changeMemberFlag = false;
}

CCBSceneWarriorSellSelect::~CCBSceneWarriorSellSelect()
{
    for (DialogObj* dialog : {m_warningDialog, m_sellDialog, m_finishDialog}) {
        if (dialog && dialog->getDelegate() == this) {
            dialog->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(dialog);
    }
    CC_SAFE_RELEASE(m_statusParameter);
    CCObject* members[] = {_ccbScrollView, _ccbScenePartsPopStatus, _ccbLabelGetCoin, _ccbLabelHaveCnt,
                           _ccbLabelSelectCnt, _ccbLabelSelect, _ccbLabelClear, _ccbLabelOK, _countLabel,
                           _ccbButtonOK, _ccbButtonClear, _ccbButtonChange, m_ccbScrollBar, _ccbCaption,
                           _ccbSpriteScrollLock, _ccbFrame, _ccbReleseAll, _ccbChange};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

SEL_CCControlHandler CCBSceneWarriorSellSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneWarriorSellSelect::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneWarriorSellSelect::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBSceneWarriorSellSelect::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", CCBSceneWarriorSellSelect::pressedClear);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChange:", CCBSceneWarriorSellSelect::pressedChange);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneWarriorSellSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScrollView", CCBScenePartsWarriorSellList, _ccbScrollView);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScenePartsPopStatus", CCBScenePartsPopStatus, _ccbScenePartsPopStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelGetCoin", CCLabelTTF, _ccbLabelGetCoin);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelHaveCnt", CCLabelTTF, _ccbLabelHaveCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelSelectCnt", CCLabelTTF, _ccbLabelSelectCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelSelect", CCLabelTTF, _ccbLabelSelect);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelClear", CCLabelTTF, _ccbLabelClear);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelOK", CCLabelTTF, _ccbLabelOK);
    CCB_SCENE_MEMBER_GLUE(this, "_countLabel", CCLabelTTF, _countLabel);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonOK", CCControlButton, _ccbButtonOK);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonClear", CCControlButton, _ccbButtonClear);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonChange", CCControlButton, _ccbButtonChange);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteScrollLock", CCSpriteButtonBase, _ccbSpriteScrollLock);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbFrame", CCNode, _ccbFrame);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbReleseAll", CCNode, _ccbReleseAll);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbChange", CCNode, _ccbChange);
    return box_scene::fillPickerMessageLabel(this, pMemberVariableName, pNode);
}

CCNode* CCBSceneWarriorSellSelect::getScrollView() { return _ccbScrollView; }

void CCBSceneWarriorSellSelect::setTouchEnabled(bool enabled) { CCBSceneIconList::setTouchEnabled(enabled); }

void CCBSceneWarriorSellSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneWarriorSellSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_SALES");
        _ccbFooter->setAnimation(2);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    applySortImage(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetMonsterSell);
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneWarriorSellSelect::pressedCaptionBack),
                            menu_selector(CCBSceneWarriorSellSelect::pressedCaptionSort),
                            "CCBSCENEPARTSCAPTION_35_0", kCaptionIcon, "MS_T_BOX_MONSTER_SELL");
    box_scene::enterGrid(_ccbScrollView, this, kSortMode, kListKind, 225.f, 255.f);
    m_sellSelectList.clear();
    if (s_changeMemberFlag && !s_SelectTags.empty()) {
        for (int tag : s_SelectTags) {
            addThumbnailCountSprite(tag, false);
        }
        m_selectMode = true;
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_36_0").c_str());
        }
    }
    clearSelectIds();
    refresh();
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarAttached = true;
    }
    setTouchEnabled(false);
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
}

void CCBSceneWarriorSellSelect::onExit()
{
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneWarriorSellSelect::applySortImage(int target)
{
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kSortImageSet, target);
    }
}

// ---- Selection ----

std::vector<CCSpriteMonsterIcon*> CCBSceneWarriorSellSelect::chosenIcons() const
{
    std::vector<CCSpriteMonsterIcon*> icons;
    if (!_ccbScrollView) {
        return icons;
    }
    for (int tag : m_sellSelectList) {
        if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
            icons.push_back(icon);
        }
    }
    return icons;
}

int CCBSceneWarriorSellSelect::getSellGold() const
{
    int gold = 0;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        MasterMonsterData master;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(icon->getMonsterID(), &master);
        gold += KvCommon::calcSellValue(master.price, icon->getLevel());
    }
    return gold;
}

bool CCBSceneWarriorSellSelect::checkMaterialRarity() const
{
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        if (icon->getRarity() > 3) {
            return true;
        }
    }
    return false;
}

picojson::object CCBSceneWarriorSellSelect::createSellBody() const
{
    picojson::array ids;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        ids.emplace_back(printf1("%04d", icon->getInventoryId()));
    }
    picojson::object sell;
    if (!ids.empty()) {
        sell["character"] = picojson::value(ids);
    }
    const long long money =
        std::min(static_cast<long long>(ownedCoin()) + getSellGold(), static_cast<long long>(kGoldCap));
    picojson::object player;
    player["money"] = picojson::value(static_cast<double>(money));
    picojson::object body;
    body["sell"] = picojson::value(sell);
    body["player"] = picojson::value(player);
    return body;
}

void CCBSceneWarriorSellSelect::addThumbnailCountSprite(int tag, bool playSound)
{
    if (static_cast<int>(m_sellSelectList.size()) >= kSelectMax || !_ccbScrollView) {
        return;
    }
    m_sellSelectList.push_back(tag);
    CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag);
    if (icon && !icon->getUnselected()) {
        if (playSound) {
            playSE("se_00001");
        }
        _ccbScrollView->markPicked(icon, static_cast<int>(m_sellSelectList.size()));
    }
}

void CCBSceneWarriorSellSelect::removeThumbnailCountSprite(int tag)
{
    m_sellSelectList.remove(tag);
    if (CCSpriteMonsterIcon* icon = _ccbScrollView ? _ccbScrollView->getThumbnailByTag(tag) : nullptr) {
        _ccbScrollView->unmarkPicked(icon);
    }
}

void CCBSceneWarriorSellSelect::refreshThumbnailCountSprite()
{
    if (selledMonsterSpriteTag != -1) {
        removeThumbnailCountSprite(selledMonsterSpriteTag);
        selledMonsterSpriteTag = -1;
    }
    if (!_ccbScrollView) {
        return;
    }
    int place = 0;
    for (int tag : m_sellSelectList) {
        ++place;
        if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
            _ccbScrollView->markPicked(icon, place);
        }
    }
    _ccbScrollView->shadeUnpicked(static_cast<int>(m_sellSelectList.size()) >= kSelectMax);
}

void CCBSceneWarriorSellSelect::setOkAndClearEnabled(bool enabled)
{
    setButton(_ccbButtonClear, enabled);
    setButton(_ccbButtonOK, enabled);
}

void CCBSceneWarriorSellSelect::refresh()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    const int owned = save->getMonsterDataNum();
    setLabel(_ccbLabelGetCoin, printf1("%dG", getSellGold()));
    setLabel(_ccbLabelSelectCnt, printf2("%d/%d", static_cast<int>(m_sellSelectList.size()), kSelectMax));
    setLabel(_ccbLabelHaveCnt, printf2("%d/%d", owned, player.boxMax));
    setLabel(_countLabel, DataTextFormat::format(text("CCBSCENEWARRIORSELLSELECT_1043_0"),
                                                 {static_cast<int64_t>(owned), static_cast<int64_t>(player.boxMax)}));
    refreshThumbnailCountSprite();
    setOkAndClearEnabled(!m_sellSelectList.empty());
    if (_ccbReleseAll) {
        _ccbReleseAll->setVisible(m_selectMode);
    }
    if (_ccbButtonChange) {
        _ccbButtonChange->setTouchEnabled(!m_selectMode);
    }
    if (_ccbChange) {
        _ccbChange->setVisible(!m_selectMode);
    }
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
}

void CCBSceneWarriorSellSelect::clearSelection()
{
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        _ccbScrollView->unmarkPicked(icon);
    }
    m_sellSelectList.clear();
}

// ---- Touches ----

void CCBSceneWarriorSellSelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    if (!isTouchEnabled() || !_ccbScrollView) {
        return;
    }
    m_touchOffset = _ccbScrollView->getContentOffset();
    if (m_scrollLock) {
        m_dragging = true;
    }
    if (sender == _ccbSpriteScrollLock || !touch) {
        return;
    }
    // A touch outside the grid's window counts as moved at its end.
    CCPoint origin;
    for (CCNode* node = _ccbScrollView; node; node = node->getParent()) {
        origin = origin + node->getPosition();
    }
    const CCSize view = _ccbScrollView->getViewSize();
    if (!CCRect(origin.x, origin.y, view.width, view.height).containsPoint(touch->getLocation())) {
        m_touchOffset = m_touchOffset * 2.f + CCPoint(2.f, 2.f);
    }
}

void CCBSceneWarriorSellSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    if (!isTouchEnabled() || !_ccbScrollView || _ccbScrollView->getMoveFlag()) {
        return;
    }
    const CCPoint offset = _ccbScrollView->getContentOffset();
    if (std::abs(offset.x - m_touchOffset.x) > 1.f && std::abs(offset.y - m_touchOffset.y) > 1.f) {
        return;
    }
    m_dragging = false;
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() == kScrollLockTag) {
        toggleScrollLock();
        return;
    }
    if (!m_selectMode && !m_scrollLock) {
        eventLongTimeTouch(sender);
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (icon && icon->getInventoryId() == m_firstDragId) {
        m_firstDragId = -1;  // the drag toggled it already
        return;
    }
    if (icon) {
        toggleIcon(icon);
    }
}

void CCBSceneWarriorSellSelect::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragging = true;
    }
}

void CCBSceneWarriorSellSelect::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    (void)event;
    auto* touch = touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr;
    if (!m_scrollLock || !touch || !_ccbScrollView || !_ccbScrollView->getThumbnailList()) {
        return;
    }
    // The icons' boxes are in the grid's content; this scene file puts the grid 118 points up.
    CCSpriteMonsterIcon* icon =
        box_scene::iconUnderDrag(_ccbScrollView, touch->getLocation(), kDragRaise, m_lastDragId);
    if (!icon) {
        return;
    }
    toggleIcon(icon);
    m_lastDragId = icon->getInventoryId();
    if (m_firstDragId == -1) {
        m_firstDragId = m_lastDragId;
    }
}

void CCBSceneWarriorSellSelect::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    m_dragging = false;
    m_lastDragId = -1;
    m_firstDragId = -1;
}

void CCBSceneWarriorSellSelect::toggleIcon(CCSpriteMonsterIcon* icon)
{
    if (!_ccbScrollView->isTouchEnabled() || _ccbScrollView->getTouchLockFlag() || _ccbScrollView->getMoveFlag() ||
        icon->getUnselected()) {
        return;
    }
    const int tag = icon->getTag();
    if (std::find(m_sellSelectList.begin(), m_sellSelectList.end(), tag) != m_sellSelectList.end()) {
        playSE("se_00001");
        removeThumbnailCountSprite(tag);
    } else {
        addThumbnailCountSprite(tag, true);
    }
    refresh();
}

void CCBSceneWarriorSellSelect::toggleScrollLock()
{
    m_scrollLock = !m_scrollLock;
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(m_scrollLock);
    }
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setTexture(m_scrollLock ? "images/layout/scroll_button_on.png"
                                                      : "images/layout/scroll_button_off.png");
    }
}

void CCBSceneWarriorSellSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->getTouchLockFlag() || _ccbScrollView->getMoveFlag()) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    int tag = -1;
    if (!icon->getUnselected() &&
        std::find(m_sellSelectList.begin(), m_sellSelectList.end(), icon->getTag()) != m_sellSelectList.end()) {
        tag = icon->getTag();
    }
    s_SelectTags.insert(s_SelectTags.end(), m_sellSelectList.begin(), m_sellSelectList.end());
    s_changeMemberFlag = true;
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterForSell(icon->getInventoryId(), tag, kSceneFile, "SceneIdle", false);
    m_statusParameter->retain();
    m_nextSceneName = kStatusFile;
    _ccbScrollView->setTouchEnabled(false);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneToStatus");
    }
    playSE("se_00001");
}

void CCBSceneWarriorSellSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarAttached && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Buttons ----

void CCBSceneWarriorSellSelect::pressedChange(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_36_0").c_str());
    }
    m_selectMode = true;
    refresh();
}

void CCBSceneWarriorSellSelect::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    clearSelection();
    refresh();
    playSE("se_00001");
}

void CCBSceneWarriorSellSelect::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_selectMode) {
        m_selectMode = false;
        clearSelection();
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_35_0").c_str());
        }
        refresh();
    } else {
        playSE("se_00003");
        backScene();
    }
    if (m_supportMessage) {
        m_supportMessage->setVisible(false);
    }
    if (TutorialManager::sharedTutorialManager()->getFirstSellStep() == -1) {
        TutorialManager::sharedTutorialManager()->setFirstSellStep(0);
    }
}

void CCBSceneWarriorSellSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneWarriorSellSelect::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneWarriorSellSelect::backScene() { changeScene("CCBSceneMonster.ccbi"); }

void CCBSceneWarriorSellSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    auto open = [](DialogObj* dialog) { return dialog && dialog->isOpen(); };
    if (open(m_warningDialog)) {
        pressedDialogButtonName("warning_no");
    } else if (open(m_sellDialog)) {
        pressedDialogButtonName("no");
    } else if (open(m_finishDialog)) {
        pressedDialogButtonName("ok");
    } else if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
    } else {
        if (m_selectMode) {
            setKeypadEnabled(true);
        }
        pressedBack(nullptr, 0);
        return;
    }
    setKeypadEnabled(true);
}

void CCBSceneWarriorSellSelect::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    setFooterMenuEnabled(false);
    if (checkMaterialRarity()) {
        openWarningDialog();
    } else {
        openSellDialog();
    }
    playSE("se_00001");
}

void CCBSceneWarriorSellSelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openMonsterSellSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        applySortImage(_ccbScrollView->toggleList());
    }
}

void CCBSceneWarriorSellSelect::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneWarriorSellSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

// ---- Dialogs ----

std::vector<CCSpriteMonsterIcon*> CCBSceneWarriorSellSelect::chosenIconsForDialog()
{
    std::vector<CCSpriteMonsterIcon*> icons;
    for (CCSpriteMonsterIcon* chosen : chosenIcons()) {
        MonsterParameter parameter;
        if (!parameter.getMonsterParameterFromInventoryId(chosen->getInventoryId())) {
            continue;
        }
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false)) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void CCBSceneWarriorSellSelect::openWarningDialog()
{
    const std::string gold = printf1("%d", getSellGold()) + "G";
    if (m_warningDialog) {
        if (auto* item = dynamic_cast<DialogItemTextObj*>(m_warningDialog->getObjFromitemId("info_3"))) {
            item->setString(gold.c_str());
        }
    } else {
        m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_warningDialog->retain();
        m_warningDialog->setPosition(CCPoint(160, 240));
        m_warningDialog->setDelegate(this);
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1268_0"), kDialogItemAlignLeft,
                                       kDialogItemAlignLeft, kYellow, "info_1");
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1270_0"), ccWHITE, "info_2");
        m_warningDialog->addItemString(gold, kYellow, "info_3");
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1272_0"), kDialogItemAlignLeft,
                                       kDialogItemAlignLeft, ccWHITE, "info_4");
        DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "warning_no", kBlueButton},
                                           {text("DIALOGITEMTEXT_131_0"), "warning_yes", kStrongButton}};
        m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
        addChild(m_warningDialog, 1);
    }
    m_warningDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::openSellDialog()
{
    dropDialog(m_sellDialog);
    m_sellDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_sellDialog->retain();
    m_sellDialog->setPosition(CCPoint(160, 240));
    m_sellDialog->setDelegate(this);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_41_0"), kYellow, "title");
    m_sellDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    m_sellDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1340_0"), kDialogItemAlignLeft, kDialogItemAlignLeft,
                                ccWHITE, "info_1");
    if (reachesCap(ownedCoin(), getSellGold())) {
        m_sellDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1352_0"), kDialogItemAlignLeft,
                                    kDialogItemAlignLeft, kYellow, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    m_sellDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_sellDialog, 1);
    m_sellDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::openFinishDialog()
{
    dropDialog(m_finishDialog);
    m_finishDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_finishDialog->retain();
    m_finishDialog->setPosition(CCPoint(160, 240));
    m_finishDialog->setDelegate(this);
    m_finishDialog->addItemTitleString(text("CCBSCENEWARRIORSELLSELECT_1388_0"), kYellow, "title");
    m_finishDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    const int gold = getSellGold();
    m_finishDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1402_0") + printf1("%d", gold) + " " +
                                      text("CCBSCENEWARRIORSELLSELECT_1402_1"),
                                  kDialogItemAlignLeft, kDialogItemAlignLeft, ccWHITE, "info_1");
    if (reachesCap(ownedCoin(), gold)) {
        m_finishDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1414_0"), kDialogItemAlignLeft,
                                      kDialogItemAlignLeft, kYellow, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneWarriorSellSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "warning_yes") {
        m_warningDialog->close();
        openSellDialog();
        playSE("se_00002");
    } else if (name == "warning_no") {
        m_warningDialog->close();
        setTouchEnabled(true);
        setFooterMenuEnabled(true);
        playSE("se_00003");
    } else if (name == "yes" && m_sellDialog) {
        setTouchEnabled(false);
        setKeypadEnabled(false);
        m_sellDialog->close();
        playSE("se_00002");
        const picojson::object body = createSellBody();
        httpRequest("box/sell", &body, this, callfuncND_selector(CCBSceneWarriorSellSelect::onHttpRequestCompleted));
        playSE("se_00001");
    } else if (name == "no" && m_sellDialog) {
        m_sellDialog->close();
        setTouchEnabled(true);
        setFooterMenuEnabled(true);
        playSE("se_00003");
    } else if (name == "ok" && m_finishDialog) {
        m_finishDialog->close();
        setTouchEnabled(true);
        setKeypadEnabled(true);
        playSE("se_00001");
        m_sellSelectList.clear();
        box_scene::saveScrollState(_ccbScrollView);
        CCBSceneManager::sharedCCBSceneManager()->openScene(kSceneFile, "SceneIdle", nullptr);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setTouchEnabled(true);
    } else if (name == "dialog_sort_close") {
        setFooterMenuEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        refresh();
    } else if (name.compare(0, 12, "dialog_sort_") == 0 && _ccbScrollView) {
        applySortImage(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetMonsterSell);
    }
}

// ---- Replies ----

void CCBSceneWarriorSellSelect::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setKeypadEnabled(true);
        return;
    }
    updateServerData(&reply);
    openFinishDialog();
    setKeypadEnabled(true);
    saveLocalData(&reply);
}

void CCBSceneWarriorSellSelect::saveLocalData(KvHttpResponseData* response)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.coin = JsonRead::numOr(JsonRead::asObject(response->getRoot()), "gold", player.coin);
    Achievement::unlockAchievementGold(player.coin);
    save->setPlayerData(&player);
    picojson::array sold;
    response->getArrayObject(sold, "character");
    for (const picojson::value& id : sold) {
        save->removeMonsterDataFromInventoryId(std::atoi(id.to_str().c_str()));
    }
}

// ---- The first-sale guide ----

void CCBSceneWarriorSellSelect::initTutorial()
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_SELL) != 0 ||
        tutorial->getFirstSellStep() != 0) {
        return;
    }
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    setFooterMenuEnabled(false);
    if (_ccbButtonChange) {
        _ccbButtonChange->setVisible(false);
        _ccbButtonChange->setEnabled(false);
    }
    if (_ccbChange) {
        _ccbChange->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbReleseAll) {
        _ccbReleseAll->setVisible(false);
    }
    setKeypadEnabled(false);
    if (!m_supportMessage) {
        m_supportMessage = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
        if (!m_supportMessage) {
            return;
        }
        m_supportMessage->setAnchorPoint(CCPoint(0, 0));
        m_supportMessage->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2.f,
                                              _ccbFrame ? _ccbFrame->getPositionY() : 0.f));
        addChild(m_supportMessage);
    }
    m_supportMessage->showMessage(33);
    tutorial->setFirstSellStep(-1);
}

bool CCBSceneWarriorSellSelect::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_supportMessage && m_supportMessage->isVisible() && !m_supportMessage->nextMessage()) {
        setTouchEnabled(false);
        setKeypadEnabled(false);
        m_supportMessage->setVisible(false);
        picojson::object body;
        body["sell"] = picojson::value(1.0);
        httpRequest("firsttutorial/update_first_sell_tutorial_flg", &body, this,
                    callfuncND_selector(CCBSceneWarriorSellSelect::onTutorialFlagCompleted));
    }
    return false;
}

void CCBSceneWarriorSellSelect::onTutorialFlagCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager::sharedSaveDataManager()->setFirstTutorialState(FIRST_TUTORIAL_SELL, 1);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    enableChangeButtonForFirtSell();
    refresh();
}

void CCBSceneWarriorSellSelect::enableChangeButtonForFirtSell()
{
    if (_ccbButtonChange) {
        _ccbButtonChange->setVisible(true);
        _ccbButtonChange->setEnabled(true);
    }
    if (_ccbChange) {
        _ccbChange->setVisible(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

// ---- Leaving ----

void CCBSceneWarriorSellSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(m_nextSceneName == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                                      : "SceneOut");
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneWarriorSellSelect::openNextScene(CCObject* parameter)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, parameter);
}

void CCBSceneWarriorSellSelect::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!isResponseError(&reply)) {
        updateServerData(&reply);
        box_scene::clearNewMarks();
    }
    openNextScene(nullptr);
}

void CCBSceneWarriorSellSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (!m_sellSelectList.empty()) {
            setButton(_ccbButtonClear, true);
        } else {
            setOkAndClearEnabled(false);
        }
        initTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad") {
        if (box_scene::anyNewMonster()) {
            picojson::object body;
            httpRequest("box/check_monster", &body, this,
                        callfuncND_selector(CCBSceneWarriorSellSelect::onCheckMonsterCompleted));
            return;
        }
        openNextScene(nullptr);
    } else if (timeline == "SceneToStatus") {
        openNextScene(m_statusParameter);
    }
}
