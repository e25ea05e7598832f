#pragma once
// A fresh engine whose shared node-loader library holds only the engine's own loaders, and
// scene files read from what the test scene-file writer builds.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFileWriter.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace ccb_test {

// The class of an object as its source spells it.
inline std::string className(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : type.name();
}

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() { engine::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary(); }
    ~RegistryTest() override
    {
        CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
    }

    static engine::CCNodeLoaderLibrary* library() { return engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary(); }
    static void registerAll() { CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader(); }

    // The root of the file through the shared library (autoreleased), or null.
    static engine::CCNode* read(const engine::SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        auto* reader = new engine::CCBReader(library());
        engine::CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr,
                                                            engine::CCSize(320, 480));
        reader->release();
        return root;
    }
    static engine::CCNode* readRootNamed(const std::string& className)
    {
        return read(engine::SceneFileWriter(className));
    }

    testing_support::TestHost host;
    testing_support::ScopedLogCapture log;
};

} // namespace ccb_test
