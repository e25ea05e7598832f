#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CommonTest.h"
#include "common/KvRandom.h"
#include "shell/ShellBridge.h"

namespace {

using testing_support::CommonTest;
using testing_support::TestSettings;

bool isLowerHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

class KvCommonCipherTest : public CommonTest {};

TEST_F(KvCommonCipherTest, EncodeLaysOutCountGroupsAndTail)
{
    KvRandom::setSeed(1);
    std::string empty = KvCommon::encode("", 0);
    ASSERT_EQ(empty.size(), 20u);
    EXPECT_EQ(empty.substr(0, 4), "0000");
    for (char c : empty) {
        EXPECT_TRUE(isLowerHexDigit(c)) << empty;
    }

    const std::string input = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    std::string text = KvCommon::encode(input.c_str(), static_cast<int>(input.size()));
    ASSERT_EQ(text.size(), 4 * input.size() + 20);
    EXPECT_EQ(text.substr(0, 4), "0024");
    for (size_t i = 0; i < input.size(); ++i) {
        EXPECT_TRUE(isLowerHexDigit(text[4 + 4 * i]) && isLowerHexDigit(text[5 + 4 * i]) &&
                    isLowerHexDigit(text[7 + 4 * i]))
            << i;
        EXPECT_EQ(static_cast<unsigned char>(text[6 + 4 * i]),
                  static_cast<unsigned char>(input[i] + TestSettings::kScramblerOffset));
    }
    for (size_t i = 4 + 4 * input.size(); i < text.size(); ++i) {
        EXPECT_TRUE(isLowerHexDigit(text[i]));
    }
    // Fillers are fresh draws: the same input scrambles differently the next time.
    EXPECT_NE(KvCommon::encode(input.c_str(), static_cast<int>(input.size())), text);
}

TEST_F(KvCommonCipherTest, DecodeReversesEncodeUpToItsLimit)
{
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) {
        printable += c;
    }
    const std::string inputs[] = {"", "a", "123456789", printable, std::string(250, 'z')};
    for (const std::string& s : inputs) {
        int n = static_cast<int>(s.size());
        std::string text = KvCommon::encode(s.c_str(), n);
        EXPECT_EQ(KvCommon::decode(text.c_str(), n), s);
        EXPECT_EQ(KvCommon::decode(text.c_str(), n + 100), s) << "the count ends it";
        if (n > 3) {
            EXPECT_EQ(KvCommon::decode(text.c_str(), 3), s.substr(0, 3));
        }
    }
}

TEST_F(KvCommonCipherTest, EncodeRefusesMoreThan250BytesAndDecodeSurvivesBadText)
{
    std::string big(251, 'x');
    EXPECT_EQ(KvCommon::encode(big.c_str(), 251), "");
    EXPECT_EQ(KvCommon::encode("abc", -1), "");
    EXPECT_EQ(KvCommon::encode(nullptr, 3), "");

    const char* bad[] = {nullptr, "", "00", "zzzz1234", "00FF1234", "00ff", "0010ab"};
    for (const char* text : bad) {
        EXPECT_EQ(KvCommon::decode(text, 1000), "") << (text ? text : "null");
    }
    // A text cut short gives the bytes it holds; a zero count takes nothing.
    EXPECT_EQ(KvCommon::decode("00029fF3", 1000), "A");
    EXPECT_EQ(KvCommon::decode("00009fF3", 10), "");
}

TEST_F(KvCommonCipherTest, CrcHexAndIv)
{
    EXPECT_EQ(static_cast<uint32_t>(KvCommon::crc32("123456789", 9)), 0xCBF43926u);
    EXPECT_EQ(KvCommon::crc32("", 0), 0);
    EXPECT_EQ(KvCommon::crc32(nullptr, 5), 0);

    unsigned char bytes[16] = {};
    EXPECT_EQ(KvCommon::hextostr(bytes), std::string(32, '0'));
    bytes[0] = 0xAB;
    bytes[15] = 0x0F;
    EXPECT_EQ(KvCommon::hextostr(bytes), "ab00000000000000000000000000000f");

    KvRandom::setSeed(7);
    std::array<unsigned char, 16> iv = KvCommon::generateIv();
    KvRandom::setSeed(7);
    std::string ivText = KvCommon::generateIvString();
    ASSERT_EQ(ivText.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_LT(iv[i], 16);
        EXPECT_EQ(ivText[i], "0123456789abcdef"[iv[i]]);
    }
    // Every IV is new, also when nothing else draws in between.
    std::set<std::string> ivs;
    for (int i = 0; i < 200; ++i) {
        ivs.insert(KvCommon::generateIvString());
    }
    EXPECT_EQ(ivs.size(), 200u);
}

TEST_F(KvCommonCipherTest, AesWrappersUseTheShellsCipherAndFailWithoutIt)
{
    const std::string plain = "identity";
    const auto* data = reinterpret_cast<const unsigned char*>(plain.data());
    unsigned len = 0;
    auto cipher = KvCommon::AES128Encode(data, 8, TestSettings::kFileKey, "0123456789abcdef", &len);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(len, 16u);
    unsigned back = 0;
    auto decoded = KvCommon::AES128Decode(cipher.get(), len, TestSettings::kFileKey, "0123456789abcdef", &back);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(decoded.get())), plain);  // NUL after the bytes
    EXPECT_EQ(back, 8u);

    shell::ShellBridge::clear();
    unsigned untouched = 99;
    EXPECT_FALSE(KvCommon::AES128Encode(data, 8, TestSettings::kFileKey, "0123456789abcdef", &untouched));
    EXPECT_FALSE(KvCommon::AES128Decode(data, 8, TestSettings::kFileKey, "0123456789abcdef", &untouched));
    EXPECT_FALSE(KvCommon::AES128Encode_Userid(data, 8, TestSettings::kFileKey, "0123456789abcdef", &untouched));
    EXPECT_EQ(untouched, 99u);
}

} // namespace
