#pragma once
// The scene-file handler mixed into every scene and every part that is read from a scene
// file: the binding hooks (which bind nothing unless the owner overrides them) and the one
// timeline manager the owner runs its named timelines through. Timeline ends reach the
// owner's completedAnimationSequenceNamed.

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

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

// One member a scene file binds by name: the field, how a node is checked for its kind, and
// where the class's table names it (the place a binding error reports).
struct BoundMember {
    const char* name;
    void* field;
    engine::CCNode* (*bind)(void* field, engine::CCNode* node);  // the node kept, or null
    void (*release)(void* field);
    const char* file;
    int line;
    // Null, or the test a node must pass: a node it refuses is left to the next binder, as
    // though the table had no member of that name.
    bool (*accepts)(engine::CCNode* node);
};
// A class's members in the order its table names them; bound and released from the same table.
using BoundMembers = std::vector<BoundMember>;

// The field bound as a K (by default the field's own class): retained, an earlier one released.
template <class K = void, class M>
BoundMember boundMember(const char* name, M*& field, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE())
{
    using T = std::conditional_t<std::is_void<K>::value, M, K>;
    auto bind = [](void* f, engine::CCNode* node) -> engine::CCNode* {
        return bindRetainedMember<T>(*static_cast<M**>(f), node);
    };
    auto release = [](void* f) { CC_SAFE_RELEASE_NULL(*static_cast<M**>(f)); };
    return BoundMember{name, &field, bind, release, file, line, nullptr};
}

// The field bound only from a node of its own class; a node of another class under that name
// is left to the next binder (a base class's member of the same name).
template <class M>
BoundMember boundMemberOfKind(const char* name, M*& field, const char* file = __builtin_FILE(),
                              int line = __builtin_LINE())
{
    BoundMember member = boundMember(name, field, file, line);
    member.accepts = [](engine::CCNode* node) { return dynamic_cast<M*>(node) != nullptr; };
    return member;
}

// Adds the fields of an array, each bound under the name at its index.
template <class M, std::size_t N>
void addBoundMembers(BoundMembers& table, const char* const (&names)[N], M* (&fields)[N],
                     const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    for (std::size_t i = 0; i < N; ++i) {
        table.push_back(boundMember(names[i], fields[i], file, line));
    }
}

// A member name built at run time, kept for the life of the program so that a table may
// point at it; the same name always gives the same pointer.
const char* keptMemberName(const std::string& name);
// The name the format (one integer conversion, as "_ccbMaterial%d") gives the number, kept.
const char* numberedMemberName(const char* format, int number);

// Adds the fields of an array, each bound under the name the format gives its number, counted
// from first.
template <class M, std::size_t N>
void addNumberedMembers(BoundMembers& table, const char* format, M* (&fields)[N], int first = 1,
                        const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    for (std::size_t i = 0; i < N; ++i) {
        const char* name = numberedMemberName(format, first + static_cast<int>(i));
        table.push_back(boundMember(name, fields[i], file, line));
    }
}

// Binds the node to the member of that name: 1 bound, 0 a missing node or one of the wrong
// kind (logged at error level with the table's file and line and the binding function; the
// member is left empty), -1 no member of that name that accepts the node.
int bindTableMember(const BoundMembers& table, const char* name, engine::CCNode* node, const char* function);
void releaseBoundMembers(const BoundMembers& table);

// Inside onAssignCCBMemberVariable: when the target matches and the table has the name, binds
// the node by the table and returns whether it was kept.
#define CCB_MEMBER_TABLE_GLUE(TARGET, TABLE)                                                    \
    if (pTarget == (TARGET)) {                                                                  \
        const int bound_ = bindTableMember((TABLE), pMemberVariableName, pNode, __func__);      \
        if (bound_ >= 0) {                                                                      \
            return bound_ == 1;                                                                 \
        }                                                                                       \
    }
