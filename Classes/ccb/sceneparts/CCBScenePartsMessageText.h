#pragma once
// A line or a few lines of text composed of pieces of different colours and sizes. Pieces are
// appended, then showing the box lays them out left to right (each overlapping the previous
// by the spacing of the last append) and line by line; close empties it for reuse.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCAction;
class CCArray;
}

enum eMTFontSize { kMTFontSizeSS = 0, kMTFontSizeS = 1, kMTFontSizeM = 2, kMTFontSizeL = 3 };

class CCBScenePartsMessageText : public engine::CCNode {
public:
    static const char* const kNewline;

    CCBScenePartsMessageText();
    ~CCBScenePartsMessageText() override;
    CREATE_FUNC(CCBScenePartsMessageText);

    // A size outside 0 to 3 appends nothing.
    void append(const char* text, const engine::ccColor3B& color, int size, engine::CCAction* action);
    void append(const char* text, const engine::ccColor3B& color, int size) { append(text, color, size, nullptr); }
    void append(const char* text, const engine::ccColor3B& color) { append(text, color, kMTFontSizeM); }
    void append(const char* text);
    void append(const char* text, int size);
    void newline();
    // Showing lays the pieces out; showing again without close lays out the same pieces again.
    void setVisible(bool visible) override;
    void close();

private:
    void layout();

    engine::CCArray* m_pieces = nullptr;  // retained
    float m_spacing = 1.f;
};

CCB_DECLARE_LOADER(CCBScenePartsMessageTextLoader, CCBScenePartsMessageText, engine::CCNodeLoader);
