#pragma once
// The home page's rotating banners and the choice of those to show now: a banner runs from
// its start time up to (not including) its end time, and one that needs its quest opened is
// shown only once the player can reach that quest.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/BannerData.h"
#include "data/MasterAreaData.h"

struct MasterAreaData;

class BannerManager {
public:
    static BannerManager* sharedBannerManager();
    static BannerManager* instance;

    void init(const picojson::array& banners);
    void get(int64_t now, std::vector<BannerData>& out);
    void get(std::vector<BannerData>& out);
    void get(int bannerId, BannerData& out);  // the last of that id; untouched when none
    bool canMoveToTheSpecialArea(const MasterAreaData& area);
    // The pieces between the delimiters, the one after the last included.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    static std::vector<BannerData> m_banners;
};
