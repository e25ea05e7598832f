#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaInfo.h"

#include <cstring>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCDictionary* CCBSceneGacha::selectedGachaLayout = nullptr;

namespace {

const char* const kRowButton = "interface/dialog/CCBDialogBtnStrongObjL.ccbi";
constexpr int kGachaFooterTab = 3;
constexpr int kGachaCaptionIcon = 28;

struct PopupRow {
    const char* title;
    const char* name;
    const char* icon;
    const char* scene;
};

const PopupRow kPopupRows[] = {
    {"CCBSCENEPARTSCAPTION_72_0", "_button_go_quest", "images/menu/icon_menu_29.png", "CCBSceneExtraMapList.ccbi"},
    {"CCBSCENEGACHA_547_0", "_button_send_monster", "images/menu/icon_menu_10.png",
     "CCBScenePowerUpBaseSelectMap.ccbi"},
    {"CCBSCENEPARTSCAPTION_73_0", "_button_sell_map", "images/menu/icon_menu_31.png", "CCBSceneExtraMapSell.ccbi"},
    {"CCBSCENEGACHA_553_0", "_button_increase_map", "images/menu/icon_menu_30.png", "CCBSceneShopExpansionMap.ccbi"},
};

// The draw scene of each button type; the campaign draw opens without a sound.
const char* drawScene(int buttonType)
{
    switch (buttonType) {
    case 0: return "CCBSceneGachaFriend.ccbi";
    case 1: return "CCBSceneGachaRareWarrior.ccbi";
    case 2: return "CCBSceneGachaCampaign.ccbi";
    case 3: return "CCBSceneGachaBox.ccbi";
    default: return nullptr;
    }
}

constexpr int kButtonTypeCampaign = 2;
constexpr int kButtonTypeBox = 3;

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

void put(CCDictionary* d, const char* key, int v) { d->setObject(CCInteger::create(v), key); }
void put(CCDictionary* d, const char* key, const std::string& v) { d->setObject(CCString::create(v), key); }
void putDouble(CCDictionary* d, const char* key, double v) { d->setObject(CCDouble::create(v), key); }

// The keys the draw and detail records share.
void putDrawKeys(CCDictionary* d, int buttonType, int cost, const std::string& buttonName, const std::string& gachaId,
                 const std::string& nextValidTime, int leftFreeTimes, int remainCount, double tenTimeDiscount,
                 int step1Gem, int step2Gem, int step3Gem, int boxItemCount, int boxResetCost, int boxMaxItemCount)
{
    put(d, "buttonType", buttonType);
    put(d, "cost", cost);
    put(d, "buttonName", buttonName);
    put(d, "gachaid", gachaId);
    put(d, "next_valid_time", nextValidTime);
    put(d, "left_free_times", leftFreeTimes);
    put(d, "remain_count", remainCount);
    putDouble(d, "ten_time_discount", tenTimeDiscount);
    put(d, "step1_gem", step1Gem);
    put(d, "step2_gem", step2Gem);
    put(d, "step3_gem", step3Gem);
    put(d, "box_gacha_item_cnt", boxItemCount);
    put(d, "box_gacha_reset_cost", boxResetCost);
    put(d, "box_gacha_max_item_count", boxMaxItemCount);
}

} // namespace

CCBSceneGacha::~CCBSceneGacha()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_nextParameter);
    CC_SAFE_RELEASE(m_popup);
}

BoundMembers CCBSceneGacha::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbGachaMessage", _ccbGachaMessage),
        boundMember("_ccbGachaMessageWindow", _ccbGachaMessageWindow),
    };
}

bool CCBSceneGacha::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGacha::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBSceneGacha::pressedClose);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneGacha::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGacha::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_COINSHOP_GACHA");
        _ccbFooter->setAnimation(kGachaFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGacha::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kGachaCaptionIcon);
        _ccbCaption->setGuideText("MS_T_SHOP_GACHA");
        _ccbCaption->setGuideVisible(true);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    if (save->getExtraQuestDataNum() < player.boxMapMax) {
        showList();
    } else {
        if (_ccbGachaMessageWindow) {
            _ccbGachaMessageWindow->setVisible(false);
        }
        createPopupDialog();
    }
    if (m_ccbScrollView) {
        const int z = m_ccbScrollView->getZOrder() + 1;
        if (_ccbCaption) {
            _ccbCaption->setZOrder(z);
        }
        if (_ccbFooter) {
            _ccbFooter->setZOrder(z);
        }
    }
}

void CCBSceneGacha::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The list ----

void CCBSceneGacha::showList()
{
    if (!m_ccbScrollView) {
        return;
    }
    m_list = dynamic_cast<CCBScenePartsListGacha*>(m_ccbScrollView->getContainer());
    if (!m_list) {
        return;
    }
    m_list->setDelegate(this);
    m_list->reloadContainer();
    m_list->callMenuSceneIdle();

    const float height = designHeight();
    const float width = m_ccbScrollView->getViewSize().width;
    CCSize content(320.f, 390.f);
    if (height == 480.f) {
        m_ccbScrollView->setViewSize(CCSize(width, 292.8f));
        content.height = 400.f;
    } else if (height == 512.f) {
        m_ccbScrollView->setViewSize(CCSize(width, 320.f));
        content.height = 400.f;
    }
    const int buttons = m_list->getButtonNum();
    if (buttons > 2) {
        content.height += buttons * 200.f - 400.f;
    }
    content.height += 100.f;
    m_ccbScrollView->setContentSize(content);
    m_ccbScrollView->setContentOffset(CCPoint(0.f, -(content.height - m_ccbScrollView->getViewSize().height)));
    m_ccbScrollView->setDelegate(this);
    m_ccbScrollView->setTouchLockFlag(false);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_scrollBarReady = true;
    }
}

void CCBSceneGacha::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- The full-box pop-up ----

void CCBSceneGacha::createPopupDialog()
{
    dropDialog(m_popup);
    m_popup = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeScale);
    m_popup->retain();
    m_popup->setDelegate(this);
    m_popup->addItemTitleString(CCLocalizedString("CCBSCENEGACHA_535_0", ""), ccYELLOW, "title");
    m_popup->addItemString(CCLocalizedString("CCBSCENEGACHA_536_0", ""), ccWHITE, "info_1");
    m_popup->addItemString(CCLocalizedString("CCBSCENEGACHA_537_0", ""), ccYELLOW, "info_2");
    m_popup->addItemString(CCLocalizedString("CCBSCENEGACHA_538_0", ""), ccWHITE, "info_3");
    m_popup->addItemString("", ccWHITE, "info_4");
    for (const PopupRow& row : kPopupRows) {
        DialogCustomBtnSeting button[] = {{CCLocalizedString(row.title, ""), row.name, kRowButton}};
        CCBDialogBtnObj* made = nullptr;
        m_popup->addItemButtonGroupSetings(button, 1, "button", &made);
        if (CCNode* node = made) {
            if (CCScale9Sprite* icon = CCScale9Sprite::create(row.icon)) {
                icon->setPosition(CCPoint(-85.f, 0.f));
                icon->setScale(0.6f);
                node->addChild(icon);
            }
        }
    }
    const float height = designHeight();
    m_popup->setPosition(CCPoint(160.f, height == 480.f ? 220.f : height == 512.f ? 240.f : 255.f));
    addChild(m_popup);
    m_popup->m_backLayerVisible = false;
    m_popup->open();
}

// ---- Presses ----

bool CCBSceneGacha::isPressIgnored() const
{
    return m_leaving || (m_ccbScrollView && m_ccbScrollView->getMoveFlag());
}

void CCBSceneGacha::storeLayout(CCDictionary* layout)
{
    layout->retain();
    CC_SAFE_RELEASE(selectedGachaLayout);
    selectedGachaLayout = layout;
}

void CCBSceneGacha::pressedListBanner(const char* layoutId)
{
    if (isPressIgnored()) {
        return;
    }
    playSE("se_00001");
    CCDictionary* parameter = CCBSceneGachaInfo::createParameterFromLayoutId(layoutId);
    parameter->retain();
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = parameter;
    setSceneOut("CCBSceneGachaInfo.ccbi");
}

void CCBSceneGacha::pressedListGachaButoon(int buttonType, int cost, const std::string& buttonName,
                                           const std::string& gachaId, const std::string& nextValidTime,
                                           int leftFreeTimes, int remainCount, double tenTimeDiscount, int step1Gem,
                                           int step2Gem, int step3Gem, int boxItemCount, int boxResetCost,
                                           int boxMaxItemCount)
{
    if (isPressIgnored()) {
        return;
    }
    CCDictionary* layout = CCDictionary::create();
    putDrawKeys(layout, buttonType, cost, buttonName, gachaId, nextValidTime, leftFreeTimes, remainCount,
                tenTimeDiscount, step1Gem, step2Gem, step3Gem, boxItemCount, boxResetCost, boxMaxItemCount);
    storeLayout(layout);
    const char* next = drawScene(buttonType);
    if (!next) {
        return;
    }
    if (buttonType != kButtonTypeCampaign) {
        playSE("se_00125");
    }
    setSceneOut(next);
}

void CCBSceneGacha::pressedListOffer(const std::string& oddsFile, const std::string& gachaId,
                                     const std::string& percentPageText)
{
    if (isPressIgnored()) {
        return;
    }
    playSE("se_00001");
    CCDictionary* layout = CCDictionary::create();
    put(layout, "oddsfile", oddsFile);
    put(layout, "gachaid", gachaId);
    put(layout, "percent_page_text", percentPageText);
    storeLayout(layout);
    setSceneOut("CCBSceneGachaPercent.ccbi");
}

void CCBSceneGacha::pressedListDetail(int buttonType, int cost, const std::string& bannerPath,
                                      const std::string& description, const std::string& buttonName,
                                      const std::string& gachaId, const std::string& remainCountText,
                                      const std::string& nextValidTime, int leftFreeTimes, double tenTimeDiscount,
                                      int remainCount, int step1Gem, int step2Gem, int step3Gem, int boxItemCount,
                                      int boxResetCost, int boxMaxItemCount)
{
    if (isPressIgnored() || !drawScene(buttonType)) {
        return;
    }
    CCDictionary* layout = CCDictionary::create();
    putDrawKeys(layout, buttonType, cost, buttonName, gachaId, nextValidTime, leftFreeTimes, remainCount,
                tenTimeDiscount, step1Gem, step2Gem, step3Gem, boxItemCount, boxResetCost, boxMaxItemCount);
    put(layout, "stage", buttonType == kButtonTypeBox ? 1 : 0);
    put(layout, "bannerFileName", bannerPath);
    put(layout, "description", description);
    put(layout, "remainCount", remainCountText);
    storeLayout(layout);
    playSE("se_00001");
    setSceneOut("CCBSceneGachaDetail.ccbi");
}

void CCBSceneGacha::pressedCaptionBack(CCObject* sender) { pressedBack(sender); }

void CCBSceneGacha::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSceneOut("CCBSceneShop.ccbi");
}

void CCBSceneGacha::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneGacha::pressedClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (_ccbGachaMessageWindow) {
        _ccbGachaMessageWindow->setVisible(false);
    }
}

void CCBSceneGacha::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneGacha::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    for (const PopupRow& row : kPopupRows) {
        if (name == row.name) {
            playSE("se_00001");
            setSceneOut(row.scene);
            return;
        }
    }
}

// ---- Leaving ----

void CCBSceneGacha::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(std::strcmp(file, "CCBSceneQuest.ccbi") == 0 ? "SceneOutQuest" : "SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneGacha::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
    } else if ((timeline == "SceneIn" || timeline == "SceneInQuest") && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}
