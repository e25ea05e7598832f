#pragma once
// The "now" of the master-data rules that depend on time (opened areas by weekday, guerrilla
// period and dates): Unix seconds, to be the server clock once the game keeps one.

#include <cstdint>

int64_t masterDataNow();
