#include "ccb/dialog/DialogItemCondition.h"

#include <string>

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "engine/base/CCLog.h"

using namespace engine;

DialogItemCondition* DialogItemCondition::create(CCNode* dialog, const std::string& itemId)
{
    auto* item = new DialogItemCondition();
    item->autorelease();
    item->m_widget =
        dynamic_cast<CCBDialogConditionObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(DIALOG_CONDITION_FILE));
    if (item->m_widget) {
        item->m_widget->setListener(item);
        item->addChild(item->m_widget);
        placeCentred(item->m_widget, item->m_widget->getContentSize(), CCPointZero);
        item->setContentSize(item->m_widget->getContentSize());
    } else {
        Log::writef(LogLevel::Error, "dialog", "no picker in %s", DIALOG_CONDITION_FILE);
    }
    item->initWithNode(dialog, itemId);
    return item;
}

void DialogItemCondition::setMyType(int type)
{
    m_type = type;
    if (type == kDialogConditionTimer) {
        showValue();
    }
}

void DialogItemCondition::setLevelArrow()
{
    m_selectLv = true;
    showValue();
}

void DialogItemCondition::disbaleAllArrow()
{
    if (m_widget) {
        m_widget->setCcbTextVal("");
        m_widget->setArrowsActive(false, false);
    }
}

const DialogItemCondition::Range* DialogItemCondition::activeRange() const
{
    static const Range kTimer{30, 90, 30};
    static const Range kLevel{10, 80, 10};
    if (m_type == kDialogConditionTimer) {
        return &kTimer;
    }
    return m_type == kDialogConditionLevel && m_selectLv ? &kLevel : nullptr;
}

int DialogItemCondition::value() const
{
    return m_type == kDialogConditionTimer ? SceneServices::getTimerCounter() : SceneServices::getLevelSyncVal();
}

void DialogItemCondition::showValue()
{
    const Range* range = activeRange();
    if (!m_widget || !range) {
        return;
    }
    int v = value();
    std::string text = std::to_string(v);
    if (m_type == kDialogConditionLevel) {
        text = "Lv" + text;
    } else {
        // The time keeps the words its screen wrote around it ("Time limit: 30 s").
        std::string shown = m_widget->getCcbTextVal();
        const size_t first = shown.find_first_of("0123456789");
        if (first != std::string::npos) {
            const size_t end = shown.find_first_not_of("0123456789", first);
            text = shown.replace(first, end == std::string::npos ? std::string::npos : end - first, text);
        }
    }
    m_widget->setCcbTextVal(text.c_str());
    m_widget->setArrowsActive(v > range->low, v < range->high);
}

void DialogItemCondition::pressedConditionArrow(CCBDialogConditionObj* widget, int direction)
{
    (void)widget;
    const Range* range = activeRange();
    if (!range) {
        return;
    }
    int v = value();
    if ((direction > 0 && v < range->high) || (direction < 0 && v > range->low)) {
        int next = v + (direction > 0 ? range->step : -range->step);
        if (m_type == kDialogConditionTimer) {
            SceneServices::setTimerCounter(next);
        } else {
            SceneServices::setLevelSyncVal(next);
        }
    }
    showValue();
}

CCSize DialogItemCondition::getItemContentSize()
{
    return getContentSize();
}
