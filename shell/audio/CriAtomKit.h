#pragma once
// The sound kit's calls, as the sound manager makes them, backed by the AudioKit stand-in.
// No sound is produced: cue banks are loaded by file, players play cues by name and report
// their status and playback time on the ticked clock. Types and configurations are our own
// minimal forms, holding the fields the sound manager sets.

#include <cstdint>

using CriBool = int32_t;
constexpr CriBool CRI_FALSE = 0;
constexpr CriBool CRI_TRUE = 1;

struct CriAtomExPlayerObj;
struct CriAtomExAcbObj;
struct CriAtomExVoicePoolObj;
using CriAtomExPlayerHn = CriAtomExPlayerObj*;
using CriAtomExAcbHn = CriAtomExAcbObj*;
using CriAtomExVoicePoolHn = CriAtomExVoicePoolObj*;
using CriAtomExPlaybackId = uint32_t;
using CriAtomDbasId = int32_t;
constexpr CriAtomExPlaybackId CRIATOMEX_INVALID_PLAYBACK_ID = 0xFFFFFFFFu;

enum CriAtomExPlayerStatus {
    CRIATOMEXPLAYER_STATUS_STOP = 0,
    CRIATOMEXPLAYER_STATUS_PREP = 1,
    CRIATOMEXPLAYER_STATUS_PLAYING = 2,
    CRIATOMEXPLAYER_STATUS_PLAYEND = 3,
    CRIATOMEXPLAYER_STATUS_ERROR = 4,
};

using CriErrCbFunc = void (*)(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray);
using CriAtomMallocFunc = void* (*)(void* obj, uint32_t size);
using CriAtomFreeFunc = void (*)(void* obj, void* mem);
using CriAtomExVoiceEventCbFunc = void (*)(void* obj, int32_t reason);

struct CriAtomExConfig_ANDROID {
    float server_frequency = 60.0f;   // kit server, Hz
    float mixer_frequency = 60.0f;    // output mixer, Hz
    int32_t output_channels = 2;
    int32_t output_sampling_rate = 44100;
    int32_t max_path = 256;           // file system paths
};

struct CriAtomExVoicePoolConfig {
    int32_t num_voices = 8;
    int32_t max_channels = 2;
    int32_t max_sampling_rate = 44100;
};

struct CriAtomExHcaMxConfig {
    float server_frequency = 60.0f;
    int32_t output_channels = 2;
    int32_t output_sampling_rate = 44100;
};

struct CriAtomExPlayerConfig {
    int32_t max_path_strings = 1;
    int32_t max_path = 200;
    CriBool updates_time = CRI_TRUE;
};

struct CriAtomExCueInfo {
    const char* name = nullptr;  // valid while the bank is loaded
    int64_t length = 0;          // milliseconds
    int32_t num_categories = 0;
    int32_t categories[4] = {-1, -1, -1, -1};  // category numbers; 0 music, 1 effects
};

// Errors and memory
void criErr_SetCallback(CriErrCbFunc callback);
const char* criErr_ConvertIdToMessage(const char* errid, uint32_t p1, uint32_t p2);
void criAtom_SetUserMallocFunction(CriAtomMallocFunc func, void* obj);
void criAtom_SetUserFreeFunction(CriAtomFreeFunc func, void* obj);
void criFs_SetUserMallocFunction(CriAtomMallocFunc func, void* obj);
void criFs_SetUserFreeFunction(CriAtomFreeFunc func, void* obj);

// Library
void criAtom_SetSoundBufferingTime_ANDROID(int32_t ms);
void criAtom_SetSoundStartBufferingTime_ANDROID(int32_t ms);
void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void* work, int32_t work_size);
void criAtomEx_Finalize_ANDROID();
void criFs_EnableAssetsAccess_ANDROID(void* java_vm, void* activity);  // relative paths read from the assets
void criFs_DisableAssetsAccess_ANDROID();
void criAtomEx_ExecuteMain();
void criAtomEx_StopSound_ANDROID();
void criAtomEx_StartSound_ANDROID();
void criAtomEx_SetVoiceEventCallback(CriAtomExVoiceEventCbFunc func, void* obj);
CriAtomDbasId criAtomDbas_Create(const void* config, void* work, int32_t work_size);

// Banks
CriBool criAtomEx_RegisterAcfFile(void* binder, const char* path, void* work, int32_t work_size);
void criAtomEx_UnregisterAcf();
CriAtomExAcbHn criAtomExAcb_LoadAcbFile(void* acb_binder, const char* acb_path, void* awb_binder,
                                        const char* awb_path, void* work, int32_t work_size);
void criAtomExAcb_Release(CriAtomExAcbHn acb);
// A null bank looks the cue up in every loaded bank, in load order.
CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const char* name, CriAtomExCueInfo* info);

// Voice pools and the HCA-MX mixer
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExVoicePoolConfig* config,
                                                                  void* work, int32_t work_size);
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExVoicePoolConfig* config, void* work,
                                                               int32_t work_size);
void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool);
void criAtomExHcaMx_Initialize(const CriAtomExHcaMxConfig* config, void* work, int32_t work_size);
void criAtomExHcaMx_Finalize();

// Players
CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig* config, void* work, int32_t work_size);
void criAtomExPlayer_Destroy(CriAtomExPlayerHn player);
void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const char* name);
void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, float volume);
void criAtomExPlayer_Update(CriAtomExPlayerHn player, CriAtomExPlaybackId id);
void criAtomExPlayer_SetStartTime(CriAtomExPlayerHn player, int64_t ms);
CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player);
void criAtomExPlayer_Stop(CriAtomExPlayerHn player);
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player);
int64_t criAtomExPlayer_GetTime(CriAtomExPlayerHn player);  // milliseconds
CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player);
void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw);
