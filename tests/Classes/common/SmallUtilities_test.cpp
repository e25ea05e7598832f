#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "common/ButtonControler.h"
#include "common/FileUtil.h"
#include "common/StringUtil.h"
#include "common/Utf8String.h"
#include "support/TestHost.h"

namespace {

using testing_support::TestHost;

TEST(FileUtilTest, FilesInTheWritableFolder)
{
    TestHost host;
    const unsigned char data[] = {'k', 'e', 'y', 0, 'x'};
    EXPECT_FALSE(FileUtil::isFileExist("force.bin"));
    EXPECT_EQ(FileUtil::openFile("force.bin"), nullptr);

    ASSERT_TRUE(FileUtil::writeFile("force.bin", data, sizeof data));
    EXPECT_TRUE(FileUtil::isFileExist("force.bin"));
    EXPECT_TRUE(FileUtil::isFileExistByFullPath(host.writable().file("force.bin").c_str()));
    unsigned long size = 0;
    auto back = FileUtil::openFile("force.bin", &size);
    ASSERT_TRUE(back);
    EXPECT_EQ(size, sizeof data);
    EXPECT_EQ(std::memcmp(back.get(), data, sizeof data), 0);
    EXPECT_EQ(back[size], 0) << "a NUL follows the bytes";

    FileUtil::deleteFile("force.bin");
    EXPECT_FALSE(FileUtil::isFileExist("force.bin"));

    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(FileUtil::writeFile("no/such/folder.bin", data, sizeof data));
    ASSERT_EQ(mkdir(host.writable().file("dir").c_str(), 0755), 0);
    EXPECT_FALSE(FileUtil::writeFile("dir", data, sizeof data));
}

TEST(StringUtilTest, EmptyAndEqualTexts)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {nullptr, nullptr, false}, {"", "", false}, {"key", nullptr, false}, {nullptr, "key", false},
        {"key", "key", true},      {"key", "kez", false}, {"key", "keys", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::checkString(c.a, c.b), c.equal) << (c.a ? c.a : "null") << " " << (c.b ? c.b : "null");
    }
    EXPECT_TRUE(StringUtil::isStringEmpty(nullptr));
    EXPECT_TRUE(StringUtil::isStringEmpty(""));
    EXPECT_FALSE(StringUtil::isStringEmpty(" "));
}

TEST(ButtonControlerTest, OneActionAtATime)
{
    static const char first[] = "pressedGacha";
    static const char second[] = "pressedBack";
    ButtonControler::release(nullptr);

    EXPECT_TRUE(ButtonControler::restraint(first));
    EXPECT_FALSE(ButtonControler::restraint(second));
    EXPECT_FALSE(ButtonControler::restraint(first));
    EXPECT_TRUE(ButtonControler::findKey(first));
    EXPECT_FALSE(ButtonControler::findKey(second));
    EXPECT_EQ(ButtonControler::count(), 1);

    ButtonControler::release(second);  // any key releases everything
    EXPECT_EQ(ButtonControler::count(), 0);
    EXPECT_TRUE(ButtonControler::restraint(second));

    // Keys are addresses: an equal text elsewhere is another key.
    std::string copy = second;
    EXPECT_FALSE(ButtonControler::findKey(copy.c_str()));
    ButtonControler::insertKey(first);
    EXPECT_EQ(ButtonControler::count(), 2);
    ButtonControler::eraseKey(second);
    EXPECT_EQ(ButtonControler::count(), 1);
    ButtonControler::release(nullptr);
}

TEST(Utf8StringTest, OneCharacterAtATime)
{
    const struct {
        const char* src;
        const char* copied;
        size_t consumed;
    } cases[] = {
        {"\r\nx", "\r\n", 2},           {"\rx", "\r", 1},  {"\nx", "\n", 1},
        {"abc", "a", 1},                {"\xe3\x81\x82z", "\xe3\x81\x82", 3},  // three-byte character
        {"\xc3\xa9z", "\xc3\xa9", 2},   {"\xf0\x9f\x98\x80z", "\xf0\x9f\x98\x80", 4},
        {"\xf8\x81\x82\x83\x84z", "\xf8\x81\x82\x83\x84", 5}, {"\xfc\x81\x82\x83\x84\x85z", "\xfc\x81\x82\x83\x84\x85", 6},
        {"\x01x", "", 1},               {"\tx", "", 1},    {"\x7fx", "", 1},
        {"\x1f", "\x1f", 1},            {"\xe3\x81", "\xe3\x81", 2},  // cut short by the end
        {"", "", 0},
    };
    for (const auto& c : cases) {
        std::string src = c.src;
        char dst[8] = "junk";
        char* rest = Utf8String::GetOneString(&src[0], dst);
        EXPECT_STREQ(dst, c.copied) << c.src;
        EXPECT_EQ(static_cast<size_t>(rest - &src[0]), c.consumed) << c.src;
    }

    std::string text = "A\xe3\x81\x82\r\nB\x01\xc3\xa9";
    EXPECT_EQ(Utf8String::StrLengthUTF8(&text[0]), 5);
    std::string empty;
    EXPECT_EQ(Utf8String::StrLengthUTF8(&empty[0]), 0);
}

TEST(Utf8StringTest, ACutByBytesKeepsOnlyWholeCharacters)
{
    const struct {
        const char* text;
        size_t limit;
        const char* kept;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"a\xe0\xb8\x81\xe0\xb8\x82", 5, "a\xe0\xb8\x81"},  // the second Thai character would be cut
        {"a\xe0\xb8\x81\xe0\xb8\x82", 4, "a\xe0\xb8\x81"},
        {"\xe0\xb8\x81", 2, ""},
        {"\xf0\x9f\x98\x80z", 4, "\xf0\x9f\x98\x80"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8String::cutAtBytes(c.text, c.limit), c.kept) << c.text << " " << c.limit;
    }
}

} // namespace
