#pragma once
// A fresh headless engine for one test: director with a design size, virtual clock at a fixed
// wall time, captured log, frame ticking and input injection.

#include "engine/engine.h"
#include "support/TestPaths.h"

namespace testing_support {

struct HostOptions {
    engine::CCSize design{320, 480};
    engine::CCSize frame{320, 480};
    int64_t wallClockMillis = 1767225600000LL;  // 2026-01-01 00:00:00 UTC
    int timeZoneOffset = 9 * 3600;
};

class TestHost {
public:
    explicit TestHost(const HostOptions& options = HostOptions());
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    engine::CCDirector* director() const { return engine::CCDirector::sharedDirector(); }
    const TempDir& writable() const { return m_writable; }

    // Runs the scene as the first scene and ticks once so it enters.
    void runScene(engine::CCScene* scene);
    void tick(int frames = 1, float dt = 1.f / 60.f);
    // Ticks 1/60 s frames until the given virtual seconds have passed.
    void advance(float seconds);

    // Input in GL coordinates.
    void tap(const engine::CCPoint& p, int id = 1);
    void drag(const engine::CCPoint& from, const engine::CCPoint& to, int steps = 4, int id = 1);
    void pressBack() { engine::TouchInput::pressBack(); }

private:
    TempDir m_writable;
};

} // namespace testing_support
