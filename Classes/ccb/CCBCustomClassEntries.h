#pragma once
// The parts of the loader table (CCBCustomClassLoaderLibrary.cpp), each compiled on its own:
// each part's entries in table order.

#include <vector>

#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "engine/ccb/CCNodeLoader.h"

std::vector<CCBCustomClassEntry> customClassSceneEntries();      // scene/SceneClassEntries.cpp
std::vector<CCBCustomClassEntry> customClassScenePartEntries();  // sceneparts/ScenePartClassEntries.cpp

// The table keeps a reference of its own to every loader: a loader then never depends on the
// autorelease pool's first drain, and the table stays valid after its names are unregistered.
engine::CCNodeLoader* keepCustomClassLoader(engine::CCNodeLoader* loader);

#define CCB_ENTRY(CLASS) {#CLASS, keepCustomClassLoader(CLASS##Loader::loader())}
#define CCB_ENTRY_AS(NAME, LOADER) {NAME, keepCustomClassLoader(LOADER::loader())}
