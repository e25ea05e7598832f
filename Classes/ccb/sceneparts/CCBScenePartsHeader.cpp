#include "ccb/sceneparts/CCBScenePartsHeader.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/sceneparts/HeaderStrip.h"
#include "common/CCLocalizedString.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterUserRankExpData.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"

using namespace engine;

SavePlayerData CCBScenePartsHeader::s_shown;
bool CCBScenePartsHeader::s_liveUpdate = true;
int CCBScenePartsHeader::s_lastCountStamina = 0;
int CCBScenePartsHeader::s_lastGaugeStamina = 0;
int CCBScenePartsHeader::s_lastGold = 0;
int CCBScenePartsHeader::s_lastExp = 0;
float CCBScenePartsHeader::s_lastExpFraction = 0.f;

namespace {

using header_strip::kCountSeconds;
using header_strip::setText;
using header_strip::staminaPercent;

std::string decimal(long long n)
{
    return std::to_string(n);
}

int capped(long long n)
{
    return static_cast<int>(n > CCBScenePartsHeader::kMaxShown ? CCBScenePartsHeader::kMaxShown : n);
}

} // namespace

CCBScenePartsHeader::~CCBScenePartsHeader()
{
    if (_ccbLayerHeader && _ccbLayerHeader->getDelegate() == this) {
        _ccbLayerHeader->setDelegate(nullptr);
    }
    releaseBoundMembers(header_strip::stripSlots(this));
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsHeader::boundMembers()
{
    return {
        boundMember("_ccbStatusInfoLeft", _ccbStatusInfoLeft),
        boundMember("_ccbLeftOutFrame", _ccbLeftOutFrame),
        boundMember("_ccbLeftLabelLevel", _ccbLeftLabelLevel),
        boundMember("_ccbLeftLabelNowExp", _ccbLeftLabelNowExp),
        boundMember("_ccbLeftLabelNextExp", _ccbLeftLabelNextExp),
    };
}

bool CCBScenePartsHeader::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, header_strip::stripSlots(this));
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    const bool level = std::strcmp(pMemberVariableName, "_text_Lv") == 0;
    if (pTarget == this && (level || std::strcmp(pMemberVariableName, "_text_Exp") == 0)) {
        auto* label = dynamic_cast<CCLabelBMFont*>(pNode);
        CCString* text = MessageManager().getMessageLabelValue(level ? "MESSAGE_LEVEL_COLON" : "MESSAGE_EXP");
        if (!label || !text) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        label->setString(text->getCString());
        return true;
    }
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsHeader::setFixingPlayerData(const SavePlayerData& data)
{
    s_shown.rank = data.rank;
    s_shown.exp = data.exp;
    s_shown.stamina = data.stamina;
    s_shown.staminaMax = data.staminaMax;
    s_shown.coin = data.coin;
    s_shown.stone = data.stone;
    s_shown.fstone = data.fstone;
}

void CCBScenePartsHeader::refreshShownRecord()
{
    if (!s_liveUpdate) {
        return;
    }
    SavePlayerData player;
    if (header_strip::liveRecord(&player)) {
        setFixingPlayerData(player);
    }
}

bool CCBScenePartsHeader::rankRow(int rank, MasterUserRankExpData* row)
{
    char id[32];
    std::snprintf(id, sizeof id, "%s%06d", "UR", rank);
    return KvMasterDataManager::sharedMasterDataManager()->getUserRankExpData(id, row);
}

// A rank without a row (or with an empty span) counts as 0.
float CCBScenePartsHeader::expFraction(int rank, int exp)
{
    MasterUserRankExpData row;
    if (!rankRow(rank, &row) || row.necessary_exp + row.diff_exp == 0) {
        return 0.f;
    }
    return static_cast<float>(exp - row.accumulate_exp) / static_cast<float>(row.necessary_exp + row.diff_exp);
}

void CCBScenePartsHeader::onEnter()
{
    CCNode::onEnter();
    refreshShownRecord();
    const float fraction = expFraction(s_shown.rank, s_shown.exp);
    header_strip::initGauges(_ccbSpriteStaminaGauge, _ccbSpriteExpGauge,
                             staminaPercent(s_shown.stamina, s_shown.staminaMax), fraction);
    s_lastGaugeStamina = s_shown.stamina;
    s_lastExp = s_shown.exp;
    s_lastExpFraction = fraction;
    header_strip::setCounters(_ccbLabelStaminaCrt, s_shown.stamina, &s_lastCountStamina, _ccbLabelGold,
                              capped(s_shown.coin), &s_lastGold);
    updateStatusHeader();
    header_strip::finishEntry(this, _ccbLayerHeader, this, &m_reEnter, _ccbLabelUsrName);
}

void CCBScenePartsHeader::update(float)
{
    refreshShownRecord();
    updateStatusHeader();
}

void CCBScenePartsHeader::unscheduleInitialUpdate()
{
    unscheduleUpdate();
    s_lastCountStamina = 0;
    s_lastGaugeStamina = 0;
    s_lastGold = 0;
    s_lastExp = 0;
    s_lastExpFraction = 0.f;
    s_liveUpdate = true;
}

void CCBScenePartsHeader::updateStatusHeader()
{
    updateExpGauge();
    updateStaminaGauge();
    updateLabels();
    updateGold();
    if (_ccbLabelCoin) {
        setText(_ccbLabelCoin, decimal(capped(static_cast<long long>(s_shown.stone) + s_shown.fstone)));
    }
}

void CCBScenePartsHeader::updateExpGauge()
{
    if (s_shown.exp == s_lastExp) {
        return;
    }
    const float fraction = expFraction(s_shown.rank, s_shown.exp);
    header_strip::animateExp(_ccbSpriteExpGauge, fraction, s_lastExpFraction);
    s_lastExp = s_shown.exp;
    s_lastExpFraction = fraction;
}

void CCBScenePartsHeader::updateStaminaGauge()
{
    if (s_shown.stamina == s_lastGaugeStamina) {
        return;
    }
    const int percent = staminaPercent(s_shown.stamina, s_shown.staminaMax);
    if (_ccbSpriteStaminaGauge) {
        _ccbSpriteStaminaGauge->setActionToPercent(static_cast<float>(percent), header_strip::kGaugeSeconds);
        if (percent == 0) {
            _ccbSpriteStaminaGauge->setVisible(false);
        }
    }
    s_lastGaugeStamina = s_shown.stamina;
}

void CCBScenePartsHeader::updateLabels()
{
    int rank = s_shown.rank;
    int stamina = s_shown.stamina;
    int maximum = s_shown.staminaMax;
    if (static_cast<int>(s_lastExpFraction * 100.f) >= 100) {
        MasterUserRankExpData next;
        ++rank;
        if (rankRow(rank, &next)) {
            stamina = maximum = next.max_stamina_num;
        }
    }
    setText(_ccbLabelLevel, s_shown.rank > 999 ? std::string("999") : decimal(rank));
    if (stamina != s_lastCountStamina) {
        if (_ccbLabelStaminaCrt) {
            _ccbLabelStaminaCrt->setActionAddNumber(stamina - s_lastCountStamina, kCountSeconds);
        }
        s_lastCountStamina = stamina;
    }
    setText(_ccbLabelStaminaMax, decimal(maximum));
    header_strip::showHealTime(_ccbLabelHealTimeNode, _ccbLabelHealTimeMin, _ccbLabelHealTimeSec, _ccbSpriteHealTime,
                               stamina < maximum, "CCBSCENEPARTSHEADER_42_0", "CCBSCENEPARTSHEADER_43_0");
    MasterUserRankExpData row;
    rankRow(rank, &row);
    setText(_ccbLeftLabelLevel, decimal(rank));
    setText(_ccbLeftLabelNowExp, decimal(s_shown.exp));
    setText(_ccbLeftLabelNextExp,
            decimal(static_cast<long long>(row.necessary_exp) + row.diff_exp + row.accumulate_exp - s_shown.exp));
}

void CCBScenePartsHeader::updateGold()
{
    const int gold = capped(s_shown.coin);
    // A rise counts to the new gold from what the label shows, which a fall left higher.
    if (gold > s_lastGold && _ccbLabelGold) {
        _ccbLabelGold->setActionAddNumber(gold - _ccbLabelGold->getNumber(), kCountSeconds);
    }
    s_lastGold = gold;
    Achievement::unlockAchievementGold(gold);
}

void CCBScenePartsHeader::openHeaderDialog(const CCPoint& point)
{
    int digits = 1;
    for (long long exp = s_shown.exp; exp >= 10; exp /= 10) {
        ++digits;
    }
    if (_ccbLeftOutFrame) {
        _ccbLeftOutFrame->setPreferredSize(CCSize(98.f + 10.f * digits, 56.f));
    }
    if (_ccbStatusInfoLeft) {
        _ccbStatusInfoLeft->setVisible(true);
        _ccbStatusInfoLeft->setPosition(CCPoint(point.x <= 175.f ? 58.f - 10.f * digits : -156.f, 0.13f));
    }
}

void CCBScenePartsHeader::touchLayerMoveOut(CCPoint)
{
    if (_ccbStatusInfoLeft) {
        _ccbStatusInfoLeft->setVisible(false);
    }
}

void CCBScenePartsHeader::touchLayerEnd(CCPoint)
{
    if (_ccbStatusInfoLeft) {
        _ccbStatusInfoLeft->setVisible(false);
    }
}
