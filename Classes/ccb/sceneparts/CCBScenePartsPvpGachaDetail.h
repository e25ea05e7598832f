#pragma once
// One list of the league's reward detail ("interface/sceneparts/pvp/CCBScenePartsPvpGachaDetail.ccbi"):
// the prize box's prizes by class, or the attendance or rank-up rewards by PvP rank, one line
// each under a title picture, the group icon above the first line of each group, and the
// frame grown to hold them.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCScale9Sprite;
}

class CCBScenePartsPvpGachaDetail : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr const char* kFile = "interface/sceneparts/pvp/CCBScenePartsPvpGachaDetail.ccbi";
    static constexpr int kTopRank = 8;

    CCBScenePartsPvpGachaDetail() = default;
    ~CCBScenePartsPvpGachaDetail() override;
    CREATE_FUNC(CCBScenePartsPvpGachaDetail);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void initGachaReward();
    void initAttendReward();
    // Ranks above the league's highest rank are left out.
    void initRankUpReward();
    float getFrameHeight() const;

private:
    struct Entry {
        int group;
        std::string icon;
        std::string name;
    };
    // The title and the entries; returns the y below the last entry.
    float addEntries(const char* title, const std::vector<Entry>& entries);
    // A closing separator and the notes under it; the frame grows to the last note.
    void addNotes(float y, const std::vector<const char*>& keys);
    void grow(float by);

    BoundMembers boundMembers();

    engine::CCScale9Sprite* _ccbNodeOutFrame = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaDetailLoader, CCBScenePartsPvpGachaDetail, engine::CCLayerLoader);
