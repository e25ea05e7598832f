#pragma once
// Lets one button action through at a time: the first restraint holds its key and every
// other is refused until release. Keys are compared by address.

#include <map>

class ButtonControler {
public:
    static bool restraint(const char* key);  // true and held when no key is held
    static void release(const char* key);    // releases every held key, whichever is given
    static void insertKey(const char* key);
    static void eraseKey(const char* key);
    static bool findKey(const char* key);
    static int count();

    static std::map<const char*, int> button_controler;
    static int button_count;
};
