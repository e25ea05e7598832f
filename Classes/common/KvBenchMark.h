#pragma once
// Named stopwatch entries for measuring code during development: the processor clock at
// start, kept by name until cleared. Nothing in the game calls it.

#include <map>
#include <string>

class KvBenchMark {
public:
    static void start(const char* name);  // replaces an earlier entry
    static void end(const char* name);    // looks the entry up (0 when it was never started); reports nothing
    static void clear(const char* name);
    static void allclear();

    static std::map<std::string, long> m_startTimeTbl;
};
