#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>
#include <vector>

#include "CommonTest.h"
#include "common/Crypt.h"
#include "common/UserIdCrypt.h"
#include "shell/DeviceServices.h"
#include "shell/ShellBridge.h"

namespace {

using testing_support::CommonTest;
using testing_support::TestSettings;

std::string sha1(const char* text)
{
    char out[41];
    Crypt().getSHA1(text, out);
    return out;
}

std::string alphabet(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += static_cast<char>('a' + i % 26);
    }
    return s;
}

std::string base64Decode(const std::string& text)
{
    std::vector<unsigned char> out(text.size());
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) {
        return "";
    }
    size_t pad = text.size() - text.find_last_not_of('=') - 1;
    return std::string(out.begin(), out.begin() + n - static_cast<int>(pad));
}

TEST(CryptTest, Sha1GivesTheStandardDigestsInLowerCaseHex)
{
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // Padding boundaries.
        {alphabet(55), "a617d006d1ca12671785098a19a87fe58443bde9"},
        {alphabet(56), "4ad5bb7ae3c4024768d364b77c52128ea3cffebe"},
        {alphabet(63), "fc8a5ab77259625085ead3ec96515b3b8d933fad"},
        {alphabet(64), "93249d4c2f8903ebf41ac358473148ae6ddd7042"},
        {alphabet(65), "cf2a63cc308225cf07b498d2309a01dd0df52f67"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha1(c.text.c_str()), c.digest) << c.text.size();
    }
    EXPECT_EQ(sha1(nullptr), cases[0].digest);
    EXPECT_EQ(sha1("abc\0def"), cases[1].digest) << "the text ends at its NUL";
}

class UserIdCryptTest : public CommonTest {};

TEST_F(UserIdCryptTest, EachEncodingHasAFreshIvAndDecryptsToTheId)
{
    const std::string userId = "123456789";
    std::string a = UserIdCrypt::encode(userId);
    std::string b = UserIdCrypt::encode(userId);
    EXPECT_NE(a, b);
    for (const std::string& text : {a, b}) {
        EXPECT_EQ(text.find('\n'), std::string::npos);
        std::string raw = base64Decode(text);
        ASSERT_GT(raw.size(), 16u);
        std::string iv = raw.substr(0, 16);
        EXPECT_EQ(iv.find_first_not_of("0123456789abcdef"), std::string::npos) << iv;
        std::vector<uint8_t> plain;
        ASSERT_TRUE(shell::DeviceServices::aes128(1, std::vector<uint8_t>(raw.begin() + 16, raw.end()),
                                                  TestSettings::kRequestKey, iv, plain));
        EXPECT_EQ(std::string(plain.begin(), plain.end()), userId);
    }
    // It goes through the shell's user-id cipher, not the key-file one.
    EXPECT_EQ(shell::ShellBridge::callsTo("Crypt", "crypt_userid").size(), 2u);
    EXPECT_TRUE(shell::ShellBridge::callsTo("Crypt", "crypt").empty());
}

TEST_F(UserIdCryptTest, NoCipherGivesAnEmptyField)
{
    shell::ShellBridge::clear();
    EXPECT_EQ(UserIdCrypt::encode("123456789"), "");
}

} // namespace
