#include "ccb/sceneparts/CCBScenePartsPvpGachaPrize.h"

#include "battle/pvp/PvpGachaManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kRewardMonster = 4;
constexpr int kRewardMap = 7;
constexpr float kLineStep = 15.f;
constexpr float kFirstLineY = -52.f;
const ccColor3B kGrey{166, 166, 166};

} // namespace

CCBScenePartsPvpGachaPrize::~CCBScenePartsPvpGachaPrize() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpGachaPrize::boundMembers()
{
    return {
        boundMember("_ccbTitleText", _ccbTitleText),
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
    };
}

bool CCBScenePartsPvpGachaPrize::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

float CCBScenePartsPvpGachaPrize::getFrameHeight() const
{
    return _ccbNodeOutFrame ? _ccbNodeOutFrame->getContentSize().height : 0.f;
}

std::string CCBScenePartsPvpGachaPrize::itemText(const PvpGachaRewardData& reward)
{
    const int64_t left = reward.max_num - reward.drawn;
    const int64_t drawn = reward.drawn;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    if (reward.reward_type == kRewardMonster) {
        MasterMonsterData monster;
        master->getMonsterData(reward.reward_id, &monster);
        return DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPVPGACHAPRIZE_252_0_135", ""),
                                      {monster.name, left, drawn});
    }
    if (reward.reward_type == kRewardMap && reward.reward_id != -1) {
        MasterExtraQuestData map;
        master->getExtraQuestData(reward.reward_id, &map);
        return DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPVPGACHAPRIZE_263_0_135", ""),
                                      {map.name, left, drawn});
    }
    const char* key = reward.reward_type == kRewardMap ? "CCBSCENEPARTSPVPGACHAPRIZE_258_0_135"
                                                       : "CCBSCENEPARTSPVPGACHAPRIZE_268_0_135";
    return DataTextFormat::format(CCLocalizedString(key, ""), {reward.name, left, drawn});
}

void CCBScenePartsPvpGachaPrize::setRewards()
{
    const PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (!gacha) {
        return;
    }
    if (_ccbTitleText) {
        _ccbTitleText->setString(DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPVPGACHAPRIZE_158_0_135", ""),
                                                        {int64_t{gacha->getContentLeftNum()},
                                                         int64_t{gacha->getContentMaxNum()}})
                                     .c_str());
        _ccbTitleText->setVisible(true);
        _ccbTitleText->setPosition(CCPoint(0.f, -37.f));
    }
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    float y = kFirstLineY;
    bool first = true;
    int previousOrder = 0;
    for (const PvpGachaRewardData& reward : gacha->getRewardData()) {
        if (CCSprite* line = CCSprite::create("images/layout/dialog_line.png")) {
            line->setScaleX(120.f);
            line->setAnchorPoint(CCPoint(0.5f, 0.5f));
            line->setPosition(CCPoint(0.f, y));
            addChild(line);
        }
        y -= kLineStep;
        if (first || reward.prize_order != previousOrder) {
            const std::string icon = DataTextFormat::format("images/layout/arena_class_0%d.png",
                                                            {int64_t{reward.prize_order}});
            if (CCSprite* sprite = CCSprite::create(icon.c_str())) {
                sprite->setAnchorPoint(CCPoint(0.f, 0.5f));
                sprite->setPosition(CCPoint(-120.f, y));
                sprite->setTag(reward.prize_order + 100);
                addChild(sprite, 10);
            }
        }
        first = false;
        previousOrder = reward.prize_order;
        const bool drawnOut = reward.drawn == reward.max_num;
        CCLabelBMFont* label = CCLabelBMFont::create(itemText(reward).c_str(), font.c_str());
        label->setAnchorPoint(CCPoint(1.f, 0.5f));
        label->setPosition(CCPoint(120.f, y));
        label->setColor(drawnOut ? kGrey : ccWHITE);
        addChild(label, 10);
        if (drawnOut) {
            if (CCSprite* stamp = CCSprite::create("images/layout/icon_login_stamp_s.png")) {
                stamp->setAnchorPoint(CCPoint(0.f, 0.5f));
                stamp->setPosition(CCPoint(90.f, y));
                stamp->setScale(6.f / 7.f);
                addChild(stamp, 10);
            }
        }
        y -= kLineStep;
    }
    const float grow = kFirstLineY - y - 73.f;
    if (_ccbNodeOutFrame && grow > 0.f) {
        CCSize size = _ccbNodeOutFrame->getContentSize();
        size.height += grow;
        _ccbNodeOutFrame->setPreferredSize(size);
    }
}
