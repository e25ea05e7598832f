#pragma once
// Reads XML property lists into engine containers: dict -> CCDictionary, array -> CCArray,
// and every scalar (string, integer, real, date, data) -> the CCString of its text, with
// true and false as "1" and "0". Callers read numbers through the strings' value getters.

#include <cstddef>
#include <string>

namespace engine {

class CCObject;

class CCPlistReader {
public:
    // The root object (autoreleased), or null when the text is not a well-formed plist.
    static CCObject* readData(const char* xml, size_t length);
    // The same for a file, found through the file utilities' search paths.
    static CCObject* readFile(const std::string& fileName);
};

} // namespace engine
