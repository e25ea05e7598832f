#pragma once
// Binding a scene-file member into one slot of a table of members named in a parallel table.

#include <cstddef>
#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

// Binds the node as a T into the slot whose name matches (retained, an earlier one released);
// a node of another class is logged as a binding failure and leaves the slot empty. True when
// the name is one of the table's.
template <class T, std::size_t N>
bool bindNamedMember(const char* const (&names)[N], T* (&members)[N], const char* name, engine::CCNode* node)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::strcmp(name, names[i]) == 0) {
            if (!bindRetainedMember<T>(members[i], node)) {
                CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            }
            return true;
        }
    }
    return false;
}

template <class T, std::size_t N>
void releaseMembers(T* (&members)[N])
{
    for (T*& member : members) {
        CC_SAFE_RELEASE_NULL(member);
    }
}
