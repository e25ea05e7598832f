#pragma once
// The application delegate the host drives: launch once, then background and foreground; the
// host tells it it became active again right after each foreground callback.

namespace engine {

class CCApplication {
public:
    CCApplication();
    virtual ~CCApplication();
    static CCApplication* sharedApplication();  // the instance alive now, or null

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationDidBecomeActive() {}

    void setAnimationInterval(double interval);
};

} // namespace engine
