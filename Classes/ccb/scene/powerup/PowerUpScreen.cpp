#include "ccb/scene/powerup/PowerUpScreen.h"

#include <algorithm>

#include "data/StateManager.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"

namespace powerup_screen {

namespace {

constexpr float kGaugeWidth = 212.f;
constexpr float kGaugeHeight = 7.f;

} // namespace

void setExpGauges(engine::CCScale9Sprite* bar, engine::CCScale9Sprite* upBar, float cur, float need, float after,
                  bool preview)
{
    const float fraction = cur >= need ? 1.f : std::min(cur, need) / need;
    const int width = static_cast<int>(fraction * kGaugeWidth);
    if (bar) {
        bar->setVisible(width > 0);
        if (width > 0) {
            bar->setPreferredSize(engine::CCSize(static_cast<float>(width), kGaugeHeight));
        }
    }
    if (!upBar) {
        return;
    }
    const float up = need == 0.f ? 0.f : std::min(after / need, 1.f);
    const int upWidth = static_cast<int>(up * kGaugeWidth);
    const bool wider = preview && upWidth > width;
    upBar->setVisible(wider);
    if (wider) {
        upBar->setPreferredSize(engine::CCSize(static_cast<float>(upWidth), kGaugeHeight));
    }
}

void restoreMaterialScroll(engine::CCScrollView* grid)
{
    if (!grid || !grid->getContainer()) {
        return;
    }
    const float content = grid->getContainer()->getContentSize().height;
    if (StateManager::scroll_a_stateSaveFlag) {
        StateManager::adjustaScrollPosition(content);
        grid->setContentOffset(StateManager::scroll_a_stateContentOffset);
        StateManager::scroll_a_stateSaveFlag = false;
    } else {
        grid->setContentOffset(StateManager::init_StateContenOffset(content, grid->getViewSize().height));
    }
}

void saveMaterialScroll(engine::CCScrollView* grid)
{
    if (!grid || !grid->getContainer()) {
        return;
    }
    StateManager::scroll_a_stateSaveFlag = true;
    StateManager::scroll_a_stateContentOffset = grid->getContentOffset();
    StateManager::pre_scroll_a_stateContentSize = grid->getContainer()->getContentSize().height;
}

} // namespace powerup_screen
