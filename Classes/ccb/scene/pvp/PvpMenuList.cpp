#include "ccb/scene/pvp/PvpMenuList.h"

#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "common/CCLocalizedString.h"

using namespace engine;

namespace pvpmenu {

CCBObjButtonXL* addRow(CCBScenePartsCommonListView* list, CCObject* target, SEL_CCControlHandler handler,
                       const char* captionKey, const char* icon, const CCPoint& position, int tag)
{
    auto* button =
        dynamic_cast<CCBObjButtonXL*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonXL::kFile));
    if (!button) {
        return nullptr;
    }
    button->setCallBackTargetAndFunc(target, handler);
    button->setButtonName(CCLocalizedString(captionKey, ""));
    button->setButtonIcon(icon);
    button->setPosition(position);
    list->addListItem(button);
    button->setTag(tag);
    return button;
}

void layOut(CCBScenePartsCommonListView* list, CCBScrollbarObj* bar, CCScrollViewDelegate* delegate,
            float contentHeight)
{
    list->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = list->getContainer()) {
        container->setPosition(CCPoint(0.f, 0.f));
    }
    list->setContentSize(CCSize(320.f, contentHeight));
    CCSize view = list->getViewSize();
    view.height = kViewHeight;
    list->setViewSize(view);
    list->setContentOffset(CCPoint(list->maxContainerOffset().x, list->minContainerOffset().y));
    list->updateInset();
    list->setDelegate(delegate);
    if (bar) {
        bar->init(list);
    }
}

} // namespace pvpmenu
