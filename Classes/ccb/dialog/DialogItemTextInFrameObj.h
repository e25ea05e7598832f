#pragma once
// A dialog text shown inside a frame of its own; the frame fits the text until a size is
// given to it.

#include "ccb/dialog/DialogItemTextObj.h"

namespace engine {
class CCScale9Sprite;
}

class DialogItemTextInFrameObj : public DialogItemTextObj {
public:
    static DialogItemTextInFrameObj* create(engine::CCNode* dialog, const std::string& text, int textAlignment,
                                            int itemAlignment, const engine::ccColor3B& colour, float fontSize,
                                            const std::string& itemId);
    void setString(const char* text) override;
    void setFrameSize(const engine::CCSize& size);
    engine::CCScale9Sprite* getFrame() const { return m_frame; }
    engine::CCSize getItemContentSize() override;

private:
    engine::CCScale9Sprite* m_frame = nullptr;  // child
    engine::CCSize m_frameSize;                 // zero: fit the text
};
