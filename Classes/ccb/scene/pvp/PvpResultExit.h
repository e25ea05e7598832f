#pragma once
// Where the league result screens go: the campaign rewards while any are left (the PvP
// session stays for them), otherwise the league menu once the session is dropped.

namespace pvpresult {

// The next scene file; without rewards left, PvpRewardManager and PvpSetupManager are deleted.
const char* leaveSession();

} // namespace pvpresult
