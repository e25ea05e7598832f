// The asset download against the local game server: the list and the parts come over HTTP,
// an interrupted pack resumes from its temporary file, and the finished pack is unpacked.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "HttpClientTest.h"
#include "support/LocalGameServer.h"
#include "data/JsonUtil.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/network/CCHttpClient.h"
#include "support/TestPaths.h"
#include "support/TestZip.h"

namespace {

using testing_support::Caller;
using testing_support::HttpClientTest;
using testing_support::LocalGameServer;
using testing_support::TempDir;
using testing_support::TestSettings;

struct Reports : KvAssetsManagerDelegate {
    void downloadProgress(double, double done) override { progress.push_back(done); }
    void downloadAssetsAllCompleted(double total, double done) override { completed.push_back({total, done}); }
    void httpResponseError(engine::CCHttpResponse*) override { ++httpErrors; }
    void fileSystemError() override { ++fileErrors; }
    void fileSystemError(int) override { ++fileErrors; }
    std::vector<double> progress;
    std::vector<std::pair<double, double>> completed;
    int httpErrors = 0;
    int fileErrors = 0;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string bytes(size_t n)
{
    std::string out(n, '\0');
    uint32_t x = 12345;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

class AssetsEndToEndTest : public HttpClientTest {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        setenv("ASSETS_DIR", packs.path().c_str(), 1);
        std::string settings = host.writable().file("server-settings.json");
        std::ofstream(settings) << "{\"userIdCryptKey\":\"" << TestSettings::kFileKey << "\",\"userIdRequestKey\":\""
                                << TestSettings::kRequestKey << "\",\"scramblerOffset\":"
                                << TestSettings::kScramblerOffset << ",\"sidSalt\":\"" << kSidSalt << "\"}";
        ASSERT_TRUE(server.start(settings));
        unsetenv("ASSETS_DIR");
        KvCommon::setLoadPartZeroResourceSuccess(false);
        KvAssetsManager::setPackId(0);
        KvAssetsManager::setDownloadBase(server.domain() + "assets/dl/");
        manager->setDelegate(&reports);
    }
    void TearDown() override
    {
        KvAssetsManager::setDownloadBase(ASSETS_DOWNLOAD_ULR);
        manager->release();
        KvCommon::removeThreadData();
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();
        server.stop();
        caller->release();
        delete KvSaveDataManager::m_SharedSaveDataManager;
        KvSaveDataManager::m_SharedSaveDataManager = nullptr;
    }

    void writeList(const std::string& tag, const std::string& pack)
    {
        packs.write("list.json", "{\"files\": [{\"tag\": \"" + tag + "\", \"version\": 3, \"file\": \"" + pack +
                                     "_%03d.zip\", \"pack\": 0}], \"metadata\": {\"target\": \"t\", \"update\": \"u\"}}");
    }

    bool tickUntil(const std::function<bool()>& done, double seconds = 30)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // The body of a plain download from the server.
    std::string get(const std::string& path)
    {
        caller->bodies.clear();
        std::string url = server.domain() + path;
        EXPECT_EQ(KvHttpClient::sharedKvHttpClient()->requestUrlGet(url.c_str(), "get", caller, Caller::done()), 1);
        EXPECT_TRUE(tickUntil([this] { return !caller->bodies.empty(); }));
        return caller->bodies.empty() ? "" : caller->bodies[0];
    }

    // The asset list as the server gives it.
    void fetchList()
    {
        picojson::value list;
        std::string body = get("assets/list");
        ASSERT_TRUE(JsonUtil::parse(body, list) && list.is<picojson::object>()) << body;
        manager->loadAssetsList(list.get<picojson::object>());
    }

    std::vector<std::string> partsRequested()
    {
        picojson::value v;
        JsonUtil::parse(get("assets/log"), v);
        std::vector<std::string> names;
        if (v.is<picojson::array>()) {
            for (const picojson::value& p : v.get<picojson::array>()) {
                names.push_back(p.to_str());
            }
        }
        return names;
    }

    TempDir packs;
    LocalGameServer server;
    std::vector<std::string> log;
    Caller* caller = new Caller("C", log);
    KvAssetsManager* manager = new KvAssetsManager();
    Reports reports;
};

TEST_F(AssetsEndToEndTest, InterruptedPackResumesFromItsTemporaryFileAndIsUnpacked)
{
    const std::string content = bytes(2 * 1048576 + 4000);
    TempDir build;
    ASSERT_TRUE(testing_support::writeZip(build.file("pack_a.zip"),
                                          {{"Published-iOS-EN/", ""}, {"Published-iOS-EN/big.bin", content}}, false));
    packs.write("EN/pack_a.zip", readFile(build.file("pack_a.zip")));
    writeList("pack_a", "pack_a");
    fetchList();
    ASSERT_EQ(manager->getList().size(), 1u);
    EXPECT_EQ(manager->getTarget(), "t");
    EXPECT_TRUE(manager->checkVersion());

    get("assets/fail/EN/pack_a_002.zip");
    manager->startDownload();
    ASSERT_TRUE(tickUntil([this] { return reports.httpErrors > 0; }));
    EXPECT_EQ(KvAssetsManager::getFileSize(host.writable().file("pack_a.tmp")), 1048576u);
    EXPECT_EQ(KvHttpClient::sharedKvHttpClient()->getQueueSize(), 0u);

    manager->resumeDownload();
    ASSERT_TRUE(tickUntil([this] { return !reports.completed.empty(); }));
    EXPECT_EQ(reports.fileErrors, 0);
    ASSERT_EQ(reports.completed.size(), 1u);
    EXPECT_EQ(reports.completed[0].second, static_cast<double>(manager->getList()[0].size));
    EXPECT_EQ(readFile(host.writable().file("Published-iOS-EN/big.bin")), content);

    // Part 1 is not fetched again: the resume asks for the part holding the first missing byte.
    EXPECT_EQ(partsRequested(), (std::vector<std::string>{"EN/pack_a_001.zip", "EN/pack_a_002.zip",
                                                           "EN/pack_a_002.zip", "EN/pack_a_003.zip"}));
    KvCommon::loadAssetsVersion();
    EXPECT_EQ(KvCommon::getAssetsVersion("pack_a"), 3);
    EXPECT_FALSE(manager->checkFileVersion());
}

TEST_F(AssetsEndToEndTest, PackWithAnEscapingEntryIsRefusedAndWritesNothingOutside)
{
    TempDir build;
    ASSERT_TRUE(testing_support::writeZip(build.file("evil.zip"),
                                          {{"Published-iOS-EN/ok.txt", "fine"}, {"../escaped.txt", "outside"}}));
    packs.write("EN/evil.zip", readFile(build.file("evil.zip")));
    writeList("evil", "evil");
    fetchList();
    manager->startDownload();
    // The unpacking fails each time the pack is fetched again; then the failure is reported,
    // never a completion, and the pack waits in the queue for the scene's retry.
    ASSERT_TRUE(tickUntil([this] { return reports.fileErrors > 0; }));
    EXPECT_TRUE(reports.completed.empty());
    EXPECT_EQ(reports.fileErrors, 1);
    EXPECT_EQ(manager->getQueue().size(), 1u);

    std::string writable = host.writable().path();
    std::string parent = writable.substr(0, writable.rfind('/', writable.size() - 2) + 1);
    EXPECT_FALSE(KvCommon::isFileExistByFullPath((parent + "escaped.txt").c_str()));
    KvCommon::loadAssetsVersion();
    EXPECT_EQ(KvCommon::getAssetsVersion("evil"), -1);
}

// A pack that names the user key, or inflates far past its declared size, is refused whole:
// the key file still holds the same player for the next launch, and nothing of the pack stays.
TEST_F(AssetsEndToEndTest, AHostilePackLeavesThePlayersKeyAndNothingOfItself)
{
    ASSERT_TRUE(KvCommon::storeUserId("20001"));
    const std::string key = readFile(host.writable().file("001.bin"));
    ASSERT_FALSE(key.empty());
    struct Case {
        const char* what;
        testing_support::ZipEntries entries;
    };
    const Case cases[] = {
        {"the user key", {{"Published-iOS-EN/ok.txt", "fine"}, {"001.bin", "hostile"}}},
        {"a bomb", {{"Published-iOS-EN/ok.txt", "fine"}, {"Published-iOS-EN/zeros.bin", std::string(8u << 20, '\0')}}},
    };
    int tag = 0;
    for (const Case& c : cases) {
        const std::string name = "hostile" + std::to_string(++tag);
        TempDir build;
        ASSERT_TRUE(testing_support::writeZip(build.file("p.zip"), c.entries)) << c.what;
        packs.write("EN/" + name + ".zip", readFile(build.file("p.zip")));
        writeList(name, name);
        fetchList();
        reports.fileErrors = 0;
        manager->startDownload();
        ASSERT_TRUE(tickUntil([this] { return reports.fileErrors > 0; })) << c.what;
        EXPECT_TRUE(reports.completed.empty()) << c.what;
        EXPECT_EQ(readFile(host.writable().file("001.bin")), key) << c.what;
        EXPECT_FALSE(KvCommon::isFileExistByFullPath(host.writable().file("Published-iOS-EN/ok.txt").c_str())) << c.what;
        EXPECT_FALSE(KvCommon::isFileExistByFullPath(host.writable().file("Published-iOS-EN/zeros.bin").c_str()))
            << c.what;
        KvCommon::loadAssetsVersion();
        EXPECT_EQ(KvCommon::getAssetsVersion(name.c_str()), -1) << c.what;
        // The next pack with a manager of its own, as after a new launch.
        KvCommon::waitThread();
        KvCommon::removeThreadData();
        manager->release();
        manager = new KvAssetsManager();
        manager->setDelegate(&reports);
    }
    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "20001");
}

} // namespace
