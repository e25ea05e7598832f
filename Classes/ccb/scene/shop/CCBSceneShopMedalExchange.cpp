#include "ccb/scene/shop/CCBSceneShopMedalExchange.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MedalRewardDataList.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

bool CCBSceneShopMedalExchange::m_bScrollSaveFlag = false;
CCPoint CCBSceneShopMedalExchange::m_ContentOffset;

namespace {

const char* const kShopScene = "CCBSceneShop.ccbi";
constexpr int kShopMedalExchangeFooterTab = 3;
constexpr int kShopMedalExchangeCaptionIcon = 101;
constexpr int kDialogZ = 1073741823;

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

// The node's bottom edge in world space.
float bottomEdge(CCNode* node)
{
    float scale = 1.f;
    for (CCNode* n = node; n; n = n->getParent()) {
        scale *= n->getScaleY();
    }
    const CCPoint world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                            : node->getPosition();
    return world.y - node->getAnchorPoint().y * node->getContentSize().height * scale;
}

} // namespace

CCBSceneShopMedalExchange::~CCBSceneShopMedalExchange()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_medalDialog);
}

SEL_CCControlHandler CCBSceneShopMedalExchange::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMedalExchange::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopMedalExchange::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_text_PossessNum", _text_PossessNum),
        boundMember("_ccbHaveCntNode", _ccbHaveCntNode),
    };
}

bool CCBSceneShopMedalExchange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopMedalExchange::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopMedalExchange::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MEDAL_EXCHANGE");
        _ccbFooter->setAnimation(kShopMedalExchangeFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_204_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopMedalExchange::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kShopMedalExchangeCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_SHOP_MEDAL_EXCHANGE");
    }
    if (_ccbScrollView) {
        m_list = CCBScenePartsListMedalReward::create();
        m_list->setContentSize(CCSize(_ccbScrollView->getViewSize().width, 10.f));
        _ccbScrollView->setContainer(m_list);
        m_list->setDelegate(this);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 292.8f));
        } else if (height == 512.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 320.f));
        }
    }
    showMedals(player().medal);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setPosition(CCPoint(279.f, _ccbLabelHaveCnt->getPosition().y));
    }
    if (_text_PossessNum) {
        _text_PossessNum->setPosition(CCPoint(234.f, _text_PossessNum->getPosition().y));
    }
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    if (_ccbScrollView) {
        const int z = _ccbScrollView->getZOrder() + 1;
        for (CCNode* node : {static_cast<CCNode*>(_ccbCaption), static_cast<CCNode*>(_ccbFooter),
                             static_cast<CCNode*>(_ccbHeader), _ccbHaveCntNode}) {
            if (node) {
                node->setZOrder(z);
            }
        }
    }
    picojson::object body;
    httpRequest("medal/item_list", &body, this, callfuncND_selector(CCBSceneShopMedalExchange::onItemListCompleted));
}

void CCBSceneShopMedalExchange::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShopMedalExchange::showMedals(int medals)
{
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setString(std::to_string(medals < 0 ? 0 : medals).c_str());
    }
}

void CCBSceneShopMedalExchange::onItemListCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    picojson::array list;
    reply.getArrayObject(list, "list");
    const int medals = reply.getIntegerObject("medal_count", 0);
    if (medals != 0) {
        SavePlayerData p = player();
        p.medal = medals;
        save()->setPlayerData(&p);
        showMedals(medals);
    }
    MedalRewardDataList::clear();
    MedalRewardDataList::parseRewardListData(list);
    if (m_list) {
        m_list->reloadContainer();
    }
    resetPosition();
    runTimeline("SceneInShop");
    m_ready = true;
}

void CCBSceneShopMedalExchange::resetPosition()
{
    if (!_ccbScrollView || !m_list) {
        return;
    }
    _ccbScrollView->setAnchorPoint(CCPoint(0.f, 1.f));
    m_list->setAnchorPoint(CCPoint(0.f, 0.f));
    _ccbScrollView->setContentSize(m_list->getContentSize());
    _ccbScrollView->setContentOffset(
        CCPoint(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y));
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

void CCBSceneShopMedalExchange::scrollViewDidScroll(CCScrollView* view)
{
    if (!m_positioned || !m_ready) {
        return;
    }
    if (_ccbCaption && m_list) {
        const float captionBottom = bottomEdge(_ccbCaption);
        for (int i = 0; i < static_cast<int>(m_list->getChildrenCount()); ++i) {
            auto* cell = dynamic_cast<CCBScenePartsMedalReward*>(
                m_list->getChildByTag(CCBScenePartsListMedalReward::kRowTagBase + i));
            if (!cell) {
                break;
            }
            if (CCControlButton* button = cell->getButtonYes()) {
                button->setTouchEnabled(bottomEdge(button) < captionBottom - kCaptionMargin);
            }
        }
    }
    if (m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneShopMedalExchange::pressedListButton(CCBScenePartsListButton*)
{
    if (_ccbScrollView && !_ccbScrollView->isDragging() && !_ccbScrollView->getMoveFlag()) {
        m_ContentOffset = _ccbScrollView->getContentOffset();
        m_bScrollSaveFlag = true;
    }
}

// ---- Exchange ----

const char* CCBSceneShopMedalExchange::nextSceneOf(const MedalRewardData& reward, int medals, int boxMapMax,
                                                    int mapsOwned)
{
    if (medals < reward.required_medal) {
        return nullptr;
    }
    if (reward.item_type == kItemTypeMap && boxMapMax < mapsOwned + reward.item_count) {
        return "CCBSceneShopMedalExchangeMapMax.ccbi";
    }
    return "CCBSceneShopMedalExchangeConfirm.ccbi";
}

void CCBSceneShopMedalExchange::eventButtonTouched(CCObject*)
{
    const int index = MedalRewardDataList::selectedIndex;
    if (!m_ready || m_leaving || index < 0 || index >= static_cast<int>(MedalRewardDataList::rewardList.size())) {
        return;
    }
    const SavePlayerData p = player();
    const MedalRewardData reward = MedalRewardDataList::rewardList[index];
    playSE("se_00001");
    pressedListButton(nullptr);
    const char* next = nextSceneOf(reward, p.medal, p.boxMapMax, save()->getExtraQuestDataNum());
    if (next) {
        setSceneOut(next);
        return;
    }
    m_ready = false;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchLockFlag(true);
    }
    dropDialog(m_medalDialog);
    m_medalDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeScale);
    m_medalDialog->retain();
    m_medalDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_medalDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_medalDialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_251_0_135", ""), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "butonInsufficientMedal", DIALOG_BUTTON_STANDARD_FILE}};
    m_medalDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_medalDialog, kDialogZ);
    m_medalDialog->open();
}

void CCBSceneShopMedalExchange::pressedDialogButtonName(const std::string& name)
{
    m_ready = true;
    if (name == "butonInsufficientMedal") {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchLockFlag(false);
        }
        playSE("se_00001");
        dropDialog(m_medalDialog);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut(kShopScene);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- Leaving ----

void CCBSceneShopMedalExchange::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    dropDialog(m_medalDialog);
    setTouchEnabled(false);
    m_nextSceneName = file;
    const char* timeline = shopflow::medalOutTimeline(file);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(timeline);
}

void CCBSceneShopMedalExchange::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    shopflow::medalTimelineEnded(name ? name : "", m_nextSceneName, _ccbFooter);
}

void CCBSceneShopMedalExchange::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopMedalExchange::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_ready || m_leaving) {
        return;
    }
    playSE("se_00003");
    setSceneOut(kShopScene);
}

void CCBSceneShopMedalExchange::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopMedalExchange::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_bScrollSaveFlag = false;
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
