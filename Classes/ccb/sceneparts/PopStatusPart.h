#pragma once
// The shared form of the status pop-ups: a node read from its own scene file and held by a
// scene, which fills it, runs its "ScenePopIn" / "ScenePopOut" timelines and decides what each
// button means. The pop-up takes the timeline manager the reader left in it on entry and lets
// it go on exit; its members are bound by name and kind from one table per class. With a
// delegate, presses reach it only while the pop-up is enabled; timeline ends always do.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/MasterLeaderSkillData.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
struct MasterLeaderSkillData;
class MonsterParameter;

class PopStatusPart : public engine::CCNode, public CCBSceneHandler {
public:
    void onEnter() override;
    void onExit() override;
    // Binds the members of memberSlots() by name and kind.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // The skill's name, or "" for an id of 0 or less.
    static std::string getTokugiName(int skillId);
    // Runs one of the pop-up's own timelines through the manager its file left in it; nothing
    // without one.
    void playPopTimeline(const char* name);

protected:
    // The class's bindable members; each class releases its own in its destructor.
    virtual BoundMembers memberSlots() { return {}; }
    // The six parameter labels "_ccbLabelHp" to "_ccbLabelInt" and the four skill lines
    // "_ccbLabelTokugi1" / "_ccbLabelTokugiIcon1" to 4, as the friend pop-ups name them.
    static void addParamAndSkillSlots(BoundMembers& slots, engine::CCLabelBMFont* (&params)[6],
                                      engine::CCLabelBMFont* (&names)[4], engine::CCSprite* (&icons)[4]);

    // Null-safe fills of bound members.
    static void setText(engine::CCLabelBMFont* label, const std::string& text);
    static void setNumber(engine::CCLabelBMFont* label, int value);  // "%d"
    // Removes the holder's child of that tag (cleaned up) and adds the node there at z 0.
    static void replaceChild(engine::CCNode* holder, int tag, engine::CCNode* node);
    static std::string messageLabel(const char* key);  // "" when the table has none
    // The skill's type picture "images/layout/icon_tokugi_%d.png" of its bg_color, shown; the
    // icon hidden when the skill is not in the master data. True when found.
    static bool setSkillIcon(engine::CCSprite* icon, int skillId);
    // Skill names and type icons 1 to 4 of the monster; true when any of its skills is found.
    static bool fillSkillLines(engine::CCLabelBMFont* const names[4], engine::CCSprite* const icons[4],
                               MonsterParameter& monster);
    // The level as "%d", or at the maximum the text of the key in yellow; the number in white.
    static void setLevelText(engine::CCLabelBMFont* label, MonsterParameter& monster, const char* maxKey);
    static std::string nameOf(MonsterParameter& monster);
    // The family picture of a target select type (0 every family, 1 to 9 one) as the icon's
    // frame; false (nothing set) for any other type.
    static bool setFamilyIcon(engine::CCSprite* icon, int targetSelectType);
    // The leader skill of a monster kind's master record; false when the kind or skill is missing.
    static bool readLeaderSkill(int serialId, MasterLeaderSkillData* out);
    // "images/icon/status/family_*.png" by type; "" outside 0 to 9.
    static std::string familyPicture(int targetSelectType);
    // The tutorial cursor read from its file onto the button, centred on its size and framing it
    // with 3 points to spare on each side. Null when the file has no cursor.
    static engine::CCNode* addCursorTo(engine::CCNode* button, const engine::CCSize& size, int zOrder, int tag);
    static void playSE(const char* cue);
};

// The pattern with a delegate (not owned) and the enabled flag, over a part of that shape.
template <class Delegate, class Base = PopStatusPart>
class PopDelegatePart : public Base {
public:
    virtual Delegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

protected:
    void forwardPress(void (Delegate::*op)(engine::CCObject*, engine::CCControlEvent), engine::CCObject* sender,
                      engine::CCControlEvent event)
    {
        if (m_delegate && m_enabled) {
            (m_delegate->*op)(sender, event);
        }
    }
    void forwardCompletion(void (Delegate::*op)(const char*), const char* name)
    {
        this->CCBSceneHandler::completedAnimationSequenceNamed(name);
        if (m_delegate) {
            (m_delegate->*op)(name);
        }
    }

    Delegate* m_delegate = nullptr;
    bool m_enabled = true;
};
