#include <gtest/gtest.h>

#include "support/ResourceTest.h"
#include "support/TestImages.h"
#include "support/TestLog.h"

using namespace engine;
using testing_support::jpegBytes;
using testing_support::pngBytes;

namespace {

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool ok;
    unsigned int width, height;
};

std::string withByte(std::string s, size_t at, char c)
{
    s[at] = c;
    return s;
}

// A JPEG whose frame header comes after fill bytes, a restart marker and a comment.
std::string jpegWithDetours()
{
    std::string s("\xFF\xD8\xFF\xFF\xD0\xFF\xFE\x00\x04hi", 11);
    std::string frame = jpegBytes(33, 44).substr(2);
    return s + frame;
}

class TextureCacheTest : public testing_support::ResourceTest {
protected:
    CCTextureCache* cache() { return CCTextureCache::sharedTextureCache(); }
};

} // namespace

TEST(ImageHeader, SizesComeFromPngAndJpegHeadersAndAnythingElseFails)
{
    const std::string png = pngBytes(640, 200);
    const std::string jpeg = jpegBytes(320, 480);
    const HeaderCase cases[] = {
        {"png", png, true, 640, 200},
        {"jpeg", jpeg, true, 320, 480},
        {"jpeg after fill bytes, restart marker and comment", jpegWithDetours(), true, 33, 44},
        {"progressive jpeg", withByte(jpeg, 21, '\xC2'), true, 320, 480},
        {"empty", "", false, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", false, 0, 0},
        {"png cut inside IHDR", png.substr(0, 23), false, 0, 0},
        {"png without IHDR first", withByte(png, 12, 'X'), false, 0, 0},
        {"png of zero width", pngBytes(0, 5), false, 0, 0},
        {"jpeg of zero height", jpegBytes(5, 0), false, 0, 0},
        {"jpeg scan before frame header", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6) + jpeg.substr(2), false, 0, 0},
        {"jpeg segment longer than file", std::string("\xFF\xD8\xFF\xE0\x7F\xFF\x00", 7), false, 0, 0},
        {"jpeg cut inside frame header", jpeg.substr(0, 25), false, 0, 0},
        {"jpeg without marker", std::string("\xFF\xD8\x00\x00", 4), false, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        CCImage image;
        EXPECT_EQ(image.initWithImageData(c.bytes.data(), c.bytes.size()), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(image.getWidth(), c.width) << c.name;
            EXPECT_EQ(image.getHeight(), c.height) << c.name;
        }
    }
}

TEST_F(TextureCacheTest, PicturesLoadOnceUnderTheirFullPathAndFailuresGiveNone)
{
    res.write("images/a.png", pngBytes(64, 32));
    res.write("images/b.jpg", jpegBytes(10, 20));
    res.write("images/c.png", "not a picture");
    CCTexture2D* a = cache()->addImage("images/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPath(), res.file("images/a.png"));
    EXPECT_EQ(a->getContentSize(), CCSize(64, 32));
    EXPECT_EQ(cache()->addImage("images/a.png"), a);
    EXPECT_EQ(cache()->textureForKey("images/a.png"), a);
    EXPECT_EQ(cache()->textureForKey(res.file("images/a.png").c_str()), a);
    ASSERT_NE(cache()->addImage("images/b.jpg"), nullptr);
    EXPECT_EQ(cache()->addImage("images/b.jpg")->getPixelsHigh(), 20u);

    testing_support::ScopedLogCapture log;
    EXPECT_EQ(cache()->addImage("images/missing.png"), nullptr);
    EXPECT_TRUE(log.contains("cannot load \"images/missing.png\"", LogLevel::Warn));
    EXPECT_EQ(cache()->addImage("images/c.png"), nullptr);
    EXPECT_EQ(cache()->addImage(""), nullptr);
    EXPECT_EQ(cache()->addImage(nullptr), nullptr);
    EXPECT_EQ(cache()->textureForKey("images/missing.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, ContentSizeIsInPointsOfTheContentScaleFactor)
{
    res.write("bg.png", pngBytes(640, 960));
    host.director()->setContentScaleFactor(2.f);
    CCTexture2D* t = cache()->addImage("bg.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), CCSize(320, 480));
    EXPECT_EQ(t->getContentSizeInPixels(), CCSize(640, 960));
}

TEST_F(TextureCacheTest, RegisteredSizesStandInForFilesAndBadSizesFail)
{
    CCTextureCache::registerImageSize("images/icon/mm/mm_000001.png", CCSize(80, 80));
    CCTextureCache::registerImageSize("images/zero.png", CCSize(0, 10));
    CCTextureCache::registerImageSize("images/negative.png", CCSize(-5, 10));
    CCTexture2D* t = cache()->addImage("images/icon/mm/mm_000001.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), CCSize(80, 80));
    EXPECT_EQ(cache()->addImage("images/zero.png"), nullptr);
    EXPECT_EQ(cache()->addImage("images/negative.png"), nullptr);
    CCTextureCache::unregisterImageSize("images/icon/mm/mm_000001.png");
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->addImage("images/icon/mm/mm_000001.png"), nullptr);
}

TEST_F(TextureCacheTest, UnusedTexturesGoAndTexturesInUseOrExceptedStay)
{
    for (const char* name : {"used.png", "unused.png", "kept.png", "purged.png"}) {
        res.write(name, pngBytes(4, 4));
        ASSERT_NE(cache()->addImage(name), nullptr);
    }
    CCSprite* sprite = CCSprite::create("used.png");
    sprite->retain();
    cache()->removeUnusedTexturesExcept({"kept.png"});
    EXPECT_EQ(cache()->getKeys(), (std::vector<std::string>{res.file("used.png"), res.file("kept.png")}));

    ASSERT_NE(cache()->addImage("purged.png"), nullptr);
    host.director()->purgeCachedData();
    EXPECT_EQ(cache()->getKeys(), (std::vector<std::string>{res.file("used.png")}));

    // A texture in use may still be dropped from the cache; the sprite keeps it.
    CCTexture2D* used = sprite->getTexture();
    cache()->removeTexture(used);
    EXPECT_EQ(cache()->textureForKey("used.png"), nullptr);
    EXPECT_EQ(sprite->getTexture(), used);
    ASSERT_NE(cache()->addImage("kept.png"), nullptr);
    cache()->removeTextureForKey("kept.png");
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    sprite->release();
}

TEST_F(TextureCacheTest, BytesDecodedElsewhereAreCachedUnderTheirKey)
{
    std::string bytes = pngBytes(48, 24);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* t = cache()->addUIImage(&image, "pack/chara.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), CCSize(48, 24));
    EXPECT_EQ(cache()->textureForKey("pack/chara.png"), t);
    EXPECT_EQ(cache()->addUIImage(&image, "pack/chara.png"), t);

    CCTexture2D* loose = cache()->addUIImage(&image, "");
    ASSERT_NE(loose, nullptr);
    EXPECT_NE(loose, t);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    CCImage empty;
    EXPECT_EQ(cache()->addUIImage(&empty, "pack/none.png"), nullptr);
}

namespace {
class AsyncTarget : public CCObject {
public:
    void loaded(CCObject* texture)
    {
        ++calls;
        last = texture;
    }
    int calls = 0;
    CCObject* last = nullptr;
};
} // namespace

TEST_F(TextureCacheTest, AsyncLoadCachesAtOnceAndCompletesOnTheNextTick)
{
    res.write("title.png", pngBytes(320, 100));
    auto* target = new AsyncTarget();
    cache()->addImageAsync("title.png", target, callfuncO_selector(AsyncTarget::loaded));
    cache()->addImageAsync("missing.png", target, callfuncO_selector(AsyncTarget::loaded));
    CCTexture2D* t = cache()->textureForKey("title.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(target->retainCount(), 3u);  // kept until the completions run
    EXPECT_EQ(target->calls, 0);
    host.tick();
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(target->last, nullptr);
    EXPECT_EQ(target->retainCount(), 1u);
    target->release();
}
