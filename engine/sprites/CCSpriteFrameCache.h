#pragma once
// The shared sprite-frame cache: frames by name, loaded from sheet property lists (formats 1 to
// 3: a "frames" dictionary of frame, offset, rotated and source size entries, and "metadata"
// with the format and the texture file name).

#include <map>
#include <string>
#include <vector>

#include "engine/base/CCDictionary.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // The sheet's texture is metadata's textureFileName beside the sheet, else the sheet's
    // name with ".png". A sheet already loaded is not read again; frames already cached under a
    // name are kept. Nothing is added when the sheet or its texture cannot be loaded.
    void addSpriteFramesWithFile(const char* plist);
    void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    void addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
    void addSpriteFrame(CCSpriteFrame* frame, const char* frameName);

    // Null when no frame has that name.
    CCSpriteFrame* spriteFrameByName(const char* name);

    void removeSpriteFrames();
    // Drops the frames nothing but the cache holds; a sheet that lost frames may be read again.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const char* name);
    // Drops the frames the sheet added.
    void removeSpriteFramesFromFile(const char* plist);

    unsigned int getSpriteFrameCount() const { return m_frames->count(); }

private:
    CCSpriteFrameCache();
    ~CCSpriteFrameCache() override;
    void addSheet(const char* plist, CCTexture2D* texture);
    void addFramesFromDictionary(CCDictionary* frames, int format, CCTexture2D* texture,
                                 std::vector<std::string>& added);
    void forgetFrame(const std::string& name);

    CCDictionary* m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets;  // full path -> frame names it added
};

} // namespace engine
