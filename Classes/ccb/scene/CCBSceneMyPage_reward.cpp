// The home page's dialog of a login stamp's day and rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kLabelZ = 99;
constexpr float kPictureScale = 0.75f;

std::string text(const char* key) { return CCLocalizedString(key, ""); }

// One reward of the stamp: its icon and its name.
struct Reward {
    CCNode* icon = nullptr;
    std::string name;
    bool monster = false;
    int monsterId = 0;
};

// Takes the first reward left on the row, in the order gems, gold, friend points, monster 1,
// monster 2, and clears it. keys: the gem, gold and friend-point texts.
bool takeReward(MasterLoginBonusData& row, const char* const keys[3], Reward* out)
{
    auto picture = [&](const char* file, const char* key, int amount) {
        CCSprite* sprite = CCSprite::create(file);
        if (sprite) {
            sprite->setScale(kPictureScale);
        }
        out->icon = sprite;
        out->name = DataTextFormat::format(text(key), {static_cast<int64_t>(amount)});
    };
    if (row.coin != 0) {
        picture(row.coin == 300 ? "images/layout/icon_login_300gem.png" : "images/layout/icon_login_100gem.png",
                keys[0], row.coin);
        row.coin = 0;
    } else if (row.gold != 0) {
        picture("images/layout/icon_login_gold.png", keys[1], row.gold);
        row.gold = 0;
    } else if (row.friend_point != 0) {
        picture("images/layout/icon_login_friend.png", keys[2], row.friend_point);
        row.friend_point = 0;
    } else if (row.monster1_id != 0 || row.monster2_id != 0) {
        int& id = row.monster1_id != 0 ? row.monster1_id : row.monster2_id;
        out->icon = CCBScenePartsLoginStamp::createRewardMonsterIcon(id, false);
        out->name = CCBSceneMyPage::createRewardNameForMonster(id);
        out->monster = true;
        out->monsterId = id;
        id = 0;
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

std::string CCBSceneMyPage::createRewardNameForMonster(int monsterId)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    const std::string letter = kind.rarity >= 1 && kind.rarity <= 8 ? KvCommon::m_monstersRarity[kind.rarity - 1] : "";
    return DataTextFormat::format(text("CCBSCENEMYPAGE_1389_0"), {kind.name, letter});
}

void CCBSceneMyPage::showRewardDetail(CCBScenePartsLoginStamp* stamp)
{
    if (!stamp || (m_rewardDialog && m_rewardDialog->isOpen())) {
        return;
    }
    const LoginBonusData counts = CCBSceneLoginBonus::getLoginBonusData();
    const bool total = stamp->getKind() == 1;
    const int count = total ? counts.totalCount : counts.rushCount % 8;
    MasterLoginBonusData row = stamp->getData();
    const int day = row.day;

    DialogObj* dialog = newBaseDialog(m_rewardDialog);
    dialog->setPosition(CCPoint(160.f, getContentSize().height / 2));
    dialog->addItemTitleString(text(total ? "CCBSCENEMYPAGE_1079_0" : "CCBSCENEMYPAGE_1076_0"), ccc3(255, 255, 0), "title");
    const std::string dayText = DataTextFormat::format(text("CCBSCENEMYPAGE_1100_0"), {static_cast<int64_t>(day)});

    static const char* const kFirstKeys[3] = {"CCBSCENEMYPAGE_1118_0", "CCBSCENEMYPAGE_1123_0", "CCBSCENEMYPAGE_1128_0"};
    static const char* const kSecondKeys[3] = {"CCBSCENEMYPAGE_1174_0", "CCBSCENEMYPAGE_1180_0", "CCBSCENEMYPAGE_1186_0"};
    std::vector<Reward> rewards;
    Reward reward;
    if (takeReward(row, kFirstKeys, &reward)) {
        rewards.push_back(reward);
    }
    if (total && takeReward(row, kSecondKeys, &(reward = Reward()))) {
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
    dialog->addItemString(text(count < day ? "CCBSCENEMYPAGE_1334_0" : "CCBSCENEMYPAGE_1332_0"), "info_get");
    DialogCustomBtnSeting ok[] = {{"OK", "_button_login_bonus_ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    dialog->open();
}
