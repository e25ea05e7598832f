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

CCBScenePartsQuestArea::~CCBScenePartsQuestArea()
{
    CC_SAFE_RELEASE(_ccbBg);
    CC_SAFE_RELEASE(_ccbPoint);
}

bool CCBScenePartsQuestArea::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBg", CCSprite, _ccbBg);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPoint", CCNode, _ccbPoint);
    return false;
}

#define QUEST_CAPTION_MEMBERS(X)                                                                   \
    X(CCNode, m_ccbStoryTitle) X(CCLabelBMFont, m_ccbQuestName) X(CCNode, m_ccbNormalMode)          \
    X(CCNode, m_ccbAnotherMode) X(CCNode, m_ccbAreaMode)

CCBScenePartsQuestCaption::~CCBScenePartsQuestCaption()
{
    m_delegate = nullptr;
#define RELEASE_MEMBER(TYPE, NAME) CC_SAFE_RELEASE(NAME);
    QUEST_CAPTION_MEMBERS(RELEASE_MEMBER)
#undef RELEASE_MEMBER
}

bool CCBScenePartsQuestCaption::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
#define BIND_MEMBER(TYPE, NAME) CCB_SCENE_MEMBER_GLUE(this, #NAME, TYPE, NAME)
    QUEST_CAPTION_MEMBERS(BIND_MEMBER)
#undef BIND_MEMBER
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
