#pragma once
// The game's sound service over the CRI sound kit: three players (music, effects, jingles),
// the pre-installed and downloaded cue banks, pausing with the app and the kit's main
// processing from a timer. Main thread only.

class CriManager {
public:
    virtual ~CriManager();
    static CriManager* sharedCriManager();  // made on first use, never freed

    // Starts the kit, loads the banks and makes the players; once at launch.
    void initializeADX();
    // Destroys the players and pools, releases the banks and finalises the kit.
    void unInitializeADX();
    // One tick of the kit's main processing.
    void exec(float dt);

    // Pauses each player not yet paused / un-pauses each paused player.
    void pause();
    void resume();
    // Either call stops the kit's sound output when the app is not marked as in the
    // background and marks it; otherwise starts the output again and clears the mark.
    void enterBackground();
    void enterForeground();

    void setADXBGMVolume(float v);  // applies to the music playing now as well
    void setADXSEVolume(float v);   // applies to the next start
    void setADXMEVolume(float v);   // applies to the next start

    static CriManager* s_SharedCriManager;

private:
    CriManager() = default;
    void switchBackground();
    bool m_background = false;
};
