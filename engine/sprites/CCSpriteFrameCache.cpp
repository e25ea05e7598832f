#include "engine/sprites/CCSpriteFrameCache.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCPlistReader.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

namespace {

CCSpriteFrameCache* g_frameCache = nullptr;

// Reads the numbers of "{a,b}" or "{{a,b},{c,d}}": exactly `count` finite numbers, with braces
// balanced and nothing else but commas and spaces between them.
bool parseNumbers(const std::string& text, float* out, int count)
{
    int depth = 0, found = 0;
    const char* p = text.c_str();
    while (*p) {
        char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) {
                return false;
            }
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++p;
        } else {
            if (found == count || depth == 0) {
                return false;
            }
            char* end = nullptr;
            errno = 0;
            double v = std::strtod(p, &end);
            if (end == p || errno != 0 || !std::isfinite(v)) {
                return false;
            }
            out[found++] = static_cast<float>(v);
            p = end;
        }
    }
    return depth == 0 && found == count;
}

bool parsePoint(CCDictionary* d, const char* key, CCPoint* out)
{
    float v[2];
    if (!parseNumbers(d->stringForKey(key), v, 2)) {
        return false;
    }
    *out = CCPoint(v[0], v[1]);
    return true;
}

bool parseSize(CCDictionary* d, const char* key, CCSize* out)
{
    float v[2];
    if (!parseNumbers(d->stringForKey(key), v, 2)) {
        return false;
    }
    *out = CCSize(v[0], v[1]);
    return true;
}

bool parseRect(CCDictionary* d, const char* key, CCRect* out)
{
    float v[4];
    if (!parseNumbers(d->stringForKey(key), v, 4)) {
        return false;
    }
    *out = CCRect(v[0], v[1], v[2], v[3]);
    return true;
}

struct FrameEntry {
    CCRect rect;
    bool rotated = false;
    CCPoint offset;
    CCSize sourceSize;
};

bool readFrameEntry(CCDictionary* d, int format, FrameEntry* e)
{
    switch (format) {
    case 0:
        e->rect = CCRect(float(d->doubleForKey("x")), float(d->doubleForKey("y")), float(d->doubleForKey("width")),
                         float(d->doubleForKey("height")));
        e->offset = CCPoint(float(d->doubleForKey("offsetX")), float(d->doubleForKey("offsetY")));
        e->sourceSize = CCSize(std::abs(float(d->doubleForKey("originalWidth"))),
                               std::abs(float(d->doubleForKey("originalHeight"))));
        return true;
    case 1:
    case 2:
        e->rotated = format == 2 && d->boolForKey("rotated");
        return parseRect(d, "frame", &e->rect) && parsePoint(d, "offset", &e->offset) &&
               parseSize(d, "sourceSize", &e->sourceSize);
    case 3: {
        CCSize spriteSize;
        CCRect textureRect;
        if (!parseSize(d, "spriteSize", &spriteSize) || !parsePoint(d, "spriteOffset", &e->offset) ||
            !parseSize(d, "spriteSourceSize", &e->sourceSize) || !parseRect(d, "textureRect", &textureRect)) {
            return false;
        }
        e->rotated = d->boolForKey("textureRotated");
        e->rect = CCRect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
        return true;
    }
    default:
        return false;
    }
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

CCSpriteFrameCache::CCSpriteFrameCache() : m_frames(new CCDictionary()) {}

CCSpriteFrameCache::~CCSpriteFrameCache() { m_frames->release(); }

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache()
{
    if (!g_frameCache) {
        g_frameCache = new CCSpriteFrameCache();
    }
    return g_frameCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_RELEASE_NULL(g_frameCache); }

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) { addSheet(plist, nullptr); }

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName)
{
    CCTexture2D* texture = textureFileName ? CCTextureCache::sharedTextureCache()->addImage(textureFileName) : nullptr;
    if (!texture) {
        Log::writef(LogLevel::Warn, "engine", "sprite frame cache: cannot load texture \"%s\"",
                    textureFileName ? textureFileName : "");
        return;
    }
    addSheet(plist, texture);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture)
{
    if (texture) {
        addSheet(plist, texture);
    }
}

void CCSpriteFrameCache::addSheet(const char* plist, CCTexture2D* texture)
{
    if (!plist || !*plist) {
        return;
    }
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
    if (m_sheets.count(fullPath)) {
        return;
    }
    auto* sheet = dynamic_cast<CCDictionary*>(CCPlistReader::readFile(plist));
    auto* frames = sheet ? dynamic_cast<CCDictionary*>(sheet->objectForKey("frames")) : nullptr;
    if (!frames) {
        Log::writef(LogLevel::Warn, "engine", "sprite frame cache: cannot read sheet \"%s\"", plist);
        return;
    }
    auto* metadata = dynamic_cast<CCDictionary*>(sheet->objectForKey("metadata"));
    int format = metadata ? metadata->intForKey("format") : 0;
    if (!texture) {
        std::string textureFile = metadata ? metadata->stringForKey("textureFileName") : std::string();
        if (!textureFile.empty()) {
            textureFile = folderOf(fullPath) + textureFile;
        } else {
            textureFile = plist;
            size_t dot = textureFile.find_last_of('.');
            if (dot != std::string::npos && textureFile.find('/', dot) == std::string::npos) {
                textureFile.erase(dot);
            }
            textureFile += ".png";
        }
        texture = CCTextureCache::sharedTextureCache()->addImage(textureFile.c_str());
        if (!texture) {
            Log::writef(LogLevel::Warn, "engine", "sprite frame cache: cannot load texture \"%s\" of \"%s\"",
                        textureFile.c_str(), plist);
            return;
        }
    }
    std::vector<std::string>& added = m_sheets[fullPath];
    addFramesFromDictionary(frames, format, texture, added);
}

void CCSpriteFrameCache::addFramesFromDictionary(CCDictionary* frames, int format, CCTexture2D* texture,
                                                 std::vector<std::string>& added)
{
    if (format < 0 || format > 3) {
        Log::writef(LogLevel::Warn, "engine", "sprite frame cache: unsupported sheet format %d", format);
        return;
    }
    const float directorScale = CCDirector::sharedDirector()->getContentScaleFactor();
    const float scale = directorScale > 0.f ? directorScale : 1.f;
    CCDICT_FOREACH_KEY(frames, name)
    {
        auto* entry = dynamic_cast<CCDictionary*>(frames->objectForKey(name));
        FrameEntry e;
        if (!entry || !readFrameEntry(entry, format, &e)) {
            Log::writef(LogLevel::Warn, "engine", "sprite frame cache: bad frame \"%s\" skipped", name.c_str());
            continue;
        }
        if (m_frames->objectForKey(name)) {
            continue;
        }
        // A sheet counts in its picture's pixels; frames count in points.
        const CCRect rect(e.rect.origin.x / scale, e.rect.origin.y / scale, e.rect.size.width / scale,
                          e.rect.size.height / scale);
        CCSpriteFrame* frame =
            CCSpriteFrame::createWithTexture(texture, rect, e.rotated, CCPoint(e.offset.x / scale, e.offset.y / scale),
                                             CCSize(e.sourceSize.width / scale, e.sourceSize.height / scale));
        m_frames->setObject(frame, name);
        added.push_back(name);
    }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const char* frameName)
{
    if (frame && frameName) {
        m_frames->setObject(frame, frameName);
    }
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name)
{
    return name ? static_cast<CCSpriteFrame*>(m_frames->objectForKey(name)) : nullptr;
}

void CCSpriteFrameCache::removeSpriteFrames()
{
    m_frames->removeAllObjects();
    m_sheets.clear();
}

void CCSpriteFrameCache::forgetFrame(const std::string& name)
{
    m_frames->removeObjectForKey(name);
    // A sheet that lost a frame is read again the next time it is added.
    for (auto it = m_sheets.begin(); it != m_sheets.end();) {
        bool had = false;
        for (const std::string& n : it->second) {
            had = had || n == name;
        }
        it = had ? m_sheets.erase(it) : std::next(it);
    }
}

void CCSpriteFrameCache::removeUnusedSpriteFrames()
{
    for (const std::string& name : std::vector<std::string>(m_frames->keys())) {
        if (m_frames->objectForKey(name)->isSingleReference()) {
            forgetFrame(name);
        }
    }
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* name)
{
    if (name) {
        forgetFrame(name);
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist)
{
    if (!plist) {
        return;
    }
    auto it = m_sheets.find(CCFileUtils::sharedFileUtils()->fullPathForFilename(plist));
    if (it == m_sheets.end()) {
        return;
    }
    std::vector<std::string> names = std::move(it->second);
    m_sheets.erase(it);
    for (const std::string& name : names) {
        m_frames->removeObjectForKey(name);
    }
}

} // namespace engine
