#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"

#include <cmath>
#include <cstdio>

#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/HeaderStrip.h"
#include "data/MasterUserRankExpData.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

SavePlayerData CCBScenePartsTutorialHeader::m_playerData;
bool CCBScenePartsTutorialHeader::m_nowPlayerUpdate = true;
int CCBScenePartsTutorialHeader::m_lastStamina4Gauge = 0;
int CCBScenePartsTutorialHeader::m_lastStamina = 0;
int CCBScenePartsTutorialHeader::m_lastGold = 0;
int CCBScenePartsTutorialHeader::m_lastExp = 0;
float CCBScenePartsTutorialHeader::m_lastExpPer = 0.f;
long long CCBScenePartsTutorialHeader::m_serverTime = 0;
long long CCBScenePartsTutorialHeader::m_lastStaminaUpdated = 0;
bool CCBScenePartsTutorialHeader::m_move_flg = false;

namespace {

using header_strip::expPercent;
using header_strip::kCountSeconds;
using header_strip::setText;
using header_strip::staminaPercent;

int cappedGold(int coin)
{
    return coin > CCBScenePartsTutorialHeader::kMaxGold ? CCBScenePartsTutorialHeader::kMaxGold : coin;
}

} // namespace

CCBScenePartsTutorialHeader::~CCBScenePartsTutorialHeader()
{
    if (_ccbLayerHeader && _ccbLayerHeader->getDelegate() == this) {
        _ccbLayerHeader->setDelegate(nullptr);
    }
    releaseBoundMembers(header_strip::stripSlots(this));
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsTutorialHeader::boundMembers()
{
    return {
        boundMember("_ccbMarkCoin", _ccbMarkCoin),
        boundMember("_ccbMarkGold", _ccbMarkGold),
    };
}

bool CCBScenePartsTutorialHeader::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, header_strip::stripSlots(this));
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsTutorialHeader::setFixingPlayerData(const SavePlayerData& data)
{
    m_playerData.stamina = data.stamina;
    m_playerData.staminaMax = data.staminaMax;
    m_playerData.stone = data.stone;
    m_playerData.fstone = data.fstone;
    m_playerData.coin = data.coin;
    m_playerData.rank = data.rank;
    m_playerData.exp = data.exp;
    m_playerData.tutorial = data.tutorial;
}

void CCBScenePartsTutorialHeader::resetHeader()
{
    m_lastStamina4Gauge = 0;
    m_lastStamina = 0;
    m_lastGold = 0;
    m_lastExp = 0;
    m_lastExpPer = 0.f;
    m_serverTime = 0;
    m_lastStaminaUpdated = 0;
    m_move_flg = false;
    m_nowPlayerUpdate = true;
}

std::string CCBScenePartsTutorialHeader::formatGemSum(double sum)
{
    char text[64];
    if (sum != std::floor(sum)) {
        std::snprintf(text, sizeof text, "%.1f", sum);
    } else {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(sum));
    }
    return text;
}

void CCBScenePartsTutorialHeader::refreshShownRecord()
{
    if (!m_nowPlayerUpdate) {
        return;
    }
    SavePlayerData player;
    if (header_strip::liveRecord(&player)) {
        setFixingPlayerData(player);
    }
}

void CCBScenePartsTutorialHeader::onEnter()
{
    CCNode::onEnter();
    refreshShownRecord();
    const float fraction = CCBScenePartsHeader::expFraction(m_playerData.rank, m_playerData.exp);
    header_strip::initGauges(_ccbSpriteStaminaGauge, _ccbSpriteExpGauge,
                             staminaPercent(m_playerData.stamina, m_playerData.staminaMax), fraction);
    m_lastStamina4Gauge = m_playerData.stamina;
    m_lastExp = m_playerData.exp;
    m_lastExpPer = fraction;
    header_strip::setCounters(_ccbLabelStaminaCrt, m_playerData.stamina, &m_lastStamina, _ccbLabelGold,
                              cappedGold(m_playerData.coin), &m_lastGold);
    updateStatusHeader();
    header_strip::finishEntry(this, _ccbLayerHeader, this, &m_reEnter, _ccbLabelUsrName);
}

void CCBScenePartsTutorialHeader::update(float)
{
    refreshShownRecord();
    updateStatusHeader();
}

void CCBScenePartsTutorialHeader::updateStatusHeader()
{
    updateExpGauge();
    updateStaminaGauge();
    updateLabels();
    updateGold();
    setText(_ccbLabelCoin, formatGemSum(static_cast<double>(m_playerData.stone) + m_playerData.fstone));
}

void CCBScenePartsTutorialHeader::updateExpGauge()
{
    if (m_playerData.exp == m_lastExp) {
        return;
    }
    const float fraction = CCBScenePartsHeader::expFraction(m_playerData.rank, m_playerData.exp);
    header_strip::animateExp(_ccbSpriteExpGauge, fraction, m_lastExpPer);
    m_lastExp = m_playerData.exp;
    m_lastExpPer = fraction;
}

void CCBScenePartsTutorialHeader::updateStaminaGauge()
{
    const int percent = staminaPercent(m_playerData.stamina, m_playerData.staminaMax);
    if (percent == staminaPercent(m_lastStamina4Gauge, m_playerData.staminaMax)) {
        return;
    }
    if (_ccbSpriteStaminaGauge) {
        _ccbSpriteStaminaGauge->setVisible(percent != 0);
        _ccbSpriteStaminaGauge->setActionToPercent(static_cast<float>(percent), header_strip::kGaugeSeconds);
    }
    m_lastStamina4Gauge = m_playerData.stamina;
}

void CCBScenePartsTutorialHeader::updateLabels()
{
    int rank = m_playerData.rank;
    int stamina = m_playerData.stamina;
    int maximum = m_playerData.staminaMax;
    if (expPercent(m_lastExpPer) >= 100) {
        MasterUserRankExpData next;
        ++rank;
        if (CCBScenePartsHeader::rankRow(rank, &next)) {
            stamina = maximum = next.max_stamina_num;
        }
    }
    setText(_ccbLabelLevel, rank >= 1000 ? std::string("999") : std::to_string(rank));
    if (stamina != m_lastStamina) {
        if (_ccbLabelStaminaCrt) {
            _ccbLabelStaminaCrt->setActionAddNumber(stamina - m_lastStamina, kCountSeconds);
        }
        m_lastStamina = stamina;
    }
    setText(_ccbLabelStaminaMax, std::to_string(maximum));
    header_strip::showHealTime(_ccbLabelHealTimeNode, _ccbLabelHealTimeMin, _ccbLabelHealTimeSec, _ccbSpriteHealTime,
                               stamina < maximum, "CCBSCENEPARTSTUTORIALHEADER_27_0",
                               "CCBSCENEPARTSTUTORIALHEADER_28_0");
}

void CCBScenePartsTutorialHeader::updateGold()
{
    const int gold = cappedGold(m_playerData.coin);
    if (gold != m_lastGold && _ccbLabelGold) {
        _ccbLabelGold->setActionAddNumber(gold - m_lastGold, kCountSeconds);
    }
    m_lastGold = gold;
}

void CCBScenePartsTutorialHeader::markWithCursor(CCNode* mark)
{
    if (!mark) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCSize size = mark->getContentSize();
    cursor->setCursolFrameSize(size);
    cursor->setArrowRotation(180.f);
    cursor->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
    cursor->setArrowImage(kArrowImageFinger);
    mark->addChild(cursor);
}

void CCBScenePartsTutorialHeader::clearMark(CCNode* mark)
{
    if (mark) {
        mark->removeAllChildrenWithCleanup(true);
    }
}
