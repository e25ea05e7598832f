#include "shell/audio/AudioKit.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/base/CCClock.h"

// The kit's handles point at these.
struct CriAtomExPlayerObj {
    int index = 0;
    bool destroyed = false;
    std::string cueName;  // set by SetCueName, used by the next Start
    float volume = 1.0f;
    int64_t startTimeMs = 0;

    CriAtomExPlayerStatus status = CRIATOMEXPLAYER_STATUS_STOP;
    shell::CueSpec cue;  // of the current playback
    CriAtomExPlaybackId playbackId = CRIATOMEX_INVALID_PLAYBACK_ID;
    float playbackVolume = 1.0f;
    bool paused = false;
    bool stopRequested = false;
    int64_t timeMs = 0;        // playback time when last sampled
    double sampledAt = 0;      // engine::Clock::now() then
};

struct CriAtomExAcbObj {
    std::string path;
    std::vector<shell::CueSpec> cues;
    bool released = false;
};

struct CriAtomExVoicePoolObj {
    bool hcaMx = false;
    bool freed = false;
};

namespace shell {

namespace {

struct KitState {
    bool initialized = false;
    bool assetsAccess = false;
    bool soundStopped = false;
    std::string assetsFolder;
    std::string acf;
    int executeMainCount = 0;
    CriAtomExPlaybackId nextPlaybackId = 1;
    CriErrCbFunc errorCallback = nullptr;
    std::vector<std::unique_ptr<CriAtomExPlayerObj>> players;
    std::vector<std::unique_ptr<CriAtomExAcbObj>> banks;  // released banks stay until reset
    std::vector<std::unique_ptr<CriAtomExVoicePoolObj>> pools;
    std::vector<AudioKit::Call> calls;
    std::vector<std::string> errors;
    std::function<void(const AudioKit::Call&)> observer;
};

KitState& kit()
{
    static KitState* s = new KitState();
    return *s;
}

void record(const char* function, const CriAtomExPlayerObj* p = nullptr, const std::string& text = {},
            std::optional<double> value = std::nullopt, bool failed = false, bool absent = false)
{
    AudioKit::Call c{function, p ? p->index : -1, text, value.value_or(0), value.has_value(), failed, absent};
    kit().calls.push_back(c);
    if (kit().observer) {
        kit().observer(c);
    }
}

void reportError(const std::string& text)
{
    kit().errors.push_back(text);
    if (kit().errorCallback) {
        kit().errorCallback(text.c_str(), 0, 0, nullptr);
    }
}

// A usable player handle; anything else is reported.
bool usable(const CriAtomExPlayerObj* p, const char* function)
{
    if (!p || p->destroyed) {
        reportError(std::string(function) + ": invalid player handle");
        return false;
    }
    return true;
}

// Playback time now: it runs only while playing, unpaused and not stopping.
int64_t currentTime(const CriAtomExPlayerObj& p)
{
    int64_t t = p.timeMs;
    if (p.status == CRIATOMEXPLAYER_STATUS_PLAYING && !p.paused && !p.stopRequested) {
        t += std::llround((engine::Clock::now() - p.sampledAt) * 1000.0);
        if (!p.cue.loops && t > p.cue.lengthMs) {
            t = p.cue.lengthMs;
        }
    }
    return t;
}

void sample(CriAtomExPlayerObj& p)
{
    p.timeMs = currentTime(p);
    p.sampledAt = engine::Clock::now();
}

const CueSpec* findCue(const std::string& name)
{
    for (const auto& bank : kit().banks) {
        if (bank->released) {
            continue;
        }
        for (const CueSpec& c : bank->cues) {
            if (c.name == name) {
                return &c;
            }
        }
    }
    return nullptr;
}

bool readFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Where the kit reads a path: absolute as given, relative below the assets folder.
bool resolve(const std::string& path, std::string& out)
{
    if (!path.empty() && path[0] == '/') {
        out = path;
        return true;
    }
    if (!kit().assetsAccess || path.empty()) {
        return false;
    }
    out = kit().assetsFolder.empty() ? path : kit().assetsFolder + "/" + path;
    return true;
}

std::string describeNumber(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace

std::string AudioKit::Call::describe() const
{
    std::string out = function + "(";
    std::string sep;
    if (player >= 0) {
        out += "player " + std::to_string(player);
        sep = ", ";
    }
    if (!text.empty()) {
        out += sep + text;
        sep = ", ";
    }
    if (hasValue) {
        out += sep + describeNumber(value);
    }
    return out + (failed ? ") -> failed" : ")");
}

void AudioKit::reset()
{
    kit() = KitState();
}

void AudioKit::setAssetsFolder(const std::string& folder)
{
    kit().assetsFolder = folder;
    while (kit().assetsFolder.size() > 1 && kit().assetsFolder.back() == '/') {
        kit().assetsFolder.pop_back();
    }
}

std::string AudioKit::formatBank(const std::vector<CueSpec>& cues)
{
    std::string out;
    for (const CueSpec& c : cues) {
        out += c.name + "," + std::to_string(c.category) + "," + std::to_string(c.lengthMs) + (c.loops ? ",loop" : "") +
               "\n";
    }
    return out;
}

bool AudioKit::parseBank(const std::string& text, std::vector<CueSpec>& out)
{
    std::vector<CueSpec> cues;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream ls(line);
        std::string f;
        while (std::getline(ls, f, ',')) {
            fields.push_back(f);
        }
        if (fields.size() < 3 || fields.size() > 4 || fields[0].empty() || (fields.size() == 4 && fields[3] != "loop")) {
            return false;
        }
        CueSpec c;
        c.name = fields[0];
        c.loops = fields.size() == 4;
        size_t used = 0;
        try {
            c.category = std::stoi(fields[1], &used);
            if (used != fields[1].size()) return false;
            c.lengthMs = std::stoll(fields[2], &used);
            if (used != fields[2].size() || c.lengthMs < 0) return false;
        } catch (const std::exception&) {
            return false;
        }
        cues.push_back(c);
    }
    out = std::move(cues);
    return true;
}

bool AudioKit::initialized() { return kit().initialized; }
bool AudioKit::soundStopped() { return kit().soundStopped; }
std::string AudioKit::registeredAcf() { return kit().acf; }
int AudioKit::executeMainCount() { return kit().executeMainCount; }
int AudioKit::playerCount() { return static_cast<int>(kit().players.size()); }

std::vector<std::string> AudioKit::loadedBanks()
{
    std::vector<std::string> out;
    for (const auto& b : kit().banks) {
        if (!b->released) {
            out.push_back(b->path);
        }
    }
    return out;
}

AudioKit::PlayerView AudioKit::player(int index)
{
    PlayerView v;
    if (index < 0 || index >= playerCount()) {
        return v;
    }
    const CriAtomExPlayerObj& p = *kit().players[static_cast<size_t>(index)];
    v.exists = !p.destroyed;
    v.cue = p.cue.name;
    v.status = p.status;
    v.volume = p.volume;
    v.playbackVolume = p.playbackVolume;
    v.paused = p.paused;
    v.timeMs = currentTime(p);
    v.playbackId = p.playbackId;
    return v;
}

void AudioKit::injectError(int index)
{
    if (index >= 0 && index < playerCount()) {
        CriAtomExPlayerObj& p = *kit().players[static_cast<size_t>(index)];
        sample(p);
        p.status = CRIATOMEXPLAYER_STATUS_ERROR;
    }
}

std::vector<AudioKit::Call> AudioKit::calls() { return kit().calls; }

std::vector<AudioKit::Call> AudioKit::callsTo(const std::string& function)
{
    std::vector<Call> out;
    for (const Call& c : kit().calls) {
        if (c.function == function) {
            out.push_back(c);
        }
    }
    return out;
}

void AudioKit::clearCalls() { kit().calls.clear(); }
void AudioKit::setObserver(std::function<void(const Call&)> observer) { kit().observer = std::move(observer); }
std::vector<std::string> AudioKit::errors() { return kit().errors; }

} // namespace shell

using shell::kit;
using shell::record;

void criErr_SetCallback(CriErrCbFunc callback)
{
    kit().errorCallback = callback;
    record("criErr_SetCallback");
}

const char* criErr_ConvertIdToMessage(const char* errid, uint32_t, uint32_t)
{
    return errid ? errid : "";
}

void criAtom_SetUserMallocFunction(CriAtomMallocFunc, void*) { record("criAtom_SetUserMallocFunction"); }
void criAtom_SetUserFreeFunction(CriAtomFreeFunc, void*) { record("criAtom_SetUserFreeFunction"); }
void criFs_SetUserMallocFunction(CriAtomMallocFunc, void*) { record("criFs_SetUserMallocFunction"); }
void criFs_SetUserFreeFunction(CriAtomFreeFunc, void*) { record("criFs_SetUserFreeFunction"); }

void criAtom_SetSoundBufferingTime_ANDROID(int32_t ms)
{
    record("criAtom_SetSoundBufferingTime_ANDROID", nullptr, {}, ms);
}

void criAtom_SetSoundStartBufferingTime_ANDROID(int32_t ms)
{
    record("criAtom_SetSoundStartBufferingTime_ANDROID", nullptr, {}, ms);
}

void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void*, int32_t)
{
    CriAtomExConfig_ANDROID c = config ? *config : CriAtomExConfig_ANDROID();
    char text[160];
    std::snprintf(text, sizeof text, "server %g Hz, mixer %g Hz, %d channels, %d Hz, paths %d", c.server_frequency,
                  c.mixer_frequency, c.output_channels, c.output_sampling_rate, c.max_path);
    kit().initialized = true;
    record("criAtomEx_Initialize_ANDROID", nullptr, text);
}

void criAtomEx_Finalize_ANDROID()
{
    kit().initialized = false;
    record("criAtomEx_Finalize_ANDROID");
}

void criFs_EnableAssetsAccess_ANDROID(void* java_vm, void* activity)
{
    kit().assetsAccess = activity != nullptr || java_vm != nullptr;
    record("criFs_EnableAssetsAccess_ANDROID", nullptr, activity ? "activity" : "no activity");
}

void criFs_DisableAssetsAccess_ANDROID()
{
    kit().assetsAccess = false;
    record("criFs_DisableAssetsAccess_ANDROID");
}

void criAtomEx_ExecuteMain()
{
    ++kit().executeMainCount;
    for (auto& owned : kit().players) {
        CriAtomExPlayerObj& p = *owned;
        if (p.destroyed) {
            continue;
        }
        if (p.stopRequested) {
            p.stopRequested = false;
            p.status = CRIATOMEXPLAYER_STATUS_STOP;
        } else if (p.status == CRIATOMEXPLAYER_STATUS_PREP) {
            p.status = CRIATOMEXPLAYER_STATUS_PLAYING;
            p.sampledAt = engine::Clock::now();
        } else if (p.status == CRIATOMEXPLAYER_STATUS_PLAYING) {
            shell::sample(p);
            if (!p.cue.loops && p.timeMs >= p.cue.lengthMs) {
                p.status = CRIATOMEXPLAYER_STATUS_PLAYEND;
            }
        }
    }
}

void criAtomEx_StopSound_ANDROID()
{
    kit().soundStopped = true;
    record("criAtomEx_StopSound_ANDROID");
}

void criAtomEx_StartSound_ANDROID()
{
    kit().soundStopped = false;
    record("criAtomEx_StartSound_ANDROID");
}

void criAtomEx_SetVoiceEventCallback(CriAtomExVoiceEventCbFunc, void*) { record("criAtomEx_SetVoiceEventCallback"); }

CriAtomDbasId criAtomDbas_Create(const void*, void*, int32_t)
{
    record("criAtomDbas_Create");
    return 0;
}

CriBool criAtomEx_RegisterAcfFile(void*, const char* path, void*, int32_t)
{
    std::string p = path ? path : "";
    std::string full;
    std::string bytes;
    if (!shell::resolve(p, full) || !shell::readFile(full, bytes)) {
        record("criAtomEx_RegisterAcfFile", nullptr, p, std::nullopt, true);
        shell::reportError("criAtomEx_RegisterAcfFile: cannot read " + p);
        return CRI_FALSE;
    }
    record("criAtomEx_RegisterAcfFile", nullptr, p);
    kit().acf = p;
    return CRI_TRUE;
}

void criAtomEx_UnregisterAcf()
{
    kit().acf.clear();
    record("criAtomEx_UnregisterAcf");
}

CriAtomExAcbHn criAtomExAcb_LoadAcbFile(void*, const char* acb_path, void*, const char* awb_path, void*, int32_t)
{
    std::string acb = acb_path ? acb_path : "";
    std::string given = acb + (awb_path ? std::string(" + ") + awb_path : std::string());
    std::string full;
    std::string text;
    std::vector<shell::CueSpec> cues;
    std::string error;
    std::error_code missing;
    const bool absent = !shell::resolve(acb, full) || !std::filesystem::exists(full, missing);
    if (absent || !shell::readFile(full, text)) {
        error = "cannot read " + acb;
    } else if (!shell::AudioKit::parseBank(text, cues)) {
        error = "not a cue sheet: " + acb;
    }
    record("criAtomExAcb_LoadAcbFile", nullptr, given, std::nullopt, !error.empty(), absent);
    if (!error.empty()) {
        shell::reportError("criAtomExAcb_LoadAcbFile: " + error);
        return nullptr;
    }
    auto bank = std::make_unique<CriAtomExAcbObj>();
    bank->path = acb;
    bank->cues = std::move(cues);
    kit().banks.push_back(std::move(bank));
    return kit().banks.back().get();
}

void criAtomExAcb_Release(CriAtomExAcbHn acb)
{
    record("criAtomExAcb_Release", nullptr, acb ? acb->path : std::string());
    if (acb) {
        acb->released = true;
    }
}

CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const char* name, CriAtomExCueInfo* info)
{
    if (!name || !info) {
        return CRI_FALSE;
    }
    const shell::CueSpec* cue = nullptr;
    if (acb) {
        for (size_t i = 0; !cue && !acb->released && i < acb->cues.size(); ++i) {
            cue = acb->cues[i].name == name ? &acb->cues[i] : nullptr;
        }
    } else {
        cue = shell::findCue(name);
    }
    if (!cue) {
        return CRI_FALSE;
    }
    *info = CriAtomExCueInfo();
    info->name = cue->name.c_str();
    info->length = cue->lengthMs;
    info->num_categories = 1;
    info->categories[0] = cue->category;
    return CRI_TRUE;
}

namespace {
CriAtomExVoicePoolHn allocatePool(const char* function, const CriAtomExVoicePoolConfig* config, bool hcaMx)
{
    CriAtomExVoicePoolConfig c = config ? *config : CriAtomExVoicePoolConfig();
    record(function, nullptr,
           std::to_string(c.num_voices) + " voices, " + std::to_string(c.max_channels) + " channels, " +
               std::to_string(c.max_sampling_rate) + " Hz");
    auto pool = std::make_unique<CriAtomExVoicePoolObj>();
    pool->hcaMx = hcaMx;
    kit().pools.push_back(std::move(pool));
    return kit().pools.back().get();
}
} // namespace

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExVoicePoolConfig* config, void*,
                                                                  int32_t)
{
    return allocatePool("criAtomExVoicePool_AllocateStandardVoicePool", config, false);
}

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExVoicePoolConfig* config, void*,
                                                               int32_t)
{
    return allocatePool("criAtomExVoicePool_AllocateHcaMxVoicePool", config, true);
}

void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool)
{
    record("criAtomExVoicePool_Free", nullptr, pool ? (pool->hcaMx ? "hca-mx" : "standard") : "");
    if (pool) {
        pool->freed = true;
    }
}

void criAtomExHcaMx_Initialize(const CriAtomExHcaMxConfig* config, void*, int32_t)
{
    CriAtomExHcaMxConfig c = config ? *config : CriAtomExHcaMxConfig();
    char text[96];
    std::snprintf(text, sizeof text, "%g Hz, %d channels, %d Hz", c.server_frequency, c.output_channels,
                  c.output_sampling_rate);
    record("criAtomExHcaMx_Initialize", nullptr, text);
}

void criAtomExHcaMx_Finalize() { record("criAtomExHcaMx_Finalize"); }

CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig* config, void*, int32_t)
{
    CriAtomExPlayerConfig c = config ? *config : CriAtomExPlayerConfig();
    auto p = std::make_unique<CriAtomExPlayerObj>();
    p->index = static_cast<int>(kit().players.size());
    kit().players.push_back(std::move(p));
    CriAtomExPlayerObj* h = kit().players.back().get();
    record("criAtomExPlayer_Create", h,
           std::to_string(c.max_path_strings) + " path of " + std::to_string(c.max_path) +
               (c.updates_time ? ", time kept" : ""));
    return h;
}

void criAtomExPlayer_Destroy(CriAtomExPlayerHn player)
{
    if (shell::usable(player, "criAtomExPlayer_Destroy")) {
        record("criAtomExPlayer_Destroy", player);
        player->destroyed = true;
    }
}

void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn, const char* name)
{
    if (shell::usable(player, "criAtomExPlayer_SetCueName")) {
        player->cueName = name ? name : "";
        record("criAtomExPlayer_SetCueName", player, player->cueName);
    }
}

void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, float volume)
{
    if (shell::usable(player, "criAtomExPlayer_SetVolume")) {
        player->volume = volume;
        record("criAtomExPlayer_SetVolume", player, {}, volume);
    }
}

void criAtomExPlayer_Update(CriAtomExPlayerHn player, CriAtomExPlaybackId id)
{
    if (shell::usable(player, "criAtomExPlayer_Update")) {
        record("criAtomExPlayer_Update", player, {}, id);
        if (id == player->playbackId) {
            player->playbackVolume = player->volume;
        }
    }
}

void criAtomExPlayer_SetStartTime(CriAtomExPlayerHn player, int64_t ms)
{
    if (shell::usable(player, "criAtomExPlayer_SetStartTime")) {
        player->startTimeMs = ms < 0 ? 0 : ms;
        record("criAtomExPlayer_SetStartTime", player, {}, static_cast<double>(ms));
    }
}

CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player)
{
    if (!shell::usable(player, "criAtomExPlayer_Start")) {
        return CRIATOMEX_INVALID_PLAYBACK_ID;
    }
    const shell::CueSpec* cue = shell::findCue(player->cueName);
    player->stopRequested = false;
    player->cue = cue ? *cue : shell::CueSpec{player->cueName, 0, 0, false};
    player->playbackId = kit().nextPlaybackId++;
    player->playbackVolume = player->volume;
    player->timeMs = cue ? player->startTimeMs : 0;
    player->sampledAt = engine::Clock::now();
    player->status = cue ? CRIATOMEXPLAYER_STATUS_PREP : CRIATOMEXPLAYER_STATUS_ERROR;
    record("criAtomExPlayer_Start", player, player->cueName, player->playbackId);
    if (!cue) {
        shell::reportError("criAtomExPlayer_Start: no cue named " + player->cueName);
    }
    return player->playbackId;
}

void criAtomExPlayer_Stop(CriAtomExPlayerHn player)
{
    if (!shell::usable(player, "criAtomExPlayer_Stop")) {
        return;
    }
    record("criAtomExPlayer_Stop", player);
    if (player->status == CRIATOMEXPLAYER_STATUS_PREP || player->status == CRIATOMEXPLAYER_STATUS_PLAYING) {
        shell::sample(*player);
        player->stopRequested = true;
    } else {
        player->status = CRIATOMEXPLAYER_STATUS_STOP;
    }
}

CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player)
{
    return shell::usable(player, "criAtomExPlayer_GetStatus") ? player->status : CRIATOMEXPLAYER_STATUS_ERROR;
}

int64_t criAtomExPlayer_GetTime(CriAtomExPlayerHn player)
{
    return shell::usable(player, "criAtomExPlayer_GetTime") ? shell::currentTime(*player) : 0;
}

CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player)
{
    return shell::usable(player, "criAtomExPlayer_IsPaused") && player->paused ? CRI_TRUE : CRI_FALSE;
}

void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw)
{
    if (shell::usable(player, "criAtomExPlayer_Pause")) {
        shell::sample(*player);
        player->paused = sw != CRI_FALSE;
        record("criAtomExPlayer_Pause", player, {}, sw);
    }
}
