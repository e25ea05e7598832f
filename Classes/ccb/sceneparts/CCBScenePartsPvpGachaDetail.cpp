#include "ccb/sceneparts/CCBScenePartsPvpGachaDetail.h"

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpUtils.h"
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
constexpr float kStep = 15.f;

CCSprite* addLine(CCNode* parent, float y)
{
    CCSprite* line = CCSprite::create("images/layout/dialog_line.png");
    if (line) {
        line->setScaleX(120.f);
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        line->setPosition(CCPoint(0.f, y));
        parent->addChild(line);
    }
    return line;
}

CCLabelBMFont* addLabel(CCNode* parent, const std::string& text)
{
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_S", ""));
    label->setColor(ccWHITE);
    parent->addChild(label, 10);
    return label;
}

std::string prizeName(const PvpGachaRewardData& reward)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    if (reward.reward_type == kRewardMonster) {
        MasterMonsterData monster;
        master->getMonsterData(reward.reward_id, &monster);
        return monster.name;
    }
    if (reward.reward_type == kRewardMap && reward.reward_id != -1) {
        MasterExtraQuestData map;
        master->getExtraQuestData(reward.reward_id, &map);
        return map.name;
    }
    return reward.name;
}

} // namespace

CCBScenePartsPvpGachaDetail::~CCBScenePartsPvpGachaDetail() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpGachaDetail::boundMembers()
{
    return {
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
    };
}

bool CCBScenePartsPvpGachaDetail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

float CCBScenePartsPvpGachaDetail::getFrameHeight() const
{
    return _ccbNodeOutFrame ? _ccbNodeOutFrame->getContentSize().height : 0.f;
}

void CCBScenePartsPvpGachaDetail::grow(float by)
{
    if (_ccbNodeOutFrame) {
        CCSize size = _ccbNodeOutFrame->getContentSize();
        size.height += by;
        _ccbNodeOutFrame->setPreferredSize(size);
    }
}

float CCBScenePartsPvpGachaDetail::addEntries(const char* title, const std::vector<Entry>& entries)
{
    if (CCSprite* picture = CCSprite::create(title)) {
        picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
        picture->setPosition(CCPoint(0.f, -10.f));
        addChild(picture, 10);
    }
    float y = -50.f;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            addLine(this, y);
            y -= kStep;
        }
        if (i == 0 || entries[i].group != entries[i - 1].group) {
            if (CCSprite* icon = CCSprite::create(entries[i].icon.c_str())) {
                icon->setAnchorPoint(CCPoint(0.f, 0.5f));
                icon->setPosition(CCPoint(-120.f, y));
                icon->setTag(entries[i].group + 100);
                addChild(icon, 10);
            }
        }
        CCLabelBMFont* label = addLabel(this, entries[i].name);
        label->setAnchorPoint(CCPoint(1.f, 0.5f));
        label->setPosition(CCPoint(120.f, y));
        y -= kStep;
    }
    return y;
}

void CCBScenePartsPvpGachaDetail::addNotes(float y, const std::vector<const char*>& keys)
{
    addLine(this, y);
    float noteY = y - kStep;
    float lastY = noteY;
    float lastHeight = 0.f;
    for (const char* key : keys) {
        CCLabelBMFont* note = addLabel(this, CCLocalizedString(key, ""));
        note->setAnchorPoint(CCPoint(0.5f, 0.5f));
        note->setPosition(CCPoint(0.f, noteY));
        lastY = noteY;
        lastHeight = note->getContentSize().height;
        noteY -= lastHeight;
    }
    grow(lastHeight - lastY);
}

void CCBScenePartsPvpGachaDetail::initGachaReward()
{
    std::vector<Entry> entries;
    if (const PvpGachaManager* gacha = PvpGachaManager::getInstance()) {
        for (const PvpGachaRewardData& reward : gacha->getRewardData()) {
            entries.push_back({reward.prize_order,
                               DataTextFormat::format("images/layout/arena_class_0%d.png", {int64_t{reward.prize_order}}),
                               prizeName(reward)});
        }
    }
    grow(-addEntries("images/layout/title_reward_5.png", entries));
}

void CCBScenePartsPvpGachaDetail::initAttendReward()
{
    std::vector<Entry> entries;
    if (const PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        for (const pvprewarddata::PvpAttendRewardData& reward : rewards->getAttendRewardData()) {
            entries.push_back({reward.rank, PvpUtils::getPvpIconRankPath(reward.rank, kTopRank), reward.name});
        }
    }
    const float y = addEntries("images/layout/title_reward_6.png", entries);
    addNotes(y, {"CCBSCENEPARTSPVPGACHADETAIL_45_0_135", "CCBSCENEPARTSPVPGACHADETAIL_46_0_135"});
}

void CCBScenePartsPvpGachaDetail::initRankUpReward()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    const int maxRank = league ? league->maxPvpRank : 0;
    std::vector<Entry> entries;
    if (const PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        for (const pvprewarddata::PvpRankUpRewardData& reward : rewards->getRankUpRewardData()) {
            if (reward.rank <= maxRank) {
                entries.push_back({reward.rank, PvpUtils::getPvpIconRankPath(reward.rank, kTopRank), reward.name});
            }
        }
    }
    const float y = addEntries("images/layout/title_reward_7.png", entries);
    addNotes(y, {"CCBSCENEPARTSPVPGACHADETAIL_44_0_135"});
}
