#pragma once
// A jingle playing for one second: a sound bank with "me_0004" written into the folder, the
// sound kit pointed at it and the jingle started. The folder must outlive the jingle, and the
// test resets the sound state afterwards (CriManager::resetState).

#include <string>

#include "common/CriManager.h"
#include "shell/audio/AudioKit.h"
#include "support/TestPaths.h"

namespace ccb_test {

inline void startJingle(testing_support::TempDir& assets)
{
    using shell::AudioKit;
    const std::string folder = "Published-iOS/sound/Android/";
    AudioKit::setAssetsFolder(assets.path());
    assets.write(folder + "quorvath.acf", "acf");
    assets.write(folder + "preinstall.acb", AudioKit::formatBank({{"me_0004", 0, 1000, false}}));
    assets.write(folder + "preinstall.awb", "awb");
    CriManager::sharedCriManager()->initializeADX();
    CriManager::sharedCriManager()->playADXME("me_0004", false, 0.f);
}

} // namespace ccb_test
