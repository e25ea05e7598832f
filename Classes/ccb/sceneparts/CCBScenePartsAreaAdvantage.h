#pragma once
// A fold-out indicator of an area's advantage and appearance pictures. An area code's first
// two characters (lower-cased) name its group, the rest its entry. It opens, changes (the
// "Change" timeline's "changeAdv:" callback swaps the pictures) and closes by timeline, and
// only while alive.

#include <vector>
#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

struct BoundMember;

namespace engine {
class CCControlButton;
}

class CCBScenePartsAreaAdvantage : public engine::CCNode,
                                   public engine::CCBMemberVariableAssigner,
                                   public engine::CCBSelectorResolver,
                                   public engine::CCBAnimationManagerDelegate {
public:
    enum State { kOpening = 0, kOpen = 1, kClosed = 2, kChanging = 3 };
    static constexpr int kPictureTag = 100;

    CCBScenePartsAreaAdvantage() = default;
    ~CCBScenePartsAreaAdvantage() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAreaAdvantage)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget, const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

    // Not alive: closes first.
    void setAlive(bool alive);
    bool getAlive() const { return m_alive; }
    void setTouchEnable(bool) {}
    int getNState() const { return m_state; }
    void setNState(int state) { m_state = state; }
    bool isClose() const { return m_state == kClosed; }
    void open(const std::string& areaCode);
    void Idle() { m_state = kOpen; }
    void close();
    void change(const std::string& areaCode);
    void changeAdv(engine::CCNode* sender);
    void pressedButton(engine::CCObject* sender, unsigned int controlEvent);

    const std::string& getCurrentCode() const { return m_current; }
    const std::string& getPendingCode() const { return m_pending; }
    engine::CCNode* getAdvNode() const { return m_ccbAdvNode; }
    engine::CCNode* getAppNode() const { return m_ccbAppNode; }

private:
    void runTimeline(const char* name);
    void showPictures(const std::string& areaCode);

    bool m_alive = false;
    int m_state = kClosed;
    std::string m_current;
    std::string m_pending;
    engine::CCBAnimationManager* m_manager = nullptr;  // retained while in the scene
    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbAdvNode = nullptr;            // members, retained
    engine::CCNode* m_ccbAppNode = nullptr;
    engine::CCControlButton* m_ccbButtonObj = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsAreaAdvantageLoader, CCBScenePartsAreaAdvantage, engine::CCNodeLoader);
