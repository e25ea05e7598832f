#pragma once
// Mailbox scene and mail records.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "common/MailData.h"

class CCBSceneFriendsMailbox : public CCBSceneLayer {
public:
    CCBSceneFriendsMailbox() = default;
    ~CCBSceneFriendsMailbox() override = default;
    CREATE_FUNC(CCBSceneFriendsMailbox);

    static std::vector<MailData> m_MailList;  // the mails the scene shows
};

CCB_DECLARE_LOADER(CCBSceneFriendsMailboxLoader, CCBSceneFriendsMailbox, engine::CCLayerLoader);
