#pragma once
// Puts a picture file on an existing sprite: its texture (through the texture cache) and its
// full size as the texture rectangle. A missing picture leaves the sprite as it was.

namespace engine {
class CCSprite;
}

bool setSpritePicture(engine::CCSprite* sprite, const char* file);
