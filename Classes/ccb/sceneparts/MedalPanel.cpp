#include "ccb/sceneparts/MedalPanel.h"

#include "ccb/sceneparts/MedalRewardPicture.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "data/DungeonClearInfo.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace medalreward {

namespace {

constexpr int kMonsterReward = 7;
constexpr float kDigitWidth = 11.f;
constexpr float kRankGap = 10.f;
const char* const kNameIndent = "\u3000\u3000";  // two full-width spaces before a monster's name

} // namespace

int costDigits(int requiredMedal)
{
    if (requiredMedal > 9999) {
        return 5;
    }
    if (requiredMedal > 999) {
        return 4;
    }
    if (requiredMedal > 99) {
        return 3;
    }
    return requiredMedal < 10 ? 1 : 2;
}

void fillCostLine(const MedalRewardData& reward, const MedalCostLayout& layout, CCLabelTTF* const captions[4])
{
    const bool english = DungeonClearInfo::getCurrentLanguage() == 0;
    if (captions[0]) {
        captions[0]->setPositionX(layout.caption1X);
    }
    if (captions[1]) {
        const std::string cost = KvMacro::formatCounted(CCLocalizedString(layout.caption2Key, nullptr),
                                                        {int64_t{reward.required_medal}});
        captions[1]->setString(limitText(cost).c_str());
        captions[1]->setPositionX(english ? layout.caption2English : layout.caption2Other);
    }
    if (captions[2]) {
        const float base = english ? layout.caption3English : layout.caption3Other;
        captions[2]->setPositionX(kDigitWidth * costDigits(reward.required_medal) + base);
    }
}

void showNormalPicture(const MedalRewardData& reward, CCNode* icon)
{
    if (icon) {
        icon->removeAllChildrenWithCleanup(true);
        addPicture(icon, createPicture(reward, false));
    }
}

void showMonsterPicture(const MedalRewardData& reward, CCNode* icon, CCNode* rank, CCLabelTTF* name)
{
    if (reward.item_type != kMonsterReward) {
        return;
    }
    if (rank && name) {
        rank->setPosition(CCPoint(name->getPositionX() - name->getContentSize().width / 2 - kRankGap,
                                  name->getPositionY()));
        const std::string rarityIcon = QuorvathCommon::getRarityIconFileName(reward.rarity);
        if (CCSprite* sprite = rarityIcon.empty() ? nullptr : CCSprite::create(rarityIcon.c_str())) {
            rank->addChild(sprite);
        }
    }
    if (icon) {
        icon->removeAllChildrenWithCleanup(true);
        const std::string picture = "images/icon/mm/mm_" + std::to_string(reward.monster_id) + ".png";
        addPicture(icon, CCSprite::create(picture.c_str()));
    }
}

std::string panelName(const MedalRewardData& reward, bool monster)
{
    return monster ? kNameIndent + reward.reward_name : reward.reward_name;
}

} // namespace medalreward
