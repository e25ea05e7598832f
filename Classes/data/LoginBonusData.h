#pragma once
// The day's login rewards from the "loginbonus" object of the load reply: the consecutive
// (rush) and cumulative (total) rewards, tomorrow's previews, campaign rewards, the
// day-of-week items and the two login counters. "Pending" marks a reward not yet shown.

#include <memory>
#include <string>
#include <vector>

struct LoginBonusKeyValue {
    unsigned type = 0;  // map keys are 8
    int id = 0;
    int count = 0;
    std::string name;
    std::string message;  // shown instead of the built text; "" when none
    bool pending = false;
};

struct LoginBonusElement {
    int friendPoint = 0;
    bool friendPointPending = false;
    int coin = 0;
    bool coinPending = false;
    int gold = 0;
    bool goldPending = false;
    int day = 0;
    std::vector<int> monsterIds;  // at most three, monster 1, 2, 3
    std::vector<bool> monsterPending;
    std::string text;
    std::vector<LoginBonusKeyValue> mapKeys;
    int pendingCount = 0;
};

struct LoginTotalBonusElement {
    int friendPoint = 0;
    bool friendPointPending = false;
    int coin = 0;
    bool coinPending = false;
    int gold = 0;
    bool goldPending = false;
    int day = 0;
    std::string text;
    std::string goldMsg;
    std::string friendPointMsg;
    std::string coinMsg;
    std::string monster1Msg;
    std::string monster2Msg;
    std::string monster3Msg;
    std::string mapKeyMsg;
    std::vector<int> monsterIds;
    std::vector<bool> monsterPending;
    std::vector<LoginBonusKeyValue> mapKeys;
    int pendingCount = 0;
};

struct LoginCampaignBonusElement {
    int friendPoint = 0;
    bool friendPointPending = false;
    int coin = 0;
    bool coinPending = false;
    int gold = 0;
    bool goldPending = false;
    int day = 0;
    std::string text;
    std::vector<int> monsterIds;
    std::vector<bool> monsterPending;
    std::vector<LoginBonusKeyValue> mapKeys;
    int pendingCount = 0;
};

struct LoginNextBonusElement {
    int day = 0;  // the next total only
    int friendPoint = 0;
    int coin = 0;
    int gold = 0;
    int pendingCount = 0;
    std::vector<int> monsterIds;
    std::vector<LoginBonusKeyValue> mapKeys;
};

// Copies share the elements; an element lives while any copy holds it.
struct LoginBonusData {
    std::shared_ptr<LoginBonusElement> rush;
    std::shared_ptr<std::vector<std::shared_ptr<LoginTotalBonusElement>>> total;
    std::shared_ptr<LoginNextBonusElement> nextRush;
    std::shared_ptr<LoginNextBonusElement> nextTotal;
    std::shared_ptr<std::vector<std::shared_ptr<LoginCampaignBonusElement>>> campaign;
    std::shared_ptr<LoginBonusElement> dayOfWeek;  // only its map-key list, as typed items
    int rushCount = 0;
    int totalCount = 0;

    // Lets the elements and lists go; the two counters stay.
    void clear();
};
