#include "data/KvHttpClient.h"

#include <cstdio>
#include <vector>

#include "common/Crypt.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/UserIdCrypt.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "data/KvRequestQueue.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/support/md5.h"
#include "platform/android/ActivityIndicator.h"

using engine::CCHttpClient;
using engine::CCHttpRequest;
using engine::CCHttpResponse;
using engine::CCNode;
using engine::CCObject;
using engine::CCString;

int KvHttpClient::m_queueCount = 0;
float KvHttpClient::m_requestTime = 0;
bool KvHttpClient::m_connectingDialogOpen = false;
KvHttpClient* KvHttpClient::m_SharedKvHttpClient = nullptr;

namespace {

const char* const kTagMarker = "&=%";
const char* const kLoginPath = "alliance/zep_api/login";
const char* const kResourcePath = "tool/resource";
const unsigned int kMaxOutstanding = 4;
const int kResultReRegister = 49;
const int kConnectTimeout = 15;
const int kReadTimeout = 50;
const int kPlatformAndroid = 2;
// Reply bodies are held whole in memory; the master data, the largest, stays well below this.
const int64_t kDefaultReplyBodyLimit = 64LL << 20;

std::string httpClientText(const char* s)
{
    return s ? s : "";
}

std::string settingOr(KvSetting setting, const char* fallback)
{
    std::string value = KvSettings::getText(setting);
    return value.empty() ? fallback : value;
}

// The request's tag without the suffix that made it unique.
void cutTag(CCHttpResponse* response)
{
    CCHttpRequest* request = response->getHttpRequest();
    std::string tag = request->getTag();
    size_t marker = tag.find(kTagMarker);
    if (marker != std::string::npos) {
        request->setTag(tag.substr(0, marker).c_str());
    }
}

} // namespace

KvHttpClient* KvHttpClient::sharedKvHttpClient()
{
    if (!m_SharedKvHttpClient) {
        m_SharedKvHttpClient = new KvHttpClient();
    }
    return m_SharedKvHttpClient;
}

void KvHttpClient::purgeSharedKvHttpClient()
{
    CC_SAFE_RELEASE_NULL(m_SharedKvHttpClient);
    m_queueCount = 0;
    m_requestTime = 0;
    m_connectingDialogOpen = false;
}

KvHttpClient::KvHttpClient() : m_queue(new engine::CCArray())
{
    KvCommon::loadAssetsVersion();
    m_basicKeys[POST_BASIC_KEY_API] = picojson::value(std::string(API_NAME));
    m_basicKeys[POST_BASIC_KEY_RESOURCE_VERSION] = picojson::value(static_cast<int64_t>(KvCommon::getResourceVersion()));
    m_basicKeys[POST_BASIC_KEY_VERSION] = picojson::value(KvCommon::getVersionString());
    CCHttpClient* http = CCHttpClient::getInstance();
    http->setTimeoutForConnect(kConnectTimeout);
    http->setTimeoutForRead(kReadTimeout);
    int64_t limit = KvSettings::has(KvSetting::ReplyBodyLimit) ? KvSettings::getNumber(KvSetting::ReplyBodyLimit)
                                                              : kDefaultReplyBodyLimit;
    http->setMaxResponseSize(static_cast<size_t>(limit));
}

KvHttpClient::~KvHttpClient()
{
    m_queue->release();
}

int KvHttpClient::getPhpRequestStat() { return m_phpRequestStat; }
void KvHttpClient::setPhpRequestStat(int stat) { m_phpRequestStat = stat; }

// ---- Issuing ----

int KvHttpClient::request(const char* api, const picojson::object* params, CCObject* target,
                          engine::SEL_CallFuncND completion, bool reRegister, engine::SEL_CallFunc start,
                          engine::SEL_CallFunc end)
{
    m_phpRequestStat = 1;
    m_basicKeys[POST_BASIC_KEY_RESOURCE_VERSION] = picojson::value(static_cast<int64_t>(KvCommon::getResourceVersion()));
    if (m_queue->count() >= kMaxOutstanding) {
        return 0;
    }
    std::string url = getConnectURL(api);
    auto* request = new CCHttpRequest();
    request->setUrl(url.c_str());
    request->setRequestType(CCHttpRequest::kHttpPost);
    request->setResponseCallback(this, callfuncND_selector(KvHttpClient::myCallBack));

    auto* entry = new KvRequestQueue();
    entry->setTag(uniqueTag(httpClientText(api), true));
    entry->setTarget(target);
    entry->setSelector(completion);
    entry->setStartCallback(start);
    entry->setEndCallback(end);
    m_queue->addObject(entry);
    request->setTag(entry->getTag()->getCString());
    entry->release();

    picojson::object map;
    makeBasicPostData(map, KvCommon::getUserId());
    addPostData(map, params);
    std::string body = getPostDataString(map);
    request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));

    std::vector<std::string> headers;
    std::string id = createHeaderID();
    if (!id.empty()) {
        headers.push_back(id);
    }
    headers.push_back(createHeaderParameter(url, body));
    headers.push_back(createHeaderDeviceInfo());
    headers.push_back(createHeaderSid());
    if (reRegister) {
        // A new device registration; ID and PARAM above still carry the previous UUID.
        KvCommon::calcUUID();
        KvCommon::saveUserKeyData();
        std::string uuid = KvCommon::getUUID();
        headers.push_back(std::string(HTTP_HEADER_RID) + KvCommon::encode(uuid.c_str(), static_cast<int>(uuid.size())));
    }
    request->setHeaders(headers);

    CCHttpClient::getInstance()->send(request);
    request->release();
    inQueue();
    return 1;
}

int KvHttpClient::request(const char* api, const picojson::object* params, CCObject* target,
                          engine::SEL_CallFuncND completion, engine::SEL_CallFunc start, engine::SEL_CallFunc end)
{
    return request(api, params, target, completion, false, start, end);
}

int KvHttpClient::request(const char* api, const picojson::object* params, CCObject* target,
                          engine::SEL_CallFuncND completion)
{
    return request(api, params, target, completion, false, nullptr, nullptr);
}

int KvHttpClient::requestUrl(const char* url, const char* tag, CCObject* target, engine::SEL_CallFuncND completion)
{
    return queueRaw(url, tag, true, target, completion);
}

int KvHttpClient::requestUrl(const char* url, CCObject* target, engine::SEL_CallFuncND completion)
{
    return queueRaw(url, nullptr, true, target, completion);
}

int KvHttpClient::requestUrlGet(const char* url, const char* tag, CCObject* target,
                                engine::SEL_CallFuncND completion)
{
    return queueRaw(url, tag, false, target, completion);
}

int KvHttpClient::queueRaw(const char* url, const char* tag, bool post, CCObject* target,
                           engine::SEL_CallFuncND completion)
{
    if (m_queue->count() >= kMaxOutstanding) {
        return 0;
    }
    auto* request = new CCHttpRequest();
    request->setUrl(url);
    request->setRequestType(post ? CCHttpRequest::kHttpPost : CCHttpRequest::kHttpGet);
    request->setResponseCallback(this, callfuncND_selector(KvHttpClient::myCallBackUrl));

    auto* entry = new KvRequestQueue();
    entry->setTag(uniqueTag(httpClientText(tag), false));
    entry->setTarget(target);
    entry->setSelector(completion);
    m_queue->addObject(entry);
    request->setTag(entry->getTag()->getCString());
    entry->release();

    CCHttpClient::getInstance()->send(request);
    request->release();
    inQueue();
    return 1;
}

// "name&=%" + milliseconds (+ four random digits for API requests). Answers are matched to
// their entries by tag, so a suffix that a queued entry already has is drawn again.
CCString* KvHttpClient::uniqueTag(const std::string& name, bool withNumber)
{
    auto millis = static_cast<unsigned long>(KvCommon::getTimeMilliSeconds());
    for (;;) {
        char suffix[40];
        if (withNumber) {
            std::snprintf(suffix, sizeof suffix, "%s%lu%04d", kTagMarker, millis, KvCommon::getRandom(100, 9999));
        } else {
            std::snprintf(suffix, sizeof suffix, "%s%lu", kTagMarker, millis++);
        }
        std::string tag = name + suffix;
        bool taken = false;
        for (CCObject* o : *m_queue) {
            CCString* other = static_cast<KvRequestQueue*>(o)->getTag();
            taken = taken || (other && other->m_sString == tag);
        }
        if (!taken) {
            return CCString::create(tag);
        }
    }
}

// ---- Body and headers ----

std::string KvHttpClient::getConnectURL(const char* api)
{
    std::string domain = KvCommon::getServerMode() != 0 ? KvSettings::getText(KvSetting::StagingServerDomain)
                                                        : KvSettings::getText(KvSetting::ServerDomain);
    return settingOr(KvSetting::UrlScheme, "http") + "://" + domain + API_NAME + "/" + httpClientText(api);
}

void KvHttpClient::makeBasicPostData(picojson::object& map, const std::string& userId)
{
    for (const auto& kv : m_basicKeys) {
        map[kv.first] = kv.second;
    }
    if (!userId.empty()) {
        map[POST_BASIC_KEY_USERID] = picojson::value(UserIdCrypt::encode(userId));
    }
}

void KvHttpClient::addPostData(picojson::object& map, const picojson::object* params)
{
    if (params) {
        map.insert(params->begin(), params->end());  // keys already present keep the client's values
    }
}

std::string KvHttpClient::getPostDataString(const picojson::object& map)
{
    return JsonUtil::serialize(picojson::value(map));
}

std::string KvHttpClient::createHeaderID()
{
    std::string uuid = KvCommon::getUUID();
    return std::string(HTTP_HEADER_ID) + KvCommon::encode(uuid.c_str(), static_cast<int>(uuid.size()));
}

std::string KvHttpClient::createHeaderParameter(const std::string& url, const std::string& body)
{
    return std::string(HTTP_HEADER_PARAM) + calcSha1Parameter(url, KvCommon::getUUID(), KvCommon::getUserId(), body);
}

std::string KvHttpClient::calcSha1Parameter(const std::string& url, const std::string& uuid,
                                            const std::string& userId, const std::string& body)
{
    std::string signed_ = uuid + "+" + url.substr(0, url.find('?')) + "?" + body;
    if (!userId.empty() && url.find(kLoginPath) == std::string::npos) {
        signed_ += "&" + userId;
    }
    char digest[41];
    Crypt().getSHA1(signed_.c_str(), digest);
    return digest;
}

std::string KvHttpClient::createHeaderDeviceInfo()
{
    return std::string(HTTP_HEADER_DEVICE) + std::to_string(kPlatformAndroid);
}

std::string KvHttpClient::createHeaderSid()
{
    std::string sid =
        KvCommon::reauth_flg == 1 ? KvCommon::getUserId() + KvCommon::getUUID() : KvCommon::loadSidData();
    KvCommon::reauth_flg = 0;
    engine::MD5Digest digest = engine::md5(sid + KvSettings::getText(KvSetting::SidSalt));
    return std::string(HTTP_HEADER_SID) + KvCommon::hextostr(digest.data());
}

// ---- The queue ----

KvRequestQueue* KvHttpClient::head() const
{
    return static_cast<KvRequestQueue*>(m_queue->objectAtIndex(0));
}

unsigned int KvHttpClient::getQueueSize() const { return m_queue->count(); }

CCObject* KvHttpClient::getTarget(int index)
{
    auto* entry = index < 0 ? nullptr : static_cast<KvRequestQueue*>(m_queue->objectAtIndex(index));
    return entry ? entry->getTarget() : nullptr;
}

engine::SEL_CallFuncND KvHttpClient::getSelector(int index)
{
    auto* entry = index < 0 ? nullptr : static_cast<KvRequestQueue*>(m_queue->objectAtIndex(index));
    return entry ? entry->getSelector() : nullptr;
}

// Counted out before it leaves, so the end callback of a waiting episode is the last one's.
void KvHttpClient::removeHead()
{
    KvRequestQueue* entry = head();
    entry->retain();
    entry->releaseTag();
    outQueue();
    m_queue->removeObject(entry);
    entry->release();
}

bool KvHttpClient::canBeProcessing(CCHttpResponse* response)
{
    std::string tag = response->getHttpRequest()->getTag();
    if (tag.find(kTagMarker) == std::string::npos || m_queue->count() == 0) {
        return true;
    }
    CCString* headTag = head()->getTag();
    if (headTag && headTag->m_sString == tag) {
        cutTag(response);
        return true;
    }
    for (CCObject* o : *m_queue) {
        auto* entry = static_cast<KvRequestQueue*>(o);
        if (entry->getTag() && entry->getTag()->m_sString == tag) {
            // A cancelled entry keeps its answer too, so that it leaves the queue in turn.
            entry->setResponse(response);
            if (entry->getState() != KvRequestQueue::kCancelled) {
                entry->setState(KvRequestQueue::kParked);
            }
        }
    }
    return false;
}

bool KvHttpClient::canBeProcessingAgain(CCNode* node)
{
    KvRequestQueue* entry = head();
    if (!entry || entry->getState() == KvRequestQueue::kWaiting || !entry->getResponse()) {
        return false;
    }
    CCHttpResponse* response = entry->getResponse();
    response->retain();
    cutTag(response);
    callCallback(node, response);
    response->release();
    return true;
}

void KvHttpClient::callCallback(CCNode* node, CCHttpResponse* response)
{
    KvRequestQueue* entry = head();
    if (!entry) {
        return;
    }
    entry->retain();
    CCObject* target = entry->getTarget();
    engine::SEL_CallFuncND completion = entry->getSelector();
    if (entry->getState() != KvRequestQueue::kCancelled && target && completion) {
        (target->*completion)(node, response);
    }
    // The completion may have emptied the queue itself.
    if (head() == entry) {
        removeHead();
    }
    entry->release();
}

void KvHttpClient::myCallBack(CCNode* node, void* data)
{
    auto* response = static_cast<CCHttpResponse*>(data);
    if (m_apiBusy) {
        deferCompletion(node, response, true);
        return;
    }
    m_apiBusy = true;
    deliverApiResponse(node, response);
    m_apiBusy = false;
}

void KvHttpClient::deliverApiResponse(CCNode* node, CCHttpResponse* response)
{
    if (!canBeProcessing(response)) {
        return;
    }
    if (std::string(response->getHttpRequest()->getTag()) != kResourcePath) {
        KvHttpResponseData data(response);
        if (response->isSucceed() && !data.getSid().empty()) {
            KvCommon::saveSidData(data.getSid());
        }
        if (data.getResultCode() == kResultReRegister) {
            KvRequestQueue* entry = head();
            if (!entry) {
                return;
            }
            picojson::object params;
            params["cmd"] = picojson::value(
                picojson::array{picojson::value(std::string("savedata")), picojson::value(std::string("temporarysavedata"))});
            CCObject* target = entry->getTarget();
            engine::SEL_CallFuncND completion = entry->getSelector();
            engine::SEL_CallFunc start = entry->getStartCallback();
            engine::SEL_CallFunc end = entry->getEndCallback();
            removeHead();
            request("load", &params, target, completion, true, start, end);
            // Answers parked behind the replaced request may now be at the head.
            while (canBeProcessingAgain(node)) {
            }
            return;
        }
    }
    callCallback(node, response);
    while (canBeProcessingAgain(node)) {
    }
    m_phpRequestStat = 2;
}

void KvHttpClient::myCallBackUrl(CCNode* node, void* data)
{
    auto* response = static_cast<CCHttpResponse*>(data);
    if (m_urlBusy) {
        deferCompletion(node, response, false);
        return;
    }
    m_urlBusy = true;
    if (canBeProcessing(response)) {
        callCallback(node, response);
        while (canBeProcessingAgain(node)) {
        }
    }
    m_urlBusy = false;
}

void KvHttpClient::deferCompletion(CCNode* node, CCHttpResponse* response, bool api)
{
    response->retain();
    retain();
    engine::MainThreadQueue::post([this, node, response, api] {
        if (api) {
            myCallBack(node, response);
        } else {
            myCallBackUrl(node, response);
        }
        response->release();
        release();
    });
}

// ---- Waiting episodes ----

void KvHttpClient::inQueue()
{
    if (m_queueCount == 0) {
        m_requestTime = 0;
    }
    ++m_queueCount;
}

void KvHttpClient::outQueue()
{
    --m_queueCount;
    if (m_queueCount == 0) {
        ActivityIndicator::stopAnimating();
        callConnectionEndCallback();
        m_requestTime = 0;
    }
}

void KvHttpClient::checkRequestTime(float dt)
{
    if (m_queueCount <= 0) {
        return;
    }
    m_requestTime += dt;
    if (m_requestTime >= 1.0f) {
        ActivityIndicator::startAnimating();
        callConnectionCallback();
    }
}

void KvHttpClient::callConnectionCallback()
{
    if (m_connectingDialogOpen) {
        return;
    }
    callHeadCallback(&KvRequestQueue::getStartCallback, &KvRequestQueue::setStartCallback);
    m_connectingDialogOpen = true;
}

void KvHttpClient::callConnectionEndCallback()
{
    callHeadCallback(&KvRequestQueue::getEndCallback, &KvRequestQueue::setEndCallback);
    m_connectingDialogOpen = false;
}

// The head's start or end callback, once: it is cleared before it runs.
void KvHttpClient::callHeadCallback(engine::SEL_CallFunc (KvRequestQueue::*get)() const,
                                    void (KvRequestQueue::*set)(engine::SEL_CallFunc))
{
    KvRequestQueue* entry = head();
    engine::SEL_CallFunc callback = entry ? (entry->*get)() : nullptr;
    if (callback && entry->getTarget()) {
        (entry->*set)(nullptr);
        (entry->getTarget()->*callback)();
    }
}

// ---- Cancelling ----

void KvHttpClient::clearAllRequestQueue()
{
    for (CCObject* o : *m_queue) {
        static_cast<KvRequestQueue*>(o)->setState(KvRequestQueue::kCancelled);
    }
}

void KvHttpClient::removeAllRequestQueue()
{
    engine::CCArray* entries = engine::CCArray::createWithArray(m_queue);
    for (CCObject* o : *entries) {
        static_cast<KvRequestQueue*>(o)->releaseTag();
        outQueue();
    }
    // An end callback may have queued a new request; it stays.
    for (CCObject* o : *entries) {
        m_queue->removeObject(o);
    }
}

void KvHttpClient::cancelRequestsOfTarget(CCObject* target)
{
    if (!target) {
        return;
    }
    for (CCObject* o : *m_queue) {
        auto* entry = static_cast<KvRequestQueue*>(o);
        if (entry->getTarget() == target) {
            entry->cancelTarget();
        }
    }
}
