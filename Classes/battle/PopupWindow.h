#pragma once
// The number pop-up over a combatant or an icon: a heal, damage or critical amount that fades
// in at a point and goes after a moment.

#include "engine/core/CCNode.h"

class PopupWindow : public engine::CCNode {
public:
    CREATE_FUNC(PopupWindow);
    bool init() override;
    static constexpr float kShowTime = 1.0f;

    // Its kind and where it goes: added to parent under the tag (when a parent is given). The
    // listener is kept for the caller.
    void initialize(bool heal, bool critical, bool devastating, bool hp, engine::CCNode* parent, int tag,
                    engine::CCObject* listener);
    // Shows the amount at the point, then hides after kShowTime.
    void fadeIn(int amount, const engine::CCPoint& point, bool flag);

    int getAmount() const { return m_amount; }
    bool isHeal() const { return m_heal; }
    bool isCritical() const { return m_critical; }
    bool isDevastating() const { return m_devastating; }
    bool isHp() const { return m_hp; }
    engine::CCObject* getListener() const { return m_listener; }

private:
    bool m_heal = false;
    bool m_critical = false;
    bool m_devastating = false;
    bool m_hp = true;
    int m_amount = 0;
    engine::CCObject* m_listener = nullptr;
};
