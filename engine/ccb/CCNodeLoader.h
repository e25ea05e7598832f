#pragma once
// The node loader kind: creates one kind of node for a scene file and applies the properties
// of its kind. A loader for a custom class derives from the loader of its node kind and
// overrides only the creation hook. The kinds' property names are part of the file format.

#include "engine/base/CCObject.h"
#include "engine/base/KindCast.h"
#include "engine/ccb/SceneFile.h"
#include "engine/core/CCNode.h"

namespace engine {

class CCBReader;

class CCNodeLoader : public CCObject {
public:
    static CCNodeLoader* loader();

    // Makes the node through the creation hook; null when the hook yields none.
    virtual CCNode* loadCCNode(CCNode* parent, CCBReader* reader);
    // Applies one property of this kind; false when the kind does not know it.
    virtual bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader);
    // After the node's last property: a kind whose setters lay out does it once here.
    virtual void onPropertiesApplied(CCNode* node) { (void)node; }

protected:
    virtual CCNode* createCCNode(CCNode* parent, CCBReader* reader);
    // "color", "opacity" and "blendFunc" on a node with the colour or blend protocol.
    static bool handleColorOpacityBlend(CCNode* node, const ScenePropertyView& property);
    // The node as a kind (the cast remembered per type: loaders cast for every property).
    template <class T>
    static T* nodeAs(CCNode* node)
    {
        return kindCast<T>(node);
    }
};

// A loader kind whose creation hook makes a NodeT with NodeT::create().
template <class NodeT, class BaseLoader>
class CCNodeLoaderFor : public BaseLoader {
protected:
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override
    {
        (void)parent;
        (void)reader;
        return NodeT::create();
    }
};

} // namespace engine

// The loader factory of a loader class: a new, autoreleased loader.
#define CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(T, METHOD) \
    static T* METHOD()                                      \
    {                                                       \
        T* pRet = new T();                                  \
        pRet->autorelease();                                \
        return pRet;                                        \
    }

// The creation hook of a loader class: the node its class's create() makes.
#define CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(T)                                            \
    engine::CCNode* createCCNode(engine::CCNode* pParent, engine::CCBReader* pCCBReader) override     \
    {                                                                                                 \
        (void)pParent;                                                                                \
        (void)pCCBReader;                                                                             \
        return T::create();                                                                           \
    }
