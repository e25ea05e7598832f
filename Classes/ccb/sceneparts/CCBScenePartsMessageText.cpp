#include "ccb/sceneparts/CCBScenePartsMessageText.h"

#include <cstring>
#include <string>

#include "common/CCLocalizedString.h"
#include "engine/core/CCAction.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

const char* const CCBScenePartsMessageText::kNewline = "__NEWLINE__";

namespace {

const char* const kFontKeys[] = {"LANGUAGEFONT_SS", "LANGUAGEFONT_S", "LANGUAGEFONT_M", "LANGUAGEFONT_L"};
const float kSpacings[] = {1.f, 1.f, 1.f, 1.5f};

ccColor3B white()
{
    ccColor3B c;
    c.r = c.g = c.b = 255;
    return c;
}

bool isNewline(CCLabelBMFont* piece)
{
    return std::strcmp(piece->getString(), CCBScenePartsMessageText::kNewline) == 0;
}

} // namespace

CCBScenePartsMessageText::CCBScenePartsMessageText()
{
    m_pieces = CCArray::create();
    m_pieces->retain();
}

CCBScenePartsMessageText::~CCBScenePartsMessageText()
{
    CC_SAFE_RELEASE(m_pieces);
}

void CCBScenePartsMessageText::append(const char* text, const ccColor3B& color, int size, CCAction* action)
{
    if (size < 0 || size > 3) {
        return;
    }
    // A text from the string table is taken before the font's lookup reuses the table's result.
    const std::string shown = text ? text : "";
    CCLabelBMFont* label = CCLabelBMFont::create(shown.c_str(), CCLocalizedString(kFontKeys[size], nullptr));
    m_spacing = kSpacings[size];
    label->setAnchorPoint(CCPoint(0.f, 0.5f));
    label->setColor(color);
    if (action) {
        label->runAction(action);
    }
    m_pieces->addObject(label);
    const CCSize& box = getContentSize();
    setContentSize(CCSize(box.width + label->getContentSize().width, box.height));
}

void CCBScenePartsMessageText::append(const char* text)
{
    append(text, white(), kMTFontSizeM);
}

void CCBScenePartsMessageText::append(const char* text, int size)
{
    append(text, white(), size);
}

void CCBScenePartsMessageText::newline()
{
    append(kNewline, white(), kMTFontSizeM);
}

void CCBScenePartsMessageText::setVisible(bool visible)
{
    if (visible) {
        layout();
    }
    CCNode::setVisible(visible);
}

void CCBScenePartsMessageText::layout()
{
    CCLabelBMFont* previous = nullptr;
    float lineStartX = 0.f;
    int line = 0;
    for (unsigned int i = 0; i < m_pieces->count(); ++i) {
        auto* piece = static_cast<CCLabelBMFont*>(m_pieces->objectAtIndex(i));
        if (!previous) {
            lineStartX = piece->getPosition().x;
        } else if (isNewline(piece)) {
            previous = piece;
            continue;
        } else if (!isNewline(previous)) {
            piece->setPosition(CCPoint(previous->getPosition().x + previous->getContentSize().width - m_spacing,
                                       previous->getPosition().y));
        } else {
            ++line;
            previous->setPosition(CCPoint(0.f, previous->getPosition().y));
            piece->setPosition(CCPoint(lineStartX, previous->getPosition().y - line * previous->getContentSize().height));
        }
        if (piece->getParent() != this) {
            addChild(piece);
        }
        previous = piece;
    }
}

void CCBScenePartsMessageText::close()
{
    for (unsigned int i = 0; i < m_pieces->count(); ++i) {
        auto* piece = static_cast<CCNode*>(m_pieces->objectAtIndex(i));
        if (piece->getParent() == this) {
            removeChild(piece, true);
        }
    }
    m_pieces->release();
    m_pieces = CCArray::create();
    m_pieces->retain();
    setContentSize(CCSize(0.f, getContentSize().height));
}
