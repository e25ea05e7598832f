#include "ccb/scene/friend/CCBSceneFriends.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "data/BadgeData.h"
#include "data/KvHttpResponseData.h"
#include "data/StateManager.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

CCPoint CCBSceneFriends::m_ContentOffset;
bool CCBSceneFriends::m_bScrollSaveFlag = false;
const char* const CCBSceneFriends::kPvpMenuScene = "pvp/CCBScenePvpTrialMenu.ccbi";

namespace {

constexpr int kFooterAnimation = 5;
constexpr int kFriendsCaptionIcon = 35;

struct MenuEntry {
    const char* caption;
    const char* icon;
    const char* scene;
};
const MenuEntry kMenu[CCBSceneFriends::kButtonCount] = {
    {"CCBSCENEPARTSCAPTION_42_0", "images/menu/icon_menu_11.png", "CCBSceneFriendsList.ccbi"},
    {"CCBSCENEPARTSCAPTION_43_0", "images/menu/icon_menu_12.png", "CCBSceneFriendsSearch.ccbi"},
    {"CCBSCENEPARTSCAPTION_44_0", "images/menu/icon_menu_13.png", "CCBSceneFriendsMailbox.ccbi"},
    {"CCBSCENEPARTSCAPTION_45_0", "images/menu/icon_menu_14.png", "CCBSceneFriendsSendMail.ccbi"},
};

float designHeight() { return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height; }

int badgeOf(int tag)
{
    if (tag == 0) {
        return BadgeData::getNewFriendsCount();
    }
    return tag == 2 ? BadgeData::getNewMailCount() : 0;
}

} // namespace

CCBSceneFriends::~CCBSceneFriends()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBSceneFriends::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFriendsList:", CCBSceneFriends::pressedFriendsList);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFriendsSearch:", CCBSceneFriends::pressedFriendsSearch);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLetterList:", CCBSceneFriends::pressedLetterList);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLetterSend:", CCBSceneFriends::pressedLetterSend);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneFriends::boundMembers()
{
    return {
        boundMember("_friendList", _friendList),
        boundMember("_mailList", _mailList),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbFriendSearch", _ccbFriendSearch),
        boundMember("_ccbNewFriendCount", _ccbNewFriendCount),
        boundMember("_ccbNewMailCount", _ccbNewMailCount),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneFriends::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneFriends::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneFriends::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_FRIEND");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_22_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriends::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kFriendsCaptionIcon);
    }
    if (_ccbNewFriendCount) {
        _ccbNewFriendCount->setNumberString(std::to_string(BadgeData::getNewFriendsCount()));
    }
    if (_ccbNewMailCount) {
        _ccbNewMailCount->setNumberString(std::to_string(BadgeData::getNewMailCount()));
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        if (designHeight() == 480.f) {
            view.height = 292.8f;
        } else if (designHeight() == 512.f) {
            view.height = 320.f;
        }
        _ccbScrollView->setViewSize(view);
    }
    createMenuList();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
}

void CCBSceneFriends::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneFriends::createMenuList()
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    const bool short480 = designHeight() == 480.f;
    for (int tag = 0; tag < kButtonCount; ++tag) {
        auto* button = dynamic_cast<CCBObjButtonXL*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonXL::kFile));
        if (!button) {
            continue;
        }
        button->setCallBackTargetAndFunc(this, cccontrol_selector(CCBSceneFriends::pressedButton));
        button->setButtonName(CCLocalizedString(kMenu[tag].caption, ""));
        button->setButtonIcon(kMenu[tag].icon);
        button->setPosition(short480 ? CCPoint(170.f, 224.f - 64.f * tag) : CCPoint(170.f, 203.f - 57.f * tag));
        _ccbScrollView->addListItem(button);
        button->setNewMonsterCount(badgeOf(tag));
        button->setTag(tag);
    }
    resetPosition();
}

void CCBSceneFriends::resetPosition()
{
    _ccbScrollView->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = _ccbScrollView->getContainer()) {
        container->setPosition(CCPoint(0.f, 0.f));
    }
    _ccbScrollView->setContentSize(CCSize(320.f, designHeight() == 480.f ? 256.f : 236.f));
    _ccbScrollView->setContentOffset(
        CCPoint(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    if (m_bScrollSaveFlag) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bScrollSaveFlag = false;
    }
}

CCBObjButtonXL* CCBSceneFriends::getMenuButton(int tag) const
{
    CCNode* content = _ccbScrollView ? _ccbScrollView->getContainer() : nullptr;
    return content ? dynamic_cast<CCBObjButtonXL*>(content->getChildByTag(tag)) : nullptr;
}

void CCBSceneFriends::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneFriends::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (m_leaving || !button || (_ccbScrollView && (_ccbScrollView->isTouchMoved() || _ccbScrollView->isScrolling()))) {
        return;
    }
    const int tag = button->getTag();
    if (tag < 0 || tag >= kButtonCount) {
        return;
    }
    selectButton_(sender, kMenu[tag].scene);
    if (_ccbScrollView) {
        m_ContentOffset = _ccbScrollView->getContentOffset();
        m_bScrollSaveFlag = true;
    }
}

void CCBSceneFriends::pressedFriendsList(CCObject* sender, CCControlEvent) { selectButton_(sender, kMenu[0].scene); }
void CCBSceneFriends::pressedFriendsSearch(CCObject* sender, CCControlEvent) { selectButton_(sender, kMenu[1].scene); }
void CCBSceneFriends::pressedLetterList(CCObject* sender, CCControlEvent) { selectButton_(sender, kMenu[2].scene); }
void CCBSceneFriends::pressedLetterSend(CCObject* sender, CCControlEvent) { selectButton_(sender, kMenu[3].scene); }

void CCBSceneFriends::selectButton_(CCObject*, const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    playSE("se_00001");
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file ? file : "";
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

void CCBSceneFriends::leave(const std::string& target)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_bScrollSaveFlag = false;
    m_nextScene = target;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(target, _ccbCaption);
}

void CCBSceneFriends::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave(file ? file : "");
}

void CCBSceneFriends::pressedBack(CCObject*)
{
    playSE("se_00003");
    leave("CCBSceneEtc.ccbi");
}

void CCBSceneFriends::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneFriends::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        return;
    }
    if (timeline != "SceneOut" && timeline != "SceneOutQuest") {
        return;
    }
    if (m_nextScene == kPvpMenuScene) {
        PvpSetupManager* pvp = PvpSetupManager::createInstance();
        picojson::object body;
        pvp->createPvpPartyRequestObject(body);
        httpRequest("pvp/party/get_party_list", &body, this,
                    callfuncND_selector(CCBSceneFriends::onHttpRequestPartyListCompleted));
        return;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
}

void CCBSceneFriends::onHttpRequestPartyListCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (pvp) {
        pvp->setPlayerTeamArrayData(reply);
        pvp->setUserInfoData(reply);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(kPvpMenuScene, "SceneIn", nullptr);
}

void CCBSceneFriends::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_errdig_ok") {
        setTouchEnabled(true);
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", "SceneIn", nullptr);
        return;
    }
    if (name == "http_pvp_errdig_ok") {
        setTouchEnabled(true);
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", "SceneIn", nullptr);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}
