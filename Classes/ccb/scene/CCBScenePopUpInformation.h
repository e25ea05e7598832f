#pragma once
// Pop-up information: the notice counts of the "load" reply (new mail, friend mail, helper
// use and friend points, the attention notice) and whether notices are waiting.

#include <picojson.h>

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePopUpInformation : public CCBSceneLayer {
public:
    CCBScenePopUpInformation() = default;
    ~CCBScenePopUpInformation() override = default;
    CREATE_FUNC(CCBScenePopUpInformation);

    // "newfriend_count"; "newmail_count" plus the new local mails; both to the badges.
    static void parseGetNewCount(const picojson::object& counts, int localNew);
    // "friend", "other", "getpt", "friendpt".
    static void parseHelpCount(const picojson::object& counts);
    // "title" and "text"; an empty object empties both.
    static void parseAttention(const picojson::object& attention);

    static bool checkHelpUpdate() { return m_nFriendCount > 0 || m_nOtherCount > 0; }
    static bool checkMailUpdate() { return m_nNewMailCount > 0; }
    static bool checkAttentionUpdate() { return !m_attentionTitle.empty() || !m_attentionText.empty(); }
    static bool checkUpdate() { return checkMailUpdate() || checkAttentionUpdate(); }

    static int m_nNewMailCount;
    static int m_nFriendMailCount;
    static int m_nFriendCount;
    static int m_nOtherCount;
    static int m_nGetFriendPoint;
    static int m_nFriendPoint;
    static std::string m_attentionTitle;
    static std::string m_attentionText;
};

CCB_DECLARE_LOADER(CCBScenePopUpInformationLoader, CCBScenePopUpInformation, engine::CCLayerLoader);
