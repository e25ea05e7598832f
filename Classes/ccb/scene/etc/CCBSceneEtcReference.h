#pragma once
// Monster album: the icon list of every monster kind, sorted by the album's sort target (a
// toggle or the sort dialog, by the list-arrangement option). A seen monster opens its library
// page, which leads back here to the offset the list had.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "engine/base/CCGeometry.h"

namespace engine {
class CCDictionary;
}
class CCBScenePartsListEtcReference;

class CCBSceneEtcReference : public CCBSceneIconList {
public:
    static constexpr const char* kFile = "CCBSceneEtcReference.ccbi";

    CCBSceneEtcReference() = default;
    ~CCBSceneEtcReference() override;
    CREATE_FUNC(CCBSceneEtcReference);

    // Set while a monster's page was opened from here, and the list offset at that moment.
    static bool m_bPopFlag;
    static engine::CCPoint m_ContentOffset;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    engine::CCNode* getScrollView() override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // Leaves once for the file after "SceneOut" ("SceneOutQuest" for the quest scene).
    void setSceneOut(const char* file);
    // A footer press: leaves once for its file.
    void changeScene(const char* file);

    CCBScenePartsListEtcReference* getList() const { return _ccbScrollView; }
    engine::CCDictionary* getStatusParameter() const { return m_statusParameter; }
    bool isLeaving() const { return m_leaving; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    // Opens the library page of the icon's monster.
    void popInThumbnailFromThumbnailSprite(engine::CCObject* icon);

    BoundMembers boundMembers();

    // The caption, the scroll bar and the status parameter are the base's.
    CCBScenePartsListEtcReference* _ccbScrollView = nullptr;  // bound, retained
    bool m_leaving = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBSceneEtcReferenceLoader, CCBSceneEtcReference, engine::CCLayerLoader);
