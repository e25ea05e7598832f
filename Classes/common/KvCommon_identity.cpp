#include "common/KvCommon.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/FileUtil.h"
#include "common/KvSettings.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/KvCommon_objc.h"
#include "platform/android/pdkt.h"

namespace {

const char* const kUserKeyFile = "001.bin";
const char* const kSidFile = "010.bin";
const size_t kIvLength = 16;

std::string writablePath(const char* name)
{
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + name;
}

std::string cryptKey()
{
    return KvSettings::getText(KvSetting::UserIdCryptKey);
}

void appendLengthPrefixed(std::string& out, const std::string& text)
{
    auto n = static_cast<uint32_t>(text.size());
    out += static_cast<char>(n >> 24);
    out += static_cast<char>(n >> 16);
    out += static_cast<char>(n >> 8);
    out += static_cast<char>(n);
    out += text;
}

// Takes one big-endian u32 length and that many bytes from the plaintext at pos; false when
// the plaintext is shorter than it claims.
bool readLengthPrefixed(const std::string& plain, size_t& pos, std::string& out)
{
    if (plain.size() - pos < 4) {
        return false;
    }
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
        n = (n << 8) | static_cast<unsigned char>(plain[pos++]);
    }
    if (plain.size() - pos < n) {
        return false;
    }
    out = plain.substr(pos, n);
    pos += n;
    return true;
}

// The envelope: the 16-character IV and the AES-128 ciphertext of the plaintext. Written to
// a temporary file that replaces the old one only when complete.
bool writeKeyFile(const char* name, const std::string& plain)
{
    std::string iv = KvCommon::generateIvString();
    unsigned len = 0;
    auto cipher = KvCommon::AES128Encode(reinterpret_cast<const unsigned char*>(plain.data()),
                                         static_cast<unsigned>(plain.size()), cryptKey().c_str(), iv.c_str(), &len);
    if (!cipher) {
        return false;
    }
    std::string bytes = iv + std::string(reinterpret_cast<const char*>(cipher.get()), len);
    return FileUtil::writeFile(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// The decrypted plaintext; false when the file is missing, too short or does not decrypt.
bool readKeyFile(const char* name, std::string& plain)
{
    unsigned long size = 0;
    auto data = FileUtil::openFile(name, &size);
    if (!data || size < kIvLength) {
        return false;
    }
    std::string iv(reinterpret_cast<const char*>(data.get()), kIvLength);
    unsigned len = 0;
    auto decoded = KvCommon::AES128Decode(data.get() + kIvLength, static_cast<unsigned>(size - kIvLength),
                                          cryptKey().c_str(), iv.c_str(), &len);
    if (!decoded) {
        return false;
    }
    plain.assign(reinterpret_cast<const char*>(decoded.get()), len);
    return true;
}

} // namespace

std::string KvCommon::getUserId() { return m_userKeyData.first; }
void KvCommon::setUserId(const char* id) { m_userKeyData.first = id ? id : ""; }
std::string KvCommon::getUUID() { return m_userKeyData.second; }
std::string KvCommon::generateUUID() { return KvCommon_objc::generateUUID(); }
void KvCommon::calcUUID() { m_userKeyData.second = generateUUID(); }
std::string KvCommon::getDeviceId() { return pdkt::getCurrentDeviceId(); }

bool KvCommon::storeUserId(const std::string& id)
{
    const std::string previous = m_userKeyData.first;
    m_userKeyData.first = id;
    if (saveUserKeyData()) {
        return true;
    }
    m_userKeyData.first = previous;
    return false;
}

void KvCommon::clearUserId()
{
    m_userKeyData.first.clear();
    m_userKeyData.second.clear();
}

void KvCommon::loadUserKeyData()
{
    std::string plain;
    std::string userId;
    std::string uuid;
    size_t pos = 0;
    if (readKeyFile(kUserKeyFile, plain) && readLengthPrefixed(plain, pos, userId) &&
        readLengthPrefixed(plain, pos, uuid)) {
        m_userKeyData = {userId, uuid};
    }
}

bool KvCommon::saveUserKeyData()
{
    std::string plain;
    appendLengthPrefixed(plain, m_userKeyData.first);
    appendLengthPrefixed(plain, m_userKeyData.second);
    return writeKeyFile(kUserKeyFile, plain);
}

void KvCommon::deleteUserId()
{
    KvCommon_objc::removeFileByFullPath(writablePath(kUserKeyFile).c_str());
}

std::string KvCommon::loadSidData()
{
    std::string plain;
    std::string sid;
    size_t pos = 0;
    if (readKeyFile(kSidFile, plain) && readLengthPrefixed(plain, pos, sid)) {
        return sid;
    }
    return "";
}

bool KvCommon::saveSidData(std::string sid)
{
    std::string plain;
    appendLengthPrefixed(plain, sid);
    return writeKeyFile(kSidFile, plain);
}

bool KvCommon::isDuringTransition() { return FileUtil::isFileExist("009.bin"); }
bool KvCommon::isDuringTransitionB() { return FileUtil::isFileExist("009b.bin"); }

std::string KvCommon::getMacAddress() { return KvCommon_objc::getMacAddress(); }
std::string KvCommon::getSensor() { return KvCommon_objc::getSensor(); }
std::string KvCommon::getFingerprint() { return KvCommon_objc::getFingerprint(); }
std::string KvCommon::getUseragent() { return KvCommon_objc::getUseragent(); }
std::string KvCommon::getVersionString() { return KvCommon_objc::getVersionString(); }
std::string KvCommon::getAppliVersionString() { return KvCommon_objc::getVersionString(); }
std::string KvCommon::getOSVersionString() { return KvCommon_objc::getOSVersionString(); }
std::string KvCommon::getDeviceString() { return KvCommon_objc::getDeviceString(); }
