#pragma once
// The area enemy viewer's list: one text row per entry of the level shown, from the top down,
// 60 points apart. An entry with a title is a list item ("islist" 1), one with only a
// subtitle a heading ("islist" 0); an entry with neither takes no row. Rows are reused across
// reloads and presses go to the delegate.

#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCBAnimationManager.h"

class CCBScenePartsListViewAreaEnemyDelegate {
public:
    virtual ~CCBScenePartsListViewAreaEnemyDelegate() = default;
    virtual void pressedListButton(CCBScenePartsListButton* row) { (void)row; }
};

class CCBScenePartsListViewAreaEnemy : public CCBScenePartslListContainer,
                                       public CCBScenePartsListButtonDelegate,
                                       public engine::CCBAnimationManagerDelegate {
public:
    static const char* const kRowFile;
    static constexpr float kRowHeight = 60.f;

    CCBScenePartsListViewAreaEnemy() = default;
    ~CCBScenePartsListViewAreaEnemy() override = default;
    CREATE_FUNC(CCBScenePartsListViewAreaEnemy);

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}
    void completedAnimationSequenceNamed(const char*) override {}
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* row) override;

    void setDelegate(CCBScenePartsListViewAreaEnemyDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListViewAreaEnemyDelegate* getDelegate() const { return m_delegate; }

private:
    CCBScenePartsListViewAreaEnemyDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListViewAreaEnemyLoader, CCBScenePartsListViewAreaEnemy, engine::CCLayerLoader);
