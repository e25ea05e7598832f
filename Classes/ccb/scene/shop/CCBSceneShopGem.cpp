#include "ccb/scene/shop/CCBSceneShopGem.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kShopScene = "CCBSceneShop.ccbi";
const char* const kPurchaseScene = "CCBSceneShopGemPurchase.ccbi";
const char* const kWebViewScene = "CCBSceneWebView.ccbi";
constexpr int kShopGemFooterTab = 3;
constexpr int kShopGemCaptionIcon = 6;

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

int intOf(CCDictionary* dict, const char* key)
{
    const auto* value = dict ? dynamic_cast<const CCInteger*>(dict->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

} // namespace

CCBSceneShopGem::~CCBSceneShopGem()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_nextParameter);
}

SEL_CCControlHandler CCBSceneShopGem::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopGem::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopGem::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbPurchaseGuideNode", _ccbPurchaseGuideNode),
        boundMember("_ccbPopAgeConfirm", _ccbPopAgeConfirm),
    };
}

bool CCBSceneShopGem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopGem::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    m_ageGroup = player().age_group;
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopGem::pressedFooterMenu));
        _ccbFooter->setAnimation(kShopGemFooterTab);
    }
    if (m_ccbScrollView) {
        m_list = CCBScenePartsListShopGem::create();
        m_list->setContentSize(CCSize(m_ccbScrollView->getViewSize().width, 10.f));
        m_ccbScrollView->setContainer(m_list);
        m_list->setDelegate(this);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopGem::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_38_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kShopGemCaptionIcon);
    }
    if (_ccbPopAgeConfirm) {
        _ccbPopAgeConfirm->setDelegate(this);
        _ccbPopAgeConfirm->loadEditBox();
    }
    viewItems();
    setKeypadEnabled(true);
    setTouchEnabled(false);
}

void CCBSceneShopGem::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShopGem::viewItems()
{
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_COINSHOP_BUY");
    }
    if (m_ccbScrollView && m_list) {
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            m_ccbScrollView->setViewSize(CCSize(m_ccbScrollView->getViewSize().width, 292.8f));
        } else if (height == 512.f) {
            m_ccbScrollView->setViewSize(CCSize(m_ccbScrollView->getViewSize().width, 320.f));
        }
        m_list->reloadContainer();
        m_list->callMenuSceneIn(0);
        m_ccbScrollView->setContentOffset(
            CCPoint(m_ccbScrollView->maxContainerOffset().x, m_ccbScrollView->minContainerOffset().y));
        m_ccbScrollView->updateInset();
        m_ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
        }
        m_positioned = true;
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(102);
    }
    if (_ccbFooter) {
        _ccbFooter->setZOrder(101);
    }
    if (_ccbCaption) {
        _ccbCaption->setZOrder(101);
        _ccbCaption->setGuideText("MS_T_SHOP_BUY_COIN");
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setBackEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    setTouchEnabled(true);
}

void CCBSceneShopGem::scrollViewDidScroll(CCScrollView* view)
{
    if (m_positioned && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneShopGem::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
        m_ccbScrollView->setTouchPriority(1);
    }
    if (m_list) {
        m_list->setTouchEnabled(enabled);
    }
    setControlsEnabled(enabled);
}

void CCBSceneShopGem::setControlsEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
}

void CCBSceneShopGem::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut") {
        manager->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
    } else if (timeline == "SceneOutQuest") {
        manager->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutShop") {
        manager->openScene(m_nextSceneName.c_str(), "SceneInShop", m_nextParameter);
    }
}

// ---- Products ----

const char* CCBSceneShopGem::jingleOf(int totalGems)
{
    switch (totalGems) {
    case 10:
    case 70:
    case 120: return "se_00128";
    case 270:
    case 600: return "se_00129";
    case 780:
    case 1500: return "se_00130";
    default: return nullptr;
    }
}

void CCBSceneShopGem::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_leaving || !button || (m_ccbScrollView && (m_ccbScrollView->isDragging() || m_ccbScrollView->getMoveFlag()))) {
        return;
    }
    CCDictionary* product = button->getUserInfo();
    if (!product) {
        return;
    }
    product->setObject(CCInteger::create(m_ageGroup), "age_group");
    CC_SAFE_RETAIN(product);
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = product;
    playJingle(button);
    setSceneOut(kPurchaseScene);
}

void CCBSceneShopGem::playJingle(CCBScenePartsListButton* row)
{
    CCDictionary* product = row->getUserInfo();
    if (const char* jingle = jingleOf(intOf(product, "volume") + intOf(product, "fvolume"))) {
        playSE(jingle);
    }
}

// ---- The legal notices and the age pop-up ----

void CCBSceneShopGem::openNotice(int page)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00001");
    CCObject* parameter = CCInteger::create(page);
    parameter->retain();
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = parameter;
    setSceneOut(kWebViewScene);
}

void CCBSceneShopGem::pressedShikinKessai(CCObject*, CCControlEvent) { openNotice(kPageFundsNotice); }

void CCBSceneShopGem::pressedTokusho(CCObject*, CCControlEvent) { openNotice(kPageTradeNotice); }

void CCBSceneShopGem::pressedAgeConfirmYes(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
}

void CCBSceneShopGem::completedPopAgeConfirmAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToConfirm") {
        setKeypadEnabled(false);
    } else if (timeline == "SceneConfirmIn") {
        setKeypadEnabled(true);
        m_popOpen = true;
    } else if (timeline == "SceneConfirmBack") {
        m_popOpen = false;
    } else if (timeline == "SceneConfirmOut") {
        setKeypadEnabled(false);
        httpRequestAgeConfirm();
    }
}

std::string CCBSceneShopGem::birthText(const std::string& year, const std::string& month)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d%02d", year.c_str(), std::atoi(month.c_str()), 1);
    return text;
}

void CCBSceneShopGem::httpRequestAgeConfirm()
{
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    setControlsEnabled(false);
    CCString* year = _ccbPopAgeConfirm ? _ccbPopAgeConfirm->getYear() : nullptr;
    CCString* month = _ccbPopAgeConfirm ? _ccbPopAgeConfirm->getMonth() : nullptr;
    const std::string birth = birthText(year ? year->getCString() : "", month ? month->getCString() : "");
    picojson::object body{{"birth", picojson::value(birth)}};
    httpRequest("update/registerBirth", &body, this, callfuncND_selector(CCBSceneShopGem::onAgeConfirmCompleted));
}

void CCBSceneShopGem::onAgeConfirmCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setError(true);
        m_connectStatus->setFlag(false);
        setControlsEnabled(true);
        return;
    }
    updateServerData(&reply);
    SavePlayerData p = player();
    p.age_group = reply.getIntegerObject("age_group", 0);
    p.sum_of_money = 0;
    save()->setPlayerData(&p);
    m_ageGroup = p.age_group;
    m_connectStatus->setResultCode(reply.getResultCode());
    m_connectStatus->setFlag(false);
    viewItems();
    setKeypadEnabled(true);
}

// ---- Leaving ----

void CCBSceneShopGem::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    const std::string next = file;
    const char* timeline = "SceneOut";
    if (next == "CCBSceneQuest.ccbi") {
        timeline = "SceneOutQuest";
    } else if (next == kShopScene || next == kPurchaseScene) {
        timeline = "SceneOutShop";
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (m_list) {
        m_list->callMenuSceneOut(0);
    }
    runTimeline(timeline);
}

void CCBSceneShopGem::pressedCaptionBack(CCObject* sender) { pressedBack(sender, CCControlEventTouchUpInside); }

void CCBSceneShopGem::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    dropDialog(m_sceneDialog);
    setSceneOut(kShopScene);
}

void CCBSceneShopGem::keyBackClicked()
{
    if (m_popOpen && _ccbPopAgeConfirm) {
        _ccbPopAgeConfirm->sceneConfirmBack();
        return;
    }
    pressedBack(nullptr, CCControlEventTouchUpInside);
    setKeypadEnabled(false);
}

void CCBSceneShopGem::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneShopGem::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "http_errdig_ok") {
        return;
    }
    playSE("se_00001");
    closeConnectionErrorDialog();
    if (m_connectStatus->getError()) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(false);
        m_connectStatus->setResultCode(0);
    } else {
        httpRequestAgeConfirm();
    }
}
