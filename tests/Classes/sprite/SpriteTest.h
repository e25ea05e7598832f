#pragma once
// Sprite tests: a fresh host with empty game data, pictures written on demand, and a
// delegate that records what the sprite buttons and thumbnails report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "sprite/SpriteButtonDelegate.h"
#include "sprite/ThumbnailSprite.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace sprite_test {

// Records "began", "moved", "end", "long", "tap" and "longtap" in order. Not an engine
// object, so buttons do not retain it.
class Recorder : public SpriteButtonDelegate, public ThumbnailSpriteDelegate {
public:
    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override { events.push_back("began"); }
    void eventTouchEnd(engine::CCObject*, engine::CCTouch*) override { events.push_back("end"); }
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override { events.push_back("moved"); }
    void eventLongTimeTouch(engine::CCObject*) override { events.push_back("long"); }
    void thumbnailTapEvent(ThumbnailSprite*, engine::CCTouch*) override { events.push_back("tap"); }
    void thumbnailLongTapEvent(ThumbnailSprite*, engine::CCTouch* touch) override
    {
        events.push_back(touch ? "longtap" : "longtap without touch");
    }
    std::string joined() const
    {
        std::string out;
        for (const std::string& e : events) {
            out += (out.empty() ? "" : " ") + e;
        }
        return out;
    }
    std::vector<std::string> events;
};

class SpriteTest : public testing_support::GameDataTest {
protected:
    void picture(const std::string& file, unsigned int width = 40, unsigned int height = 40)
    {
        res.write(file, testing_support::pngBytes(width, height));
    }
    // A running scene to place buttons in (replacing the one before).
    engine::CCScene* runEmptyScene()
    {
        engine::CCScene* scene = engine::CCScene::create();
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
            host.tick();
        } else {
            host.runScene(scene);
        }
        return scene;
    }
    // The file a sprite shows, relative to the resource folder (empty when none).
    std::string fileOf(engine::CCSprite* sprite) const
    {
        if (!sprite || !sprite->getTexture()) {
            return "";
        }
        const std::string path = sprite->getTexture()->getPath();
        std::string rest = path.compare(0, res.path().size(), res.path()) == 0 ? path.substr(res.path().size()) : path;
        return !rest.empty() && rest[0] == '/' ? rest.substr(1) : rest;
    }
};

} // namespace sprite_test
