#include "ccb/scene/CCBSceneWarriorSellSelect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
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
#include "common/LocalizedText.h"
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

const char* const kWarriorSellSelectSceneFile = "CCBSceneWarriorSell.ccbi";
constexpr int kWarriorSellSelectSortMode = 4;
constexpr int kListKind = 300;
constexpr int kWarriorSellSelectSortImageSet = 5;
constexpr int kWarriorSellSelectCaptionIcon = 4;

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

} // namespace

void CCBSceneWarriorSellSelect::clearSelectIds()
{
    s_SelectTags.clear();
    s_changeMemberFlag = false;
}

CCBSceneWarriorSellSelect::~CCBSceneWarriorSellSelect() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneWarriorSellSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_countLabel", _countLabel),
    };
}

bool CCBSceneWarriorSellSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (BoxSaleScreen::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return box_scene::fillPickerMessageLabel(this, pMemberVariableName, pNode);
}

CCNode* CCBSceneWarriorSellSelect::getScrollView() { return _ccbScrollView; }

void CCBSceneWarriorSellSelect::onEnter()
{
    BoxPickerScreen::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    enterFooter("MS_F_MONSTER_SALES", 2);
    quietPopStatus();
    applySortImage(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetMonsterSell);
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneWarriorSellSelect::pressedCaptionBack),
                            menu_selector(CCBSceneWarriorSellSelect::pressedCaptionSort),
                            "CCBSCENEPARTSCAPTION_35_0", kWarriorSellSelectCaptionIcon, "MS_T_BOX_MONSTER_SELL");
    box_scene::enterGrid(_ccbScrollView, this, kWarriorSellSelectSortMode, kListKind, 225.f, 255.f);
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
    attachScrollBar();
    setTouchEnabled(false);
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
}

void CCBSceneWarriorSellSelect::onExit()
{
    leaveTouchesAndFooter();
    BoxPickerScreen::onExit();
}

void CCBSceneWarriorSellSelect::applySortImage(int target)
{
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kWarriorSellSelectSortImageSet, target);
    }
}

// ---- Selection ----

std::vector<CCSpriteMonsterIcon*> CCBSceneWarriorSellSelect::chosenIcons() const
{
    return iconsOfTags({m_sellSelectList.begin(), m_sellSelectList.end()});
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
    return anyRareIcon(chosenIcons());
}

picojson::object CCBSceneWarriorSellSelect::createSellBody() const
{
    picojson::array ids;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        ids.emplace_back(printf1("%04d", icon->getInventoryId()));
    }
    return sellBody("character", ids, getSellGold(), kGoldCap);
}

void CCBSceneWarriorSellSelect::addThumbnailCountSprite(int tag, bool playSound)
{
    if (static_cast<int>(m_sellSelectList.size()) >= kSelectMax || !_ccbScrollView) {
        return;
    }
    m_sellSelectList.push_back(tag);
    badgeNewPick(tag, static_cast<int>(m_sellSelectList.size()), playSound);
}

void CCBSceneWarriorSellSelect::removeThumbnailCountSprite(int tag)
{
    m_sellSelectList.remove(tag);
    unbadgePick(tag);
}

void CCBSceneWarriorSellSelect::refreshThumbnailCountSprite()
{
    if (selledMonsterSpriteTag != -1) {
        removeThumbnailCountSprite(selledMonsterSpriteTag);
        selledMonsterSpriteTag = -1;
    }
    badgePicks({m_sellSelectList.begin(), m_sellSelectList.end()}, kSelectMax);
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
    showPickButtons(m_selectMode, !m_sellSelectList.empty());
}

void CCBSceneWarriorSellSelect::clearPicks()
{
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        _ccbScrollView->unmarkPicked(icon);
    }
    m_sellSelectList.clear();
}

// ---- Touches ----

bool CCBSceneWarriorSellSelect::tapHeld(CCBScenePartsIconListView* grid) const { return grid->getMoveFlag(); }

bool CCBSceneWarriorSellSelect::tapOutsidePicking(CCObject* sender)
{
    if (m_selectMode || m_scrollLock) {
        return false;
    }
    eventLongTimeTouch(sender);
    return true;
}

void CCBSceneWarriorSellSelect::tapIcon(CCSpriteMonsterIcon* icon)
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

void CCBSceneWarriorSellSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    const bool guiding = m_supportMessage && m_supportMessage->isVisible();
    if (guiding || !isTouchEnabled() || !icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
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
    runToStatus(CCBSceneStatus::createParameterForSell(icon->getInventoryId(), tag, kWarriorSellSelectSceneFile, "SceneIdle", false));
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

void CCBSceneWarriorSellSelect::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_selectMode) {
        m_selectMode = false;
        clearPicks();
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

int CCBSceneWarriorSellSelect::stepSortOrder(CCBScenePartsIconListView* grid) { return grid->toggleList(); }

int CCBSceneWarriorSellSelect::sortImageSet() const { return kWarriorSellSelectSortImageSet; }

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
        frameDialog(m_warningDialog);
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1268_0"), kDialogItemAlignLeft,
                                       kDialogItemAlignLeft, ccYELLOW, "info_1");
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1270_0"), ccWHITE, "info_2");
        m_warningDialog->addItemString(gold, ccYELLOW, "info_3");
        m_warningDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1272_0"), kDialogItemAlignLeft,
                                       kDialogItemAlignLeft, ccWHITE, "info_4");
        addNoYes(m_warningDialog, "warning_no", "warning_yes");
    }
    m_warningDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::openSellDialog()
{
    dropDialog(m_sellDialog);
    frameDialog(m_sellDialog);
    m_sellDialog->addItemTitleString(text("DIALOGITEMTEXT_41_0"), ccYELLOW, "title");
    m_sellDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    m_sellDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1340_0"), kDialogItemAlignLeft, kDialogItemAlignLeft,
                                ccWHITE, "info_1");
    if (reachesGoldCap(getSellGold(), kGoldCap)) {
        m_sellDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1352_0"), kDialogItemAlignLeft,
                                    kDialogItemAlignLeft, ccYELLOW, "info_2");
    }
    addNoYes(m_sellDialog, "no", "yes");
    m_sellDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::openFinishDialog()
{
    dropDialog(m_finishDialog);
    frameDialog(m_finishDialog);
    m_finishDialog->addItemTitleString(text("CCBSCENEWARRIORSELLSELECT_1388_0"), ccYELLOW, "title");
    m_finishDialog->addMonsterSprites(chosenIconsForDialog(), "thumbnail");
    const int gold = getSellGold();
    m_finishDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1402_0") + printf1("%d", gold) + " " +
                                      text("CCBSCENEWARRIORSELLSELECT_1402_1"),
                                  kDialogItemAlignLeft, kDialogItemAlignLeft, ccWHITE, "info_1");
    if (reachesGoldCap(gold, kGoldCap)) {
        m_finishDialog->addItemString(text("CCBSCENEWARRIORSELLSELECT_1414_0"), kDialogItemAlignLeft,
                                      kDialogItemAlignLeft, ccYELLOW, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_finishDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_finishDialog, 1);
    m_finishDialog->open();
    setTouchEnabled(false);
}

void CCBSceneWarriorSellSelect::pressedDialogButtonName(const std::string& name)
{
    BoxPickerScreen::pressedDialogButtonName(name);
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
        CCBSceneManager::sharedCCBSceneManager()->openScene(kWarriorSellSelectSceneFile, "SceneIdle", nullptr);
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
    claimGuideTouches();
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
    runTimeline(sceneOutTimeline(m_nextSceneName));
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
    BoxPickerScreen::completedAnimationSequenceNamed(name);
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
            setButton(_ccbButtonClear, false);
            setButton(_ccbButtonOK, false);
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
