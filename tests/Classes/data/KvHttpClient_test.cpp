#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "HttpClientTest.h"
#include "data/JsonUtil.h"
#include "data/KvRequestQueue.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpClient.h"
#include "shell/ShellBridge.h"
#include "support/FakeHttp.h"

namespace {

using engine::FakeHttpAnswer;
using engine::FakeHttpSent;
using testing_support::Caller;
using testing_support::HttpClientTest;
using testing_support::ScopedFakeHttp;

std::string hex(const unsigned char* bytes, size_t n)
{
    std::string out;
    char two[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out += two;
    }
    return out;
}

std::string digestHex(const std::string& s, const EVP_MD* md)
{
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(s.data(), s.size(), d, &n, md, nullptr);
    return hex(d, n);
}

std::string sha1Hex(const std::string& s) { return digestHex(s, EVP_sha1()); }
std::string md5Hex(const std::string& s) { return digestHex(s, EVP_md5()); }

std::string answer(int resultCode, const std::string& extra = "")
{
    return "{\"result_code\":" + std::to_string(resultCode) + extra + "}";
}

class KvHttpClientTest : public HttpClientTest {
protected:
    KvHttpClientTest()
    {
        fake->setDefaultAnswer(FakeHttpAnswer::respond(answer(1)));
    }
    ~KvHttpClientTest() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        a->release();
        b->release();
    }

    KvHttpClient* client() { return KvHttpClient::sharedKvHttpClient(); }
    int send(const char* api, Caller* who, const picojson::object* params = nullptr)
    {
        return client()->request(api, params, who, Caller::done(), Caller::start(), Caller::end());
    }
    // Hands over the released answers and lets the watchdog see dt seconds pass.
    void deliver(float dt = 0.1f)
    {
        fake.deliver();
        client()->checkRequestTime(dt);
    }
    picojson::object sentBody(size_t index = 0)
    {
        picojson::value v;
        EXPECT_TRUE(JsonUtil::parse(fake->sent().at(index).body, v));
        return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
    }
    size_t shellCalls(const char* method)
    {
        return shell::ShellBridge::callsTo("ProgressDialogUtil", method).size();
    }

    ScopedFakeHttp fake;
    std::vector<std::string> log;
    Caller* a = new Caller("A", log);
    Caller* b = new Caller("B", log);
};

TEST_F(KvHttpClientTest, AFifthRequestWhileFourAreOutstandingIsRefused)
{
    fake->hold(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(send("load", a), 1);
    }
    client()->setPhpRequestStat(0);
    EXPECT_EQ(send("load", a), 0);
    EXPECT_EQ(client()->getPhpRequestStat(), 1);
    EXPECT_EQ(client()->requestUrlGet("http://dl.test/x", "x", a, Caller::done()), 0);
    EXPECT_EQ(fake->sent().size(), 4u);
    EXPECT_EQ(client()->getQueueSize(), 4u);
    EXPECT_EQ(KvHttpClient::m_queueCount, 4);

    fake->releaseAll();
    deliver();
    EXPECT_EQ(log.size(), 5u);  // four completions and the end of the episode
    EXPECT_EQ(client()->getQueueSize(), 0u);
    EXPECT_EQ(send("load", a), 1);
}

TEST_F(KvHttpClientTest, AnEarlyAnswerIsParkedUntilTheOnesBeforeItAreDelivered)
{
    fake->hold(true);
    send("user/a", a);
    send("user/b", b);
    client()->requestUrlGet("http://dl.test/c.zip", "c", b, Caller::done());
    fake->release(2);  // the download answers first, then B
    fake->release(1, FakeHttpAnswer::respond(answer(2)));
    deliver();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(client()->getQueueSize(), 3u);

    fake->release(0, FakeHttpAnswer::respond(answer(7)));
    deliver();
    // The download, last of the episode, has no end callback.
    EXPECT_EQ(log, (std::vector<std::string>{"A:user/a:7", "B:user/b:2", "B:c:1"}));
    EXPECT_EQ(client()->getQueueSize(), 0u);
    EXPECT_EQ(client()->getPhpRequestStat(), 2);
}

TEST_F(KvHttpClientTest, UrlBodyAndSignatureWithoutUserId)
{
    KvCommon::m_userKeyData = {"", "uuid-1"};
    send("load", a);
    const FakeHttpSent& sent = fake->sent().at(0);
    EXPECT_EQ(sent.url, "http://game.test/quorvath/load");
    EXPECT_EQ(sent.method, "POST");
    picojson::object body = sentBody();
    EXPECT_EQ(body.count("usrId"), 0u);
    EXPECT_EQ(body["api"].get<std::string>(), "quorvath");
    EXPECT_EQ(body["version"].get<std::string>(), "1.0.0");
    EXPECT_EQ(sent.header("HTTP_QUORVATH_PARAM"), "=====" + sha1Hex("uuid-1+" + sent.url + "?" + sent.body));
    EXPECT_EQ(sent.header("DEVICE"), "2");
    EXPECT_EQ(KvCommon::decode(sent.header("HTTP_QUORVATH_ID").c_str(), 250), "uuid-1");
    EXPECT_EQ(sent.header("HTTP_QUORVATH_RID"), "");
    EXPECT_EQ(sent.headers.size(), 4u);
    EXPECT_EQ(sent.headers[0].rfind("HTTP_QUORVATH_ID:", 0), 0u);
    EXPECT_EQ(sent.headers[3].rfind("SID:", 0), 0u);

    KvCommon::setServerMode(1);
    send("load", a);
    EXPECT_EQ(fake->sent().at(1).url, "http://staging.test/quorvath/load");
    KvSettings::set(KvSetting::UrlScheme, std::string("https"));
    send("load", a);
    EXPECT_EQ(fake->sent().at(2).url, "https://staging.test/quorvath/load");
}

TEST_F(KvHttpClientTest, SignatureEndsWithTheUserIdExceptForTheLogin)
{
    KvCommon::m_userKeyData = {"10001", "uuid-2"};
    send("user/info", a);
    send("alliance/zep_api/login", a);
    const FakeHttpSent& info = fake->sent().at(0);
    const FakeHttpSent& login = fake->sent().at(1);
    EXPECT_EQ(info.header("HTTP_QUORVATH_PARAM"), "=====" + sha1Hex("uuid-2+" + info.url + "?" + info.body + "&10001"));
    EXPECT_EQ(login.header("HTTP_QUORVATH_PARAM"), "=====" + sha1Hex("uuid-2+" + login.url + "?" + login.body));

    KvHttpClient* c = client();
    EXPECT_EQ(c->calcSha1Parameter("http://h/quorvath/x?q=1", "u", "", "{}"), sha1Hex("u+http://h/quorvath/x?{}"));
}

TEST_F(KvHttpClientTest, BodyKeysInByteOrderAndTheClientsKeysWin)
{
    picojson::object params;
    params["b"] = picojson::value(int64_t{1});
    params["a"] = picojson::value(std::string("x"));
    params["c"] = picojson::value(2.7);
    for (const char* key : {"api", "resource", "version"}) {
        params[key] = picojson::value(std::string("caller's"));
    }
    KvCommon::setResourceVersion(12);
    KvCommon::flushResourceVersion();
    send("load", a, &params);
    EXPECT_EQ(fake->sent().at(0).body, R"({"a":"x","api":"quorvath","b":1,"c":2,"resource":12,"version":"1.0.0"})");

    KvCommon::m_userKeyData = {"10001", "uuid-3"};
    params.erase("c");
    params["usrId"] = picojson::value(std::string("caller's"));
    send("load", a, &params);
    std::string body = fake->sent().at(1).body;
    size_t resource = body.find("\"resource\"");
    size_t user = body.find("\"usrId\"");
    size_t version = body.find("\"version\"");
    EXPECT_LT(resource, user);
    EXPECT_LT(user, version);
    std::string encoded = sentBody(1)["usrId"].get<std::string>();
    EXPECT_NE(encoded, "caller's");
    EXPECT_FALSE(encoded.empty());
}

TEST_F(KvHttpClientTest, ResultCode49IsAnsweredWithALoadUnderANewDeviceRegistration)
{
    KvCommon::m_userKeyData = {"10001", "old-uuid"};
    fake->answerOnce("user/info", FakeHttpAnswer::respond(answer(49)));
    fake->answer("load", FakeHttpAnswer::respond(answer(1, ",\"savedata\":{}")));
    send("user/info", a);
    deliver();
    ASSERT_EQ(fake->sent().size(), 2u);
    const FakeHttpSent& load = fake->sent().at(1);
    EXPECT_EQ(load.url, "http://game.test/quorvath/load");
    EXPECT_EQ(picojson::value(sentBody(1)["cmd"]).serialize(), R"(["savedata","temporarysavedata"])");
    // ID and PARAM still carry the previous UUID, RID the new one, which is stored.
    std::string newUuid = KvCommon::getUUID();
    EXPECT_NE(newUuid, "old-uuid");
    EXPECT_EQ(KvCommon::decode(load.header("HTTP_QUORVATH_ID").c_str(), 250), "old-uuid");
    EXPECT_EQ(KvCommon::decode(load.header("HTTP_QUORVATH_RID").c_str(), 250), newUuid);
    EXPECT_EQ(load.header("HTTP_QUORVATH_PARAM"),
              "=====" + sha1Hex("old-uuid+" + load.url + "?" + load.body + "&10001"));
    EXPECT_EQ(load.headers.size(), 5u);
    KvCommon::m_userKeyData = {"", ""};
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUUID(), newUuid);
    EXPECT_EQ(KvCommon::getUserId(), "10001");

    // The replaced request is counted out before "load" is counted in, which ends that
    // waiting episode; the caller's completion is called once, with the answer to "load".
    EXPECT_EQ(log, (std::vector<std::string>{"A:end"}));
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"A:end", "A:load:1", "A:end"}));
}

TEST_F(KvHttpClientTest, ResultCode49ToToolResourceReachesItsCompletionUnchanged)
{
    const std::string body = answer(49);
    fake->answer("tool/resource", FakeHttpAnswer::respond(body).header("result_code: 49"));
    send("tool/resource", a);
    client()->requestUrlGet("http://dl.test/tool/resource", "tool/resource", b, Caller::done());
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"A:tool/resource:49", "B:tool/resource:49"}));
    EXPECT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(a->bodies.at(0), body);
}

TEST_F(KvHttpClientTest, ParkedAnswersAreDeliveredWhenA49ReplacesTheHead)
{
    fake->hold(true);
    send("user/a", a);
    send("user/b", b);
    fake->release(1);  // B parked
    fake->release(0, FakeHttpAnswer::respond(answer(49)));
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"B:user/b:1"}));
    ASSERT_EQ(fake->pending(), 1u);
    fake->release(0);
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"B:user/b:1", "A:load:1", "A:end"}));
    EXPECT_EQ(client()->getQueueSize(), 0u);
}

TEST_F(KvHttpClientTest, SessionHeaderAndStoredSessionIds)
{
    KvCommon::m_userKeyData = {"10001", "uuid-4"};
    send("a", a);
    EXPECT_EQ(fake->sent().at(0).header("SID"), md5Hex(kSidSalt));

    fake->answerOnce("login", FakeHttpAnswer::respond(answer(1, ",\"sid\":\"S-1\"")));
    fake->answerOnce("failed", FakeHttpAnswer::respond(answer(1, ",\"sid\":\"S-2\""), 500));
    send("login", a);
    send("failed", a);
    deliver();
    EXPECT_EQ(KvCommon::loadSidData(), "S-1");  // not from the failed transfer
    send("b", a);
    EXPECT_EQ(fake->sent().back().header("SID"), md5Hex(std::string("S-1") + kSidSalt));

    KvCommon::reauth_flg = 1;
    send("c", a);
    EXPECT_EQ(fake->sent().back().header("SID"), md5Hex(std::string("10001uuid-4") + kSidSalt));
    EXPECT_EQ(KvCommon::reauth_flg, 0);
}

TEST_F(KvHttpClientTest, AParkedAnswersSessionIdIsNotStored)
{
    fake->hold(true);
    send("first", a);
    send("second", b);
    fake->release(1, FakeHttpAnswer::respond(answer(1, ",\"sid\":\"PARKED\"")));
    deliver();
    fake->release(0);
    deliver();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(KvCommon::loadSidData(), "");
}

TEST_F(KvHttpClientTest, AFailedTransferStillReachesItsCompletionInOrder)
{
    fake->answer("down", FakeHttpAnswer::failure());
    fake->answer("html", FakeHttpAnswer::respond("<html>busy</html>", 503));
    send("down", a);
    send("html", b);
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down:0", "B:html:0", "B:end"}));
    EXPECT_EQ(a->succeeded, (std::vector<bool>{false}));
}

TEST_F(KvHttpClientTest, QuickAnswersShowNoIndicatorButEndTheEpisode)
{
    fake->answer("quick", FakeHttpAnswer::respond(answer(1)).after(0.5));
    send("quick", a);
    send("quick", b);
    for (int i = 0; i < 8; ++i) {
        host.tick(1, 0.1f);
        client()->checkRequestTime(0.1f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A:quick:1", "B:quick:1", "B:end"}));
    EXPECT_EQ(shellCalls("startAnimating"), 0u);
    EXPECT_EQ(shellCalls("stopAnimating"), 1u);
    EXPECT_EQ(KvHttpClient::m_queueCount, 0);
}

TEST_F(KvHttpClientTest, SlowAnswersShowTheIndicatorAndTheHeadsStartCallbackOnce)
{
    fake->hold(true);
    send("slow", a);
    send("slow", b);
    for (int i = 0; i < 9; ++i) {
        deliver(0.1f);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shellCalls("startAnimating"), 0u);
    deliver(0.1f);
    deliver(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:start"}));
    EXPECT_EQ(shellCalls("startAnimating"), 2u);  // on every tick of the episode
    fake->releaseAll();
    deliver(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:start", "A:slow:1", "B:slow:1", "B:end"}));
    EXPECT_EQ(KvHttpClient::m_requestTime, 0.f);
    EXPECT_FALSE(KvHttpClient::m_connectingDialogOpen);

    // A new episode starts from zero.
    send("slow", a);
    deliver(0.5f);
    EXPECT_EQ(shellCalls("startAnimating"), 2u);
}

TEST_F(KvHttpClientTest, ClearedRequestsKeepTheirPlaceButReachNoOne)
{
    fake->hold(true);
    send("x", a);
    send("y", b);
    client()->clearAllRequestQueue();
    fake->release(1);  // the later answer first
    fake->release(0);
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"B:end"}));
    EXPECT_EQ(client()->getQueueSize(), 0u);
    EXPECT_EQ(KvHttpClient::m_queueCount, 0);

    fake->hold(false);
    send("z", a);
    deliver();
    EXPECT_EQ(log.back(), "A:end");
    EXPECT_EQ(log.at(log.size() - 2), "A:z:1");
}

TEST_F(KvHttpClientTest, RemovedRequestsLeaveAtOnceAndTheirAnswersFindNoOne)
{
    fake->hold(true);
    send("x", a);
    send("y", b);
    client()->removeAllRequestQueue();
    EXPECT_EQ(client()->getQueueSize(), 0u);
    EXPECT_EQ(KvHttpClient::m_queueCount, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"A:end"}));
    send("z", b);
    fake->releaseAll();
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"A:end", "B:z:1", "B:end"}));
}

TEST_F(KvHttpClientTest, AGoneTargetsRequestsAreCancelledAndOthersStayInOrder)
{
    fake->hold(true);
    send("x", a);
    send("y", b);
    send("z", a);
    client()->cancelRequestsOfTarget(a);
    EXPECT_EQ(client()->getTarget(0), nullptr);
    EXPECT_EQ(client()->getTarget(1), b);
    EXPECT_EQ(client()->getSelector(1), Caller::done());
    EXPECT_EQ(client()->getTarget(7), nullptr);
    fake->release(2);
    fake->release(1);
    fake->release(0);
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"B:y:1"}));
    EXPECT_EQ(client()->getQueueSize(), 0u);
}

TEST_F(KvHttpClientTest, RawDownloads)
{
    client()->requestUrl("http://dl.test/post?x=1", "up", a, Caller::done());
    client()->requestUrl("http://dl.test/none", a, Caller::done());
    client()->requestUrlGet("http://dl.test/pack_000.zip", "pack", b, Caller::done());
    ASSERT_EQ(fake->sent().size(), 3u);
    for (const FakeHttpSent& s : fake->sent()) {
        EXPECT_TRUE(s.headers.empty());
        EXPECT_TRUE(s.body.empty());
    }
    EXPECT_EQ(fake->sent().at(0).url, "http://dl.test/post?x=1");
    EXPECT_EQ(fake->sent().at(0).method, "POST");
    EXPECT_EQ(fake->sent().at(2).method, "GET");
    EXPECT_EQ(client()->getPhpRequestStat(), 0);
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"A:up:1", "A::1", "B:pack:1"}));
    EXPECT_EQ(client()->getPhpRequestStat(), 0);
}

TEST_F(KvHttpClientTest, TagsStayUniqueWithinOneMillisecond)
{
    fake->hold(true);
    for (int i = 0; i < 4; ++i) {
        client()->requestUrlGet("http://dl.test/p", "p", i % 2 ? b : a, Caller::done());
    }
    std::set<std::string> tags;
    for (const FakeHttpSent& s : fake->sent()) {
        EXPECT_EQ(s.tag.rfind("p&=%", 0), 0u) << s.tag;
        tags.insert(s.tag);
    }
    EXPECT_EQ(tags.size(), 4u);
    fake->release(3, FakeHttpAnswer::respond("d"));
    fake->release(2, FakeHttpAnswer::respond("c"));
    fake->release(1, FakeHttpAnswer::respond("b"));
    fake->release(0, FakeHttpAnswer::respond("a"));
    deliver();
    EXPECT_EQ(a->bodies, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->bodies, (std::vector<std::string>{"b", "d"}));

    send("load", a);
    std::string tag = fake->sent().back().tag;
    ASSERT_GT(tag.size(), 8u);
    EXPECT_EQ(tag.rfind("load&=%", 0), 0u);
}

TEST_F(KvHttpClientTest, EngineClientTimeoutsAndResourceVersionFromTheVersionFile)
{
    KvCommon::setResourceVersion(33);
    KvCommon::flushResourceVersion();
    KvCommon::m_assetsListValue = picojson::value();
    KvHttpClient* c = client();
    EXPECT_EQ(engine::CCHttpClient::getInstance()->getTimeoutForConnect(), 15);
    EXPECT_EQ(engine::CCHttpClient::getInstance()->getTimeoutForRead(), 50);
    EXPECT_EQ(c->getPhpRequestStat(), 0);
    send("load", a);
    EXPECT_EQ(JsonUtil::toInt(sentBody()["resource"]), 33);
}

TEST_F(KvHttpClientTest, AReplyBodyOverTheSettingsLimitReachesItsCompletionAsAFailure)
{
    EXPECT_EQ(client()->getPhpRequestStat(), 0);
    EXPECT_EQ(engine::CCHttpClient::getInstance()->getMaxResponseSize(), 64u << 20);  // unset
    KvHttpClient::purgeSharedKvHttpClient();
    KvSettings::set(KvSetting::ReplyBodyLimit, int64_t{1} << 20);
    EXPECT_EQ(client()->getPhpRequestStat(), 0);
    EXPECT_EQ(engine::CCHttpClient::getInstance()->getMaxResponseSize(), 1u << 20);

    fake->answer("tool/resource", FakeHttpAnswer::respond(answer(1, ",\"pad\":\"" + std::string(1 << 20, 'x') + "\"")));
    send("tool/resource", a);
    send("load", a);
    deliver();
    EXPECT_EQ(a->succeeded, (std::vector<bool>{false, true}));
    EXPECT_EQ(log[0], "A:tool/resource:0");
    EXPECT_EQ(a->bodies[0], "");
}

// A completion that runs a nested drain while another answer is due: the second waits.
class NestingCaller : public Caller {
public:
    NestingCaller(std::vector<std::string>& log, engine::FakeHttpTransport& fake) : Caller("N", log), m_fake(fake) {}
    void onNested(engine::CCNode* node, void* data)
    {
        onDone(node, data);
        if (m_fake.pending() > 0) {
            m_fake.release(0);
            engine::MainThreadQueue::drain();
            nestedCalls = bodies.size();
        }
    }
    engine::FakeHttpTransport& m_fake;
    size_t nestedCalls = 0;
};

TEST_F(KvHttpClientTest, AnAnswerArrivingWhileACompletionRunsWaitsForIt)
{
    auto* n = new NestingCaller(log, fake.fake());
    fake->hold(true);
    client()->request("one", nullptr, n, callfuncND_selector(NestingCaller::onNested));
    client()->request("two", nullptr, n, callfuncND_selector(NestingCaller::onNested));
    fake->release(0);
    deliver();
    EXPECT_EQ(n->nestedCalls, 1u);  // "two" did not run inside "one"
    deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"N:one:1", "N:two:1"}));
    KvHttpClient::purgeSharedKvHttpClient();
    n->release();
}

class RequestSettingsTest : public ::testing::Test {
protected:
    ~RequestSettingsTest() override { KvSettings::reset(); }
};

TEST_F(RequestSettingsTest, TheRepositoryDevelopmentFileGivesTheRequestSettings)
{
    ASSERT_TRUE(KvSettings::load(testing_support::sourceDir() + "/config/settings.json"));
    EXPECT_EQ(KvSettings::getText(KvSetting::SidSalt).size(), 11u);
    EXPECT_EQ(KvSettings::getText(KvSetting::UrlScheme), "http");
    std::string domain = KvSettings::getText(KvSetting::ServerDomain);
    ASSERT_FALSE(domain.empty());
    EXPECT_EQ(domain.back(), '/');
    EXPECT_TRUE(KvSettings::has(KvSetting::StagingServerDomain));
}

} // namespace
