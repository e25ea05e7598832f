#include "shell/Shell.h"

#include "shell/DeviceServices.h"
#include "shell/PublisherSdk.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"
#include "shell/StoreBilling.h"
#include "shell/WebMailViews.h"
#include "shell/audio/AudioKit.h"

namespace shell {

void Shell::install()
{
    ShellBridge::clear();
    DeviceServices::install();
    WebMailViews::install();
    PublisherSdk::install();
    StoreBilling::install();
    PvpSocket::install();
    AudioKit::reset();
}

} // namespace shell
