#pragma once
// Told when a scene-file node and all its children have been read.

namespace engine {

class CCNode;
class CCNodeLoader;

class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() = default;
    virtual void onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader) = 0;
};

} // namespace engine
