#pragma once
// Magic-map skip selection: the sale screen's grid choosing the skip's maps. With no slot
// button pressed yet, up to five maps are chosen freely and the skip's slots follow them;
// after a slot button, one tap puts the map into that slot and returns to the skip.

#include "ccb/scene/CCBSceneExtraMapSellSelect.h"

class CCBSceneExtraMapSkipSelect : public CCBSceneExtraMapSellSelect {
public:
    static constexpr int kSkipSelectMax = 5;

    CCBSceneExtraMapSkipSelect() = default;
    ~CCBSceneExtraMapSkipSelect() override = default;
    CREATE_FUNC(CCBSceneExtraMapSkipSelect);

    // When not -1, the next refresh drops that tag's badge and resets it.
    inline static int selledMonsterSpriteTag = -1;

    void backScene() override;
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event) override;

    // The skip's slots from the selection, in order of choice.
    void updateMaterialData();

protected:
    std::vector<int>& selection() const override;
    int& removedTag() const override { return selledMonsterSpriteTag; }
    int selectLimit() const override { return kSkipSelectMax; }
    int selectionGold() const override;
    Texts texts() const override;
    void prepareSelection() override;
    void tapIcon(CCSpriteMonsterIcon* icon) override;

private:
    static bool slotChoice();
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipSelectLoader, CCBSceneExtraMapSkipSelect, engine::CCLayerLoader);
