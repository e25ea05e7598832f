#pragma once
// What the friend-point and the gem draw scenes do alike around their dialogs: touch goes with
// the caption and the footer menu, leaving happens once (the out timeline, the draw dialog
// dropped, the caption out), the footer's file is a way out, and the scene timelines' ends
// open the next scene or give the footer and the back key back. Base is the scene layer the
// draw scene stands on.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/ccb/CCBAnimationManager.h"

class DialogObj;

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

    bool isLeaving() const { return m_leaving; }

protected:
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    DialogObj* m_drawDialog = nullptr;
    bool m_leaving = false;
};
