#include "ccb/scene/CCBSceneExtraMapList.h"

#include <climits>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsExtMapSelectList.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterQuestData.h"
#include "data/MessageManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kExtraMapListSceneFile = "CCBSceneExtraMapList.ccbi";
const char* const kHelperFile = "CCBSceneQuestFriendsHelp.ccbi";
constexpr int kListKind = 900;
constexpr int kExtraMapListSortImageSet = 2;
constexpr int kExtraMapListCaptionIcon = 29;
constexpr int kPowerUpMenuQuest = 10010301;
constexpr float kPopupShrink = 0.2f;
const ccColor3B kTitleGold = {255, 240, 0};

int intOf(CCDictionary* data, const char* key)
{
    auto* value = data ? dynamic_cast<CCInteger*>(data->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

std::string mapPicture(int monsterId, const char* missing)
{
    const std::string file = "images/icon/mm/mm_" + std::to_string(monsterId) + ".png";
    return CCTextureCache::sharedTextureCache()->addImage(file.c_str()) ? file : missing;
}

// The sort image index of each sort dialog button.
const char* const kSortButtons[] = {"dialog_sort_map_rank", "dialog_sort_map_get_time", "dialog_sort_map_mtype",
                                    "dialog_sort_map_type", "dialog_sort_map_lib"};

} // namespace

CCBSceneExtraMapList::~CCBSceneExtraMapList()
{
    removeInventoryOverDialog();
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneExtraMapList::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbCount", _ccbCount),
        boundMember("_mapName", _mapName),
        boundMember("_mapIcon", _mapIcon),
        boundMember("_popupWindow", _popupWindow),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_text_AllBye", _text_AllBye),
    };
}

bool CCBSceneExtraMapList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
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

SEL_CCControlHandler CCBSceneExtraMapList::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTop:", CCBSceneExtraMapList::pressedTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBottom:", CCBSceneExtraMapList::pressedBottom);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBSceneExtraMapList::pressedClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkip:", CCBSceneExtraMapList::pressedSkip);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneExtraMapList::getScrollView() { return _ccbScrollView; }

void CCBSceneExtraMapList::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(false);
    _touchEnable = false;
    setAnimationManager(getUserObject(), this);
    BattleManager::deleteBattleManager();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneExtraMapList::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_EXTRAMAP_LIST");
        _ccbFooter->setAnimation(3);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneExtraMapList::pressedCaptionBack),
                            menu_selector(CCBSceneExtraMapList::pressedCaptionSort), "CCBSCENEPARTSCAPTION_72_0",
                            kExtraMapListCaptionIcon, "MS_T_SHOP_MAP_EXPLORE");
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kExtraMapListSortImageSet, save()->getSaveOptionData().sortTargetExtraMap);
    }
    box_scene::enterGrid(_ccbScrollView, this, 0, kListKind, 210.f, 245.f, 0.f, false);
    if (_ccbScrollView && _ccbScrollBar) {
        _ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    if (_text_AllBye) {
        _text_AllBye->setString(text("CCBSCENEEXTRAMAPLIST_147_0").c_str());
    }
    if (_popupWindow) {
        _popupWindow->setScale(0.f);
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        _ccbLabelHaveCnt->setString(
            DataTextFormat::format(text("CCBSCENEEXTRAMAPLIST_159_0"),
                                   {static_cast<int64_t>(save()->getExtraQuestDataNum()),
                                    static_cast<int64_t>(player.boxMapMax)})
                .c_str());
    }
    setControlsEnabled(false);
}

void CCBSceneExtraMapList::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneExtraMapList::setControlsEnabled(bool enabled)
{
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneExtraMapList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        SavePlayerData player;
        save()->getPlayerData(&player);
        if (save()->getMonsterDataNum() > player.boxMax) {
            openInventoryOverDialog();
        } else {
            setControlsEnabled(true);
            _touchEnable = true;
        }
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    }
    if (timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutExtraMap") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneOutExtraMap", nullptr);
    }
}

void CCBSceneExtraMapList::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && _ccbScrollBar) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneExtraMapList::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    (void)sender;
    m_touchBeganInFrame = false;
    if (!touch || !_ccbFrame || !_ccbFrame->getParent()) {
        return;
    }
    const CCPoint inParent = _ccbFrame->getParent()->convertToNodeSpace(touch->getLocation());
    m_touchBeganInFrame = _ccbFrame->boundingBox().containsPoint(inParent);
}

void CCBSceneExtraMapList::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getTouchLockFlag() ||
        _ccbScrollView->getMoveFlag() || !m_touchBeganInFrame) {
        return;
    }
    playSE("se_00001");
    auto* data = dynamic_cast<CCDictionary*>(icon->getUserObject());
    const int questId = intOf(data, "questId");
    const int monsterId = intOf(data, "monsterId");
    auto* name = data ? dynamic_cast<CCString*>(data->objectForKey("mapName")) : nullptr;
    CCBSceneExtraMapMonsterSelect::g_mapId = intOf(data, "mapId");
    if (_mapName) {
        _mapName->setString(name ? name->getCString() : "");
    }
    if (_ccbCount) {
        _ccbCount->setString(
            DataTextFormat::format(text("CCBSCENEEXTRAMAPLIST_493_0"), {static_cast<int64_t>(intOf(data, "mapCount"))})
                .c_str());
    }
    if (_mapIcon) {
        if (CCSprite* picture = CCSprite::create(mapPicture(monsterId, "images/icon/mm/mm_000000.png").c_str())) {
            _mapIcon->setDisplayFrame(picture->displayFrame());
        }
    }
    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(questId, &quest);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.area = quest.area_id;
    info.quest = questId;
    info.selectFriend = 0;
    info.extraInventryId = icon->getInventoryId();
    save()->setQuestInfoData(&info);
    setControlsEnabled(false);
    QuestFriendsHelpSubInfo::setBackScene(kExtraMapListSceneFile);
    setSceneOut(kHelperFile);
}

bool CCBSceneExtraMapList::popupShown() const { return _popupWindow && _popupWindow->getScale() == 1.f; }

void CCBSceneExtraMapList::closePopup()
{
    if (_popupWindow) {
        _popupWindow->runAction(CCScaleTo::create(kPopupShrink, 0.f));
    }
}

void CCBSceneExtraMapList::pressedTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!popupShown()) {
        return;
    }
    playSE("se_00001");
    QuestFriendsHelpSubInfo::setBackScene(kExtraMapListSceneFile);
    setSceneOut(kHelperFile);
    closePopup();
}

void CCBSceneExtraMapList::pressedBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!popupShown()) {
        return;
    }
    playSE("se_00001");
    setSceneOut("CCBSceneExtraMapMonsterSelect.ccbi");
    closePopup();
}

void CCBSceneExtraMapList::pressedClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!popupShown()) {
        return;
    }
    playSE("se_00001");
    closePopup();
    setControlsEnabled(true);
}

void CCBSceneExtraMapList::pressedSkip(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    CCBSceneExtraMapSkip::m_SkipSelectList.clear();
    if (CCBSceneExtraMapSkip::getCharacterData) {
        CCBSceneExtraMapSkip::getCharacterData->removeAllObjects();
    }
    setSceneOut("CCBSceneExtraMapSkip.ccbi");
}

void CCBSceneExtraMapList::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneExtraMapList::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneExtraMapList::keyBackClicked()
{
    setKeypadEnabled(isSortDialogOpen());
    CCBSceneIconList::keyBackClicked();
}

void CCBSceneExtraMapList::backScene()
{
    if (!_touchEnable) {
        return;
    }
    playSE("se_00003");
    setSceneOut("CCBSceneShop.ccbi");
    setKeypadEnabled(false);
}

void CCBSceneExtraMapList::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneExtraMapList::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = save()->getSaveOptionData().listArrangement != 0;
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
            _ccbCaption->setToggleImage(kExtraMapListSortImageSet, target);
        }
    }
}

void CCBSceneExtraMapList::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption && !m_leaving) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneExtraMapList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setControlsEnabled(true);
        m_leaving = false;
        runTimeline("SceneIn");
        return;
    }
    if (name == "dialog_sort_close") {
        if (_ccbCaption) {
            _ccbCaption->setEnabled(true);
        }
        return;
    }
    for (int index = 0; index < 5; ++index) {
        if (name == kSortButtons[index] && _ccbCaption) {
            _ccbCaption->setToggleImage(kExtraMapListSortImageSet, index);
            return;
        }
    }
    const char* next = name == "buttonExpansionBox" ? "CCBSceneShopExpansionBox.ccbi"
                       : name == "buttonPowerUp"    ? "CCBScenePowerUpBaseSelect.ccbi"
                       : name == "buttonSell"       ? "CCBSceneWarriorSell.ccbi"
                                                    : nullptr;
    if (next) {
        playSE("se_00001");
        removeInventoryOverDialog();
        setSceneOut(next);
    }
}

void CCBSceneExtraMapList::removeInventoryOverDialog()
{
    if (!m_inventoryOverDialog) {
        return;
    }
    m_inventoryOverDialog->setDelegate(nullptr);
    m_inventoryOverDialog->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_inventoryOverDialog);
}

void CCBSceneExtraMapList::openInventoryOverDialog()
{
    removeInventoryOverDialog();
    DialogObj* dialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_inventoryOverDialog = dialog;
    dialog->retain();
    dialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    dialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    dialog->addItemTitleString(text("DIALOGITEMTEXT_31_0"), kTitleGold, "title");
    dialog->addItemString(text("DIALOGITEMTEXT_75_0"), ccWHITE, "info_1");
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int owned = save()->getMonsterDataNum();
    if (owned > player.boxMax) {
        dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_113_0"),
                                                     {static_cast<int64_t>(owned), static_cast<int64_t>(player.boxMax)}),
                              ccWHITE, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_136_0"), "buttonExpansionBox", "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
        {text("DIALOGITEMTEXT_142_0"), "buttonPowerUp", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {text("DIALOGITEMTEXT_143_0"), "buttonSell", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
    };
    dialog->addItemButtonGroupSetingsWithSize(buttons, 3, "button", CCSize(89, 35));
    SaveQuestData menuQuest;
    const bool powerUpOpen = save()->getQuestData(kPowerUpMenuQuest, &menuQuest) && menuQuest.state == 2;
    dialog->setButtonEnable("buttonPowerUp", powerUpOpen);
    addChild(dialog, INT_MAX);
    dialog->open();
    dialog->setButtonEnable("buttonPowerUp", powerUpOpen);
}

void CCBSceneExtraMapList::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_nextSceneName = file ? file : "";
    m_leaving = true;
    setTouchEnabled(false);
    KvSaveDataManager* data = save();
    for (const auto& entry : data->getExtraQuestDatas()) {
        const int inventoryId = std::atoi(entry.first.c_str());
        ExtraQuestData map;
        if (data->getExtraQuestData(inventoryId, &map) && map.getnew) {
            map.getnew = 0;
            data->setExtraQuestData(inventoryId, &map);
        }
    }
    setControlsEnabled(false);
    picojson::object body;
    httpRequest("box/check_map", &body, this, callfuncND_selector(CCBSceneExtraMapList::onCheckMapCompleted));
    openConnectionDialog(1.0f);
}

void CCBSceneExtraMapList::onCheckMapCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    _touchEnable = true;
    closeConnectionDialog();
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    runSceneOut(m_nextSceneName, _ccbCaption);
}
