#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/support/base64.h"
#include "engine/support/md5.h"

using namespace engine;

TEST(Md5, KnownDigestsAsLowerCaseHex)
{
    const struct { std::string in; const char* hex; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {std::string(1000, 'x'), "398533d48111e9f664b1f64cb10c4b63"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(md5Hex(c.in), c.hex) << c.in.size();
        MD5Digest d = md5(c.in.data(), c.in.size());
        EXPECT_EQ(hexLower(d.data(), d.size()), c.hex);
    }
}

TEST(Base64, StandardAlphabetWithPaddingAndNoLineBreaks)
{
    const struct { std::string in; std::string out; } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\x00", 3), "+/8A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.in), c.out);
        char* out = nullptr;
        int n = base64Encode(reinterpret_cast<const unsigned char*>(c.in.data()), static_cast<unsigned>(c.in.size()), &out);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(std::string(out, static_cast<size_t>(n)), c.out);
        EXPECT_EQ(out[n], '\0');
        std::free(out);
    }
    const std::string encoded = base64Encode(std::string(100, 'a'));
    EXPECT_EQ(encoded.size(), 136u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
}
