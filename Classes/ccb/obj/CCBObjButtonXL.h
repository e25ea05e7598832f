#pragma once
// The large menu button ("interface/obj/CCBObjButtonXL.ccbi"): a press on its control reaches
// the callback with the control as sender, tagged like the button; an icon "_ccbIcon" shown
// at 60 x 60. It may carry campaign pop-ups (taking turns when there are several), the
// endless battle's streak line with its cleared mark and time-left pop-up, and the gold cost
// of an endless PvP battle.

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/ObjMenuButton.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCSprite;
}

class CCBObjButtonXL : public ObjMenuButton {
public:
    static const char* const kFile;
    // The icon's side: it stands inside the 50-point row with a margin above and below.
    static constexpr float kIconSide = 40.f;

    CCBObjButtonXL() = default;
    ~CCBObjButtonXL() override;
    CREATE_FUNC(CCBObjButtonXL);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // Replaces the callback set before.
    void setCallBackTargetAndFunc(engine::CCObject* target, engine::SEL_CCControlHandler func);
    // False (the icon unchanged) when the picture cannot be loaded.
    bool setButtonIcon(const std::string& file);
    // Also tags the control.
    void setTag(int tag) override;

    static constexpr float kCpPopUpTurnSeconds = 2.f;
    // How far a pop-up stands further in from the row's right edge than a menu button's, so that
    // its line ends on the row.
    static constexpr float kRowPopUpInset = 30.f;
    static const int64_t kTimeLeftPopUpSeconds = 31536000;
    static const char* const kTimeLeftPopUp;
    static const char* const kClearMark;
    static const int kEndlessTextTag = 9500;
    static const int kClearMarkTag = 9501;
    static const int kGoldCostTag = 9502;

    // One pop-up per file (replacing those shown before); the first shows, and with two or
    // more they take turns every 2 s. The seconds left of each are kept beside it.
    void createCpPopUp(const std::vector<std::string>& files, const std::vector<int64_t>& seconds);
    const std::vector<engine::CCNode*>& getCpPopUps() const { return m_cpPopUps; }
    const std::vector<int64_t>& getCpPopUpSeconds() const { return m_cpSeconds; }
    // The streak line ("CCBOBJBUTTONXL_153_0_135" with the streak and the maximum; at the
    // maximum "CCBOBJBUTTONXL_150_0_135" and the cleared mark); under a year left, the time-left
    // pop-up.
    void setEndlessBattleInfo(int bestStreak, int maxBattleCount, int64_t secondsLeft);
    // "CCBOBJBUTTONXL_230_0_135" with the cost at (43, -15): white, red when the gold is short.
    void createPvpEndlessBattlePopUp(int goldCost, bool enoughGold);

    engine::CCSprite* getIcon() const { return m_icon; }

private:
    void showCpPopUp(size_t index);
    // A pop-up added as a menu button adds it, moved in by kRowPopUpInset.
    engine::CCNode* addRowPopUp(const std::string& file);
    engine::CCLabelTTF* textOfTag(int tag);

    std::vector<engine::CCNode*> m_cpPopUps;  // children of the control, not retained
    std::vector<int64_t> m_cpSeconds;
    size_t m_shownCpPopUp = 0;
    engine::CCNode* m_timeLeftPopUp = nullptr;  // a child of the control, not retained

    BoundMembers boundMembers();

    engine::CCSprite* m_icon = nullptr;  // member, retained
    engine::CCObject* m_target = nullptr;
    engine::SEL_CCControlHandler m_func = nullptr;
};

CCB_DECLARE_LOADER(CCBObjButtonXLLoader, CCBObjButtonXL, engine::CCLayerLoader);
