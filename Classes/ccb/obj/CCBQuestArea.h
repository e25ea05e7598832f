#pragma once
// An area map ("interface/worldmap/CCBMapArea%03d.ccbi"): quest points tagged with the sixth
// digit of the quest id, route points, the dotted route lines, a centre marker bound as
// "m_ccbCenterPoint", and the timelines "QuestClear" + quest id and "SceneIdle" + quest id.
// A quest-open timeline reports its dotted line drawn through the callback "dottedLineEnd"
// (or, without one, when it ends).

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/QuestMapNode.h"

class CCBQuestArea : public QuestMapNode {
public:
    CCBQuestArea() = default;
    ~CCBQuestArea() override;
    CCB_CREATE_WITHOUT_INIT(CCBQuestArea)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;

    // The tag of a quest's point: the sixth digit of its id; -1 for an id of fewer digits.
    static int questPointTag(int questId);
    engine::CCPoint getQuestPoint(int questId) const;
    // Plays "QuestClear" + quest id when the file has it; the map is busy while it runs.
    void runActionQuestOpen(int questId);
    void runActionSceneIdle(int questId);
    // The centre marker's position; the middle of the map without one.
    engine::CCPoint getCenterPoint() const;
    bool isBusy() const;
    // True once the quest-open timeline has drawn its dotted line (at once without one).
    bool isDottedLineEnd() const { return m_dottedLineEnd || !isBusy(); }

private:
    void dottedLineEnd(engine::CCNode* sender);

    BoundMembers boundMembers();

    engine::CCNode* m_centerPoint = nullptr;  // member, retained
    std::string m_openTimeline;               // the quest-open timeline last started
    bool m_dottedLineEnd = true;
};

CCB_DECLARE_LOADER(CCBQuestAreaLoader, CCBQuestArea, engine::CCNodeLoader);
