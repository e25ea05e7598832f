#pragma once
// The other-menu list: sixteen fixed entries, one cached row each, reused by every rebuild.
// The invite and code-input entries are disabled on a staging server or when the server
// switched invites off.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCArray;
}
class CCBScenePartsButtonEtc;

class CCBScenePartsListEtcDelegate {
public:
    virtual ~CCBScenePartsListEtcDelegate() = default;
    virtual void focusDialMenu(engine::CCDictionary*) {}
    virtual void selectDialMenu(engine::CCDictionary*) {}
    virtual void pressedListButton(CCBScenePartsListButton*) {}
};

class CCBScenePartsListEtc : public CCBScenePartslListContainer,
                             public CCBScenePartsListButtonDelegate,
                             public engine::CCBAnimationManagerDelegate {
public:
    static constexpr int kEntryCount = 16;
    static constexpr int kInviteEntry = 4;
    static constexpr int kCodeInputEntry = 12;

    CCBScenePartsListEtc() = default;
    ~CCBScenePartsListEtc() override;
    CREATE_FUNC(CCBScenePartsListEtc);

    // Not retained.
    void setDelegate(CCBScenePartsListEtcDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListEtcDelegate* getDelegate() const { return m_delegate; }
    // Enables or disables the control of every cached row.
    void setMenuControlEnable(bool enabled);
    CCBScenePartsButtonEtc* getRow(int index) const;

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}
    void completedAnimationSequenceNamed(const char*) override {}

    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

    // The spacing of the rows: 64 on a 480-high design, else 57.
    static float rowSpacing();

private:
    engine::CCArray* m_rows = nullptr;  // retained, the cached rows in entry order
    CCBScenePartsListEtcDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcLoader, CCBScenePartsListEtc, engine::CCLayerLoader);
