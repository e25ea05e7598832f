#include "ccb/scene/friend/CCBSceneFriendsInvite.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/NativeCooperarion.h"
#include "platform/android/pdkt.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

const char* const CCBSceneFriendsInvite::kShareTitle = "Invitation From Torva";
const char* const CCBSceneFriendsInvite::kShareCaption = "by Mornet";
const char* const CCBSceneFriendsInvite::kSharePicture = GAME_SHARE_PICTURE_URL;
const char* const CCBSceneFriendsInvite::kTweetPrefix = "https://twitter.com/intent/tweet?text=";
const char* const CCBSceneFriendsInvite::kLinePrefix = "line://msg/text/";

namespace {

const char* const kDialogOk = "thumbnail_ok";
const char* const kLineErrorOk = "_friendInviteLineError_ok";
constexpr int kFriendsInviteCaptionIcon = 100;
constexpr int kMonsterPresent = 4;
const ccColor3B kBlue = {0, 0, 255};

// A separator line: 36 underlined spaces in blue.
void addSeparator(DialogObj* dialog, const char* itemId)
{
    if (DialogItemTextObj* line = dialog->addItemString(std::string(36, ' '), kBlue, itemId)) {
        line->setLineVisible(true);
    }
}

} // namespace

CCBSceneFriendsInvite::~CCBSceneFriendsInvite()
{
    if (m_list && m_list->getDelegate() == this) {
        m_list->setDelegate(nullptr);
    }
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneFriendsInvite::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneFriendsInvite::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneFriendsInvite::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneFriendsInvite::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_INVITE_MENU");
    }
    setButtonsEnabled(false);
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
            m_ccbScrollBar->setVisible(true);
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_83_0").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriendsInvite::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kFriendsInviteCaptionIcon);
    }
    picojson::object body;
    httpRequest("campaign/publish_invite_code", &body, this,
                callfuncND_selector(CCBSceneFriendsInvite::onHttpRequestInviteCompleted));
}

void CCBSceneFriendsInvite::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneFriendsInvite::setButtonsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (m_list) {
        m_list->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneFriendsInvite::scrollViewDidScroll(CCScrollView* view)
{
    if (m_ccbScrollBar && m_ccbScrollBar->isInitialized()) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneFriendsInvite::onHttpRequestInviteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    picojson::object assets;
    reply.getObject(assets, "assetsList");
    CCBSceneAssetsDownload::loadAssetsList(assets);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    m_inviteCode = reply.getStringObject("invite_code");
    Log::writef(LogLevel::Info, "invite", "code %s", m_inviteCode.c_str());
    if (_ccbScrollView) {
        m_list = dynamic_cast<CCBScenePartsListInvite*>(_ccbScrollView->getContainer());
    }
    if (m_list) {
        m_list->setDelegate(this);
        m_list->makeContent(reply);
        _ccbScrollView->setContentOffset(CCPoint(0.f, _ccbScrollView->minContainerOffset().y));
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
    }
    m_replied = true;
    setButtonsEnabled(true);
    m_lineFormat = reply.getStringObject("line_message");
    m_facebookFormat = reply.getStringObject("facebook_message");
    m_lumFormat = reply.getStringObject("lum_message");
}

void CCBSceneFriendsInvite::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (m_replied) {
            setButtonsEnabled(true);
        }
    } else if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

// ---- Sharing ----

std::string CCBSceneFriendsInvite::shareText(const std::string& format) const
{
    return DataTextFormat::format(format, {m_inviteCode, std::string(GAME_WEB_SITE_URL)});
}

void CCBSceneFriendsInvite::pressedLumButton()
{
    if (!m_buttonsEnabled) {
        return;
    }
    pdkt::lumShare(kShareTitle, shareText(m_lumFormat).c_str(), kSharePicture);
}

void CCBSceneFriendsInvite::pressedFacebookButton()
{
    if (!m_buttonsEnabled) {
        return;
    }
    pdkt::facebookShare(kShareTitle, kShareCaption, shareText(m_facebookFormat).c_str(), GAME_WEB_SITE_URL,
                        kSharePicture);
}

void CCBSceneFriendsInvite::pressedTwitterButton()
{
    if (!m_buttonsEnabled) {
        return;
    }
    BrowserLauncher::URLScheme(kTweetPrefix, shareText(m_tweetFormat).c_str());
}

void CCBSceneFriendsInvite::pressedLineButton()
{
    if (!m_buttonsEnabled) {
        return;
    }
    if (BrowserLauncher::URLScheme(kLinePrefix, shareText(m_lineFormat).c_str())) {
        return;
    }
    DialogObj* dialog = newDialog();
    dialog->addItemTitleString(text("CCBSCENEFRIENDSINVITE_397_0"), "title");
    dialog->addItemString(text("CCBSCENEFRIENDSINVITE_398_0"), "info_1");
    DialogCustomBtnSeting button[] = {{"OK", kLineErrorOk, kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
}

void CCBSceneFriendsInvite::pressedCopyButton(CCString* copied)
{
    if (!m_buttonsEnabled) {
        return;
    }
    NativeCooperarion::CopyClipBord(copied ? copied->getCString() : "");
    DialogObj* dialog = newDialog();
    dialog->addItemTitleString("", "title");
    dialog->addItemString(text("CCBSCENEFRIENDSINVITE_562_0"), "info_1");
    DialogCustomBtnSeting button[] = {{text("DIALOGITEMTEXT_218_0"), kDialogOk, kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
}

void CCBSceneFriendsInvite::pressedInviteButton(CCObject* thumbnail)
{
    auto* reward = dynamic_cast<ThumbnailSprite*>(thumbnail);
    if (!m_buttonsEnabled || !reward) {
        return;
    }
    openRewardDialog(reward);
}

DialogObj* CCBSceneFriendsInvite::newDialog()
{
    dropDialog(m_dialog);
    m_dialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeScale);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(CCPoint(160.f, CCDirector::sharedDirector()->getWinSize().height / 2));
    addChild(m_dialog);
    return m_dialog;
}

void CCBSceneFriendsInvite::openRewardDialog(ThumbnailSprite* reward)
{
    DialogObj* dialog = newDialog();
    dialog->addItemTitleString(text("CCBSCENEFRIENDSINVITE_452_0"), "title");
    const bool monsterPicture = !reward->getInviteMonsterImagePath().empty();
    CCNode* picture = nullptr;
    if (monsterPicture || reward->getInvitePresentType() == kMonsterPresent) {
        picture = CCSpriteMonsterIcon::createWithId(std::atoi(reward->getInviteSerialId().c_str()));
    } else {
        picture = CCSprite::create(reward->getInviteImagePath().c_str());
    }
    DialogIconImgGroupObj* icons = picture ? dialog->addSprites(std::vector<CCNode*>{picture}, "icons") : nullptr;
    if (icons) {
        icons->setPositionX(105.f);
    }
    const std::string font = text("LANGUAGEFONT_M");
    const float labelY = monsterPicture ? 26.f : -9.f;
    const std::string count = DataTextFormat::format(text("CCBSCENEFRIENDSINVITE_471_0"),
                                                     {int64_t{reward->getInviteNum()}});
    CCLabelBMFont* left = CCLabelBMFont::create(count.c_str(), font.c_str());
    left->setAnchorPoint(CCPoint(0.f, 0.5f));
    left->setPosition(CCPoint(-120.f, labelY));
    left->setColor(ccWHITE);
    dialog->addChild(left);
    CCLabelBMFont* right = CCLabelBMFont::create(reward->getInviteName().c_str(), font.c_str());
    right->setAnchorPoint(CCPoint(1.f, 0.5f));
    right->setPosition(CCPoint(120.f, labelY));
    right->setColor(ccYELLOW);
    dialog->addChild(right);
    addSeparator(dialog, "line");
    addSeparator(dialog, "line2");
    if (monsterPicture) {
        std::vector<CCSprite*> pictures;
        if (CCSprite* monster = CCSprite::create(reward->getInviteMonsterImagePath().c_str())) {
            pictures.push_back(monster);
        }
        if (DialogIconImgGroupObj* group = dialog->addSprites(pictures, "display_monster")) {
            group->setPositionX(105.f);
        }
    }
    dialog->addItemString(text(reward->getIsInviteGet() ? "CCBSCENEFRIENDSINVITE_515_0" : "CCBSCENEFRIENDSINVITE_519_0"),
                          "info_get");
    DialogCustomBtnSeting button[] = {{text("DIALOGITEMTEXT_218_0"), kDialogOk, kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
}

// ---- Dialog buttons and leaving ----

void CCBSceneFriendsInvite::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneFriends.ccbi");
    } else if (name == kLineErrorOk || name == kDialogOk) {
        playSE("se_00001");
        dropDialog(m_dialog);
        setButtonsEnabled(true);
    }
}

void CCBSceneFriendsInvite::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    dropDialog(m_dialog);
    setButtonsEnabled(false);
    runTimeline(sceneOutTimeline(m_nextScene));
}

void CCBSceneFriendsInvite::pressedFooterMenu(CCObject* target)
{
    if (m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneFriendsInvite::pressedBack(CCObject*)
{
    playSE("se_00003");
    pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneEtc.ccbi")));
}
