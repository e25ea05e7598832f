#pragma once
// The small builders of the league's panels made in code: labels in a font named by a text
// key, pictures, the panel frame, separator lines and null-safe sizes.

#include <string>

#include "common/CCLocalizedString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

namespace pvppanel {

inline std::string localized(const char* key) { return CCLocalizedString(key, ""); }

// A label in the font of the text key; null when it cannot be made.
inline engine::CCLabelBMFont* makeLabel(const std::string& text, const char* fontKey)
{
    return engine::CCLabelBMFont::create(text.c_str(), localized(fontKey).c_str());
}

inline engine::CCLabelBMFont* addLabel(engine::CCNode* parent, const std::string& text, const char* fontKey)
{
    engine::CCLabelBMFont* label = makeLabel(text, fontKey);
    if (label) {
        parent->addChild(label);
    }
    return label;
}

// Null when the picture does not load.
inline engine::CCSprite* addSprite(engine::CCNode* parent, const char* file)
{
    engine::CCSprite* sprite = engine::CCSprite::create(file);
    if (sprite) {
        parent->addChild(sprite);
    }
    return sprite;
}

// The 9-slice panel frame, hung from its top centre at (0, y).
inline engine::CCScale9Sprite* addFrame(engine::CCNode* parent, float y)
{
    engine::CCScale9Sprite* frame = engine::CCScale9Sprite::create("images/layout/base_popup.png");
    if (!frame) {
        frame = engine::CCScale9Sprite::create();
    }
    frame->setAnchorPoint(engine::CCPoint(0.5f, 1.f));
    frame->setPosition(engine::CCPoint(0.f, y));
    parent->addChild(frame);
    return frame;
}

// The line picture centred at (0, y), stretched across the width.
inline void addSeparator(engine::CCNode* parent, float width, float y)
{
    if (engine::CCSprite* line = addSprite(parent, "images/layout/dialog_line.png")) {
        line->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        line->setScaleX(width);
        line->setPosition(engine::CCPoint(0.f, y));
    }
}

inline float heightOf(const engine::CCNode* node) { return node ? node->getContentSize().height : 0.f; }
inline float widthOf(const engine::CCNode* node) { return node ? node->getContentSize().width : 0.f; }

} // namespace pvppanel
