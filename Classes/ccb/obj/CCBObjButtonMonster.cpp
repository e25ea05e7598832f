#include "ccb/obj/CCBObjButtonMonster.h"

#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

const char* const CCBObjButtonMonster::kFile = "interface/obj/CCBObjButtonMonster.ccbi";

CCBObjButtonMonster::~CCBObjButtonMonster() { CC_SAFE_RELEASE(m_icons); }

bool CCBObjButtonMonster::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbIcons", CCNode, m_icons);
    return ObjMenuButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjButtonMonster::setCallBackTargetAndFunc(CCObject* target, SEL_MenuHandler func)
{
    m_target = target;
    m_func = func;
    if (m_button && !m_wired) {
        m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(CCBObjButtonMonster::pressedButton),
                                                      CCControlEventTouchUpInside);
        m_wired = true;
    }
}

void CCBObjButtonMonster::setButtonIcon(int index)
{
    CCArray* children = m_icons ? m_icons->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        static_cast<CCNode*>(children->objectAtIndex(i))->setVisible(static_cast<int>(i) == index);
    }
}

bool CCBObjButtonMonster::isInsideScrollView() const
{
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<CCScrollView*>(node)) {
            const CCRect visible = view->getViewRect();
            const CCSize size = getContentSize();
            const CCPoint bottom = convertToWorldSpace(CCPoint(0.f, 0.f));
            const CCPoint top = convertToWorldSpace(CCPoint(size.width, size.height));
            return bottom.y >= visible.getMinY() && top.y <= visible.getMaxY();
        }
    }
    return true;
}

void CCBObjButtonMonster::pressedButton(CCObject*, CCControlEvent)
{
    if (m_target && m_func && isInsideScrollView()) {
        (m_target->*m_func)(this);
    }
}
