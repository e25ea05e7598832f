#include "ccb/sceneparts/PvpRealTimeRewardPart.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "battle/pvp/PvpRewardManager.h"
#include "common/CCLocalizedString.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kSlotCount = 10;
const char* const kStamp = "images/layout/icon_reward_stamp.png";
const char* const kUnreached = "images/layout/icon_reward_1.png";
const CCPoint kTextOffset(0.f, -18.f);

void addPicture(CCNode* parent, const char* file)
{
    if (CCSprite* sprite = CCSprite::create(file)) {
        parent->addChild(sprite);
    }
}

// The reward still to come: its picture with the text beneath.
void addUnreached(CCNode* parent, const char* textKey)
{
    addPicture(parent, kUnreached);
    const std::string font = CCLocalizedString("LANGUAGEFONT_SS", nullptr);
    if (CCLabelBMFont* label = CCLabelBMFont::create(CCLocalizedString(textKey, nullptr), font.c_str())) {
        label->setPosition(kTextOffset);
        parent->addChild(label);
    }
}

} // namespace

PvpRealTimeRewardPart::~PvpRealTimeRewardPart()
{
    CC_SAFE_RELEASE(_RewardRoot);
    CC_SAFE_RELEASE(_CompRoot);
    CC_SAFE_RELEASE(_CompText);
}

bool PvpRealTimeRewardPart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    auto bind = [&](auto*& member) {
        if (bindRetainedMember<std::remove_reference_t<decltype(*member)>>(member, pNode)) {
            return true;
        }
        CCBSceneHandler::logBindingError(m_campaign.source, "onAssignCCBMemberVariable", __LINE__);
        return false;
    };
    if (pTarget == this) {
        if (m_campaign.slotKey && std::strcmp(pMemberVariableName, "_RewardRoot") == 0) {
            return bind(_RewardRoot);
        }
        if (std::strcmp(pMemberVariableName, "_CompRoot") == 0) {
            return bind(_CompRoot);
        }
        if (std::strcmp(pMemberVariableName, "_CompText") == 0) {
            return bind(_CompText);
        }
    }
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void PvpRealTimeRewardPart::onEnter()
{
    CCLayer::onEnter();
    if (!PvpRewardManager::getInstance()) {
        return;
    }
    fillSlots();
    fillCompletion();
}

void PvpRealTimeRewardPart::fillSlots()
{
    if (!m_campaign.slotKey || !_RewardRoot) {
        return;
    }
    const int reached = PvpRewardManager::getInstance()->getRewardProcessingNum(m_campaign.id);
    for (int tag = 0; tag < kSlotCount; ++tag) {
        CCNode* slot = _RewardRoot->getChildByTag(tag);
        if (!slot) {
            continue;
        }
        if (tag < reached) {
            addPicture(slot, kStamp);
        } else {
            addUnreached(slot, m_campaign.slotKey);
        }
    }
}

void PvpRealTimeRewardPart::fillCompletion()
{
    if (!_CompRoot) {
        return;
    }
    if (PvpRewardManager::getInstance()->isCompleteReward(m_campaign.id)) {
        addPicture(_CompRoot, kStamp);
    } else {
        addUnreached(_CompRoot, m_campaign.completionKey);
    }
}
