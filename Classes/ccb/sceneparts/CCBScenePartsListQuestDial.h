#pragma once
// The list-container form of the quest dial: rows of quest dial buttons 32 points apart,
// bent along a circle and snapping like the quest menu dial, built from entry dictionaries
// ("index", "id", "state", "stepAnime", "name", "lock_text", "battle", "stamina",
// "completeDate"). The focus reports to a delegate, the rows come in and go out in stages
// with pending counts, and newly released entries open one by one in a step animation.
// Kind 0 quest rows, kind 1 area rows; type 4 time-limited entries.

#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCBAnimationManager.h"

namespace engine {
class CCScrollView;
}
class CCBScenePartsButtonQuestDial;

class CCBScenePartsListQuestDialDelegate {
public:
    virtual ~CCBScenePartsListQuestDialDelegate() = default;
    virtual void changedQuestDialFocus(engine::CCDictionary* entry) = 0;
    virtual void pressedQuestDialButton(engine::CCDictionary* entry) = 0;
    virtual void completedQuestDialMenuOut() = 0;
    virtual void completedQuestDialMenuIn() = 0;
};

class CCBScenePartsListQuestDial : public CCBScenePartslListContainer,
                                   public CCBScenePartsListButtonDelegate,
                                   public engine::CCBAnimationManagerDelegate {
public:
    static constexpr float kRowSpacing = 32.f;
    static constexpr float kBaseHeight = 218.f;
    static constexpr int kTypeTimeLimited = 4;
    static constexpr int kKindQuest = 0;
    static constexpr int kKindArea = 1;

    CCBScenePartsListQuestDial() = default;
    ~CCBScenePartsListQuestDial() override;
    CREATE_FUNC(CCBScenePartsListQuestDial);

    void onEnter() override;
    void onExit() override;

    // The entries the list is built from (retained); copied while a scene layer is set.
    void setEntries(engine::CCArray* entries);
    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void callMenuSceneIn(int mode) override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void callMenuChangeIn(int mode);
    void callMenuChangeOut(int mode, int contentType, int contentKind);
    void menuChangeInAnimetion(engine::CCNode* node, engine::CCObject* data);
    void menuChangeOutAnimetion(engine::CCNode* node, engine::CCObject* data);
    void completedAnimationSequenceNamed(const char* name) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* button) override;

    void myUpdate(float dt);
    void updateScrollview(engine::CCScrollView* view);
    void checkCursor(engine::CCScrollView* view);
    void updateOffset(engine::CCScrollView* view, const engine::CCPoint& centre, float radius);
    void fitScrollView(engine::CCScrollView* view, float y, bool immediate);
    void fitScrollView(engine::CCScrollView* view, CCBScenePartsButtonQuestDial* row, bool immediate);
    void fitScrollView(engine::CCScrollView* view);

    // The id of the entry whose step animation started, or null when none is pending.
    const char* startStepAnimation();
    const char* getTopStepAnimationSerialId() const;
    int getStepAnimationCount() const { return m_stepCount; }
    bool isComplateOpen() const { return true; }

    CCBScenePartsButtonQuestDial* getOpenTopButton() const;
    CCBScenePartsButtonQuestDial* getButtonFromSerialId(const std::string& id) const;
    CCBScenePartsButtonQuestDial* getSelectButton() const;
    CCBScenePartsButtonQuestDial* getIndexButton(int index) const;
    int getForcusMenuIndex() const { return m_focusIndex; }
    int getPendingIn() const { return m_pendingIn; }
    int getPendingOut() const { return m_pendingOut; }

    void setContentType(int type, int kind);
    void setTouchButtonEnabled(bool enabled) { m_touchEnabled = enabled; }
    void setSceneLayer(engine::CCLayer* layer) { m_sceneLayer = layer; }
    void setDelegate(CCBScenePartsListQuestDialDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListQuestDialDelegate* getDelegate() const { return m_delegate; }
    void setAllButtonDisenable(bool disabled);
    void resetContent();
    void setAnimationDelegateNullButtons();

private:
    CCBScenePartsButtonQuestDial* rowAt(unsigned int index) const;
    CCBScenePartsButtonQuestDial* rowOf(engine::CCObject* entry) const;
    CCBScenePartsButtonQuestDial* firstStepRow() const;
    void writeRemainingTime(CCBScenePartsButtonQuestDial* row);
    void countIn();
    void reportMenuIn();
    void reportMenuOut();
    void stepChangeIn(engine::CCObject* entry);
    void stepChangeOut(engine::CCObject* entry);

    engine::CCArray* m_rows = nullptr;     // retained
    engine::CCArray* m_entries = nullptr;  // retained
    engine::CCLayer* m_sceneLayer = nullptr;
    CCBScenePartsListQuestDialDelegate* m_delegate = nullptr;
    engine::CCPoint m_centre{320.f, -90.f};
    float m_radius = 133.f;
    int m_focusIndex = -1;
    bool m_touchEnabled = false;
    int m_contentType = 0;
    int m_contentKind = 0;
    int m_pendingIn = 0;
    int m_pendingOut = 0;
    int m_stepCount = 0;
    int m_stepRow = -1;
};

CCB_DECLARE_LOADER(CCBScenePartsListQuestDialLoader, CCBScenePartsListQuestDial, engine::CCLayerLoader);
