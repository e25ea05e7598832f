#pragma once
// The tutorial's guide cursor ("interface/obj/CCBTutorialNavigateCursor.ccbi"): a highlight
// frame "_cursorFrame" around the target and an arrow "_cursorArrow" beside it, pointing at
// it. Rotation 0 puts the arrow above the frame, 90 to its right, 180 below, 270 to its
// left; resizing the frame, turning the arrow or changing its picture places it again.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCSprite;
}

enum kArrowImageType { kArrowImageNormal = 0, kArrowImageFinger = 1 };

class CCBTutorialNavigateCursor : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBTutorialNavigateCursor() = default;
    ~CCBTutorialNavigateCursor() override;
    CREATE_FUNC(CCBTutorialNavigateCursor);
    // A cursor read from its file; null when the file has none.
    static CCBTutorialNavigateCursor* readObjFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setCursolFrameSize(const engine::CCSize& size);
    void setArrowRotation(float degrees);
    // False (the picture unchanged) when the type's picture cannot be loaded.
    bool setArrowImage(kArrowImageType type);
    void setArrowNodeVisible(bool visible);
    // The framed area in window coordinates.
    engine::CCRect getGlobalRect() const;

    engine::CCNode* getCursorFrame() const { return m_frame; }
    engine::CCSprite* getArrow() const { return m_arrow; }

private:
    void placeArrow();

    BoundMembers boundMembers();

    engine::CCNode* m_frame = nullptr;    // members, retained
    engine::CCSprite* m_arrow = nullptr;
};

CCB_DECLARE_LOADER(CCBTutorialNavigateCursorLoader, CCBTutorialNavigateCursor, engine::CCNodeLoader);
