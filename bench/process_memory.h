#pragma once
// The process's memory as the kernel counts it, for the benchmarks' peaks.

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Resident size now (megabytes).
inline double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident high-water mark since the last resetPeak (VmHWM, megabytes).
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;  // kilobytes
        }
    }
    return 0.0;
}

// Hands freed memory back and lets the high-water mark start again from the current size, so
// that it measures what follows. Returns the resident size it starts from.
inline double resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentMegabytes();
}
