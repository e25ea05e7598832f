#pragma once
// The game's application object: the engine launches it once the renderer exists, and tells it
// when the app goes to the background and comes back. Beside it stand the native entry points
// of the publisher SDK's login glue and of the activity's finish.

#include "engine/core/CCApplication.h"

class MyStoreHandler;

class GameApplication : public engine::CCApplication {
public:
    GameApplication();
    ~GameApplication() override;  // shuts the sound runtime down

    // Sets up the view, resolution and search paths, registers the scene-file loaders, loads
    // the options, sound and user key, and opens the first scene. Always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Tell the running scene (its first child, when that is a scene layer) that the app left
    // or regained the active state.
    virtual void applicationWillResignActive();
    void applicationDidBecomeActive() override;
    virtual void startStoreHandler();  // nothing in this build

    // Hands the shell the platform glue's application maker and the native entry points of
    // the publisher SDK's login and of the activity. Runs when the library loads; tests call
    // it again.
    static void registerEntryPoints();

    // Set on return to the foreground when the game's sound stayed paused because another
    // app plays music.
    static bool stopFlagByMusic;

private:
    MyStoreHandler* m_storeHandler = nullptr;  // stays null: startStoreHandler sets none
};
