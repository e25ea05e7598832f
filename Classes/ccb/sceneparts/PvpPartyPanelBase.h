#pragma once
// What the PvP party panels share (select, history and opponent): the five member slots with
// their icons, the status frame for gauges, the levels node, the name label and the leader
// skill line, bound from the panels' scene files, and the steps that fill them.

#include <string>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class CCBPvpPartyEditIcon;
class CCBScenePartsMessageText;
class CCSpriteGage;
class SpriteButtonDelegate;
struct savemonsterdata;

class PvpPartyPanelBase : public engine::CCNode, public CCBSceneHandler, public engine::CCScrollViewDelegate {
public:
    static constexpr int kMemberCount = 5;

    ~PvpPartyPanelBase() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    CCBPvpPartyEditIcon* getIcon(int member) const;
    engine::CCNode* getStatusFrame() const { return _ccbStatusFrame; }
    engine::CCNode* getLevels() const { return _ccbLevels; }
    engine::CCLabelBMFont* getPlayerName() const { return _ccbLabelPlayerName; }
    CCBScenePartsMessageText* getLeaderSkill() const { return m_ccbLabelLeaderSkill; }
    engine::CCSprite* getLeaderSkillTypeIcon() const { return _ccbLeaderSkillTypeIcon; }

protected:
    PvpPartyPanelBase() = default;

    // A filled slot's icon with its delegate and tactic frame (and the user data when given);
    // an empty slot's node hidden and its button off.
    void fillIcon(int slot, const savemonsterdata& member, int tactic, SpriteButtonDelegate* delegate,
                  const int* userData);
    // The leader skill line: the family icon (or the text 15 points left), the name and two
    // ideographic spaces in yellow and white, the description when asked; else the fallback.
    void showLeaderSkill(int leaderSkill, bool withDescription, const char* fallbackKey);
    // The cross-fade child tagged slot of the node: "Lv:%3d" up to level 9 of the member's own
    // level, else "Lv:%2d", with the shown level in the colour, and the type icon.
    static void showLevelAndType(engine::CCNode* fades, int slot, const savemonsterdata& member, int shownLevel,
                                 const engine::ccColor3B& colour, int monsterType);
    // The colour the level rule gives the member.
    static engine::ccColor3B levelColour(const savemonsterdata& member);
    // An HP (which 1) or MP (2) gauge under the status frame, once per slot: slots 1 to 4 at
    // z 1000 with tag slot x 100 + which, the leader at its own z order.
    CCSpriteGage* addGauge(int slot, float x, float y, int which, int value);
    // A slot of the history and opponent panels: the icon, for the leader the skill line with
    // its description, the level and type at the member's own level in the level rule's colour
    // (type from the monster type given); an empty slot's child of the levels node hidden.
    // True for a filled slot.
    bool fillRecordSlot(int slot, const savemonsterdata& member, int tactic, SpriteButtonDelegate* delegate,
                        const int* userData, engine::CCNode* fades, int monsterType, const char* fallbackKey);
    // The name label and "Lv: %4d" with the rank on the rank label.
    void showPlayer(engine::CCLabelBMFont* rankLabel, const std::string& name, int rank);

    BoundMembers boundMembers();

    engine::CCNode* _ccbThumbnails = nullptr;  // bound, retained
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    engine::CCLabelBMFont* _ccbLabelPlayerName = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    engine::CCSprite* _ccbMemberText[kMemberCount] = {};
    CCBScenePartsMessageText* m_ccbLabelLeaderSkill = nullptr;
    engine::CCSprite* _ccbLeaderSkillTypeIcon = nullptr;
    CCBPvpPartyEditIcon* _ccbPartyIcon[kMemberCount] = {};
    float m_leaderSkillX = 0.f;
};
