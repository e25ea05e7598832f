#include "ccb/scene/CCBSceneLoading.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "ccb/scene/CCBSceneManager.h"
#include "common/FileUtil.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/JsonUtil.h"
#include "data/KvAssetsManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/MessageManager.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kMasterFile = "master.bin";
const char* const kLocalMailFile = "002.bin";
const int64_t kDefaultMasterSizeLimit = 64LL << 20;
const int kMailCountMax = 200;

// Set once a master request has been handed to the client, cleared when its completion runs.
bool s_masterRequestPending = false;

const char* const kLoadCommands[] = {"syn_zep_balance", "loginbonus",     "total_payment_reward", "gachalayout",
                                     "getnewcount",     "helpcount",      "attention",            "information",
                                     "guerrilladata",   "savedata",       "pvpdata",              "friendlist",
                                     "campaigndata",    "bannerdata",     "calledhistory",        "transskillgold",
                                     "faq",             "questticketlist", "corruptdata"};

int64_t masterSizeLimit()
{
    return KvSettings::has(KvSetting::MasterDataSizeLimit) ? KvSettings::getNumber(KvSetting::MasterDataSizeLimit)
                                                           : kDefaultMasterSizeLimit;
}

int64_t numberOf(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<double>() ? static_cast<int64_t>(it->second.get<double>()) : 0;
}

} // namespace

bool CCBSceneLoading::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    MessageManager messages;
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_Header") == 0) {
        return setLabel2NodeFromMessageLabel_("_text_Header", "MESSAGE_SCENE_LOADING_HEADER", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_Body") == 0) {
        return setLabel2NodeFromMessageLabel_("_text_Body", "MESSAGE_SCENE_LOADING_BODY", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}

void CCBSceneLoading::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
}

void CCBSceneLoading::onExit()
{
    CCBSceneLayer::onExit();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

void CCBSceneLoading::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        openConnectionDialog(0.f);
        schedule(schedule_selector(CCBSceneLoading::downloadMasterFile), 0.1f);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            nullptr);
    }
}

// ---- Master data ----

void CCBSceneLoading::downloadMasterFile(float dt)
{
    (void)dt;
    if (!isConnectionDialogDisplay()) {
        return;
    }
    unschedule(schedule_selector(CCBSceneLoading::downloadMasterFile));
    sendMasterRequest();
}

void CCBSceneLoading::sendMasterRequest()
{
    picojson::object dl;
    dl["filename"] = picojson::value(std::string(kMasterFile));
    picojson::object body;
    body["dl"] = picojson::value(dl);
    body["device_id"] = picojson::value(KvCommon::getUUID());
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["unique_id"] = picojson::value(KvCommon::getDeviceId());
    httpRequest("tool/resource", &body, this, callfuncND_selector(CCBSceneLoading::onMasterDataDownloadCompleted));
    s_masterRequestPending = true;
}

bool CCBSceneLoading::inflateMasterFile(const std::vector<char>& body, std::string& text, int& place)
{
    if (body.empty()) {
        place = kPlaceEmpty;
        return false;
    }
    place = kPlaceSize;
    if (body.size() < 4) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const uint32_t announced = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    // The announced length only sizes the buffer: one beyond the limit is not believed.
    if (static_cast<int64_t>(announced) > masterSizeLimit()) {
        return false;
    }
    text.assign(announced, '\0');
    uLongf inflated = announced;
    int status = uncompress(reinterpret_cast<Bytef*>(&text[0]), &inflated, bytes + 4,
                            static_cast<uLong>(body.size() - 4));
    if (status != Z_OK || inflated != announced) {
        text.clear();
        return false;
    }
    return true;
}

void CCBSceneLoading::onMasterDataDownloadCompleted(CCNode* sender, void* response)
{
    (void)sender;
    auto* http = static_cast<CCHttpResponse*>(response);
    KvHttpResponseData reply(http);
    if (!http || !http->isSucceed()) {
        openConnectionErrorDialog(reply.getResultCode(), kPlaceTransfer);
        return;
    }
    if (s_masterRequestPending) {
        const std::string word = KvHttpResponseData::getHeaderBykey(http, "result_code:");
        char* end = nullptr;
        long code = word.empty() ? -1 : std::strtol(word.c_str(), &end, 10);
        if (!word.empty() && (end == word.c_str() || *end != '\0')) {
            code = -1;
        }
        if (code > 1 && checkResponseError(&reply)) {
            return;
        }
    }
    s_masterRequestPending = false;
    std::string text;
    int place = 0;
    if (!inflateMasterFile(*http->getResponseData(), text, place)) {
        openConnectionErrorDialog(-1, place);
        return;
    }
    KvMasterDataManager::sharedMasterDataManager()->loadMasterDataFromJsonString(text.c_str());
    m_masterDataLoaded = true;
    downloadSaveMasterData(0.f);
}

// ---- The load request ----

void CCBSceneLoading::downloadSaveMasterData(float dt)
{
    (void)dt;
    unscheduleAllSelectors();
    startHttpRequest();
}

void CCBSceneLoading::startHttpRequest()
{
    picojson::object body;
    createLoadPostData(body);
    httpRequest("load", &body, this, callfuncND_selector(CCBSceneLoading::onHttpRequestCompleted));
}

void CCBSceneLoading::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (getTutorialStep() <= 99 || KvCommon::isDuringTransition()) {
        KvAssetsManager::setPackId(0);
    }
    updateServerData(&reply);
}

bool CCBSceneLoading::checkExpiration(int64_t now, int64_t start, int64_t length)
{
    return start <= now && now < start + length;
}

bool CCBSceneLoading::downResourceVersionByShortageFile(const std::string& path)
{
    return path.find('/') != std::string::npos;
}

bool CCBSceneLoading::readLocalMailData()
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtil::openFile(kLocalMailFile, &size);
    if (!data) {
        return false;
    }
    std::string text(size, '\0');
    for (unsigned long i = 0; i < size; ++i) {
        text[i] = static_cast<char>(~data[i]);
    }
    picojson::value tree;
    if (!JsonUtil::parse(text.data(), text.data() + text.size(), tree)) {
        return false;
    }
    m_localMailTree = tree;
    m_localMailText = text;
    return true;
}

void CCBSceneLoading::createLoadPostData(picojson::object& body)
{
    picojson::array commands;
    for (const char* command : kLoadCommands) {
        commands.push_back(picojson::value(std::string(command)));
    }
    if (!m_masterDataLoaded) {
        commands.push_back(picojson::value(std::string("masterdata")));
    }
    if (!KvCommon::isDuringTransition() && !KvCommon::isDuringTransitionB() && !KvAssetsManager::getFirstDownload()) {
        commands.push_back(picojson::value(std::string("temporarysavedata")));
    }
    body["cmd"] = picojson::value(commands);
    body["client_type"] = picojson::value(2.0);

    const int64_t now = KvCommon::getServerClock();
    if (readLocalMailData() && m_localMailTree.is<picojson::object>()) {
        const picojson::object& file = m_localMailTree.get<picojson::object>();
        auto mailId = file.find("mail_id");
        if (mailId != file.end()) {
            body["mail_id"] = mailId->second;
        }
        auto receiveTime = file.find("receive_time");
        if (receiveTime != file.end()) {
            body["receive_time"] = receiveTime->second;
        }
        m_newLocalMailCount = 0;
        int kept = 0;
        auto list = file.find("maillist");
        if (list != file.end() && list->second.is<picojson::array>()) {
            for (const picojson::value& entry : list->second.get<picojson::array>()) {
                const picojson::object empty;
                const picojson::object& mail = entry.is<picojson::object>() ? entry.get<picojson::object>() : empty;
                if (numberOf(mail, "type") != 2 && !checkExpiration(now, numberOf(mail, "time"), kMailKeepSeconds)) {
                    continue;
                }
                ++kept;
                m_newLocalMailCount += numberOf(mail, "newmail") != 0;
            }
        }
        const int count = kMailCountMax - kept;
        body["count"] = picojson::value(static_cast<double>(count > 0 ? count : -1));
    }
    body["shortage_file"] = picojson::value(CCUserDefault::sharedUserDefault()->getStringForKey("SHORTAGE_FILE", ""));
}

// ---- Dialogs ----

void CCBSceneLoading::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (getLastRequestPath() == "load") {
            startHttpRequest();
        } else if (getLastRequestPath() == "tool/resource") {
            sendMasterRequest();
        }
    }
}
