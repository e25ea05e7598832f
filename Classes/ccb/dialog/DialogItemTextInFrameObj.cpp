#include "ccb/dialog/DialogItemTextInFrameObj.h"

#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {
const float kFrameMargin = 8.f;
}

DialogItemTextInFrameObj* DialogItemTextInFrameObj::create(CCNode* dialog, const std::string& text,
                                                           int textAlignment, int itemAlignment,
                                                           const ccColor3B& colour, float fontSize,
                                                           const std::string& itemId)
{
    auto* item = new DialogItemTextInFrameObj();
    item->autorelease();
    item->m_frame = CCScale9Sprite::create();
    item->addChild(item->m_frame, -1);
    item->initText(text, textAlignment, colour, fontSize);
    item->setDialogAlignment(itemAlignment);
    item->initWithNode(dialog, itemId);
    return item;
}

void DialogItemTextInFrameObj::setString(const char* text)
{
    DialogItemTextObj::setString(text);
    if (m_frame) {
        setFrameSize(m_frameSize);
    }
}

void DialogItemTextInFrameObj::setFrameSize(const CCSize& size)
{
    m_frameSize = size;
    CCSize shown = getItemContentSize();
    m_frame->setPreferredSize(shown);
    m_frame->setPosition(CCPointZero);
    setContentSize(shown);
}

CCSize DialogItemTextInFrameObj::getItemContentSize()
{
    if (m_frameSize.width > 0.f && m_frameSize.height > 0.f) {
        return m_frameSize;
    }
    CCSize text = m_label->getContentSize();
    return CCSize(text.width + 2 * kFrameMargin, text.height + 2 * kFrameMargin);
}
