#pragma once
// Stored user settings: bool, int and string values by key. Every set is kept at once, as
// the device does, in the file "UserDefault.xml" of the writable folder (or, with file
// persistence off, in a process-wide store), so a new settings object reads it back.
// Each flush is recorded with the values it saw, for tests.

#include <map>
#include <string>
#include <vector>

namespace engine {

class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();  // the next shared object loads the stored values again

    // Off: values live in memory for the process and no file is written (default on).
    static void setFilePersistence(bool on);
    // Forgets the in-memory store of the non-persistent mode (between tests).
    static void clearMemoryStore();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setStringForKey(const char* key, const std::string& value);
    void flush();

    static std::string getXMLFilePath();  // the settings file in the writable folder
    static bool isXMLFileExist();

    // Test view: the values as flushed, one record per flush, oldest first.
    const std::vector<std::map<std::string, std::string>>& flushes() const { return m_flushes; }

private:
    CCUserDefault();
    bool lookup(const char* key, std::string& value) const;
    void store(const char* key, const std::string& value);
    void save() const;

    std::map<std::string, std::string> m_values;
    std::vector<std::map<std::string, std::string>> m_flushes;
};

} // namespace engine
