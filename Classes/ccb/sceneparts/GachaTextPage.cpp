#include "ccb/sceneparts/GachaTextPage.h"

#include "ccb/scenebase/CCBSceneHandler.h"

using namespace engine;

GachaTextPage::~GachaTextPage() { releaseBoundMembers(boundMembers()); }

BoundMembers GachaTextPage::boundMembers()
{
    return {
        boundMember("m_ccbContent", m_ccbContent),
    };
}

bool GachaTextPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void GachaTextPage::startStack()
{
    if (m_ccbContent) {
        m_ccbContent->removeAllChildrenWithCleanup(true);
    }
    m_stackY = 0.f;
    m_stackHeight = 0.f;
}

void GachaTextPage::stack(CCNode* item, float gap)
{
    if (!item || !m_ccbContent) {
        return;
    }
    const float height = item->getContentSize().height;
    item->setPositionY(m_stackY - height / 2);
    m_ccbContent->addChild(item);
    m_stackY -= height + gap;
    m_stackHeight += height + gap;
}

void GachaTextPage::finishStack()
{
    setContentSize(CCSize(getContentSize().width, m_stackHeight));
    if (m_ccbContent) {
        m_ccbContent->setPositionY(m_stackHeight);
    }
}
