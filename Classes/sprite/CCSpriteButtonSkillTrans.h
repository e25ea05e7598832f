#pragma once
// The skill picker of the rebirth screen: a small skill button that is either usable (not
// picked) or picked (blank picture). A touch that ends on it flips the two before the delegate
// hears the end, unless switched off; it may carry a choice number badge and the inherited mark.

#include "sprite/CCSpriteButtonSkill.h"

class CCSpriteButtonSkillTrans : public CCSpriteButtonSkill {
public:
    static const int kNumberTag = 9410;
    static const int kSucceedTag = 9411;
    static const char* const kNumberPicture;   // "images/layout/thmb_count_%02d.png"
    static const char* const kSucceedPicture;  // the inherited mark

    CCSpriteButtonSkillTrans() = default;
    ~CCSpriteButtonSkillTrans() override = default;
    CREATE_FUNC(CCSpriteButtonSkillTrans);

    // The small form of the skill (its name, no cost), usable or picked. False when its picture
    // cannot be loaded.
    bool initializeSSmallButton(int skillId, bool usable);

    // The choice number badge (replacing one shown before); removeNumber takes it away.
    void setNumber(int number);
    void removeNumber();
    // The mark of a skill the reborn monster inherits.
    void setSucceed();

    bool isUsable() const { return m_usable; }
    // Flips the picture and the usable state.
    void changeButtonImage();
    void setChangeSpriteOnTouch(bool change) { m_changeSpriteOnTouch = change; }
    bool getChangeSpriteOnTouch() const { return m_changeSpriteOnTouch; }

protected:
    void reportEnded(engine::CCTouch* touch) override;

private:
    void addMark(int tag, const std::string& file, const engine::CCPoint& position);

    bool m_usable = true;
    bool m_changeSpriteOnTouch = true;
};
