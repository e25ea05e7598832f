#pragma once
// What every real-time scene does with the channel's failures: the messages that only record
// a failure or answer the ping, and the per-frame watch that turns the first recorded failure
// into the PvP error dialog (or, for a refusal with a reason, the scene's own error dialog).
// Also the footer states and the session reset these scenes share.

#include <picojson.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GameWebSocket.h"

class CCBSceneLayer;
class CCBScenePartsFooter;

namespace pvpchannel {

// "error" (501 ignored), "getpingstat", and any other uri as error 501.
void recordMessage(const std::string& uri, const picojson::object& message);
// The watchdog's first four steps; the reason text goes to openError. True when one fired.
bool watch(CCBSceneLayer& scene, const std::function<void(const char*)>& openError);

// The footer's menu and all six buttons on; or the menu and all but the PvP button off.
void setFooterEnable(CCBScenePartsFooter* footer);
void setFooterDisable(CCBScenePartsFooter* footer);

// A new battle starts from no retirement and empty battle parties.
void clearForNewBattle();
// Opens the channel to the host for the delegate; with no host nothing connects and error 501
// is recorded for the watch. False then.
bool connect(GameWebSocket::Delegate* delegate, const std::string& host);
// A rival not met before, while the first-meeting campaign has at most ten rewards in process.
bool isFirstMatch(const std::vector<int>& matchedIds, int rivalUserId);

} // namespace pvpchannel
