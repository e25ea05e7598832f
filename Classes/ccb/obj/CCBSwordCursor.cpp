#include "ccb/obj/CCBSwordCursor.h"

#include "ccb/scenebase/CCBSceneManager.h"

const char* const CCBSwordCursor::kFile = "interface/obj/CCBMapSelecterObj.ccbi";

CCBSwordCursor::~CCBSwordCursor()
{
    deleteInstance();
}

void CCBSwordCursor::createInstance(int instance)
{
    deleteInstance();
    m_instance = instance;
    m_cursor = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile);
    if (m_cursor) {
        addChild(m_cursor);
    }
}

void CCBSwordCursor::deleteInstance()
{
    if (m_cursor) {
        m_cursor->removeFromParentAndCleanup(true);
        m_cursor = nullptr;
    }
}
