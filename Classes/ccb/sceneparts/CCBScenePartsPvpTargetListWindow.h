#pragma once
// The PvP member window over the battle field: one icon per party member, framed by its
// tactic (window type 3) or its chosen command (type 4), the fallen (and, for commands, the
// undecided) masked and untappable. A tap while enabled reports the member's icon to the
// owner; the icon carries the member as its user object.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "engine/ccb/CCLayerLoader.h"
#include "sprite/CCSpriteQuestIcon.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
}

class CCBScenePartsPvpTargetListWindow : public CCBScenePartsCommonWindow {
public:
    static constexpr float kIconSize = 51.f;
    static constexpr float kIconPitch = 60.f;

    CCBScenePartsPvpTargetListWindow() = default;
    ~CCBScenePartsPvpTargetListWindow() override;
    CREATE_FUNC(CCBScenePartsPvpTargetListWindow);

    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    void initList() override {}
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    using CCBScenePartsCommonWindow::addList;
    // The members of the party array (up to its first null) on their icons.
    void addList(engine::CCArray* party, TARGET_WINDOW_TYPE type);
    int getCount() const;
    void setString(const char* text);
    std::string getString() const;
    // Only the flag that lets taps through.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The frame on the last tapped member's icon.
    void setPersonalAIFlame(ICON_FLAME flame);
    int getSelectedTag() const { return m_selectedTag; }
    engine::CCNode* getIconRoot() const { return m_iconRoot; }

    // The frame of a tactic, or of a recorded action type.
    static ICON_FLAME tacticFlame(int personalAI);
    static ICON_FLAME actionFlame(int actionType);

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* m_text = nullptr;
    engine::CCNode* m_iconRoot = nullptr;
    bool m_enabled = false;
    int m_selectedTag = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpTargetListWindowLoader, CCBScenePartsPvpTargetListWindow, engine::CCLayerLoader);
