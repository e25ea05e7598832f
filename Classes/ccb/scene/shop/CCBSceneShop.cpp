#include "ccb/scene/shop/CCBSceneShop.h"

#include <string>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/navi/CCBNaviCharactor.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/BadgeData.h"
#include "data/CampaignDataList.h"
#include "data/DataManagers.h"
#include "data/GachaLayoutDataManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/pdkt.h"

using namespace engine;

bool CCBSceneShop::m_bScrollSaveFlag = false;
CCPoint CCBSceneShop::m_ContentOffset;

namespace {

const char* const kButtonFile = "interface/sceneparts/CCBScenePartsButtonBigStrong.ccbi";
const char* const kBadgeFile = "interface/obj/CCBObjIconBadge.ccbi";
const char* const kShopScene = "CCBSceneShop.ccbi";
const char* const kMyPageScene = "CCBSceneMyPage.ccbi";
constexpr int kShopFooterTab = 3;
constexpr int kShopCaptionIcon = 34;
constexpr int kCampaignMapList = 500;
constexpr int kTutorialDone = 100;
constexpr int kDialogZ = 1073741823;

struct MenuEntry {
    const char* text;
    const char* icon;
    int tag;
    bool publisherOnly;
};

const MenuEntry kMenu[] = {
    {"CCBSCENEPARTSCAPTION_204_0", "images/menu/icon_menu_57.png", CCBSceneShop::kTagMedalExchange, false},
    {"CCBSCENEPARTSCAPTION_73_0", "images/menu/icon_menu_31.png", CCBSceneShop::kTagMapSell, false},
    {"CCBSCENEPARTSCAPTION_72_0", "images/menu/icon_menu_29.png", CCBSceneShop::kTagMapList, false},
    {"CCBSCENEPARTSCAPTION_67_0", "images/menu/icon_menu_28.png", CCBSceneShop::kTagGacha, false},
    {"CCBSCENEPARTSCAPTION_203_0", "images/menu/icon_menu_64.png", CCBSceneShop::kTagWebTopUp, true},
    {"CCBSCENEPARTSCAPTION_200_0", "images/menu/icon_menu_60.png", CCBSceneShop::kTagMall, false},
    {"CCBSCENEPARTSCAPTION_38_0", "images/menu/icon_menu_06.png", CCBSceneShop::kTagGemPurchase, false},
};

// The scenes that a plain tag press opens.
const char* sceneOfTag(int tag)
{
    switch (tag) {
    case CCBSceneShop::kTagStaminaHeal: return "CCBSceneShopStaminaHeal.ccbi";
    case CCBSceneShop::kTagExpansionBox: return "CCBSceneShopExpansionBox.ccbi";
    case CCBSceneShop::kTagExpansionFriend: return "CCBSceneShopExpansionFriend.ccbi";
    case CCBSceneShop::kTagMall: return "CCBSceneShopMall.ccbi";
    case CCBSceneShop::kTagMapList: return "CCBSceneExtraMapList.ccbi";
    case CCBSceneShop::kTagMapSell: return "CCBSceneExtraMapSell.ccbi";
    case CCBSceneShop::kTagExpansionMap: return "CCBSceneShopExpansionMap.ccbi";
    case CCBSceneShop::kTagMedalExchange: return "CCBSceneShopMedalExchange.ccbi";
    default: return nullptr;
    }
}

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

CCBSceneShop::~CCBSceneShop()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_shopDialog);
}

BoundMembers CCBSceneShop::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_naviChara", _naviChara),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

int CCBSceneShop::getFooterTab() const { return CCBScenePartsFooter::kShop; }

bool CCBSceneShop::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShop::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShop::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_COINSHOP");
        _ccbFooter->setAnimation(kShopFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_21_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShop::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kShopCaptionIcon);
    }
    if (_ccbScrollView) {
        const float height = designHeight();
        if (height == 480.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 292.8f));
        } else if (height == 512.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 320.f));
        }
    }
    m_configValue = KvCommon::getConfigValue();
    initMenuList();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    if (_ccbScrollView) {
        const int z = _ccbScrollView->getZOrder() + 1;
        for (CCNode* node : {static_cast<CCNode*>(_ccbCaption), static_cast<CCNode*>(_ccbFooter),
                             static_cast<CCNode*>(_ccbHeader)}) {
            if (node) {
                node->setZOrder(z);
            }
        }
    }
    BattleManager::deleteBattleManager();
    sendBalanceSync();
}

void CCBSceneShop::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShop::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    sendBalanceSync();
}

// ---- The menu ----

void CCBSceneShop::initMenuList()
{
    m_buttons.clear();
    m_gachaBadge = nullptr;
    CCNode* parent = _ccbScrollView ? _ccbScrollView->getContainer() : _ccbButtonNode;
    if (!parent) {
        return;
    }
    const bool publisher = isPublisherBuild();
    const bool ownsMaps = save()->getExtraQuestDataNum() > 0;
    const bool tall = designHeight() != 480.f;
    const std::string font = CCLocalizedString("LANGUAGEFONT_L", "");
    int i = 0;
    for (const MenuEntry& entry : kMenu) {
        if (entry.publisherOnly && !publisher) {
            continue;
        }
        auto* button = dynamic_cast<CCBScenePartsButtonBig*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kButtonFile));
        if (!button) {
            engine::Log::writef(engine::LogLevel::Error, "CCBSceneShop", "no menu button in %s", kButtonFile);
            return;
        }
        button->setTag(i);
        button->setString("");
        if (CCLabelBMFont* label = CCLabelBMFont::create(CCLocalizedString(entry.text, ""), font.c_str())) {
            label->setPosition(CCPoint(-30.f, 0.f));
            button->addChild(label);
        }
        if (CCScale9Sprite* icon = CCScale9Sprite::create(entry.icon)) {
            icon->setPosition(CCPoint(-148.f, 0.f));
            button->addChild(icon);
        }
        button->setDelegate(this);
        button->setUserTag(entry.tag);
        float y = tall ? 100.f + 57.f * i - (publisher ? 37.f : 0.f) : (publisher ? 56.f : 100.f) + 64.f * i;
        button->setPosition(CCPoint(195.f, y));
        if ((entry.tag == kTagMapSell || entry.tag == kTagMapList) && !ownsMaps) {
            button->setButtonEnable(false);
        }
        if (entry.tag == kTagMapList) {
            button->setCampaignPopup(CampaignDataList::getCampaignData(kCampaignMapList));
        }
        if (entry.tag == kTagGacha) {
            auto* badge = dynamic_cast<CCBObjIconBadge*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kBadgeFile));
            if (badge) {
                badge->setPosition(CCPoint(65.f, 16.f));
                badge->setNumberString(std::to_string(BadgeData::getFriendGachaCount()));
                button->addChild(badge);
                m_gachaBadge = badge;
            }
        }
        parent->addChild(button);
        m_buttons.push_back(button);
        ++i;
    }
    resetPosition();
}

void CCBSceneShop::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = _ccbScrollView->getContainer()) {
        container->setAnchorPoint(CCPoint(0.f, 0.f));
    }
    _ccbScrollView->setContentSize(CCSize(320.f, designHeight() == 480.f ? 448.f : 407.f));
    const CCPoint top(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y);
    _ccbScrollView->setContentOffset(top);
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setTouchLockFlag(false);
    m_positioned = true;
    if (m_bScrollSaveFlag) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bScrollSaveFlag = false;
    }
}

void CCBSceneShop::scrollViewDidScroll(CCScrollView* view)
{
    if (m_positioned && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

CCBScenePartsButtonBig* CCBSceneShop::getMenuButton(int userTag) const
{
    for (CCBScenePartsButtonBig* button : m_buttons) {
        if (button->getUserTag() == userTag) {
            return button;
        }
    }
    return nullptr;
}

void CCBSceneShop::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_leaving || !button || (_ccbScrollView && (_ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved() ||
                                                    _ccbScrollView->getMoveFlag()))) {
        return;
    }
    const int tag = button->getUserTag();
    if (tag == kTagGemPurchase) {
        const SavePlayerData p = player();
        if (static_cast<int64_t>(p.stone) + p.fstone < kGemCap) {
            startPublisherPayment();
        } else {
            createShopDialog("DIALOGITEMTEXT_66_0", "buttonGemPurchaseFull");
        }
    } else if (tag == kTagWebTopUp) {
        playSE("se_00001");
        BrowserLauncher::launchUrl(webTopUpUrl().c_str());
    } else if (tag == kTagGacha) {
        playSE("se_00001");
        if (save()->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE) != kTutorialDone) {
            setSeneOut("CCBSceneTutorialGacha.ccbi");
        } else if (!m_gachaLayoutRequest) {
            m_gachaLayoutRequest = true;
            picojson::array cmd{picojson::value("gachalayout"), picojson::value("savedata")};
            picojson::object body{{"cmd", picojson::value(cmd)}};
            httpRequest("gacha/getgachalayout", &body, this,
                        callfuncND_selector(CCBSceneShop::onGachaLayoutCompleted));
        }
    } else if (const char* file = sceneOfTag(tag)) {
        playSE("se_00001");
        setSeneOut(file);
    } else {
        return;
    }
    if (_ccbScrollView) {
        m_ContentOffset = _ccbScrollView->getContentOffset();
        m_bScrollSaveFlag = true;
    }
}

std::string CCBSceneShop::webTopUpUrl()
{
    const KvSetting host = KvCommon::getZepEnv() != 0 ? KvSetting::TopUpShopHost : KvSetting::TopUpTestShopHost;
    return KvSettings::getText(host) + "topup/role?app_id=" +
           std::to_string(KvSettings::getNumber(KvSetting::PublisherAppId));
}

void CCBSceneShop::onGachaLayoutCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_gachaLayoutRequest = false;
        return;
    }
    picojson::object layout;
    reply.getObject(layout, "gachalayout");
    GachaLayoutDataManager* layouts = GachaLayoutDataManager::sharedGachaLayoutManager();
    layouts->parseGachaLayoutData(layout);
    // A missing package is fetched by the gacha menu's own check; the menu opens either way.
    size_t draws = 0;
    for (const auto& group : layouts->getGroups()) {
        draws += group.size();
    }
    engine::Log::writef(engine::LogLevel::Info, "gacha", "layout of %zu draw%s, %s", draws, draws == 1 ? "" : "s",
                        layouts->checkVersion() ? "a package still to fetch" : "packages held");
    m_gachaLayoutRequest = false;
    setSeneOut("CCBSceneGacha.ccbi");
}

// ---- The balance ----

void CCBSceneShop::sendBalanceSync()
{
    if (!isPublisherBuild()) {
        return;
    }
    httpRequest("load/syn_zep_balance", nullptr, this, callfuncND_selector(CCBSceneShop::onSyncCompleted));
}

void CCBSceneShop::onSyncCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    SavePlayerData p = player();
    // An absent count reads as -1 and keeps the save's value.
    auto count = [&reply](const char* key) {
        const picojson::value* v = JsonRead::get(reply.getRoot(), key);
        return v ? JsonRead::toInt(v) : -1;
    };
    const int fcoin = count("fcoin");
    const int coin = count("coin");
    if (fcoin >= 0) {
        p.fstone = fcoin;
    }
    if (coin >= 0) {
        p.stone = coin;
    }
    save()->setPlayerData(&p);
}

void CCBSceneShop::openPaymentErrorDialog() { createShopDialog("DIALOGITEMTEXT_69_0", "buttonGemPurchaseError"); }

void CCBSceneShop::paymentCompleted() { setSeneOut(kShopScene); }

// ---- Dialogs ----

void CCBSceneShop::createShopDialog(const char* text, const char* buttonName)
{
    closeShopDialog();
    m_shopDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_shopDialog->retain();
    m_shopDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_shopDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_shopDialog->addItemString(CCLocalizedString(text, ""), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    m_shopDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_shopDialog, kDialogZ);
    m_shopDialog->open();
}

void CCBSceneShop::closeShopDialog() { dropDialog(m_shopDialog); }

void CCBSceneShop::pressedDialogButtonName(const std::string& name)
{
    if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        closeShopDialog();
        if (!paymentTransactionCheck()) {
            setSeneOut(kMyPageScene);
        }
    } else if (name == "buttonGemPurchaseFull") {
        closeShopDialog();
    } else {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}

// ---- Leaving ----

void CCBSceneShop::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    const std::string next = file;
    const char* timeline = "SceneOut";
    if (next == "CCBSceneQuest.ccbi") {
        timeline = "SceneOutQuest";
    } else if (next == "CCBSceneShopGem.ccbi" || next == "CCBSceneShopStaminaHeal.ccbi" ||
               next == "CCBSceneShopExpansionBox.ccbi") {
        timeline = "SceneOutShop";
    }
    runTimeline(timeline);
}

void CCBSceneShop::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    }
}

void CCBSceneShop::pressedCaptionBack(CCObject* sender) { pressedBack(sender); }

void CCBSceneShop::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSeneOut(kMyPageScene);
}

void CCBSceneShop::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneShop::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_bScrollSaveFlag = false;
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

