#include "engine/extensions/CCControlButton.h"

#include <algorithm>

#include "engine/actions/CCActionInterval.h"
#include "engine/base/KindCast.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001);
constexpr float kZoomScale = 1.1f;
constexpr float kZoomDuration = 0.05f;
} // namespace

CCControlButton::~CCControlButton()
{
    m_titles.forEachValue([](CCString* title) { title->release(); });
    m_backgrounds.forEachValue([](CCScale9Sprite* sprite) { sprite->release(); });
}

CCControlButton* CCControlButton::create()
{
    return initAndAutorelease<CCControlButton>([](CCControlButton* b) { return b->init(); });
}

CCControlButton* CCControlButton::createUpdating()
{
    return initAndAutorelease<CCControlButton>([](CCControlButton* b) {
        b->beginUpdates();
        return b->init();
    });
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* backgroundSprite)
{
    return initAndAutorelease<CCControlButton>(
        [&](CCControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, backgroundSprite); });
}

CCControlButton* CCControlButton::create(const char* title, const char* fontName, float fontSize)
{
    return initAndAutorelease<CCControlButton>(
        [&](CCControlButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize); });
}

CCControlButton* CCControlButton::create(CCScale9Sprite* sprite)
{
    return initAndAutorelease<CCControlButton>([&](CCControlButton* b) { return b->initWithBackgroundSprite(sprite); });
}

bool CCControlButton::init()
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 12), CCScale9Sprite::create());
}

bool CCControlButton::initWithTitleAndFontNameAndFontSize(const char* title, const char* fontName, float fontSize)
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create(title ? title : "", fontName, fontSize),
                                            CCScale9Sprite::create());
}

bool CCControlButton::initWithBackgroundSprite(CCScale9Sprite* sprite)
{
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Arial", 30), sprite);
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite)
{
    if (!label || !backgroundSprite || !CCControl::init()) {
        return false;
    }
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    m_doesAdjustBackgroundImage = true;
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));

    m_titleLabel = label;
    label->setAnchorPoint(m_labelAnchorPoint);
    addChild(label, 1);
    if (auto* text = kindCast<CCLabelProtocol>(label)) {
        setTitleForState(CCString::create(text->getString()), CCControlStateNormal);
    }
    if (auto* rgba = kindCast<CCRGBAProtocol>(label)) {
        m_titleColors[CCControlStateNormal] = rgba->getColor();
    }
    if (auto* ttf = kindCast<CCLabelTTF>(label)) {
        m_titleFonts[CCControlStateNormal] = ttf->getFontName();
        m_titleFontSizes[CCControlStateNormal] = ttf->getFontSize();
    }
    setBackgroundSpriteForState(backgroundSprite, CCControlStateNormal);
    m_bParentInited = true;
    needsLayout();
    return true;
}

// ---------------------------------------------------------------------------
// Per-state values

template <class T>
const T* CCControlButton::lookup(const CCControlStateTable<T>& table, CCControlState state)
{
    const T* value = table.find(state);
    return value ? value : table.find(CCControlStateNormal);
}

CCString* CCControlButton::getTitleForState(CCControlState state)
{
    CCString* const* title = lookup(m_titles, state);
    return title ? *title : nullptr;
}

void CCControlButton::setTitleForState(CCString* title, CCControlState state)
{
    if (!title) {
        title = CCString::create("");
    }
    title->retain();
    CCString*& slot = m_titles[state];
    if (slot) {
        slot->release();
    }
    slot = title;
    if (getState() == state) {
        needsLayout();
    }
}

ccColor3B CCControlButton::getTitleColorForState(CCControlState state)
{
    const ccColor3B* c = lookup(m_titleColors, state);
    return c ? *c : ccWHITE;
}

void CCControlButton::setTitleColorForState(ccColor3B color, CCControlState state)
{
    m_titleColors[state] = color;
    if (getState() == state) {
        needsLayout();
    }
}

const char* CCControlButton::getTitleTTFForState(CCControlState state)
{
    const std::string* f = lookup(m_titleFonts, state);
    return f ? f->c_str() : "";
}

void CCControlButton::setTitleTTFForState(const char* fontName, CCControlState state)
{
    m_titleFonts[state] = fontName ? fontName : "";
    if (getState() == state) {
        needsLayout();
    }
}

float CCControlButton::getTitleTTFSizeForState(CCControlState state)
{
    const float* s = lookup(m_titleFontSizes, state);
    return s ? *s : 0.f;
}

void CCControlButton::setTitleTTFSizeForState(float size, CCControlState state)
{
    m_titleFontSizes[state] = size;
    if (getState() == state) {
        needsLayout();
    }
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state)
{
    CCScale9Sprite* const* s = lookup(m_backgrounds, state);
    return s ? *s : nullptr;
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state)
{
    if (!sprite) {
        return;
    }
    sprite->retain();
    CCScale9Sprite*& slot = m_backgrounds[state];
    if (slot) {
        if (slot == m_backgroundSprite) {
            m_backgroundSprite = nullptr;
        }
        removeChild(slot, true);
        slot->release();
    }
    slot = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(sprite);
    if (m_preferredSize.width > 0 || m_preferredSize.height > 0) {
        sprite->setPreferredSize(m_preferredSize);
    }
    if (getState() == state || !m_backgroundSprite) {
        needsLayout();
    }
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state)
{
    if (CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame)) {
        setBackgroundSpriteForState(sprite, state);
    }
}

// ---------------------------------------------------------------------------
// Look

void CCControlButton::setPreferredSize(const CCSize& size)
{
    m_preferredSize = size;
    m_doesAdjustBackgroundImage = size.width == 0 && size.height == 0;
    if (!m_doesAdjustBackgroundImage) {
        m_backgrounds.forEachValue([&size](CCScale9Sprite* sprite) { sprite->setPreferredSize(size); });
    }
    needsLayout();
}

void CCControlButton::setAdjustBackgroundImage(bool adjust)
{
    m_doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void CCControlButton::setLabelAnchorPoint(const CCPoint& anchor)
{
    m_labelAnchorPoint = anchor;
    if (m_titleLabel) {
        m_titleLabel->setAnchorPoint(anchor);
    }
}

void CCControlButton::setMargins(int marginH, int marginV)
{
    m_marginH = marginH;
    m_marginV = marginV;
    needsLayout();
}

void CCControlButton::endUpdates()
{
    m_updating = false;
    if (m_layoutPending) {
        needsLayout();
    }
}

void CCControlButton::needsLayout()
{
    if (!m_bParentInited) {
        return;
    }
    if (m_updating) {
        m_layoutPending = true;
        return;
    }
    m_layoutPending = false;
    CCControlState state = getState();
    CCSize titleSize;
    if (m_titleLabel) {
        // The text, font and size lay a system-font title out once.
        auto* ttf = kindCast<CCLabelTTF>(m_titleLabel);
        if (ttf) {
            ttf->beginUpdates();
        }
        if (auto* text = kindCast<CCLabelProtocol>(m_titleLabel)) {
            CCString* title = getTitleForState(state);
            text->setString(title ? title->getCString() : "");
        }
        if (ttf) {
            if (*getTitleTTFForState(state)) ttf->setFontName(getTitleTTFForState(state));
            if (getTitleTTFSizeForState(state) > 0) ttf->setFontSize(getTitleTTFSizeForState(state));
            ttf->endUpdates();
        }
        if (auto* rgba = kindCast<CCRGBAProtocol>(m_titleLabel)) {
            rgba->setColor(getTitleColorForState(state));
        }
        m_titleLabel->setAnchorPoint(m_labelAnchorPoint);
        titleSize = m_titleLabel->boundingBox().size;
    }

    m_backgrounds.forEachValue([](CCScale9Sprite* sprite) { sprite->setVisible(false); });
    m_backgroundSprite = getBackgroundSpriteForState(state);
    CCSize backgroundSize;
    if (m_backgroundSprite) {
        if (m_doesAdjustBackgroundImage) {
            m_backgroundSprite->setContentSize(
                CCSize(titleSize.width + m_marginH * 2.f, titleSize.height + m_marginV * 2.f));
        } else {
            CCSize preferred = m_backgroundSprite->getPreferredSize();
            if (preferred.width <= 0) preferred.width = titleSize.width;
            if (preferred.height <= 0) preferred.height = titleSize.height;
            m_backgroundSprite->setContentSize(preferred);
        }
        backgroundSize = m_backgroundSprite->boundingBox().size;
    }

    // Both are centred, so the button spans the larger of the two.
    setContentSize(CCSize(std::max(titleSize.width, backgroundSize.width),
                          std::max(titleSize.height, backgroundSize.height)));
    CCPoint centre(m_obContentSize.width / 2, m_obContentSize.height / 2);
    if (m_titleLabel) {
        m_titleLabel->setPosition(centre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(centre);
        m_backgroundSprite->setVisible(true);
    }
}

void CCControlButton::setHighlighted(bool highlighted)
{
    CCControl::setHighlighted(highlighted);
    stopActionByTag(kZoomActionTag);
    if (m_zoomOnTouchDown) {
        float scale = isHighlighted() && isEnabled() && !isSelected() ? kZoomScale : 1.f;
        CCAction* zoom = CCScaleTo::create(kZoomDuration, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

// ---------------------------------------------------------------------------
// Touches

bool CCControlButton::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) {
        return false;
    }
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControlButton::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!isEnabled() || !m_isPushed || isSelected()) {
        if (isHighlighted()) {
            setHighlighted(false);
        }
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CCControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(CCControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CCControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(CCControlEventTouchDragOutside);
    }
}

void CCControlButton::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    m_isPushed = false;
    setHighlighted(false);
    if (!isEnabled()) {
        return;  // disabled while held: the release does nothing
    }
    sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch*, CCEvent*)
{
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

} // namespace engine
