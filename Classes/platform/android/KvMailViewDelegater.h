#pragma once
// What the mailbox and send-mail scenes implement to hear the mail composer's buttons. A
// delegater that goes away can no longer be reached from a composer opened for it.

#include <string>

class KvMailViewDelegater {
public:
    virtual ~KvMailViewDelegater();
    virtual void mailViewPressedCancel() = 0;
    virtual void mailViewPressedSend(std::string text) = 0;
};
