#pragma once
// A node that cross-fades two faces ("interface/obj/CCBCommonFadeChange.ccbi"): pictures
// "_ccbFadeSpriteFirst" and "_ccbFadeSpriteSecond" and bitmap-font texts "_ccbFadeTextFirst"
// and "_ccbFadeTextSecond"; the alternation is its file's timelines.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"
#include "engine/base/CCGeometry.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBCommonFadeChange : public TimelineHandlerNode {
public:
    static const char* const kFile;

    CCBCommonFadeChange() = default;
    ~CCBCommonFadeChange() override;
    CREATE_FUNC(CCBCommonFadeChange);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // The text label gets the text, colour, anchor point and font file, and is shown.
    void setTextFirst(const std::string& text, const engine::ccColor3B& colour, const engine::CCPoint& anchor,
                      const char* fontFile);
    void setTextSecond(const std::string& text, const engine::ccColor3B& colour, const engine::CCPoint& anchor,
                       const char* fontFile);
    // Shows the picture as the second face; false (nothing changed) when it cannot be loaded.
    bool setImageSecond(const std::string& file);
    // Hides both pictures and both texts.
    void clear();

    engine::CCSprite* getSpriteFirst() const { return m_spriteFirst; }
    engine::CCSprite* getSpriteSecond() const { return m_spriteSecond; }
    engine::CCLabelBMFont* getTextFirst() const { return m_textFirst; }
    engine::CCLabelBMFont* getTextSecond() const { return m_textSecond; }

private:
    BoundMembers boundMembers();

    engine::CCSprite* m_spriteFirst = nullptr;  // members, retained
    engine::CCSprite* m_spriteSecond = nullptr;
    engine::CCLabelBMFont* m_textFirst = nullptr;
    engine::CCLabelBMFont* m_textSecond = nullptr;
};

CCB_DECLARE_LOADER(CCBCommonFadeChangeLoader, CCBCommonFadeChange, engine::CCNodeLoader);
