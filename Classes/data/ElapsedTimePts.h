#pragma once
// A points-over-time clock: one point per interval, counted from the stamina heal time the
// server last sent, faster while a stamina-recovery campaign runs. The save data keeps the
// player's stamina in one. Times are server seconds.

#include <cstdint>

class ElapsedTimePts {
public:
    ElapsedTimePts() = default;
    virtual ~ElapsedTimePts() = default;

    void initialize(int interval);  // seconds per point; points 0
    void setMaxPts(int n);
    int getModifiedMaxPts() const;
    int chkPts(int n) const;  // n held to 0 ... maximum

    // The stored points plus those recovered since the heal time, at most the maximum.
    int getPts() const;
    int getPtsForFixingPts(int p) const;
    int getPtsUpRemainTime() const;  // seconds to the next point
    void setPts(int n);
    void addPts(int n);
    void setLastModDate(int64_t t);  // negative: the stamina heal clock
    int64_t getLastModDate() const;
    int64_t getFullRecvMSecLeft() const;  // seconds until full, at least 0
    int64_t getFullRecvDate() const;

private:
    double secondsPerPoint() const;  // 0 when no point can recover
    int64_t elapsed() const;

    int m_interval = 0;
    int m_pts = 0;
    int m_maxPts = 0;
    int64_t m_lastModDate = -1;
};
