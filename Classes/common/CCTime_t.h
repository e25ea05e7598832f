#pragma once
// One time value (Unix seconds as the server sends them) boxed as an engine object, so that a
// time can stand in an engine dictionary. Shared, not copied, when a dictionary is copied.

#include "engine/base/CCObject.h"

class CCTime_t : public engine::CCObject {
public:
    explicit CCTime_t(long t) : m_time(t) {}
    static CCTime_t* create(long t);
    long getTime() const { return m_time; }
    void setTime(long t) { m_time = t; }

private:
    long m_time;
};
