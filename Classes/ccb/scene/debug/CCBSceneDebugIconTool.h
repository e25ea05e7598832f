#pragma once
// The frame of the developer tools on the icon-list base (the monster level tool and the
// add-monster tool): the caption, the icon list of the tool's kind and its bar, a tap that opens
// the tool's dialog, the result dialog, and the way back to the other-menu hub.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"

class CCBScenePartsCaption;
class CCBScenePartsMonsterList;
class CCBScrollbarObj;
class CCSpriteMonsterIcon;

class CCBSceneDebugIconTool : public CCBSceneIconList {
public:
    ~CCBSceneDebugIconTool() override;

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    engine::CCNode* getScrollView() override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void backScene() override;
    // Leaves once for the file.
    void changeScene(const char* file);

    // What tests read.
    CCBScenePartsMonsterList* getList() const { return _ccbScrollView; }
    DialogObj* getToolDialog() const { return m_toolDialog; }
    DialogObj* getResultDialog() const { return m_resultDialog; }
    bool isLeaving() const { return m_leaving; }

protected:
    CCBSceneDebugIconTool() = default;

    virtual const char* captionKey() const = 0;
    virtual int listKind() const = 0;
    // The tool's dialog for a tapped icon, in the tool dialog slot.
    virtual void openToolDialog(CCSpriteMonsterIcon* icon) = 0;
    // A new dialog in the tool slot or the result slot.
    DialogObj* newToolDialog();
    void openResultDialog(const char* textKey);
    void closeToolDialog();

    DialogObj* m_toolDialog = nullptr;    // retained
    DialogObj* m_resultDialog = nullptr;  // retained

private:
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsMonsterList* _ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;          // bound, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;            // bound, retained
    bool m_ready = false;
    bool m_leaving = false;
    std::string m_nextScene;
#else
protected:
    CCBSceneDebugIconTool() = default;
#endif
};
