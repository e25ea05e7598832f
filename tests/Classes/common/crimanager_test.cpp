// The sound manager over the sound kit stand-in: volumes from the table, bank loading, the
// music fader with its queued cue and resume positions, and jingles.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/CriManager.h"
#include "shell/audio/AudioKit.h"
#include "support/GameDataTest.h"
#include "support/ScopedShell.h"

namespace {

using shell::AudioKit;
using shell::CueSpec;

const char* const kFolder = "Published-iOS/sound/Android/";
const int kBgm = 0;
const int kMe = 2;

class CriManagerTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        CriManager::resetState();
        AudioKit::setAssetsFolder(assets.path());
        assets.write(std::string(kFolder) + "quorvath.acf", "acf");
        writeBank("preinstall", {{"bg_0023", 0, 600000, true},
                                 {"bg_0001", 0, 600000, true},
                                 {"me_0004", 0, 1000, false},
                                 {"se_0001", 1, 300, false},
                                 {"se_tiny", 1, 300, false}});
        res.write(std::string(kFolder) + "sound_volume_data.csv", "bg_0023,50\r\nse_tiny,0.5\nbg_0001,100");
        options().bgmVolume = 100;
        options().seVolume = 100;
    }
    void TearDown() override { CriManager::resetState(); }

    void writeBank(const std::string& name, const std::vector<CueSpec>& cues)
    {
        assets.write(std::string(kFolder) + name + ".acb", AudioKit::formatBank(cues));
        assets.write(std::string(kFolder) + name + ".awb", "awb");
    }
    SaveOptionData& options() { return save()->getSaveOptionData(); }
    CriManager* sound() { return CriManager::sharedCriManager(); }
    // One 0.02 s frame: the clock moves, then the manager's tick.
    void frame()
    {
        host.tick(1, 0.02f);
        sound()->exec(0.02f);
    }
    // Frames until the condition holds; the number of frames, or -1 after 30 s.
    int framesUntil(const std::function<bool()>& done)
    {
        for (int n = 0; n < 1500; ++n) {
            if (done()) {
                return n;
            }
            frame();
        }
        return -1;
    }
    AudioKit::PlayerView bgm() { return AudioKit::player(kBgm); }
    AudioKit::PlayerView me() { return AudioKit::player(kMe); }

    testing_support::TempDir assets;
    testing_support::ScopedShell shell;
};

TEST_F(CriManagerTest, VolumesComeFromTheTableAndTheSettings)
{
    sound()->initializeADX();
    options().bgmVolume = 80;
    EXPECT_FLOAT_EQ(sound()->getVolume("bg_0023"), 0.4f);
    options().seVolume = 1;
    EXPECT_FLOAT_EQ(sound()->getVolume("se_tiny"), 0.01f);  // not 0.00005
    options().seVolume = 100;
    EXPECT_FLOAT_EQ(sound()->getVolume("se_0001"), 0.4f);  // not in the table
    options().bgmVolume = 0;
    options().seVolume = 0;
    for (const char* cue : {"bg_0023", "se_tiny", "se_0001"}) {
        EXPECT_EQ(sound()->getVolume(cue), 0.f) << cue;
    }
    options().seVolume = 100;
    sound()->setOtherApplicationPlaying(true);
    EXPECT_EQ(sound()->getVolume("se_0001"), 0.f);
    EXPECT_EQ(sound()->getMELength("me_0004"), 1000);
    EXPECT_EQ(sound()->getMELength("me_none"), 0);
}

TEST_F(CriManagerTest, DownloadedBanksLoadUpToTheFirstGap)
{
    for (int i = 0; i < 20; ++i) {
        if (i != 5) {
            writeBank(engine::stringWithFormat("download_%03d", i), {{"se_d" + std::to_string(i), 1, 100, false}});
        }
    }
    sound()->initializeADX();
    std::vector<std::string> banks = AudioKit::loadedBanks();
    ASSERT_EQ(banks.size(), 6u);  // the pre-installed bank and 000 to 004
    EXPECT_EQ(banks.back(), std::string(kFolder) + "download_004.acb");

    // A bank downloaded later into the writable folder joins, with its volume rows.
    testing_support::TempDir unused;
    std::string cached = std::string(kFolder) + "download_000.acb";
    host.writable().write(cached, AudioKit::formatBank({{"se_new", 1, 100, false}}));
    host.writable().write(std::string(kFolder) + "download_000.awb", "awb");
    EXPECT_EQ(sound()->addAcb("download_000.acb", "download_000.awb"), 1);
    EXPECT_EQ(AudioKit::loadedBanks().size(), 7u);
    EXPECT_EQ(sound()->addAcb("missing.acb", "missing.awb"), 0);
}

TEST_F(CriManagerTest, MusicFadesOutToTheQueuedCueAndResumesWhereItStopped)
{
    sound()->initializeADX();
    sound()->playADXBGM("bg_0023", true, 1.0f);
    ASSERT_EQ(framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; }), 1);
    EXPECT_FLOAT_EQ(bgm().volume, 0.5f);
    AudioKit::clearCalls();
    sound()->playADXBGM("bg_0023", true, 1.0f);  // already playing: nothing
    EXPECT_TRUE(AudioKit::callsTo("criAtomExPlayer_SetCueName").empty());

    host.tick(1, 2.0f);  // two seconds of music
    sound()->playADXBGM("bg_0001", true, 1.0f);
    frame();
    frame();
    EXPECT_LT(bgm().volume, 0.5f);
    EXPECT_EQ(bgm().cue, "bg_0023");
    int frames = framesUntil([this] { return bgm().cue == "bg_0001"; });
    EXPECT_NEAR(frames, 49, 2);  // about 1.0 s of fading
    EXPECT_LE(framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; }), 1);
    EXPECT_FLOAT_EQ(bgm().volume, 1.0f);
    EXPECT_LE(bgm().timeMs, 40);

    // Back to the first cue without restart: from where it stopped, fading in over 0.7 s.
    sound()->playADXBGM("bg_0023", false, 0.1f);
    ASSERT_GT(framesUntil([this] { return bgm().cue == "bg_0023"; }), 0);
    EXPECT_EQ(bgm().volume, 0.f);
    EXPECT_LE(framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; }), 1);
    // It stopped once its fade-out ended, 2 s plus about 1 s of fading in.
    EXPECT_GE(bgm().timeMs, 3000);
    EXPECT_LT(bgm().timeMs, 3200);
    int fadeIn = framesUntil([this] { return std::fabs(bgm().volume - 0.5f) < 1e-6; });
    EXPECT_NEAR(fadeIn, 36, 2);  // 0.7 s plus the frame that enters the fade-in
}

TEST_F(CriManagerTest, StopWithoutFadeStopsOnTheNextTicks)
{
    sound()->initializeADX();
    sound()->playADXBGM("bg_0023", true, 1.0f);
    framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; });
    sound()->stopADXBGM(0.f);
    EXPECT_LE(framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_STOP; }), 4);
    EXPECT_FALSE(sound()->playingBGM());
}

TEST_F(CriManagerTest, JingleInterruptsTheMusicAndBringsItBackUnlessAsked)
{
    for (bool stopsBgm : {false, true}) {
        CriManager::resetState();
        AudioKit::reset();
        AudioKit::setAssetsFolder(assets.path());
        sound()->initializeADX();
        sound()->playADXBGM("bg_0023", true, 1.0f);
        framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; });
        host.tick(1, 3.0f);
        sound()->playADXME("me_0004", stopsBgm, 0.2f);
        int fade = framesUntil([this] { return me().status == CRIATOMEXPLAYER_STATUS_PLAYING; });
        EXPECT_NEAR(fade, 13, 2) << stopsBgm;
        EXPECT_EQ(bgm().status, CRIATOMEXPLAYER_STATUS_STOP);
        EXPECT_TRUE(sound()->playingME());
        ASSERT_GT(framesUntil([this] { return me().status != CRIATOMEXPLAYER_STATUS_PLAYING; }), 40);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        if (stopsBgm) {
            EXPECT_EQ(bgm().status, CRIATOMEXPLAYER_STATUS_STOP);
        } else {
            EXPECT_EQ(bgm().status, CRIATOMEXPLAYER_STATUS_PLAYING);
            EXPECT_EQ(bgm().cue, "bg_0023");
            EXPECT_GE(bgm().timeMs, 3000);  // from where it stopped
            EXPECT_LT(bgm().volume, 0.5f);  // fading in
        }
    }
}

TEST_F(CriManagerTest, JingleWithoutMusicStartsAtOnceAndAnUnknownCueDoesNotBlockTheMusic)
{
    sound()->initializeADX();
    sound()->playADXME("me_0004", false, 0.2f);
    frame();
    EXPECT_EQ(me().status, CRIATOMEXPLAYER_STATUS_PLAYING);

    sound()->playADXBGM("bg_none", true, 0.2f);  // no bank has it: the player is in error
    frame();
    EXPECT_EQ(bgm().status, CRIATOMEXPLAYER_STATUS_ERROR);
    sound()->playADXBGM("bg_0001", true, 0.2f);
    EXPECT_GE(framesUntil([this] { return bgm().cue == "bg_0001"; }), 0);
    EXPECT_LE(framesUntil([this] { return bgm().status == CRIATOMEXPLAYER_STATUS_PLAYING; }), 1);
}

TEST_F(CriManagerTest, BackgroundAndPause)
{
    sound()->initializeADX();
    sound()->playADXBGM("bg_0023", true, 1.0f);
    frame();
    sound()->pause();
    EXPECT_TRUE(bgm().paused);
    sound()->resume();
    EXPECT_FALSE(bgm().paused);
    sound()->enterBackground();
    sound()->enterBackground();
    EXPECT_TRUE(AudioKit::soundStopped());
    EXPECT_EQ(AudioKit::callsTo("criAtomEx_StopSound_ANDROID").size(), 1u);
    sound()->enterForeground();
    EXPECT_FALSE(AudioKit::soundStopped());
}

} // namespace
