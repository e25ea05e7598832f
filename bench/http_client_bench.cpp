// Requests through the HTTP client's queue with the in-process transport, and the cost of
// building and signing one request body of 50 keys.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/engine.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/Shell.h"
#include "shell/ShellBridge.h"

namespace {

class Receiver : public engine::CCObject {
public:
    void onDone(engine::CCNode*, void*) { ++count; }
    long count = 0;
};

// A writable folder, shell stand-ins, settings, a stored identity and session, and the
// in-process transport answering every request.
class BenchWorld {
public:
    BenchWorld()
    {
        char folder[] = "/tmp/game-bench-XXXXXX";
        m_folder = mkdtemp(folder) ? std::string(folder) + "/" : "/tmp/";
        engine::CCFileUtils::sharedFileUtils()->setWritablePath(m_folder);
        shell::Shell::install();
        KvSettings::set(KvSetting::UserIdCryptKey, std::string("FileKeyForBench0"));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string("RequestKeyBench1"));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{5});
        KvSettings::set(KvSetting::SidSalt, std::string("SaltForBench"));
        KvSettings::set(KvSetting::ServerDomain, std::string("game.bench/"));
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-000000000001"};
        KvCommon::saveSidData("0123456789abcdef0123456789abcdef");
        auto fake = std::make_unique<engine::FakeHttpTransport>();
        fake->setDefaultAnswer(engine::FakeHttpAnswer::respond("{\"result_code\":1,\"servertime\":1767225600}"));
        engine::CCHttpClient::getInstance()->setTransport(std::move(fake));
    }
    ~BenchWorld()
    {
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();
        shell::ShellBridge::clear();
        KvSettings::reset();
        KvCommon::clearUserId();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        engine::CCFileUtils::purgeFileUtils();
    }

private:
    std::string m_folder;
};

picojson::object params(int keys)
{
    picojson::object p;
    for (int i = 0; i < keys; ++i) {
        std::string key = "key_" + std::to_string(i);
        p[key] = i % 2 ? picojson::value(static_cast<int64_t>(i * 1000)) : picojson::value("value/" + key);
    }
    return p;
}

} // namespace

// state.range(0) requests are sent, then answered and delivered together.
static void BM_RequestsThroughQueue(benchmark::State& state)
{
    BenchWorld world;
    KvHttpClient* client = KvHttpClient::sharedKvHttpClient();
    auto* receiver = new Receiver();
    picojson::object body = params(8);
    const int batch = static_cast<int>(state.range(0));
    long rounds = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            client->request("user/profile", &body, receiver, callfuncND_selector(Receiver::onDone));
        }
        engine::CCHttpClient::pumpMainThread();
        engine::MainThreadQueue::drain();
        if (++rounds % 1024 == 0) {
            shell::ShellBridge::clearCalls();  // the stand-in records every call
        }
    }
    if (receiver->count != static_cast<long>(state.iterations()) * batch) {
        state.SkipWithError("not every request was answered");
    }
    state.SetItemsProcessed(state.iterations() * batch);
    receiver->release();
}
BENCHMARK(BM_RequestsThroughQueue)->Arg(1)->Arg(4);

static void BM_BuildAndSignBody50Keys(benchmark::State& state)
{
    BenchWorld world;
    KvHttpClient* client = KvHttpClient::sharedKvHttpClient();
    picojson::object extra = params(50);
    const std::string url = client->getConnectURL("user/profile");
    long rounds = 0;
    for (auto _ : state) {
        picojson::object map;
        client->makeBasicPostData(map, KvCommon::getUserId());
        client->addPostData(map, &extra);
        std::string body = client->getPostDataString(map);
        std::string param = client->createHeaderParameter(url, body);
        benchmark::DoNotOptimize(param);
        if (++rounds % 1024 == 0) {
            shell::ShellBridge::clearCalls();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndSignBody50Keys);
