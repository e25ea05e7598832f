#include "engine/platform/CCUserDefault.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCPlistReader.h"

namespace engine {

namespace {

CCUserDefault* s_shared = nullptr;
bool s_filePersistence = true;

std::map<std::string, std::string>& memoryStore()
{
    static auto* store = new std::map<std::string, std::string>();
    return *store;
}

std::string escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string toPlist(const std::map<std::string, std::string>& values)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& kv : values) {
        xml += "\t<key>" + escapeXml(kv.first) + "</key>\n\t<string>" + escapeXml(kv.second) + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

// Written to a temporary file and renamed over the old one, so a failed write keeps the old file.
bool writeAtomically(const std::string& path, const std::string& bytes)
{
    const std::string tmp = path + ".tmp";
    FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace

CCUserDefault* CCUserDefault::sharedUserDefault()
{
    if (!s_shared) {
        s_shared = new CCUserDefault();
    }
    return s_shared;
}

void CCUserDefault::purgeSharedUserDefault()
{
    delete s_shared;
    s_shared = nullptr;
}

void CCUserDefault::setFilePersistence(bool on) { s_filePersistence = on; }

void CCUserDefault::clearMemoryStore() { memoryStore().clear(); }

CCUserDefault::CCUserDefault()
{
    if (!s_filePersistence) {
        m_values = memoryStore();
        return;
    }
    if (!isXMLFileExist()) {
        return;
    }
    auto* dict = dynamic_cast<CCDictionary*>(CCPlistReader::readFile(getXMLFilePath()));
    if (!dict) {
        Log::write(LogLevel::Warn, "engine", "unreadable settings file; starting empty");
        return;
    }
    for (const std::string& key : dict->keys()) {
        if (auto* s = dynamic_cast<CCString*>(dict->objectForKey(key))) {
            m_values[key] = s->m_sString;
        }
    }
}

std::string CCUserDefault::getXMLFilePath()
{
    return CCFileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
}

bool CCUserDefault::isXMLFileExist()
{
    return CCFileUtils::sharedFileUtils()->isFileExist(getXMLFilePath());
}

bool CCUserDefault::lookup(const char* key, std::string& value) const
{
    auto it = key ? m_values.find(key) : m_values.end();
    if (it == m_values.end()) {
        return false;
    }
    value = it->second;
    return true;
}

bool CCUserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    std::string v;
    return lookup(key, v) ? v == "true" : defaultValue;
}

int CCUserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    std::string v;
    return lookup(key, v) ? std::atoi(v.c_str()) : defaultValue;
}

std::string CCUserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    std::string v;
    return lookup(key, v) ? v : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* key, bool value) { store(key, value ? "true" : "false"); }

void CCUserDefault::setIntegerForKey(const char* key, int value) { store(key, std::to_string(value)); }

void CCUserDefault::setStringForKey(const char* key, const std::string& value) { store(key, value); }

void CCUserDefault::store(const char* key, const std::string& value)
{
    if (!key) {
        return;
    }
    m_values[key] = value;
    save();
}

void CCUserDefault::save() const
{
    if (!s_filePersistence) {
        memoryStore() = m_values;
        return;
    }
    if (!writeAtomically(getXMLFilePath(), toPlist(m_values))) {
        Log::write(LogLevel::Error, "engine", "cannot write the settings file");
    }
}

void CCUserDefault::flush()
{
    save();
    m_flushes.push_back(m_values);
}

} // namespace engine
