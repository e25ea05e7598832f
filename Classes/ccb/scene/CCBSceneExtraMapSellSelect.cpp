#include "ccb/scene/CCBSceneExtraMapSellSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/ExtraMapSteps.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kSceneFile = "CCBSceneExtraMapSell.ccbi";
constexpr int kListKind = 900;
constexpr int kSortImageSet = 2;
constexpr float kDragRaise = 118.f;
const ccColor3B kYellow = {255, 255, 0};
const char* const kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kSortButtons[] = {"dialog_sort_map_rank", "dialog_sort_map_get_time", "dialog_sort_map_mtype",
                                    "dialog_sort_map_type", "dialog_sort_map_lib"};

std::string text(const char* key) { return CCLocalizedString(key, ""); }

std::string printInts(const char* format, int a, int b = 0)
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
    return static_cast<long long>(coin) + gold >= CCBSceneExtraMapSellSelect::kGoldCap;
}

} // namespace

CCBSceneExtraMapSellSelect::~CCBSceneExtraMapSellSelect()
{
    for (DialogObj* dialog : {m_warningDialog, m_sellDialog, m_finishDialog}) {
        if (dialog && dialog->getDelegate() == this) {
            dialog->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(dialog);
    }
    CCObject* members[] = {_ccbScrollView,  _ccbCaption,        _ccbSpriteScrollLock, _ccbFrame,
                           _ccbScenePartsPopStatus, _ccbLabelGetCoin, _ccbLabelHaveCnt, _ccbLabelSelectCnt,
                           _ccbButtonOK,    _ccbButtonClear,    _ccbButtonChange,     m_ccbScrollBar,
                           _ccbReleseAll,   _ccbChange,         _ccbLabelSelect,      _ccbLabelClear,
                           _ccbLabelOK,     _ccbPrice,          _mapName,             _mapIcon,
                           _popupWindow};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

SEL_CCControlHandler CCBSceneExtraMapSellSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneExtraMapSellSelect::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneExtraMapSellSelect::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBSceneExtraMapSellSelect::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", CCBSceneExtraMapSellSelect::pressedClear);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChange:", CCBSceneExtraMapSellSelect::pressedChange);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneExtraMapSellSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScrollView", CCBScenePartsExtraMapSellList, _ccbScrollView);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScenePartsPopStatus", CCBScenePartsPopStatus, _ccbScenePartsPopStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelGetCoin", CCLabelTTF, _ccbLabelGetCoin);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelHaveCnt", CCLabelTTF, _ccbLabelHaveCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelSelectCnt", CCLabelTTF, _ccbLabelSelectCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelSelect", CCLabelTTF, _ccbLabelSelect);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelClear", CCLabelTTF, _ccbLabelClear);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelOK", CCLabelTTF, _ccbLabelOK);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPrice", CCLabelTTF, _ccbPrice);
    CCB_SCENE_MEMBER_GLUE(this, "_mapName", CCLabelTTF, _mapName);
    CCB_SCENE_MEMBER_GLUE(this, "_mapIcon", CCSprite, _mapIcon);
    CCB_SCENE_MEMBER_GLUE(this, "_popupWindow", CCNode, _popupWindow);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonOK", CCControlButton, _ccbButtonOK);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonClear", CCControlButton, _ccbButtonClear);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonChange", CCControlButton, _ccbButtonChange);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteScrollLock", CCSpriteButtonBase, _ccbSpriteScrollLock);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbFrame", CCNode, _ccbFrame);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbReleseAll", CCNode, _ccbReleseAll);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbChange", CCNode, _ccbChange);
    return false;
}

CCNode* CCBSceneExtraMapSellSelect::getScrollView() { return _ccbScrollView; }

CCBSceneExtraMapSellSelect::Texts CCBSceneExtraMapSellSelect::texts() const
{
    return {"MS_F_EXTRAMAP_SALES", "CCBSCENEPARTSCAPTION_73_0", 31, "MS_T_SHOP_MAP_SELL"};
}

void CCBSceneExtraMapSellSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    const Texts shown = texts();
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneExtraMapSellSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText(shown.marquee);
        _ccbFooter->setAnimation(3);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kSortImageSet,
                                    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetExtraMap);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneExtraMapSellSelect::pressedCaptionBack),
                            menu_selector(CCBSceneExtraMapSellSelect::pressedCaptionSort), shown.caption,
                            shown.captionIcon, shown.guide);
    selection().clear();
    box_scene::enterGrid(_ccbScrollView, this, 0, kListKind, 230.f, 260.f);
    prepareSelection();
    refresh();
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarAttached = true;
    }
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
}

void CCBSceneExtraMapSellSelect::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneExtraMapSellSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    // OK and clear stay off without a selection.
    setButton(_ccbButtonClear, enabled && !selection().empty());
    setButton(_ccbButtonOK, enabled && !selection().empty());
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setEnabled(enabled);
    }
    setFooterMenuEnabled(enabled);
}

void CCBSceneExtraMapSellSelect::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

// ---- Selection ----

std::vector<CCSpriteMonsterIcon*> CCBSceneExtraMapSellSelect::chosenIcons() const
{
    std::vector<CCSpriteMonsterIcon*> icons;
    for (int tag : selection()) {
        if (CCSpriteMonsterIcon* icon = _ccbScrollView ? _ccbScrollView->getThumbnailByTag(tag) : nullptr) {
            icons.push_back(icon);
        }
    }
    return icons;
}

int CCBSceneExtraMapSellSelect::calcGetCoin() const
{
    int gold = 0;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        MasterExtraQuestData kind;
        KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(icon->getMonsterID(), &kind);
        gold += KvCommon::calcSellValue(kind.sale_price, 1);
    }
    return gold;
}

bool CCBSceneExtraMapSellSelect::checkMaterialRarity() const
{
    const std::vector<CCSpriteMonsterIcon*> icons = chosenIcons();
    return std::any_of(icons.begin(), icons.end(), [](CCSpriteMonsterIcon* icon) { return icon->getRarity() > 3; });
}

picojson::object CCBSceneExtraMapSellSelect::createSellBody() const
{
    picojson::array ids;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        ids.emplace_back(printInts("%d", icon->getInventoryId()));
    }
    picojson::object sell;
    if (!ids.empty()) {
        sell["extramap"] = picojson::value(ids);
    }
    const long long money =
        std::min(static_cast<long long>(ownedCoin()) + calcGetCoin(), static_cast<long long>(kGoldCap));
    picojson::object player;
    player["money"] = picojson::value(static_cast<double>(money));
    picojson::object body;
    body["sell"] = picojson::value(sell);
    body["player"] = picojson::value(player);
    return body;
}

void CCBSceneExtraMapSellSelect::appendPick(int tag)
{
    std::vector<int>& chosen = selection();
    if (static_cast<int>(chosen.size()) >= selectLimit() || !_ccbScrollView) {
        return;
    }
    chosen.push_back(tag);
    CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag);
    if (icon && !icon->getUnselected()) {
        playSE("se_00001");
        _ccbScrollView->markPicked(icon, static_cast<int>(chosen.size()));
    }
}

void CCBSceneExtraMapSellSelect::removePick(int tag)
{
    std::vector<int>& chosen = selection();
    chosen.erase(std::remove(chosen.begin(), chosen.end(), tag), chosen.end());
    if (CCSpriteMonsterIcon* icon = _ccbScrollView ? _ccbScrollView->getThumbnailByTag(tag) : nullptr) {
        _ccbScrollView->unmarkPicked(icon);
    }
}

void CCBSceneExtraMapSellSelect::clearPicks()
{
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        _ccbScrollView->unmarkPicked(icon);
    }
    selection().clear();
}

void CCBSceneExtraMapSellSelect::refresh()
{
    int& removed = removedTag();
    if (removed != -1) {
        removePick(removed);
        removed = -1;
    }
    const std::vector<int>& chosen = selection();
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    setLabel(_ccbLabelGetCoin, printInts("%dG", selectionGold()));
    setLabel(_ccbLabelSelectCnt, printInts("%d/%d", static_cast<int>(chosen.size()), selectLimit()));
    setLabel(_ccbLabelHaveCnt, printInts("%d/%d", KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNum(),
                                         player.boxMapMax));
    if (_ccbScrollView) {
        int place = 0;
        for (int tag : chosen) {
            ++place;
            if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
                _ccbScrollView->markPicked(icon, place);
            }
        }
        _ccbScrollView->shadeUnpicked(static_cast<int>(chosen.size()) >= selectLimit());
    }
    setButton(_ccbButtonClear, !chosen.empty());
    setButton(_ccbButtonOK, !chosen.empty());
    if (_ccbReleseAll) {
        _ccbReleseAll->setVisible(true);
    }
    if (_ccbButtonChange) {
        _ccbButtonChange->setTouchEnabled(false);
    }
    if (_ccbChange) {
        _ccbChange->setVisible(false);
    }
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
}

// ---- Touches ----

void CCBSceneExtraMapSellSelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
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

void CCBSceneExtraMapSellSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    if (!isTouchEnabled() || !_ccbScrollView || _ccbScrollView->getTouchLockFlag()) {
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
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon) {
        return;
    }
    if (icon->getInventoryId() == m_firstDragId) {
        m_firstDragId = -1;  // the drag toggled it already
        return;
    }
    tapIcon(icon);
}

void CCBSceneExtraMapSellSelect::tapIcon(CCSpriteMonsterIcon* icon)
{
    if (!_ccbScrollView->isTouchEnabled() || _ccbScrollView->getMoveFlag() || icon->getUnselected()) {
        return;
    }
    const std::vector<int>& chosen = selection();
    const int tag = icon->getTag();
    if (std::find(chosen.begin(), chosen.end(), tag) != chosen.end()) {
        playSE("se_00001");
        removePick(tag);
    } else {
        appendPick(tag);
    }
    refresh();
}

void CCBSceneExtraMapSellSelect::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragging = true;
    }
}

void CCBSceneExtraMapSellSelect::ccTouchesMoved(CCSet* touches, CCEvent* event)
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
    tapIcon(icon);
    m_lastDragId = icon->getInventoryId();
    if (m_firstDragId == -1) {
        m_firstDragId = m_lastDragId;
    }
}

void CCBSceneExtraMapSellSelect::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragging = false;
        m_lastDragId = -1;
        m_firstDragId = -1;
    }
}

void CCBSceneExtraMapSellSelect::toggleScrollLock()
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

bool CCBSceneExtraMapSellSelect::touchInFrame(CCTouch* touch) const
{
    if (!touch || !_ccbFrame || !_ccbFrame->getParent()) {
        return false;
    }
    const CCPoint inParent = _ccbFrame->getParent()->convertToNodeSpace(touch->getLocation());
    return _ccbFrame->boundingBox().containsPoint(inParent);
}

void CCBSceneExtraMapSellSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarAttached && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Buttons ----

void CCBSceneExtraMapSellSelect::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    clearPicks();
    refresh();
    playSE("se_00001");
}

void CCBSceneExtraMapSellSelect::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    if (checkMaterialRarity()) {
        CCBSceneIconList::setTouchEnabled(false);
        setFooterMenuEnabled(false);
        openWarningDialog();
    } else {
        setTouchEnabled(false);
        openSellDialog();
    }
    playSE("se_00001");
}

void CCBSceneExtraMapSellSelect::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    backScene();
}

void CCBSceneExtraMapSellSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneExtraMapSellSelect::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneExtraMapSellSelect::backScene() { changeScene("CCBSceneShop.ccbi"); }

void CCBSceneExtraMapSellSelect::keyBackClicked()
{
    setKeypadEnabled(isSortDialogOpen());
    CCBSceneIconList::keyBackClicked();
}

void CCBSceneExtraMapSellSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneExtraMapSellSelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openExtMapSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        const int target = _ccbScrollView->toggleListExtraMap();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kSortImageSet, target);
        }
    }
}

// ---- Dialogs ----

std::vector<CCSpriteMonsterIcon*> CCBSceneExtraMapSellSelect::chosenIconsForDialog() const
{
    std::vector<CCSpriteMonsterIcon*> icons;
    for (CCSpriteMonsterIcon* chosen : chosenIcons()) {
        if (CCSpriteMonsterIcon* icon = extra_map::createMapIcon(chosen->getInventoryId(),
                                                                 "images/icon/mm/mm_000000.png")) {
            icons.push_back(icon);
        }
    }
    return icons;
}

void CCBSceneExtraMapSellSelect::openWarningDialog()
{
    if (!m_warningDialog) {
        m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_warningDialog->retain();
        m_warningDialog->setPosition(CCPoint(160, 240));
        m_warningDialog->setDelegate(this);
        m_warningDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1138_0"), kYellow, "info_1");
        m_warningDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1141_0"), ccWHITE, "info_2");
        DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "warning_no", kBlueButton},
                                           {text("DIALOGITEMTEXT_131_0"), "warning_yes", kStrongButton}};
        m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
        addChild(m_warningDialog, 1);
    }
    m_warningDialog->open();
    CCBSceneIconList::setTouchEnabled(false);
}

void CCBSceneExtraMapSellSelect::openSellDialog()
{
    if (m_warningDialog) {
        m_warningDialog->removeFromParentAndCleanup(true);
        m_warningDialog->setDelegate(nullptr);
        CC_SAFE_RELEASE_NULL(m_warningDialog);
    }
    dropDialog(m_sellDialog);
    m_sellDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_sellDialog->retain();
    m_sellDialog->setPosition(CCPoint(160, 240));
    m_sellDialog->setDelegate(this);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_43_0"), kYellow, "title");
    m_sellDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    m_sellDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1192_0"), ccWHITE, "info_1");
    if (reachesCap(ownedCoin(), calcGetCoin())) {
        m_sellDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1204_0"), kYellow, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    m_sellDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_sellDialog, 1);
    m_sellDialog->open();
    CCBSceneIconList::setTouchEnabled(false);
}

void CCBSceneExtraMapSellSelect::openFinishDialog()
{
    dropDialog(m_finishDialog);
    m_finishDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_finishDialog->retain();
    m_finishDialog->setPosition(CCPoint(160, 240));
    m_finishDialog->setDelegate(this);
    m_finishDialog->addItemTitleString(text("CCBSCENEEXTRAMAPSELLSELECT_1242_0"), kYellow, "title");
    m_finishDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    const int gold = calcGetCoin();
    const std::string amount = printInts("%d", gold);
    const bool thai = DungeonClearInfo::getCurrentLanguage() == 1;
    m_finishDialog->addItemString(thai ? text("CCBSCENEEXTRAMAPSELLSELECT_1256_0_1") + " " + amount + " " +
                                             text("CCBSCENEEXTRAMAPSELLSELECT_1256_0_2")
                                       : amount + " " + text("CCBSCENEEXTRAMAPSELLSELECT_1256_0"),
                                  ccWHITE, "info_1");
    if (reachesCap(ownedCoin(), gold)) {
        m_finishDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1268_0"), kYellow, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
    CCBSceneIconList::setTouchEnabled(false);
}

void CCBSceneExtraMapSellSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "warning_yes" && m_warningDialog) {
        m_warningDialog->close();
        setTouchEnabled(false);
        playSE("se_00002");
        openSellDialog();
    } else if (name == "warning_no" && m_warningDialog) {
        m_warningDialog->close();
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "yes" && m_sellDialog) {
        m_sellDialog->close();
        setTouchEnabled(false);
        setKeypadEnabled(false);
        playSE("se_00002");
        const picojson::object body = createSellBody();
        httpRequest("box/sell_map", &body, this,
                    callfuncND_selector(CCBSceneExtraMapSellSelect::onHttpRequestCompleted));
        playSE("se_00001");
    } else if (name == "no" && m_sellDialog) {
        m_sellDialog->close();
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "ok" && m_finishDialog) {
        m_finishDialog->close();
        playSE("se_00001");
        selection().clear();
        box_scene::saveScrollState(_ccbScrollView);
        CCBSceneManager::sharedCCBSceneManager()->openScene(kSceneFile, "SceneIdle", nullptr);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
    } else if (name == "dialog_sort_close") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
            _ccbCaption->setEnabled(true);
        }
    } else {
        for (int index = 0; index < 5; ++index) {
            if (name == kSortButtons[index] && _ccbCaption) {
                _ccbCaption->setToggleImage(kSortImageSet, index);
            }
        }
    }
}

// ---- Replies ----

void CCBSceneExtraMapSellSelect::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    openFinishDialog();
    saveLocalData(&reply);
}

void CCBSceneExtraMapSellSelect::saveLocalData(KvHttpResponseData* response)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const picojson::value& root = response->getRoot();
    if (root.is<picojson::object>() && root.contains("gold")) {
        SavePlayerData player;
        save->getPlayerData(&player);
        player.coin = JsonRead::numOr(root.get<picojson::object>(), "gold", player.coin);
        Achievement::unlockAchievementGold(player.coin);
        save->setPlayerData(&player);
    }
    picojson::array sold;
    response->getArrayObject(sold, "extramap");
    for (const picojson::value& id : sold) {
        save->removeExtraQuestData(printInts("%d", std::atoi(id.to_str().c_str())));
    }
}

// ---- Leaving ----

void CCBSceneExtraMapSellSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(m_nextSceneName == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                                      : "SceneOut");
    }
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBSceneExtraMapSellSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
