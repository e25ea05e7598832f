#include "common/CriManager.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/Resource.h"
#include "shell/audio/CriAtomKit.h"

CriManager* CriManager::s_SharedCriManager = nullptr;
bool CriManager::m_isOtherApplicationPlaying = false;

namespace {

const char* const kSoundFolder = "Published-iOS/sound/Android/";
const int kDownloadSlots = 256;
const float kFadeInSeconds = 0.7f;
const unsigned kEffectPlaying = 2;
const unsigned kJinglePlaying = 4;
// A forced stop waits at most this many kit passes for the player to report stopped.
const int kStopPasses = 1000;

CriAtomExPlayerHn adx_player_bgm = nullptr;
CriAtomExPlayerHn adx_player_se = nullptr;
CriAtomExPlayerHn adx_player_me = nullptr;
CriAtomExVoicePoolHn voice_pool_standard = nullptr;
CriAtomExVoicePoolHn voice_pool_hcamx = nullptr;
CriAtomExAcbHn acb_preinstall = nullptr;
CriAtomExAcbHn acb_download[kDownloadSlots] = {};
int download_acb_count = 0;
std::string currentBgmCueName;
std::string currentSeCueName;
std::string currentMeCueName;
std::string nextCueName;
std::string nextMeCueName;
bool nextCueRestart = false;
int nextType = -1;
int bgmState = -1;
bool bgmStopFlagByMe = false;
CriAtomExPlaybackId currentBgmPlayBackId = static_cast<CriAtomExPlaybackId>(-1);
float currentBgmVolume = 0.f;
float fadeoutTimeLength = 0.f;
float fadeoutElapsedTime = 0.f;
float fadeOutStartVolume = 0.f;
float fadeinElapsedTime = 0.f;
float fadeInEndVolume = 0.f;
std::map<std::string, int64_t> saveStartPosition;
unsigned playFlg = 0;
std::vector<std::vector<std::string>> soundRateData;

void errorCallback(const char* errid, uint32_t p1, uint32_t p2, uint32_t*)
{
    (void)criErr_ConvertIdToMessage(errid, p1, p2);
}

void* userAlloc(void*, uint32_t size) { return std::malloc(size); }
void userFree(void*, void* mem) { std::free(mem); }
void voiceEvent(void*, int32_t) {}

bool active(CriAtomExPlayerHn player)
{
    CriAtomExPlayerStatus s = criAtomExPlayer_GetStatus(player);
    return s == CRIATOMEXPLAYER_STATUS_PREP || s == CRIATOMEXPLAYER_STATUS_PLAYING;
}

void stopUntilStopped(CriAtomExPlayerHn player)
{
    criAtomExPlayer_Stop(player);
    for (int i = 0; i < kStopPasses && criAtomExPlayer_GetStatus(player) != CRIATOMEXPLAYER_STATUS_STOP; ++i) {
        criAtomEx_ExecuteMain();
    }
}

// Appends the rows of the volume table; a missing file adds none.
void readVolumeTable()
{
    std::string name = engine::stringWithFormat("Published-iOS/sound/Android/%s", "sound_volume_data.csv");
    std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;
    }
    std::string line;
    while (!CriManager::safeGetline(in, line).eof()) {
        KvCommon::strReplace(line, "\n", "");
        soundRateData.push_back(KvCommon::split(line, ","));
    }
}

const std::vector<std::string>* rateRow(const std::string& cue)
{
    for (const auto& row : soundRateData) {
        if (!row.empty() && row[0] == cue) {
            return &row;
        }
    }
    return nullptr;
}

// Starts a music cue at its volume; from its remembered position with a fade-in unless
// restart is set. The state afterwards is `fullState`, or 3 when it resumes.
void startMusic(const std::string& cue, bool restart, int fullState)
{
    CriManager* sound = CriManager::sharedCriManager();
    criAtomExPlayer_SetCueName(adx_player_bgm, nullptr, cue.c_str());
    float v = sound->getVolume(cue.c_str());
    sound->setADXBGMVolume(v);
    criAtomExPlayer_SetStartTime(adx_player_bgm, 0);
    if (fullState >= 0) {
        bgmState = fullState;
    }
    auto remembered = saveStartPosition.find(cue);
    if (!restart && remembered != saveStartPosition.end()) {
        criAtomExPlayer_SetStartTime(adx_player_bgm, remembered->second);
        sound->setADXBGMVolume(0.f);
        bgmState = 3;
        fadeInEndVolume = v;
    }
    currentBgmPlayBackId = criAtomExPlayer_Start(adx_player_bgm);
}

void startJingle(const std::string& cue)
{
    criAtomExPlayer_SetCueName(adx_player_me, nullptr, cue.c_str());
    criAtomExPlayer_SetVolume(adx_player_me, CriManager::sharedCriManager()->getVolume(cue.c_str()));
    criAtomExPlayer_Start(adx_player_me);
    currentMeCueName = cue;
    playFlg |= kJinglePlaying;
}

void queuedAction()
{
    switch (nextType) {
    case 1:
        startMusic(nextCueName, nextCueRestart, 6);
        currentBgmCueName = nextCueName;
        break;
    case 2:
        startJingle(nextMeCueName);
        nextMeCueName.clear();
        nextType = -1;
        fadeoutTimeLength = 0.f;
        bgmState = 7;
        break;
    case 0:
        bgmState = 7;
        break;
    default:
        break;
    }
}

bool fadingOut() { return bgmState == 0 || bgmState == 1 || bgmState == 2; }

} // namespace

CriManager* CriManager::sharedCriManager()
{
    if (!s_SharedCriManager) {
        s_SharedCriManager = new CriManager();
    }
    return s_SharedCriManager;
}

void CriManager::resetState()
{
    adx_player_bgm = adx_player_se = adx_player_me = nullptr;
    voice_pool_standard = voice_pool_hcamx = nullptr;
    acb_preinstall = nullptr;
    for (CriAtomExAcbHn& slot : acb_download) {
        slot = nullptr;
    }
    download_acb_count = 0;
    currentBgmCueName.clear();
    currentSeCueName.clear();
    currentMeCueName.clear();
    nextCueName.clear();
    nextMeCueName.clear();
    nextCueRestart = false;
    nextType = -1;
    bgmState = -1;
    bgmStopFlagByMe = false;
    currentBgmPlayBackId = static_cast<CriAtomExPlaybackId>(-1);
    currentBgmVolume = fadeoutTimeLength = fadeoutElapsedTime = fadeOutStartVolume = 0.f;
    fadeinElapsedTime = fadeInEndVolume = 0.f;
    saveStartPosition.clear();
    playFlg = 0;
    soundRateData.clear();
    m_isOtherApplicationPlaying = false;
    if (s_SharedCriManager) {
        s_SharedCriManager->m_background = false;
    }
}

void CriManager::initializeADX()
{
    criErr_SetCallback(errorCallback);
    criAtom_SetUserMallocFunction(userAlloc, nullptr);
    criAtom_SetUserFreeFunction(userFree, nullptr);
    bool slowDevice = KvCommon::getDeviceString() == "F-05D";
    criAtom_SetSoundBufferingTime_ANDROID(slowDevice ? 400 : 200);
    criAtom_SetSoundStartBufferingTime_ANDROID(slowDevice ? 350 : 150);
    CriAtomExConfig_ANDROID config;
    config.server_frequency = 60.0f;
    config.mixer_frequency = 60.0f;
    config.output_channels = 2;
    config.output_sampling_rate = 44100;
    config.max_path = 256;
    criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
    criFs_SetUserMallocFunction(userAlloc, nullptr);
    criFs_SetUserFreeFunction(userFree, nullptr);
    criFs_EnableAssetsAccess_ANDROID(nullptr, const_cast<void*>(Resource::getActivityContext()));
    std::string folder = kSoundFolder;
    criAtomEx_RegisterAcfFile(nullptr, (folder + "quorvath.acf").c_str(), nullptr, 0);
    acb_preinstall = criAtomExAcb_LoadAcbFile(nullptr, (folder + "preinstall.acb").c_str(), nullptr,
                                              (folder + "preinstall.awb").c_str(), nullptr, 0);
    download_acb_count = 0;
    for (int i = 0; i < kDownloadSlots; ++i) {
        std::string acb = folder + engine::stringWithFormat("download_%03d.acb", i);
        std::string awb = folder + engine::stringWithFormat("download_%03d.awb", i);
        acb_download[i] = criAtomExAcb_LoadAcbFile(nullptr, acb.c_str(), nullptr, awb.c_str(), nullptr, 0);
        if (!acb_download[i]) {
            download_acb_count = i;
            break;
        }
        download_acb_count = i + 1;
    }
    criAtomDbas_Create(nullptr, nullptr, 0);
    CriAtomExVoicePoolConfig pool;
    pool.num_voices = 8;
    pool.max_channels = 2;
    pool.max_sampling_rate = 44100;
    voice_pool_standard = criAtomExVoicePool_AllocateStandardVoicePool(&pool, nullptr, 0);
    CriAtomExHcaMxConfig mixer;
    criAtomExHcaMx_Initialize(&mixer, nullptr, 0);
    voice_pool_hcamx = criAtomExVoicePool_AllocateHcaMxVoicePool(&pool, nullptr, 0);
    criAtomEx_SetVoiceEventCallback(voiceEvent, nullptr);
    CriAtomExPlayerConfig player;
    player.max_path_strings = 1;
    player.max_path = 200;
    player.updates_time = CRI_TRUE;
    adx_player_bgm = criAtomExPlayer_Create(&player, nullptr, 0);
    adx_player_se = criAtomExPlayer_Create(&player, nullptr, 0);
    adx_player_me = criAtomExPlayer_Create(&player, nullptr, 0);
    readVolumeTable();
    m_background = false;
}

void CriManager::unInitializeADX()
{
    criAtomExPlayer_Destroy(adx_player_bgm);
    criAtomExPlayer_Destroy(adx_player_se);
    criAtomExPlayer_Destroy(adx_player_me);
    adx_player_bgm = adx_player_se = adx_player_me = nullptr;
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
    switch (criAtomExPlayer_GetStatus(adx_player_bgm)) {
    case CRIATOMEXPLAYER_STATUS_PLAYING:
        switch (bgmState) {
        case 0:
            fadeOutStartVolume = currentBgmVolume;
            fadeoutElapsedTime = 0.f;
            bgmState = 1;
            break;
        case 1:
            fadeoutElapsedTime += dt;
            if (fadeoutElapsedTime >= fadeoutTimeLength) {
                setADXBGMVolume(0.f);
                bgmState = 2;
            } else {
                setADXBGMVolume((fadeoutTimeLength - fadeoutElapsedTime) / fadeoutTimeLength * fadeOutStartVolume);
            }
            break;
        case 2:
            forceStopADXBGM();
            queuedAction();
            break;
        case 3:
            fadeinElapsedTime = 0.f;
            bgmState = 4;
            break;
        case 4:
            fadeinElapsedTime += dt;
            if (fadeinElapsedTime >= kFadeInSeconds) {
                setADXBGMVolume(fadeInEndVolume);
                bgmState = 5;
            } else {
                setADXBGMVolume(fadeinElapsedTime / kFadeInSeconds * fadeInEndVolume);
            }
            break;
        case 5:
            bgmState = 6;
            break;
        default:
            break;
        }
        break;
    case CRIATOMEXPLAYER_STATUS_PLAYEND:
    case CRIATOMEXPLAYER_STATUS_ERROR:
        // A player in error makes no sound either: what waited for the fade-out goes ahead.
        if (fadingOut()) {
            queuedAction();
        }
        break;
    default:
        break;
    }
    if (criAtomExPlayer_GetStatus(adx_player_se) == CRIATOMEXPLAYER_STATUS_PLAYEND) {
        playFlg &= ~kEffectPlaying;
    }
    if (criAtomExPlayer_GetStatus(adx_player_me) == CRIATOMEXPLAYER_STATUS_PLAYEND && (playFlg & kJinglePlaying)) {
        if (!(playFlg & kEffectPlaying) && !bgmStopFlagByMe && !currentBgmCueName.empty()) {
            startMusic(currentBgmCueName, false, 6);
        }
        playFlg &= ~kJinglePlaying;
    }
    criAtomEx_ExecuteMain();
}

void CriManager::playADXBGM(const char* cue, bool restart, float fade)
{
    std::string name = cue ? cue : "";
    CriAtomExPlayerStatus s = criAtomExPlayer_GetStatus(adx_player_bgm);
    if ((s == CRIATOMEXPLAYER_STATUS_PREP || s == CRIATOMEXPLAYER_STATUS_PLAYING) && name == currentBgmCueName) {
        return;
    }
    if (s == CRIATOMEXPLAYER_STATUS_PLAYING) {
        saveStartPosition[currentBgmCueName] = criAtomExPlayer_GetTime(adx_player_bgm);
    }
    s = criAtomExPlayer_GetStatus(adx_player_bgm);
    if (s == CRIATOMEXPLAYER_STATUS_PREP || s == CRIATOMEXPLAYER_STATUS_PLAYING || s == CRIATOMEXPLAYER_STATUS_ERROR) {
        bgmState = 0;
        nextCueName = name;
        nextCueRestart = restart;
        nextType = 1;
        fadeoutTimeLength = fade;
        return;
    }
    if (fadingOut()) {
        nextCueName = name;
        nextCueRestart = restart;
        nextType = 1;
        return;
    }
    currentBgmCueName = name;
    startMusic(name, restart, -1);
}

void CriManager::stopADXBGM(float fade)
{
    if (active(adx_player_bgm)) {
        bgmState = 0;
        nextType = 0;
        fadeoutTimeLength = fade;
    }
}

void CriManager::forceStopADXBGM()
{
    saveStartPosition[currentBgmCueName] = criAtomExPlayer_GetTime(adx_player_bgm);
    stopUntilStopped(adx_player_bgm);
}

void CriManager::playADXME(const char* cue, bool stopsBgm, float fade)
{
    std::string name = cue ? cue : "";
    if (active(adx_player_bgm)) {
        bgmState = 0;
        nextMeCueName = name;
        nextType = 2;
        bgmStopFlagByMe = stopsBgm;
        fadeoutTimeLength = fade;
        return;
    }
    startJingle(name);
    bgmStopFlagByMe = stopsBgm;
}

void CriManager::forceStopADXME()
{
    stopUntilStopped(adx_player_me);
    playFlg &= ~kJinglePlaying;
}

void CriManager::playADXSE(const char* cue, bool muteBgm)
{
    if (muteBgm) {
        setADXBGMVolume(0.f);
    }
    criAtomExPlayer_SetCueName(adx_player_se, nullptr, cue ? cue : "");
    criAtomExPlayer_SetVolume(adx_player_se, getVolume(cue));
    criAtomExPlayer_Start(adx_player_se);
    currentSeCueName = cue ? cue : "";
    playFlg |= kEffectPlaying;
}

void CriManager::stopADXAll()
{
    stopUntilStopped(adx_player_bgm);
    stopUntilStopped(adx_player_se);
    stopUntilStopped(adx_player_me);
    playFlg &= ~(kEffectPlaying | kJinglePlaying);
}

bool CriManager::playingBGM() { return active(adx_player_bgm); }
bool CriManager::playingSE() { return active(adx_player_se); }
bool CriManager::playingME() { return active(adx_player_me); }

int CriManager::getMELength(const char* cue)
{
    CriAtomExCueInfo info;
    if (!cue || !criAtomExAcb_GetCueInfoByName(nullptr, cue, &info)) {
        return 0;
    }
    return static_cast<int>(info.length);
}

float CriManager::getVolume(const char* cue)
{
    if (m_isOtherApplicationPlaying || !cue) {
        return 0.f;
    }
    CriAtomExCueInfo info;
    int category = -1;
    if (criAtomExAcb_GetCueInfoByName(nullptr, cue, &info) && info.num_categories > 0) {
        category = info.categories[0];
    }
    SaveOptionData& options = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    int setting = category == 0 ? options.bgmVolume : options.seVolume;
    const std::vector<std::string>* row = rateRow(cue);
    if (row && row->size() > 1) {
        double rate = std::atof((*row)[1].c_str());
        float v = static_cast<float>((setting / 100.0) * (rate / 100.0));
        return v > 0.f && v < 0.01f ? 0.01f : v;
    }
    return static_cast<float>(setting / 100.0 * static_cast<double>(0.4f));
}

void CriManager::setADXBGMVolume(float v)
{
    criAtomExPlayer_SetVolume(adx_player_bgm, v);
    criAtomExPlayer_Update(adx_player_bgm, currentBgmPlayBackId);
    currentBgmVolume = v;
}

void CriManager::setADXSEVolume(float v) { criAtomExPlayer_SetVolume(adx_player_se, v); }
void CriManager::setADXMEVolume(float v) { criAtomExPlayer_SetVolume(adx_player_me, v); }

void CriManager::updateVolume()
{
    if (!currentBgmCueName.empty()) {
        criAtomExPlayer_SetVolume(adx_player_bgm, getVolume(currentBgmCueName.c_str()));
    }
    if (!currentSeCueName.empty()) {
        criAtomExPlayer_SetVolume(adx_player_se, getVolume(currentSeCueName.c_str()));
    }
    if (!currentMeCueName.empty()) {
        criAtomExPlayer_SetVolume(adx_player_me, getVolume(currentMeCueName.c_str()));
    }
}

void CriManager::setOtherApplicationPlaying(bool playing) { m_isOtherApplicationPlaying = playing; }

void CriManager::refreshSoundVolume()
{
    if (!m_isOtherApplicationPlaying) {
        updateVolume();
        return;
    }
    criAtomExPlayer_SetVolume(adx_player_bgm, 0.f);
    criAtomExPlayer_SetVolume(adx_player_se, 0.f);
    criAtomExPlayer_SetVolume(adx_player_me, 0.f);
}

void CriManager::pause()
{
    for (CriAtomExPlayerHn player : {adx_player_bgm, adx_player_se, adx_player_me}) {
        if (!criAtomExPlayer_IsPaused(player)) {
            criAtomExPlayer_Pause(player, CRI_TRUE);
        }
    }
}

void CriManager::resume()
{
    for (CriAtomExPlayerHn player : {adx_player_bgm, adx_player_se, adx_player_me}) {
        if (criAtomExPlayer_IsPaused(player)) {
            criAtomExPlayer_Pause(player, CRI_FALSE);
        }
    }
}

void CriManager::enterBackground()
{
    if (!m_background) {
        criAtomEx_StopSound_ANDROID();
        m_background = true;
    }
}

void CriManager::enterForeground()
{
    if (m_background) {
        criAtomEx_StartSound_ANDROID();
        m_background = false;
    }
}

int CriManager::addAcb(const char* acb, const char* awb)
{
    if (download_acb_count >= kDownloadSlots) {
        return 0;  // every download slot is taken
    }
    std::string base = KvCommon::getCachePath() + kSoundFolder;
    std::string acbPath = base + (acb ? acb : "");
    std::string awbPath = base + (awb ? awb : "");
    CriAtomExAcbHn bank = criAtomExAcb_LoadAcbFile(nullptr, acbPath.c_str(), nullptr, awbPath.c_str(), nullptr, 0);
    if (bank) {
        acb_download[download_acb_count++] = bank;
    }
    readVolumeTable();
    return bank ? 1 : 0;
}

std::istream& CriManager::safeGetline(std::istream& in, std::string& line)
{
    line.clear();
    std::istream::sentry guard(in, true);
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        int c = buffer->sbumpc();
        switch (c) {
        case '\n':
            return in;
        case '\r':
            if (buffer->sgetc() == '\n') {
                buffer->sbumpc();
            }
            return in;
        case std::streambuf::traits_type::eof():
            if (line.empty()) {
                in.setstate(std::ios::eofbit);
            }
            return in;
        default:
            line += static_cast<char>(c);
        }
    }
}
