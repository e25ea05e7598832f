#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "CommonTest.h"
#include "common/ContainedPath.h"
#include "common/FileUtil.h"
#include "data/KvAssetsManager.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "shell/PublisherSdk.h"
#include "support/FileSizeLimit.h"
#include "support/TestZip.h"

namespace {

using testing_support::CommonTest;
using testing_support::writeZip;
using testing_support::ZipEntries;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::vector<KvUnpackRetry> g_retries;
KvAssetsManager* g_manager = nullptr;

void recordRetry(KvAssetsManager* manager, const KvUnpackRetry& retry)
{
    EXPECT_EQ(manager, g_manager);
    g_retries.push_back(retry);
}

class KvCommonFilesTest : public CommonTest {
protected:
    KvCommonFilesTest()
    {
        DungeonClearInfo::setCurrentLanguage(0);
        KvCommon::m_assetsListValue = picojson::value();
        KvCommon::m_workResourceVersion = 0;
        KvCommon::m_configValue = -1;
        KvCommon::setLoadPartZeroResourceSuccess(false);
        g_manager = new KvAssetsManager();
        KvCommon::setUnpackRetryHandler(recordRetry);
        g_retries.clear();
    }
    ~KvCommonFilesTest() override
    {
        KvCommon::waitThread();
        KvCommon::removeThreadData();
        engine::MainThreadQueue::drain();
        KvCommon::setUnpackRetryHandler(nullptr);
        g_manager->release();
        g_manager = nullptr;
        KvCommon::m_assetsListValue = picojson::value();
    }

    std::string zip(const std::string& name, const ZipEntries& entries)
    {
        std::string path = writablePath(name);
        EXPECT_TRUE(writeZip(path, entries));
        return path;
    }

    // Starts an asset job for the archive into the writable folder + "cache".
    int startJob(const std::string& zipPath, const char* tag = "pack1", int version = 3)
    {
        mkdir(writablePath("cache").c_str(), 0755);
        return KvCommon::uncompressThread(writablePath("cache").c_str(), zipPath.c_str(), version, tag,
                                          "pack1_%03d.zip", "http://dl/pack1", 4096, 1, g_manager);
    }
};

TEST_F(KvCommonFilesTest, UnpacksFoldersAndFilesIntoAFolderGivenWithoutSlash)
{
    std::string archive = zip("a.zip", {{"a/", ""}, {"a/b.txt", "hello"}});
    ASSERT_TRUE(isFolder(writablePath("x")) || mkdir(writablePath("x").c_str(), 0755) == 0);

    EXPECT_NE(KvCommon::uncompress(writablePath("x").c_str(), archive.c_str()), 0);
    EXPECT_TRUE(isFolder(writablePath("x/a/")));
    EXPECT_EQ(readFile(writablePath("x/a/b.txt")), "hello");
}

TEST_F(KvCommonFilesTest, FilesInFoldersWithoutEntriesOfTheirOwnAreUnpacked)
{
    std::string archive = zip("implicit.zip", {{"a/b/c.txt", "deep"}, {"d/e/", ""}, {"top.txt", "top"}});
    mkdir(writablePath("x").c_str(), 0755);
    EXPECT_NE(KvCommon::uncompress(writablePath("x").c_str(), archive.c_str()), 0);
    EXPECT_EQ(readFile(writablePath("x/a/b/c.txt")), "deep");
    EXPECT_TRUE(isFolder(writablePath("x/d/e")));
    EXPECT_EQ(readFile(writablePath("x/top.txt")), "top");

    // A pack as many tools write it: no folder entries at all.
    ASSERT_EQ(startJob(zip("pack1.zip", {{"Published-iOS-EN/images/icon/a.png", "png"}})), 1);
    KvCommon::waitThread();
    EXPECT_EQ(readFile(writablePath("cache/Published-iOS-EN/images/icon/a.png")), "png");
    EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), 3);
    engine::MainThreadQueue::drain();
    EXPECT_TRUE(g_retries.empty());
}

TEST_F(KvCommonFilesTest, ADamagedOrOversizedEntryFailsTheUnpackAndLeavesNoFile)
{
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> damage;
    };
    const Case cases[] = {
        {"one flipped byte", [](const std::string& path) { return testing_support::flipByteOf(path, "payload"); }},
        {"declared over the entry limit",
         [](const std::string& path) {
             return testing_support::declareEntrySizes(path, engine::CCFileUtils::kMaxZipEntrySize + 1);
         }},
    };
    mkdir(writablePath("x").c_str(), 0755);
    for (const Case& c : cases) {
        g_retries.clear();
        std::string archive = writablePath("damaged.zip");
        ASSERT_TRUE(writeZip(archive, {{"Published-iOS-EN/a.bin", "payload bytes"}}, false)) << c.what;
        ASSERT_TRUE(c.damage(archive)) << c.what;
        EXPECT_EQ(KvCommon::uncompress(writablePath("x").c_str(), archive.c_str()), 0) << c.what;
        EXPECT_FALSE(exists(writablePath("x/Published-iOS-EN/a.bin"))) << c.what;

        ASSERT_EQ(startJob(archive, "pack9", 4), 1) << c.what;
        KvCommon::waitThread();
        EXPECT_FALSE(exists(writablePath("cache/Published-iOS-EN/a.bin"))) << c.what;
        EXPECT_EQ(KvCommon::getAssetsVersion("pack9"), -1) << c.what;
        engine::MainThreadQueue::drain();
        EXPECT_EQ(g_retries.size(), 1u) << c.what;
    }
}

TEST_F(KvCommonFilesTest, AFailedWriteLeavesTheOldFile)
{
    KvCommon::setAssetsVersion("pack1", 3);
    ASSERT_TRUE(KvCommon::flushAssetsVersion());
    const std::string good = readFile(writablePath("list_en.bin"));
    ASSERT_EQ(good, "{\"pack1\":3}");
    std::string longer(4096, 'x');
    {
        testing_support::ScopedFileSizeLimit fullDisk(8);
        EXPECT_FALSE(FileUtil::writeFile("list_en.bin", reinterpret_cast<const unsigned char*>(longer.data()),
                                         longer.size()));
        KvCommon::setAssetsVersion("pack2", 5);
        EXPECT_FALSE(KvCommon::flushAssetsVersion());
        EXPECT_FALSE(KvCommon::flushResourceVersion());
    }
    EXPECT_EQ(readFile(writablePath("list_en.bin")), good);
    EXPECT_FALSE(exists(writablePath("list_en.bin.tmp")));
    EXPECT_TRUE(KvCommon::flushAssetsVersion());
    KvCommon::loadAssetsVersion();
    EXPECT_EQ(KvCommon::getAssetsVersion("pack2"), 5);
}

TEST_F(KvCommonFilesTest, SynchronousUnpackStopsWithZero)
{
    struct Case {
        const char* what;
        ZipEntries entries;
        const char* outside;  // a file that must not appear, relative to the writable folder
    };
    const Case cases[] = {
        {"parent component", {{"../evil.txt", "x"}}, "evil.txt"},
        {"nested parent component", {{"a/", ""}, {"a/../../evil2.txt", "x"}}, "evil2.txt"},
        {"absolute name", {{"/tmp/evil3.txt", "x"}}, nullptr},
        {"backslash", {{"a\\b.txt", "x"}}, nullptr},
        {"drive prefix", {{"C:evil.txt", "x"}}, nullptr},
        {"file where a folder is", {{"d/", ""}, {"d", "x"}}, nullptr},
        {"folder under a file", {{"f", "x"}, {"f/a.txt", "x"}}, nullptr},
    };
    for (const Case& c : cases) {
        std::string archive = zip("bad.zip", c.entries);
        std::string folder = writablePath("out");
        mkdir(folder.c_str(), 0755);
        EXPECT_EQ(KvCommon::uncompress(folder.c_str(), archive.c_str()), 0) << c.what;
        if (c.outside) {
            EXPECT_FALSE(exists(writablePath(c.outside))) << c.what;
        }
    }
    EXPECT_EQ(KvCommon::uncompress(writablePath("out").c_str(), writablePath("none.zip").c_str()), 0);
    std::string notZip = writablePath("text.zip");
    std::ofstream(notZip) << "not an archive";
    EXPECT_EQ(KvCommon::uncompress(writablePath("out").c_str(), notZip.c_str()), 0);
}

TEST_F(KvCommonFilesTest, APackIntoTheWritableFolderNeverWritesOverThePlayersFiles)
{
    struct Case {
        const char* what;
        const char* entry;
        const char* kept;  // the player's file that must keep its bytes
    };
    const Case cases[] = {
        {"the user key", "001.bin", "001.bin"},
        {"the session behind a dot", "./010.bin", "010.bin"},
        {"the save", "savedata.bin", "savedata.bin"},
        {"a side file", "D101.bin", "D101.bin"},
        {"the stored settings", "UserDefault.xml", "UserDefault.xml"},
        {"the download list", "list_en.bin", "list_en.bin"},
        {"a download in progress", "pack1.tmp", "pack1.tmp"},
        {"its version companion", "pack1.tmp.version", "pack1.tmp.version"},
        {"a folder over the user key", "001.bin/x.txt", "001.bin"},
    };
    const std::string root = KvCommon::getCachePath();
    for (const Case& c : cases) {
        g_retries.clear();
        std::ofstream(writablePath(c.kept)) << "player";
        // A good entry before the bad one: nothing of the pack may be left behind either.
        std::string archive = zip("hostile.zip", {{"Published-iOS-EN/a.png", "png"}, {c.entry, "hostile"}});
        EXPECT_EQ(KvCommon::uncompress(root.c_str(), archive.c_str()), 0) << c.what;
        EXPECT_EQ(readFile(writablePath(c.kept)), "player") << c.what;
        EXPECT_FALSE(exists(writablePath("Published-iOS-EN/a.png"))) << c.what;

        archive = zip("hostile.zip", {{"Published-iOS-EN/a.png", "png"}, {c.entry, "hostile"}});
        ASSERT_EQ(KvCommon::uncompressThread(root.c_str(), archive.c_str(), 3, "pack1", "pack1_%03d.zip", "", 4096, 1,
                                             g_manager),
                  1)
            << c.what;
        KvCommon::waitThread();
        EXPECT_EQ(readFile(writablePath(c.kept)), "player") << c.what;
        EXPECT_FALSE(exists(writablePath("Published-iOS-EN/a.png"))) << c.what;
        EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), -1) << c.what;
        engine::MainThreadQueue::drain();
        EXPECT_EQ(g_retries.size(), 1u) << c.what;
        std::filesystem::remove_all(writablePath(c.kept));
    }
    // The same names one folder down are resources like any other.
    std::string archive = zip("good.zip", {{"Published-iOS-EN/001.bin", "resource"}});
    EXPECT_NE(KvCommon::uncompress(root.c_str(), archive.c_str()), 0);
    EXPECT_EQ(readFile(writablePath("Published-iOS-EN/001.bin")), "resource");
}

TEST_F(KvCommonFilesTest, APackThatUnpacksPastItsLimitOrFailsPartWayLeavesNothing)
{
    mkdir(writablePath("x").c_str(), 0755);
    // Declared at 4096 bytes, a pack may unpack to 100 times that; this one inflates to 500 kB.
    const std::string big(500000, 'z');
    std::string archive = zip("bomb.zip", {{"Published-iOS-EN/a/", ""}, {"Published-iOS-EN/a/big.bin", big}});
    ASSERT_EQ(startJob(archive, "pack5", 2), 1);
    KvCommon::waitThread();
    EXPECT_FALSE(exists(writablePath("cache/Published-iOS-EN/a")));
    EXPECT_EQ(KvCommon::getAssetsVersion("pack5"), -1);
    engine::MainThreadQueue::drain();
    EXPECT_EQ(g_retries.size(), 1u);

    // Without a declared size the absolute ceiling holds: five entries of 250 MB declared.
    archive = writablePath("ceiling.zip");
    ASSERT_TRUE(writeZip(archive, {{"a1", "1"}, {"a2", "2"}, {"a3", "3"}, {"a4", "4"}, {"a5", "5"}}, false));
    ASSERT_TRUE(testing_support::declareEntrySizes(archive, 250u << 20));
    EXPECT_EQ(KvCommon::uncompress(writablePath("x").c_str(), archive.c_str()), 0);
    EXPECT_FALSE(exists(writablePath("x/a1")));

    // A damaged last entry takes back the entries and folders written before it.
    archive = writablePath("damaged.zip");
    ASSERT_TRUE(writeZip(archive, {{"new/deep/first.txt", "first"}, {"new/second.txt", "payload bytes"}}, false));
    ASSERT_TRUE(testing_support::flipByteOf(archive, "payload"));
    EXPECT_EQ(KvCommon::uncompress(writablePath("x").c_str(), archive.c_str()), 0);
    EXPECT_FALSE(exists(writablePath("x/new")));
    EXPECT_TRUE(isFolder(writablePath("x")));
}

TEST_F(KvCommonFilesTest, AssetJobRecordsTheVersionAndEndsIdleAfterWaiting)
{
    std::string archive = zip("pack1.zip", {{"Published-iOS-EN/", ""}, {"Published-iOS-EN/a.png", "png"}});
    EXPECT_FALSE(KvCommon::isThreadData());
    EXPECT_FALSE(KvCommon::isThreadAlive());

    ASSERT_EQ(startJob(archive), 1);
    EXPECT_TRUE(KvCommon::isThreadData());
    EXPECT_TRUE(KvCommon::isThreadAlive());
    int state = KvCommon::getThreadState();
    EXPECT_TRUE(state == 1 || state == 2) << state;

    KvCommon::waitThread();
    EXPECT_EQ(KvCommon::getThreadState(), 0);
    EXPECT_FALSE(KvCommon::isThreadAlive());
    EXPECT_EQ(readFile(writablePath("cache/Published-iOS-EN/a.png")), "png");
    EXPECT_FALSE(exists(archive));
    EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), 3);
    EXPECT_EQ(readFile(writablePath("list_en.bin")), "{\"pack1\":3}");

    engine::MainThreadQueue::drain();
    EXPECT_TRUE(g_retries.empty());
    KvCommon::waitThread();  // a second wait returns at once
}

TEST_F(KvCommonFilesTest, AssetJobThatCannotOpenItsArchiveAsksTheManagerToRetry)
{
    ASSERT_EQ(startJob(writablePath("missing.zip"), "pack2", 7), 1);
    KvCommon::waitThread();
    EXPECT_EQ(KvCommon::getThreadState(), 0);
    EXPECT_EQ(KvCommon::getAssetsVersion("pack2"), -1);

    // The retry reaches the manager on the main thread.
    EXPECT_TRUE(g_retries.empty());
    engine::MainThreadQueue::drain();
    ASSERT_EQ(g_retries.size(), 1u);
    const KvUnpackRetry& r = g_retries[0];
    EXPECT_EQ(r.tag, "pack2");
    EXPECT_EQ(r.version, 7);
    EXPECT_EQ(r.source, "pack1_%03d.zip");
    EXPECT_EQ(r.size, 4096u);
    EXPECT_EQ(r.folder, writablePath("cache"));
    EXPECT_EQ(r.flag, 1);
    EXPECT_EQ(r.extra, "http://dl/pack1");
}

TEST_F(KvCommonFilesTest, AssetJobFailures)
{
    struct Case {
        const char* what;
        ZipEntries entries;
        bool blockFolder;  // "cache" is a file, so no folder can be made in it
        int stateAfterWait;
        size_t retries;
    };
    const Case cases[] = {
        {"entry leaving the folder", {{"../../evil.txt", "x"}}, false, 0, 1},
        {"unwritable entry", {{"d/", ""}, {"d", "x"}}, false, 0, 1},
        {"folder that cannot be made", {{"f", "x"}, {"f/a.txt", "x"}}, false, 3, 1},
        {"destination folder cannot be made", {{"a.txt", "x"}}, true, 3, 0},
    };
    for (const Case& c : cases) {
        g_retries.clear();
        std::string archive = zip("job.zip", c.entries);
        if (c.blockFolder) {
            std::filesystem::remove_all(writablePath("cache"));
            std::ofstream(writablePath("cache")) << "file";
        }
        ASSERT_EQ(startJob(archive), 1) << c.what;
        KvCommon::waitThread();
        EXPECT_EQ(KvCommon::getThreadState(), c.stateAfterWait) << c.what;
        EXPECT_EQ(KvCommon::isThreadAlive(), c.stateAfterWait != 0) << c.what;
        EXPECT_FALSE(exists(archive)) << c.what;
        EXPECT_FALSE(exists(writablePath("evil.txt"))) << c.what;
        engine::MainThreadQueue::drain();
        EXPECT_EQ(g_retries.size(), c.retries) << c.what;
        KvCommon::removeThreadData();
        EXPECT_FALSE(KvCommon::isThreadData());
    }
}

TEST_F(KvCommonFilesTest, ExpansionArchiveJob)
{
    EXPECT_TRUE(KvCommon::isUncompressObbThreadDone());  // no job started

    std::string archive = zip("main.obb", {{"pack0/", ""}, {"pack0/x.txt", "x"}});
    KvCommon::uncompressObbThread(KvCommon::getCachePath().c_str(), archive.c_str());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!KvCommon::isUncompressObbThreadDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(KvCommon::isUncompressObbThreadDone());
    EXPECT_EQ(readFile(writablePath("pack0/x.txt")), "x");
    EXPECT_TRUE(KvCommon::isLoadPartZeroResourceSuccess());
    EXPECT_TRUE(engine::CCUserDefault::sharedUserDefault()->getBoolForKey("obb_uncompress_success"));
}

TEST_F(KvCommonFilesTest, EditionWithoutExpansionArchive)
{
    shell::PublisherSdk::state().configValue = 2000;
    EXPECT_TRUE(KvCommon::isUncompressObbThreadDone());
    EXPECT_FALSE(KvCommon::isLoadPartZeroResourceSuccess());
    EXPECT_TRUE(engine::CCUserDefault::sharedUserDefault()->flushes().empty());
    // Asked once, then kept.
    shell::PublisherSdk::state().configValue = 0;
    EXPECT_EQ(KvCommon::getConfigValue(), 2000);
}

TEST_F(KvCommonFilesTest, AssetVersionsBeforeLoadingAndAfterFlushing)
{
    EXPECT_EQ(KvCommon::getAssetsVersion("unknown"), -1);
    EXPECT_EQ(KvCommon::getResourceVersion(), 0);
    EXPECT_EQ(KvCommon::getAssetsTag("unknown"), "");
    EXPECT_TRUE(KvCommon::getAssetsList().empty());

    KvCommon::loadAssetsVersion();  // no file
    EXPECT_TRUE(KvCommon::m_assetsListValue.is<picojson::null>());

    KvCommon::setResourceVersion(12);
    KvCommon::flushResourceVersion();
    EXPECT_EQ(readFile(writablePath("list_en.bin")), "{\"resource_version\":12}");

    KvCommon::setAssetsVersion("pack1", 3);
    KvCommon::setAssetsTag("note", "a/b");
    KvCommon::flushAssetsVersion();
    EXPECT_EQ(readFile(writablePath("list_en.bin")), "{\"note\":\"a\\/b\",\"pack1\":3,\"resource_version\":12}");

    KvCommon::m_assetsListValue = picojson::value();
    KvCommon::loadAssetsVersion();
    EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), 3);
    EXPECT_EQ(KvCommon::getResourceVersion(), 12);
    EXPECT_EQ(KvCommon::getAssetsTag("note"), "a/b");
    EXPECT_EQ(KvCommon::getAssetsList().size(), 3u);
    // A tag holding text is not a version.
    EXPECT_EQ(KvCommon::getAssetsVersion("note"), -1);

    KvCommon::removeAssetsFile();
    EXPECT_FALSE(exists(writablePath("list_en.bin")));
    EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), -1);
}

TEST_F(KvCommonFilesTest, AssetVersionFilePerLanguageAndUnreadableFiles)
{
    const char* const names[] = {"list_en.bin", "list_th.bin", "list_vn.bin", "list_cn.bin"};
    for (int language = 0; language < 4; ++language) {
        DungeonClearInfo::setCurrentLanguage(language);
        KvCommon::m_assetsListValue = picojson::value();
        KvCommon::setAssetsVersion("p", language);
        KvCommon::flushAssetsVersion();
        EXPECT_EQ(readFile(writablePath(names[language])), "{\"p\":" + std::to_string(language) + "}");
    }
    DungeonClearInfo::setCurrentLanguage(0);
    for (const char* content : {"{\"pack1\":", "[1,2]", "\"text\""}) {
        std::ofstream(writablePath("list_en.bin"), std::ios::binary) << content;
        KvCommon::loadAssetsVersion();
        EXPECT_EQ(KvCommon::getAssetsVersion("pack1"), -1) << content;
        EXPECT_EQ(KvCommon::getResourceVersion(), 0) << content;
        EXPECT_EQ(KvCommon::getAssetsTag("pack1"), "") << content;
    }
}

TEST_F(KvCommonFilesTest, LogFileKeepsLinesAndEndsWithOneNul)
{
    KvCommon::writeLog("a");
    KvCommon::writeLog("b");
    EXPECT_EQ(readFile(writablePath("log.bin")), std::string("a\nb\n\0", 5));
}

TEST_F(KvCommonFilesTest, Probes)
{
    EXPECT_FALSE(KvCommon::checkFirstDlVersion());
    std::ofstream(writablePath("firstDl.bin")) << KvCommon::getVersionString();
    EXPECT_TRUE(KvCommon::checkFirstDlVersion());
    std::ofstream(writablePath("firstDl.bin")) << KvCommon::getVersionString() << "\n";
    EXPECT_FALSE(KvCommon::checkFirstDlVersion());

    EXPECT_FALSE(KvCommon::isExistingMonsterDownLoadScene());
    host.writable().write("Published-iOS-EN/images/motion/resources-iphonehd/MT_140000092.png", "png");
    EXPECT_TRUE(KvCommon::checkMonster(140000092));
    EXPECT_FALSE(KvCommon::checkMonster(110000163));
    EXPECT_TRUE(KvCommon::isExistingMonsterDownLoadScene());
}

TEST_F(KvCommonFilesTest, SmallFileHelpers)
{
    unsigned char bytes[] = {1, 2, 3};
    EXPECT_TRUE(KvCommon::writeFile("f.bin", bytes, 3));
    EXPECT_FALSE(KvCommon::writeFile("no/such/folder/f.bin", bytes, 3));
    EXPECT_TRUE(KvCommon::isFileExist("f.bin"));
    KvCommon::renameFile("f.bin", "g.bin");
    EXPECT_FALSE(KvCommon::isFileExist("f.bin"));
    EXPECT_TRUE(KvCommon::isFileExistByFullPath(writablePath("g.bin").c_str()));
    KvCommon::removeFile("g.bin");
    EXPECT_FALSE(KvCommon::isFileExist("g.bin"));

    EXPECT_NE(KvCommon::createDirectory("d"), 0);
    EXPECT_TRUE(isFolder(writablePath("d")));

    std::ofstream(writablePath("pack.tmp")) << "part";
    std::ofstream(writablePath("outside.tmp")) << "keep";
    KvCommon::deleteTmpFile("d/../outside");  // refused
    EXPECT_TRUE(exists(writablePath("outside.tmp")));
    KvCommon::deleteTmpFile("pack");
    EXPECT_FALSE(exists(writablePath("pack.tmp")));
}

TEST(ContainedPathTest, AcceptsOnlyNamesThatStayInsideTheFolder)
{
    struct Case {
        const char* name;
        bool contained;
    };
    const Case cases[] = {
        {"a.txt", true},      {"a/", true},          {"a/b/c.png", true},  {"./a", true},
        {"a..b/c", true},     {"..a", true},         {"", false},          {"/etc/passwd", false},
        {"..", false},        {"../a", false},       {"a/../b", false},    {"a/..", false},
        {"a\\b", false},      {"C:a", false},        {"c:/a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainedPath::isContained(c.name), c.contained) << c.name;
    }
    EXPECT_FALSE(ContainedPath::isContained(std::string("a\0b", 3)));
    std::string out;
    EXPECT_TRUE(ContainedPath::join("/base", "a/b", out));
    EXPECT_EQ(out, "/base/a/b");
    EXPECT_TRUE(ContainedPath::join("/base/", "a", out));
    EXPECT_EQ(out, "/base/a");
    EXPECT_FALSE(ContainedPath::join("/base/", "../a", out));
}

} // namespace
