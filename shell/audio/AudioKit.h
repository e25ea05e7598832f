#pragma once
// The sound kit stand-in's model and test hooks (the kit's calls are in CriAtomKit.h).
//
// A bank file (.acb) is a text cue table, one cue a line: "name,category,length_ms" with an
// optional ",loop"; blank lines and lines starting with '#' are skipped. A bank loads when
// its file exists (relative paths are read below the assets folder once assets access is
// on) and its table reads; a missing or malformed file fails the load.
//
// Players: Start puts the player in "preparing"; the next ExecuteMain makes it "playing"
// from its start time. Playback time follows engine::Clock (ticked time) and stands still
// while paused; a cue that does not loop reaches "play end" at the first ExecuteMain once
// its time has reached its length. Stop takes effect at the next ExecuteMain and freezes the
// time. An unknown cue starts in "error".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/audio/CriAtomKit.h"

namespace shell {

struct CueSpec {
    std::string name;
    int category = 0;  // 0 music, 1 effects
    int64_t lengthMs = 0;
    bool loops = false;
};

class AudioKit {
public:
    // One recorded command. Queries (status, time, pause state, cue info) and ExecuteMain are
    // counted, not recorded.
    struct Call {
        std::string function;  // the kit function, such as "criAtomExPlayer_SetCueName"
        int player = -1;       // player index in creation order, -1 for none
        std::string text;      // name or path argument
        double value = 0;      // numeric argument (volume, milliseconds, switch, playback id)
        bool hasValue = false; // whether the function takes the numeric argument (it may be 0)
        bool failed = false;   // a load that failed
        bool absent = false;   // a failed load whose file is not there
        std::string describe() const;  // "criAtomExPlayer_Pause(player 0, 0)", " -> failed" after a failed load
    };

    struct PlayerView {
        bool exists = false;
        std::string cue;  // the cue of the current playback ("" before any start)
        CriAtomExPlayerStatus status = CRIATOMEXPLAYER_STATUS_STOP;
        float volume = 1.0f;          // the player's volume setting
        float playbackVolume = 1.0f;  // the volume the current playback sounds at
        bool paused = false;
        int64_t timeMs = 0;
        CriAtomExPlaybackId playbackId = CRIATOMEX_INVALID_PLAYBACK_ID;
    };

    // Back to an uninitialised kit with no banks, players or records.
    static void reset();
    static void setAssetsFolder(const std::string& folder);

    static std::string formatBank(const std::vector<CueSpec>& cues);
    static bool parseBank(const std::string& text, std::vector<CueSpec>& out);

    static bool initialized();
    static bool soundStopped();  // between StopSound and StartSound
    static std::vector<std::string> loadedBanks();  // the acb paths as given, in load order
    static std::string registeredAcf();
    static int executeMainCount();

    static int playerCount();  // players created, destroyed ones included
    static PlayerView player(int index);
    static void injectError(int index);

    static std::vector<Call> calls();
    static std::vector<Call> callsTo(const std::string& function);
    static void clearCalls();
    static void setObserver(std::function<void(const Call&)> observer);
    // Error reports the kit made (also passed to the error callback).
    static std::vector<std::string> errors();
};

} // namespace shell
