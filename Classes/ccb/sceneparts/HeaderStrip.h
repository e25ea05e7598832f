#pragma once
// What the main and the tutorial header draw alike: the live record, the gauges and the
// stamina's heal time. Each header keeps its own shown record and last shown values.

#include <string>
#include <vector>

#include "ccb/sceneparts/PopStatusPart.h"
#include "data/SavePlayerData.h"

namespace engine {
class CCLabelBMFont;
class CCNode;
}
namespace engine {
class CCScale9Sprite;
class CCSprite;
}
class CCBCountNumObj;
class CCBGaugeBarObj;
class TouchLayer;
class TouchLayerDelegate;

namespace header_strip {

constexpr float kGaugeSeconds = 0.5f;
constexpr float kCountSeconds = 0.3f;

void setText(engine::CCLabelBMFont* label, const std::string& text);
// A stamina maximum of 0 reads as an empty gauge.
int staminaPercent(int stamina, int maximum);
int expPercent(float fraction);
// The save's player record with the clock's stamina, written back into the save; false when
// the save has no player.
bool liveRecord(SavePlayerData* player);
// Gauge widths and first percents, without animation; the stamina gauge hidden at 0 %.
void initGauges(CCBGaugeBarObj* stamina, CCBGaugeBarObj* exp, int staminaPercent, float expFraction);
// Animates the exp gauge to the fraction, from 0 after a rank up or when both fractions are full.
void animateExp(CCBGaugeBarObj* gauge, float fraction, float lastFraction);
// Below the maximum: the time to the next point and the caption of belowKey at (5, 15.6); at
// the maximum: the time hidden and the caption of fullKey at (7, 15.6).
void showHealTime(engine::CCNode* node, engine::CCLabelBMFont* minutes, engine::CCLabelBMFont* seconds,
                  engine::CCLabelBMFont* caption, bool belowMaximum, const char* belowKey, const char* fullKey);
// Each counter with a value above 0 shows it at once, and the value is noted as shown.
void setCounters(CCBCountNumObj* stamina, int staminaValue, int* lastStamina, CCBCountNumObj* gold, int goldValue,
                 int* lastGold);
// The end of a header's entry: its touch layer on, on the first entry only (reEnter false) the
// layer's delegate and the header's per-frame update, and the player's name.
void finishEntry(engine::CCNode* header, TouchLayer* touch, TouchLayerDelegate* delegate, bool* reEnter,
                 engine::CCLabelBMFont* name);

// The members both headers bind from their scene files, by name and kind (a header befriends
// this to list its own).
template <class Header>
BoundMembers stripSlots(Header* h)
{
    return {
        boundMember("_ccbFrame", h->_ccbFrame),
        boundMember("_ccbLabelUsrName", h->_ccbLabelUsrName),
        boundMember("_ccbLabelLevel", h->_ccbLabelLevel),
        boundMember("_ccbLabelGold", h->_ccbLabelGold),
        boundMember("_ccbLabelCoin", h->_ccbLabelCoin),
        boundMember("_ccbLabelStaminaCrt", h->_ccbLabelStaminaCrt),
        boundMember("_ccbLabelStaminaMax", h->_ccbLabelStaminaMax),
        boundMember("_ccbLabelHealTimeNode", h->_ccbLabelHealTimeNode),
        boundMember("_ccbLabelHealTimeMin", h->_ccbLabelHealTimeMin),
        boundMember("_ccbLabelHealTimeSec", h->_ccbLabelHealTimeSec),
        boundMember("_ccbSpriteHealTime", h->_ccbSpriteHealTime),
        boundMember("_ccbSpriteExpGaugeBase", h->_ccbSpriteExpGaugeBase),
        boundMember("_ccbSpriteExpGauge", h->_ccbSpriteExpGauge),
        boundMember("_ccbSpriteStaminaGaugeBase", h->_ccbSpriteStaminaGaugeBase),
        boundMember("_ccbSpriteStaminaGauge", h->_ccbSpriteStaminaGauge),
        boundMember("_ccbLayerHeader", h->_ccbLayerHeader),
    };
}

} // namespace header_strip
