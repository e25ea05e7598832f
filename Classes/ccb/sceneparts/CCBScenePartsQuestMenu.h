#pragma once
// One row of the quest menu dial: an area of a world or a quest of an area. A large face shown
// on the dial's focus line and a small one otherwise; the large face's children are reached by
// tag (0 dial sprite, 1 name, 2 NEW, 3 cleared, 4 campaign or ticket text, 5 difficulty,
// 6 stamina, 9-10 and 11-13 mission icons, 14 number holder, 15 lock). Taps go from the dial
// sprite to the delegate the dial sets.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/SpriteQuestDialDelegate.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsQuestMenu : public CCBSceneLayer, public SpriteQuestDialDelegate {
public:
    static const char* const kFile;
    enum Tag {
        kTagDial = 0,
        kTagName = 1,
        kTagNew = 2,
        kTagClear = 3,
        kTagCampaign = 4,
        kTagDifficult = 5,
        kTagStamina = 6,
        kTagTwoMissionFirst = 9,
        kTagThreeMissionFirst = 11,
        kTagNumber = 14,
        kTagLock = 15,
    };
    static constexpr float kLockShift = 32.f;

    CCBScenePartsQuestMenu() = default;
    ~CCBScenePartsQuestMenu() override;
    CREATE_FUNC(CCBScenePartsQuestMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void setSelect(bool selected);
    bool isSelect() const { return m_selected; }
    void setMenuScale(float scale);
    void runAnimationDefaultTimeline();
    void runAnimationMenuIn();
    void runAnimationMenuOut();
    bool isAnimation() const { return m_animating; }

    // "images/layout/<large>_l.png" on the dial sprite, "images/layout/<small>_s.png" on the
    // small face's picture.
    void setBaseTexture(const std::string& large, const std::string& small);
    void clearMissionIcon();
    void setTwoMissionTexture(const std::string& first, const std::string& second);
    void setThreeMissionTexture(const std::string& first, const std::string& second, const std::string& third);
    void setMenuText(const std::string& text);
    void setNewVisible(bool visible);
    void setClearVisible(bool visible);
    // Shows the text and moves it 10 points right (x cut to whole points first).
    void setCampaignText(const std::string& text);
    void setDifficult(int difficulty);
    void setUseStamina(int stamina);
    void setSpriteTouchEnable(bool enable);
    void setDelegate(SpriteQuestDialDelegate* delegate);
    // A ticket area that is not open: name and difficulty grey.
    void setMenuTextTicketQuest();
    // An opened ticket area: name and difficulty white, the text on tag 4 (visibility kept).
    void setMenuTextTicketQuestOpen(const std::string& text);
    // The lock shows while not open and the name sits 32 points right of its place meanwhile;
    // nothing without a lock child.
    void setMenuLockTicketQuest(bool open);
    // The area and quest numbers in digit pictures in the number holder; the name moves right
    // by their width. -1 is an absent number.
    void setNoText(bool questRow, int areaNo, int questNo);

    int m_id = -1;
    std::string m_menuText;
    std::string m_locationId;

    BoundMembers boundMembers();

    engine::CCNode* _offsetNode = nullptr;  // members, retained
    engine::CCNode* _ccbLargeNode = nullptr;
    engine::CCNode* _ccbSmallNode = nullptr;
    engine::CCSprite* _ccbMissionIcon2First = nullptr;
    engine::CCSprite* _ccbMissionIcon2Second = nullptr;
    engine::CCSprite* _ccbMissionIcon3First = nullptr;
    engine::CCSprite* _ccbMissionIcon3Second = nullptr;
    engine::CCSprite* _ccbMissionIcon3Third = nullptr;
    engine::CCSprite* _ccbMissionIconLock = nullptr;

private:
    engine::CCNode* large(int tag) const;
    void setMissionIcons(int firstTag, const std::vector<std::string>& names);
    void colourTicketTexts(unsigned char grey);

    bool m_selected = false;
    bool m_animating = false;
};

CCB_DECLARE_LOADER(CCBScenePartsQuestMenuLoader, CCBScenePartsQuestMenu, engine::CCLayerLoader);
