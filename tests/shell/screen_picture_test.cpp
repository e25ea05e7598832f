#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/actions/CCActions.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCApplication.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTextureCache.h"
#include "shell/EntryPoints.h"
#include "shell/WebMailViews.h"
#include "shell/driver/HeadlessHost.h"
#include "shell/driver/ScreenPicture.h"
#include "support/ScopedShell.h"
#include "support/ServerFixtures.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

using namespace engine;
using namespace shell;

namespace {

struct Colour {
    int r, g, b;
    bool near(const Colour& o) const { return std::abs(r - o.r) <= 3 && std::abs(g - o.g) <= 3 && std::abs(b - o.b) <= 3; }
};

std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Writes a PNG whose pixels are given row by row from the top.
void writePng(const std::string& path, const std::vector<std::vector<Colour>>& rows)
{
    int h = int(rows.size()), w = int(rows[0].size());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Colour& c = rows[size_t(y)][size_t(x)];
            cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

// A picture read back, sampled at design points (origin bottom-left) of a 320 x 480 window.
class Picture {
public:
    explicit Picture(const std::string& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Picture() { cairo_surface_destroy(m_surface); }
    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface); }
    int height() const { return cairo_image_surface_get_height(m_surface); }
    Colour at(double x, double y) const
    {
        double scale = width() / 320.0;
        int px = int(x * scale), py = int((480 - y) * scale);
        const unsigned char* p = cairo_image_surface_get_data(m_surface) + py * cairo_image_surface_get_stride(m_surface) + px * 4;
        return {p[2], p[1], p[0]};
    }
    // Whether any pixel of the design rectangle has the colour.
    bool anywhere(const CCRect& r, const Colour& c) const
    {
        for (double y = r.getMinY(); y < r.getMaxY(); y += 0.5) {
            for (double x = r.getMinX(); x < r.getMaxX(); x += 0.5) {
                if (at(x, y).near(c)) return true;
            }
        }
        return false;
    }

private:
    cairo_surface_t* m_surface;
};

const Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kWhite{255, 255, 255};

CCLayerColor* colourLayer(const Colour& c, float w, float h, float x, float y, int z, CCNode* parent)
{
    CCLayerColor* layer = CCLayerColor::create(ccc4(GLubyte(c.r), GLubyte(c.g), GLubyte(c.b), 255), w, h);
    layer->setPosition(CCPoint(x, y));
    parent->addChild(layer, z);
    return layer;
}

TEST(ScreenPictureTest, DrawsEachShownNodeInItsPlaceOrderColourAndClip)
{
    testing_support::TestHost host;
    testing_support::TempDir folder;
    host.director()->setContentScaleFactor(2);
    // 8 x 8 pixels (4 x 4 points): quadrants red, green / yellow, white from the top.
    std::vector<std::vector<Colour>> quads(8, std::vector<Colour>(8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) quads[size_t(y)][size_t(x)] = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kYellow : kWhite);
    }
    writePng(folder.file("quads.png"), quads);
    // 6 x 6 pixels: a red border one point wide round a white middle.
    std::vector<std::vector<Colour>> frame(6, std::vector<Colour>(6, kRed));
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) frame[size_t(y)][size_t(x)] = kWhite;
    }
    writePng(folder.file("frame.png"), frame);
    CCTextureCache::registerImageSize(folder.file("nofile.png"), CCSize(80, 80));

    CCScene* scene = CCScene::create();
    colourLayer(kBlue, 320, 480, 0, 0, -10, scene);

    // Each 40 x 40 points round its place.
    auto shown = [scene](CCSprite* sprite, float x, float y) {
        sprite->setScale(10);
        sprite->setPosition(CCPoint(x, y));
        scene->addChild(sprite);
        return sprite;
    };
    CCSprite* sprite = CCSprite::create(folder.file("quads.png").c_str());
    ASSERT_TRUE(sprite);
    shown(sprite, 60, 60);
    shown(CCSprite::create(folder.file("quads.png").c_str()), 60, 160)->setFlipX(true);
    shown(CCSprite::create(folder.file("quads.png").c_str()), 60, 260)->setColor(ccc3(0, 255, 0));
    // A frame stored turned a quarter clockwise in its sheet shows turned back.
    shown(CCSprite::createWithSpriteFrame(CCSpriteFrame::createWithTexture(sprite->getTexture(), CCRect(0, 0, 4, 4),
                                                                           true, CCPointZero, CCSize(4, 4))),
          160, 260);

    CCSprite* missing = CCSprite::create(folder.file("nofile.png").c_str());
    ASSERT_TRUE(missing);  // 40 x 40 points round (160, 60)
    missing->setColor(ccc3(0, 255, 0));
    missing->setPosition(CCPoint(160, 60));
    scene->addChild(missing);

    // A nine-slice whose scene file named a picture that was not found.
    CCNode* document = CCNode::create();
    auto* manager = new CCBAnimationManager();
    document->setUserObject(manager);
    manager->release();
    CCScale9Sprite* unfound = CCScale9Sprite::create();
    unfound->setPreferredSize(CCSize(40, 40));
    unfound->setAnchorPoint(CCPointZero);
    unfound->setColor(ccc3(255, 0, 0));
    unfound->setPosition(CCPoint(200, 240));
    manager->recordPicture(unfound, "spriteFrame", CCBPicture{"", "gone.png", false});
    document->addChild(unfound);
    scene->addChild(document);

    CCLayerColor* half = colourLayer(kWhite, 40, 20, 140, 150, 0, scene);
    half->setOpacity(128);
    colourLayer(kRed, 40, 40, 140, 200, 0, scene)->setVisible(false);
    colourLayer(kRed, 40, 40, 140, 200, 0, scene)->setScale(0);  // nothing shows, and the rest is drawn

    CCLayerColor* parent = colourLayer(kRed, 40, 40, 240, 40, 0, scene);
    colourLayer(kGreen, 20, 20, 0, 0, -1, parent);
    colourLayer(kYellow, 20, 20, 20, 20, 1, parent);

    CCDrawNode* stencil = CCDrawNode::create();
    CCPoint square[] = {CCPoint(0, 0), CCPoint(20, 0), CCPoint(20, 20), CCPoint(0, 20)};
    stencil->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    CCClippingNode* clip = CCClippingNode::create(stencil);
    clip->setPosition(CCPoint(240, 140));
    colourLayer(kGreen, 60, 60, 0, 0, 0, clip);
    scene->addChild(clip);

    CCScale9Sprite* nine = CCScale9Sprite::create(folder.file("frame.png").c_str(), CCRectZero, CCRect(1, 1, 1, 1));
    ASSERT_TRUE(nine);
    nine->setPreferredSize(CCSize(60, 30));
    nine->setAnchorPoint(CCPointZero);
    nine->setPosition(CCPoint(100, 300));
    scene->addChild(nine);

    CCLabelTTF* label = CCLabelTTF::create("Hello", "Helvetica", 20);
    label->setPosition(CCPoint(160, 420));
    scene->addChild(label);
    CCControlButton* button = CCControlButton::create("OK", "Helvetica", 20);
    button->setTitleColorForState(ccc3(255, 255, 0), CCControlStateNormal);
    button->setPosition(CCPoint(260, 420));
    scene->addChild(button);

    CCLabelBMFont* digits = CCLabelBMFont::create("12", "digits.fnt");
    digits->getCharacterSprite(1)->setColor(ccc3(255, 0, 0));
    digits->setPosition(CCPoint(60, 360));
    scene->addChild(digits);

    // A tap catcher over the whole screen, on top of everything, shows nothing.
    CCControlButton* anywhere = CCControlButton::create("", "Helvetica", 20);
    anywhere->setPreferredSize(CCSize(320, 480));
    anywhere->setPosition(CCPoint(160, 240));
    scene->addChild(anywhere);

    host.runScene(scene);
    std::string path = folder.file("screen.png"), error;
    ASSERT_TRUE(ScreenPicture::write(path, error)) << error;
    Picture p(path);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 640);
    EXPECT_EQ(p.height(), 960);

    struct Probe {
        const char* what;
        double x, y;
        Colour want;
    } probes[] = {
        {"background", 5, 5, kBlue},
        {"picture, top left", 45, 75, kRed},
        {"picture, top right", 75, 75, kGreen},
        {"picture, bottom left", 45, 45, kYellow},
        {"picture, bottom right", 75, 45, kWhite},
        {"flipped picture, top left", 45, 175, kGreen},
        {"tinted picture, bottom right", 75, 245, kGreen},
        {"tinted picture, top left", 45, 275, {0, 0, 0}},
        {"turned frame, top left", 145, 275, kGreen},
        {"turned frame, bottom right", 175, 245, kYellow},
        {"half-opaque white on blue", 150, 160, {128, 128, 255}},
        {"hidden layer", 150, 210, kBlue},
        {"child below its parent", 245, 45, kRed},
        {"child above its parent", 275, 75, kYellow},
        {"inside the stencil", 250, 150, kGreen},
        {"outside the stencil", 270, 180, kBlue},
        {"nine-slice border", 100.5, 315, kRed},
        {"nine-slice middle", 105, 315, kWhite},
        {"nine-slice corner", 159.5, 329.5, kRed},
        {"outside the nine-slice", 165, 315, kBlue},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(p.at(probe.x, probe.y).near(probe.want))
            << probe.what << ": " << p.at(probe.x, probe.y) << " instead of " << probe.want;
    }
    // A picture without a file is a box, and a nine-slice's a frame, in a colour of its name.
    for (const auto& [what, x, y] : {std::tuple{"box of a picture without a file", 145, 45},
                                     std::tuple{"frame of a nine-slice not found", 220, 260}}) {
        EXPECT_FALSE(p.at(x, y).near(kBlue)) << what << ": " << p.at(x, y);
        EXPECT_FALSE(p.at(x, y).near({0, 0, 0})) << what << ": " << p.at(x, y);
    }
    // Texts: the label's in white, the button's title in its colour, the bitmap-font label's
    // characters each in its own.
    EXPECT_TRUE(p.anywhere(label->boundingBox(), kWhite));
    CCRect first = digits->boundingBox(), second = first;
    first.size.width = second.size.width = first.size.width / 2;
    second.origin.x += first.size.width;
    EXPECT_TRUE(p.anywhere(first, kWhite));
    EXPECT_FALSE(p.anywhere(first, kRed));
    EXPECT_TRUE(p.anywhere(second, kRed));
    EXPECT_TRUE(p.anywhere(button->boundingBox(), kYellow));
    EXPECT_FALSE(p.anywhere(CCRect(200, 400, 20, 40), kWhite));

    EXPECT_FALSE(ScreenPicture::write(folder.file("no/such/folder.png"), error));
    EXPECT_NE(error.find("cannot write " + folder.file("no/such/folder.png")), std::string::npos) << error;
}

// Shows a blue scene, then at 0.5 s a dialog: a window-sized touch layer ahead of the menus and a
// green box that grows in from nothing over 0.2 s.
struct DialogApplication : CCApplication {
    bool applicationDidFinishLaunching() override
    {
        CCScene* scene = CCScene::create();
        CCLayer* layer = CCLayer::create();
        scene->addChild(layer);
        colourLayer(kBlue, 320, 480, 0, 0, 0, layer);
        layer->schedule(
            [layer](float) {
                CCNode* dialog = CCNode::create();
                CCLayer* back = CCLayer::create();
                back->setTouchMode(kCCTouchesOneByOne);
                back->setTouchPriority(-129);
                back->setTouchEnabled(true);
                back->setVisible(false);
                dialog->addChild(back);
                CCNode* content = CCNode::create();
                content->setPosition(CCPoint(160, 240));
                colourLayer(kGreen, 100, 100, -50, -50, 0, content);
                content->setScale(0);
                content->runAction(CCScaleTo::create(0.2f, 1));
                dialog->addChild(content);
                layer->addChild(dialog, 10);
            },
            "dialog", 0, 0, 0.5f);
        CCDirector::sharedDirector()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A layer that only looks like a dialog gets no picture of its own (the dialog system's
// dialogs do, through their "opened" line); the scene's picture waits for its entry to settle.
TEST(ScreenPictureTest, TheHostPicturesEachSettledSceneWhenTheScriptSaysSoAndWhereTheRunFails)
{
    testing_support::TestHost engineHost;
    testing_support::ScopedShell shellStandIns;
    testing_support::TempDir folder;
    std::unique_ptr<DialogApplication> app;
    EntryPoints::set(&EntryPointTable::createApplication, [&app] { app = std::make_unique<DialogApplication>(); });
    folder.write("script.txt", "0.1 picture " + folder.file("now.png") + "\n0.2 picture " +
                                   folder.file("none/now.png") + "\n0.8 picture " + folder.file("grown.png") +
                                   "\n0.9 picture later.png\n1.0 press _noSuchButton\n");
    std::string script = folder.file("script.txt"), writable = folder.file("w"), pictures = folder.file("pictures");
    const char* argv[] = {"game_host",  "--seconds",       "1.5",           "--script", script.c_str(),
                          "--writable", writable.c_str(), "--pictures", pictures.c_str()};
    HostOptions o;
    std::string error;
    ASSERT_TRUE(HostOptions::parse(int(std::size(argv)), argv, o, error)) << error;
    std::ostringstream out;
    EXPECT_EQ(HeadlessHost::run(o, out, std::make_unique<FakeHttpTransport>()), 1);
    EntryPoints::clear();
    std::string t = out.str();
    SCOPED_TRACE(t);

    // The time stamp of the line that has the text.
    auto when = [&t](const std::string& text) {
        size_t at = t.find(text);
        return at == std::string::npos ? -1.0 : std::stod(t.substr(t.rfind('[', at) + 1));
    };
    EXPECT_NEAR(when("picture wrote " + pictures + "/001-CCLayer.png"), 0.1, 0.03);
    EXPECT_GE(when("picture wrote " + folder.file("now.png")), 0.1);
    EXPECT_GE(when("picture cannot write " + folder.file("none/now.png")), 0.2);
    EXPECT_NEAR(when("picture wrote " + pictures + "/002-failure.png"), 1.0, 0.03);
    EXPECT_EQ(t.find(pictures + "/003-"), std::string::npos);
    // A relative name lands in the pictures folder, not the current one.
    EXPECT_GE(when("picture wrote " + pictures + "/later.png"), 0.9);

    Picture scene(pictures + "/001-CCLayer.png");
    ASSERT_TRUE(scene.ok());
    EXPECT_TRUE(scene.at(160, 240).near(kBlue));
    Picture opened(folder.file("grown.png"));
    ASSERT_TRUE(opened.ok());
    EXPECT_TRUE(opened.at(115, 195).near(kGreen)) << opened.at(115, 195);
    EXPECT_TRUE(opened.at(105, 185).near(kBlue));
    EXPECT_TRUE(Picture(folder.file("now.png")).ok());
    // The contact sheet shows each picture with its time and line.
    std::ifstream indexFile(pictures + "/index.html");
    const std::string index((std::istreambuf_iterator<char>(indexFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(index.find("<img src=\"001-CCLayer.png\">"), std::string::npos) << index;
    EXPECT_NE(index.find("scene   CCLayer"), std::string::npos) << index;
    EXPECT_NE(index.find("host    script line 5: press _noSuchButton"), std::string::npos) << index;
    EXPECT_NE(index.find("<img src=\"later.png\">"), std::string::npos) << index;
    EXPECT_NE(index.find("host    picture later.png"), std::string::npos) << index;

    // Without a pictures folder a relative name takes no picture: none lands in the current folder.
    std::filesystem::remove(std::filesystem::current_path() / "later.png");
    o.picturesFolder.clear();
    EntryPoints::set(&EntryPointTable::createApplication, [&app] { app = std::make_unique<DialogApplication>(); });
    std::ostringstream plain;
    EXPECT_EQ(HeadlessHost::run(o, plain, std::make_unique<FakeHttpTransport>()), 1);
    EntryPoints::clear();
    EXPECT_NE(plain.str().find("picture later.png not taken: no pictures folder"), std::string::npos) << plain.str();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "later.png"));

    // A pictures folder that cannot be made stops the run before it starts.
    folder.write("file", "x");
    o.picturesFolder = folder.file("file/pictures");
    std::ostringstream refused;
    EXPECT_EQ(HeadlessHost::run(o, refused), 2);
    EXPECT_NE(refused.str().find("cannot make the pictures folder " + o.picturesFolder), std::string::npos);
}

// A turned-off button shows its turned-off picture alone: no frame is drawn under it, though its
// normal picture is hidden.
TEST(ScreenPictureTest, ATurnedOffButtonShowsItsOwnPictureWithoutAFrame)
{
    testing_support::TempDir folder;
    testing_support::TestHost host;
    host.director()->setContentScaleFactor(2);
    writePng(folder.file("on.png"), std::vector<std::vector<Colour>>(12, std::vector<Colour>(12, kRed)));
    // 12 x 12 pixels: a green ring two pixels wide round a clear middle.
    cairo_surface_t* ring = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 12, 12);
    cairo_t* cr = cairo_create(ring);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 12, 12);
    cairo_rectangle(cr, 2, 2, 8, 8);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(ring, folder.file("off.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(ring);

    CCScene* scene = CCScene::create();
    colourLayer(kBlue, 320, 480, 0, 0, -10, scene);
    CCControlButton* button = CCControlButton::create("", "Helvetica", 20);
    button->setBackgroundSpriteForState(CCScale9Sprite::create(folder.file("on.png").c_str()), CCControlStateNormal);
    button->setBackgroundSpriteForState(CCScale9Sprite::create(folder.file("off.png").c_str()), CCControlStateDisabled);
    button->setPreferredSize(CCSize(40, 40));
    button->setPosition(CCPoint(160, 240));
    scene->addChild(button);
    button->setEnabled(false);
    host.runScene(scene);
    std::string path = folder.file("screen.png"), error;
    ASSERT_TRUE(ScreenPicture::write(path, error)) << error;
    Picture p(path);
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.at(140.5, 240).near(kGreen)) << "the ring: " << p.at(140.5, 240);
    EXPECT_TRUE(p.at(160, 240).near(kBlue)) << "through the ring's middle: " << p.at(160, 240);
}

// The shell's web view shows over the scene where the game placed it (pixels from the window's
// top left): a light page with its text, the markup's tags left out.
TEST(ScreenPictureTest, AShownWebPageIsDrawnOverTheSceneWithItsText)
{
    testing_support::TempDir folder;
    testing_support::TestHost host;
    host.director()->setContentScaleFactor(2);
    WebMailViews::install();
    CCScene* scene = CCScene::create();
    colourLayer(kBlue, 320, 480, 0, 0, -10, scene);
    host.runScene(scene);
    WebMailViews::WebView& view = WebMailViews::webView();
    view.shown = true;
    view.x = 0;
    view.y = 40;
    view.width = 640;
    view.height = 772;
    view.html = "<html><body><h1>Q&amp;A</h1><p>Ask the guild.</p></body></html>";
    std::string path = folder.file("page.png"), error;
    ASSERT_TRUE(ScreenPicture::write(path, error)) << error;
    view.shown = false;
    ASSERT_TRUE(ScreenPicture::write(folder.file("closed.png"), error)) << error;
    WebMailViews::install();
    Picture page(path), closed(folder.file("closed.png"));
    ASSERT_TRUE(page.ok());
    ASSERT_TRUE(closed.ok());
    // The page spans design y 74 to 460; its first two lines stand at its top, 18 points apart.
    EXPECT_FALSE(page.at(160, 200).near(kBlue)) << "the page's middle: " << page.at(160, 200);
    EXPECT_TRUE(page.at(160, 470).near(kBlue)) << "above the page: " << page.at(160, 470);
    EXPECT_TRUE(page.at(160, 60).near(kBlue)) << "below the page: " << page.at(160, 60);
    EXPECT_TRUE(page.anywhere(CCRect(8, 446, 40, 12), {26, 26, 31})) << "the heading's text";
    EXPECT_TRUE(page.anywhere(CCRect(8, 428, 80, 12), {26, 26, 31})) << "the paragraph's text";
    EXPECT_TRUE(closed.at(160, 200).near(kBlue)) << "a page taken away";
}

// The flick arrows' pictures (the PvP pages', the home banner's): one that can step is coloured
// and carries its mark; one turned off is grey, so that it does not read as the brighter of the two.
TEST(ScreenPictureTest, ATurnedOffFlickArrowIsGrey)
{
    const auto colours = [](const char* name, bool& grey) {
        const std::string path = testing_support::sourceDir() + "/resources/images/layout/" + name;
        cairo_surface_t* arrow = cairo_image_surface_create_from_png(path.c_str());
        std::set<std::tuple<int, int, int>> seen;
        grey = true;
        EXPECT_EQ(cairo_surface_status(arrow), CAIRO_STATUS_SUCCESS) << path;
        for (int y = 0; y < cairo_image_surface_get_height(arrow); ++y) {
            const unsigned char* row = cairo_image_surface_get_data(arrow) + y * cairo_image_surface_get_stride(arrow);
            for (int x = 0; x < cairo_image_surface_get_width(arrow); ++x) {
                const int b = row[4 * x], g = row[4 * x + 1], r = row[4 * x + 2];
                seen.emplace(r, g, b);
                grey = grey && std::max({r, g, b}) - std::min({r, g, b}) <= 8;
            }
        }
        cairo_surface_destroy(arrow);
        return seen.size();
    };
    // The flick arrows of the PvP pages and the home banner's arrows.
    for (const auto& [on, off] : {std::pair<const char*, const char*>{"button_flick.png", "button_flick_blank.png"},
                                  {"icon_flick_on.png", "icon_flick_off.png"}}) {
        bool grey = false;
        EXPECT_GE(colours(on, grey), 3u) << on << ": the arrow that can step has no mark";
        EXPECT_FALSE(grey) << on << ": the arrow that can step is grey";
        colours(off, grey);
        EXPECT_TRUE(grey) << off << ": the turned-off arrow is coloured";
    }
}

// The home banner's page dots: the current page's dot is brighter than the others'.
TEST(ScreenPictureTest, TheCurrentPagesDotIsBrighterThanTheOthers)
{
    const auto middle = [](const char* name) {
        const std::string path = testing_support::sourceDir() + "/resources/images/layout/" + name;
        cairo_surface_t* dot = cairo_image_surface_create_from_png(path.c_str());
        EXPECT_EQ(cairo_surface_status(dot), CAIRO_STATUS_SUCCESS) << path;
        int sum = 0;
        if (cairo_surface_status(dot) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(dot), h = cairo_image_surface_get_height(dot);
            const unsigned char* px =
                cairo_image_surface_get_data(dot) + (h / 2) * cairo_image_surface_get_stride(dot) + 4 * (w / 2);
            sum = px[0] + px[1] + px[2];
        }
        cairo_surface_destroy(dot);
        return sum;
    };
    EXPECT_GT(middle("icon_point_on.png"), middle("icon_point_off.png") + 150);
}

// A monster icon draws its frame over the monster's picture: each frame is a border round a
// clear middle, so the icon shows which monster it is (the rank frames, and the action and
// tactic frames of a battle's and a PvP party's members).
TEST(ScreenPictureTest, AMonsterIconsFrameLeavesItsPictureInSight)
{
    std::vector<std::string> frames;
    for (const char* rank : {"leader", "rankF", "rankE", "rankD", "rankC", "rankB", "rankA", "rankS", "rankSS", "s"}) {
        frames.push_back(std::string("icon_monster_") + rank);
    }
    for (int act = 1; act <= 8; ++act) {
        frames.push_back("icon_act_0" + std::to_string(act) + "_a");
    }
    for (const std::string& rank : frames) {
        const std::string path = testing_support::sourceDir() + "/resources/images/icon/monster/" + rank + ".png";
        cairo_surface_t* frame = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(frame), CAIRO_STATUS_SUCCESS) << path;
        const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
        const unsigned char* data = cairo_image_surface_get_data(frame);
        const auto alpha = [&](int x, int y) { return data[y * cairo_image_surface_get_stride(frame) + 4 * x + 3]; };
        EXPECT_EQ(alpha(w / 2, h / 2), 0) << rank << ": the frame's middle hides the monster";
        EXPECT_EQ(alpha(0, h / 2), 255) << rank << ": the frame has no border";
        cairo_surface_destroy(frame);
    }
}

// A monster kind's icon shows its level along its bottom: the icon's lettering stands in its
// upper part, its lowest third free of it.
TEST(ScreenPictureTest, AMonsterIconsLetteringStandsClearOfItsLevel)
{
    const std::string folder = testing_support::sourceDir() + "/resources/images/icon/monster/";
    int icons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 18 || name.compare(0, 3, "MS_") != 0 || name[3] == '0' || name.compare(12, 6, "_M.png") != 0) {
            continue;
        }
        ++icons;
        cairo_surface_t* icon = cairo_image_surface_create_from_png(entry.path().c_str());
        ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS) << name;
        const int w = cairo_image_surface_get_width(icon), h = cairo_image_surface_get_height(icon);
        bool lettered = false, low = false;
        for (int y = 0; y < h; ++y) {
            const unsigned char* row = cairo_image_surface_get_data(icon) + y * cairo_image_surface_get_stride(icon);
            for (int x = 0; x < w; ++x) {
                const bool white = row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255;
                lettered = lettered || white;
                low = low || (white && y >= h * 2 / 3);
            }
        }
        EXPECT_TRUE(lettered && !low) << name << (lettered ? ": its letters reach its level's place" : ": no letters");
        cairo_surface_destroy(icon);
    }
    EXPECT_GT(icons, 0);
}

// The quest selection's party marker walks the map's figures on the area map, at its half scale:
// a figure (its picture drawn 47 points wide, 21 as it walks) shows 10.5 points wide there. Each
// figure's picture carries its kind's letters large enough to read at that size: at least 5 points
// high, each stroke at least 0.75 points.
TEST(ScreenPictureTest, AFiguresLettersReadOnTheQuestSelectionsPartyMarker)
{
    const double shownWidth = 10.5;
    const std::string folder = testing_support::sourceDir() + "/resources/images/icon/monster/";
    int figures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 18 || name.compare(0, 4, "MS_0") != 0 || name.compare(12, 6, "_M.png") != 0) {
            continue;  // the figures' pictures go by picture number (a kind's own icons by its id)
        }
        cairo_surface_t* picture = cairo_image_surface_create_from_png(entry.path().c_str());
        ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << name;
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        const auto white = [&](int x, int y) {
            const unsigned char* p = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture) + 4 * x;
            return p[0] == 255 && p[1] == 255 && p[2] == 255;
        };
        int top = h, bottom = -1, stroke = w;
        for (int y = 0; y < h; ++y) {
            for (int x = 0, run = 0; x <= w; ++x) {
                if (x < w && white(x, y)) {
                    ++run;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                } else if (run > 0) {
                    stroke = std::min(stroke, run);
                    run = 0;
                }
            }
        }
        cairo_surface_destroy(picture);
        if (bottom < 0) {
            continue;  // a picture by a number no kind shows
        }
        ++figures;
        const double point = shownWidth / w;
        EXPECT_GE((bottom - top + 1) * point, 5.0) << name << ": letters " << bottom - top + 1 << " of " << h << " pixels high";
        EXPECT_GE(stroke * point, 0.75) << name << ": strokes " << stroke << " of " << w << " pixels";
    }
    EXPECT_GT(figures, 0);
}

// The navigator's window without the guide's picture takes the place of the one with it, and the
// speech laid out for that one: both pictures are one size.
TEST(ScreenPictureTest, TheNavigatorsPlainWindowsAreAsLargeAsTheGuidesWindow)
{
    const auto size = [](const std::string& name) {
        cairo_surface_t* picture =
            cairo_image_surface_create_from_png((testing_support::sourceDir() + "/resources/images/" + name).c_str());
        EXPECT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << name;
        const std::pair<int, int> wh{cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture)};
        cairo_surface_destroy(picture);
        return wh;
    };
    const std::pair<int, int> guide = size("layout/base_navi_02.png");
    for (const char* plain : {"window/battle_window_01.png", "window/battle_window_02.png"}) {
        EXPECT_EQ(size(plain), guide) << plain;
    }
}

// Whether the picture (of resources/images) shows something inside its border: more than one
// colour within an eighth of its size from its edges, where a plain plate shows its fill only.
bool inkInside(const std::string& name)
{
    const std::string path = testing_support::sourceDir() + "/resources/images/" + name;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    std::set<std::tuple<int, int, int>> colours;
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        for (int y = h / 8; y < h - h / 8; ++y) {
            const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
            for (int x = w / 8; x < w - w / 8; ++x) {
                colours.emplace(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
            }
        }
    }
    cairo_surface_destroy(picture);
    return colours.size() >= 2;
}

// The colours across the middle row of a picture below resources/images/ (none when it cannot
// be read): a plain plate shows two, its fill and its border; a lettered one a third.
size_t coloursAcrossTheMiddle(const std::string& name)
{
    const std::string path = testing_support::sourceDir() + "/resources/images/" + name;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    std::set<std::tuple<int, int, int>> colours;
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        const int width = cairo_image_surface_get_width(picture), middle = cairo_image_surface_get_height(picture) / 2;
        const unsigned char* row = cairo_image_surface_get_data(picture) + middle * cairo_image_surface_get_stride(picture);
        for (int x = 0; x < width; ++x) {
            colours.emplace(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
        }
    }
    cairo_surface_destroy(picture);
    return colours.size();
}

// The league ranking panel's title bands and the PvP confirmations' versus mark carry their
// words in the picture: across the middle a third colour, the lettering, besides fill and border.
TEST(ScreenPictureTest, TheRankingTitleBandsAndTheVersusMarkAreLettered)
{
    for (const char* name : {"title_ranking.png", "title_ranking_2.png", "icon_vs.png"}) {
        EXPECT_GE(coloursAcrossTheMiddle(std::string("layout/") + name), 3u) << name << " is a plain plate";
    }
}

// Pictures that are all a player sees of what they stand for carry it in letters: a draw's banner
// on its row of the draw menu, a drawn map's faces on the staging, the titles' prompt to tap, the
// game team's icon beside its mails and the rarity marks.
TEST(ScreenPictureTest, TheDrawBannersMapFacesTapPromptTeamIconAndRarityMarksAreLettered)
{
    for (const char* name : {"layout/banner_rare_01.png", "layout/banner_friend_01.png", "layout/banner.png",
                             "layout/map_gold.png", "layout/map_silver.png", "layout/touch_start.png",
                             "icon/monster/icon_official.png", "icon/status/rank_C.png", "icon/status/rank_SS.png"}) {
        EXPECT_GE(coloursAcrossTheMiddle(name), 3u) << name << " is a plain plate";
    }
}

// The icon of each tool the local server's floors carry or hide, the whole of what the quest
// map's item list and a box's pop-up show of it, carries the tool's letters; so does the gold a
// box gives (900504), which flies out of it as a tool does.
TEST(ScreenPictureTest, EveryToolOfTheServersFloorsHasALetteredIcon)
{
    std::vector<int> tools = testing_support::toolsTheFloorsGive();
    ASSERT_FALSE(tools.empty());
    tools.push_back(900504);
    for (int tool : tools) {
        const std::string name = "icon/item/get_" + std::to_string(tool) + ".png";
        EXPECT_GE(coloursAcrossTheMiddle(name), 3u) << name << " is a plain plate or missing";
    }
}

// Whether the layout picture carries lettering across its middle: ink between stretches of fill,
// not the plain fill between its borders (which may be as light as the ink).
bool letteredAcrossItsMiddle(const std::string& name)
{
    cairo_surface_t* picture =
        cairo_image_surface_create_from_png((testing_support::sourceDir() + "/resources/images/layout/" + name).c_str());
    EXPECT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << name;
    const int middle = cairo_image_surface_get_height(picture) / 2;
    const unsigned char* row = cairo_image_surface_get_data(picture) + middle * cairo_image_surface_get_stride(picture);
    int changes = 0;
    for (int x = 1; x < cairo_image_surface_get_width(picture); ++x) {
        changes += std::memcmp(row + 4 * x, row + 4 * (x - 1), 3) != 0;
    }
    cairo_surface_destroy(picture);
    return changes >= 4;
}

// A PvP rank emblem shows its rank; a mark on a monster's icon (or on a skill button, the kept
// skill's) what it marks; the league ticket that it is one; the PvP menus' campaign and prize box
// banners, the endless rewards' title band and the PvP party panels' numbers what they are.
TEST(ScreenPictureTest, ThePvpRankEmblemsTheIconMarksAndTheTicketAreLettered)
{
    std::vector<std::string> names;
    for (int rank = 1; rank <= 10; ++rank) {
        names.push_back(std::string("icon_arenarank_") + (rank < 10 ? "0" : "") + std::to_string(rank) + ".png");
    }
    for (const char* mark : {"favorite", "new", "party", "pvp_party", "leader", "base", "succeed"}) {
        names.push_back(std::string("thmb_") + mark + ".png");
    }
    for (const char* name : {"icon_login_809001.png", "banner_pvp_ranking_01.png", "banner_pvp_campaign_01.png",
                             "banner_pvp_box.png", "title_reward_8.png"}) {
        names.push_back(name);
    }
    for (int party = 1; party <= 5; ++party) {
        names.push_back("pvp_party_no_" + std::to_string(party) + ".png");
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(letteredAcrossItsMiddle(name)) << name << " is a plain plate";
    }
    // The versus plate's flags, the event trophy, the type and family icons and the menu rows' icons.
    for (const char* name : {"layout/icon_frag_1.png", "layout/icon_frag_2.png", "layout/icon_trophy_1.png",
                             "icon/status/type_1.png", "icon/status/type_6.png", "icon/status/family_2.png",
                             "icon/status/family_text_3.png", "icon/status/family_all.png", "menu/icon_menu_10.png",
                             "menu/icon_menu_29.png", "menu/icon_menu_48.png", "menu/icon_menu_44.png",
                             "menu/icon_menu_71.png"}) {
        EXPECT_GE(coloursAcrossTheMiddle(name), 3u) << name << " is a plain plate";
    }
}

// The height in points of the white lettering of a picture below resources/images/ (drawn at two
// pixels to the point), 0 when it has none or cannot be read.
double letteringHeight(const std::string& name)
{
    const std::string path = testing_support::sourceDir() + "/resources/images/" + name;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    int top = -1, bottom = -1;
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        for (int y = 0; y < cairo_image_surface_get_height(picture); ++y) {
            const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
            for (int x = 0; x < cairo_image_surface_get_width(picture); ++x) {
                if (row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
    }
    cairo_surface_destroy(picture);
    return top < 0 ? 0.0 : (bottom - top + 1) / 2.0;
}

// The versus plate's flags beside the two players' names, in the names' 20-point font: their
// letters stand at least half a line high.
TEST(ScreenPictureTest, TheVersusFlagsLettersReadBesideTheNames)
{
    for (const char* name : {"layout/icon_frag_1.png", "layout/icon_frag_2.png"}) {
        EXPECT_GE(letteringHeight(name), 10.0) << name;
    }
}

// The other menu's row icons each carry the initials of their row (language, break, news and on
// to the terms of use), the gem shop's packs their mark, a map's icon its monster's letters and
// the quest dial's number pictures their digit and the dash, not a plain plate.
TEST(ScreenPictureTest, TheOtherMenusRowIconsTheGemPacksTheMapIconsAndTheDialsNumbersAreLettered)
{
    std::vector<std::string> names{"layout/shop_icon_01.png", "layout/shop_icon_02.png", "icon/mm/mm_100000002.png",
                                   "icon/mm/mm_100000003.png", "icon/mm/mm_160000165.png", "layout/dial_num.png"};
    for (int icon : {96, 62, 15, 12, 55, 16, 17, 18, 19, 20, 54, 23, 24, 25, 26, 27}) {
        names.push_back("menu/icon_menu_" + std::to_string(icon) + ".png");
    }
    for (int digit = 0; digit <= 9; ++digit) {
        names.push_back("layout/dial_num_" + std::to_string(digit) + ".png");
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(inkInside(name)) << name << " is a plain plate";
    }
}

// A monster kind's icon in the lists carries marks along its top (6 points of its 26: favourite,
// new, party) and its level along its bottom: its letters lie between the two.
TEST(ScreenPictureTest, AKindsLettersLieBetweenTheIconsMarksAndItsLevel)
{
    for (const char* name : {"MS_100000001_M.png", "MS_160000165_M.png"}) {
        const std::string path = testing_support::sourceDir() + "/resources/images/icon/monster/" + name;
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << path;
        const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
        int top = height, bottom = -1;
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
            for (int x = 0; x < width; ++x) {
                if (row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        cairo_surface_destroy(picture);
        EXPECT_GE(top * 26, height * 6) << name << ": letters from row " << top << " under the marks";
        EXPECT_LT(bottom * 26, height * 17) << name << ": letters to row " << bottom << " under the level";
    }
}

// A fixed-pitch bitmap font that gives its separators narrower advances of their own draws those
// to fill them, and its letters at their own width in the pitch: an "l" a thin stroke in its
// cell, not a bar as wide as a third of it.
TEST(ScreenPictureTest, AFixedPitchFontsLettersKeepTheirOwnWidthBesideItsNarrowSeparators)
{
    testing_support::TestHost host;
    testing_support::TempDir folder;
    host.director()->setContentScaleFactor(2);
    {
        std::ofstream fnt(folder.file("pitch.fnt"));
        fnt << "info face=\"pitch\" size=40\ncommon lineHeight=40 base=32\nchar id=32 xadvance=20\n"
               "char id=44 xadvance=8\n";
    }
    CCScene* scene = CCScene::create();
    colourLayer({0, 0, 0}, 320, 480, 0, 0, -10, scene);
    CCLabelBMFont* label = CCLabelBMFont::create("l,l", folder.file("pitch.fnt").c_str());
    label->setAnchorPoint(CCPointZero);
    label->setPosition(CCPoint(100, 200));
    scene->addChild(label);
    host.runScene(scene);
    ASSERT_FLOAT_EQ(label->getCharacterSprite(0)->getContentSize().width, 20);
    ASSERT_FLOAT_EQ(label->getCharacterSprite(1)->getContentSize().width, 8);
    std::string path = folder.file("screen.png"), error;
    ASSERT_TRUE(ScreenPicture::write(path, error)) << error;
    Picture p(path);
    ASSERT_TRUE(p.ok());
    // The columns of the first cell, half a point each, that carry the letter's ink.
    const auto inked = [&](double from, double to) {
        int columns = 0;
        for (double x = from; x < to; x += 0.5) {
            bool ink = false;
            for (double y = 200; y < 240 && !ink; y += 0.5) {
                const Colour c = p.at(x, y);
                ink = c.r + c.g + c.b > 3 * 128;
            }
            columns += ink;
        }
        return columns / 2.0;
    };
    EXPECT_GT(inked(100, 120), 0) << "the first \"l\" is not drawn";
    EXPECT_LE(inked(100, 120), 5) << "the first \"l\" is drawn as wide as a bar in its 20-point cell";
    EXPECT_GT(inked(120, 128), 0) << "the comma is not drawn";
}

// A count badge carries its number (a pick's order up to 10, the older monster menu's new-item
// count up to 99), and a helper's rarity icon its letters: a third colour besides its fill and
// border.
TEST(ScreenPictureTest, APickBadgeShowsItsNumber)
{
    const std::string folder = testing_support::sourceDir() + "/resources/images/";
    for (const char* badge : {"layout/thmb_count_01.png", "layout/thmb_count_10.png", "layout/thmb_count_11.png",
                              "layout/thmb_count_99.png", "icon/status/rank_F.png", "icon/status/rank_SS.png"}) {
        const std::string path = folder + badge;
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << path;
        std::set<std::tuple<int, int, int>> colours;
        for (int y = 0; y < cairo_image_surface_get_height(picture); ++y) {
            const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
            for (int x = 0; x < cairo_image_surface_get_width(picture); ++x) {
                colours.emplace(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
            }
        }
        EXPECT_GE(colours.size(), 3u) << badge << " is a plain plate";
        cairo_surface_destroy(picture);
    }
}

} // namespace
