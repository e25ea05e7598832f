#pragma once
// The small icon of a monster that joined the party: the monster's picture (z 1, tag 10) on a
// grey base with the small frame above it (z 2).

#include <string>

#include "engine/sprites/CCSprite.h"

class CCSpriteFellowIcon : public engine::CCSprite {
public:
    static const int kPictureTag = 10;
    static const int kFrameTag = 11;
    static const char* const kBase;
    static const char* const kFrame;

    CCSpriteFellowIcon() = default;
    ~CCSpriteFellowIcon() override = default;
    CREATE_FUNC(CCSpriteFellowIcon);

    // Replaces what an earlier call built; false (unchanged) when the monster's picture
    // cannot be loaded.
    bool initialize(const std::string& picture);
};
