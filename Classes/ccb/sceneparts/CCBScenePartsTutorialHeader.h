#pragma once
// Tutorial header: the status strip of the tutorial scenes (name, rank, experience and stamina
// gauges, stamina with the time to the next point, gold and gems). Like the main header its
// shown record and last shown values are class-wide, and live updates copy the save every
// frame; it reacts to no touch, and the lessons can frame its gold and gem marks with the
// guide cursor.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/HeaderStrip.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
class CCSprite;
}
class CCBCountNumObj;
class CCBGaugeBarObj;

class CCBScenePartsTutorialHeader : public engine::CCNode, public CCBSceneHandler, public TouchLayerDelegate {
public:
    static constexpr int kMaxGold = 9999999;

    CCBScenePartsTutorialHeader() = default;
    ~CCBScenePartsTutorialHeader() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialHeader)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void update(float dt) override;

    static void setNowPlayerUpdate(bool on) { m_nowPlayerUpdate = on; }
    static bool getNowPlayerUpdate() { return m_nowPlayerUpdate; }
    // Copies stamina, stamina maximum, both gem counts, gold, rank, exp and tutorial step.
    static void setFixingPlayerData(const SavePlayerData& data);
    static const SavePlayerData& getShownPlayerData() { return m_playerData; }
    // Zeroes the last shown values, the server time and the move flag; live updates on.
    static void resetHeader();
    // "%d" for a whole sum, "%.1f" for one with a fraction.
    static std::string formatGemSum(double sum);

    // Redraws the strip from the shown record.
    void updateStatusHeader();
    engine::CCSprite* getCcbFrame() const { return _ccbFrame; }

    // The guide cursor on the gold or gem mark, pointing up at its centre.
    void runAnimationMarkGold() { markWithCursor(_ccbMarkGold); }
    void runAnimationMarkCoin() { markWithCursor(_ccbMarkCoin); }
    void stopAnimationMarkGold() { clearMark(_ccbMarkGold); }
    void stopAnimationMarkCoin() { clearMark(_ccbMarkCoin); }
    engine::CCNode* getMarkGold() const { return _ccbMarkGold; }
    engine::CCNode* getMarkCoin() const { return _ccbMarkCoin; }

    // A touch on the tutorial header opens nothing.
    void pressedStatus(engine::CCObject*) {}
    void openHeaderDialog(const engine::CCPoint&) {}

    bool getReEnterFlag() const { return m_reEnter; }
    void setReEnterFlag(bool flag) { m_reEnter = flag; }
    bool getIsLevelUp() const { return m_levelUp; }
    void setIsLevelUp(bool flag) { m_levelUp = flag; }
    // Whether the header shows the player's gems / gold (stored only).
    void setdispCoinFlag(bool show) { m_dispCoin = show; }
    bool getdispCoinFlag() const { return m_dispCoin; }
    void setdispGoldFlag(bool show) { m_dispGold = show; }
    bool getdispGoldFlag() const { return m_dispGold; }

private:
    template <class Header>
    friend BoundMembers header_strip::stripSlots(Header* h);

    static void refreshShownRecord();
    static void markWithCursor(engine::CCNode* mark);
    static void clearMark(engine::CCNode* mark);
    void updateExpGauge();
    void updateStaminaGauge();
    void updateLabels();
    void updateGold();

    engine::CCSprite* _ccbFrame = nullptr;  // bound members, retained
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

    engine::CCNode* _ccbMarkCoin = nullptr;
    engine::CCNode* _ccbMarkGold = nullptr;

    bool m_reEnter = false;
    bool m_levelUp = false;
    bool m_dispCoin = false;
    bool m_dispGold = false;

    static SavePlayerData m_playerData;
    static bool m_nowPlayerUpdate;
    static int m_lastStamina4Gauge;
    static int m_lastStamina;
    static int m_lastGold;
    static int m_lastExp;
    static float m_lastExpPer;
    static long long m_serverTime;
    static long long m_lastStaminaUpdated;
    static bool m_move_flg;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialHeaderLoader, CCBScenePartsTutorialHeader, engine::CCNodeLoader);
