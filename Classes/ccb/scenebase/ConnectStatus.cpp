#include "ccb/scenebase/ConnectStatus.h"

ConnectStatus* ConnectStatus::create()
{
    auto* status = new ConnectStatus();
    status->autorelease();
    return status;
}
