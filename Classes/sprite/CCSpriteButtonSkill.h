#pragma once
// A skill button of the command windows: the skill's picture (by its "bg_color") with its name
// and MP cost. The normal form is the main window's, the small form the second window's; a
// button that cannot be used shows the blank picture. Reports through SpriteButtonDelegate.

#include <string>

#include "data/MasterSkillData.h"
#include "sprite/CCSpriteButtonBase.h"

namespace engine {
class CCLabelTTF;
}

class CCSpriteButtonSkill : public CCSpriteButtonBase {
public:
    enum State { kStateNormal = 0, kStateLackingMp = 2 };
    static const int kNameTag = 9400;
    static const int kCostTag = 9401;

    CCSpriteButtonSkill() = default;
    ~CCSpriteButtonSkill() override = default;
    CREATE_FUNC(CCSpriteButtonSkill);

    // The quest-map form: the given picture, the record's name and the cost. False (nothing
    // shown) when the picture cannot be loaded.
    bool initializeButton(const std::string& picture, const MasterSkillData& skill, bool enabled, int option,
                          int cost, int state);
    // The battle forms, from the prepared skill; the picture is blank when not enabled.
    bool initializeNormalButton(int skillId, bool enabled, int cost, int useType);
    bool initializeSmallButton(int skillId, bool enabled, int cost, int useType);

    // Takes touches and shows its own colours when enabled; greyed and untouchable otherwise.
    virtual void setEnabled(bool enabled);
    bool getEnabled() const { return m_enabled; }

    int getSkillId() const { return m_skillId; }
    int getCost() const { return m_cost; }
    int getUseType() const { return m_useType; }
    int getState() const { return m_state; }
    bool isSmall() const { return m_small; }
    const std::string& getSkillName() const { return m_skillName; }

    // "images/button/button_tokugi_%d.png" (normal) or "button_tokugi_s_%d.png" (small) of
    // the colour; blank: "button_tokugi_blank_%d.png" of the colour's tens plus 1, or
    // "button_tokugi_blank_s_%d%d.png" of the tens and 1.
    static std::string picture(int bgColor, bool small, bool blank);

protected:
    // Shows the skill of the id in the given size; the picture usable or blank.
    bool initializeSkill(int skillId, bool small, bool usableLook, int cost);
    // Switches between the usable and the blank picture of the skill.
    bool showLook(bool usableLook);

private:
    bool initializeBattleButton(int skillId, bool small, bool enabled, int cost, int useType);
    bool showSkill(const std::string& picture, const std::string& name, int cost);
    engine::CCLabelTTF* label(int tag, float fontSize);

    int m_skillId = 0;
    int m_bgColor = 1;
    int m_cost = 0;
    int m_useType = 0;
    int m_state = kStateNormal;
    int m_option = 0;
    bool m_enabled = true;
    bool m_small = false;
    std::string m_skillName;
};
