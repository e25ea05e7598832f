#pragma once
// Menu items: a node with a target and selector that its menu calls, with the item as the
// sender, when a touch is released on it. Sprite and image items show their normal, selected
// (while held) or disabled picture.

#include "engine/core/CCProtocols.h"

namespace engine {

class CCSpriteFrame;

class CCMenuItem : public CCNodeRGBA {
public:
    CCMenuItem() = default;
    ~CCMenuItem() override = default;
    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
    bool init() override { return initWithTarget(nullptr, nullptr); }
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // The item's rectangle in its parent's space.
    CCRect rect() const;
    // Calls the selector with this item when enabled.
    virtual void activate();
    virtual void selected() { m_bSelected = true; }
    virtual void unselected() { m_bSelected = false; }
    virtual bool isEnabled() const { return m_bEnabled; }
    virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
    virtual bool isSelected() const { return m_bSelected; }
    // The target is not retained.
    void setTarget(CCObject* target, SEL_MenuHandler selector);
    CCObject* getTarget() const { return m_pListener; }
    SEL_MenuHandler getSelector() const { return m_pfnSelector; }

protected:
    CCObject* m_pListener = nullptr;
    SEL_MenuHandler m_pfnSelector = nullptr;
    bool m_bSelected = false;
    bool m_bEnabled = true;
};

class CCMenuItemSprite : public CCMenuItem {
public:
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                    SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                              SEL_MenuHandler selector);

    // Each picture becomes a child; the normal one sets the item's size.
    void setNormalImage(CCNode* image);
    CCNode* getNormalImage() const { return m_pNormalImage; }
    void setSelectedImage(CCNode* image);
    CCNode* getSelectedImage() const { return m_pSelectedImage; }
    void setDisabledImage(CCNode* image);
    CCNode* getDisabledImage() const { return m_pDisabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    void replaceImage(CCNode*& slot, CCNode* image, int tag);
    virtual void updateImagesVisibility();

    CCNode* m_pNormalImage = nullptr;   // children of this item
    CCNode* m_pSelectedImage = nullptr;
    CCNode* m_pDisabledImage = nullptr;
};

class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    // Pictures by file name; a name that is null or empty gives no picture.
    static CCMenuItemImage* create(const char* normal, const char* selected, const char* disabled = nullptr);
    static CCMenuItemImage* create(const char* normal, const char* selected, CCObject* target,
                                   SEL_MenuHandler selector);
    static CCMenuItemImage* create(const char* normal, const char* selected, const char* disabled,
                                   CCObject* target, SEL_MenuHandler selector);
    bool init() override;
    bool initWithNormalImage(const char* normal, const char* selected, const char* disabled, CCObject* target,
                             SEL_MenuHandler selector);

    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

} // namespace engine
