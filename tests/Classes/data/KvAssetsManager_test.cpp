// The asset download manager with the fake transport: which part a temporary file resumes
// from, the list checks, the stored-version rules, completion only once every pack is
// installed, torn writes on a full disk, and retries that outlive their manager.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "HttpClientTest.h"
#include "common/FileUtil.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCMainThreadQueue.h"
#include "support/FakeHttp.h"
#include "support/FileSizeLimit.h"
#include "support/TestLog.h"
#include "support/TestZip.h"

namespace {

using engine::FakeHttpAnswer;
using testing_support::HttpClientTest;
using testing_support::ScopedFakeHttp;

const unsigned kPart = 1048576;

struct Reports : KvAssetsManagerDelegate {
    void downloadProgress(double total, double done) override { progress.push_back({total, done}); }
    void downloadAssetsAllCompleted(double total, double done) override { completed.push_back({total, done}); }
    void httpResponseError(engine::CCHttpResponse*) override { ++httpErrors; }
    void fileSystemError() override { fileErrors.push_back(0); }
    void fileSystemError(int code) override { fileErrors.push_back(code); }
    std::vector<std::pair<double, double>> progress;
    std::vector<std::pair<double, double>> completed;
    int httpErrors = 0;
    std::vector<int> fileErrors;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string noise(size_t n)
{
    std::string out(n, '\0');
    uint32_t x = 7;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

picojson::value element(const std::string& tag, int version, const std::string& file, unsigned size, int pack = 0)
{
    return picojson::value(picojson::object{{"tag", picojson::value(tag)},
                                            {"version", picojson::value(static_cast<int64_t>(version))},
                                            {"file", picojson::value(file)},
                                            {"size", picojson::value(static_cast<int64_t>(size))},
                                            {"pack", picojson::value(static_cast<int64_t>(pack))}});
}

class AssetsManagerTest : public HttpClientTest {
protected:
    AssetsManagerTest()
    {
        KvCommon::setLoadPartZeroResourceSuccess(false);
        KvCommon::m_configValue = -1;
        KvAssetsManager::setPackId(0);
        KvAssetsManager::setDownloadBase("dl.test/assets/");
        manager->setDelegate(&reports);
    }
    ~AssetsManagerTest() override
    {
        KvCommon::waitThread();
        KvCommon::removeThreadData();
        engine::MainThreadQueue::drain();
        manager->release();
        KvCommon::setUnpackRetryHandler(nullptr);
        KvAssetsManager::setDownloadBase(ASSETS_DOWNLOAD_ULR);
        delete KvSaveDataManager::m_SharedSaveDataManager;
        KvSaveDataManager::m_SharedSaveDataManager = nullptr;
    }

    void loadList(const picojson::array& files)
    {
        manager->loadAssetsList(picojson::object{{"files", picojson::value(files)},
                                                 {"metadata", picojson::value(picojson::object())}});
    }
    // A temporary file of n bytes, as a download of that pack version leaves it.
    void startedTemp(const std::string& tag, size_t bytes, int version)
    {
        host.writable().write(tag + ".tmp", std::string(bytes, 'p'));
        host.writable().write(tag + ".tmp.version", std::to_string(version));
    }
    // The parts of a pack archive, answered by name ("name_001.zip" ...); returns its size.
    unsigned servePack(const std::string& name, const testing_support::ZipEntries& entries)
    {
        std::string path = host.writable().file("build-" + name + ".zip");
        EXPECT_TRUE(testing_support::writeZip(path, entries, false));
        return servePackBytes(name, readFile(path));
    }
    unsigned servePackBytes(const std::string& name, const std::string& bytes)
    {
        for (size_t at = 0, n = 1; at < bytes.size(); at += kPart, ++n) {
            char part[64];
            std::snprintf(part, sizeof part, "%s_%03zu.zip", name.c_str(), n);
            http->answer(part, FakeHttpAnswer::respond(bytes.substr(at, kPart)));
        }
        return static_cast<unsigned>(bytes.size());
    }
    // Answers, unpacking and retries, until nothing moves.
    void run()
    {
        for (int i = 0; i < 100 && http.deliver() > 0; ++i) {
        }
    }
    std::vector<std::string> partsAsked()
    {
        std::vector<std::string> names;
        for (const engine::FakeHttpSent& s : http->sent()) {
            names.push_back(s.url.substr(s.url.rfind('/', s.url.rfind('/') - 1) + 1));
        }
        return names;
    }

    ScopedFakeHttp http;
    KvAssetsManager* manager = new KvAssetsManager();
    Reports reports;
};

TEST_F(AssetsManagerTest, ThePartAskedForComesFromWhatTheTemporaryFileHoldsForThisVersion)
{
    struct Case {
        int language;
        long tempBytes;  // -1: no temporary file
        int startedFor;  // the pack version the temporary file was started for
        const char* asked;
        long keptBytes;  // -1: no temporary file afterwards
    };
    const Case cases[] = {
        {0, -1, 3, "EN/pack_001.zip", -1},
        {1, 0, 3, "TH/pack_001.zip", 0},
        {2, kPart - 1, 3, "VN/pack_001.zip", 0},  // a torn part is cut off, not appended to
        {3, kPart, 3, "CN/pack_002.zip", kPart},
        {4, kPart + 585728, 3, "pack_002.zip", kPart},
        {0, kPart, 2, "EN/pack_001.zip", -1},  // left by the previous version of the pack
    };
    for (const Case& c : cases) {
        DungeonClearInfo::setCurrentLanguage(c.language);
        http->clearSent();
        FileUtil::deleteFile("pack.tmp");
        if (c.tempBytes >= 0) {
            startedTemp("pack", static_cast<size_t>(c.tempBytes), c.startedFor);
        }
        loadList({element("pack", 3, "pack_%03d.zip", 3 * kPart)});
        manager->startDownload();
        ASSERT_EQ(http->sent().size(), 1u) << c.asked;
        EXPECT_EQ(http->sent()[0].url, std::string("dl.test/assets/") + c.asked);
        std::string tmp = host.writable().file("pack.tmp");
        long kept = KvCommon::isFileExistByFullPath(tmp.c_str()) ? static_cast<long>(KvAssetsManager::getFileSize(tmp)) : -1;
        EXPECT_EQ(kept, c.keptBytes) << c.asked;
        run();  // the fake's 404 ends the download
    }
}

TEST_F(AssetsManagerTest, ListElementsThatCannotBeUsedAreDropped)
{
    struct Case {
        std::string tag;
        std::string file;
        bool kept;
    };
    const Case cases[] = {
        {"pack_a", "pack_a_%03d.zip", true},
        {"pack_b", "b/pack_b_%u_%%.zip", true},
        {"a/b", "ab_%03d.zip", false},
        {"..", "dots_%03d.zip", false},
        {"", "empty_%03d.zip", false},
        {"plain", "plain.zip", false},
        {"text", "text_%s.zip", false},
        {"two", "two_%d_%d.zip", false},
        {"count", "count_%n.zip", false},
        {"up", "../up_%03d.zip", false},
        {"absolute", "/abs_%03d.zip", false},
        {"long", std::string(60, 'l') + "_%03d.zip", false},
        {std::string(243, 't'), "t_%03d.zip", true},
        {std::string(244, 't'), "t_%03d.zip", false},  // its temporary files' names would not fit
    };
    for (const Case& c : cases) {
        loadList({element(c.tag, 1, c.file, 10)});
        EXPECT_EQ(manager->getList().size(), c.kept ? 1u : 0u) << c.tag << " " << c.file;
    }
    // An empty object changes nothing; an empty list has every pack missing.
    loadList({element("pack_a", 1, "pack_a_%03d.zip", 10)});
    manager->loadAssetsList(picojson::object());
    EXPECT_EQ(manager->getList().size(), 1u);
    loadList({});
    EXPECT_TRUE(manager->getList().empty());
    EXPECT_TRUE(manager->checkFileVersion());
}

TEST_F(AssetsManagerTest, StoredVersionsDecideWhatIsQueued)
{
    KvCommon::setAssetsVersion("current", 3);
    KvCommon::setAssetsVersion("older", 2);
    ASSERT_TRUE(KvCommon::flushAssetsVersion());
    host.writable().write("older_%03d.zip", "old pack");
    startedTemp("fresh", kPart, 3);
    loadList({element("current", 3, "current_%03d.zip", 100), element("older", 3, "older_%03d.zip", 200),
              element("fresh", 3, "fresh_%03d.zip", 2 * kPart), element("second", 1, "second_%03d.zip", 50, 1)});
    http->hold(true);
    manager->startDownload();

    std::vector<std::string> queued;
    for (const AssetsDataElement& e : manager->getQueue()) {
        queued.push_back(e.tag);
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"older", "fresh"}));
    EXPECT_FALSE(KvCommon::isFileExist("older_%03d.zip"));
    EXPECT_EQ(manager->getTotal(), 200.0 + 2 * kPart);
    EXPECT_EQ(manager->getDone(), static_cast<double>(kPart));
    EXPECT_TRUE(manager->checkFileVersion());
}

TEST_F(AssetsManagerTest, WithTheFirstPackFromTheExpansionArchiveNothingIsQueued)
{
    KvCommon::setLoadPartZeroResourceSuccess(true);
    loadList({element("pack", 1, "pack_%03d.zip", 100)});
    manager->startDownload();
    EXPECT_TRUE(manager->getQueue().empty());
    EXPECT_TRUE(http->sent().empty());
    ASSERT_EQ(reports.progress.size(), 1u);
    EXPECT_EQ(reports.progress[0], std::make_pair(1.0, 1.0));
    EXPECT_EQ(reports.completed.size(), 1u);
    EXPECT_EQ(readFile(host.writable().file("list_en.bin")), "{}");
}

TEST_F(AssetsManagerTest, CompletionComesOnlyOnceEveryPackIsInstalled)
{
    unsigned good = servePack("good", {{"Published-iOS-EN/good.txt", "good"}});
    unsigned bad = servePackBytes("bad", "this is not an archive");
    loadList({element("good", 2, "good_%03d.zip", good), element("bad", 5, "bad_%03d.zip", bad)});
    manager->startDownload();
    run();

    // The bad pack is fetched again after each failed unpacking, then reported as a failure.
    EXPECT_TRUE(reports.completed.empty());
    EXPECT_EQ(reports.fileErrors, (std::vector<int>{3}));
    EXPECT_EQ(partsAsked(), (std::vector<std::string>{"EN/good_001.zip", "EN/bad_001.zip", "EN/bad_001.zip",
                                                      "EN/bad_001.zip"}));
    EXPECT_EQ(KvCommon::getAssetsVersion("good"), 2);
    EXPECT_EQ(KvCommon::getAssetsVersion("bad"), -1);
    ASSERT_EQ(manager->getQueue().size(), 1u);
    EXPECT_EQ(manager->getQueue()[0].tag, "bad");

    // The scene's retry, once the pack is sound, completes the download.
    servePack("bad", {{"Published-iOS-EN/bad.txt", "fixed"}});
    manager->resumeDownload();
    run();
    EXPECT_EQ(reports.completed.size(), 1u);
    EXPECT_EQ(KvCommon::getAssetsVersion("bad"), 5);
}

TEST_F(AssetsManagerTest, APartTornByAFullDiskIsCutBackAndFetchedAgain)
{
    const std::string content = noise(2 * kPart + 1000);
    unsigned size = servePack("big", {{"Published-iOS-EN/big.bin", content}});
    loadList({element("big", 1, "big_%03d.zip", size)});
    {
        testing_support::ScopedFileSizeLimit fullDisk(kPart + 585728);
        manager->startDownload();
        run();
    }
    EXPECT_EQ(reports.fileErrors, (std::vector<int>{6}));
    EXPECT_EQ(KvAssetsManager::getFileSize(host.writable().file("big.tmp")), kPart);

    manager->resumeDownload();
    run();
    EXPECT_EQ(partsAsked(), (std::vector<std::string>{"EN/big_001.zip", "EN/big_002.zip", "EN/big_002.zip",
                                                      "EN/big_003.zip"}));
    ASSERT_EQ(reports.completed.size(), 1u);
    EXPECT_EQ(readFile(host.writable().file("Published-iOS-EN/big.bin")), content);
    EXPECT_EQ(KvCommon::getAssetsVersion("big"), 1);
}

TEST_F(AssetsManagerTest, AnUnpackRetryForADestroyedManagerIsDropped)
{
    testing_support::ScopedLogCapture log;
    auto* gone = new KvAssetsManager();
    ASSERT_EQ(KvCommon::uncompressThread(KvCommon::getCachePath().c_str(), host.writable().file("none.zip").c_str(), 1,
                                         "pack", "pack_%03d.zip", "", 10, 0, gone),
              1);
    KvCommon::waitThread();
    gone->release();
    engine::MainThreadQueue::drain();
    EXPECT_TRUE(log.contains("retry of package pack dropped"));
    EXPECT_TRUE(manager->getQueue().empty());
}

} // namespace
