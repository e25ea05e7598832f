#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "CommonTest.h"
#include "shell/DeviceServices.h"
#include "shell/ShellBridge.h"

namespace {

using testing_support::CommonTest;
using testing_support::TestSettings;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string lengthPrefixed(const std::string& text, uint32_t claimed)
{
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(claimed >> shift);
    }
    return out + text;
}

std::string lengthPrefixed(const std::string& text)
{
    return lengthPrefixed(text, static_cast<uint32_t>(text.size()));
}

// A key file as the client writes it: IV, then the ciphertext of the plaintext.
std::string keyFile(const std::string& plain, const std::string& iv = "0123456789abcdef")
{
    std::vector<uint8_t> cipher;
    shell::DeviceServices::aes128(0, std::vector<uint8_t>(plain.begin(), plain.end()), TestSettings::kFileKey, iv,
                                  cipher);
    return iv + std::string(cipher.begin(), cipher.end());
}

std::string decryptKeyFile(const std::string& file)
{
    std::vector<uint8_t> plain;
    shell::DeviceServices::aes128(1, std::vector<uint8_t>(file.begin() + 16, file.end()), TestSettings::kFileKey,
                                  file.substr(0, 16), plain);
    return std::string(plain.begin(), plain.end());
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool isLowerHex(const std::string& s)
{
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class KvCommonIdentityTest : public CommonTest {};

TEST_F(KvCommonIdentityTest, TheUserKeyFileRoundTripsAndHoldsIvAndCiphertextOfLengthPrefixedStrings)
{
    const std::string uuid = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    KvCommon::setUserId("123456789");
    KvCommon::m_userKeyData.second = uuid;
    ASSERT_TRUE(KvCommon::saveUserKeyData());

    std::string file = readFile(writablePath("001.bin"));
    ASSERT_GT(file.size(), 16u);
    EXPECT_TRUE(isLowerHex(file.substr(0, 16)));
    EXPECT_EQ(decryptKeyFile(file), lengthPrefixed("123456789") + lengthPrefixed(uuid));
    // 16 bytes of IV and the ciphertext the shell returned, nothing else.
    unsigned len = 0;
    std::string plain = lengthPrefixed("123456789") + lengthPrefixed(uuid);
    std::string iv = file.substr(0, 16);
    ASSERT_TRUE(KvCommon::AES128Encode(reinterpret_cast<const unsigned char*>(plain.data()),
                                       static_cast<unsigned>(plain.size()), TestSettings::kFileKey, iv.c_str(), &len));
    EXPECT_EQ(file.size(), 16u + len);

    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "123456789");
    EXPECT_EQ(KvCommon::getUUID(), uuid);

    // Each save draws a fresh IV; no temporary file is left behind.
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    EXPECT_NE(readFile(writablePath("001.bin")).substr(0, 16), iv);
    EXPECT_FALSE(exists(writablePath("001.bin.tmp")));
}

TEST_F(KvCommonIdentityTest, TheSessionFileRoundTripsAndAMissingOneReadsEmptyWithoutBeingCreated)
{
    EXPECT_EQ(KvCommon::loadSidData(), "");
    EXPECT_FALSE(exists(writablePath("010.bin")));

    ASSERT_TRUE(KvCommon::saveSidData("a1b2c3d4e5f6"));
    std::string file = readFile(writablePath("010.bin"));
    EXPECT_EQ(decryptKeyFile(file), lengthPrefixed("a1b2c3d4e5f6"));
    EXPECT_EQ(KvCommon::loadSidData(), "a1b2c3d4e5f6");
}

TEST_F(KvCommonIdentityTest, ABadKeyFileReadsAsNoUserId)
{
    const std::string good = keyFile(lengthPrefixed("123456789") + lengthPrefixed("uuid"));
    std::string flipped = good;
    flipped.back() = static_cast<char>(flipped.back() ^ 0x5a);
    const struct {
        const char* what;
        std::string bytes;
        bool sessionToo = true;  // also a bad session file
    } cases[] = {
        {"empty", ""},
        {"shorter than the IV", "0123456789abcde"},
        {"IV only", "0123456789abcdef"},
        {"ciphertext cut short", good.substr(0, good.size() - 1)},
        {"ciphertext damaged", flipped},
        {"user id longer than the plaintext", keyFile(lengthPrefixed("123", 1000) + lengthPrefixed("uuid"))},
        {"length prefix cut short", keyFile(std::string("\0\0", 2))},
        {"no UUID", keyFile(lengthPrefixed("123456789")), false},
        {"UUID length past the end", keyFile(lengthPrefixed("123456789") + lengthPrefixed("uuid", 0xffffffffu)), false},
        {"written with another key",
         [] {
             std::vector<uint8_t> cipher;
             std::string plain = lengthPrefixed("1") + lengthPrefixed("2");
             shell::DeviceServices::aes128(0, std::vector<uint8_t>(plain.begin(), plain.end()), "AnotherKey012345",
                                           "0123456789abcdef", cipher);
             return "0123456789abcdef" + std::string(cipher.begin(), cipher.end());
         }()},
    };
    for (const auto& c : cases) {
        host.writable().write("001.bin", c.bytes);
        host.writable().write("010.bin", c.bytes);
        KvCommon::clearUserId();
        KvCommon::loadUserKeyData();
        EXPECT_EQ(KvCommon::getUserId(), "") << c.what;
        EXPECT_EQ(KvCommon::getUUID(), "") << c.what;
        if (c.sessionToo) {
            EXPECT_EQ(KvCommon::loadSidData(), "") << c.what;
        }
    }

    // The good file, for contrast, and a bad one leaves a loaded record as it was.
    host.writable().write("001.bin", good);
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "123456789");
    host.writable().write("001.bin", flipped);
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "123456789");
}

TEST_F(KvCommonIdentityTest, AFailedSaveReportsFalseAndKeepsTheOldFile)
{
    KvCommon::setUserId("111");
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    const std::string old = readFile(writablePath("001.bin"));
    KvCommon::setUserId("222");

    // The shell's cipher is missing.
    shell::ShellBridge::remove("Crypt", "crypt", "(I[BLjava/lang/String;Ljava/lang/String;)[B");
    EXPECT_FALSE(KvCommon::saveUserKeyData());
    EXPECT_FALSE(KvCommon::saveSidData("sid"));
    EXPECT_EQ(readFile(writablePath("001.bin")), old);
    shell::DeviceServices::install();

    // The temporary file cannot be created.
    ASSERT_EQ(mkdir(writablePath("001.bin.tmp").c_str(), 0755), 0);
    EXPECT_FALSE(KvCommon::saveUserKeyData());
    EXPECT_EQ(readFile(writablePath("001.bin")), old);

    // Without the key the file is not written either.
    rmdir(writablePath("001.bin.tmp").c_str());
    KvSettings::reset();
    KvSettings::set(KvSetting::ScramblerOffset, int64_t{5});
    EXPECT_FALSE(KvCommon::saveUserKeyData());
    EXPECT_EQ(readFile(writablePath("001.bin")), old);
}

TEST_F(KvCommonIdentityTest, RecordOperations)
{
    KvCommon::setUserId("42");
    KvCommon::calcUUID();
    EXPECT_EQ(KvCommon::getUUID(), "00000000-0000-4000-8000-000000000001");  // the shell's first UUID
    EXPECT_EQ(KvCommon::generateUUID(), "00000000-0000-4000-8000-000000000002");
    EXPECT_EQ(KvCommon::getUUID(), "00000000-0000-4000-8000-000000000001");

    ASSERT_TRUE(KvCommon::saveUserKeyData());
    KvCommon::deleteUserId();
    EXPECT_FALSE(exists(writablePath("001.bin")));
    EXPECT_EQ(KvCommon::getUserId(), "42");  // the record in memory stays

    KvCommon::clearUserId();
    EXPECT_EQ(KvCommon::getUserId(), "");
    EXPECT_EQ(KvCommon::getUUID(), "");
    KvCommon::loadUserKeyData();  // no file: the record stays empty
    EXPECT_EQ(KvCommon::getUserId(), "");
}

TEST_F(KvCommonIdentityTest, TransferMarkersAndServerSwitches)
{
    EXPECT_FALSE(KvCommon::isDuringTransition());
    EXPECT_FALSE(KvCommon::isDuringTransitionB());
    host.writable().write("009b.bin", "");
    EXPECT_FALSE(KvCommon::isDuringTransition());
    EXPECT_TRUE(KvCommon::isDuringTransitionB());
    host.writable().write("009.bin", "");
    EXPECT_TRUE(KvCommon::isDuringTransition());

    EXPECT_EQ(KvCommon::getServerMode(), 0);
    EXPECT_EQ(KvCommon::getZepEnv(), 0);
    EXPECT_EQ(KvCommon::getAddressFlag(), 0);
    KvCommon::setServerMode(2);
    KvCommon::setZepEnv(1);
    KvCommon::setAddressFlag(1);
    EXPECT_EQ(KvCommon::getServerMode(), 2);
    EXPECT_EQ(KvCommon::getZepEnv(), 1);
    EXPECT_EQ(KvCommon::getAddressFlag(), 1);
}

TEST_F(KvCommonIdentityTest, DeviceStringsComeFromTheShellUnchanged)
{
    shell::DeviceServices::State& s = shell::DeviceServices::state();
    s.modelName = "SC-06D";
    const struct {
        std::string (*get)();
        std::string expected;
    } cases[] = {
        {KvCommon::getMacAddress, s.macAddress},     {KvCommon::getSensor, s.sensor},
        {KvCommon::getFingerprint, s.fingerprint},   {KvCommon::getUseragent, s.useragent},
        {KvCommon::getVersionString, s.versionName}, {KvCommon::getAppliVersionString, s.versionName},
        {KvCommon::getOSVersionString, s.osVersion}, {KvCommon::getDeviceString, "SC-06D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.expected);
    }
}

} // namespace
