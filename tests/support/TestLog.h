#pragma once
// Helpers for reading the captured engine and device logs in tests.

#include <string>

#include "engine/base/CCLog.h"

namespace testing_support {

// Clears the captured log for the life of the object and clears it again afterwards.
class ScopedLogCapture {
public:
    ScopedLogCapture() { engine::Log::clear(); }
    ~ScopedLogCapture() { engine::Log::clear(); }
    bool contains(const std::string& fragment, engine::LogLevel minLevel = engine::LogLevel::Verbose) const
    {
        return engine::Log::contains(fragment, minLevel);
    }
};

} // namespace testing_support
