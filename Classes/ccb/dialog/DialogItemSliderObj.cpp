#include "ccb/dialog/DialogItemSliderObj.h"

#include <algorithm>
#include <cmath>

#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogTouchPriority.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/core/CCLayer.h"

using namespace engine;

namespace {

constexpr float kLabelGap = 8.f;
constexpr float kThumbWidth = 10.f;

} // namespace

DialogItemSliderObj* DialogItemSliderObj::create(CCNode* dialog, const std::string& title, const std::string& itemId,
                                                 int value)
{
    auto* item = new DialogItemSliderObj();
    item->autorelease();
    item->initSlider(dialog, title, itemId, value);
    return item;
}

bool DialogItemSliderObj::initSlider(CCNode* dialog, const std::string& title, const std::string& itemId, int value)
{
    m_label = CCLabelTTF::create(title.c_str(), "Helvetica", 14.f);
    m_label->setAnchorPoint(CCPoint(0.f, 0.5f));
    addChild(m_label);
    m_track = CCLayerColor::create(ccc4(80, 80, 80, 255), kTrackWidth, kTrackHeight / 3);
    addChild(m_track);
    m_thumb = CCLayerColor::create(ccc4(255, 255, 255, 255), kThumbWidth, kTrackHeight);
    m_track->addChild(m_thumb);
    const CCSize size = getItemContentSize();
    setContentSize(size);
    m_label->setPosition(CCPoint(-size.width / 2, 0.f));
    const CCRect track = trackRect();
    m_track->setPosition(CCPoint(track.origin.x, -kTrackHeight / 6));
    setValue(value);
    initWithNode(dialog, itemId);
    return true;
}

void DialogItemSliderObj::setValue(int value)
{
    m_value = std::clamp(value, 0, 100);
    m_thumb->setPosition(CCPoint(kTrackWidth * m_value / 100.f - kThumbWidth / 2, -kTrackHeight / 3));
}

CCSize DialogItemSliderObj::getItemContentSize()
{
    const CCSize label = m_label->getContentSize();
    return CCSize(label.width + kLabelGap + kTrackWidth, std::max(label.height, kTrackHeight));
}

CCRect DialogItemSliderObj::trackRect() const
{
    const CCSize& size = getContentSize();
    return CCRect(size.width / 2 - kTrackWidth, -kTrackHeight / 2, kTrackWidth, kTrackHeight);
}

void DialogItemSliderObj::onEnter()
{
    DialogItemBaseObj::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kDialogControlTouchPriority, true);
}

void DialogItemSliderObj::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    DialogItemBaseObj::onExit();
}

bool DialogItemSliderObj::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!isVisible() || !trackRect().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    moveTo(touch);
    return true;
}

void DialogItemSliderObj::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    moveTo(touch);
}

void DialogItemSliderObj::moveTo(CCTouch* touch)
{
    const CCRect track = trackRect();
    const float x = convertToNodeSpace(touch->getLocation()).x - track.origin.x;
    const int value = std::clamp(static_cast<int>(std::lround(x / kTrackWidth * 100.f)), 0, 100);
    if (value == m_value) {
        return;
    }
    setValue(value);
    DialogObj* dialog = DialogObj::dialogOf(this);
    if (dialog && dialog->getDelegate()) {
        dialog->getDelegate()->changeSlider();
    }
}
