#pragma once
// The scrolling grid of monster icons behind the monster-choosing screens. initList builds one
// icon per entry of the list kind (100 to 1900), gives each a sort record and places them five
// to a row. Its sort mode says which saved sort target of the option record applies to it: 3
// power-up material, 4 selling, 5 reference and library, -1 none, any other the general
// monster sort. Multi-pick scenes mark up to five picks with numbered count sprites.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCSpriteMonsterIcon;
struct savemonsterdata;
namespace engine {
class CCArray;
class CCSprite;
}

// One icon's sort record: the key is the icon's tag, the values are indexed by sort target and
// larger values come first.
struct stSortOrderValue {
    static constexpr int kValueCount = 14;
    int key = 0;
    int reserved = 0;
    int value[kValueCount] = {};
};

class CCBScenePartsIconListView : public CCBScenePartsListScrollView {
public:
    static constexpr int kColumns = 5;
    static constexpr int kPickLimit = 5;
    static constexpr int kCountSpriteTag = -100;
    static constexpr int kMapLabelTag = 18;
    static constexpr int kMapSpriteTag = 7;
    static constexpr int kMapNewTag = 14;

    CCBScenePartsIconListView() = default;
    ~CCBScenePartsIconListView() override;
    CREATE_FUNC(CCBScenePartsIconListView);

    // Builds, decorates and sorts the icons of the list kind. The delegate gets the icons'
    // presses when it is a sprite-button delegate.
    void initList(engine::CCObject* delegate, bool remove, int sortMode, int kind);
    void createList(engine::CCObject* delegate, bool remove, int kind);

    // Hooks that subclasses use to mark, lock or decorate icons.
    virtual void setIconParts() {}
    virtual void setPvpIconParts() {}
    virtual void setIconParts_forTransmigration() {}
    virtual void setIconParts_forTransmigrationSkill() {}

    virtual int getSortTargetMode() const { return m_sortTargetMode; }
    void setSortTargetMode(int mode) { m_sortTargetMode = mode; }
    virtual engine::CCSprite* createCountSprite(int number);
    virtual bool getRemoveList() const { return m_remove; }
    virtual int getRarity() const { return m_rarity; }
    virtual void setRarity(int rarity) { m_rarity = rarity; }

    int getListKind() const { return m_listKind; }
    int getIconCount() const { return m_iconCount; }
    int getRowCount() const { return m_rowCount; }
    const std::vector<int>& getPickList() const { return m_picks; }

    engine::CCArray* getThumbnailList() const;
    CCSpriteMonsterIcon* getThumbnailByTag(int tag) const;
    // The tag of the icon that shows that owned monster; -1 when none does.
    int getTagByInventoryId(int inventoryId) const;

    // Appends the pick (nothing once five are held; -1 is no icon and is ignored) and marks
    // its icon with the new pick count.
    void addThumbnailCountSprite(int tag, bool playSound);
    void removeThumbnailCountSprite(int tag);
    // Renumbers the picks from 1 in pick order; the other selectable icons lighten while
    // picks are left and darken once the limit is reached.
    void refreshThumbnailCountSprite();
    // A chosen icon: the badge of its place, grey with its black layer; unmarkPicked undoes it.
    void markPicked(CCSpriteMonsterIcon* icon, int number);
    void unmarkPicked(CCSpriteMonsterIcon* icon);
    // The selectable icons without a badge: grey with the black layer when full, else white.
    void shadeUnpicked(bool full);

    static bool isMaxLevel(const savemonsterdata& monster);
    static bool isMaxSkillLevel(const savemonsterdata& monster);
    static bool isSameSkill(const savemonsterdata& a, const savemonsterdata& b);
    static bool isPvpPartyMember_(int inventoryId);

    void setTouchEnabled(bool enabled) override;

    // ---- Sorting ----
    // The saved target of the view's sort mode (0 for mode -1).
    int getSavedSortTarget() const;
    void sortList();
    void sortList(int target);
    // Sorts, then stores the target as the saved one of the sort mode (nothing for mode -1)
    // and saves the option record and the save data.
    void selectSortList(int target);
    // The target after the saved one, wrapping per sort mode; sorted, stored and saved.
    int toggleList();
    void sortListTransmigrationMat() { sortListTransmigrationMat(1); }
    void sortListTransmigrationMat(int target);
    void sortListExtraMap();
    void sortListExtraMap(int target);
    void selectExtMapSortList(int target);
    int toggleListExtraMap();
    // Sets the favourite mark of the icon and its record's favourite value; the caller sorts.
    void setSortValueFavorite(bool favorite, int tag);

    static int getStyleFromTarget(int target);
    static int getStyleFromTargetPowerUpMat(int target);
    static int getStyleFromTargetMonsterSell(int target);
    static int getStyleFromTargetEtcRef(int target);

    // A hook for subclasses that filter the list by the refinement target.
    virtual void refinementList(int target) { (void)target; }
    void selectRefinementList(int target);
    // The next refinement target (0 -> 1 -> ... -> 6 -> 0, larger values kept), stored; returns it.
    int toggleRefinementList();

    // ---- Sort records ----
    stSortOrderValue calcSortOrder(CCSpriteMonsterIcon* icon, int key) const;
    // The general record as a list of that kind makes it (the row lists of the rebirth bases).
    static stSortOrderValue calcSortOrder(CCSpriteMonsterIcon* icon, int key, int listKind);
    stSortOrderValue calcSortOrderForPowerUpMatList(CCSpriteMonsterIcon* icon, int key) const;
    stSortOrderValue calcSortOrderForMonsterSellList(CCSpriteMonsterIcon* icon, int key) const;
    stSortOrderValue calcSortOrderForEtcRefList(CCSpriteMonsterIcon* icon, int key) const;
    stSortOrderValue calcSortOrderForExtMapList(CCSpriteMonsterIcon* icon, int key) const;
    stSortOrderValue calcSortOrderForTutorialTransmigration(CCSpriteMonsterIcon* icon, int key) const;
    static stSortOrderValue calcSortOrderForWarriorList(int key);

    static bool sort_compare(const stSortOrderValue& a, const stSortOrderValue& b);
    // Sorts the records for the monster sort target, as the grid sorts its icons.
    static void sortRecords(std::vector<stSortOrderValue>& values, int target);
    static bool sort_compare_extra_map(const stSortOrderValue& a, const stSortOrderValue& b);

protected:
    engine::CCNode* contentNode() const { return m_content; }

private:
    void addOwnedMonsters(engine::CCObject* delegate, int kind, int& index);
    void addPowerUpTutorialIcons(int ownedCount);
    void addRebirthTutorialIcons(engine::CCObject* delegate, int& index);
    void addMasterMonsters(engine::CCObject* delegate, int kind, int& index);
    void addMagicMaps(engine::CCObject* delegate, int& index);
    void addEmptySlots(engine::CCObject* delegate, int& index);
    // Into the type-8 group when the icon's monster type is 8, else into the given group.
    void record(std::vector<stSortOrderValue>& group, CCSpriteMonsterIcon* icon, const stSortOrderValue& value);
    // The party and slot additions of the general builder for the list kind.
    static int partyBonus(CCSpriteMonsterIcon* icon, int listKind);
    static bool isPowerUpTutorial();
    static void finishRecord(stSortOrderValue& value, CCSpriteMonsterIcon* icon, int bonus, int listKind);
    void placeSequence(const std::vector<const stSortOrderValue*>& sequence, int style, bool setStyle, int rowStep);

    int m_sortTargetMode = -1;
    int m_listKind = 0;
    bool m_remove = false;
    bool m_keepCreationOrder = false;
    int m_iconCount = 0;
    int m_rowCount = 0;
    int m_rarity = 0;
    engine::CCNode* m_content = nullptr;
    std::vector<int> m_picks;
    std::vector<stSortOrderValue> m_main;
    std::vector<stSortOrderValue> m_type8;
    std::vector<stSortOrderValue> m_empty;
    std::vector<stSortOrderValue> m_tutorial;
    std::vector<stSortOrderValue> m_extraMap;
    engine::CCSprite* m_rarityPicture = nullptr;  // retained
};
