#pragma once
// Other-menu hub.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtc : public CCBSceneLayer {
public:
    CCBSceneEtc() = default;
    ~CCBSceneEtc() override = default;
    CREATE_FUNC(CCBSceneEtc);

    // The reply's switches of the menu entries (1 switches an entry off).
    static void parseCodeInputButton(int off) { m_codeInputButton = off; }
    static void parseEventButton(int off) { m_eventButton = off; }
    static void parseFriendInviteButton(int off) { m_friendInviteButton = off; }
    static int getCodeInputButton() { return m_codeInputButton; }
    static int getEventButton() { return m_eventButton; }  // 0: the event entry is shown
    static int getFriendInviteButton() { return m_friendInviteButton; }

    // The caption of the menu entry (0 to 15) in the current language; empty for others.
    static std::string getEtcContentName(int index);

    // Above 0 the menu list disables its invite and code-input entries.
    inline static int m_inviteDisable = 0;

private:
    inline static int m_codeInputButton = 0;
    inline static int m_eventButton = 0;
    inline static int m_friendInviteButton = 0;
};

CCB_DECLARE_LOADER(CCBSceneEtcLoader, CCBSceneEtc, engine::CCLayerLoader);
