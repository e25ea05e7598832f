#pragma once
// The rebirth line of one monster as a column of rows, one per kind from the loaded line: the
// kind's icon (a grey silhouette while it was never seen) and the materials its rebirth needs
// with the owned counts; materials the player lacks are darkened. Icon touches reach the
// delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBScenePartsListTransmigrationTreeDelegate {
public:
    virtual ~CCBScenePartsListTransmigrationTreeDelegate() = default;
    virtual void eventTouchBegan(engine::CCObject* object) = 0;
    virtual void eventTouchEnd(engine::CCObject* object) = 0;
    virtual void eventTouchMoved(engine::CCObject* object) = 0;
    virtual void eventLongTimeTouch(engine::CCObject* object) = 0;
};

class CCBScenePartsListTransmigrationTree : public CCBScenePartslListContainer,
                                            public CCBScenePartsListButtonDelegate,
                                            public SpriteButtonDelegate {
public:
    static const char* const kRowPath;  // "interface/sceneparts/CCBScenePartsButtonTransmigration.ccbi"
    static constexpr int kIconTag = 1000;
    // The never-seen silhouette's pieces in the thumbnail holder.
    static constexpr int kSilhouetteTag = 1001;
    static constexpr int kQuestionTag = 1002;
    static constexpr int kRankFrameTag = 1003;

    CCBScenePartsListTransmigrationTree() = default;
    ~CCBScenePartsListTransmigrationTree() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListTransmigrationTree);

    void setDelegate(CCBScenePartsListTransmigrationTreeDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListTransmigrationTreeDelegate* getDelegate() const { return m_delegate; }

    void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuControleEnable(bool) override {}

    void pressedListButton(CCBScenePartsListButton*) override {}
    void thumbnailTapEvent(engine::CCObject*, engine::CCTouch*) {}
    void thumbnailLongTapEvent(engine::CCObject*, engine::CCTouch*) {}
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // Switches whether the rows' icons take taps (the scene locks the list while it animates).
    void setButtonsTouchEnabled(bool enabled);

private:
    CCBScenePartsListButton* rowOf(engine::CCObject* data) const;

    CCBScenePartsListTransmigrationTreeDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationTreeLoader, CCBScenePartsListTransmigrationTree,
                   engine::CCLayerLoader);
