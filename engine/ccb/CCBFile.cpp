#include "engine/ccb/CCBFile.h"

namespace engine {

CCBFile::~CCBFile() { CC_SAFE_RELEASE(m_pCCBFileNode); }

CCBFile* CCBFile::create()
{
    auto* file = new CCBFile();
    file->init();
    file->autorelease();
    return file;
}

void CCBFile::setCCBFileNode(CCNode* node)
{
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_pCCBFileNode);
    m_pCCBFileNode = node;
}

} // namespace engine
