#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using pvprewarddata::pvprewarddatastruct;

namespace {

constexpr int kDrawnZ = 10;
constexpr float kStep = 15.f;
constexpr float kFontS = 12.f;
constexpr float kFontM = 14.f;
const ccColor3B kGrey{166, 166, 166};

std::string format(const char* key, std::initializer_list<int64_t> values)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""),
                                  std::vector<DataTextFormat::Arg>(values.begin(), values.end()));
}

std::string named(const std::string& name, int n, const char* key)
{
    return n == 1 ? name : DataTextFormat::format(CCLocalizedString(key, ""), {name, int64_t{n}});
}

const char* itemKey(int id)
{
    switch (id) {
    case 806001:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_340_0_135";
    case 806002:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_342_0_135";
    case 806003:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_344_0_135";
    case 807001:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_338_0_135";
    case 808001:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_334_0_135";
    case 809001:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_332_0_135";
    case 900505:
        return "CCBSCENEPARTSPVPENDLESSDETAIL_336_0_135";
    default:
        return nullptr;
    }
}

CCLabelTTF* label(CCNode* parent, const std::string& text, const char* fontKey, float size, const ccColor3B& colour)
{
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), CCLocalizedString(fontKey, ""), size);
    label->setColor(colour);
    parent->addChild(label, kDrawnZ);
    return label;
}

} // namespace

CCBScenePartsPvpEndlessDetail::~CCBScenePartsPvpEndlessDetail() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpEndlessDetail::boundMembers()
{
    return {
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
    };
}

bool CCBScenePartsPvpEndlessDetail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

float CCBScenePartsPvpEndlessDetail::getFrameHeight() const
{
    return _ccbNodeOutFrame ? _ccbNodeOutFrame->getContentSize().height : 0.f;
}

CCNode* CCBScenePartsPvpEndlessDetail::canvas()
{
    return _ccbNodeOutFrame && _ccbNodeOutFrame->getParent() ? _ccbNodeOutFrame->getParent() : this;
}

std::string CCBScenePartsPvpEndlessDetail::getRewardMessage(const pvprewarddatastruct& reward)
{
    const int n = reward.num;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    switch (reward.kind) {
    case 1:
        return format("CCBSCENEPARTSPVPENDLESSDETAIL_303_0_135", {n});
    case 2:
        return format("CCBSCENEPARTSPVPENDLESSDETAIL_306_0_135", {n});
    case 3:
    case 6:
        return format("CCBSCENEPARTSPVPENDLESSDETAIL_310_0_135", {n});
    case 4: {
        MasterMonsterData monster;
        master->getMonsterData(reward.id, &monster);
        return named(monster.name, n, "CCBSCENEPARTSPVPENDLESSDETAIL_319_0_135");
    }
    case 7: {
        MasterExtraQuestData map;
        master->getExtraQuestData(reward.id, &map);
        return named(map.name, n, "CCBSCENEPARTSPVPENDLESSDETAIL_359_0_135");
    }
    case 8:
        return format("CCBSCENEPARTSPVPENDLESSDETAIL_324_0_135", {n});
    case 9: {
        const char* key = itemKey(reward.id);
        return key ? format(key, {n}) : CCLocalizedString("CCBSCENEPARTSPVPENDLESSDETAIL_346_0_135", "");
    }
    default:
        return "";
    }
}

void CCBScenePartsPvpEndlessDetail::initEndlessReward(const pvpendlessbattledata::endlesseventdata& event)
{
    if (CCSprite* title = CCSprite::create("images/layout/title_reward_8.png")) {
        title->setAnchorPoint(CCPoint(0.5f, 0.5f));
        title->setPosition(CCPoint(0.f, -10.f));
        canvas()->addChild(title, kDrawnZ);
    }
    float y = -50.f;
    if (event.highestWinChain >= 1) {
        drawHeader_(event.highestWinChain, -35.f);
        drawLine_(-50.f);
        y = -65.f;
    }
    bool firstGroup = true;
    for (const auto& group : event.rewards) {
        if (!firstGroup) {
            drawLine_(y);
            y -= kStep;
        }
        firstGroup = false;
        const bool earned = event.highestWinChain >= group.first;
        drawTitle_(group.first, y);
        for (size_t i = 0; i < group.second.size(); ++i) {
            if (i > 0) {
                drawLine_(y);
                y -= kStep;
            }
            drawItemName_(group.second[i], y, earned);
            if (earned) {
                drawStamp_(y);
            }
            y -= kStep;
        }
    }
    if (_ccbNodeOutFrame) {
        CCSize size = _ccbNodeOutFrame->getContentSize();
        size.height -= y;
        _ccbNodeOutFrame->setPreferredSize(size);
    }
}

void CCBScenePartsPvpEndlessDetail::drawHeader_(int bestStreak, float y)
{
    CCLabelTTF* header =
        label(canvas(), format("CCBSCENEPARTSPVPENDLESSDETAIL_220_0_135", {bestStreak}), "LANGUAGEFONT_S", kFontS,
              ccYELLOW);
    header->setPosition(CCPoint(0.f, y));
}

void CCBScenePartsPvpEndlessDetail::drawLine_(float y)
{
    if (CCSprite* line = CCSprite::create("images/layout/dialog_line.png")) {
        line->setScaleX(120.f);
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        line->setPosition(CCPoint(0.f, y));
        canvas()->addChild(line);
    }
}

void CCBScenePartsPvpEndlessDetail::drawTitle_(int streak, float y)
{
    CCLabelTTF* title =
        label(canvas(), format("CCBSCENEPARTSPVPENDLESSDETAIL_259_0_135", {streak}), "LANGUAGEFONT_M", kFontM, ccWHITE);
    title->setAnchorPoint(CCPoint(0.f, 0.5f));
    title->setPosition(CCPoint(-120.f, y));
}

void CCBScenePartsPvpEndlessDetail::drawItemName_(const pvprewarddatastruct& reward, float y, bool earned)
{
    CCLabelTTF* name = label(canvas(), getRewardMessage(reward), "LANGUAGEFONT_S", kFontS, earned ? kGrey : ccWHITE);
    name->setAnchorPoint(CCPoint(1.f, 0.5f));
    name->setPosition(CCPoint(95.f, y));
}

void CCBScenePartsPvpEndlessDetail::drawStamp_(float y)
{
    if (CCSprite* stamp = CCSprite::create(kStamp)) {
        stamp->setAnchorPoint(CCPoint(0.f, 0.5f));
        stamp->setPosition(CCPoint(97.f, y));
        stamp->setScale(6.f / 7.f);
        canvas()->addChild(stamp, kDrawnZ);
    }
}
