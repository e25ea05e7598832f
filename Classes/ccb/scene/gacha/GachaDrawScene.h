#pragma once
// What the friend-point and the gem draw scenes do alike: the layout's draw values, the caption
// and the footer on entry, the draw and confirmation dialogs' frames, the free-draw lines and
// their countdown, the single draw, the request chain ("tool/checkalive", the new-assets check,
// "gacha/exec") and the confirmation's buttons; touch goes with the caption and the footer
// menu, leaving happens once (the out timeline, the draw dialog dropped, the caption out), the
// footer's file is a way out, and the scene timelines' ends open the next scene or give the
// footer and the back key back. Each scene gives its dialog, its free-draw kind, its request
// body and what it keeps of the reply. Base is the scene layer the draw scene stands on.

#include <picojson.h>

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/ccb/CCBAnimationManager.h"

class DialogObj;

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}

template <class Base>
class GachaDrawScene : public Base {
public:
    using Base::Base;

    void setTouchEnabled(bool enabled) override
    {
        engine::CCLayer::setTouchEnabled(enabled);
        if (_ccbCaption) {
            _ccbCaption->setTouchEnabled(enabled);
        }
        if (this->_ccbFooter) {
            this->_ccbFooter->setMenuItemEnabled(enabled);
        }
    }

    virtual void setSeneOut(const char* file)
    {
        if (m_leaving || !file) {
            return;
        }
        m_leaving = true;
        setTouchEnabled(false);
        this->m_nextSceneName = file;
        if (this->_ccbFooter) {
            this->_ccbFooter->setMenuItemEnabled(false);
        }
        this->runTimeline(CCBSceneLayer::sceneOutTimeline(this->m_nextSceneName));
        this->dropDialog(m_drawDialog);
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    }

    void pressedFooterMenu(engine::CCObject* target) override
    {
        if (target) {
            // The footer posts the file name as a plain character string.
            setSeneOut(reinterpret_cast<const char*>(target));
        }
    }

    void completedAnimationSequenceNamed(const char* name) override
    {
        CCBSceneLayer::completedAnimationSequenceNamed(name);
        const std::string timeline = name ? name : "";
        if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
            CCBSceneManager::sharedCCBSceneManager()->openScene(this->m_nextSceneName.c_str(), nullptr, nullptr);
        } else if (timeline == "SceneIn") {
            if (this->_ccbFooter) {
                this->_ccbFooter->setMenuItemEnabled(true);
            }
        } else if (timeline == "SceneIdle") {
            this->setKeypadEnabled(true);
        }
    }

    // The server's check is back: the new-assets check, then "gacha/exec" with the scene's body.
    virtual void checkAliveDataCompleted(engine::CCNode* sender, void* response);
    // The "tool/checkalive" request, once.
    virtual void drawingGacha();
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onExit() override;
    virtual void pressedBack(engine::CCObject* sender) = 0;
    // The countdown refresh, every second while it is scheduled: the dialog reopens once the
    // next free draw is due.
    virtual void setLeftTime(float dt);

    bool isLeaving() const { return m_leaving; }

    // What tests read.
    int getDrawableCount() const { return m_drawableCount; }
    int getDrawCount() const { return m_drawCount; }
    DialogObj* getDrawDialog() const { return m_drawDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    engine::CCLabelBMFont* getFreeLine() const { return m_freeLine; }
    engine::CCLabelBMFont* getCountdownLine() const { return m_countdownLine; }
    bool isCountingDown() const { return m_countdown; }

    // Seconds to the next free draw, kept by the scene's kind between entries.
    static int sNextFreeSeconds;

protected:
    // ---- What each draw scene gives ----
    virtual void openDrawDialog() = 0;
    virtual int freeDrawKind() const = 0;
    virtual void createPostData(picojson::object& body) const = 0;
    // The reply of "gacha/exec" after the server data: the result, the save, the next scene.
    virtual void drawReplied(const picojson::value& reply) = 0;

    // Entry: the sound, the animation manager; then the caption and the footer (after the
    // scene's layout values are read).
    void enterDrawScene();
    void showCaptionAndFooter();
    // The layout's values every draw reads.
    void readDrawLayout(engine::CCDictionary* layout);
    // With room in the magic-map box the draw dialog opens, else the scene leaves to the menu.
    void openDrawDialogOrLeave();
    // The free-draw state of the scene's kind, when it changed since the layout was read.
    virtual void readFreeDraws();
    engine::CCNode* dialogParent();
    // A new dialog in the slot (an earlier one dropped) with its title, not yet added.
    DialogObj* newDrawDialog(DialogObj*& slot, const std::string& title);
    // The confirmation of a plural draw: the title, the price line and no / yes.
    void openConfirmDialog(const std::string& title, const std::string& line);
    // The free-draws line and the countdown line (empty when no free draw is ahead).
    void setFreeLines();
    void scheduleCountdown();
    // One draw, unless one is already chosen: the sound, touch off, then the request.
    void singleDraw();
    // The confirmation's yes or no; false for another button.
    bool pressedConfirmButton(const std::string& name);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    engine::CCNode* m_ccbDialogNode = nullptr;    // bound, retained
    DialogObj* m_drawDialog = nullptr;
    DialogObj* m_confirmDialog = nullptr;
    engine::CCLabelBMFont* m_freeLine = nullptr;       // held by the draw dialog
    engine::CCLabelBMFont* m_countdownLine = nullptr;  // held by the draw dialog
    bool m_leaving = false;

    int m_cost = 0;
    std::string m_buttonName;
    std::string m_gachaId;
    std::string m_nextValidTime;
    int m_leftFreeTimes = 0;
    double m_tenTimeDiscount = 1.0;
    int m_boxMapMax = 0;
    int m_drawableCount = 0;
    int m_drawCount = 0;
    bool m_isDrawing = false;
    bool m_isRequesting = false;
    bool m_countdown = false;

private:
    bool assetsMissing();
};

template <class Base>
int GachaDrawScene<Base>::sNextFreeSeconds = 0;
