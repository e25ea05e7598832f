#pragma once
// The party and target icon of the quest map and the battles: the monster's picture with,
// above it, the frame of the icon's ICON_FLAME value (one shown at a time) and a dark mask
// (child tag 9). Selected, it stands 10 points above its rest position.

#include <string>

#include "sprite/CCSpriteButtonBase.h"

// The frames of a battle icon: commands and the four AI tactics.
enum ICON_FLAME {
    kIconFlameNone = -1,
    kIconFlameAttack = 2,
    kIconFlameSkill = 3,
    kIconFlameDefence = 4,
    kIconFlameTactic0 = 5,
    kIconFlameTactic2 = 6,
    kIconFlameTactic3 = 7,
    kIconFlameTactic1 = 8,
};

class CCSpriteQuestIcon : public CCSpriteButtonBase {
public:
    static const int kMaskTag = 9;
    static const int kPictureTag = 9300;
    static const int kFrameTagBase = 9310;  // plus the frame value
    static constexpr float kSelectedRise = 10.f;
    static const char* const kFramePicture;  // "images/icon/monster/icon_act_%02d_a.png"
    static const char* const kTargetFrame;

    CCSpriteQuestIcon() = default;
    ~CCSpriteQuestIcon() override = default;
    CREATE_FUNC(CCSpriteQuestIcon);

    // Adds the picture; the icon takes its size. False when it cannot be loaded.
    bool initialize(const std::string& picture);
    // The target form: the picture in the icon frame.
    bool initializeTargetIcon(const std::string& picture);

    void masked(bool on);
    void setMask() { masked(true); }
    bool isMasked() const;
    void selected();
    void unSelected();
    bool isSelected() const { return m_selected; }
    const engine::CCPoint& getBasePosition() const { return m_basePosition; }
    // Darkened (true) or in its own colours.
    void changeColor(bool dark);
    // Shows only the frame of the value (adding it the first time); kIconFlameNone shows none.
    void setFlame(int flame, bool personal);
    int getFlame() const { return m_flame; }
    void resetTensionFlame() { setFlame(kIconFlameNone, false); }
    // Puts the frames back above the picture.
    void sortZ();

    engine::CCSprite* getPicture() const { return m_picture; }
    engine::CCNode* getFrameNode(int flame) const;

private:
    engine::CCSprite* m_picture = nullptr;  // child
    int m_flame = kIconFlameNone;
    bool m_selected = false;
    engine::CCPoint m_basePosition;
};

CCB_DECLARE_LOADER(CCSpriteQuestIconLoader, CCSpriteQuestIcon, engine::CCSpriteLoader);
