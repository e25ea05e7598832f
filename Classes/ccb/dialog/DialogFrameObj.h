#pragma once
// A dialog's frame, read from the frame scene file of its frame type: the file's first
// nine-slice sprite is the frame that the dialog sizes to its contents, and the node the file
// binds as "_ccbFrameHeader" (when it binds one) is the header that the header-less dialogs
// hide.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCScale9Sprite;
}

// The frame scene files by frame type.
extern const char* const FrameTypeFileName[2];

class DialogFrameObj : public engine::CCNode,
                       public engine::CCNodeLoaderListener,
                       public engine::CCBMemberVariableAssigner {
public:
    DialogFrameObj() = default;
    ~DialogFrameObj() override;
    CCB_CREATE_WITHOUT_INIT(DialogFrameObj)

    // The frame of the type; null, logged, for a type outside the table or a file that
    // cannot be read or holds no frame.
    static DialogFrameObj* readFrameType(int frameType);

    void onNodeLoaded(engine::CCNode* node, engine::CCNodeLoader* nodeLoader) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    engine::CCScale9Sprite* getFrameObj() const { return m_frame; }
    engine::CCNode* getFrameHeader() const { return m_header; }
    // The frame's size, centred on this node.
    void setFrameSize(const engine::CCSize& size);

private:
    engine::CCScale9Sprite* m_frame = nullptr;  // a descendant
    engine::CCNode* m_header = nullptr;         // retained
};

CCB_DECLARE_LOADER(DialogFrameObjLoader, DialogFrameObj, engine::CCNodeLoader);
