#pragma once
// A count badge ("interface/obj/CCBObjIconBadge.ccbi"): a frame "_ccbBadgeFrame" with the
// number "_ccbBadgeNumber" on it. "0" hides the frame and number (the badge node's own
// visibility is the owner's); 100 to 999 widen the frame, and above 999 it shows "999+".

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelTTF;
class CCScale9Sprite;
}

class CCBObjIconBadge : public engine::CCLayer, public CCBSceneHandler {
public:
    static const char* const kFile;
    static const engine::CCSize kWideSize;       // 100 to 999
    static const engine::CCSize kWidestSize;     // above 999

    CCBObjIconBadge() = default;
    ~CCBObjIconBadge() override;
    CREATE_FUNC(CCBObjIconBadge);
    // A badge read from its file; null when the file has none.
    static CCBObjIconBadge* readObjFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setNumberString(const std::string& text);
    engine::CCScale9Sprite* getFrame() const { return m_frame; }
    engine::CCLabelTTF* getNumber() const { return m_number; }

private:
    BoundMembers boundMembers();

    engine::CCScale9Sprite* m_frame = nullptr;  // retained
    engine::CCLabelTTF* m_number = nullptr;     // retained
    engine::CCSize m_normalSize;                // the frame's size in the file
};

CCB_DECLARE_LOADER(CCBObjIconBadgeLoader, CCBObjIconBadge, engine::CCLayerLoader);
