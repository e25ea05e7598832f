#pragma once
// The tutorial's one-party panel for scene files that embed it: five member thumbnails with
// level, HP and MP, the party number and the left and right arrows, which report to the tutorial
// party scene. Empty places show their member text and an empty icon.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/SavePartyData.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class CCBSceneTutorialParty;
class CCSpriteButtonBase;

class CCBScenePartsTutorialPartyPanel : public engine::CCNode, public CCBSceneHandler {
public:
    static constexpr int kPlaceCount = 5;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;

    CCBScenePartsTutorialPartyPanel() = default;
    ~CCBScenePartsTutorialPartyPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPartyPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;

    using engine::CCNode::init;
    // The scene hears the taps; the party-number label shows index + 1.
    void init(const SavePartyData& party, int index, CCBSceneTutorialParty* scene);
    void refresh(const SavePartyData& party);
    // A guide cursor framing the place's thumbnail.
    void addNavigationCursol(int position);
    void setEnabledChangeParty(bool enabled);

    engine::CCNode* getThumbnails() const { return _ccbThumbnails; }
    engine::CCNode* getStatusFrame() const { return _ccbStatusFrame; }
    engine::CCNode* getSkillFrame() const { return _ccbSkillFrame; }
    engine::CCNode* getLevels() const { return _ccbLevels; }
    engine::CCLabelBMFont* getPartyNumber() const { return _ccbLabelPartyNumber; }
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    engine::CCSprite* getMemberText(int position) const;

private:
    void showMember(int position, int inventoryId);
    void showEmpty(int position);
    void placeThumbnail(int position, engine::CCNode* icon);
    void removeStatus(int position);

    CCBSceneTutorialParty* m_scene = nullptr;  // not retained
    bool m_placesTagged = false;

    BoundMembers boundMembers();

    engine::CCNode* _ccbThumbnails = nullptr;  // bound, retained
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyNumber = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCSprite* _ccbMemberText[kPlaceCount] = {};
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPartyPanelLoader, CCBScenePartsTutorialPartyPanel, engine::CCNodeLoader);
