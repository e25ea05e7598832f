#pragma once
// The container of a vertical row list built from data: the scroll view's content node. A
// reload runs the build steps in a fixed order and subclasses fill in each step; the rows'
// in, out and idle timelines run at once (mode 0) or 0.03 s apart (mode 1). By convention each
// content element is a dictionary whose "index" is the row number, and the row's cell is the
// child tagged with that number.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/ListColorProtocol.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCScrollView;
}
class CharacterParameter;
class MonsterParameter;

struct FriendOrderValueButtonList {
    int index;
    int favorite;
    int active;
    int registered;
    int rank;
    int level;
};

struct FriendHelpOrderValueButtonList {
    int index;
    int favorite;
    int active;
    int level;
    int monsterType;
    int rarity;
    int attribute;  // 100 minus the attribute
    int maxHP;
    int maxMP;
    int attack;
    int defense;
    int speed;
    int intelli;
};

// Field 0 is the index; sort keys number the fields after it from 0 (favourite).
struct SortOrderValueButtonList {
    int value[13];
};

class CCBScenePartslListContainer : public ListColorProtocol<engine::CCLayer>,
                                    public engine::CCBMemberVariableAssigner {
public:
    CCBScenePartslListContainer() = default;
    ~CCBScenePartslListContainer() override;
    CREATE_FUNC(CCBScenePartslListContainer);

    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }

    // Row timelines; node is the container, data the row's content element.
    virtual void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data);
    virtual void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data);
    virtual void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data);
    // Rebuilds the list: new content, contentMakeData, count, scroll view, reloadContentSize,
    // createAllCell, setInitOffset.
    virtual void reloadContainer();
    virtual int getButtonNum() const { return m_buttonNum; }
    virtual void callMenuSceneIdle();
    virtual void callMenuSceneIn(int mode);
    virtual void callMenuSceneOut(int mode);
    virtual void contentMakeData() {}
    virtual void reloadContentSize() {}
    virtual int getContentCount() const;
    // Shows the top of the content.
    virtual void setInitOffset();
    virtual void createAllCell() {}
    virtual void menuControleEnable(bool) {}

    engine::CCArray* getContentData() const { return m_contentData; }
    engine::CCScrollView* getScrollView() const { return m_scrollView; }

    static FriendOrderValueButtonList calcSortOrder(engine::CCDictionary* dict, MonsterParameter* monster, int index);
    static FriendHelpOrderValueButtonList calcHelpSortOrder(engine::CCDictionary* dict, MonsterParameter* monster,
                                                            int index);
    static SortOrderValueButtonList calcSortOrder(engine::CCDictionary* dict, CharacterParameter* chara, int index);
    // Whether a comes before b under the key (2 and 3 ascending, the others descending).
    static bool sortOderPriorityCheck(const SortOrderValueButtonList& a, const SortOrderValueButtonList& b, int key);
    // A new character view of the saved record the dictionary describes; the caller owns it.
    static CharacterParameter* getCharacterParameterFromLeaderData(engine::CCDictionary* dict);

    static int g_SortTargetButtonList;
    static int g_FriendTargetButtonList;

protected:
    engine::CCArray* m_contentData = nullptr;      // owned
    engine::CCScrollView* m_scrollView = nullptr;  // the parent at the last reload
    int m_buttonNum = 0;

    // The reload of lists that reuse their rows: the content array is kept and emptied, and
    // the offset is set before the rows are built.
    void reloadKeepingRows();

    using RowAnimation = void (CCBScenePartslListContainer::*)(engine::CCNode*, engine::CCObject*);
    void forEachRow(RowAnimation animation);
    // Mode 0 at once, mode 1 through steps that each hold their element (a reload during the
    // sequence frees nothing it calls with).
    void runRows(int mode, RowAnimation animation, engine::SEL_CallFuncO step);

private:
    // Empties (or makes) the content array, refills it, counts the rows, takes the scroll
    // view and sizes the content.
    void remakeContent();
    void staggeredIn(engine::CCObject* element);
    void staggeredOut(engine::CCObject* element);
};

CCB_DECLARE_LOADER(CCBScenePartslListContainerLoader, CCBScenePartslListContainer, engine::CCLayerLoader);

// Whether a comes first: by g_SortTargetButtonList, then keys 3, 9, 10, 11, then the larger index.
bool compare(const SortOrderValueButtonList& a, const SortOrderValueButtonList& b);
