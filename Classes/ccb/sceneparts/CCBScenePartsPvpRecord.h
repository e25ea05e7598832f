#pragma once
// The total record's panel: one label set per record row (title, battle count, wins, losses,
// win rate, as the display flags say) with separator lines between them, the reset button
// under the last row, and the frame sized to the rows.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scene/pvp/CCBScenePvpRecord.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
class CCScale9Sprite;
}

class CCBScenePartsPvpRecord : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr int kMaxShown = 999999;

    CCBScenePartsPvpRecord() = default;
    ~CCBScenePartsPvpRecord() override;
    CREATE_FUNC(CCBScenePartsPvpRecord);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // The first flag has no effect.
    void setup(bool flag, const std::vector<CCBScenePvpRecord::BattleRecordLabelStruct>& rows, bool showWin,
               bool showLose, bool showRate);
    void pressedReset(engine::CCObject* sender, engine::CCControlEvent event);
    virtual float getOffsetY() const { return m_height; }

    void setOwner(CCBScenePvpRecord* owner) { m_owner = owner; }
    engine::CCControlButton* getResetButton() const { return _resetBtn; }
    engine::CCNode* getCenterNode() const { return _ccbCenterNode; }
    // The label sets, one node per row, in row order.
    const std::vector<engine::CCNode*>& getRowNodes() const { return m_rowNodes; }

private:
    float createRecordLabelSet_(const CCBScenePvpRecord::BattleRecordLabelStruct& row, float y);

    BoundMembers boundMembers();

    engine::CCScale9Sprite* _ccbNodeOutFrame = nullptr;  // bound members, retained
    engine::CCNode* _ccbCenterNode = nullptr;
    engine::CCNode* _btnPos = nullptr;
    engine::CCControlButton* _resetBtn = nullptr;
    CCBScenePvpRecord* m_owner = nullptr;  // not owned
    bool m_showWin = true;
    bool m_showLose = true;
    bool m_showRate = true;
    std::vector<CCBScenePvpRecord::BattleRecordLabelStruct> m_rows;
    std::vector<engine::CCNode*> m_rowNodes;  // children of the centre node
    float m_height = 0.f;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRecordLoader, CCBScenePartsPvpRecord, engine::CCLayerLoader);
