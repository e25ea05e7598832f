#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailWin.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "engine/base/CCLog.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

constexpr float kGaugeScale = 19.8f;
// Each frame the points close this share of what is left, the gauge this share of its whole way.
constexpr float kCountShare = 0.03f;
constexpr float kNextPointX = 90.f;
const ccColor3B kGainYellow{255, 255, 0};
const ccColor3B kEvenWhite{255, 255, 255};
const ccColor3B kLossBlue{55, 187, 255};

std::string localized(const char* key) { return CCLocalizedString(key, nullptr); }

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

// The block becomes a child of the slot where it stands; without a slot it stays put.
void moveTo(CCNode* block, CCNode* slot)
{
    if (!block || !slot || block->getParent() == slot) {
        return;
    }
    block->retain();
    block->removeFromParentAndCleanup(false);
    slot->addChild(block);
    block->release();
}

std::string pointText(int points) { return DataTextFormat::format("%d", {int64_t{points}}); }

} // namespace

CCBScenePartsPvpRankLeagueBattleResult::~CCBScenePartsPvpRankLeagueBattleResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpRankLeagueBattleResult::boundMembers()
{
    return {
        boundMember("_UserLeaguePoint", _UserLeaguePoint),
        boundMember("_GetLeaguePoint", _GetLeaguePoint),
        boundMember("_NextLeaguePoint", _NextLeaguePoint),
        boundMember("_GetLeagueLabel", _GetLeagueLabel),
        boundMember("_NextLeagueLabel", _NextLeagueLabel),
        boundMember("WinChainLabel", WinChainLabel),
        boundMember("_CampaignLabel", _CampaignLabel),
        boundMember("_CampaignRoot", _CampaignRoot),
        boundMember("_ChainRoot", _ChainRoot),
        boundMember("_GetLeaguePointPos", _GetLeaguePointPos),
        boundMember("_spriteNode", _spriteNode),
        boundMember("_ccbLose", _ccbLose),
        boundMember("_ccbWin", _ccbWin),
        boundMember("_ccbSpriteLeaguePointGaugeBase", _ccbSpriteLeaguePointGaugeBase),
        boundMember("_ccbSpriteLeaguePointGauge", _ccbSpriteLeaguePointGauge),
        boundMember("_Position_011", _Position_011),
        boundMember("_Position_021", _Position_021),
        boundMember("_Position_022", _Position_022),
        boundMember("_Position_031", _Position_031),
        boundMember("_Position_032", _Position_032),
        boundMember("_Position_033", _Position_033),
    };
}

bool CCBScenePartsPvpRankLeagueBattleResult::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                       const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpRankLeagueBattleResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                           const char* pSelectorName)
{
    // The scene files name this button's selector with a semicolon.
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed;", CCBScenePartsPvpRankLeagueBattleResult::pressed);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpRankLeagueBattleResult::onEnter()
{
    CCLayer::onEnter();
    scheduleUpdate();
}

void CCBScenePartsPvpRankLeagueBattleResult::initialize(PvpRankLeagueInfoManager* league, bool won)
{
    if (league) {
        m_league = std::min(league->pvpRank, league->maxPvpRank);
        m_oldPoints = league->oldLeaguePoint;
        m_newPoints = league->newLeaguePoint;
        m_shownPoints = static_cast<float>(m_oldPoints);
        if (m_oldPoints == m_newPoints) {
            setText(_GetLeagueLabel, localized("CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_282_0_135"));
            if (_GetLeagueLabel) {
                _GetLeagueLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
                if (CCNode* parent = _GetLeagueLabel->getParent()) {
                    parent->setPositionX(0.f);
                }
            }
            show(_GetLeaguePoint, false);
        }
        m_gaugeStart = league->getLeaguePointProgressRate(m_league, m_oldPoints) * kGaugeScale;
        m_shownGauge = m_gaugeStart;
        m_gaugeTarget = league->getLeaguePointProgressRate(m_league, m_newPoints) * kGaugeScale;

        // The lines there are decide the rows: the chain line (a chain above 1 with changed
        // points, or a won challenger battle), the campaign line, and always the points.
        const int chain = league->winChain;
        const bool pointsShown = _GetLeaguePoint && _GetLeaguePoint->isVisible();
        const bool campaign = league->existLpCampaign != 0;
        const bool challengerWon = league->challengerWonFlag;
        const bool chainCounts = chain > 1 && pointsShown;
        const bool chainLine = chainCounts || challengerWon;
        std::string chainText;
        const char* campaignKey = nullptr;
        if (chainCounts) {
            chainText = KvMacro::formatCounted(
                localized(challengerWon ? "CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_301_0_135"
                                        : "CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_304_0_135"),
                {int64_t{chain}});
            campaignKey = campaign ? "CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_311_0_135" : nullptr;
        } else if (challengerWon) {
            chainText = localized("CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_327_0_135");
            campaignKey = pointsShown && campaign ? "CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_339_0_135" : nullptr;
        } else if (pointsShown && campaign) {
            campaignKey = "CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_361_0_135";
        }
        CCNode* chainSlot = nullptr;
        CCNode* campaignSlot = nullptr;
        CCNode* pointSlot = _Position_011;
        if (chainLine && campaignKey) {
            chainSlot = _Position_031;
            campaignSlot = _Position_032;
            pointSlot = _Position_033;
        } else if (chainLine) {
            chainSlot = _Position_021;
            pointSlot = _Position_022;
        } else if (campaignKey) {
            campaignSlot = _Position_021;
            pointSlot = _Position_022;
        }
        show(WinChainLabel, chainLine);
        if (chainLine) {
            setText(WinChainLabel, chainText);
        }
        if (campaignKey) {
            setText(_CampaignLabel, localized(campaignKey));
        }
        if (chainLine) {
            moveTo(_ChainRoot, chainSlot);
        } else {
            show(_ChainRoot, false);
        }
        if (campaignKey) {
            moveTo(_CampaignRoot, campaignSlot);
        } else {
            show(_CampaignRoot, false);
        }
        moveTo(_GetLeaguePointPos, pointSlot);
        league->challengerWonFlag = false;
    }
    updatePanel_();
    show(_ccbLose, !won);
    show(_ccbWin, won);
    if (won && _ccbWin) {
        _ccbWin->sceneIn();
    } else if (!won && _ccbLose) {
        _ccbLose->sceneIn();
    }
}

void CCBScenePartsPvpRankLeagueBattleResult::updatePanel_()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (!league) {
        return;
    }
    const int shown = static_cast<int>(m_shownPoints);
    if (_GetLeaguePoint) {
        const int difference = static_cast<int>(static_cast<float>(m_newPoints) - m_shownPoints);
        setText(_GetLeaguePoint, pointText(difference));
        _GetLeaguePoint->setColor(difference > 0 ? kGainYellow : difference == 0 ? kEvenWhite : kLossBlue);
    }
    setText(_UserLeaguePoint, pointText(shown));
    const int needed = league->getNextRankLeaguePoint(m_league, shown);
    if (league->isMaxPvpRank) {
        setText(_NextLeagueLabel, localized("CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_540_0_135"));
        show(_NextLeaguePoint, false);
    } else if (needed > 0) {
        setText(_NextLeaguePoint, pointText(needed));
        if (_NextLeaguePoint) {
            _NextLeaguePoint->setPositionX(kNextPointX);
        }
        show(_NextLeaguePoint, true);
    } else {
        setText(_NextLeagueLabel, localized("CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_546_0_135"));
        show(_NextLeaguePoint, false);
    }
    if (_ccbSpriteLeaguePointGauge) {
        _ccbSpriteLeaguePointGauge->setScaleX(m_shownGauge);
    }
}

bool CCBScenePartsPvpRankLeagueBattleResult::markHasComeIn() const
{
    if (!_ccbWin || !_ccbLose) {
        return true;
    }
    return _ccbWin->m_isFinished || _ccbLose->m_isFinished;
}

void CCBScenePartsPvpRankLeagueBattleResult::update(float)
{
    if (m_done || !markHasComeIn()) {
        return;
    }
    noteCountStart_();
    m_shownPoints += (static_cast<float>(m_newPoints) - m_shownPoints) * kCountShare;
    m_shownGauge += (m_gaugeTarget - m_gaugeStart) * kCountShare;
    if (!isCounting()) {
        finishCount();
    } else {
        updatePanel_();
    }
}

bool CCBScenePartsPvpRankLeagueBattleResult::isCounting() const
{
    return std::fabs(static_cast<float>(m_newPoints) - m_shownPoints) > 1.f &&
           std::fabs(m_gaugeTarget - m_shownGauge) > 1.f;
}

void CCBScenePartsPvpRankLeagueBattleResult::noteCountStart_()
{
    if (!m_countStarted) {
        m_countStarted = true;
        Log::writef(LogLevel::Info, "pvp", "league points count from %d to %d", m_oldPoints, m_newPoints);
    }
}

void CCBScenePartsPvpRankLeagueBattleResult::finishCount()
{
    const bool ending = !m_done;
    noteCountStart_();
    SceneServices::playSE("se_00001");
    m_shownPoints = static_cast<float>(m_newPoints);
    m_shownGauge = m_gaugeTarget;
    updatePanel_();
    m_done = true;
    if (ending) {
        Log::writef(LogLevel::Info, "pvp", "league points count ended at %d", m_newPoints);
    }
}

void CCBScenePartsPvpRankLeagueBattleResult::pressed(CCObject* sender, CCControlEvent event)
{
    if (!isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    if (m_owner) {
        m_owner->pressed(sender, event);
    }
}
