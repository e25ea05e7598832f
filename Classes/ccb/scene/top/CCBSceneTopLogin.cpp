#include "ccb/scene/top/CCBSceneTopLogin.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/StringUtil.h"
#include "common/UserIdCrypt.h"
#include "data/KvAssetsManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

const char* const kTag = "CCBSceneTopLogin";
const char* const kCheckServerPath = "checkserver/get_server_addr";
const char* const kTokenCheckPath = "alliance/zep_api/login?access_token=";
const float kLoginGroupDrop = 20.f;

} // namespace

bool CCBSceneTopLogin::login_m_initializeSound = false;
CCBSceneTopLogin* CCBSceneTopLogin::s_onScreen = nullptr;

CCBSceneTopLogin::~CCBSceneTopLogin()
{
    if (s_onScreen == this) {
        s_onScreen = nullptr;
    }
    releaseBoundMembers(boundMembers());
}

// ---- Shell callbacks ----

CCBSceneTopLogin* CCBSceneTopLogin::sharedInstance() { return s_onScreen; }

void CCBSceneTopLogin::GoNextScene()
{
    Log::write(LogLevel::Debug, kTag, "GoNextScene");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneBoot.ccbi", "SceneIn", CCBool::create(true));
}

void CCBSceneTopLogin::androidLoginFailed() { loginFailed(); }

void CCBSceneTopLogin::loginFailed()
{
    CCControlButton* buttons[] = {_ccMornetLogin, _ccguestLogin, _ccfacebookLogin};
    for (CCControlButton* button : buttons) {
        if (button) {
            button->setVisible(true);
        }
    }
    setLoginButtonsTouchEnabled(true);
}

std::string CCBSceneTopLogin::sealToken(const std::string& token)
{
    std::string iv = KvCommon::generateIvString();
    unsigned len = 0;
    auto cipher = KvCommon::AES128Encode(reinterpret_cast<const unsigned char*>(token.data()),
                                         static_cast<unsigned>(token.size()),
                                         KvSettings::getText(KvSetting::UserIdCryptKey).c_str(), iv.c_str(), &len);
    if (!cipher) {
        return "";
    }
    return UserIdCrypt::base64Encode(iv + std::string(reinterpret_cast<const char*>(cipher.get()), len));
}

void CCBSceneTopLogin::saveLoginData(const char* token, int platform)
{
    CCUserDefault* settings = CCUserDefault::sharedUserDefault();
    std::string text = token ? token : "";
    settings->setStringForKey("aToken", text.empty() ? "" : sealToken(text));
    settings->setIntegerForKey("aPlatformENum", platform);
    settings->flush();
}

// ---- Texts ----

std::string CCBSceneTopLogin::getUsrIdFormat(const std::string& id)
{
    std::string padded = id;
    if (padded.size() < 9) {
        padded.insert(0, 9 - padded.size(), '0');
    }
    return "ID:" + padded.substr(0, 3) + " " + padded.substr(3, 3) + " " + padded.substr(6, 3);
}

std::string CCBSceneTopLogin::getAppliVersionFormat(const std::string& version) { return "Version " + version; }

// ---- Scene file ----

BoundMembers CCBSceneTopLogin::boundMembers()
{
    return {
        boundMember("_ccbBlackLayer", _ccbBlackLayer),
        boundMember("_ccbTouchStart", _ccbTouchStart),
        boundMember("_ccbEIcon", _ccbEIcon),
        boundMember("_ccbAFPIcon", _ccbAFPIcon),
        boundMember("_ccbTwicon", _ccbTwicon),
        boundMember("_ccbFutureDevIcon", _ccbFutureDevIcon),
        boundMember("_ccbFromSupportIcon", _ccbFromSupportIcon),
        boundMember("_ccbFutureDevIconDate", _ccbFutureDevIconDate),
        boundMember("_ccbFromSupportIconDate", _ccbFromSupportIconDate),
        boundMember("_ccbSnsMsg", _ccbSnsMsg),
        boundMember("_ccbMenuIconDate", _ccbMenuIconDate),
        boundMember("_ccbUserId", _ccbUserId),
        boundMember("_ccbAppliVersion", _ccbAppliVersion),
        boundMember("_ccbTransitionIcon", _ccbTransitionIcon),
        boundMember("_ccbQuestEscapeIcon", _ccbQuestEscapeIcon),
        boundMember("_ccbMenuIcons", _ccbMenuIcons),
        boundMember("_ccbMenuIconsClose", _ccbMenuIconsClose),
        boundMember("_ccbMenuIcon", _ccbMenuIcon),
        boundMember("_ccbMenuIcon2", _ccbMenuIcon2),
        boundMember("_ccMornetLogin", _ccMornetLogin),
        boundMember("_ccfacebookLogin", _ccfacebookLogin),
        boundMember("_ccguestLogin", _ccguestLogin),
        boundMember("_ccloginNode0", _ccloginNode0),
        boundMember("_ccloginNode1", _ccloginNode1),
        boundMember("_ccloginNode2", _ccloginNode2),
    };
}

bool CCBSceneTopLogin::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneTopLogin::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOpenMenu:", CCBSceneTopLogin::pressedOpenMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOpenMenuFB:", CCBSceneTopLogin::pressedOpenMenuFB);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLogin:", CCBSceneTopLogin::pressedLoginButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// No timeline end matters here (and the day-change notice is not shown on the title).
void CCBSceneTopLogin::completedAnimationSequenceNamed(const char* name) { (void)name; }

// ---- Lifecycle ----

void CCBSceneTopLogin::onEnter()
{
    CCBSceneLayer::onEnter();
    if (answersShellCalls()) {
        s_onScreen = this;
    }

    CCNode* hidden[] = {_ccbSnsMsg, _ccloginNode2, _ccloginNode0, _ccloginNode1,
                        hidesStartPromptAtEntry() ? _ccbTouchStart : nullptr};
    for (CCNode* node : hidden) {
        if (node) {
            node->setVisible(false);
        }
    }
    setKeypadEnabled(false);
    for (CCNode* group : {_ccloginNode0, _ccloginNode1}) {
        if (group) {
            group->setPositionY(group->getPositionY() - kLoginGroupDrop);
        }
    }

    initializeSound();
    m_musicState = 2;
    setAnimationManager(getUserObject(), this);

    scheduleOnce(schedule_selector(CCBSceneTopLogin::playTitleBgm), 0.3f);
    scheduleOnce(schedule_selector(CCBSceneTopLogin::backkeyEnabled), 2.f);

    setTouchEnabled(false);
    setTouchMode(kCCTouchesOneByOne);

    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();

    std::string userId = KvCommon::getUserId();
    if (_ccbUserId) {
        if (!userId.empty()) {
            _ccbUserId->setString(getUsrIdFormat(userId).c_str());
        }
        _ccbUserId->setVisible(!userId.empty());
    }
    std::string version = KvCommon::getParamVersion();
    if (_ccbAppliVersion) {
        if (!version.empty()) {
            _ccbAppliVersion->setString(getAppliVersionFormat(version).c_str());
        }
        _ccbAppliVersion->setVisible(false);
    }

    const SaveTopMessage& top = KvSaveDataManager::sharedSaveDataManager()->getSaveTopMessage();
    m_futureDevMessage = top.top_message_future_development;
    m_fromSupportMessage = top.top_message_from_support;
    m_futureDevDate = top.top_message_future_development_date;
    m_fromSupportDate = top.top_message_from_support_date;

    for (CCNode* icon : {static_cast<CCNode*>(_ccbEIcon), static_cast<CCNode*>(_ccbTwicon),
                         static_cast<CCNode*>(_ccbAFPIcon)}) {
        if (icon) {
            icon->setVisible(false);
        }
    }
    for (CCNode* icon : {_ccbMenuIcon, _ccbMenuIcon2}) {
        if (icon) {
            icon->setVisible(true);
        }
    }

    KvAssetsManager::setFirstDownload(false);
    startEntryRequests();
}

void CCBSceneTopLogin::startEntryRequests()
{
    setLoginButtonsTouchEnabled(false);
    KvCommon::calcUUID();
    sendCheckServer();
}

void CCBSceneTopLogin::onExit()
{
    if (s_onScreen == this) {
        s_onScreen = nullptr;
    }
    CCBSceneLayer::onExit();
}

void CCBSceneTopLogin::cleanup()
{
    if (s_onScreen == this) {
        s_onScreen = nullptr;
    }
    CCBSceneLayer::cleanup();
}

void CCBSceneTopLogin::initializeSound()
{
    bool& initialized = initializeSoundFlag();
    if (!initialized && CriManager::sharedCriManager()->addAcb("download_000.acb", "download_000.awb")) {
        initialized = true;
    }
}

// ---- Requests ----

void CCBSceneTopLogin::sendCheckServer()
{
    KvHttpClient::sharedKvHttpClient()->request(
        kCheckServerPath, nullptr, this, callfuncND_selector(CCBSceneTopLogin::onHttpRequestCheckServerCompleted));
}

void CCBSceneTopLogin::onLoadBootDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    (void)response;
}

void CCBSceneTopLogin::onHttpRequestCheckServerCompleted(CCNode* sender, void* response)
{
    (void)sender;
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        if (m_connectStatus) {
            m_connectStatus->setError(true);
            m_connectStatus->setFlag(false);
        }
        return;
    }
    KvCommon::setAddressFlag(1);
    KvCommon::setZepEnv(reply.getZepEnv());
    KvCommon::setServerMode(reply.getServerMode());
    switch (KvCommon::getZepEnv()) {
    case 0:
        pdkt::setSandboxEnvironment();
        break;
    case 1:
        pdkt::setProductionEnviroment();
        break;
    default:
        break;
    }
    setLoginButtonsTouchEnabled(true);
    KvCommon::calcUUID();

    picojson::object device;
    device["unique_id"] = picojson::value(KvCommon::getDeviceId());
    picojson::object body;
    body["device"] = picojson::value(device);
    pdkt::getSession();
    std::string token = pdkt::getLoginToken();
    if (token.empty()) {
        showLoginGroups();
        return;
    }
    // The token travels as one query value whatever characters it holds.
    std::string path = std::string(kTokenCheckPath) + StringUtil::percentEncode(token);
    KvHttpClient::sharedKvHttpClient()->request(path.c_str(), &body, this,
                                                callfuncND_selector(CCBSceneTopLogin::onSignUpDataCompleted));
}

void CCBSceneTopLogin::onSignUpDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() == 4) {
        CCUserDefault::sharedUserDefault()->setStringForKey("iToken", "");
        showLoginGroups();
        return;
    }
    if (checkResponseError(&reply)) {
        return;
    }
    if (_ccbTouchStart) {
        _ccbTouchStart->setVisible(true);
    }
    setTouchEnabled(true);
}

void CCBSceneTopLogin::showLoginGroups()
{
    if (_ccloginNode0) {
        _ccloginNode0->setVisible(true);
    }
    if (_ccloginNode1) {
        _ccloginNode1->setVisible(true);
    }
    setKeypadEnabled(false);
    if (_ccloginNode2) {
        _ccloginNode2->setVisible(false);
    }
}

// ---- Buttons ----

void CCBSceneTopLogin::setLoginButtonsTouchEnabled(bool enabled)
{
    for (CCControlButton* button : {_ccMornetLogin, _ccfacebookLogin, _ccguestLogin}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneTopLogin::setMenuButtonsTouchEnabled(bool enabled)
{
    for (CCControlButton* button : {_ccbFutureDevIcon, _ccbFromSupportIcon, _ccbQuestEscapeIcon, _ccbTransitionIcon}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneTopLogin::pressedLoginButton(CCObject* sender, CCControlEvent event)
{
    (void)event;
    auto* node = dynamic_cast<CCNode*>(sender);
    switch (node ? node->getTag() : -1) {
    case 0:
        pdkt::mornetLogin();
        break;
    case 1:
        pdkt::facebookLogin();
        break;
    case 2:
        Log::write(LogLevel::Debug, kTag, "guest login");
        break;
    default:
        break;
    }
}

void CCBSceneTopLogin::pressedOpenMenu(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (_ccbMenuIcon) {
        BrowserLauncher::launchUrl(SOCIAL_PAGE_URL1);
    }
}

void CCBSceneTopLogin::pressedOpenMenuFB(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (_ccbMenuIcon2) {
        BrowserLauncher::launchUrl(SOCIAL_PAGE_URL2);
    }
}

void CCBSceneTopLogin::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        retryAfterError();
    }
}

void CCBSceneTopLogin::retryAfterError()
{
    setMenuButtonsTouchEnabled(true);
    setLoginButtonsTouchEnabled(true);
    sendCheckServer();
}

// ---- Touches and keys ----

bool CCBSceneTopLogin::isTouchOnIcon(CCNode* icon, CCTouch* touch) const
{
    CCPoint at = touch->getLocation();
    CCPoint pos = icon->getPosition();
    CCSize size = icon->getContentSize();
    return at.x >= pos.x - size.width / 2 && at.x <= pos.x + size.width / 2 && at.y >= pos.y - size.height / 2 &&
           at.y <= pos.y + size.height / 2;
}

bool CCBSceneTopLogin::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    if (m_leaving) {
        return false;
    }
    const bool hasMessage = !m_futureDevMessage.empty() || !m_fromSupportMessage.empty();
    for (CCNode* icon : {_ccbMenuIcon, _ccbMenuIcon2}) {
        if (icon && hasMessage && isTouchOnIcon(icon, touch)) {
            return false;
        }
    }
    CriManager::sharedCriManager()->stopADXBGM(0.7f);
    schedule(schedule_selector(CCBSceneTopLogin::checkGoNextScene), 0.1f);
    unschedule(schedule_selector(CCBSceneTopLogin::onCheckSound));
    m_leaving = true;
    playSE("se_00002");
    return true;
}

void CCBSceneTopLogin::checkGoNextScene(float dt)
{
    (void)dt;
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneBoot.ccbi", nullptr, nullptr);
}

void CCBSceneTopLogin::keyBackClicked()
{
    if (m_leaving || m_replayPending) {
        return;
    }
    KvCommon::confirmFinishApplication();
}

void CCBSceneTopLogin::backkeyEnabled(float dt)
{
    (void)dt;
    setKeypadEnabled(true);
}

// ---- Title music ----

void CCBSceneTopLogin::playTitleBgm(float dt)
{
    (void)dt;
    m_musicState = -1;
    schedule(schedule_selector(CCBSceneTopLogin::onCheckSound), 0.1f);
    CriManager::sharedCriManager()->playADXBGM("bg_0001", true, 1.f);
}

void CCBSceneTopLogin::onCheckSound(float dt)
{
    (void)dt;
    if (CriManager::sharedCriManager()->playingBGM()) {
        if (m_musicState == -1) {
            m_musicState = 0;
        } else if (m_musicState == 0) {
            m_musicState = 1;
        }
        return;
    }
    if (m_musicState != 1) {
        return;
    }
    m_musicState = 2;
    if (!m_leaving) {
        unschedule(schedule_selector(CCBSceneTopLogin::onCheckSound));
        scheduleOnce(schedule_selector(CCBSceneTopLogin::playTitleBgm), 0.3f);
        m_replayPending = true;
    }
}
