#pragma once
// One log line per tutorial request with the step it carries, so a run's transcript shows the
// road: "update/tutorial tutorial 20", "update/namechange tutorialFlg 10".

#include <picojson.h>

namespace tutorial_log {

void logRequest(const char* path, const picojson::object& body);

// Writes the first draw lesson's state to the local save and logs it:
// "first_gacha_state 10 stored".
void storeFirstGachaState(int value);

} // namespace tutorial_log
