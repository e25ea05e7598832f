#pragma once
// What the power-up base selection and its magic-map twin share (the map one works as the
// monster one in normal mode but for what it names): the grid with its bar and the owned
// count, the pop-up status part, the caption's back and sort buttons, the sort press and the
// sort dialog's answers, the status page of an icon, the base taken out of the material slots,
// and the leaving that first reports new monsters as seen. Each scene keeps its entry, its
// taps and its guide.

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsIconListView;
class CCBScenePartsSupportMessage;

class PowerUpBaseSelectScreen : public CCBSceneIconList, public CCBScenePartsPopStatusDelegate {
public:
    ~PowerUpBaseSelectScreen() override;

    // "pressedClose:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // The icon-list base's members, the scene's grid, the pop-up, the count, the caption, the
    // message window, the bar and the "_text_Number" label.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    // The icon-list base's answers, then the error's OK replays "SceneIn" and a sort dialog's
    // answer sets the sort label and gives the buttons back.
    void pressedDialogButtonName(const std::string& name) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch (the grid's touches with it) and the footer menu together.
    void setTouchEnabled(bool enabled) override;
    // With the list-arrangement option the sort dialog (footer and caption off), else the
    // grid's next order; the grid back at its top.
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // The pop-up's status and close buttons, and its timelines' ends.
    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    virtual void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);

    virtual void changeScene(const char* file);

protected:
    // Whether the node is a grid of the scene's own kind (bound under "_ccbScrollView").
    virtual bool isOwnGrid(engine::CCNode* node) const = 0;
    // The scene's own message labels; nothing by default.
    virtual void assignMessageLabels(engine::CCObject* pTarget, const char* pMemberVariableName,
                                     engine::CCNode* pNode)
    {
        (void)pTarget;
        (void)pMemberVariableName;
        (void)pNode;
    }
    // The scene file the status page comes back to.
    virtual const char* sceneFile() const = 0;

    void openStatus(int inventoryId);
    void setCaptionButtonsEnabled(bool enabled);
    // The chosen base taken out of the material slots, the later ones moved up.
    static void takeOutOfSlots(int (&slots)[5], int inventoryId);
    // After an out timeline: "box/check_monster" first when a new mark remains, then the next
    // scene (with the status parameter).
    void leaveAfterOut();
    void openNextScene();
    void pressedCaptionBack(engine::CCObject* sender);

    CCBScenePartsIconListView* _ccbScrollView = nullptr;
    BoundMembers boundMembers();

    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;

    int m_selectedInventoryId = -1;
    bool m_sortDialogMode = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use

private:
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
};
