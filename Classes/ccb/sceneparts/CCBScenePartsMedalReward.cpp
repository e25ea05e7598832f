#include "ccb/sceneparts/CCBScenePartsMedalReward.h"

#include <cstdio>
#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"
#include "ccb/sceneparts/MedalRewardPicture.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/MedalRewardData.h"
#include "data/MedalRewardDataList.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

const char* const CCBScenePartsMedalReward::kFile = "interface/sceneparts/CCBScenePartsMedalReward.ccbi";

namespace {

const CCPoint kBadgePosition(25.f, 0.f);

void setText(CCLabelTTF* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

std::string medalRewardText(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

std::string countText(const MedalRewardData& reward)
{
    if (reward.max_reward < 1) {
        return medalRewardText("CCBSCENEPARTSMEDALREWARD_125_0_135");
    }
    char count[32];
    std::snprintf(count, sizeof count, "%d/%d", reward.acquired_num, reward.max_reward);
    return count;
}

std::string dateText(const MedalRewardData& reward)
{
    if (reward.exchange_end_date.empty()) {
        return medalRewardText("CCBSCENEPARTSMEDALREWARD_135_0_135");
    }
    const std::string date = reward.exchange_end_date.substr(0, reward.exchange_end_date.find(' '));
    return DataTextFormat::format(medalRewardText("CCBSCENEPARTSMEDALREWARD_132_0_135_01"), {date});
}

} // namespace

CCBScenePartsMedalReward::~CCBScenePartsMedalReward()
{
    m_delegate = nullptr;
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsMedalReward::boundMembers()
{
    return {
        boundMember("_ccbRewardName", _ccbRewardName),
        boundMember("_ccbCountCount", _ccbCountCount),
        boundMember("_ccbDateDate", _ccbDateDate),
        boundMember("_ccbMedalMedal", _ccbMedalMedal),
        boundMember("_ccbRewardIcon", _ccbRewardIcon),
        boundMember("m_ccbButtonYes", m_ccbButtonYes),
    };
}

bool CCBScenePartsMedalReward::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsMedalReward::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    if (pTarget == this && std::strcmp(pSelectorName, "pressedConfirmYes:") == 0) {
        return cccontrol_selector(CCBScenePartsMedalReward::pressedButtonYes);
    }
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsMedalReward::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
    if (m_delegate) {
        m_delegate->completedMedalRewardAnimationSequenceNamed(name);
    }
}

void CCBScenePartsMedalReward::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsMedalReward::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsMedalReward::setRewardData(const MedalRewardData& reward)
{
    setText(_ccbRewardName, reward.reward_name);
    if (m_ccbButtonYes) {
        // Rows are reused, so a row that held a used-up reward is enabled again.
        m_ccbButtonYes->setEnabled(!(reward.max_reward > 0 && reward.acquired_num >= reward.max_reward));
    }
    setCountCountText(medalreward::limitText(countText(reward)));
    setText(_ccbDateDate, medalreward::limitText(dateText(reward)));
    setText(_ccbMedalMedal, medalreward::limitText(KvMacro::formatCounted(
                                medalRewardText("CCBSCENEPARTSMEDALREWARD_139_0_135"), {int64_t{reward.required_medal}})));

    if (!_ccbRewardIcon) {
        return;
    }
    _ccbRewardIcon->removeAllChildrenWithCleanup(true);
    if (medalreward::addPicture(_ccbRewardIcon, medalreward::createPicture(reward, true)) &&
        !reward.exchange_start_date.empty() && !reward.exchange_end_date.empty()) {
        if (CCNode* badge = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsIconMedalLimited::kFile)) {
            badge->setPosition(kBadgePosition);
            _ccbRewardIcon->addChild(badge);
        }
    }
}

void CCBScenePartsMedalReward::setCountCountText(const std::string& text)
{
    setText(_ccbCountCount, text);
}

void CCBScenePartsMedalReward::pressedButtonYes(CCObject* sender, unsigned int controlEvent)
{
    if (!m_delegate || !m_enabled) {
        return;
    }
    MedalRewardDataList::selectedIndex = m_index;
    m_delegate->pressedItemButtonYes(sender, controlEvent);
}
