#pragma once
// A sound bank with the named cues for a scene test, loaded into the sound manager for the
// test's life, and the jingle that is playing.

#include <string>
#include <vector>

#include "common/CriManager.h"
#include "shell/audio/AudioKit.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

namespace ccb_test {

class TestSoundBank {
public:
    explicit TestSoundBank(const std::vector<shell::CueSpec>& cues)
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank(cues));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
    }
    ~TestSoundBank() { CriManager::resetState(); }
    TestSoundBank(const TestSoundBank&) = delete;
    TestSoundBank& operator=(const TestSoundBank&) = delete;

    // Ticks with the sound manager's processing pumped, as the scenes' sound schedule does.
    static void advance(testing_support::TestHost& host, float seconds)
    {
        for (float t = 0.f; t < seconds; t += 0.02f) {
            host.advance(0.02f);
            CriManager::sharedCriManager()->exec(0.02f);
        }
    }
    // The jingle ("me_...") a player is playing now, or "".
    static std::string jinglePlaying()
    {
        for (int i = 0; i < shell::AudioKit::playerCount(); ++i) {
            const shell::AudioKit::PlayerView p = shell::AudioKit::player(i);
            if (p.exists && p.cue.rfind("me_", 0) == 0 && p.status == CRIATOMEXPLAYER_STATUS_PLAYING) {
                return p.cue;
            }
        }
        return "";
    }

private:
    testing_support::TempDir assets;
};

} // namespace ccb_test
