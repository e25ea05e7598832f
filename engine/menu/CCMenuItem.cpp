#include "engine/menu/CCMenuItem.h"

#include "engine/sprites/CCSprite.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
enum { kNormalTag = 0x1, kSelectedTag = 0x2, kDisableTag = 0x3 };

CCSprite* spriteFromFile(const char* file) { return file && *file ? CCSprite::create(file) : nullptr; }
} // namespace

CCMenuItem* CCMenuItem::create() { return create(nullptr, nullptr); }

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector)
{
    return initAndAutorelease<CCMenuItem>([&](CCMenuItem* i) { return i->initWithTarget(target, selector); });
}

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(target, selector);
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

CCRect CCMenuItem::rect() const
{
    return CCRect(m_obPosition.x - m_obContentSize.width * m_obAnchorPoint.x,
                  m_obPosition.y - m_obContentSize.height * m_obAnchorPoint.y, m_obContentSize.width,
                  m_obContentSize.height);
}

void CCMenuItem::activate()
{
    if (m_bEnabled && m_pListener && m_pfnSelector) {
        (m_pListener->*m_pfnSelector)(this);
    }
}

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector)
{
    m_pListener = target;
    m_pfnSelector = selector;
}

// ---------------------------------------------------------------------------

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled)
{
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                           SEL_MenuHandler selector)
{
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                           SEL_MenuHandler selector)
{
    return initAndAutorelease<CCMenuItemSprite>([&](CCMenuItemSprite* i) {
        return i->initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                            SEL_MenuHandler selector)
{
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_pNormalImage) {
        setContentSize(m_pNormalImage->getContentSize());
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image, int tag)
{
    if (image == slot) {
        return;
    }
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPoint(0, 0));
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* image)
{
    replaceImage(m_pNormalImage, image, kNormalTag);
    if (image) {
        setContentSize(image->getContentSize());
    }
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) { replaceImage(m_pSelectedImage, image, kSelectedTag); }

void CCMenuItemSprite::setDisabledImage(CCNode* image) { replaceImage(m_pDisabledImage, image, kDisableTag); }

void CCMenuItemSprite::selected()
{
    CCMenuItem::selected();
    if (!m_pNormalImage) {
        return;
    }
    if (m_pDisabledImage) {
        m_pDisabledImage->setVisible(false);
    }
    if (m_pSelectedImage) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    } else {
        m_pNormalImage->setVisible(true);
    }
}

void CCMenuItemSprite::unselected()
{
    CCMenuItem::unselected();
    updateImagesVisibility();
}

void CCMenuItemSprite::setEnabled(bool enabled)
{
    if (m_bEnabled != enabled) {
        CCMenuItem::setEnabled(enabled);
        updateImagesVisibility();
    }
}

void CCMenuItemSprite::updateImagesVisibility()
{
    bool showDisabled = !m_bEnabled && m_pDisabledImage;
    bool showSelected = m_bEnabled && m_bSelected && m_pSelectedImage;
    if (m_pNormalImage) m_pNormalImage->setVisible(!showDisabled && !showSelected);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(showSelected);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(showDisabled);
}

// ---------------------------------------------------------------------------

CCMenuItemImage* CCMenuItemImage::create()
{
    return initAndAutorelease<CCMenuItemImage>([](CCMenuItemImage* i) { return i->init(); });
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled)
{
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, CCObject* target,
                                         SEL_MenuHandler selector)
{
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled,
                                         CCObject* target, SEL_MenuHandler selector)
{
    return initAndAutorelease<CCMenuItemImage>([&](CCMenuItemImage* i) {
        return i->initWithNormalImage(normal, selected, disabled, target, selector);
    });
}

bool CCMenuItemImage::init() { return initWithNormalImage(nullptr, nullptr, nullptr, nullptr, nullptr); }

bool CCMenuItemImage::initWithNormalImage(const char* normal, const char* selected, const char* disabled,
                                          CCObject* target, SEL_MenuHandler selector)
{
    return initWithNormalSprite(spriteFromFile(normal), spriteFromFile(selected), spriteFromFile(disabled), target,
                                selector);
}

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame)
{
    setNormalImage(frame ? CCSprite::createWithSpriteFrame(frame) : nullptr);
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame)
{
    setSelectedImage(frame ? CCSprite::createWithSpriteFrame(frame) : nullptr);
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame)
{
    setDisabledImage(frame ? CCSprite::createWithSpriteFrame(frame) : nullptr);
}

} // namespace engine
