#include "ccb/scene/pvp/CCBScenePvpGachaDetail.h"

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetail.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kPvpGachaDetailCaptionIcon = 92;
constexpr float kViewHeight = 292.8f;

} // namespace

CCBScenePvpGachaDetail::~CCBScenePvpGachaDetail()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (_ccbDetailButton && _ccbDetailButton->getDelegate() == this) {
        _ccbDetailButton->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpGachaDetail::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbDetailButton", _ccbDetailButton),
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpGachaDetail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpGachaDetail::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_171_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpGachaDetail::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setCaptionIcon(kPvpGachaDetailCaptionIcon);
        _ccbCaption->setZOrder(254);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->setEnabledFriend(true);
        _ccbFooter->setZOrder(255);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpGachaDetail::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_REWARDS_DETAIL");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    if (_ccbDetailButton) {
        _ccbDetailButton->sceneIn();
        _ccbDetailButton->setDelegate(this);
        _ccbDetailButton->setZOrder(255);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(255);
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    picojson::object body = CCBScenePvpGachaMenu::boxRequestBody();
    httpRequest("pvp/load/get_summary_rewards", &body, this,
                callfuncND_selector(CCBScenePvpGachaDetail::onSummaryCompleted));
}

void CCBScenePvpGachaDetail::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpGachaDetail::onSummaryCompleted(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1) {
        checkResponsePvpError(&reply);
        return;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    if (PvpGachaManager* gacha = PvpGachaManager::getInstance()) {
        gacha->parseGachaRewardData(JsonRead::object(root, "gacha_content"));
    }
    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->parseRewardsData(JsonRead::object(root, "reward_content"));
    rewards->setBannerName(JsonRead::str(root, "gacha_image"));
    showTab(0);
    runTimeline("SceneIn");
}

void CCBScenePvpGachaDetail::showTab(int kind)
{
    if (!_ccbScrollView) {
        return;
    }
    auto drop = [](CCNode* node) {
        if (node) {
            node->removeAllChildrenWithCleanup(true);
            node->removeFromParentAndCleanup(true);
        }
    };
    drop(m_panel);
    drop(m_banner);
    m_banner = nullptr;
    m_panel = dynamic_cast<CCBScenePartsPvpGachaDetail*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpGachaDetail::kFile));
    if (!m_panel) {
        return;
    }
    m_panel->setPosition(CCPoint(160.f, 230.f));
    if (kind == 1) {
        m_panel->initAttendReward();
    } else if (kind == 2) {
        m_panel->initRankUpReward();
    } else {
        m_panel->initGachaReward();
        const PvpRewardManager* rewards = PvpRewardManager::getInstance();
        const std::string file =
            DataTextFormat::format("images/layout/%s.png", {rewards ? rewards->getBannerName() : std::string()});
        if (CCSprite* picture = CCSprite::create(file.c_str())) {
            m_banner = CCNode::create();
            m_banner->addChild(picture);
            m_banner->setPosition(CCPoint(160.f, m_panel->getFrameHeight() + 163.f));
            _ccbScrollView->addListItem(m_banner);
        }
    }
    _ccbScrollView->addListItem(m_panel);
    _ccbScrollView->setZOrder(100);
    layOut();
}

void CCBScenePvpGachaDetail::layOut()
{
    const float frame = m_panel->getFrameHeight();
    const float banner = m_banner ? kBannerHeight : 0.f;
    CCSize view = _ccbScrollView->getViewSize();
    view.height = kViewHeight;
    _ccbScrollView->setViewSize(view);
    _ccbScrollView->setContentSize(CCSize(320.f, frame + 96.f + banner));
    m_panel->setPositionY(frame - 430.f);
    const float content = _ccbScrollView->getContentSize().height;
    _ccbScrollView->setContentOffset(CCPoint(0.f, -(content - _ccbScrollView->getViewSize().height)));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setTouchLockFlag(false);
    m_scrollBarReady = true;
}

void CCBScenePvpGachaDetail::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePvpGachaDetail::pressedGachaRewardButton(CCObject*, CCControlEvent) { showTab(0); }
void CCBScenePvpGachaDetail::pressedAttendRewardButton(CCObject*, CCControlEvent) { showTab(1); }
void CCBScenePvpGachaDetail::pressedRankUpRewardButton(CCObject*, CCControlEvent) { showTab(2); }

void CCBScenePvpGachaDetail::setTouchEnabled(bool enabled)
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

void CCBScenePvpGachaDetail::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if ((timeline == "SceneIn" || timeline == "SceneInQuest") && m_panel) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpGachaDetail::pressedBack(CCObject*)
{
    playSE("se_00003");
    leave("pvp/CCBScenePvpDailyBattleMenu.ccbi");
}

void CCBScenePvpGachaDetail::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave(file ? file : "");
}

void CCBScenePvpGachaDetail::leave(const std::string& file)
{
    setKeypadEnabled(false);
    m_nextScene = file;
    runSceneOut(file, _ccbCaption);
    if (_ccbDetailButton) {
        _ccbDetailButton->sceneOut();
    }
    setTouchEnabled(false);
}

void CCBScenePvpGachaDetail::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(false);
        leave("pvp/CCBScenePvpTrialMenu.ccbi");
    }
}
