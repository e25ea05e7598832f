#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsQuestArea.h"
#include "ccb/sceneparts/CCBScenePartsQuestCaption.h"
#include "ccb/sceneparts/CCBScenePartsQuestClear.h"
#include "ccb/sceneparts/CCBScenePartsQuestFriendList.h"
#include "data/MessageManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsQuestClear::kFile = "interface/sceneparts/CCBScenePartsQuestClear.ccbi";
const char* const CCBScenePartsQuestFriendList::kFile = "interface/sceneparts/CCBScenePartsQuestFriendList.ccbi";

CCBScenePartsQuestArea::~CCBScenePartsQuestArea() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsQuestArea::boundMembers()
{
    return {
        boundMember("_ccbBg", _ccbBg),
        boundMember("_ccbPoint", _ccbPoint),
    };
}

bool CCBScenePartsQuestArea::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCBScenePartsQuestCaption::~CCBScenePartsQuestCaption()
{
    m_delegate = nullptr;
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsQuestCaption::boundMembers()
{
    return {
        boundMember("m_ccbStoryTitle", m_ccbStoryTitle),
        boundMember("m_ccbQuestName", m_ccbQuestName),
        boundMember("m_ccbNormalMode", m_ccbNormalMode),
        boundMember("m_ccbAnotherMode", m_ccbAnotherMode),
        boundMember("m_ccbAreaMode", m_ccbAreaMode),
    };
}

bool CCBScenePartsQuestCaption::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsQuestCaption::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMode:", CCBScenePartsQuestCaption::pressedMode);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedStory:", CCBScenePartsQuestCaption::pressedStory);
    return nullptr;
}

void CCBScenePartsQuestCaption::setMode(int mode)
{
    CCNode* const marks[] = {m_ccbNormalMode, m_ccbAnotherMode, m_ccbAreaMode};
    for (int i = 0; i < 3; ++i) {
        if (marks[i]) {
            marks[i]->setVisible(i == mode);
        }
    }
}

void CCBScenePartsQuestCaption::pressedMode(CCObject*, unsigned int controlEvent)
{
    if (m_delegate) {
        m_delegate->pressedQuestCaptionMode(this, controlEvent);
    }
}

void CCBScenePartsQuestCaption::pressedStory(CCObject*, unsigned int controlEvent)
{
    if (m_delegate) {
        m_delegate->pressedQuestCaptionStory(this, controlEvent);
    }
}

bool CCBScenePartsQuestFriendList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_Lv") == 0) {
        MessageManager messages;
        return setLabel2NodeFromMessageLabel_("_text_Lv", "MESSAGE_LEVEL_COLON", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}
