#pragma once
// The row list of the rebirth base choices: one row per owned monster that can be reborn, with
// the gold price and up to five materials with the owned counts; a material the player lacks
// blinks red over a darkened icon. Each content element is the row's monster icon; row i is
// the child tagged i. Icon taps reach thumbnailTapEvent / thumbnailLongTapEvent.

#include <map>
#include <string>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "sprite/SpriteButtonDelegate.h"

class CCSpriteMonsterIcon;
class TransmigrationBaseRow;
namespace engine {
class CCArray;
class CCTouch;
}

class TransmigrationBaseRowList : public CCBScenePartslListContainer,
                                  public CCBScenePartsListButtonDelegate,
                                  public SpriteButtonDelegate {
public:
    static constexpr int kIconTag = 1000;
    static constexpr int kCursorTag = 1001;
    static constexpr int kMaterialUserData = 999;
    static constexpr int kTutorialInventoryId = 10000;

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuControleEnable(bool) override {}
    // The icons of rows whose cell could not be read stay out of the node tree; their hold on
    // this list as delegate is let go here.
    void cleanup() override;

    void pressedListButton(CCBScenePartsListButton*) override {}
    virtual void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // Sorts the rows for the monster sort target, sets the icons' style for it and places the
    // rows; the tutorial row stays last while the first rebirth is not done.
    void sortList(int target);
    const std::vector<stSortOrderValue>& getSortValues() const { return m_sortValues; }

protected:
    // What tells the rebirth list from the skill-rebirth list.
    struct Kind {
        const char* rowPath;
        const char* countKey;
        int listKind;
        int firstTutorialType;
        int (*tutorialStep)();  // the tutorial manager's step of that tutorial
        bool tutorialRow;  // the first-rebirth tutorial's extra row, price and counts
        bool rarityGate;   // rows only from the open rank on
        engine::CCArray* (*materials)(int monsterId, std::map<std::string, int> owned);
        int (*cost)(int monsterId);
        bool (*hasRecord)(int monsterId);
        int* target;
    };
    explicit TransmigrationBaseRowList(const Kind& kind) : m_kind(kind) {}
    ~TransmigrationBaseRowList() override = default;

private:
    // -1 once the kind's first tutorial is done, else the tutorial's step.
    int sortTutorialStep() const;
    // The step that the row building uses: the rebirth tutorial's, -1 for the skill rebirth.
    int buildTutorialStep() const;
    CCSpriteMonsterIcon* makeTutorialIcon(int row);
    void fillMaterials(TransmigrationBaseRow* row, CCSpriteMonsterIcon* icon, int tutorialStep);

    Kind m_kind;
    std::vector<stSortOrderValue> m_sortValues;
    std::map<std::string, int> m_owned;  // inventory id text -> kind id
};
