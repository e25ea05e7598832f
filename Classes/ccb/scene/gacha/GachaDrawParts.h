#pragma once
// What the draw scenes share: texts from the string table used as formats, the free-draw
// countdown, the yellow button title, the new-assets check before a draw, and the parts of a
// "gacha/exec" reply every draw stores.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/DataTextFormat.h"

class DialogObj;

namespace gacha_draw {

using Arg = DataTextFormat::Arg;

// The string-table text of key, filled through the one formatter.
std::string text(const char* key, const std::vector<Arg>& args = {});
// Server seconds written in decimal; 0 when empty or unreadable.
int64_t decimalSeconds(const std::string& value);
// Seconds from the server clock to a free-draw time, held to the int range.
int secondsUntil(const std::string& next);
// The button's title in the draw dialogs' yellow.
void colourButton(DialogObj* dialog, const char* name);
// True when pack 1 lacks assets; the scene then opens the update dialog itself.
bool drawAssetsMissing();

// The reply's result of a draw of that type and count: its stage, the "magicmap" maps and the
// bonus message (empty when absent).
void storeDrawResult(const picojson::value& reply, int type, int count);
// The free-draw state of that kind, and the option record's entry for the gacha when it has one.
void storeFreeDraws(int kind, const std::string& gachaId, const std::string& next, int times);

// The layouts of a "gacha/getgachalayout" reply stored and their packages checked; false when
// the reply holds none.
bool storeLayoutReply(const picojson::value& reply);
// One prize fewer in the chosen box layout, never below 0.
void takeBoxPrize();

} // namespace gacha_draw
