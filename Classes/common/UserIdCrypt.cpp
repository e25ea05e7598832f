#include "common/UserIdCrypt.h"

#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "engine/support/base64.h"

std::string UserIdCrypt::encode(const std::string& userId)
{
    std::string iv = KvCommon::generateIvString();
    std::string key = KvSettings::getText(KvSetting::UserIdRequestKey);
    unsigned len = 0;
    auto cipher = KvCommon::AES128Encode_Userid(reinterpret_cast<const unsigned char*>(userId.data()),
                                                static_cast<unsigned>(userId.size()), key.c_str(), iv.c_str(), &len);
    if (!cipher) {
        return "";
    }
    std::string text = base64Encode(iv + std::string(reinterpret_cast<const char*>(cipher.get()), len));
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

std::string UserIdCrypt::base64Encode(const std::string& bytes)
{
    return engine::base64Encode(bytes);
}
