#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/CCClock.h"
#include "shell/audio/AudioKit.h"
#include "shell/audio/CriAtomKit.h"
#include "support/TestPaths.h"

using namespace shell;

namespace {

const std::string kSound = "Published-iOS/sound/Android/";

struct AudioKitTest : ::testing::Test {
    testing_support::TempDir assets;
    CriAtomExPlayerHn player = nullptr;

    void SetUp() override
    {
        AudioKit::reset();
        engine::Clock::reset();
        AudioKit::setAssetsFolder(assets.path());
        writeBank("preinstall.acb", {{"bg_0001", 0, 3000, false},
                                     {"bg_0023", 0, 60000, true},
                                     {"me_0004", 1, 2500, false},
                                     {"se_01", 1, 0, false}});
        CriAtomExConfig_ANDROID config;
        criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
        static const int activity = 0;
        criFs_EnableAssetsAccess_ANDROID(nullptr, const_cast<int*>(&activity));
        ASSERT_NE(load("preinstall"), nullptr);
        CriAtomExPlayerConfig pc;
        player = criAtomExPlayer_Create(&pc, nullptr, 0);
    }
    void TearDown() override
    {
        AudioKit::reset();
        engine::Clock::reset();
    }

    void writeBank(const std::string& name, const std::vector<CueSpec>& cues)
    {
        assets.write(kSound + name, AudioKit::formatBank(cues));
    }
    CriAtomExAcbHn load(const std::string& stem)
    {
        return criAtomExAcb_LoadAcbFile(nullptr, (kSound + stem + ".acb").c_str(), nullptr,
                                        (kSound + stem + ".awb").c_str(), nullptr, 0);
    }
    // One sound tick of 0.02 s, as the sound manager runs it.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            engine::Clock::advance(0.02);
            criAtomEx_ExecuteMain();
        }
    }
    void start(const char* cue, int64_t startMs = 0)
    {
        criAtomExPlayer_SetCueName(player, nullptr, cue);
        criAtomExPlayer_SetStartTime(player, startMs);
        criAtomExPlayer_Start(player);
    }
    CriAtomExPlayerStatus status() { return criAtomExPlayer_GetStatus(player); }
};

} // namespace

TEST_F(AudioKitTest, DownloadedBanksLoadUntilTheFirstMissingFile)
{
    struct Case {
        int present;  // banks 000 to present-1 exist
        int gap;      // a number left out, or -1
        int loaded;
    } cases[] = {{20, -1, 20}, {20, 5, 5}, {0, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        testing_support::TempDir folder;
        AudioKit::setAssetsFolder(folder.path());
        for (int i = 0; i < c.present; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "download_%03d.acb", i);
            if (i != c.gap) {
                folder.write(kSound + name, AudioKit::formatBank({{"se_d" + std::to_string(i), 1, 100, false}}));
            }
        }
        int count = 0;
        for (int i = 0; i < 256; ++i) {
            char stem[32];
            std::snprintf(stem, sizeof stem, "download_%03d", i);
            if (!load(stem)) {
                break;
            }
            ++count;
        }
        EXPECT_EQ(count, c.loaded);
    }
    // A file that is not a cue sheet fails like a missing one.
    assets.write(kSound + "broken.acb", "bg_0001,music,10\n");
    AudioKit::setAssetsFolder(assets.path());
    EXPECT_EQ(load("broken"), nullptr);
    EXPECT_FALSE(AudioKit::errors().empty());
}

TEST_F(AudioKitTest, CueInfoComesFromTheLoadedBanksTables)
{
    testing_support::TempDir cache;
    std::string path = cache.path() + kSound + "download_000.acb";
    cache.write(kSound + "download_000.acb", AudioKit::formatBank({{"me_0100", 1, 1800, false}}));
    ASSERT_NE(criAtomExAcb_LoadAcbFile(nullptr, path.c_str(), nullptr, nullptr, nullptr, 0), nullptr);

    CriAtomExCueInfo info;
    ASSERT_TRUE(criAtomExAcb_GetCueInfoByName(nullptr, "me_0100", &info));
    EXPECT_EQ(info.length, 1800);
    EXPECT_EQ(info.categories[0], 1);
    ASSERT_TRUE(criAtomExAcb_GetCueInfoByName(nullptr, "bg_0023", &info));
    EXPECT_EQ(info.categories[0], 0);
    EXPECT_FALSE(criAtomExAcb_GetCueInfoByName(nullptr, "me_9999", &info));
}

TEST_F(AudioKitTest, ACuePreparesThenPlaysAndEndsAtItsLengthOnTickedTime)
{
    start("bg_0001");
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PREP);
    engine::Clock::advance(1.0);  // time does not run while preparing
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 0);
    criAtomEx_ExecuteMain();
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYING);

    tick(100);  // 2 s
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 2000);
    criAtomExPlayer_Pause(player, CRI_TRUE);
    EXPECT_TRUE(criAtomExPlayer_IsPaused(player));
    tick(500);  // paused: 10 s pass, the cue stays at 2 s
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 2000);
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYING);
    criAtomExPlayer_Pause(player, CRI_FALSE);
    tick(49);
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYING);
    tick(1);  // 3.0 s reached
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYEND);
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 3000);
}

TEST_F(AudioKitTest, StartTimeIsHonouredAndLoopingCuesNeverEnd)
{
    start("bg_0023", 42000);
    tick();
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 42000);
    tick(50 * 30);  // 30 s: beyond the cue's 60 s length
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYING);
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 72000);
}

TEST_F(AudioKitTest, StopTakesEffectAtTheNextMainProcessingAndFreezesTheTime)
{
    start("me_0004");
    tick(11);
    criAtomExPlayer_Stop(player);
    EXPECT_NE(status(), CRIATOMEXPLAYER_STATUS_STOP);
    int calls = 0;
    while (status() != CRIATOMEXPLAYER_STATUS_STOP && calls < 10) {
        criAtomEx_ExecuteMain();
        ++calls;
    }
    EXPECT_EQ(calls, 1);
    engine::Clock::advance(5);
    EXPECT_EQ(criAtomExPlayer_GetTime(player), 200);

    // A cue of length 0 shows "playing" once, then ends.
    start("se_01");
    tick();
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYING);
    tick();
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_PLAYEND);
}

TEST_F(AudioKitTest, UnknownCuesAndInjectedFaultsReportError)
{
    start("bg_9999");
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_ERROR);
    criAtomExPlayer_Stop(player);
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_STOP);

    start("bg_0023");
    tick();
    AudioKit::injectError(0);
    EXPECT_EQ(status(), CRIATOMEXPLAYER_STATUS_ERROR);
}

TEST_F(AudioKitTest, VolumesAndCommandsAreRecordedPerPlayer)
{
    criAtomExPlayer_SetCueName(player, nullptr, "bg_0023");
    criAtomExPlayer_SetVolume(player, 0.4f);
    CriAtomExPlaybackId id = criAtomExPlayer_Start(player);
    tick();
    criAtomExPlayer_SetVolume(player, 0.1f);
    EXPECT_FLOAT_EQ(AudioKit::player(0).playbackVolume, 0.4f);  // applies to the next start only...
    criAtomExPlayer_Update(player, id);
    EXPECT_FLOAT_EQ(AudioKit::player(0).playbackVolume, 0.1f);  // ...unless the playback is updated

    std::vector<AudioKit::Call> volumes = AudioKit::callsTo("criAtomExPlayer_SetVolume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].player, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(volumes[0].value), 0.4f);
    std::vector<AudioKit::Call> starts = AudioKit::callsTo("criAtomExPlayer_Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, "bg_0023");
    EXPECT_EQ(AudioKit::player(0).cue, "bg_0023");

    criAtomExPlayer_Destroy(player);
    EXPECT_FALSE(AudioKit::player(0).exists);
    EXPECT_EQ(criAtomExPlayer_GetStatus(player), CRIATOMEXPLAYER_STATUS_ERROR);  // a destroyed handle
}

TEST_F(AudioKitTest, CallDescriptionsKeepZeroArgumentsAndShowFailedLoads)
{
    criAtomExPlayer_Pause(player, CRI_TRUE);
    criAtomExPlayer_Pause(player, CRI_FALSE);
    criAtomExPlayer_SetVolume(player, 0.f);
    std::vector<AudioKit::Call> pauses = AudioKit::callsTo("criAtomExPlayer_Pause");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].describe(), "criAtomExPlayer_Pause(player 0, 1)");
    EXPECT_EQ(pauses[1].describe(), "criAtomExPlayer_Pause(player 0, 0)");
    EXPECT_EQ(AudioKit::callsTo("criAtomExPlayer_SetVolume")[0].describe(), "criAtomExPlayer_SetVolume(player 0, 0)");

    assets.write(kSound + "broken.acb", "not,a,cue,table,at,all\n");
    EXPECT_EQ(load("missing"), nullptr);
    EXPECT_EQ(load("broken"), nullptr);
    criAtomEx_RegisterAcfFile(nullptr, "missing.acf", nullptr, 0);
    std::vector<AudioKit::Call> loads = AudioKit::callsTo("criAtomExAcb_LoadAcbFile");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].describe(), "criAtomExAcb_LoadAcbFile(" + kSound + "preinstall.acb + " + kSound +
                                       "preinstall.awb)");
    EXPECT_TRUE(loads[1].failed);
    EXPECT_EQ(loads[2].describe(), "criAtomExAcb_LoadAcbFile(" + kSound + "broken.acb + " + kSound +
                                       "broken.awb) -> failed");
    EXPECT_EQ(AudioKit::callsTo("criAtomEx_RegisterAcfFile")[0].describe(),
              "criAtomEx_RegisterAcfFile(missing.acf) -> failed");
}
