#include "ccb/scene/shop/CCBSceneShopMedalExchangeMapMax.h"

#include <string>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCScale9Sprite.h"

using namespace engine;

namespace {

const char* const kListScene = "CCBSceneShopMedalExchange.ccbi";
const char* const kWayButton = "interface/dialog/CCBDialogBtnStrongObjL.ccbi";
constexpr int kShopMedalExchangeMapMaxCaptionIcon = 34;
constexpr int kDialogZ = 1073741823;

struct WayOut {
    const char* title;
    const char* name;
    const char* icon;
    const char* scene;
};

const WayOut kWaysOut[] = {
    {"CCBSCENEPARTSCAPTION_72_0", "button_go_quest", "images/menu/icon_menu_29.png", "CCBSceneExtraMapList.ccbi"},
    {"CCBSCENESHOPMEDALEXCHANGEMAPMAX_283_0_135", "button_send_monster", "images/menu/icon_menu_10.png",
     "CCBScenePowerUpBaseSelectMap.ccbi"},
    {"CCBSCENEPARTSCAPTION_73_0", "button_sell_map", "images/menu/icon_menu_31.png", "CCBSceneExtraMapSell.ccbi"},
};

} // namespace

CCBSceneShopMedalExchangeMapMax::~CCBSceneShopMedalExchangeMapMax()
{
    if (m_notice && m_notice->getDelegate() == this) {
        m_notice->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_notice);
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBSceneShopMedalExchangeMapMax::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                   const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMedalExchangeMapMax::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopMedalExchangeMapMax::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneShopMedalExchangeMapMax::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopMedalExchangeMapMax::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    shopflow::medalEntry(this, _ccbFooter, callfuncO_selector(CCBSceneShopMedalExchangeMapMax::pressedFooterMenu),
                         _ccbCaption, menu_selector(CCBSceneShopMedalExchangeMapMax::pressedCaptionBack),
                         kShopMedalExchangeMapMaxCaptionIcon);
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    openNotice();
}

void CCBSceneShopMedalExchangeMapMax::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

float CCBSceneShopMedalExchangeMapMax::noticeY(float designHeight)
{
    if (designHeight == 480.f) {
        return 220.f;
    }
    return designHeight == 512.f ? 240.f : 255.f;
}

void CCBSceneShopMedalExchangeMapMax::openNotice()
{
    dropDialog(m_notice);
    SavePlayerData p;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->initPlayerData(&p);
    save->getPlayerData(&p);
    const int64_t owned = save->getExtraQuestDataNum();

    m_notice = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeScale);
    m_notice->retain();
    m_notice->setDelegate(this);
    m_notice->addItemTitleString(CCLocalizedString("CCBSCENESHOPMEDALEXCHANGEMAPMAX_268_0_135", ""), "title");
    m_notice->addItemString(CCLocalizedString("CCBSCENESHOPMEDALEXCHANGEMAPMAX_270_0_135", ""), ccWHITE, "info_1");
    m_notice->addItemString(DataTextFormat::format(CCLocalizedString("CCBSCENESHOPMEDALEXCHANGEMAPMAX_273_0_135", ""),
                                                   {owned, int64_t{p.boxMapMax}}),
                            ccWHITE, "info_2");
    m_notice->addItemString("", "info_3");
    for (const WayOut& way : kWaysOut) {
        DialogCustomBtnSeting button[] = {{CCLocalizedString(way.title, ""), way.name, kWayButton}};
        CCBDialogBtnObj* added = nullptr;
        m_notice->addItemButtonGroupSetings(button, 1, "button", &added);
        if (!added) {
            continue;
        }
        if (CCScale9Sprite* icon = CCScale9Sprite::create(way.icon)) {
            icon->setPosition(CCPoint(-85.f, 0.f));
            icon->setScale(0.6f);
            added->addChild(icon);
        }
    }
    const float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
    m_notice->setPosition(CCPoint(160.f, noticeY(design)));
    addChild(m_notice, kDialogZ);
    m_notice->open();
}

void CCBSceneShopMedalExchangeMapMax::pressedDialogButtonName(const std::string& name)
{
    for (const WayOut& way : kWaysOut) {
        if (name == way.name) {
            playSE("se_00001");
            setSceneOut(way.scene);
            return;
        }
    }
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneShop.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopMedalExchangeMapMax::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(shopflow::medalOutTimeline(file));
}

void CCBSceneShopMedalExchangeMapMax::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    shopflow::medalTimelineEnded(name ? name : "", m_nextSceneName, _ccbFooter);
}

void CCBSceneShopMedalExchangeMapMax::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopMedalExchangeMapMax::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSceneOut(kListScene);
}

void CCBSceneShopMedalExchangeMapMax::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopMedalExchangeMapMax::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
