#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"
#include "support/TestZip.h"

using namespace engine;
using testing_support::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCFileUtils::purgeFileUtils();
        utils = CCFileUtils::sharedFileUtils();
        utils->setResourceRoot(res.path());
        utils->setWritablePath(cache.path());
        utils->setPopupNotify(false);
        clearRecordedMessageBoxes();
    }
    void TearDown() override
    {
        CCFileUtils::purgeFileUtils();
        clearRecordedMessageBoxes();
    }
    std::string read(const std::string& name, const char* mode = "rb", unsigned long* sizeOut = nullptr)
    {
        unsigned long size = 99;
        unsigned char* data = utils->getFileData(name.c_str(), mode, &size);
        if (sizeOut) *sizeOut = size;
        if (!data) return "<none>";
        std::string s(reinterpret_cast<char*>(data), size);
        delete[] data;
        return s;
    }

    TempDir res;
    TempDir cache;
    CCFileUtils* utils = nullptr;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsThenResolutionFoldersThenNone)
{
    res.write("A/images/motion/resources-iphonehd/MT_1.png", "hd");
    res.write("A/images/resources-auto/y.png", "auto");
    for (const char* f : {"A/images/resources-iphonehd/all.png", "A/images/resources-auto/all.png", "A/images/all.png",
                          "A/images/resources-auto/two.png", "A/images/two.png"}) {
        res.write(f, f);
    }
    res.write("A/images/z.png", "plain-A");
    res.write("B/images/resources-iphonehd/z.png", "hd-B");
    res.write("B/images/resources-auto/w.png", "auto-B");
    res.write("A/resources-iphonehd/top.png", "top");
    res.write("local/marker.txt", "");
    cache.write("Published/data/d.bin", "cached");
    utils->setSearchPaths({"A", "B/", cache.path() + "Published"});
    utils->setSearchResolutionsOrder({"resources-iphonehd/", "resources-auto/"});

    const struct { const char* name; std::string expected; } cases[] = {
        {"images/motion/MT_1.png", res.path() + "A/images/motion/resources-iphonehd/MT_1.png"},
        {"images/y.png", res.path() + "A/images/resources-auto/y.png"},
        {"images/all.png", res.path() + "A/images/resources-iphonehd/all.png"},
        {"images/two.png", res.path() + "A/images/resources-auto/two.png"},
        // every folder of the first search path comes before the second search path
        {"images/z.png", res.path() + "A/images/z.png"},
        {"images/w.png", res.path() + "B/images/resources-auto/w.png"},
        {"top.png", res.path() + "A/resources-iphonehd/top.png"},
        {"data/d.bin", cache.path() + "Published/data/d.bin"},
        {"missing.png", "missing.png"},
        {"images/missing.png", "images/missing.png"},
        {"/no/such/abs.png", "/no/such/abs.png"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utils->fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(read("images/z.png"), "plain-A");

    // A folder is found too ("local" + "/" is a base folder for later lookups).
    utils->setSearchPaths({""});
    EXPECT_EQ(utils->fullPathForFilename("local"), res.path() + "local");
}

TEST_F(FileUtilsTest, SettingsReadBackAsGiven)
{
    const std::vector<std::string> paths = {"Published-iOS-VN", "html", cache.path()};
    utils->setSearchPaths(paths);
    utils->setSearchResolutionsOrder({"resources-iphonehd/", "resources-auto/"});
    EXPECT_EQ(utils->getSearchPaths(), paths);
    EXPECT_EQ(utils->getSearchResolutionsOrder(), (std::vector<std::string>{"resources-iphonehd/", "resources-auto/"}));

    utils->setWritablePath("/tmp/somewhere");
    EXPECT_EQ(utils->getWritablePath(), "/tmp/somewhere/");
    CCFileUtils::purgeFileUtils();
    const std::string byDefault = CCFileUtils::sharedFileUtils()->getWritablePath();
    EXPECT_EQ(byDefault.back(), '/');
}

TEST_F(FileUtilsTest, NoSearchPathsMeansTheResourceRoot)
{
    res.write("data/a.txt", "a");
    EXPECT_EQ(utils->fullPathForFilename("data/a.txt"), res.path() + "data/a.txt");
}

// A resource root given relative to the working directory is taken once, not twice.
TEST_F(FileUtilsTest, RelativeResourceRootFindsItsFiles)
{
    res.write("S/data/a.txt", "a");
    const std::string root = std::filesystem::relative(res.path(), std::filesystem::current_path()).string() + "/";
    ASSERT_FALSE(utils->isAbsolutePath(root));
    utils->setResourceRoot(root);
    for (const std::vector<std::string>& paths : {std::vector<std::string>{}, {"S"}}) {
        utils->setSearchPaths(paths);
        const std::string name = paths.empty() ? "S/data/a.txt" : "data/a.txt";
        EXPECT_EQ(utils->fullPathForFilename(name.c_str()), root + "S/data/a.txt");
        EXPECT_EQ(read(name), "a");
    }
}

// The status of what a name resolves to; inside a scope, the one its lookup saw.
TEST_F(FileUtilsTest, FileStatusOfTheResolvedFile)
{
    res.write("B/s.txt", "four");
    utils->setSearchPaths({"A", "B"});
    struct stat st;
    EXPECT_FALSE(utils->fileStatus("", st));
    EXPECT_FALSE(utils->fileStatus("none.txt", st));
    ASSERT_TRUE(utils->fileStatus("s.txt", st));
    EXPECT_EQ(st.st_size, 4);
    ASSERT_TRUE(utils->fileStatus(res.file("B/s.txt"), st));
    EXPECT_EQ(st.st_size, 4);
    {
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(utils->fullPathForFilename("s.txt"), res.file("B/s.txt"));
        res.write("B/s.txt", "longer");
        ASSERT_TRUE(utils->fileStatus("s.txt", st));
        EXPECT_EQ(st.st_size, 4) << "as the lookup saw it";
    }
    ASSERT_TRUE(utils->fileStatus("s.txt", st));
    EXPECT_EQ(st.st_size, 6);
}

// Inside a scope a name keeps its first resolution and an unreadable file stays unread (a file
// appearing meanwhile counts as coming after); a changed setting or the scope's end looks again.
TEST_F(FileUtilsTest, LookupScopeRemembersUntilSettingsChangeOrItCloses)
{
    utils->setSearchPaths({"A", "B"});
    res.write("B/pic.png", "b");
    {
        CCFileUtils::LookupScope outer;
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "B/pic.png");
        EXPECT_EQ(read("late.txt"), "<none>");
        res.write("A/pic.png", "a");
        res.write("A/late.txt", "late");
        {
            CCFileUtils::LookupScope inner;
            EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "B/pic.png");
            EXPECT_EQ(read("late.txt"), "<none>");
        }
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "B/pic.png");

        utils->setSearchPaths({"A", "B"});
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "A/pic.png");
        EXPECT_EQ(read("late.txt"), "late");

        res.write("C/resources-hd/pic.png", "c");
        utils->setSearchPaths({"C"});
        utils->setSearchResolutionsOrder({"resources-hd"});
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "C/resources-hd/pic.png");
        res.write("D/C/pic.png", "d");
        utils->setResourceRoot(res.path() + "D/");
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "D/C/pic.png");
    }
    utils->setResourceRoot(res.path());
    utils->setSearchResolutionsOrder({});
    utils->setSearchPaths({"B"});
    {
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(read("new.txt"), "<none>");
    }
    res.write("B/new.txt", "new");
    EXPECT_EQ(read("new.txt"), "new");
}

// Each scope looks again at the names an earlier scope resolved: a file that appeared, grew or
// went away between two scopes is seen as it is now.
TEST_F(FileUtilsTest, EachLookupScopeResolvesItsNamesAgain)
{
    utils->setSearchPaths({"A", "B"});
    res.write("B/pic.png", "b");
    struct stat st;
    {
        CCFileUtils::LookupScope first;
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "B/pic.png");
        ASSERT_TRUE(utils->fileStatus("pic.png", st));
        EXPECT_EQ(st.st_size, 1);
        EXPECT_FALSE(utils->fileStatus("gone.png", st));
    }
    res.write("A/pic.png", "aaa");
    res.write("B/gone.png", "g");
    {
        CCFileUtils::LookupScope second;
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "A/pic.png");
        ASSERT_TRUE(utils->fileStatus("pic.png", st));
        EXPECT_EQ(st.st_size, 3);
        EXPECT_TRUE(utils->fileStatus("gone.png", st));
    }
    std::filesystem::remove(res.file("A/pic.png"));
    std::filesystem::remove(res.file("B/gone.png"));
    {
        CCFileUtils::LookupScope third;
        EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + "B/pic.png");
        EXPECT_FALSE(utils->fileStatus("gone.png", st));
    }
}

// Entries a lookup did not take may change around it, in scopes and in lookups outside one: the
// change that follows to what it took is still seen (a name made where it was missing, a file
// that grew, a file that could not be read and now can).
TEST_F(FileUtilsTest, ChangesBesideWhatALookupTookLeaveItWatched)
{
    for (bool scoped : {true, false}) {
        SCOPED_TRACE(scoped ? "in scopes" : "outside scopes");
        res.write("B/pic.png", "b");
        utils->setSearchPaths({"A", "B"});
        struct stat st;
        auto look = [&](const char* want, long size, const char* late) {
            std::unique_ptr<CCFileUtils::LookupScope> scope(scoped ? new CCFileUtils::LookupScope : nullptr);
            EXPECT_EQ(utils->fullPathForFilename("pic.png"), res.path() + want);
            ASSERT_TRUE(utils->fileStatus("pic.png", st));
            EXPECT_EQ(st.st_size, size);
            EXPECT_EQ(read("late.txt"), late);
        };
        for (int n = 0; n < 3; ++n) {  // watched from the second lookup on
            res.write("A/other" + std::to_string(n) + ".txt", "x");
            res.write("B/other.txt", std::string(static_cast<size_t>(n + 1), 'y'));
            look("B/pic.png", 1, "<none>");
        }
        res.write("A/pic.png", "aa");
        look("A/pic.png", 2, "<none>");
        res.write("A/pic.png", "aaaa");
        look("A/pic.png", 4, "<none>");
        res.write("B/late.txt", "late");
        look("A/pic.png", 4, "late");
        std::filesystem::remove_all(res.file("A"));
        std::filesystem::remove_all(res.file("B"));
    }
}

// A later scope takes an earlier lookup as it was only while its folders are unchanged: each
// change below, made between two scopes, is seen by the second (names found and names missing,
// folders that did not exist yet, a folder renamed and replaced, a search path through a link).
TEST_F(FileUtilsTest, LaterScopesSeeEveryChangeToTheFoldersLookedIn)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::vector<std::string> searchPaths;
        std::function<void()> before;
        std::function<void()> change;
        const char* name;
        std::string path;  // below the resource root, or "" for a name found nowhere
        off_t size;
    };
    const std::string root = res.path();
    const std::vector<Case> cases = {
        {"written again, longer", {"A", "B"}, [&] { res.write("B/p1.png", "b"); },
         [&] { res.write("B/p1.png", "bbbb"); }, "p1.png", "B/p1.png", 4},
        {"made in a folder searched first", {"A", "B"}, [&] { res.write("B/p2.png", "b"); },
         [&] { res.write("A/p2.png", "aa"); }, "p2.png", "A/p2.png", 2},
        {"made two folders deep where none was", {"C/deep", "B"}, [&] { res.write("B/p3.png", "b"); },
         [&] { res.write("C/deep/p3.png", "ccc"); }, "p3.png", "C/deep/p3.png", 3},
        {"made where it was missing", {"D"}, [&] { fs::create_directories(root + "D"); },
         [&] { res.write("D/p4.png", "dd"); }, "p4.png", "D/p4.png", 2},
        {"removed", {"E", "B"}, [&] { res.write("E/p5.png", "e"), res.write("B/p5.png", "bbbbb"); },
         [&] { fs::remove(root + "E/p5.png"); }, "p5.png", "B/p5.png", 5},
        {"removed everywhere", {"F"}, [&] { res.write("F/p6.png", "f"); }, [&] { fs::remove_all(root + "F"); },
         "p6.png", "", 0},
        {"folder renamed and replaced", {"G/in"}, [&] { res.write("G/in/p7.png", "g"); },
         [&] {
             fs::rename(root + "G", root + "G.old");
             res.write("G/in/p7.png", "gggggg");
         },
         "p7.png", "G/in/p7.png", 6},
        {"moved folder's inside changed", {"H/in"}, [&] { res.write("H/in/p8.png", "h"); },
         [&] {
             fs::rename(root + "H", root + "H.old");
             res.write("H.old/in/p8.png", "hhh");
             fs::rename(root + "H.old", root + "H");
         },
         "p8.png", "H/in/p8.png", 3},
        {"through a link", {"L"},
         [&] {
             res.write("T/p9.png", "t");
             fs::create_directory_symlink(root + "T", root + "L");
         },
         [&] { res.write("T/p9.png", "tttttttt"); }, "p9.png", "L/p9.png", 8},
        {"folder part of the name made", {"I"}, [&] { fs::create_directories(root + "I"); },
         [&] { res.write("I/sub/resources-hd/p10.png", "ii"); }, "sub/p10.png", "I/sub/resources-hd/p10.png", 2},
    };
    utils->setSearchResolutionsOrder({"resources-hd"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        utils->setSearchPaths(c.searchPaths);
        c.before();
        struct stat st;
        for (int pass = 0; pass < 2; ++pass) {
            CCFileUtils::LookupScope scope;
            utils->fullPathForFilename(c.name);
            utils->fileStatus(c.name, st);
        }
        c.change();
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(utils->fullPathForFilename(c.name), c.path.empty() ? std::string(c.name) : root + c.path);
        ASSERT_EQ(utils->fileStatus(c.name, st), !c.path.empty());
        if (!c.path.empty()) {
            EXPECT_EQ(st.st_size, c.size);
        }
    }
}

// A file that could not be read in one scope is read in a later one once it is there: made at
// an absolute path whose folder did not exist, or put where a folder stood.
TEST_F(FileUtilsTest, LaterScopesReadWhatAnEarlierOneCouldNot)
{
    namespace fs = std::filesystem;
    fs::create_directories(res.file("dir.txt"));
    for (const std::string& path : {res.file("new/abs.txt"), res.file("dir.txt")}) {
        SCOPED_TRACE(path);
        for (int pass = 0; pass < 2; ++pass) {
            CCFileUtils::LookupScope scope;
            EXPECT_EQ(read(path), "<none>");
        }
        fs::remove_all(path);
        res.write(path.substr(res.path().size()), "here");
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(read(path), "here");
    }
}

// A name found nowhere is read as it is, from the working directory: a later scope taken from
// another working directory reads it there.
TEST_F(FileUtilsTest, LaterScopesReadANameFoundNowhereFromTheWorkingDirectoryThen)
{
    const std::filesystem::path before = std::filesystem::current_path();
    cache.write("rel/there.txt", "there");
    utils->setSearchPaths({"A"});
    for (int pass = 0; pass < 2; ++pass) {
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(read("rel/there.txt"), "<none>");
    }
    std::filesystem::current_path(cache.path());
    {
        CCFileUtils::LookupScope scope;
        EXPECT_EQ(read("rel/there.txt"), "there");
    }
    std::filesystem::current_path(before);
}

TEST_F(FileUtilsTest, ReadsWholeFilesOrNothing)
{
    const std::string binary("\x00\x01\xff\nend", 6);
    res.write("bin/data.bin", binary);
    res.write("empty.txt", "");
    res.write("dir/inner.txt", "x");

    unsigned long size = 0;
    EXPECT_EQ(read("bin/data.bin", "rb", &size), binary);
    EXPECT_EQ(size, binary.size());
    EXPECT_EQ(read(res.file("bin/data.bin"), "r"), binary);
    EXPECT_EQ(read("empty.txt", "rb", &size), "");
    EXPECT_EQ(size, 0u);

    for (const char* bad : {"missing.bin", "dir"}) {
        EXPECT_EQ(read(bad, "rb", &size), "<none>") << bad;
        EXPECT_EQ(size, 0u);
    }
    EXPECT_TRUE(recordedMessageBoxes().empty());
}

TEST_F(FileUtilsTest, PopupNoticeForMissingFileOnlyWhenSwitchedOn)
{
    utils->setPopupNotify(true);
    EXPECT_TRUE(utils->isPopupNotify());
    read("gone.png");
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_NE(recordedMessageBoxes()[0].text.find("gone.png"), std::string::npos);

    utils->setPopupNotify(false);
    read("gone.png");
    EXPECT_EQ(recordedMessageBoxes().size(), 1u);
}

TEST_F(FileUtilsTest, FileExistsRelativeToRootOrAbsolute)
{
    res.write("a/b.txt", "b");
    cache.write("list_en.bin", "{}");
    EXPECT_TRUE(utils->isFileExist("a/b.txt"));
    EXPECT_TRUE(utils->isFileExist(cache.file("list_en.bin")));
    EXPECT_FALSE(utils->isFileExist("a/c.txt"));
    EXPECT_FALSE(utils->isFileExist(cache.file("nope.zip")));
    EXPECT_FALSE(utils->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsOneZipEntry)
{
    const std::string image("\x89PNG\r\n\x1a\n-image-bytes", 20);
    for (bool deflate : {true, false}) {
        const std::string zip = cache.file(deflate ? "deflated.zip" : "stored.zip");
        ASSERT_TRUE(testing_support::writeZip(zip, {{"pkg/", ""}, {"pkg/img.png", image}, {"other.txt", "o"}}, deflate));
        unsigned long size = 0;
        unsigned char* data = utils->getFileDataFromZip(zip.c_str(), "pkg/img.png", &size);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), image);
        delete[] data;

        EXPECT_EQ(utils->getFileDataFromZip(zip.c_str(), "pkg/none.png", &size), nullptr);
        EXPECT_EQ(size, 0u);
    }
    unsigned long size = 1;
    EXPECT_EQ(utils->getFileDataFromZip(cache.file("absent.zip").c_str(), "pkg/img.png", &size), nullptr);
    cache.write("not-a.zip", "plain text");
    EXPECT_EQ(utils->getFileDataFromZip(cache.file("not-a.zip").c_str(), "pkg/img.png", &size), nullptr);
}

TEST_F(FileUtilsTest, ZipEntryWithDamagedBytesIsRefused)
{
    const std::string zip = cache.file("damaged.zip");
    const std::string content = "0123456789abcdefghij";
    ASSERT_TRUE(testing_support::writeZip(zip, {{"a.txt", content}}, false));
    std::string bytes;
    {
        std::ifstream in(zip, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 3] = 'X';
    cache.write("damaged.zip", bytes);

    unsigned long size = 0;
    EXPECT_EQ(utils->getFileDataFromZip(zip.c_str(), "a.txt", &size), nullptr);
}

TEST_F(FileUtilsTest, ZipEntryDeclaredOverTheLimitIsRefusedUnread)
{
    const std::string zip = cache.file("bomb.zip");
    ASSERT_TRUE(testing_support::writeZip(zip, {{"a.png", "small"}}, false));
    ASSERT_TRUE(testing_support::declareEntrySizes(zip, CCFileUtils::kMaxZipEntrySize + 1));
    unsigned long size = 0;
    EXPECT_EQ(utils->getFileDataFromZip(zip.c_str(), "a.png", &size), nullptr);
    EXPECT_TRUE(Log::contains("over the " + std::to_string(CCFileUtils::kMaxZipEntrySize) + "-byte limit"));
}
