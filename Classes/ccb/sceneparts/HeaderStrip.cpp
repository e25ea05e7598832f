#include "ccb/sceneparts/HeaderStrip.h"

#include <cstdio>

#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace header_strip {

namespace {

constexpr float kStaminaGaugeWidth = 85.f;
constexpr float kExpGaugeWidth = 136.f;

} // namespace

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

int staminaPercent(int stamina, int maximum)
{
    return maximum > 0 ? static_cast<int>(static_cast<float>(stamina) / maximum * 100.f) : 0;
}

int expPercent(float fraction)
{
    return static_cast<int>(fraction * 100.f);
}

bool liveRecord(SavePlayerData* player)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (!save->getPlayerData(player)) {
        return false;
    }
    player->stamina = save->getStamina();
    save->setPlayerData(player);
    return true;
}

void initGauges(CCBGaugeBarObj* stamina, CCBGaugeBarObj* exp, int staminaPercent, float expFraction)
{
    if (stamina) {
        stamina->setMaxX(kStaminaGaugeWidth);
        stamina->setActionPercent(static_cast<float>(staminaPercent));
        stamina->setVisible(staminaPercent != 0);
    }
    if (exp) {
        exp->setMaxX(kExpGaugeWidth);
        exp->setActionPercent(static_cast<float>(expPercent(expFraction)));
    }
}

void animateExp(CCBGaugeBarObj* gauge, float fraction, float lastFraction)
{
    if (!gauge) {
        return;
    }
    const bool bothFull = static_cast<int>(fraction) == 1 && static_cast<int>(lastFraction) == 1;
    if (bothFull || fraction < lastFraction) {
        gauge->setActionPercent(0.f);
    }
    gauge->setActionToPercent(static_cast<float>(expPercent(fraction)), kGaugeSeconds);
}

void showHealTime(CCNode* node, CCLabelBMFont* minutes, CCLabelBMFont* seconds, CCLabelBMFont* caption,
                  bool belowMaximum, const char* belowKey, const char* fullKey)
{
    if (node) {
        node->setVisible(belowMaximum);
    }
    if (belowMaximum) {
        const int remain = KvSaveDataManager::sharedSaveDataManager()->getStaminaUpRemainTime();
        char text[16];
        std::snprintf(text, sizeof text, "%d", remain / 60);
        setText(minutes, text);
        std::snprintf(text, sizeof text, "%02d", remain % 60);
        setText(seconds, text);
        if (caption) {
            caption->setVisible(true);
        }
    }
    setText(caption, CCLocalizedString(belowMaximum ? belowKey : fullKey, nullptr));
    if (caption) {
        caption->setPosition(CCPoint(belowMaximum ? 5.f : 7.f, 15.6f));
    }
}

void setCounters(CCBCountNumObj* stamina, int staminaValue, int* lastStamina, CCBCountNumObj* gold, int goldValue,
                 int* lastGold)
{
    if (staminaValue > 0) {
        if (stamina) {
            stamina->setActionNumber(staminaValue);
        }
        *lastStamina = staminaValue;
    }
    if (goldValue > 0) {
        if (gold) {
            gold->setActionNumber(goldValue);
        }
        *lastGold = goldValue;
    }
}

void finishEntry(CCNode* header, TouchLayer* touch, TouchLayerDelegate* delegate, bool* reEnter, CCLabelBMFont* name)
{
    if (touch) {
        touch->setTouchEnabled(true);
    }
    if (!*reEnter) {
        if (touch) {
            touch->setDelegate(delegate);
        }
        header->scheduleUpdate();
        *reEnter = true;
    }
    SavePlayerData player;
    if (KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player)) {
        setText(name, player.name);
    }
}

} // namespace header_strip
