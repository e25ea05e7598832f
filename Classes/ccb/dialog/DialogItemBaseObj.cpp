#include "ccb/dialog/DialogItemBaseObj.h"

#include "ccb/dialog/DialogObj.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCProtocols.h"

using namespace engine;

bool DialogItemBaseObj::initWithNode(CCNode* dialog, const std::string& itemId)
{
    m_itemId = itemId;
    const bool shortWindow = CCDirector::sharedDirector()->getWinSize().height == 480.f;
    setInsetSpade(6.f, shortWindow ? 2.f : 4.f, 6.f, shortWindow ? 2.f : 4.f);
    if (auto* owner = dynamic_cast<DialogObj*>(dialog)) {
        owner->addContent(this);
    } else if (dialog) {
        dialog->addChild(this);
    }
    return true;
}

void DialogItemBaseObj::setFadeTo(int unused, GLubyte opacity, float duration)
{
    (void)unused;
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (dynamic_cast<CCRGBAProtocol*>(child)) {
            child->runAction(CCFadeTo::create(duration, opacity));
        }
    }
}

CCSize DialogItemBaseObj::getItemContentSize()
{
    return getContentSize();
}

CCRect DialogItemBaseObj::getItemContentRect()
{
    CCSize size = getItemContentSize();
    return CCRect(getPositionX() - size.width * getItemAnchorX(), getPositionY() - size.height / 2, size.width,
                  size.height);
}

void DialogItemBaseObj::setInsetSpade(float left, float top, float right, float bottom)
{
    m_insetLeft = left;
    m_insetTop = top;
    m_insetRight = right;
    m_insetBottom = bottom;
}
