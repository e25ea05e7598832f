#pragma once
// The node of a sub-document reference while it is read: it holds the root of the scene file
// it names, which then takes its place in the tree.

#include "engine/core/CCNode.h"

namespace engine {

class CCBFile : public CCNode {
public:
    ~CCBFile() override;
    static CCBFile* create();
    // Retained; null when the named file could not be read.
    CCNode* getCCBFileNode() const { return m_pCCBFileNode; }
    void setCCBFileNode(CCNode* node);

private:
    CCNode* m_pCCBFileNode = nullptr;
};

} // namespace engine
