#pragma once
// What the power-up material selection and its magic-map twin share (the map one works as the
// monster one in normal mode but for what it names): the grid with its bar, the cost and
// experience labels, the OK and clear buttons, the scroll lock with drag picking, the picks in
// pick order and the way out. Each scene keeps its entry, its taps, its badges and its sort.

#include <vector>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}
class CCBScenePartsIconListView;
class CCSpriteMonsterIcon;

class PowerUpMatSelectScreen : public CCBSceneIconList {
public:
    static constexpr int kScrollLockTag = 1000;

    ~PowerUpMatSelectScreen() override;

    // "pressedOK:" and "pressedClear:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // The icon-list base's members, those both files carry and the scene's own labels.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, then OK, Clear and the footer menu.
    void setTouchEnabled(bool enabled) override;
    void setButtonEnables(bool enabled);

    virtual void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    // Every pick taken back.
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void updateMaterialData() = 0;
    virtual void removeThumbnailCountSprite(int tag) = 0;
    virtual void refresh() = 0;

    // A touch outside the frame on the switch (tag 1000, not an icon) toggles the scroll lock.
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    // Drag picking while the scroll lock is on: each icon the finger enters is tapped once.
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    // Remembers the file and plays the out timeline with the caption's; the sort button back on.
    void changeScene(const char* file);

    bool isScrollLock() const { return m_scrollLock; }
    // The list tags of the picks in pick order.
    const std::vector<int>& getSelectedTags() const;

protected:
    // The lift of the icons' boxes under a drag point.
    explicit PowerUpMatSelectScreen(float dragLift) : m_dragLift(dragLift) {}

    // Whether the node is a grid of the scene's own kind (bound under "_ccbScrollView").
    virtual bool isOwnGrid(engine::CCNode* node) const = 0;
    // The scene's own members and message labels, after the shared ones: what the binding
    // answers.
    virtual bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                 engine::CCNode* pNode) = 0;
    // Whether a drag may pick the icon.
    virtual bool isDraggable(CCSpriteMonsterIcon* icon) const
    {
        (void)icon;
        return true;
    }
    void pressedCaptionBack(engine::CCObject* sender);
    // The guide's touches given back and the footer's observer dropped, then the base's exit.
    void onExit() override;

    CCBScenePartsIconListView* _ccbScrollView = nullptr;
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelNeedCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelAddExp = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCNode* _ccbFrame = nullptr;

    int m_dragLastId = -1;
    int m_dragFirstId = -1;
    bool m_sortDialogMode = false;

private:
    CCSpriteMonsterIcon* iconAt(const engine::CCPoint& location) const;

    float m_dragLift;
};
