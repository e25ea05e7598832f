#include "battle/PopupWindow.h"

bool PopupWindow::init()
{
    if (!engine::CCNode::init()) {
        return false;
    }
    setVisible(false);  // shown by each run
    return true;
}

void PopupWindow::initialize(bool heal, bool critical, bool devastating, bool hp, engine::CCNode* parent, int tag,
                             engine::CCObject* listener)
{
    m_heal = heal;
    m_critical = critical;
    m_devastating = devastating;
    m_hp = hp;
    m_listener = listener;
    if (parent) {
        parent->addChild(this, 0, tag);
    }
}

void PopupWindow::fadeIn(int amount, const engine::CCPoint& point, bool)
{
    m_amount = amount;
    setPosition(point);
    setVisible(true);
    schedule([this](float) { setVisible(false); }, "show", 0.f, 0, kShowTime);
}
