#pragma once
// The two forms of a registered node class's create(), and its scene-file loader class in one
// line. With initialisation the engine's CREATE_FUNC is used: construct, init(), autorelease,
// and a failed init() destroys the node and yields null. Without initialisation:
//
//     CCB_CREATE_WITHOUT_INIT(CCBQuestWorld)
//
// The loader class derives from one loader kind and only creates the node through create():
//
//     CCB_DECLARE_LOADER(CCBQuestWorldLoader, CCBQuestWorld, engine::CCNodeLoader);

#include "engine/base/CCObject.h"
#include "engine/ccb/CCNodeLoader.h"

#define CCB_CREATE_WITHOUT_INIT(T)   \
    static T* create()               \
    {                                \
        T* node = new T();           \
        node->autorelease();         \
        return node;                 \
    }

#define CCB_DECLARE_LOADER(LOADER, NODE, KIND)                        \
    class LOADER : public engine::CCNodeLoaderFor<NODE, KIND> {       \
    public:                                                           \
        CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(LOADER, loader)      \
    }
