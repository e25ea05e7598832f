#include "ccb/scene/CCBSceneExtraMapSellSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/ExtraMapSteps.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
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

const char* const kExtraMapSellSelectSceneFile = "CCBSceneExtraMapSell.ccbi";
constexpr int kListKind = 900;
constexpr int kExtraMapSellSelectSortImageSet = 2;
const char* const kSortButtons[] = {"dialog_sort_map_rank", "dialog_sort_map_get_time", "dialog_sort_map_mtype",
                                    "dialog_sort_map_type", "dialog_sort_map_lib"};

std::string printInts(const char* format, int a, int b = 0)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

} // namespace

CCBSceneExtraMapSellSelect::~CCBSceneExtraMapSellSelect() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneExtraMapSellSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbPrice", _ccbPrice),
        boundMember("_mapName", _mapName),
        boundMember("_mapIcon", _mapIcon),
        boundMember("_popupWindow", _popupWindow),
    };
}

bool CCBSceneExtraMapSellSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (BoxSaleScreen::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneExtraMapSellSelect::getScrollView() { return _ccbScrollView; }

CCBSceneExtraMapSellSelect::Texts CCBSceneExtraMapSellSelect::texts() const
{
    return {"MS_F_EXTRAMAP_SALES", "CCBSCENEPARTSCAPTION_73_0", 31, "MS_T_SHOP_MAP_SELL"};
}

void CCBSceneExtraMapSellSelect::onEnter()
{
    BoxPickerScreen::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    const Texts shown = texts();
    enterFooter(shown.marquee, 3);
    quietPopStatus();
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kExtraMapSellSelectSortImageSet,
                                    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetExtraMap);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneExtraMapSellSelect::pressedCaptionBack),
                            menu_selector(CCBSceneExtraMapSellSelect::pressedCaptionSort), shown.caption,
                            shown.captionIcon, shown.guide);
    selection().clear();
    box_scene::enterGrid(_ccbScrollView, this, 0, kListKind, 230.f, 260.f);
    prepareSelection();
    refresh();
    attachScrollBar();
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
    leaveTouchesAndFooter();
    BoxPickerScreen::onExit();
}

void CCBSceneExtraMapSellSelect::setTouchEnabled(bool enabled)
{
    BoxPickerScreen::setTouchEnabled(enabled);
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

// ---- Selection ----

std::vector<CCSpriteMonsterIcon*> CCBSceneExtraMapSellSelect::chosenIcons() const
{
    return iconsOfTags(selection());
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
    return anyRareIcon(chosenIcons());
}

picojson::object CCBSceneExtraMapSellSelect::createSellBody() const
{
    picojson::array ids;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        ids.emplace_back(printInts("%d", icon->getInventoryId()));
    }
    return sellBody("extramap", ids, calcGetCoin(), kGoldCap);
}

void CCBSceneExtraMapSellSelect::appendPick(int tag)
{
    std::vector<int>& chosen = selection();
    if (static_cast<int>(chosen.size()) >= selectLimit() || !_ccbScrollView) {
        return;
    }
    chosen.push_back(tag);
    badgeNewPick(tag, static_cast<int>(chosen.size()), true);
}

void CCBSceneExtraMapSellSelect::removePick(int tag)
{
    std::vector<int>& chosen = selection();
    chosen.erase(std::remove(chosen.begin(), chosen.end(), tag), chosen.end());
    unbadgePick(tag);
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
    badgePicks(chosen, selectLimit());
    showPickButtons(true, !chosen.empty());
}

// ---- Touches ----

bool CCBSceneExtraMapSellSelect::tapHeld(CCBScenePartsIconListView* grid) const { return grid->getTouchLockFlag(); }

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

void CCBSceneExtraMapSellSelect::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        BoxPickerScreen::ccTouchesEnded(touches, event);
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

// ---- Buttons ----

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

void CCBSceneExtraMapSellSelect::backScene() { changeScene("CCBSceneShop.ccbi"); }

void CCBSceneExtraMapSellSelect::keyBackClicked()
{
    setKeypadEnabled(isSortDialogOpen());
    CCBSceneIconList::keyBackClicked();
}

int CCBSceneExtraMapSellSelect::stepSortOrder(CCBScenePartsIconListView* grid)
{
    return static_cast<CCBScenePartsExtraMapSellList*>(grid)->toggleListExtraMap();
}

int CCBSceneExtraMapSellSelect::sortImageSet() const { return kExtraMapSellSelectSortImageSet; }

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
        frameDialog(m_warningDialog);
        m_warningDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1138_0"), ccYELLOW, "info_1");
        m_warningDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1141_0"), ccWHITE, "info_2");
        addNoYes(m_warningDialog, "warning_no", "warning_yes");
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
    frameDialog(m_sellDialog);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_43_0"), ccYELLOW, "title");
    m_sellDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    m_sellDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1192_0"), ccWHITE, "info_1");
    if (reachesGoldCap(calcGetCoin(), kGoldCap)) {
        m_sellDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1204_0"), ccYELLOW, "info_2");
    }
    addNoYes(m_sellDialog, "no", "yes");
    m_sellDialog->open();
    CCBSceneIconList::setTouchEnabled(false);
}

void CCBSceneExtraMapSellSelect::openFinishDialog()
{
    dropDialog(m_finishDialog);
    frameDialog(m_finishDialog);
    m_finishDialog->addItemTitleString(text("CCBSCENEEXTRAMAPSELLSELECT_1242_0"), ccYELLOW, "title");
    m_finishDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    const int gold = calcGetCoin();
    const std::string amount = printInts("%d", gold);
    const bool thai = DungeonClearInfo::getCurrentLanguage() == 1;
    m_finishDialog->addItemString(thai ? text("CCBSCENEEXTRAMAPSELLSELECT_1256_0_1") + " " + amount + " " +
                                             text("CCBSCENEEXTRAMAPSELLSELECT_1256_0_2")
                                       : amount + " " + text("CCBSCENEEXTRAMAPSELLSELECT_1256_0"),
                                  ccWHITE, "info_1");
    if (reachesGoldCap(gold, kGoldCap)) {
        m_finishDialog->addItemString(text("CCBSCENEEXTRAMAPSELLSELECT_1268_0"), ccYELLOW, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
    CCBSceneIconList::setTouchEnabled(false);
}

void CCBSceneExtraMapSellSelect::completeDialogClose(CCObject* dialog) { CCBSceneLayer::completeDialogClose(dialog); }

void CCBSceneExtraMapSellSelect::pressedDialogButtonName(const std::string& name)
{
    BoxPickerScreen::pressedDialogButtonName(name);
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
        CCBSceneManager::sharedCCBSceneManager()->openScene(kExtraMapSellSelectSceneFile, "SceneIdle", nullptr);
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
                _ccbCaption->setToggleImage(kExtraMapSellSelectSortImageSet, index);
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
    const picojson::object& root = JsonRead::asObject(response->getRoot());
    if (JsonRead::has(root, "gold")) {
        SavePlayerData player;
        save->getPlayerData(&player);
        player.coin = JsonRead::numOr(root, "gold", player.coin);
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
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBSceneExtraMapSellSelect::completedAnimationSequenceNamed(const char* name)
{
    BoxPickerScreen::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
