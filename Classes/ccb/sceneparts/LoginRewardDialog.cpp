#include "ccb/sceneparts/LoginRewardDialog.h"

#include <cstdint>
#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterMonsterData.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace loginstamp {
namespace {

constexpr int kLabelZ = 99;
constexpr float kPictureScale = 0.75f;

// One reward of the stamp: its icon and its name.
struct Reward {
    CCNode* icon = nullptr;
    std::string name;
    bool monster = false;
    int monsterId = 0;
};

// Takes the first reward left on the row, in the order gems, gold, friend points, monster 1,
// monster 2 and (where the keys have a text) the map key, and clears it.
bool takeReward(MasterLoginBonusData& row, const RewardKeys& keys, bool second, const RewardDialogTexts& texts,
                Reward* out)
{
    auto picture = [&](const std::string& file, const char* key, int amount, float scale) {
        CCSprite* sprite = CCSprite::create(file.c_str());
        if (sprite) {
            sprite->setScale(scale);
        }
        out->icon = sprite;
        out->name = KvMacro::formatCounted(text(key), {static_cast<int64_t>(amount)});
    };
    if (row.coin != 0) {
        picture(row.coin == 300 ? "images/layout/icon_login_300gem.png" : "images/layout/icon_login_100gem.png",
                keys.gems, row.coin, kPictureScale);
        row.coin = 0;
    } else if (row.gold != 0) {
        picture("images/layout/icon_login_gold.png", keys.gold, row.gold, kPictureScale);
        row.gold = 0;
    } else if (row.friend_point != 0) {
        picture("images/layout/icon_login_friend.png", keys.friends, row.friend_point, kPictureScale);
        row.friend_point = 0;
    } else if (row.monster1_id != 0 || row.monster2_id != 0) {
        int& id = row.monster1_id != 0 ? row.monster1_id : row.monster2_id;
        out->icon = CCBScenePartsLoginStamp::createRewardMonsterIcon(id, false);
        out->name = texts.monsterName(id);
        out->monster = true;
        out->monsterId = id;
        id = 0;
    } else if (keys.keys && row.map_key_id > 0) {
        picture(DataTextFormat::format("images/layout/icon_login_key_%d.png", {static_cast<int64_t>(row.map_key_id)}),
                keys.keys, row.map_key_count, second ? 1.f : kPictureScale);
        row.map_key_id = 0;
    } else {
        return false;
    }
    return true;
}

CCLabelBMFont* addLabel(DialogObj* dialog, const std::string& value, const ccColor3B& colour, const CCPoint& at)
{
    CCLabelBMFont* label = CCLabelBMFont::create(value.c_str(), CCLocalizedString("LANGUAGEFONT_M", ""));
    if (!label) {
        return nullptr;
    }
    label->setColor(colour);
    label->setAnchorPoint(CCPoint(0.f, 0.5f));
    label->setPosition(at);
    dialog->addChild(label, kLabelZ);
    return label;
}

} // namespace

std::string monsterRewardName(int monsterId, const char* formatKey)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    const std::string letter = kind.rarity >= 1 && kind.rarity <= 8 ? KvCommon::m_monstersRarity[kind.rarity - 1] : "";
    return DataTextFormat::format(text(formatKey), {kind.name, letter});
}

void fillRewardDialog(DialogObj* dialog, MasterLoginBonusData row, bool total, int reached,
                      const RewardDialogTexts& texts)
{
    const int day = row.day;
    dialog->addItemTitleString(text(total ? texts.totalTitle : texts.rushTitle), ccc3(255, 255, 0), "title");
    const std::string dayText = DataTextFormat::format(text(texts.day), {static_cast<int64_t>(day)});

    std::vector<Reward> rewards;
    Reward reward;
    if (takeReward(row, texts.first, false, texts, &reward)) {
        rewards.push_back(reward);
    }
    if (total && takeReward(row, texts.second, true, texts, &(reward = Reward()))) {
        rewards.push_back(reward);
    }
    int monsterId = 0;
    std::vector<CCNode*> icons;
    for (const Reward& r : rewards) {
        if (r.icon) {
            icons.push_back(r.icon);
        }
        if (r.monster && monsterId == 0) {
            monsterId = r.monsterId;
        }
    }
    const bool two = rewards.size() == 2;
    if (DialogIconImgGroupObj* group = dialog->addSprites(icons, "icons")) {
        group->setPositionX(two ? 85.f : 105.f);
    }
    for (const char* line : {"line", "line2", "line3"}) {
        if (std::string(line) == "line3" && !two) {
            break;
        }
        if (DialogItemTextObj* spacer = dialog->addItemString(std::string(25, ' '), line)) {
            spacer->setLineVisible(true);
        }
    }

    // Day labels at x -120, names at -70; two rewards stand higher with a monster among them.
    const bool tall = CCDirector::sharedDirector()->getWinSize().height == 480.f;
    float y1 = -9.f;
    float y2 = 0.f;
    if (two) {
        if (monsterId != 0) {
            y1 = tall ? 37.f : 38.f;
            y2 = tall ? 16.f : 13.f;
        } else {
            y1 = tall ? 2.f : 4.f;
            y2 = tall ? -20.f : -21.f;
        }
    }
    addLabel(dialog, dayText, ccWHITE, CCPoint(-120.f, y1));
    if (!rewards.empty()) {
        addLabel(dialog, rewards[0].name, ccc3(255, 255, 0), CCPoint(-70.f, y1));
    }
    if (two) {
        addLabel(dialog, dayText, ccWHITE, CCPoint(-120.f, y2));
        addLabel(dialog, rewards[1].name, ccc3(255, 255, 0), CCPoint(-70.f, y2));
    }
    if (monsterId != 0) {
        const std::string file =
            DataTextFormat::format("images/layout/monster_login_%d.png", {static_cast<int64_t>(monsterId)});
        std::vector<CCSprite*> pictures;
        if (CCSprite* picture = CCSprite::create(file.c_str())) {
            pictures.push_back(picture);
        }
        if (DialogIconImgGroupObj* group = dialog->addSprites(pictures, "display_monster")) {
            group->setPositionX(105.f);
            group->setSpacing(CCSize(10, 10));
        }
    }
    dialog->addItemString(text(reached < day ? texts.notYet : texts.received), "info_get");
    DialogCustomBtnSeting ok[] = {{"OK", "_button_login_bonus_ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
}

} // namespace loginstamp
