#pragma once
// The game's sound service over the sound kit: one player each for music (BGM), effects (SE)
// and jingles (ME); per-cue volumes from "sound_volume_data.csv" and the two volume
// settings; music fades with a queued cue, resume positions per cue, jingles that interrupt
// the music and bring it back; downloaded banks; the kit's main processing pumped by exec,
// which the scenes schedule every 0.02 s. Main thread only.

#include <istream>
#include <string>

class CriManager {
public:
    virtual ~CriManager() = default;
    static CriManager* sharedCriManager();

    void initializeADX();
    void unInitializeADX();
    void exec(float dt);

    void playADXBGM(const char* cue, bool restart, float fade);
    void stopADXBGM(float fade);
    void forceStopADXBGM();
    void playADXME(const char* cue, bool stopsBgm, float fade);
    void forceStopADXME();
    void playADXSE(const char* cue, bool muteBgm);
    void stopADXAll();
    bool playingBGM();
    bool playingSE();
    bool playingME();
    int getMELength(const char* cue);  // milliseconds, 0 when no bank has the cue
    float getVolume(const char* cue);

    void setADXBGMVolume(float v);
    void setADXSEVolume(float v);
    void setADXMEVolume(float v);
    void updateVolume();
    void setOtherApplicationPlaying(bool playing);
    void refreshSoundVolume();
    void pause();
    void resume();
    void enterBackground();
    void enterForeground();
    // Loads a downloaded bank from the writable folder; 1 when it loaded.
    int addAcb(const char* acb, const char* awb);
    // One line with LF, CR or CR LF endings; end of input with nothing read sets eof.
    static std::istream& safeGetline(std::istream& in, std::string& line);

    bool isBackground() const { return m_background; }
    // The sound state as at launch, before initializeADX (tests start from it).
    static void resetState();

    static CriManager* s_SharedCriManager;
    static bool m_isOtherApplicationPlaying;

private:
    CriManager() = default;
    bool m_background = false;
};
