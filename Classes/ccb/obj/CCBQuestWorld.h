#pragma once
// A world map ("interface/worldmap/CCBMapWorld%02d.ccbi"): area points tagged with the area
// id, the clouds over unopened areas tagged area + 100, the warp hole bound as "_ccbWarpHole",
// route points, and the timelines "SelectArea%02d" and "Default Timeline".

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/QuestMapNode.h"

class CCBQuestWorld : public QuestMapNode {
public:
    static const int kCloudTagOffset = 100;
    static const float kCloudFadeTime;
    static const int kCloudOpenAction = 137;

    CCBQuestWorld() = default;
    ~CCBQuestWorld() override;
    CCB_CREATE_WITHOUT_INIT(CCBQuestWorld)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    engine::CCPoint getAreaPoint(int areaId) const { return getPointOfTag(areaId); }
    // Hides the cloud over the area (areas below 2 have none). The flag (opened but not yet
    // cleared) changes nothing.
    void eraseAreaCloud(int areaId, bool flag);
    // The cloud fades out over 1 s with its sound; the map is busy until it has.
    void runActionNewAreaOpen(int areaId);
    // "SelectArea%02d", or "Default Timeline" for -1.
    void runActionSelectArea(int areaId);
    void setWarpVisible(bool visible);
    bool isBusy() const;
    engine::CCNode* getWarpHole() const { return m_warpHole; }

private:
    engine::CCNode* cloudOf(int areaId) const;

    BoundMembers boundMembers();

    engine::CCNode* m_warpHole = nullptr;  // member, retained
    int m_openingArea = 0;  // the area whose cloud fades, 0 for none
};

CCB_DECLARE_LOADER(CCBQuestWorldLoader, CCBQuestWorld, engine::CCNodeLoader);
