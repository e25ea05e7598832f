#include "common/KvBenchMark.h"

#include "engine/base/CCClock.h"

std::map<std::string, long> KvBenchMark::m_startTimeTbl;

void KvBenchMark::start(const char* name)
{
    m_startTimeTbl[name ? name : ""] = engine::Clock::processClock();
}

void KvBenchMark::end(const char* name)
{
    (void)m_startTimeTbl[name ? name : ""];
}

void KvBenchMark::clear(const char* name)
{
    m_startTimeTbl.erase(name ? name : "");
}

void KvBenchMark::allclear()
{
    m_startTimeTbl.clear();
}
