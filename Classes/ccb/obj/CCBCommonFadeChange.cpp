#include "ccb/obj/CCBCommonFadeChange.h"

#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBCommonFadeChange::kFile = "interface/obj/CCBCommonFadeChange.ccbi";

namespace {

void setText(CCLabelBMFont* label, const std::string& text, const ccColor3B& colour, const CCPoint& anchor,
             const char* fontFile)
{
    if (!label) {
        return;
    }
    if (fontFile && *fontFile) {
        label->setFntFile(fontFile);
    }
    label->setString(text.c_str());
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setVisible(true);
}

} // namespace

CCBCommonFadeChange::~CCBCommonFadeChange() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBCommonFadeChange::boundMembers()
{
    return {
        boundMember("_ccbFadeSpriteFirst", m_spriteFirst),
        boundMember("_ccbFadeSpriteSecond", m_spriteSecond),
        boundMember("_ccbFadeTextFirst", m_textFirst),
        boundMember("_ccbFadeTextSecond", m_textSecond),
    };
}

bool CCBCommonFadeChange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBCommonFadeChange::setTextFirst(const std::string& text, const ccColor3B& colour, const CCPoint& anchor,
                                       const char* fontFile)
{
    setText(m_textFirst, text, colour, anchor, fontFile);
}

void CCBCommonFadeChange::setTextSecond(const std::string& text, const ccColor3B& colour, const CCPoint& anchor,
                                        const char* fontFile)
{
    setText(m_textSecond, text, colour, anchor, fontFile);
}

bool CCBCommonFadeChange::setImageSecond(const std::string& file)
{
    if (!iconpictures::setWholePicture(m_spriteSecond, file)) {
        return false;
    }
    m_spriteSecond->setVisible(true);
    return true;
}

void CCBCommonFadeChange::clear()
{
    for (CCNode* node : {static_cast<CCNode*>(m_spriteFirst), static_cast<CCNode*>(m_spriteSecond),
                         static_cast<CCNode*>(m_textFirst), static_cast<CCNode*>(m_textSecond)}) {
        if (node) {
            node->setVisible(false);
        }
    }
}
