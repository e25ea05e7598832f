#pragma once
// What the single-member pickers of a party (the party's and the PvP party's) share: the bound
// list, comparison pop-up, count label, scroll bar and caption, the scroll bar following the
// list, the pop-up's timelines, the caption's back and sort, and the status parameter they
// hand the status scene. Each picker keeps its own class, entry, touches and ways out.

#include <vector>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "ccb/sceneparts/PopStatusPart.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsPartySelectList;

class PartyPickerScene : public CCBSceneIconList, public CCBScenePartsPopCompStatusDelegate {
public:
    ~PartyPickerScene() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::CCNode* getScrollView() override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    CCBScenePartsPartySelectList* getList() const { return _ccbScrollView; }
    CCBScenePartsPopCompStatus* getPop() const { return _ccbScenePartsPopStatus; }

protected:
    PartyPickerScene() = default;

    // The members both pickers bind from their scene files, by name and kind (with the
    // icon-list base's caption and bar).
    BoundMembers pickerSlots();
    void pressedCaptionBack(engine::CCObject* sender);
    void runPopTimeline(const char* name);

    CCBScenePartsPartySelectList* _ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopCompStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;

    bool m_touchOnFooter = false;
};
