#include "ccb/sceneparts/FellowIconList.h"

#include "battle/CharacterManager.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "sprite/CCSpriteFellowIcon.h"

namespace fellow_icons {
namespace {

const int kColumns = 8;
const engine::CCSize kCell(36, 32);

} // namespace

void fill(CCBScenePartsCommonListView* list, const std::vector<FellowIds>& fellows)
{
    if (list == nullptr) {
        return;
    }
    list->initListItem();
    for (const FellowIds& fellow : fellows) {
        engine::CCNode* cell = engine::CCNode::create();
        cell->setContentSize(kCell);
        CCSpriteFellowIcon* icon = CCSpriteFellowIcon::create();
        if (const char* file = CharacterManager::sharedCharacterManager()->getFellowIconFileName(fellow.serialId)) {
            icon->initialize(file);
        }
        cell->addChild(icon);
        list->addListItem(cell);
    }
    list->initList(kColumns, kCell, 0);
    list->setTouchEnabled(false);
}

} // namespace fellow_icons
