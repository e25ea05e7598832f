#pragma once
// One offered gacha of the layout, from its "config" object and "thumbnail" array.

#include <cstdint>
#include <string>
#include <vector>

#include <picojson.h>

namespace engine {
class CCSprite;
} // namespace engine

struct GachaLayoutThumbnailData {
    int position = 0;
    std::string serialid;
};

class GachaLayoutElementData {
public:
    void parse(const picojson::object& element);
    // A sprite of the image in this gacha's package, or null.
    engine::CCSprite* getLayoutImage(const std::string& imageName) const;
    // The image of the first element with that gacha id whose image loads, or null.
    static engine::CCSprite* getLayoutImageFromKey(const std::string& gachaId, const std::string& imageName);
    // The package name is a plain name that stays in the writable folder.
    bool hasUsablePackageName() const;
    std::string packagePath() const;  // the package file in the writable folder
    // Offered at the server time now: inside its dates, or, with an open date (-1), only
    // when its group holds nothing else.
    bool isOfferedAt(int64_t now, size_t groupSize) const;

    std::string gacha_id;
    int64_t commence_date = 0;
    int64_t complete_date = 0;
    std::string odds_file;
    std::string banner_name;
    std::string nobori_name;
    std::string timer_text;
    int button_type = 0;
    std::string button_name;
    std::string dl_name;
    std::string title;
    std::string header;
    std::string footer;
    std::string description;
    std::string percent_page_text;
    std::string limit_date_text;
    int remain_count = 0;
    int cost = 0;
    std::string next_valid_time;
    int left_free_times = 0;
    double ten_time_discount = 0;
    int step1_gem = 0;
    int step2_gem = 0;
    int step3_gem = 0;
    int box_gacha_item_cnt = 0;
    int box_gacha_reset_cost = 0;
    int box_gacha_max_item_count = 0;
    std::vector<GachaLayoutThumbnailData> thumbnail;
};
