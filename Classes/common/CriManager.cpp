#include "common/CriManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/KvCommon.h"
#include "platform/android/Resource.h"
#include "shell/audio/CriAtomKit.h"

namespace {

const char* const kSoundFolder = "Published-iOS/sound/Android/";
const int kDownloadSlots = 256;

CriAtomExPlayerHn adx_player_bgm = nullptr;
CriAtomExPlayerHn adx_player_se = nullptr;
CriAtomExPlayerHn adx_player_me = nullptr;
CriAtomExVoicePoolHn voice_pool_standard = nullptr;
CriAtomExVoicePoolHn voice_pool_hcamx = nullptr;
CriAtomExAcbHn acb_preinstall = nullptr;
CriAtomExAcbHn acb_download[kDownloadSlots] = {};
int download_acb_count = 0;
CriAtomExPlaybackId currentBgmPlayBackId = CRIATOMEX_INVALID_PLAYBACK_ID;
float currentBgmVolume = 1.0f;

// Kit errors are turned into their message and dropped.
void onKitError(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray)
{
    (void)parray;
    criErr_ConvertIdToMessage(errid, p1, p2);
}

void* kitAlloc(void* obj, uint32_t size)
{
    (void)obj;
    return std::malloc(size);
}

void kitFree(void* obj, void* mem)
{
    (void)obj;
    std::free(mem);
}

void onVoiceEvent(void* obj, int32_t reason)
{
    (void)obj;
    (void)reason;
}

std::string soundPath(const std::string& name) { return kSoundFolder + name; }

CriAtomExPlayerHn* players[] = {&adx_player_bgm, &adx_player_se, &adx_player_me};

} // namespace

CriManager* CriManager::s_SharedCriManager = nullptr;

CriManager::~CriManager() = default;

CriManager* CriManager::sharedCriManager()
{
    if (!s_SharedCriManager) {
        s_SharedCriManager = new CriManager();
    }
    return s_SharedCriManager;
}

void CriManager::initializeADX()
{
    criErr_SetCallback(onKitError);
    criAtom_SetUserMallocFunction(kitAlloc, nullptr);
    criAtom_SetUserFreeFunction(kitFree, nullptr);
    // One model needs longer buffers.
    const bool longBuffers = KvCommon::getDeviceString() == "F-05D";
    criAtom_SetSoundBufferingTime_ANDROID(longBuffers ? 400 : 200);
    criAtom_SetSoundStartBufferingTime_ANDROID(longBuffers ? 350 : 150);
    CriAtomExConfig_ANDROID config;
    criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
    criFs_SetUserMallocFunction(kitAlloc, nullptr);
    criFs_SetUserFreeFunction(kitFree, nullptr);
    criFs_EnableAssetsAccess_ANDROID(nullptr, const_cast<void*>(Resource::getActivityContext()));

    criAtomEx_RegisterAcfFile(nullptr, soundPath("quorvath.acf").c_str(), nullptr, 0);
    acb_preinstall = criAtomExAcb_LoadAcbFile(nullptr, soundPath("preinstall.acb").c_str(), nullptr,
                                              soundPath("preinstall.awb").c_str(), nullptr, 0);
    download_acb_count = 0;
    for (int i = 0; i < kDownloadSlots; ++i) {
        char acb[32];
        char awb[32];
        std::snprintf(acb, sizeof acb, "download_%03d.acb", i);
        std::snprintf(awb, sizeof awb, "download_%03d.awb", i);
        acb_download[i] = criAtomExAcb_LoadAcbFile(nullptr, soundPath(acb).c_str(), nullptr, soundPath(awb).c_str(),
                                                   nullptr, 0);
        if (!acb_download[i]) {
            break;
        }
        download_acb_count = i + 1;
    }
    criAtomDbas_Create(nullptr, nullptr, 0);

    CriAtomExVoicePoolConfig pool;
    voice_pool_standard = criAtomExVoicePool_AllocateStandardVoicePool(&pool, nullptr, 0);
    CriAtomExHcaMxConfig mixer;
    criAtomExHcaMx_Initialize(&mixer, nullptr, 0);
    voice_pool_hcamx = criAtomExVoicePool_AllocateHcaMxVoicePool(&pool, nullptr, 0);
    criAtomEx_SetVoiceEventCallback(onVoiceEvent, nullptr);

    CriAtomExPlayerConfig player;
    for (CriAtomExPlayerHn* p : players) {
        *p = criAtomExPlayer_Create(&player, nullptr, 0);
    }
    m_background = false;
}

void CriManager::unInitializeADX()
{
    for (CriAtomExPlayerHn* p : players) {
        if (*p) {
            criAtomExPlayer_Destroy(*p);
            *p = nullptr;
        }
    }
    criAtomExVoicePool_Free(voice_pool_standard);
    criAtomExVoicePool_Free(voice_pool_hcamx);
    voice_pool_standard = voice_pool_hcamx = nullptr;
    criAtomExHcaMx_Finalize();
    criAtomExAcb_Release(acb_preinstall);
    acb_preinstall = nullptr;
    for (int i = 0; i < download_acb_count; ++i) {
        criAtomExAcb_Release(acb_download[i]);
        acb_download[i] = nullptr;
    }
    download_acb_count = 0;
    criAtomEx_UnregisterAcf();
    criFs_DisableAssetsAccess_ANDROID();
    criAtomEx_Finalize_ANDROID();
}

void CriManager::exec(float dt)
{
    (void)dt;
    criAtomEx_ExecuteMain();
}

void CriManager::pause()
{
    for (CriAtomExPlayerHn* p : players) {
        if (*p && !criAtomExPlayer_IsPaused(*p)) {
            criAtomExPlayer_Pause(*p, CRI_TRUE);
        }
    }
}

void CriManager::resume()
{
    for (CriAtomExPlayerHn* p : players) {
        if (*p && criAtomExPlayer_IsPaused(*p)) {
            criAtomExPlayer_Pause(*p, CRI_FALSE);
        }
    }
}

void CriManager::enterBackground() { switchBackground(); }

void CriManager::enterForeground() { switchBackground(); }

void CriManager::switchBackground()
{
    if (!m_background) {
        criAtomEx_StopSound_ANDROID();
    } else {
        criAtomEx_StartSound_ANDROID();
    }
    m_background = !m_background;
}

void CriManager::setADXBGMVolume(float v)
{
    if (adx_player_bgm) {
        criAtomExPlayer_SetVolume(adx_player_bgm, v);
        criAtomExPlayer_Update(adx_player_bgm, currentBgmPlayBackId);
    }
    currentBgmVolume = v;
}

void CriManager::setADXSEVolume(float v)
{
    if (adx_player_se) {
        criAtomExPlayer_SetVolume(adx_player_se, v);
    }
}

void CriManager::setADXMEVolume(float v)
{
    if (adx_player_me) {
        criAtomExPlayer_SetVolume(adx_player_me, v);
    }
}
