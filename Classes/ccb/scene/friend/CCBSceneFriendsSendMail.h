#pragma once
// Send mail.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriendsSendMail : public CCBSceneLayer {
public:
    CCBSceneFriendsSendMail() = default;
    ~CCBSceneFriendsSendMail() override = default;
    CREATE_FUNC(CCBSceneFriendsSendMail);
};

CCB_DECLARE_LOADER(CCBSceneFriendsSendMailLoader, CCBSceneFriendsSendMail, engine::CCLayerLoader);
