#pragma once
// What the PvP condition scenes share: the caption and the condition pop-up they host (bound,
// retained), the pop-up's out timelines, the leaving with the caption and the pop-up, and the
// return from a connection error. Each scene keeps its own class, pop-up and entry points; the
// caption's back switch it uses is data.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/KvHttpClient.h"

template <class Pop, class PopDelegate>
class PvpConditionScene : public CCBSceneLayer, public PopDelegate {
public:
    using CaptionSwitch = void (CCBScenePartsCaption::*)(bool);

    ~PvpConditionScene() override
    {
        if (_ccbPopCondition && _ccbPopCondition->getDelegate() == this) {
            _ccbPopCondition->setDelegate(nullptr);
        }
        releaseBoundMembers(boundMembers());
    }

    Pop* getPopUp() const { return _ccbPopCondition; }

protected:
    explicit PvpConditionScene(CaptionSwitch captionBack) : m_captionBack(captionBack) {}

    bool assignConditionMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode)
    {
        CCB_MEMBER_TABLE_GLUE(this, boundMembers());
        return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
    }

    // The footer observed with the PvP highlight and the marquee.
    void enterFooter(engine::SEL_CallFuncO pressed, const char* marquee)
    {
        if (_ccbFooter) {
            _ccbFooter->registerObserver(this, pressed);
            _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
            _ccbFooter->setMarqueeText(marquee);
        }
    }

    // The pop-up 20 points down, then its in timeline.
    void dropPopIn(bool enableOk)
    {
        if (_ccbPopCondition) {
            _ccbPopCondition->setPositionY(_ccbPopCondition->getPositionY() - kPopUpDrop);
            if (enableOk) {
                _ccbPopCondition->setButtonsEnabled(true);
            }
            _ccbPopCondition->scenePopIn();
        }
    }

    void exitFooter()
    {
        if (_ccbFooter) {
            _ccbFooter->unregisterObserver(this);
        }
    }

    // The footer menu and the caption's back button go with the layer's touch.
    void switchTouch(bool enabled)
    {
        CCBSceneLayer::setTouchEnabled(enabled);
        switchMenus(enabled);
    }

    void switchMenus(bool enabled)
    {
        if (_ccbCaption) {
            (_ccbCaption->*m_captionBack)(enabled);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(enabled);
        }
    }

    // The pre-out end starts the pop-up's and the caption's out; true at the pop-up's out end.
    bool popTimelineEnded(const char* name)
    {
        const std::string timeline = name ? name : "";
        if (timeline == "ScenePopPreOut") {
            if (_ccbPopCondition) {
                _ccbPopCondition->scenePopOut();
            }
            if (_ccbCaption) {
                _ccbCaption->sceneOut();
            }
            m_preOut = true;
        }
        return timeline == "ScenePopOut";
    }

    // Plays the scene's out timeline (the quest one for the quest scene), the caption's and the
    // pop-up's out unless they already left, and forgets the pop-up.
    void leaveFor(const std::string& file)
    {
        setTouchEnabled(false);
        setKeypadEnabled(false);
        m_nextScene = file;
        runTimeline(sceneOutTimeline(file));
        if (!m_preOut) {
            if (_ccbCaption) {
                _ccbCaption->sceneOut();
            }
            if (_ccbPopCondition) {
                _ccbPopCondition->scenePopOut();
            }
        }
        if (_ccbPopCondition) {
            _ccbPopCondition->setDelegate(nullptr);
        }
    }

    // The back key is ignored while a request runs.
    static bool requestRunning() { return KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1; }

    // "SceneIn" gives touch back, "SceneIdle" the back key; true when the timeline was one of
    // the two or the date-change dialog took over.
    bool inTimelineEnded(const char* name)
    {
        CCBSceneLayer::completedAnimationSequenceNamed(name);
        if (isOpenDateChangedDialog()) {
            return true;
        }
        const std::string timeline = name ? name : "";
        if (timeline == "SceneIn") {
            setTouchEnabled(true);
            return true;
        }
        if (timeline == "SceneIdle") {
            setKeypadEnabled(true);
            return true;
        }
        return false;
    }

    void openNext(engine::CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, parameter);
    }

    // After the connection error's OK: the menus back on and the pop-up in again.
    void dialogButtonPressed(const std::string& name)
    {
        CCBSceneLayer::pressedDialogButtonName(name);
        if (name == "http_errdig_ok") {
            closeConnectionErrorDialog();
            playSE("se_00001");
            switchMenus(true);
            if (_ccbPopCondition) {
                _ccbPopCondition->scenePopIn();
            }
        }
    }

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    bool m_preOut = false;
    Pop* _ccbPopCondition = nullptr;  // bound, retained
    std::string m_nextScene;

private:
    BoundMembers boundMembers()
    {
        return {
            boundMember("_ccbCaption", _ccbCaption),
            boundMember("_ccbPopCondition", _ccbPopCondition),
        };
    }

    static constexpr float kPopUpDrop = 20.f;
    CaptionSwitch m_captionBack;
};
