#pragma once
// The list window of the battle scenes: the party's items or a monster's skills as a paged
// list of buttons in a framed window with a title, a close button and page arrows. Every
// press (and every page turn, with no node) goes to the owner through one callback.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;
}
class CCSpriteButtonBase;

class CCBScenePartsCommonWindow : public engine::CCLayer,
                                  public CCBSceneHandler,
                                  public SpriteButtonDelegate,
                                  public CommonScrollDelegate {
public:
    // The arrows' tags.
    enum { kTagPrevious = 1000, kTagNext = 1001 };
    static const char* const kNoSkillText;

    CCBScenePartsCommonWindow() = default;
    ~CCBScenePartsCommonWindow() override;
    CREATE_FUNC(CCBScenePartsCommonWindow);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onExit() override;

    virtual void addList(engine::CCNode*) {}
    virtual void initList() {}
    void scrollEnded(int page) override;

    void initWithItemWindow(int perPage, const engine::CCSize& cellSize, const char* title,
                            CommonScrollDelegate* pageListener);
    void initWithSkillwindow(int perPage, const engine::CCSize& cellSize, const char* title, bool noSkill);
    void addListItem(engine::CCNode* node);
    void initListItem();
    void addListSkill(engine::CCNode* node) { addListItem(node); }
    void initListSkill() { initListItem(); }
    void setListSkillTag(engine::CCNode* node, int tag);
    void setEnabled(bool enabled);
    void setWindowSize(const engine::CCSize& frame, const engine::CCSize& list);

    // The owner and its operation that takes the pressed node (null for a page turn).
    void setCallback(engine::CCObject* owner, engine::SEL_CallFuncN callback)
    {
        m_owner = owner;
        m_callback = callback;
    }
    void setPressEnabled(bool enabled) { m_pressEnabled = enabled; }
    bool isPressEnabled() const { return m_pressEnabled; }
    void pressed(engine::CCNode* node);
    // The scene file's selector "pressed:".
    void pressedControl(engine::CCObject* sender, engine::CCControlEvent event);

    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    int getCurrentPage() const { return m_currentPage; }
    int getItemsPerPage() const { return m_itemsPerPage; }
    CCBScenePartsCommonListView* getScrollView() const { return m_scrollView; }
    engine::CCScale9Sprite* getWindow() const { return m_window; }
    engine::CCControlButton* getCloseButton() const { return m_closeButton; }
    engine::CCLabelTTF* getTitleLabel() const { return m_textTitle; }
    engine::CCLabelTTF* getNoteLabel() const { return m_textNote; }
    CCSpriteButtonBase* getPreviousArrow() const { return m_arrowLeft; }
    CCSpriteButtonBase* getNextArrow() const { return m_arrowRight; }

protected:
    // Arrows, title and listener; the list and arrows placed for a titled window.
    void setUpArrows(const char* title, float listY);
    int entryCount() const { return m_scrollView ? m_scrollView->getItemCount() : 0; }

    BoundMembers boundMembers();

    CCBScenePartsCommonListView* m_scrollView = nullptr;
    engine::CCScale9Sprite* m_window = nullptr;
    engine::CCControlButton* m_closeButton = nullptr;
    engine::CCLabelTTF* m_textTitle = nullptr;
    engine::CCLabelTTF* m_textNote = nullptr;
    CCSpriteButtonBase* m_arrowLeft = nullptr;
    CCSpriteButtonBase* m_arrowRight = nullptr;
    engine::CCObject* m_owner = nullptr;
    engine::SEL_CallFuncN m_callback = nullptr;
    bool m_pressEnabled = true;
    int m_itemsPerPage = 0;
    int m_currentPage = 0;
    CommonScrollDelegate* m_pageListener = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsCommonWindowLoader, CCBScenePartsCommonWindow, engine::CCLayerLoader);
