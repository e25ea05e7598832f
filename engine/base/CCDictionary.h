#pragma once
// A dictionary with string keys that retains its values; keys walk in insertion order.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCArray;
class CCString;

class CCDictionary : public CCObject {
public:
    CCDictionary() = default;
    ~CCDictionary() override;
    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* other);  // shares the values
    // Root dict of a property-list file (engine/platform/CCPlistReader.cpp); empty when unreadable.
    static CCDictionary* createWithContentsOfFile(const char* fileName);

    void setObject(CCObject* object, const std::string& key);  // the old value is released
    CCObject* objectForKey(const std::string& key) const;      // null when absent
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    unsigned int count() const { return static_cast<unsigned int>(m_keys.size()); }
    const std::vector<std::string>& keys() const { return m_keys; }
    CCArray* allKeys() const;  // autoreleased array of CCString

    // Typed reads; a missing key or another kind of value yields the default.
    const CCString* valueForKey(const std::string& key) const;  // an empty string when absent
    std::string stringForKey(const std::string& key, const std::string& def = "") const;
    int intForKey(const std::string& key, int def = 0) const;
    double doubleForKey(const std::string& key, double def = 0) const;
    bool boolForKey(const std::string& key, bool def = false) const;

private:
    std::unordered_map<std::string, CCObject*> m_map;
    std::vector<std::string> m_keys;
};

// Walks the keys of a dictionary in order: CCDICT_FOREACH(dict, key) { ... }
#define CCDICT_FOREACH_KEY(__dict__, __key__) \
    if (__dict__)                             \
        for (const std::string& __key__ : std::vector<std::string>((__dict__)->keys()))

} // namespace engine
