#pragma once
// One team's page of the team editor ("interface/sceneparts/CCBScenePartsTeamPanel.ccbi"): the
// leader and four members with level and cost, the total cost against the cost limit (blinking
// red when over), the totals, a hexagon chart of the six totals, the leader skill and the page.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/SaveTeamData.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
}
class CCBSceneTeam;

// The chart's scale of a value: b + c × (29000 ln(t + 320) − 153000) / d, capped at d.
float easeCalc(float t, float b, float c, float d);
float baseCalc(float a, float b);

class CCBScenePartsTeamPanel : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;
    static constexpr int kThumbnailTag = 0;
    static constexpr int kCostBlinkTag = 0x7e41;
    static constexpr int kRaisedZOrder = 127;

    CCBScenePartsTeamPanel() = default;
    ~CCBScenePartsTeamPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTeamPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    using engine::CCNode::init;
    void init(const SaveTeamData& team, int teamIndex, CCBSceneTeam* scene);
    void refresh(const SaveTeamData& team, int teamIndex);

    engine::CCNode* getSlotNode(int slot) const { return slot >= 0 && slot < 5 ? m_slotNodes[slot] : nullptr; }
    engine::CCLabelBMFont* getLevelLabel(int slot) const { return slot >= 0 && slot < 5 ? m_levelLabels[slot] : nullptr; }
    engine::CCLabelBMFont* getCostLabel(int slot) const { return slot >= 0 && slot < 5 ? m_costLabels[slot] : nullptr; }
    engine::CCLabelBMFont* getTotalCostLabel() const { return _ccbLabelTotalCost; }
    engine::CCNode* getChartCenter() const { return _ccbNodeChartCenter; }
    engine::CCLabelBMFont* getSkillNameLabel() const { return _ccbLabelSkillName; }
    engine::CCLabelBMFont* getSkillTextLabel() const { return _ccbLabelSkillText; }
    engine::CCLabelBMFont* getPageLabel() const { return _ccbLabelPage; }
    engine::CCLabelBMFont* getTotalLabel(int i) const { return i >= 0 && i < 7 ? m_totalLabels[i] : nullptr; }

private:
    void refreshTotalCost(int cost, int limit);
    void drawChart(const int values[6]);

    CCBSceneTeam* m_scene = nullptr;  // not retained
    BoundMembers boundMembers();

    // Bound, retained. Slots: leader, members 1..4.
    engine::CCNode* m_slotNodes[5] = {};
    engine::CCLabelBMFont* m_levelLabels[5] = {};
    engine::CCLabelBMFont* m_costLabels[5] = {};
    // Chart axis ends in drawing order: gi, go, syoku, gun, heal, kan.
    engine::CCNode* m_axisNodes[6] = {};
    // Total HP, heal, attack gi, go, syoku, kan, gun.
    engine::CCLabelBMFont* m_totalLabels[7] = {};
    engine::CCNode* _ccbNodeChartCenter = nullptr;
    engine::CCLabelBMFont* _ccbLabelTotalCost = nullptr;
    engine::CCLabelBMFont* _ccbLabelSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelSkillText = nullptr;
    engine::CCLabelBMFont* _ccbLabelPage = nullptr;

    // The total-cost label's own look, taken at the first refresh.
    bool m_costLookSaved = false;
    engine::ccColor3B m_costColor{255, 255, 255};
    engine::GLubyte m_costOpacity = 255;
    bool m_costVisible = true;
};

CCB_DECLARE_LOADER(CCBScenePartsTeamPanelLoader, CCBScenePartsTeamPanel, engine::CCNodeLoader);
