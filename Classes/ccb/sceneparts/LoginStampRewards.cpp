#include "ccb/sceneparts/LoginStampRewards.h"

#include "common/DataTextFormat.h"
#include "data/DungeonClearInfo.h"
#include "data/MasterLoginBonusData.h"
#include "engine/labels/CCLabelBMFont.h"

namespace loginstamp {

std::string gemPicture(int coin)
{
    return coin == 300 ? "images/layout/icon_login_300gem_s.png" : "images/layout/icon_login_100gem_s.png";
}

std::string keyPicture(int keyId)
{
    return DataTextFormat::format("images/layout/icon_login_key_%d_s.png", {static_cast<int64_t>(keyId)});
}

std::string firstPicture(const MasterLoginBonusData& row, int* monsterId)
{
    *monsterId = 0;
    if (row.coin >= 1) {
        return gemPicture(row.coin);
    }
    if (row.gold >= 1) {
        return "images/layout/icon_login_gold_s.png";
    }
    if (row.friend_point >= 1) {
        return "images/layout/icon_login_friend_s.png";
    }
    if (row.monster1_id >= 1) {
        *monsterId = row.monster1_id;
        return "";
    }
    if (row.map_key_id >= 1) {
        return keyPicture(row.map_key_id);
    }
    return "";
}

void setCardNumber(engine::CCLabelBMFont* label, int number)
{
    constexpr int kThai = 1;
    if (label && DungeonClearInfo::getCurrentLanguage() != kThai) {
        label->setString(DataTextFormat::format("%d", {static_cast<int64_t>(number)}).c_str());
    }
}

} // namespace loginstamp
