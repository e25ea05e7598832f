#include "ccb/dialog/DialogFrameObj.h"

#include <string>

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCLog.h"
#include "engine/extensions/CCScale9Sprite.h"

using namespace engine;

const char* const FrameTypeFileName[2] = {
    "interface/dialog/CCBDialogSharpScrollObj.ccbi",
    "interface/dialog/CCBDialogSharpObj.ccbi",
};

DialogFrameObj::~DialogFrameObj()
{
    CC_SAFE_RELEASE(m_header);
}

DialogFrameObj* DialogFrameObj::readFrameType(int frameType)
{
    if (frameType < 0 || frameType >= static_cast<int>(sizeof FrameTypeFileName / sizeof FrameTypeFileName[0])) {
        Log::writef(LogLevel::Error, "dialog", "no frame of type %d", frameType);
        return nullptr;
    }
    const char* file = FrameTypeFileName[frameType];
    auto* frame = dynamic_cast<DialogFrameObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    if (!frame || !frame->m_frame) {
        Log::writef(LogLevel::Error, "dialog", "no dialog frame in %s", file);
        return nullptr;
    }
    return frame;
}

void DialogFrameObj::onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader)
{
    (void)node;
    (void)nodeLoader;
    m_frame = findFirstDescendant<CCScale9Sprite>(this);
}

bool DialogFrameObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBERVARIABLEASSIGNER_GLUE(this, "_ccbFrameHeader", CCNode*, m_header);
    return false;
}

void DialogFrameObj::setFrameSize(const CCSize& size)
{
    if (m_frame) {
        m_frame->setPreferredSize(size);
        placeCentred(m_frame, size, CCPointZero);
    }
}
