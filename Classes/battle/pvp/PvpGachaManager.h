#pragma once
// The PvP prize box: the player's prize points, the points one draw costs, the open box with
// its period, its contents and how many of each prize are drawn, whether it may be reset, the
// layout of the box screens and the prizes of the last draw. The box scenes fill and read it.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pvp/PvpSingleton.h"
#include "common/ServerNumbers.h"
#include "data/ValueProperty.h"

// One prize kind in the box.
struct PvpGachaRewardData {
    int id = 0;  // the entry's key in the reply
    std::string name;
    int reward_type = 0;
    int reward_id = 0;
    int number = 0;   // items one prize gives
    int max_num = 0;  // how many of this prize the box holds
    int drawn = 0;
    int allow_reset = 0;
    int prize_order = 0;
};

// One drawn prize.
struct PvpGachaResultRewardData {
    std::string name;
    int type = 0;
    int id = 0;
    int num = 0;
    int count = 0;
    int prize_order = 0;
    int getnew = 0;
    int is_letter = 0;
};

struct PvpGachaLayoutThumbnailData {
    int position = 0;
    std::string serialid;
};

// One layout of the box screens, from the layout's "config".
struct PvpGachaLayoutElementData {
    std::string gacha_id;
    int64_t commence_date = 0;  // -1: no bound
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
    std::vector<PvpGachaLayoutThumbnailData> thumbnail;
};

class PvpGachaManager : public PvpSingleton<PvpGachaManager> {
    friend class PvpSingleton<PvpGachaManager>;

public:
    ~PvpGachaManager() override;

    KV_VALUE_PROPERTY(int, PvpGachaPoint, 0)
    KV_VALUE_PROPERTY(int, PvpOneGachaUsePoint, 0)
    KV_VALUE_PROPERTY(int, PvpNowGachaId, 0)
    KV_VALUE_PROPERTY(bool, FirstUpdate, false)
    KV_VALUE_PROPERTY(bool, RetryFlag, false)

public:
    bool getCanResetBox() const { return m_canResetBox; }
    void setCanResetBox(bool allowed) { m_canResetBox = allowed; }
    // Only 0 and 1 are stored; any other value leaves the permission as it is.
    void setCanResetBox(int value);

    int getContentNowGetNum() const { return m_contentNowGetNum; }
    int getContentMaxNum() const { return m_contentMaxNum; }
    // Never below 0, even when the server reports more drawn than stocked.
    int getContentLeftNum() const { return ServerNumbers::left(m_contentMaxNum, m_contentNowGetNum); }
    // The box holds prizes and all of them are drawn.
    bool getIsEmptyBox() const { return m_contentMaxNum != 0 && getContentLeftNum() == 0; }

    const std::vector<std::vector<PvpGachaLayoutElementData>>& getPvpGachaLayoutList() const { return m_layoutList; }
    // The box period for display; empty when the stored date text is not of the full form.
    std::string getPvpNowGachaStartDate() const;
    std::string getPvpNowGachaEndDate() const;

    // Copies of the box contents (sorted by prize order) and of the last draw's prizes.
    std::vector<PvpGachaRewardData> getRewardData() const { return s_rewardDataList; }
    std::vector<PvpGachaResultRewardData> getResultRewardData() const { return s_rewardResultDataList; }

    void initReardDataList();
    // The "gacha_content" object of a summary.
    void parseGachaRewardData(const picojson::object& content);
    // The "gacha_layout" object of a summary.
    void parsePvpGachaLayoutData(const picojson::object& layout);
    // The "draw_result" object of a draw; its magic maps are written into the save data.
    void setResultReardDataList(const picojson::object& result);

private:
    PvpGachaManager() = default;

    bool m_canResetBox = false;
    int m_contentMaxNum = 0;
    int m_contentNowGetNum = 0;
    std::string m_startDate;
    std::string m_endDate;
    std::vector<std::vector<PvpGachaLayoutElementData>> m_layoutList;

    // They outlive the manager: the next parse replaces them.
    static std::vector<PvpGachaRewardData> s_rewardDataList;
    static std::vector<PvpGachaResultRewardData> s_rewardResultDataList;
};
