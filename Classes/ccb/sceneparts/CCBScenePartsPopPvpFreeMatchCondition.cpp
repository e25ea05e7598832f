#include "ccb/sceneparts/CCBScenePartsPopPvpFreeMatchCondition.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

namespace {

const char* const kRankIcons[CCBScenePartsPopPvpFreeMatchCondition::kRankIconCount] = {
    "images/icon/status/rank_F.png", "images/icon/status/rank_E.png", "images/icon/status/rank_D.png",
    "images/icon/status/rank_C.png", "images/icon/status/rank_B.png", "images/icon/status/rank_A.png",
    "images/icon/status/rank_S.png", "images/icon/status/rank_SS.png",
};
constexpr float kLabelX = 225.f;

} // namespace

CCBScenePartsPopPvpFreeMatchCondition::~CCBScenePartsPopPvpFreeMatchCondition()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsPopPvpFreeMatchCondition::boundMembers()
{
    return {
        boundMember("m_ccbButtonOk", m_ccbButtonOk),
        boundMember("_LeaderRankCenter", _LeaderRankCenter),
        boundMember("_ccbSpriteRankLeft", _ccbSpriteRankLeft),
        boundMember("_ccbSpriteRankRight", _ccbSpriteRankRight),
        boundMember("_ccbSpriteLeaderLvLeft", _ccbSpriteLeaderLvLeft),
        boundMember("_ccbSpriteLeaderLvRight", _ccbSpriteLeaderLvRight),
        boundMember("_ccbSpritePlayerLvLeft", _ccbSpritePlayerLvLeft),
        boundMember("_ccbSpritePlayerLvRight", _ccbSpritePlayerLvRight),
        boundMember("_ccbLabelUserLv", _ccbLabelUserLv),
        boundMember("_ccbLabelLeaderLv", _ccbLabelLeaderLv),
        boundMember("m_ccbUserLvMin", m_ccbUserLvMin),
        boundMember("m_ccbUserLvMax", m_ccbUserLvMax),
        boundMember("m_ccbLeaderLvMin", m_ccbLeaderLvMin),
        boundMember("m_ccbLeaderLvMax", m_ccbLeaderLvMax),
    };
}

bool CCBScenePartsPopPvpFreeMatchCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPopPvpFreeMatchCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                         const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOk:", CCBScenePartsPopPvpFreeMatchCondition::pressedOk);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPopPvpFreeMatchCondition::onEnter()
{
    CCNode::onEnter();
    scheduleUpdate();
    setAnimationManager(getUserObject(), this);
    setButtonsEnabled(false);
    const std::pair<CCSpriteButtonBase*, int> buttons[] = {
        {_ccbSpriteRankLeft, kRankLeft},         {_ccbSpriteRankRight, kRankRight},
        {_ccbSpriteLeaderLvLeft, kLeaderLvLeft}, {_ccbSpriteLeaderLvRight, kLeaderLvRight},
        {_ccbSpritePlayerLvLeft, kPlayerLvLeft}, {_ccbSpritePlayerLvRight, kPlayerLvRight},
    };
    for (const auto& button : buttons) {
        if (button.first) {
            button.first->setDelegate(this);
            button.first->setTag(button.second);
        }
    }
    setSearchParam_();
}

void CCBScenePartsPopPvpFreeMatchCondition::onExit()
{
    unscheduleUpdate();
    m_delegate = nullptr;
    CCNode::onExit();
}

void CCBScenePartsPopPvpFreeMatchCondition::update(float) { setButtonsEnabled(true); }

void CCBScenePartsPopPvpFreeMatchCondition::setSearchParam_()
{
    m_playerLevelIndex = m_leaderLevelIndex = m_leaderRankIndex = 0;
    if (const PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        m_playerLevelList.assign(1, 0);
        m_playerLevelList.insert(m_playerLevelList.end(), pvp->searchMaxLevelList.begin(),
                                 pvp->searchMaxLevelList.end());
        m_leaderLevelList.assign(1, 0);
        m_leaderLevelList.insert(m_leaderLevelList.end(), pvp->searchLeaderMaxLevelList.begin(),
                                 pvp->searchLeaderMaxLevelList.end());
        m_leaderRankList = pvp->searchLeaderRankList;
        for (std::vector<int>* list : {&m_playerLevelList, &m_leaderLevelList, &m_leaderRankList}) {
            std::sort(list->begin(), list->end());
        }
    }
    setLabelUserLv_();
    setLabelLeaderLv_();
    setIconLeaderRank_();
}

void CCBScenePartsPopPvpFreeMatchCondition::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
    if (m_delegate) {
        m_delegate->completedPopPvpFreeMatchConditionAnimationSequenceNamed(name);
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::scenePopIn()
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("ScenePopIn");
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::scenePopPreOut()
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("ScenePopPreOut");
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::scenePopOut()
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::setButtonsEnabled(bool enabled)
{
    if (m_ccbButtonOk) {
        m_ccbButtonOk->setEnabled(enabled);
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::pressedOk(CCObject*, CCControlEvent)
{
    SceneServices::playSE("se_00001");
    setButtonsEnabled(false);
    scenePopPreOut();
}

void CCBScenePartsPopPvpFreeMatchCondition::eventTouchEnd(CCObject* sender, CCTouch*)
{
    SceneServices::playSE("se_00001");
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) {
        return;
    }
    const int tag = node->getTag();
    updateDisplayRank(tag);
    updateDisplayMaxLeaderLv(tag);
    updateDisplayMaxPlayerLv(tag);
}

void CCBScenePartsPopPvpFreeMatchCondition::updateDisplayRank(int tag)
{
    if (tag == kRankLeft || tag == kRankRight) {
        tag == kRankLeft ? setPrevLeaderRank_() : setNextLeaderRank_();
        setIconLeaderRank_();
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::updateDisplayMaxLeaderLv(int tag)
{
    if (tag == kLeaderLvLeft || tag == kLeaderLvRight) {
        tag == kLeaderLvLeft ? setPrevLeaderLevel_() : setNextLeaderLevel_();
        setLabelLeaderLv_();
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::updateDisplayMaxPlayerLv(int tag)
{
    if (tag == kPlayerLvLeft || tag == kPlayerLvRight) {
        tag == kPlayerLvLeft ? setPrevPlayerLevel_() : setNextPlayerLevel_();
        setLabelUserLv_();
    }
}

void CCBScenePartsPopPvpFreeMatchCondition::step(int& index, const std::vector<int>& list, int direction)
{
    const int size = static_cast<int>(list.size());
    index = size == 0 ? 0 : (index + direction + size) % size;
}

void CCBScenePartsPopPvpFreeMatchCondition::setLevelLabel(CCLabelBMFont* label, const std::vector<int>& list,
                                                         int index, const char* noLimitKey)
{
    if (!label) {
        return;
    }
    const int value = chosen(list, index, 0);
    if (value != 0) {
        label->setFntFile(CCLocalizedString("LANGUAGEFONT_L", ""));
        label->setString(("Lv" + std::to_string(value)).c_str());
    } else {
        label->setFntFile(CCLocalizedString("LANGUAGEFONT_M", ""));
        label->setString(CCLocalizedString(noLimitKey, ""));
    }
    label->setPositionX(kLabelX);
}

void CCBScenePartsPopPvpFreeMatchCondition::setLabelUserLv_()
{
    setLevelLabel(_ccbLabelUserLv, m_playerLevelList, m_playerLevelIndex, "CCBSCENEPARTSPOPPVPFREEMATCHCONDITION_851_0");
}

void CCBScenePartsPopPvpFreeMatchCondition::setLabelLeaderLv_()
{
    setLevelLabel(_ccbLabelLeaderLv, m_leaderLevelList, m_leaderLevelIndex,
                  "CCBSCENEPARTSPOPPVPFREEMATCHCONDITION_831_0");
}

void CCBScenePartsPopPvpFreeMatchCondition::setIconLeaderRank_()
{
    if (!_LeaderRankCenter) {
        return;
    }
    _LeaderRankCenter->removeAllChildrenWithCleanup(true);
    // The icon goes by the position in the sorted list; positions past the eighth have none.
    if (m_leaderRankIndex >= kRankIconCount) {
        return;
    }
    CCSpriteButtonBase* icon = CCSpriteButtonBase::create();
    icon->setTexture(kRankIcons[m_leaderRankIndex]);
    icon->setTag(kRankIconTag);
    _LeaderRankCenter->addChild(icon);
}
