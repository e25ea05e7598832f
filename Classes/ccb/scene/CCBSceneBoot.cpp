#include "ccb/scene/CCBSceneBoot.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/StringUtil.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

const char* const kLoginPath = "alliance/zep_api/login?access_token=";
const char* const kSubFolders[] = {"",
                                   "data",
                                   "font",
                                   "images",
                                   "sound",
                                   "interface",
                                   "interface/dialog",
                                   "interface/effect",
                                   "interface/monster",
                                   "interface/obj",
                                   "interface/scene",
                                   "interface/sceneparts",
                                   "interface/worldmap"};

} // namespace

void CCBSceneBoot::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
}

void CCBSceneBoot::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        openConnectionDialog(0.f);
        schedule(schedule_selector(CCBSceneBoot::connectHttpWithSceneIn), 0.1f);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneIn", CCBool::create(true));
    }
}

void CCBSceneBoot::connectHttpWithSceneIn(float dt)
{
    (void)dt;
    if (!isConnectionDialogDisplay()) {
        return;
    }
    unschedule(schedule_selector(CCBSceneBoot::connectHttpWithSceneIn));
    sendLogin();
}

void CCBSceneBoot::sendLogin()
{
    KvCommon::calcUUID();
    picojson::object device;
    device["unique_id"] = picojson::value(KvCommon::getDeviceId());
    picojson::object body;
    body["device"] = picojson::value(device);
    // The token travels as one query value whatever characters it holds.
    const std::string path = std::string(kLoginPath) + StringUtil::percentEncode(pdkt::getLoginToken());
    httpRequest(path.c_str(), &body, this, callfuncND_selector(CCBSceneBoot::onSignUpDataCompleted));
}

void CCBSceneBoot::onSignUpDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    // A reply without a user id (the re-registration's "load" answers in the login's place)
    // keeps the stored one. A key file that cannot be written keeps the old one: nothing
    // further may go on.
    const std::string userId = reply.getUserID();
    if (!userId.empty() && !KvCommon::storeUserId(userId)) {
        openAssetsErrorDialog();
        return;
    }
    const int language = reply.getIntegerObject("current_language");
    DungeonClearInfo::setCurrentLanguage(language);
    int languages[4] = {0, 0, 0, 0};
    picojson::array supported;
    reply.getArrayObject(supported, "support_languages");
    for (size_t i = 0; i < supported.size() && i < 4; ++i) {
        languages[i] = JsonRead::toInt(&supported[i]);
    }
    DungeonClearInfo::setDownloadLanguage(languages);
    DungeonClearInfo::setIsShowLanguageLayer(reply.getBoolObject("is_first_login"));
    if (DungeonClearInfo::getIsShowLanguageLayer()) {
        m_nextSceneName = "CCBSceneChooseLanguage.ccbi";
    } else {
        setClearFlag(true);
        changeResourcePath(language);
        m_nextSceneName = "CCBSceneAssetsDownload.ccbi";
    }
    runTimeline("SceneOut");
}

void CCBSceneBoot::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        sendLogin();
        openConnectionDialog(1.f);
    }
}

void CCBSceneBoot::createBootPostData(picojson::object& body)
{
    picojson::object device;
    device["viewer_id"] = picojson::value(KvCommon::getUserId());
    device["device_id"] = picojson::value(KvCommon::getUUID());
    device["unique_id"] = picojson::value(KvCommon::getDeviceId());
    device["device_name"] = picojson::value(KvCommon::getDeviceString());
    device["app_version"] = picojson::value(KvCommon::getAppliVersionString());
    device["ip_address"] = picojson::value(KvCommon::getMacAddress());
    device["resource_version"] = picojson::value(KvCommon::getAppliVersionString());
    device["client_type"] = picojson::value(std::string("native-android"));
    device["platform_os_version"] = picojson::value(KvCommon::getOSVersionString());
    device["sensor"] = picojson::value(KvCommon::getSensor());
    device["fingerprint"] = picojson::value(KvCommon::getFingerprint());
    device["useragent"] = picojson::value(KvCommon::getUseragent());
    body["device"] = picojson::value(device);
}

std::string CCBSceneBoot::languageFolder(int language)
{
    switch (language) {
    case 1:
        return "Published-iOS-TH";
    case 2:
        return "Published-iOS-VN";
    case 3:
        return "Published-iOS-CN";
    default:
        return "Published-iOS-EN";
    }
}

std::vector<std::string> CCBSceneBoot::resourcePaths(const std::string& folder)
{
    const std::string cache = KvCommon::getCachePath();
    const std::string documents = KvCommon::getDocumentPath();
    std::vector<std::string> paths = {folder, "html", cache, documents};
    for (const char* sub : kSubFolders) {
        paths.push_back(folder + "/" + sub);
        paths.push_back(cache + folder + "/" + sub);
    }
    for (const std::string& prefix : {std::string("local/"), std::string("pack0/"), cache + "pack0/"}) {
        paths.push_back(prefix + folder);
        for (const char* sub : kSubFolders) {
            paths.push_back(prefix + folder + "/" + sub);
        }
    }
    paths.push_back("builtin");
    return paths;
}

void CCBSceneBoot::changeResourcePath(int language)
{
    CriManager::sharedCriManager()->addAcb("download_000.acb", "download_000.awb");
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setSearchPaths(resourcePaths(languageFolder(language)));
    files->setSearchResolutionsOrder({"resources-iphonehd/", "resources-auto/"});
    files->setPopupNotify(false);
}
