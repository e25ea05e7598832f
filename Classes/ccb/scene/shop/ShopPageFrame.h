#pragma once
// The frame every page under the shop's mall shares, over the plain scene base or the
// payment one: the caption bound with its back button, the footer's observer, the one-time
// way out (touch and the footer off, the scene dialog dropped, the out timeline by the next
// file with the caption's) back to the page's home by default, the timeline ends (the next
// file after an out, the footer's buttons after an in), and the pages' sliding dialogs.

#include "ccb/scene/CCBScenePaymentLayer.h"

class CCBScenePartsCaption;
class DialogObj;

template <class Layer>
class ShopPageFrame : public Layer {
public:
    ~ShopPageFrame() override;

    // "pressedBack:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // Binds "_ccbCaption".
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Back to the home once, with the cancel sound.
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

protected:
    static constexpr int kDialogZ = 1073741823;

    template <class... Args>
    explicit ShopPageFrame(const char* home, Args... args) : Layer(args...), m_home(home)
    {
    }

    // The keypad, the timelines' delegate, the footer (observer; with a marquee, it and the
    // shop tab) and the caption (back callback, text, back button, no sort, in timeline, icon).
    void enterFrame(const char* marquee, const char* captionKey, int captionIcon);
    // Back and the footer do nothing while true: leaving (or the page's own wait).
    virtual bool holdsLeaving() const { return m_leaving; }
    // Nothing when already leaving or with no file; else touch and the footer go, the scene
    // dialog is dropped and the out timeline plays with the caption's.
    void setSceneOut(const char* file);
    // A dialog in the slot (the old one dropped): sliding in, retained, this scene its
    // delegate, at the window's centre or at (160, 240); not yet added.
    DialogObj* newPageDialog(DialogObj*& slot, bool atCentre = true);
    // Adds the dialog above everything and opens it.
    void showPageDialog(DialogObj* dialog);

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    bool m_leaving = false;

private:
    BoundMembers boundMembers();
    void pressedCaptionBack(engine::CCObject* sender);

    const char* m_home;
};

extern template class ShopPageFrame<CCBSceneLayer>;
extern template class ShopPageFrame<CCBScenePaymentLayer>;
