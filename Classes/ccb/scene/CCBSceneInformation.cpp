#include "ccb/scene/CCBSceneInformation.h"

#include <filesystem>
#include <system_error>

#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvWebView.h"
#include "data/BadgeData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

std::string CCBSceneInformation::m_htmlString;
std::string CCBSceneInformation::m_htmlEventString;
std::string CCBSceneInformation::m_baseUrlKey;
std::string CCBSceneInformation::m_pvpUrl;
std::string CCBSceneInformation::m_pvpCaption;
int CCBSceneInformation::m_openInfoId = 0;
int CCBSceneInformation::m_NowInfomationId = -1;
bool CCBSceneInformation::m_bBootInformation = false;
bool CCBSceneInformation::m_isHttpError = false;
bool CCBSceneInformation::m_InfoLoadFlag = false;
std::string CCBSceneInformation::m_returnSceneFile;

namespace {

const char* const kViewTagKey = "infoview";
const char* const kNewsTagKey = "infomation";
const char* const kNewsFolder = "info";
constexpr float kFooterHeight = 74.f;
constexpr int kInformationCaptionIcon = 15;
constexpr int kCaptionBoard = 2;
constexpr int kInformationFooterTab = 5;

} // namespace

int CCBSceneInformation::getViewTag()
{
    KvCommon::loadAssetsVersion();
    return KvCommon::getAssetsVersion(kViewTagKey);
}

void CCBSceneInformation::setViewTag(int tag)
{
    KvCommon::loadAssetsVersion();
    KvCommon::setAssetsVersion(kViewTagKey, tag);
    KvCommon::flushAssetsVersion();
}

bool CCBSceneInformation::checkVersion(const char* key)
{
    KvCommon::loadAssetsVersion();
    const std::string tag = KvCommon::getAssetsTag(kNewsTagKey);
    std::error_code error;
    const bool folder = std::filesystem::is_directory(KvCommon::getCachePath() + kNewsFolder, error);
    return tag.empty() || tag != (key ? key : "") || !folder;
}

bool CCBSceneInformation::writeResourceFile(const unsigned char* data, unsigned length)
{
    return writeResourceFile(data, length, m_baseUrlKey);
}

bool CCBSceneInformation::writeResourceFile(const unsigned char* data, unsigned length, const std::string& key)
{
    const std::string cache = KvCommon::getCachePath();
    std::error_code error;
    std::filesystem::remove_all(cache + kNewsFolder, error);
    const std::string tmp = cache + "info.tmp";
    if (length == 0 || !KvCommon::writeFile("info.tmp", const_cast<unsigned char*>(data), length)) {
        KvCommon::removeFileByFullPath(tmp.c_str());
        return false;
    }
    KvCommon::createDirectoryByFullPath(cache.c_str());
    const bool unpacked = KvCommon::uncompress(cache.c_str(), tmp.c_str()) != 0;
    KvCommon::removeFileByFullPath(tmp.c_str());
    if (!unpacked) {
        engine::CCLog("CCBSceneInformation: the news package does not unpack");
        return false;
    }
    KvCommon::loadAssetsVersion();
    KvCommon::setAssetsTag(kNewsTagKey, key.c_str());
    KvCommon::flushAssetsVersion();
    return true;
}

// ---- Scene ----

CCBSceneInformation::~CCBSceneInformation()
{
    CC_SAFE_RELEASE(m_webView);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneInformation::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneInformation::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneInformation::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    m_pageMode = kPageNews;
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneInformation::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(m_openInfoId >= 1 ? m_pvpCaption.c_str()
                                                      : CCLocalizedString("CCBSCENEPARTSCAPTION_46_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kInformationCaptionIcon);
        if (CCBSceneEtc::getEventButton() == 0) {
            _ccbCaption->setInformationEnabled(true);
            _ccbCaption->setInformationButtonType(m_pageMode);
            _ccbCaption->setInformationCallback(this, menu_selector(CCBSceneInformation::changeSceneToEvent));
            _ccbCaption->setCaptionBoard(kCaptionBoard);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneInformation::pressedFooterMenu));
        if (m_isHttpError) {
            _ccbFooter->setMarqueeText("MS_F_MENU_INFO_HTTP_ERROR", ccc3(255, 0, 0));
            m_isHttpError = false;
        } else {
            _ccbFooter->setMarqueeText("MS_F_MENU_INFO");
        }
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kInformationFooterTab);
    }
    m_InfoLoadFlag = true;
    // Shown now: the next loads route past the news page until an unread item comes.
    m_bBootInformation = false;
    BadgeData::setNewInfoCount(0);
    showMessage();
}

void CCBSceneInformation::onExit()
{
    CCBSceneLayer::onExit();
    m_openInfoId = 0;
    removeWebView();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneInformation::removeWebView()
{
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
}

CCRect CCBSceneInformation::pageRect(CCBScenePartsCaption* caption, CCBScenePartsHeader* header)
{
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = director->getOpenGLView();
    const CCPoint origin = view->getViewPortRect().origin;
    const float scale = view->getScaleX();
    const float board = caption && caption->getCcbBoard() ? caption->getCcbBoard()->getContentSize().height : 0.f;
    const float frame = header && header->getCcbFrame()
                            ? static_cast<float>(static_cast<int>(header->getCcbFrame()->getContentSize().height))
                            : 0.f;
    const CCSize win = director->getWinSize();
    const float x = origin.x / scale * 2.f;
    const float y = origin.y / scale * 2.f + frame + board;
    return CCRect(x, y, win.width, win.height - y - kFooterHeight);
}

void CCBSceneInformation::showMessage()
{
    removeWebView();
    const CCRect rect = pageRect(_ccbCaption, _ccbHeader);
    m_webView = KvWebView::create();
    m_webView->retain();
    m_webView->showWebView(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    const std::string base = KvCommon::getCachePath() + "/" + kNewsFolder;
    if (m_pageMode != kPageNews) {
        if (!m_htmlEventString.empty()) {
            m_webView->loadHTMLString(m_htmlEventString.c_str(), base.c_str());
        }
        return;
    }
    if (m_openInfoId >= 1) {
        m_webView->loadRequest(m_pvpUrl.c_str());
    } else if (!m_htmlString.empty()) {
        m_webView->loadHTMLString(m_htmlString.c_str(), base.c_str());
    } else {
        m_webView->loadLocalStorage(CCFileUtils::sharedFileUtils()->fullPathForFilename("info.html").c_str());
    }
    if (m_NowInfomationId >= 1) {
        setViewTag(m_NowInfomationId);
        m_NowInfomationId = -1;
    }
}

void CCBSceneInformation::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void CCBSceneInformation::pressedBack(CCObject*)
{
    playSE("se_00003");
    removeWebView();
    changeScene(m_returnSceneFile.c_str());
}

void CCBSceneInformation::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneInformation::pressedFooterMenu(CCObject* target)
{
    removeWebView();
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneInformation::changeSceneToEvent(CCObject*)
{
    playSE("se_00001");
    changeScene("CCBSceneMyPage.ccbi");
}

void CCBSceneInformation::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneInformation::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}
