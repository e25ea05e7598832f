#pragma once
// A fresh engine, shell, settings and HTTP client for one test of the request layer, and a
// caller that writes what reaches it into one shared log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/CommonTest.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"

namespace testing_support {

// Receives completions and connection callbacks; each lands in the log as "name:what".
class Caller : public engine::CCObject {
public:
    Caller(const std::string& name, std::vector<std::string>& log) : m_name(name), m_log(log) {}

    void onDone(engine::CCNode*, void* data)
    {
        auto* response = static_cast<engine::CCHttpResponse*>(data);
        KvHttpResponseData reply(response);
        m_log.push_back(m_name + ":" + response->getHttpRequest()->getTag() + ":" +
                        std::to_string(reply.getResultCode()));
        bodies.emplace_back(response->getResponseData()->begin(), response->getResponseData()->end());
        succeeded.push_back(response->isSucceed());
    }
    void onStart() { m_log.push_back(m_name + ":start"); }
    void onEnd() { m_log.push_back(m_name + ":end"); }

    static engine::SEL_CallFuncND done() { return callfuncND_selector(Caller::onDone); }
    static engine::SEL_CallFunc start() { return callfunc_selector(Caller::onStart); }
    static engine::SEL_CallFunc end() { return callfunc_selector(Caller::onEnd); }

    std::vector<std::string> bodies;
    std::vector<bool> succeeded;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// The common test set-up plus the request settings and no HTTP client yet.
class HttpClientTest : public CommonTest {
protected:
    static constexpr const char* kSidSalt = "SaltForTest";

    HttpClientTest()
    {
        KvSettings::set(KvSetting::SidSalt, std::string(kSidSalt));
        KvSettings::set(KvSetting::ServerDomain, std::string("game.test/"));
        KvSettings::set(KvSetting::StagingServerDomain, std::string("staging.test/"));
        KvCommon::reauth_flg = 0;
        KvCommon::m_assetsListValue = picojson::value();
        DungeonClearInfo::setCurrentLanguage(0);
        KvHttpClient::purgeSharedKvHttpClient();
    }
    ~HttpClientTest() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        KvCommon::m_assetsListValue = picojson::value();
    }
};

} // namespace testing_support
