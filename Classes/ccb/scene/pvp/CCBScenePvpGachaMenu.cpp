#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"

#include <algorithm>

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "common/ButtonControler.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "data/ItemListDataList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kPvpGachaMenuCaptionIcon = 91;
constexpr float kViewHeight = 292.8f;
constexpr int kDialogZ = 150;
constexpr int kMaxDraws = 10;
constexpr int kPointLimit = 99999999;
const char* const kLock = "GachaMenu";
const char* const kStrong = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlue = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kStrongL = "interface/dialog/CCBDialogBtnStrongObjL.ccbi";
const ccColor3B kRed{255, 0, 0};
const ccColor3B kTenLabel{255, 240, 0};

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

std::string formatted(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return KvMacro::formatCounted(localized(key), args);
}

struct MapBoxRow {
    const char* title;
    const char* name;
    const char* icon;
    const char* scene;
};
const MapBoxRow kMapBoxRows[] = {
    {"CCBSCENEPARTSCAPTION_72_0", "go_quest", "images/menu/icon_menu_29.png", "CCBSceneExtraMapList.ccbi"},
    {"CCBSCENEPVPGACHAMENU_1364_0_135", "go_send_monster", "images/menu/icon_menu_10.png",
     "CCBScenePowerUpBaseSelectMap.ccbi"},
    {"CCBSCENEPARTSCAPTION_73_0", "go_sell_map", "images/menu/icon_menu_31.png", "CCBSceneExtraMapSell.ccbi"},
};

struct ErrorText {
    int code;
    const char* key;
};
const ErrorText kErrorTexts[] = {
    {94, "CCBSCENEPVPGACHAMENU_1303_0_135"},
    {95, "CCBSCENEPVPGACHAMENU_1307_0_135"},
    {96, "CCBSCENEPVPGACHAMENU_1311_0_135"},
};

} // namespace

CCBScenePvpGachaMenu::~CCBScenePvpGachaMenu()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    for (DialogObj** slot : {&m_resetDialog, &m_drawDialog, &m_mapBoxDialog, &m_errorDialog}) {
        if (*slot && (*slot)->getDelegate() == this) {
            (*slot)->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE_NULL(*slot);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpGachaMenu::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpGachaMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

int CCBScenePvpGachaMenu::calcDrawTimes()
{
    const PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (!gacha || gacha->getPvpOneGachaUsePoint() <= 0) {
        return 0;
    }
    const int k = std::min(gacha->getPvpGachaPoint() / gacha->getPvpOneGachaUsePoint(), gacha->getContentLeftNum());
    return k > 9 ? kMaxDraws : std::max(k, 0);
}

void CCBScenePvpGachaMenu::storeSummary(const picojson::object& summary, bool withLayout)
{
    PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (!gacha) {
        return;
    }
    const int points = JsonRead::num(summary, "total_point");
    gacha->setPvpGachaPoint(points);
    gacha->setCanResetBox(JsonRead::num(summary, "can_reset"));
    gacha->parseGachaRewardData(JsonRead::object(summary, "gacha_content"));
    if (withLayout) {
        gacha->parsePvpGachaLayoutData(JsonRead::object(summary, "gacha_layout"));
        return;
    }
    const bool listed = std::any_of(ItemListDataList::itemList.begin(), ItemListDataList::itemList.end(),
                                    [](const ItemListData& item) { return item.item_id == kPointItemId; });
    if (listed) {
        ItemListDataList::setItemCount(kPointItemId, points);
    } else {
        ItemListData item;
        item.item_id = kPointItemId;
        item.number = points;
        item.max_number = kPointLimit;
        item.enabled = true;
        ItemListDataList::setItem(item);
    }
}

// ---- Entry ----

void CCBScenePvpGachaMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_idle = true;
    m_waiting = true;
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(localized("CCBSCENEPARTSCAPTION_170_0_135").c_str());
        _ccbCaption->setGuideText("MS_T_PVP_GACHA");
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpGachaMenu::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setCaptionIcon(kPvpGachaMenuCaptionIcon);
        _ccbCaption->setZOrder(254);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->setEnabledFriend(true);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpGachaMenu::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_GACHA");
        _ccbFooter->setAnimation(kFooterAnimation);
        _ccbFooter->setZOrder(255);
    }
    auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter());
    m_fromGacha = parameter && parameter->getValue() == kFromGachaParameter;
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(false);
        CCSize view = _ccbScrollView->getViewSize();
        view.height = kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(255);
    }
    if (!PvpGachaManager::getInstance()) {
        PvpGachaManager::createInstance();
    }
    if (!PvpRewardManager::getInstance()) {
        PvpRewardManager::createInstance();
    }
    if (PvpRankLeagueInfoManager::getInstance()) {
        if (PvpGachaManager::createInstance()->getRetryFlag()) {
            runTimeline("SceneIdle");
        }
        sceneSetup();
        return;
    }
    PvpRankLeagueInfoManager::createInstance();
    picojson::object body;
    httpRequest("pvp/load/getLeagueBattleInfo", &body, this,
                callfuncND_selector(CCBScenePvpGachaMenu::onLeagueInfoCompleted));
}

void CCBScenePvpGachaMenu::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpGachaMenu::onLeagueInfoCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    league->setRankLeagueInfo(reply);
    league->setFirstUpdate(true);
    picojson::object info;
    reply.getObject(info, "leaguebattle_info");
    PvpGachaManager* gacha = PvpGachaManager::createInstance();
    gacha->setPvpOneGachaUsePoint(JsonRead::num(info, "use_gacha_point"));
    gacha->setPvpGachaPoint(JsonRead::num(info, "now_user_gacha_point"));
    gacha->setPvpNowGachaId(JsonRead::num(info, "now_open_gacha"));
    sceneSetup();
}

void CCBScenePvpGachaMenu::sceneSetup()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    if (save->getExtraQuestDataNum() >= player.boxMapMax) {
        openMapBoxDialog();
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (PvpGachaManager::createInstance()->getFirstUpdate()) {
        buildList();
        return;
    }
    sendBoxRequest("pvp/gacha/get_summary", callfuncND_selector(CCBScenePvpGachaMenu::onSummaryCompleted), 0);
}

picojson::object CCBScenePvpGachaMenu::boxRequestBody()
{
    const PvpGachaManager* gacha = PvpGachaManager::getInstance();
    picojson::object body;
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["box_gacha_id"] = picojson::value(static_cast<double>(gacha ? gacha->getPvpNowGachaId() : 0));
    body["box_no"] = picojson::value(1.0);
    return body;
}

void CCBScenePvpGachaMenu::sendBoxRequest(const char* path, SEL_CallFuncND completion, int times)
{
    picojson::object body = boxRequestBody();
    if (times > 0) {
        body["times"] = picojson::value(static_cast<double>(times));
    }
    httpRequest(path, &body, this, completion);
}

// The three box replies are used as they come: the shared reply check adds nothing for them.
void CCBScenePvpGachaMenu::onSummaryCompleted(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1) {
        failed(reply);
        return;
    }
    storeSummary(JsonRead::asObject(reply.getRoot()), true);
    PvpGachaManager::createInstance()->setFirstUpdate(true);
    buildList();
}

void CCBScenePvpGachaMenu::failed(KvHttpResponseData& reply)
{
    const int code = reply.getResultCode();
    if (code == 94 || code == 95 || code == 96) {
        if (code == 96 && PvpRankLeagueInfoManager::getInstance()) {
            PvpRankLeagueInfoManager::getInstance()->setFirstUpdate(false);
        }
        openErrorDialog(code);
    } else {
        checkResponsePvpError(&reply);
    }
    if (PvpGachaManager* gacha = PvpGachaManager::getInstance()) {
        gacha->setFirstUpdate(false);
    }
}

void CCBScenePvpGachaMenu::buildList()
{
    auto* list = _ccbScrollView ? dynamic_cast<CCBScenePartsListPvpGacha*>(_ccbScrollView->getContainer()) : nullptr;
    if (list) {
        list->setDelegate(this);
        list->reloadContainer();
        list->callMenuSceneIdle();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->setTouchLockFlag(false);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
        m_scrollBarReady = true;
        _ccbScrollView->setZOrder(100);
    }
    m_waiting = false;
    PvpGachaManager* gacha = PvpGachaManager::createInstance();
    if (gacha->getRetryFlag()) {
        m_drawDialogMode = true;
        setTouchEnabled(false);
        setKeypadEnabled(false);
        gacha->setRetryFlag(false);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->setVisible(false);
        }
        openDrawDialog();
        return;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(true);
    }
    runTimeline("SceneIn");
}

void CCBScenePvpGachaMenu::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Presses ----

void CCBScenePvpGachaMenu::pressedListPvpGachaButton(int buttonType, int, const std::string&, const std::string&)
{
    if (!m_idle || m_resetMode) {
        return;
    }
    playSE("se_00002");
    if (buttonType == CCBScenePartsListPvpGacha::kResetButtonType) {
        m_resetMode = true;
        openResetDialog();
        return;
    }
    m_drawDialogMode = true;
    m_idle = false;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    runTimeline("SceneOutMenu");
}

void CCBScenePvpGachaMenu::pressedBack(CCObject*)
{
    if (!ButtonControler::restraint(kLock) || !m_idle) {
        return;
    }
    m_idle = false;
    playSE("se_00003");
    if (m_drawDialogMode) {
        closeDialog(m_drawDialog);
        setTouchEnabled(false);
        setKeypadEnabled(false);
        runTimeline("SceneOutDialog");
        return;
    }
    static const char kGacha[] = "CCBSceneGacha.ccbi";
    pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(m_fromGacha ? kGacha : kLeagueTop)));
}

void CCBScenePvpGachaMenu::pressedFooterMenu(CCObject* target)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    setKeypadEnabled(false);
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    changeScene(file ? file : "");
}

void CCBScenePvpGachaMenu::changeScene(const std::string& file)
{
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextScene = file;
    runTimeline(sceneOutTimeline(file));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBScenePvpGachaMenu::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
        _ccbFooter->setEnabledFooterAll(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void CCBScenePvpGachaMenu::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    m_idle = true;
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchLockFlag(false);
        }
        ButtonControler::release(kLock);
        if (!m_waiting) {
            if (_ccbFooter) {
                _ccbFooter->setMenuItemEnabled(true);
            }
            setTouchEnabled(true);
            setKeypadEnabled(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneInMenu") {
        ButtonControler::release(kLock);
    } else if (timeline == "SceneOutMenu") {
        ButtonControler::release(kLock);
        if (m_drawDialogMode) {
            openDrawDialog();
            if (m_ccbScrollBar) {
                m_ccbScrollBar->setVisible(false);
            }
        }
    } else if (timeline == "SceneOutDialog") {
        if (m_drawDialogMode) {
            m_drawDialogMode = false;
            if (_ccbScrollView && !_ccbScrollView->isVisible()) {
                _ccbScrollView->setVisible(true);
            }
            if (m_ccbScrollBar) {
                m_ccbScrollBar->setVisible(true);
            }
            runTimeline("SceneIn");
        } else if (m_resetMode) {
            m_resetMode = false;
            if (_ccbCaption) {
                _ccbCaption->setVisible(false);
            }
            if (_ccbScrollView) {
                _ccbScrollView->setVisible(false);
            }
            changeScene(kFile);
        }
    }
}

// ---- Requests ----

void CCBScenePvpGachaMenu::execDraw(int times)
{
    setTouchEnabled(false);
    sendBoxRequest("pvp/gacha/execbox", callfuncND_selector(CCBScenePvpGachaMenu::onDrawCompleted), times);
}

void CCBScenePvpGachaMenu::onDrawCompleted(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1) {
        setTouchEnabled(true);
        failed(reply);
        return;
    }
    picojson::object result;
    reply.getObject(result, "draw_result");
    PvpGachaManager::createInstance()->setResultReardDataList(result);
    picojson::object summary;
    reply.getObject(summary, "summary");
    storeSummary(summary, false);
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(false);
    }
    changeScene(kStage);
}

void CCBScenePvpGachaMenu::onResetCompleted(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1) {
        failed(reply);
        return;
    }
    picojson::object summary;
    reply.getObject(summary, "summary");
    storeSummary(summary, false);
    openResetSuccessDialog();
}

// ---- Dialogs ----

DialogObj* CCBScenePvpGachaMenu::newDialog(DialogObj*& slot, int animeType)
{
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, animeType);
    slot->retain();
    slot->setDelegate(this);
    slot->setPosition(CCPoint(160.f, 240.f));
    return slot;
}

void CCBScenePvpGachaMenu::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

void CCBScenePvpGachaMenu::openDrawDialog()
{
    const PvpGachaManager* gacha = PvpGachaManager::createInstance();
    const int points = gacha->getPvpGachaPoint();
    const int cost = gacha->getPvpOneGachaUsePoint();
    const int n = calcDrawTimes();
    DialogObj* dialog = newDialog(m_drawDialog, kDialogAnimeSlideFromRight);
    dialog->addItemTitleString(localized("CCBSCENEPVPGACHAMENU_874_00_135"), "title");
    dialog->addItemString(formatted("CCBSCENEPVPGACHAMENU_875_0_135", {int64_t{points}}), 1, 0, ccWHITE, "info_1");
    dialog->addItemString(formatted("CCBSCENEPVPGACHAMENU_877_0_135", {int64_t{cost}}), 1, 0, ccWHITE, "info_2");
    if (n == 0) {
        const char* key = gacha->getIsEmptyBox() ? "CCBSCENEPVPGACHAMENU_885_0_135" : "CCBSCENEPVPGACHAMENU_888_0_135";
        dialog->addItemString(localized(key), 1, 0, kRed, "info_3");
    } else if (n == 1) {
        DialogCustomBtnSeting one[] = {{localized("CCBSCENEPVPGACHAMENU_895_0_135"), "draw_one_yes", kStrong}};
        dialog->addItemButtonGroupSetings(one, 1, "button");
    } else {
        dialog->addItemString(formatted("CCBSCENEPVPGACHAMENU_900_0_135", {int64_t{n}, int64_t{n} * cost}), 1, 0,
                              ccYELLOW, "info_3");
        DialogCustomBtnSeting two[] = {
            {localized("CCBSCENEPVPGACHAMENU_906_0_135"), "draw_one_yes", kStrong},
            {formatted("CCBSCENEPVPGACHAMENU_904_0_135", {int64_t{n}}), "draw_ten_yes", kStrong},
        };
        if (DialogItemButtonGroupObj* row = dialog->addItemButtonGroupSetings(two, 2, "button")) {
            row->setColorButtonName("draw_ten_yes", kTenLabel);
        }
    }
    addChild(dialog, kDialogZ);
    dialog->open();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    setKeypadEnabled(true);
}

void CCBScenePvpGachaMenu::openResetDialog()
{
    DialogObj* dialog = newDialog(m_resetDialog, kDialogAnimeScale);
    dialog->addItemTitleString(localized("CCBSCENEPVPGACHAMENU_834_00_135"), "title");
    dialog->addItemString(localized("CCBSCENEPVPGACHAMENU_835_0_135"), 1, 0, ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {localized("DIALOGITEMTEXT_132_0"), "reset_no", kBlue},
        {localized("DIALOGITEMTEXT_131_0"), "reset_yes", kStrong},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(dialog, kDialogZ);
    dialog->open();
    setTouchEnabled(false);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchLockFlag(true);
    }
}

void CCBScenePvpGachaMenu::openResetSuccessDialog()
{
    DialogObj* dialog = newDialog(m_resetDialog, kDialogAnimeScale);
    dialog->addItemTitleString(localized("CCBSCENEPVPGACHAMENU_938_00_135"), "title");
    dialog->addItemString(localized("CCBSCENEPVPGACHAMENU_939_0_135"), 1, 0, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "reset_success", kStrong}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    addChild(dialog, kDialogZ);
    dialog->open();
    setTouchEnabled(false);
}

void CCBScenePvpGachaMenu::openErrorDialog(int code)
{
    const char* key = "CCBSCENEPVPGACHAMENU_1314_0_135";
    for (const ErrorText& text : kErrorTexts) {
        if (text.code == code) {
            key = text.key;
        }
    }
    DialogObj* dialog = newDialog(m_errorDialog, kDialogAnimeScale);
    dialog->addItemString(localized(key), 1, 0, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "error_dig_ok", kStrong}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    addChild(dialog, kDialogZ);
    dialog->open();
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void CCBScenePvpGachaMenu::openMapBoxDialog()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    DialogObj* dialog = newDialog(m_mapBoxDialog, kDialogAnimeScale);
    dialog->addItemTitleString(localized("CCBSCENEPVPGACHAMENU_1349_00_135"), "title");
    dialog->addItemString(localized("CCBSCENEPVPGACHAMENU_1351_00_135"), 0, 0, ccWHITE, "info_1");
    dialog->addItemString(formatted("CCBSCENEPVPGACHAMENU_1354_00_135",
                                    {int64_t{save->getExtraQuestDataNum()}, int64_t{player.boxMapMax}}),
                          0, 0, ccWHITE, "info_2");
    dialog->addItemString("", ccWHITE, "info_3");
    for (const MapBoxRow& row : kMapBoxRows) {
        DialogCustomBtnSeting button[] = {{localized(row.title), row.name, kStrongL}};
        CCBDialogBtnObj* made = nullptr;
        dialog->addItemButtonGroupSetings(button, 1, "button", &made);
        if (CCNode* node = made) {
            if (CCScale9Sprite* icon = CCScale9Sprite::create(row.icon)) {
                icon->setPosition(CCPoint(-85.f, 0.f));
                icon->setScale(0.6f);
                node->addChild(icon);
            }
        }
    }
    dialog->setPosition(CCPoint(160.f, 220.f));
    addChild(dialog);
    dialog->m_backLayerVisible = false;
    dialog->open();
}

void CCBScenePvpGachaMenu::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    playSE("se_00002");
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_busy = false;
    if (name == "draw_one_yes" || name == "draw_ten_yes") {
        closeDialog(m_drawDialog);
        execDraw(name == "draw_one_yes" ? 1 : calcDrawTimes());
    } else if (name == "reset_no") {
        closeDialog(m_resetDialog);
        m_resetMode = false;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchLockFlag(false);
        }
    } else if (name == "reset_yes") {
        closeDialog(m_resetDialog);
        sendBoxRequest("pvp/gacha/exec_box_reset", callfuncND_selector(CCBScenePvpGachaMenu::onResetCompleted), 0);
    } else if (name == "reset_success") {
        closeDialog(m_resetDialog);
        if (ButtonControler::restraint(kLock)) {
            if (_ccbCaption) {
                _ccbCaption->sceneOut();
            }
            runTimeline("SceneOutDialog");
        }
    } else if (name == "error_dig_ok") {
        closeDialog(m_errorDialog);
        changeScene(kLeagueTop);
    } else if (name == "http_errdig_ok") {
        changeScene("CCBSceneLoading.ccbi");
    } else {
        for (const MapBoxRow& row : kMapBoxRows) {
            if (name == row.name) {
                closeDialog(m_mapBoxDialog);
                changeScene(row.scene);
            }
        }
    }
}
