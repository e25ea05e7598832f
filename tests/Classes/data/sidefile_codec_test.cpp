#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "SideFileTest.h"
#include "common/KvCommon.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/platform/CCFileUtils.h"

namespace {

using testing_support::SideFileMasks;
using testing_support::SideFileTest;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

uint32_t beAt(const std::string& s, size_t at)
{
    auto b = [&](size_t i) { return uint32_t{static_cast<unsigned char>(s[at + i])}; };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// A payload of every field kind.
std::string samplePayload()
{
    std::string p;
    ReadWriteBytesXOR::SetIntPtrBE(p, 4);
    ReadWriteBytesXOR::SetBoolPtrBE(p, true);
    ReadWriteBytesXOR::SetStringPtrBE(p, "top message");
    ReadWriteBytesXOR::SetLongPtrBE(p, -2);
    ReadWriteBytesXOR::SetBoolPtrBE(p, false);
    return p;
}

using SideFileFrameTest = SideFileTest;

TEST_F(SideFileFrameTest, EmptyPayloadIsSixteenBytesWithCrcZero)
{
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("003.bin", ""));
    std::string file = readAll(host.writable().file("003.bin"));
    ASSERT_EQ(file.size(), 16u);
    EXPECT_EQ(file.substr(0, 8), "QUORVATH");
    EXPECT_EQ(beAt(file, 8), 0u);
    EXPECT_EQ(beAt(file, 12), 0u);
    std::string payload = "x";
    EXPECT_EQ(ReadWriteBytes::readFrameFile("003.bin", payload), ReadWriteBytes::kRead);
    EXPECT_TRUE(payload.empty());
}

TEST_F(SideFileFrameTest, HeaderHoldsLengthAndCrcOfTheInvertedPayload)
{
    std::string payload = samplePayload();
    std::string frame = ReadWriteBytes::buildFrame(payload);
    ASSERT_EQ(frame.size(), 16 + payload.size());
    EXPECT_EQ(beAt(frame, 8), payload.size());
    std::string stored = frame.substr(16);
    EXPECT_EQ(beAt(frame, 12), static_cast<uint32_t>(KvCommon::crc32(stored.data(), static_cast<int>(stored.size()))));
    for (size_t i = 0; i < payload.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(stored[i]), static_cast<unsigned char>(~payload[i])) << i;
    }
}

TEST_F(SideFileFrameTest, WrittenFileReadsBackAndReplacesTheOldOne)
{
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", "old contents"));
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", samplePayload()));
    std::string payload;
    ASSERT_EQ(ReadWriteBytes::readFrameFile("000.bin", payload), ReadWriteBytes::kRead);
    EXPECT_EQ(payload, samplePayload());
    std::ifstream tmp(host.writable().file("000.bin.tmp"));
    EXPECT_FALSE(tmp.good());
}

TEST_F(SideFileFrameTest, MissingFileAndUnwritableFolder)
{
    std::string payload;
    EXPECT_EQ(ReadWriteBytes::readFrameFile("M001.bin", payload), ReadWriteBytes::kNoFile);
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(host.writable().file("missing-folder/"));
    EXPECT_FALSE(ReadWriteBytes::writeFrameFile("M001.bin", samplePayload()));
}

TEST_F(SideFileFrameTest, DamagedFilesGiveTheirResultCodes)
{
    const std::string good = ReadWriteBytes::buildFrame(samplePayload());
    std::string payload;
    auto parse = [&](const std::string& bytes) { return ReadWriteBytes::parseFrame(bytes.data(), bytes.size(), payload); };

    ASSERT_EQ(parse(good), ReadWriteBytes::kRead);
    // Every truncation, down to nothing.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_EQ(parse(good.substr(0, n)), ReadWriteBytes::kBadLength) << n;
        EXPECT_TRUE(payload.empty());
    }
    // One byte more than 16 + n, even with the first n bytes intact.
    EXPECT_EQ(parse(good + '\0'), ReadWriteBytes::kBadLength);
    // Any flipped byte: magic and payload give 2, the length field 3.
    for (size_t i = 0; i < good.size(); ++i) {
        if (i >= 12 && i < 16) {
            continue;  // the CRC field itself: covered below
        }
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x01);
        int expected = (i >= 8 && i < 12) ? ReadWriteBytes::kBadLength : ReadWriteBytes::kBadCheck;
        EXPECT_EQ(parse(bad), expected) << i;
    }
    std::string badCrc = good;
    badCrc[15] = static_cast<char>(badCrc[15] ^ 0x80);
    EXPECT_EQ(parse(badCrc), ReadWriteBytes::kBadCheck);
    // A length of 2^32 - 1 claims more than any file holds.
    std::string huge = good;
    huge.replace(8, 4, "\xff\xff\xff\xff");
    EXPECT_EQ(parse(huge), ReadWriteBytes::kBadLength);
}

TEST_F(SideFileFrameTest, ReadFileOfAFlippedByteOnDiskIsBadCheck)
{
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("003.bin", samplePayload()));
    std::string path = host.writable().file("003.bin");
    std::string bytes = readAll(path);
    bytes[20] = static_cast<char>(bytes[20] ^ 0xff);
    writeAll(path, bytes);
    std::string payload;
    EXPECT_EQ(ReadWriteBytes::readFrameFile("003.bin", payload), ReadWriteBytes::kBadCheck);
    EXPECT_TRUE(payload.empty());
}

using SideFileFieldTest = SideFileTest;

TEST_F(SideFileFieldTest, IntsAreMaskedBigEndian)
{
    const int values[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0x01020304};
    for (int v : values) {
        std::string p;
        ReadWriteBytesXOR::SetIntPtrBE(p, v);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(beAt(p, 0), static_cast<uint32_t>(v) ^ SideFileMasks::kInt);
        ReadCursor c(p);
        EXPECT_EQ(ReadWriteBytesXOR::GetIntPtrBE(&c), v);
        EXPECT_EQ(c.remaining(), 0u);
        EXPECT_FALSE(c.failed);
    }
}

TEST_F(SideFileFieldTest, BooleansReadTrueForAnyByteButTheMask)
{
    std::string p;
    ReadWriteBytesXOR::SetBoolPtrBE(p, false);
    ReadWriteBytesXOR::SetBoolPtrBE(p, true);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(p[0]), SideFileMasks::kBool);
    EXPECT_EQ(static_cast<unsigned char>(p[1]), SideFileMasks::kBool ^ 1);
    for (int byte = 0; byte < 256; ++byte) {
        std::string one(1, static_cast<char>(byte));
        ReadCursor c(one);
        EXPECT_EQ(ReadWriteBytesXOR::GetBoolPtrBE(&c), byte != SideFileMasks::kBool) << byte;
    }
}

TEST_F(SideFileFieldTest, LongsKeepBothWords)
{
    const int64_t values[] = {0, -1, 0x80000000LL, 0x123456789abcdef0LL, -0x7000000000000001LL,
                              std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    for (int64_t v : values) {
        std::string p;
        ReadWriteBytesXOR::SetLongPtrBE(p, v);
        ASSERT_EQ(p.size(), 8u);
        EXPECT_EQ(beAt(p, 0), static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32) ^ SideFileMasks::kLongHigh);
        EXPECT_EQ(beAt(p, 4), static_cast<uint32_t>(v) ^ SideFileMasks::kLongLow);
        ReadCursor c(p);
        EXPECT_EQ(ReadWriteBytesXOR::GetLongPtrBE(&c), v);
    }
}

TEST_F(SideFileFieldTest, StringsAreLengthThenMaskedBytes)
{
    const std::string values[] = {"", "a", std::string("nul\0inside", 10), "\xe3\x81\x82 UTF-8"};
    for (const std::string& v : values) {
        std::string p;
        ReadWriteBytesXOR::SetStringPtrBE(p, v);
        ASSERT_EQ(p.size(), 4 + v.size());
        EXPECT_EQ(beAt(p, 0), static_cast<uint32_t>(v.size()) ^ SideFileMasks::kInt);
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(p[4 + i], static_cast<char>(v[i] ^ SideFileMasks::kString));
        }
        ReadCursor c(p);
        EXPECT_EQ(ReadWriteBytesXOR::GetStringPtrBE(&c), v);
        EXPECT_EQ(c.remaining(), 0u);
    }
}

TEST_F(SideFileFieldTest, ReadsPastTheEndFailTheCursorAndStayInside)
{
    std::string p;
    ReadWriteBytesXOR::SetIntPtrBE(p, 7);
    ReadWriteBytesXOR::SetStringPtrBE(p, "abc");
    // Every prefix of the fields: the read that does not fit fails and moves nothing.
    for (size_t n = 0; n < p.size(); ++n) {
        std::string part = p.substr(0, n);
        ReadCursor c(part);
        ReadWriteBytesXOR::GetIntPtrBE(&c);
        EXPECT_EQ(ReadWriteBytesXOR::GetStringPtrBE(&c), "");
        EXPECT_TRUE(c.failed) << n;
        EXPECT_LE(c.pos, c.end);
    }
    // Negative and oversized string lengths.
    for (int length : {-1, -100, 4, std::numeric_limits<int>::max()}) {
        std::string s;
        ReadWriteBytesXOR::SetIntPtrBE(s, length);
        s += "xyz";
        ReadCursor c(s);
        EXPECT_EQ(ReadWriteBytesXOR::GetStringPtrBE(&c), "") << length;
        EXPECT_TRUE(c.failed);
        EXPECT_EQ(c.pos, s.data());
    }
    // A failed cursor stays failed.
    std::string longField;
    ReadWriteBytesXOR::SetLongPtrBE(longField, 5);
    ReadCursor c(longField.data(), 7);
    EXPECT_EQ(ReadWriteBytesXOR::GetLongPtrBE(&c), 0);
    EXPECT_TRUE(c.failed);
    EXPECT_FALSE(ReadWriteBytesXOR::GetBoolPtrBE(&c));
    EXPECT_EQ(c.pos, longField.data());
}

TEST_F(SideFileFieldTest, PlainHeaderIntsAreUnmasked)
{
    std::string p;
    ReadWriteBytes::SetIntPtrBE(p, static_cast<int>(0xdeadbeefu));
    EXPECT_EQ(p, "\xde\xad\xbe\xef");
    ReadCursor c(p);
    EXPECT_EQ(static_cast<uint32_t>(ReadWriteBytes::GetIntPtrBE(&c)), 0xdeadbeefu);
}

} // namespace
