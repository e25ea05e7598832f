#pragma once
// Implemented by the targets of a scene file's member assignments and custom properties.

#include <string>

#include "engine/base/CCObject.h"

namespace engine {

class CCNode;
class CCBValue;

class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() = default;
    // True when the target took the node under that member name.
    virtual bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) = 0;
    // True when the target took the custom property.
    virtual bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value)
    {
        (void)target;
        (void)memberVariableName;
        (void)value;
        return false;
    }
};

} // namespace engine

// Inside onAssignCCBMemberVariable: binds (and retains) the node when the target and name
// match; a node of another kind is not taken.
#define CCB_MEMBERVARIABLEASSIGNER_GLUE(TARGET, MEMBERVARIABLENAME, MEMBERVARIABLETYPE, MEMBERVARIABLE) \
    if (pTarget == TARGET && std::string(pMemberVariableName) == MEMBERVARIABLENAME) {                   \
        MEMBERVARIABLETYPE pNewVar = dynamic_cast<MEMBERVARIABLETYPE>(pNode);                          \
        if (!pNewVar) {                                                                                \
            return false;                                                                              \
        }                                                                                              \
        if (pNewVar != MEMBERVARIABLE) {                                                               \
            pNewVar->retain();                                                                         \
            CC_SAFE_RELEASE(MEMBERVARIABLE);                                                           \
            MEMBERVARIABLE = pNewVar;                                                                  \
        }                                                                                              \
        return true;                                                                                   \
    }
