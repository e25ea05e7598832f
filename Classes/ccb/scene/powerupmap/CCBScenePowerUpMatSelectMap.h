#pragma once
// Magic-map power-up material selection. With no slot chosen on the map power-up screen, up to
// five maps are picked with numbered badges and the record's slots follow the picks; with a
// slot chosen, one tap fills that slot and returns. A scroll lock lets a finger drawn over the
// icons pick them.

#include <string>
#include <vector>

#include "ccb/scene/powerup/PowerUpMatSelectScreen.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCSet;
}
class CCBScenePartsCaption;
class CCBScenePartsPowerUpMatSelectMapList;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBScenePowerUpMatSelectMap : public PowerUpMatSelectScreen {
public:
    static constexpr int kListKind = 900;

    CCBScenePowerUpMatSelectMap();
    CREATE_FUNC(CCBScenePowerUpMatSelectMap);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;

    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;

    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }

    // The record's five slots from the picks in pick order, -1 for the rest.
    void updateMaterialData() override;
    // A badge and the grey colour, without the dark layer; at most five.
    void addThumbnailCountSprite(int tag);
    void removeThumbnailCountSprite(int tag) override;
    // The badges renumbered; every selectable icon without one white, even at five picks.
    void refreshThumbnailCountSprite();
    void refresh() override;

    CCBScenePartsPowerUpMatSelectMapList* getGrid() const;

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;
    // Icons without a list number are no maps.
    bool isDraggable(CCSpriteMonsterIcon* icon) const override;

private:
    void applySortImage(int target);
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectMapLoader, CCBScenePowerUpMatSelectMap, engine::CCLayerLoader);
