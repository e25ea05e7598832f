#pragma once
// The scene-file handler mixed into every scene and every part that is read from a scene
// file: the binding hooks (which bind nothing unless the owner overrides them) and the one
// timeline manager the owner runs its named timelines through. Timeline ends reach the
// owner's completedAnimationSequenceNamed.

#include <cstring>

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"

namespace engine {
class CCNode;
}

class CCBSceneHandler : public engine::CCBSelectorResolver,
                        public engine::CCBMemberVariableAssigner,
                        public engine::CCBAnimationManagerDelegate {
public:
    CCBSceneHandler() = default;
    ~CCBSceneHandler() override;
    CCBSceneHandler(const CCBSceneHandler&) = delete;
    CCBSceneHandler& operator=(const CCBSceneHandler&) = delete;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCBValue* pCCBValue) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Takes the timeline manager the reader left in the node's user object: the old one is
    // let go, the new one kept and told to report to this handler, and when the node sits in
    // a scene that carries a timeline name (the one the scene manager was asked to open it
    // with), that timeline runs; otherwise the file's own start timeline goes on. A null
    // manager changes nothing.
    void setAnimationManager(engine::CCObject* manager, engine::CCNode* node);
    engine::CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    // Stops the reports and lets the manager go.
    void releaseAnimationManager();
    // Runs the timeline stored on the node's scene again, if there is one.
    void startAnimation(engine::CCNode* node);

    // A failed member binding: "<file> function:<function> line:<line>" at error level.
    static void logBindingError(const char* file, const char* function, int line);

private:
    engine::CCBAnimationManager* m_pAnimationManager = nullptr;
};

// Binds the node as a T into the member: retained, an earlier one released; a node of another
// class leaves the member empty. Answers the node kept, or null.
template <class T, class M>
T* bindRetainedMember(M*& member, engine::CCNode* node)
{
    T* bound = dynamic_cast<T*>(node);
    if (bound) {
        bound->retain();
    }
    CC_SAFE_RELEASE(member);
    member = bound;
    return bound;
}

// Inside onAssignCCBMemberVariable: when the target and name match, binds the node as a
// TYPE (retained, an earlier one released). A missing node or one of another class is
// logged at error level with the source file, function and line, and the member stays empty.
#define CCB_SCENE_MEMBER_GLUE(TARGET, NAME, TYPE, MEMBER)                                  \
    if (pTarget == (TARGET) && std::strcmp(pMemberVariableName, (NAME)) == 0) {            \
        if (!bindRetainedMember<TYPE>(MEMBER, pNode)) {                                    \
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);                \
            return false;                                                                  \
        }                                                                                  \
        return true;                                                                       \
    }
