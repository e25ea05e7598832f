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
    for (CCNode** member : {reinterpret_cast<CCNode**>(&m_ccbButtonOk), &_LeaderRankCenter,
                            reinterpret_cast<CCNode**>(&_ccbSpriteRankLeft),
                            reinterpret_cast<CCNode**>(&_ccbSpriteRankRight),
                            reinterpret_cast<CCNode**>(&_ccbSpriteLeaderLvLeft),
                            reinterpret_cast<CCNode**>(&_ccbSpriteLeaderLvRight),
                            reinterpret_cast<CCNode**>(&_ccbSpritePlayerLvLeft),
                            reinterpret_cast<CCNode**>(&_ccbSpritePlayerLvRight),
                            reinterpret_cast<CCNode**>(&_ccbLabelUserLv),
                            reinterpret_cast<CCNode**>(&_ccbLabelLeaderLv), &m_ccbUserLvMin, &m_ccbUserLvMax,
                            &m_ccbLeaderLvMin, &m_ccbLeaderLvMax}) {
        CC_SAFE_RELEASE(*member);
    }
}

bool CCBScenePartsPopPvpFreeMatchCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                      CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbButtonOk", CCControlButton, m_ccbButtonOk);
    CCB_SCENE_MEMBER_GLUE(this, "_LeaderRankCenter", CCNode, _LeaderRankCenter);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteRankLeft", CCSpriteButtonBase, _ccbSpriteRankLeft);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteRankRight", CCSpriteButtonBase, _ccbSpriteRankRight);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteLeaderLvLeft", CCSpriteButtonBase, _ccbSpriteLeaderLvLeft);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteLeaderLvRight", CCSpriteButtonBase, _ccbSpriteLeaderLvRight);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpritePlayerLvLeft", CCSpriteButtonBase, _ccbSpritePlayerLvLeft);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpritePlayerLvRight", CCSpriteButtonBase, _ccbSpritePlayerLvRight);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelUserLv", CCLabelBMFont, _ccbLabelUserLv);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelLeaderLv", CCLabelBMFont, _ccbLabelLeaderLv);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbUserLvMin", CCNode, m_ccbUserLvMin);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbUserLvMax", CCNode, m_ccbUserLvMax);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbLeaderLvMin", CCNode, m_ccbLeaderLvMin);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbLeaderLvMax", CCNode, m_ccbLeaderLvMax);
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
