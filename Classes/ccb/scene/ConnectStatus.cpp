#include "ccb/scene/ConnectStatus.h"

ConnectStatus* ConnectStatus::create()
{
    auto* status = new ConnectStatus();
    status->autorelease();
    return status;
}
