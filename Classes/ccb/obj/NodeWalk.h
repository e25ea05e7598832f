#pragma once
// Visits every node below a root (depth first, the root excluded) that is a T.

#include "engine/base/CCArray.h"
#include "engine/core/CCNode.h"

template <class T, class F>
void forEachDescendant(const engine::CCNode* root, F&& visit)
{
    engine::CCArray* children = root ? root->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (T* found = dynamic_cast<T*>(child)) {
            visit(found);
        }
        forEachDescendant<T>(child, visit);
    }
}
