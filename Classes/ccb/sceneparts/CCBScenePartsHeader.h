#pragma once
// The status strip at the top of the main screens: name, rank, experience and stamina gauges,
// stamina with the time to the next point, gold and gems, with count-ups when values rise,
// and a balloon with the rank and experience while it is touched. The shown record and the
// last shown values are class-wide, so the next screen's header goes on where this one
// stopped. While live updates are on the shown record follows the save every frame; screens
// that animate a gain switch them off and set fixed records.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/HeaderStrip.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "data/MasterUserRankExpData.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
class CCSprite;
}
class CCBCountNumObj;
class CCBGaugeBarObj;
struct MasterUserRankExpData;

class CCBScenePartsHeader : public engine::CCNode, public CCBSceneHandler, public TouchLayerDelegate {
public:
    static constexpr int kMaxShown = 9999999;

    CCBScenePartsHeader() = default;
    ~CCBScenePartsHeader() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsHeader)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void touchLayerBegin(engine::CCPoint point) override { openHeaderDialog(point); }
    void touchLayerMove(engine::CCPoint point) override { openHeaderDialog(point); }
    void touchLayerMoveOut(engine::CCPoint point) override;
    void touchLayerEnd(engine::CCPoint point) override;
    virtual bool getReEnterFlag() const { return m_reEnter; }
    virtual void setReEnterFlag(bool flag) { m_reEnter = flag; }
    virtual bool getIsLevelUp() const { return m_levelUp; }
    virtual void setIsLevelUp(bool flag) { m_levelUp = flag; }

    void onEnter() override;
    void update(float dt) override;

    static void setNowPlayerUpdate(bool on) { s_liveUpdate = on; }
    static bool getNowPlayerUpdate() { return s_liveUpdate; }
    // Copies rank, exp, stamina, max stamina, gold and both gem counts into the shown record.
    static void setFixingPlayerData(const SavePlayerData& data);
    static const SavePlayerData& getShownPlayerData() { return s_shown; }

    // Redraws the strip from the shown record.
    void updateStatusHeader();
    // Stops the per-frame update, zeroes the last shown values and turns live updates on.
    void unscheduleInitialUpdate();
    engine::CCSprite* getCcbFrame() const { return _ccbFrame; }
    // The balloon at the touch (a point of the 320 x 480 design).
    void openHeaderDialog(const engine::CCPoint& point);
    // The rank's row of the master rank table; false without one.
    static bool rankRow(int rank, MasterUserRankExpData* row);
    // How far exp has come through the rank's span; 0 without a row or with an empty span.
    static float expFraction(int rank, int exp);

private:
    template <class Header>
    friend BoundMembers header_strip::stripSlots(Header* h);

    // The save's player record with the clock's stamina, while live updates are on.
    static void refreshShownRecord();
    void updateExpGauge();
    void updateStaminaGauge();
    void updateLabels();
    void updateGold();

    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCLabelBMFont* _ccbLabelUsrName = nullptr;
    engine::CCLabelBMFont* _ccbLabelLevel = nullptr;
    CCBCountNumObj* _ccbLabelGold = nullptr;
    engine::CCLabelBMFont* _ccbLabelCoin = nullptr;
    CCBCountNumObj* _ccbLabelStaminaCrt = nullptr;
    engine::CCLabelBMFont* _ccbLabelStaminaMax = nullptr;
    engine::CCNode* _ccbLabelHealTimeNode = nullptr;
    engine::CCLabelBMFont* _ccbLabelHealTimeMin = nullptr;
    engine::CCLabelBMFont* _ccbLabelHealTimeSec = nullptr;
    engine::CCLabelBMFont* _ccbSpriteHealTime = nullptr;
    engine::CCScale9Sprite* _ccbSpriteExpGaugeBase = nullptr;
    CCBGaugeBarObj* _ccbSpriteExpGauge = nullptr;
    engine::CCScale9Sprite* _ccbSpriteStaminaGaugeBase = nullptr;
    CCBGaugeBarObj* _ccbSpriteStaminaGauge = nullptr;
    TouchLayer* _ccbLayerHeader = nullptr;
    BoundMembers boundMembers();

    engine::CCNode* _ccbStatusInfoLeft = nullptr;
    engine::CCScale9Sprite* _ccbLeftOutFrame = nullptr;
    engine::CCLabelBMFont* _ccbLeftLabelLevel = nullptr;
    engine::CCLabelBMFont* _ccbLeftLabelNowExp = nullptr;
    engine::CCLabelBMFont* _ccbLeftLabelNextExp = nullptr;

    bool m_reEnter = false;
    bool m_levelUp = false;

    static SavePlayerData s_shown;
    static bool s_liveUpdate;
    static int s_lastCountStamina;
    static int s_lastGaugeStamina;
    static int s_lastGold;
    static int s_lastExp;
    static float s_lastExpFraction;
};

CCB_DECLARE_LOADER(CCBScenePartsHeaderLoader, CCBScenePartsHeader, engine::CCNodeLoader);
