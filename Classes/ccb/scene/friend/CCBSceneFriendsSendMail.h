#pragma once
// Send mail.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "common/GuestUserData.h"

class CCBSceneFriendsSendMail : public CCBSceneLayer {
public:
    CCBSceneFriendsSendMail() = default;
    ~CCBSceneFriendsSendMail() override = default;
    CREATE_FUNC(CCBSceneFriendsSendMail);

    static std::vector<GuestUserData> m_GuestList;  // the players mail can be sent to
};

CCB_DECLARE_LOADER(CCBSceneFriendsSendMailLoader, CCBSceneFriendsSendMail, engine::CCLayerLoader);
