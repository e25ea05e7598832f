#pragma once
// A launched game application over the sample resource pack (its scene files made from the
// descriptions in resources/scenes, as the build makes them) with a small sound project, for
// the tests of start-up and the lifecycle.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CommonTest.h"
#include "common/CriManager.h"
#include "common/GameApplication.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFileJson.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/audio/AudioKit.h"

namespace testing_support {

class LaunchTest : public CommonTest {
protected:
    LaunchTest()
    {
        engine::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
        writeSampleScenes();
        const std::string sound = "Published-iOS/sound/Android/";
        resources.write(sound + "quorvath.acf", "sound project\n");
        resources.write(sound + "preinstall.acb",
                        shell::AudioKit::formatBank({{"bg_0023", 0, 60000, true}, {"se_00001", 1, 300, false}}));
        resources.write(sound + "preinstall.awb", "");
        engine::CCFileUtils::sharedFileUtils()->setResourceRoot(resources.path());
        shell::AudioKit::setAssetsFolder(resources.path());
    }
    ~LaunchTest() override
    {
        app.reset();  // shuts the sound kit down while it is still there
        engine::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
    }

    void writeSampleScenes()
    {
        namespace fs = std::filesystem;
        const fs::path descriptions = fs::path(sourceDir()) / "resources" / "scenes";
        for (const auto& entry : fs::recursive_directory_iterator(descriptions)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            engine::SceneFileWriter file;
            std::string error;
            ASSERT_TRUE(engine::sceneDocumentFromJson(text, file.document(), error)) << error;
            fs::path target = fs::relative(entry.path(), descriptions).replace_extension(".ccbi");
            const std::vector<unsigned char> bytes = file.bytes();
            resources.write(target.string(), std::string(bytes.begin(), bytes.end()));
        }
    }

    // Launches and ticks once, so the first scene is running.
    void launch()
    {
        app = std::make_unique<GameApplication>();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        host.tick();
    }

    // The running scene's first child, if any.
    static engine::CCNode* runningLayer()
    {
        engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) {
            return nullptr;
        }
        return static_cast<engine::CCNode*>(scene->getChildren()->objectAtIndex(0));
    }

    TempDir resources;
    std::unique_ptr<GameApplication> app;
};

} // namespace testing_support
