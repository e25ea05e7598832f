#include "data/ElapsedTimePts.h"

#include <cmath>

#include "common/KvCommon.h"
#include "data/CampaignDataList.h"

void ElapsedTimePts::initialize(int interval)
{
    m_interval = interval;
    m_pts = 0;
}

void ElapsedTimePts::setMaxPts(int n)
{
    m_maxPts = n;
}

int ElapsedTimePts::getModifiedMaxPts() const
{
    return m_maxPts;
}

int ElapsedTimePts::chkPts(int n) const
{
    if (n > m_maxPts) {
        n = m_maxPts;
    }
    return n < 0 ? 0 : n;
}

double ElapsedTimePts::secondsPerPoint() const
{
    double rate = CampaignDataList::getStaminaHealCampaignRate();
    if (m_interval <= 0 || !(rate > 0)) {
        return 0;
    }
    return m_interval / rate;
}

// Seconds since the heal time the server sent; none before the server sent one.
int64_t ElapsedTimePts::elapsed() const
{
    int64_t base = KvCommon::m_staminaHealTime;
    return base > 0 ? KvCommon::getServerClock() - base : 0;
}

int ElapsedTimePts::getPts() const
{
    return getPtsForFixingPts(m_pts);
}

int ElapsedTimePts::getPtsForFixingPts(int p) const
{
    double step = secondsPerPoint();
    if (step <= 0) {
        return chkPts(p);
    }
    double pts = p + static_cast<double>(elapsed()) / step;
    // Held to the int range before the cast; chkPts then holds it to the maximum.
    pts = std::fmax(std::fmin(pts, 2147483647.0), -2147483648.0);
    return chkPts(static_cast<int>(pts));
}

int ElapsedTimePts::getPtsUpRemainTime() const
{
    auto step = static_cast<int64_t>(std::floor(secondsPerPoint()));
    if (step <= 0) {
        return 0;
    }
    int64_t into = elapsed() % step;
    if (into < 0) {
        into += step;
    }
    return static_cast<int>(step - into);
}

void ElapsedTimePts::setPts(int n)
{
    m_pts = chkPts(n);
    m_lastModDate = KvCommon::getStaminaHealClock();
}

void ElapsedTimePts::addPts(int n)
{
    setPts(getPts() + n);
}

void ElapsedTimePts::setLastModDate(int64_t t)
{
    m_lastModDate = t < 0 ? KvCommon::getStaminaHealClock() : t;
}

int64_t ElapsedTimePts::getLastModDate() const
{
    return m_lastModDate;
}

int64_t ElapsedTimePts::getFullRecvMSecLeft() const
{
    double left = (static_cast<double>(m_maxPts) - m_pts) * secondsPerPoint() -
                  static_cast<double>(KvCommon::getStaminaHealClock() - m_lastModDate);
    return left > 0 ? static_cast<int64_t>(left) : 0;
}

int64_t ElapsedTimePts::getFullRecvDate() const
{
    return KvCommon::getStaminaHealClock() + getFullRecvMSecLeft();
}
