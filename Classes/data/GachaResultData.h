#pragma once
// The last draw: its kind (-1 none, 0 friend points, 1 gem or campaign, 3 box, 9 the
// tutorial draw), count, staging level and prizes.

#include <string>
#include <vector>

#include <picojson.h>

#include "data/GachaPrizeData.h"

class GachaResultData {
public:
    static void initGachaState(int type, int count, int stage);
    static void clear();  // the stage stays
    // Appends the maps and updates each one's magic-map record under its "mapkeyid".
    static void parseMapData(std::vector<GachaMapData>& out, const picojson::object& maps);
    // A drawn map's "mapkeyid", or 0 (logged) when it has none: such a map cannot be owned.
    static int ownedMapKey(const picojson::value& map, const std::string& name);
    static void parseBoxItemData(std::vector<GachaBoxItemData>& out, const picojson::object& item);
    static void parseCharacterData(std::vector<GachaCharacterData>& out, const picojson::object& monsters);
    static void parseItemData(std::vector<GachaItemData>& out, const picojson::object& items);
    // Library states by serial id: of the monsters (flag set) or of the items.
    static void parseLibraryData(const picojson::object& library, bool monsters);
    static void setOmakeResultMessage(const std::string& message) { omakeResultMessage = message; }
    static std::string getOmakeResultMessage() { return omakeResultMessage; }
    static void resetOmakeResultMessage() { omakeResultMessage.clear(); }
    static void writeSaveDataManager() {}

    static int type;
    static int count;
    static int stage;
    static bool safetyFlag;
    static bool sDrowLimitedGacha;
    static std::string omakeResultMessage;
    static std::vector<GachaCharacterData> characterDataList;
    static std::vector<GachaItemData> itemDataList;
    static std::vector<GachaMapData> mapDataList;
    static std::vector<GachaBoxItemData> boxItemDataList;
};
