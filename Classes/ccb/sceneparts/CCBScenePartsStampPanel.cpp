#include "ccb/sceneparts/CCBScenePartsStampPanel.h"

#include <cstdint>
#include <string>

#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/LoginStampRewards.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterLoginBonusDataSet.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

constexpr int kRushDays = 8;

} // namespace

CCBScenePartsStampPanel::~CCBScenePartsStampPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsStampPanel::boundMembers()
{
    return {
        boundMember("_ccbIterationNum", _ccbIterationNum),
        boundMember("_ccbRushRewards", _ccbRushRewards),
        boundMember("_ccbDebugRushDays", _ccbDebugRushDays),
    };
}

bool CCBScenePartsStampPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsStampPanel::onEnter()
{
    CCNode::onEnter();
    setVisible(false);
}

CCBScenePartsLoginStamp* CCBScenePartsStampPanel::getStamp(int day) const
{
    CCNode* cell = _ccbRushRewards ? _ccbRushRewards->getChildByTag(day) : nullptr;
    return cell ? dynamic_cast<CCBScenePartsLoginStamp*>(cell->getChildByTag(0)) : nullptr;
}

void CCBScenePartsStampPanel::setRushIterationNum(int number) { loginstamp::setCardNumber(_ccbIterationNum, number); }

void CCBScenePartsStampPanel::init(int rushCount)
{
    setRushIterationNum((rushCount + kRushDays - 1) / kRushDays);
    const int today = rushCount % kRushDays == 0 ? kRushDays : rushCount % kRushDays;
    MasterLoginBonusDataSet tables;
    KvMasterDataManager::sharedMasterDataManager()->getMasterLoginBonusData(&tables);
    m_today = nullptr;
    for (int day = 1; day <= kRushDays; ++day) {
        CCBScenePartsLoginStamp* stamp = getStamp(day);
        if (!stamp) {
            continue;
        }
        stamp->setVisible(true);
        if (static_cast<size_t>(day - 1) < tables.rush.size()) {
            const MasterLoginBonusData& row = tables.rush[static_cast<size_t>(day - 1)];
            stamp->setData(row);
            int monster = 0;
            const std::string picture = loginstamp::firstPicture(row, &monster);
            if (monster != 0) {
                stamp->setMonsterIcon(monster);
            } else if (!picture.empty()) {
                stamp->setIconImage(picture.c_str());
            }
        }
        if (day < today) {
            stamp->play("Already");
        } else {
            if (day == today) {
                m_today = stamp;
            }
            stamp->play("None");
        }
    }
}

void CCBScenePartsStampPanel::init2nd(int rushCount)
{
    setRushIterationNum((rushCount + kRushDays - 1) / kRushDays + 1);
    for (int day = 1; day <= kRushDays; ++day) {
        if (CCBScenePartsLoginStamp* stamp = getStamp(day)) {
            stamp->play("None");
        }
    }
}

void CCBScenePartsStampPanel::stampCurrentDay()
{
    if (m_today) {
        m_today->play("Now");
    }
}
