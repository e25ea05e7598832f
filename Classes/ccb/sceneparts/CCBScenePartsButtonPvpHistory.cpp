#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"

#include "battle/pvp/PvpUtils.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistWin.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsButtonPvpHistory::kFile = "interface/sceneparts/CCBScenePartsButtonPvpHistory.ccbi";

CCBScenePartsButtonPvpHistory::~CCBScenePartsButtonPvpHistory() { releaseBoundMembers(boundMembers()); }

CCBScenePartsButtonPvpHistory* CCBScenePartsButtonPvpHistory::readFile()
{
    return dynamic_cast<CCBScenePartsButtonPvpHistory*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBScenePartsButtonPvpHistory::boundMembers()
{
    return {
        boundMember("m_ccbUserRank", m_ccbUserRank),
        boundMember("m_ccbUserName", m_ccbUserName),
        boundMember("m_ccbThumbnail", m_ccbThumbnail),
        boundMember("m_ccbButton", m_ccbButton),
        boundMember("m_ccbFriendSprite", m_ccbFriendSprite),
        boundMember("m_ccbNewNode", m_ccbNewNode),
        boundMember("m_ccbNewObj", m_ccbNewObj),
        boundMember("_ccbButtonDetail", _ccbButtonDetail),
        boundMember("_ccbButtonText", _ccbButtonText),
        boundMember("_ccbDateText", _ccbDateText),
        boundMember("_ccbWin", _ccbWin),
        boundMember("_ccbLose", _ccbLose),
        boundMember("_ccbRankSprite", _ccbRankSprite),
    };
}

bool CCBScenePartsButtonPvpHistory::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonPvpHistory::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                 const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonPvpHistory::pressedButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonDetail:",
                                        CCBScenePartsButtonPvpHistory::pressedButtonDetail);
    return nullptr;
}

void CCBScenePartsButtonPvpHistory::pressedButton(CCObject*, unsigned int)
{
    if (m_delegate) {
        m_delegate->pressedListButton(this);
    }
}

void CCBScenePartsButtonPvpHistory::pressedButtonDetail(CCObject* sender, unsigned int controlEvent)
{
    pressedButton(sender, controlEvent);
}

void CCBScenePartsButtonPvpHistory::setAnimationActive()
{
    if (_ccbWin) {
        _ccbWin->setAnimationActive();
    }
    if (_ccbLose) {
        _ccbLose->setAnimationActive();
    }
}

std::string CCBScenePartsButtonPvpHistory::timeSinceText(int64_t seconds)
{
    const int64_t minutes = (seconds - seconds % 60) / 60;
    if (minutes <= 59) {
        return KvMacro::formatCounted(CCLocalizedString("CCBSCENEPARTSBUTTONPVPHISTORY_173_0_135", ""),
                                      {minutes < 0 ? int64_t{0} : minutes});
    }
    if (minutes <= 1439) {
        return KvMacro::formatCounted(CCLocalizedString("CCBSCENEPARTSBUTTONPVPHISTORY_177_0_135", ""),
                                      {(minutes - minutes % 60) / 60});
    }
    return KvMacro::formatCounted(CCLocalizedString("CCBSCENEPARTSBUTTONPVPHISTORY_181_0_135", ""),
                                  {(minutes - minutes % 1440) / 1440});
}

void CCBScenePartsButtonPvpHistory::setHistoryLabels(int attackerId, int defenderId, int winnerId, int64_t battleTime,
                                                     int pvpRank, bool playerIsAttacker)
{
    const bool won = playerIsAttacker ? attackerId == winnerId : defenderId == winnerId;
    if (_ccbWin) {
        _ccbWin->setVisible(won);
        if (won) {
            _ccbWin->sceneIn();
        }
    }
    if (_ccbLose) {
        _ccbLose->setVisible(!won);
        if (!won) {
            _ccbLose->sceneIn();
        }
    }
    if (_ccbDateText) {
        _ccbDateText->setString(timeSinceText(KvCommon::getServerClock() - battleTime).c_str());
    }
    if (_ccbRankSprite) {
        if (CCSprite* picture = CCSprite::create(PvpUtils::getPvpIconRankPath(pvpRank, kTopPvpRank).c_str())) {
            _ccbRankSprite->setDisplayFrame(picture->displayFrame());
        }
    }
}
