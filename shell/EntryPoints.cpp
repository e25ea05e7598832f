#include "shell/EntryPoints.h"

#include "engine/base/CCLog.h"

namespace shell {

namespace detail {

std::mutex& entryPointMutex()
{
    static std::mutex* m = new std::mutex();
    return *m;
}

EntryPointTable& entryPointTable()
{
    static EntryPointTable* t = new EntryPointTable();
    return *t;
}

void logMissingEntryPoint(const char* name)
{
    engine::Log::writef(engine::LogLevel::Warn, "Shell", "entry point %s is not registered", name);
}

} // namespace detail

void EntryPoints::clear()
{
    std::lock_guard<std::mutex> lock(detail::entryPointMutex());
    detail::entryPointTable() = EntryPointTable();
}

} // namespace shell
