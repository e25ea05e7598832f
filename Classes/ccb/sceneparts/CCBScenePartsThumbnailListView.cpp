#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"

using namespace engine;

CCArray* CCBScenePartsThumbnailListView::getThumbnailList() const
{
    return getContainer() ? getContainer()->getChildren() : nullptr;
}
