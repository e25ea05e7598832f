#pragma once
// The registry of the game's own scene-file node classes: a fixed table of the class names
// scene files may record, each with a loader of its class, registered at launch with the
// engine's shared node-loader library (the first registration of a name wins). The registry
// object holds no state: registering and unregistering work on the table and the engine's
// library alone.

namespace engine {
class CCNodeLoader;
}

struct CCBCustomClassEntry {
    const char* name;              // as a scene file records the class
    engine::CCNodeLoader* loader;  // of the entry's loader class
};

// Without the debug tools the developer scenes and their lists have no entry.
#ifdef GAME_DEBUG_TOOLS
constexpr int kCustomClassEntryCount = 448;
#else
constexpr int kCustomClassEntryCount = 435;
#endif
extern CCBCustomClassEntry g_CustomClassEntry[kCustomClassEntryCount];

class CCBCustomClassLoaderLibrary {
public:
    CCBCustomClassLoaderLibrary();
    ~CCBCustomClassLoaderLibrary();

    // Made on the first call.
    static CCBCustomClassLoaderLibrary* sharedCustomClassLoaderLibrary();
    // Destroys the shared object; the registrations stay.
    static void purgeSharedCustomClassLoaderLibrary();

    // Every entry, in table order; a name registered before keeps its loader.
    void registerCustomClassLoader();
    // Every entry's name, in table order; a name that is not registered is passed over.
    void unregisterCustomClassLoader();

    static CCBCustomClassLoaderLibrary* m_SharedCustomClassLoaderLibrary;
};
