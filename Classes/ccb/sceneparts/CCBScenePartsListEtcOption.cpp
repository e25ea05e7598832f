#include "ccb/sceneparts/CCBScenePartsListEtcOption.h"

#include "engine/extensions/CCScrollView.h"

void CCBScenePartsListEtcOption::onEnter()
{
    CCBScenePartslListContainer::onEnter();
    m_scrollView = dynamic_cast<engine::CCScrollView*>(getParent());
}
