#include "shell/driver/ScreenPicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/labels/LabelMetrics.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "shell/WebMailViews.h"
#include "shell/driver/CairoLibrary.h"

namespace shell {

using namespace engine;

namespace {

// The fonts cairo and fontconfig keep between pictures, let go of when the program ends.
struct Fonts {
    ~Fonts()
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

// Called before cairo first looks for a font, so that the fonts outlive their last use.
void keepFontsUntilExit() { static Fonts fonts; }

// The faces texts are drawn in: sans-serif, and for the characters it has no glyph for (the
// full-width and Japanese ones) a face that has them (Debian's fonts-droid-fallback).
const char* const kFace = "sans-serif";
const char* const kFallbackFace = "Droid Sans Fallback";

bool faceHas(const char* face, const std::string& character)
{
    keepFontsUntilExit();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const bool has = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, character.c_str(),
                                                      int(character.size()), &glyphs, &count, nullptr, nullptr,
                                                      nullptr) == CAIRO_STATUS_SUCCESS &&
                     count > 0 && std::all_of(glyphs, glyphs + count, [](const cairo_glyph_t& g) { return g.index != 0; });
    cairo_glyph_free(glyphs);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return has;
}

// The face that draws the character (null when neither has it), each character looked up once.
const char* faceFor(const std::string& character)
{
    static std::mutex mutex;
    static std::map<std::string, const char*> known;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = known.find(character);
    if (found == known.end()) {
        const char* face = faceHas(kFace, character) ? kFace : faceHas(kFallbackFace, character) ? kFallbackFace : nullptr;
        found = known.emplace(character, face).first;
    }
    return found->second;
}

// The text cut where the face that draws it changes; a character neither face has stays with the
// main face, which shows its missing-glyph box.
std::vector<std::pair<const char*, std::string>> runsByFace(const std::string& text)
{
    std::vector<std::pair<const char*, std::string>> runs;
    for (const std::string& character : LabelMetrics::characters(text)) {
        const char* face = static_cast<unsigned char>(character[0]) < 0x80 ? kFace : faceFor(character);
        face = face ? face : kFace;
        if (runs.empty() || runs.back().first != face) {
            runs.emplace_back(face, std::string());
        }
        runs.back().second += character;
    }
    return runs;
}

struct Rgba {
    double r, g, b, a;
};

Rgba colourOf(const ccColor3B& c, double alpha) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha}; }

// The node's displayed colour and opacity; white and opaque for nodes without them.
Rgba displayed(CCNode* node)
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) {
        return colourOf(rgba->getDisplayedColor(), rgba->getDisplayedOpacity() / 255.0);
    }
    return {1, 1, 1, 1};
}

void setSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A steady colour for a picture's name (its hue from the name), so that the same picture looks
// the same in every picture of a run.
Rgba nameColour(const std::string& name, double alpha)
{
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h = (h ^ ch) * 16777619u;
    }
    const double hue = (h % 360) / 60.0;
    const double x = 1 - std::fabs(std::fmod(hue, 2.0) - 1);
    const double rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const double* c = rgb[static_cast<int>(hue) % 6];
    // Muted so that white and yellow texts stay readable on it.
    return {0.25 + 0.4 * c[0], 0.25 + 0.4 * c[1], 0.25 + 0.4 * c[2], alpha};
}

// A rectangle of a picture in points, from its top-left corner (as sprite rectangles are).
struct Region {
    double x, y, w, h;
    bool rotated;  // stored turned a quarter, h wide and w high
};

// A rectangle in node space (origin bottom-left).
struct Box {
    double x, y, w, h;
};

class Painter {
public:
    Painter(cairo_t* cr, double width, double height) : m_cr(cr), m_width(width), m_height(height) {}
    ~Painter()
    {
        for (auto& kv : m_images) {
            if (kv.second) cairo_surface_destroy(kv.second);
        }
    }

    void visit(CCNode* node);
    // The shell's web view over the scene, where it stands (pixels from the window's top left).
    void drawWebView(const WebMailViews::WebView& view, double scale);

private:
    void drawSelf(CCNode* node);
    void drawChildren(CCNode* node, const std::vector<CCNode*>& children, bool below);
    bool clipChildren(CCNode* node);
    bool transform(CCNode* node);  // false (nothing applied) for a matrix that shows nothing

    void drawSprite(CCSprite* sprite);
    void drawNineSlice(CCScale9Sprite* sprite);
    void drawLabelTtf(CCLabelTTF* label);
    void drawCharacter(CCLabelBMFont* label, CCSprite* character, const std::string& text);
    void drawEditBoxText(CCEditBox* box);
    void drawLayerColor(CCLayerColor* layer);
    void drawGradient(CCLayerGradient* layer);
    void drawPrimitives(CCDrawNode* node);

    void labelledBox(const Box& box, const std::string& name, const Rgba& c);
    void frame(const Box& box, const std::string& name, double alpha);
    void drawButtonFrame(CCControlButton* button);
    void missingPicture(CCNode* node, const char* property);
    void picture(cairo_surface_t* image, double pixelsPerPoint, const Region& from, const Box& to, double alpha);
    // `fill` draws the text as wide as `width`, else it is only narrowed to it.
    void textLine(const std::string& text, double x, double centreY, double width, double fontSize,
                  CCTextAlignment alignment, const Rgba& c, bool fill = false);
    // The picture of the texture tinted by the colour, or null when it is no readable PNG.
    cairo_surface_t* image(CCTexture2D* texture, const ccColor3B& tint);

    cairo_t* m_cr;
    double m_width, m_height;  // pixels
    std::map<std::string, cairo_surface_t*> m_images;  // by path and tint; null: not a PNG
};

std::vector<CCNode*> inDrawingOrder(CCNode* node)
{
    std::vector<CCNode*> out;
    if (CCArray* children = node->getChildren()) {
        for (CCObject* o : children->data()) {
            if (auto* c = dynamic_cast<CCNode*>(o)) out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](CCNode* a, CCNode* b) {
        return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                                : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return out;
}

std::string baseName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Painter::transform(CCNode* node)
{
    CCAffineTransform t = node->nodeToParentTransform();
    // A node scaled to nothing (a dialog that begins to open) shows nothing, and its matrix would
    // put the whole drawing into cairo's error state.
    const double det = double(t.a) * t.d - double(t.b) * t.c;
    if (!std::isfinite(det) || det == 0 || !std::isfinite(t.tx) || !std::isfinite(t.ty)) {
        return false;
    }
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(m_cr, &m);
    return true;
}

void Painter::visit(CCNode* node)
{
    if (!node->isVisible()) {
        return;
    }
    cairo_save(m_cr);
    if (!transform(node)) {
        cairo_restore(m_cr);
        return;
    }
    std::vector<CCNode*> children = inDrawingOrder(node);
    if (clipChildren(node)) {
        drawChildren(node, children, true);
        drawSelf(node);
        drawChildren(node, children, false);
    }
    if (auto* box = dynamic_cast<CCEditBox*>(node)) {
        drawEditBoxText(box);
    }
    cairo_restore(m_cr);
}

void Painter::drawChildren(CCNode* node, const std::vector<CCNode*>& children, bool below)
{
    auto* label = dynamic_cast<CCLabelBMFont*>(node);
    std::vector<std::string> characters;
    if (label) {
        characters = LabelMetrics::characters(label->getString());
    }
    for (CCNode* child : children) {
        if ((child->getZOrder() < 0) != below) {
            continue;
        }
        int index = child->getTag();
        if (label && index >= 0 && static_cast<size_t>(index) < characters.size() &&
            label->getCharacterSprite(static_cast<unsigned int>(index)) == child) {
            drawCharacter(label, label->getCharacterSprite(static_cast<unsigned int>(index)),
                          characters[static_cast<size_t>(index)]);
        } else {
            visit(child);
        }
    }
}

// Sets the clip for the node's own drawing and its children; false when nothing shows.
bool Painter::clipChildren(CCNode* node)
{
    if (auto* scroll = dynamic_cast<CCScrollView*>(node)) {
        if (scroll->isClippingToBounds()) {
            cairo_rectangle(m_cr, 0, 0, scroll->getViewSize().width, scroll->getViewSize().height);
            cairo_clip(m_cr);
        }
        return true;
    }
    auto* clip = dynamic_cast<CCClippingNode*>(node);
    if (!clip) {
        return true;
    }
    CCNode* stencil = clip->getStencil();
    if (!stencil || !stencil->isVisible()) {
        return clip->isInverted();
    }
    cairo_matrix_t own;
    cairo_get_matrix(m_cr, &own);
    if (!transform(stencil)) {
        return clip->isInverted();  // an empty stencil
    }
    if (auto* shapes = dynamic_cast<CCDrawNode*>(stencil)) {
        for (const DrawNodePrimitive& p : shapes->getPrimitives()) {
            if (p.kind != DrawNodePrimitive::Polygon || p.points.empty()) continue;
            cairo_move_to(m_cr, p.points[0].x, p.points[0].y);
            for (size_t i = 1; i < p.points.size(); ++i) {
                cairo_line_to(m_cr, p.points[i].x, p.points[i].y);
            }
            cairo_close_path(m_cr);
        }
    } else {
        cairo_rectangle(m_cr, 0, 0, stencil->getContentSize().width, stencil->getContentSize().height);
    }
    if (clip->isInverted()) {
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, 0, 0, m_width, m_height);
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_set_matrix(m_cr, &own);
    cairo_clip(m_cr);
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
    return true;
}

void Painter::drawSelf(CCNode* node)
{
    if (auto* label = dynamic_cast<CCLabelTTF*>(node)) {
        drawLabelTtf(label);
    } else if (auto* nine = dynamic_cast<CCScale9Sprite*>(node)) {
        drawNineSlice(nine);
    } else if (auto* button = dynamic_cast<CCControlButton*>(node)) {
        drawButtonFrame(button);
    } else if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        drawSprite(sprite);
    } else if (auto* gradient = dynamic_cast<CCLayerGradient*>(node)) {
        drawGradient(gradient);
    } else if (auto* layer = dynamic_cast<CCLayerColor*>(node)) {
        drawLayerColor(layer);
    } else if (auto* shapes = dynamic_cast<CCDrawNode*>(node)) {
        drawPrimitives(shapes);
    }
}

cairo_surface_t* Painter::image(CCTexture2D* texture, const ccColor3B& tint)
{
    if (!texture || texture->getPath().empty()) {
        return nullptr;
    }
    const std::string& path = texture->getPath();
    char key[16];
    std::snprintf(key, sizeof key, "#%02x%02x%02x", tint.r, tint.g, tint.b);
    auto found = m_images.find(path + key);
    if (found != m_images.end()) {
        return found->second;
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        s = nullptr;
    } else if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
        // A coloured sprite multiplies its picture's colours.
        cairo_surface_t* tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                             cairo_image_surface_get_height(s));
        cairo_t* c = cairo_create(tinted);
        cairo_set_source_surface(c, s, 0, 0);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_destroy(s);
        cairo_surface_flush(tinted);
        unsigned char* data = cairo_image_surface_get_data(tinted);
        int stride = cairo_image_surface_get_stride(tinted);
        for (int y = 0; y < cairo_image_surface_get_height(tinted); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(tinted); ++x) {
                uint32_t p = row[x];
                uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
                uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
                uint32_t b = (p & 0xff) * tint.b / 255;
                row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
            }
        }
        cairo_surface_mark_dirty(tinted);
        s = tinted;
    }
    m_images[path + key] = s;
    return s;
}

// Maps the region of the picture onto the box, stretching it. The region is cut out first, so
// that its edges do not blend with what lies beside it in the picture.
void Painter::picture(cairo_surface_t* img, double ppp, const Region& from, const Box& to, double alpha)
{
    double left = std::round(ppp * from.x), top = std::round(ppp * from.y);
    double wide = std::min(std::round(ppp * (from.rotated ? from.h : from.w)), cairo_image_surface_get_width(img) - left);
    double high = std::min(std::round(ppp * (from.rotated ? from.w : from.h)), cairo_image_surface_get_height(img) - top);
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0 || left < 0 || top < 0 || wide <= 0 || high <= 0) {
        return;
    }
    cairo_surface_t* region = cairo_surface_create_for_rectangle(img, left, top, wide, high);
    cairo_save(m_cr);
    cairo_rectangle(m_cr, to.x, to.y, to.w, to.h);
    cairo_clip(m_cr);
    cairo_set_source_surface(m_cr, region, 0, 0);
    cairo_surface_destroy(region);
    cairo_matrix_t m;  // node space to the region's pixels
    if (from.rotated) {
        // The region's bottom-left corner is stored at its top-left, its left edge along the top.
        cairo_matrix_init(&m, 0, ppp * from.w / to.w, ppp * from.h / to.h, 0, -ppp * to.y * from.h / to.h,
                          -ppp * to.x * from.w / to.w);
    } else {
        cairo_matrix_init(&m, ppp * from.w / to.w, 0, 0, -ppp * from.h / to.h, -ppp * to.x * from.w / to.w,
                          ppp * (to.y + to.h) * from.h / to.h);
    }
    cairo_pattern_t* pattern = cairo_get_source(m_cr);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
}

void Painter::labelledBox(const Box& box, const std::string& name, const Rgba& c)
{
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    const Rgba fill = nameColour(name, c.a);
    cairo_save(m_cr);
    cairo_rectangle(m_cr, box.x, box.y, box.w, box.h);
    cairo_clip_preserve(m_cr);
    setSource(m_cr, fill);
    cairo_fill_preserve(m_cr);
    setSource(m_cr, {std::min(1.0, fill.r + 0.25), std::min(1.0, fill.g + 0.25), std::min(1.0, fill.b + 0.25), c.a});
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
    textLine(name, box.x + 1, box.y + box.h / 2, box.w - 2, std::min(7.0, box.h * 0.6), kCCTextAlignmentCenter,
             {1, 1, 1, 0.75 * c.a});
    cairo_restore(m_cr);
}

// A nine-slice picture that is not there: its frame, a rounded border round a dim inside.
void Painter::frame(const Box& box, const std::string& name, double alpha)
{
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    const Rgba c = nameColour(name, alpha);
    const double r = std::min(6.0, std::min(box.w, box.h) / 3);
    cairo_save(m_cr);
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, box.x + box.w - r, box.y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, box.x + box.w - r, box.y + box.h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, box.x + r, box.y + box.h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, box.x + r, box.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
    setSource(m_cr, {c.r * 0.6, c.g * 0.6, c.b * 0.6, 0.85 * alpha});
    cairo_fill_preserve(m_cr);
    setSource(m_cr, {std::min(1.0, c.r + 0.35), std::min(1.0, c.g + 0.35), std::min(1.0, c.b + 0.35), alpha});
    cairo_set_line_width(m_cr, 1.5);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

// A button whose background shows nothing gets a frame of its size, so that it reads as one;
// one covering the whole screen takes taps anywhere and shows nothing. The background is the one
// its state shows (a turned-off button's own picture, or the normal one).
void Painter::drawButtonFrame(CCControlButton* button)
{
    CCScale9Sprite* background = button->getBackgroundSpriteForState(button->getState());
    if (background && background->isVisible() && background->getSpriteFrame() &&
        background->getSpriteFrame()->getTexture()) {
        return;
    }
    const CCBPicture* named = background ? CCBAnimationManager::pictureOf(background, "spriteFrame") : nullptr;
    if (named && !named->loaded) {
        return;  // the background draws itself as the frame of its picture
    }
    const CCSize& size = button->getContentSize();
    const CCSize& window = CCDirector::sharedDirector()->getWinSize();
    if (size.width >= window.width && size.height >= window.height) {
        return;  // a tap anywhere on the screen: nothing to see
    }
    frame({0, 0, size.width, size.height}, "button", displayed(button).a);
}

// A node whose scene file named a picture that was not found shows as a box with its name.
void Painter::missingPicture(CCNode* node, const char* property)
{
    const CCBPicture* p = CCBAnimationManager::pictureOf(node, property);
    if (p && !p->loaded) {
        labelledBox({0, 0, node->getContentSize().width, node->getContentSize().height}, p->name, displayed(node));
    }
}

void Painter::drawSprite(CCSprite* sprite)
{
    CCTexture2D* texture = sprite->getTexture();
    if (!texture) {
        missingPicture(sprite, "displayFrame");
        return;
    }
    Rgba c = displayed(sprite);
    const CCRect& rect = sprite->getTextureRect();
    const CCSize& size = sprite->getContentSize();
    // The rectangle sits in the untrimmed size, moved by the trim offset.
    CCPoint offset = sprite->getOffsetPosition();
    Box to{offset.x + (size.width - rect.size.width) / 2, offset.y + (size.height - rect.size.height) / 2,
           rect.size.width, rect.size.height};
    cairo_surface_t* img = image(texture, sprite->getDisplayedColor());
    if (!img) {
        labelledBox({0, 0, size.width, size.height}, baseName(texture->getPath()), c);
        return;
    }
    cairo_save(m_cr);
    if (sprite->isFlipX() || sprite->isFlipY()) {
        cairo_translate(m_cr, sprite->isFlipX() ? size.width : 0, sprite->isFlipY() ? size.height : 0);
        cairo_scale(m_cr, sprite->isFlipX() ? -1 : 1, sprite->isFlipY() ? -1 : 1);
    }
    double ppp = texture->getContentSize().width > 0
                     ? cairo_image_surface_get_width(img) / double(texture->getContentSize().width)
                     : 1.0;
    picture(img, ppp, {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, sprite->isTextureRectRotated()},
            to, c.a);
    cairo_restore(m_cr);
}

void Painter::drawNineSlice(CCScale9Sprite* sprite)
{
    CCSpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame || !frame->getTexture()) {
        const CCBPicture* p = CCBAnimationManager::pictureOf(sprite, "spriteFrame");
        if (p && !p->loaded) {
            this->frame({0, 0, sprite->getContentSize().width, sprite->getContentSize().height}, p->name,
                        displayed(sprite).a);
        }
        return;
    }
    Rgba c = displayed(sprite);
    const CCSize& size = sprite->getContentSize();
    CCTexture2D* texture = frame->getTexture();
    cairo_surface_t* img = image(texture, sprite->getDisplayedColor());
    if (!img) {
        labelledBox({0, 0, size.width, size.height}, baseName(texture->getPath()), c);
        return;
    }
    double ppp = texture->getContentSize().width > 0
                     ? cairo_image_surface_get_width(img) / double(texture->getContentSize().width)
                     : 1.0;
    const CCRect& r = frame->getRect();
    if (frame->isRotated()) {
        picture(img, ppp, {r.origin.x, r.origin.y, r.size.width, r.size.height, true}, {0, 0, size.width, size.height},
                c.a);
        return;
    }
    // Borders: the insets, or a third of the picture each way when none is set.
    double left = sprite->getInsetLeft(), right = sprite->getInsetRight();
    double top = sprite->getInsetTop(), bottom = sprite->getInsetBottom();
    if (left == 0 && right == 0 && top == 0 && bottom == 0) {
        left = right = r.size.width / 3;
        top = bottom = r.size.height / 3;
    }
    auto spans = [](double source, double a, double b, double target, double out[3][2], double in[3][2]) {
        a = std::min(a, source);
        b = std::min(b, source - a);
        double shrink = a + b > target && a + b > 0 ? target / (a + b) : 1.0;
        double from[4] = {0, a, source - b, source};
        double to[4] = {0, a * shrink, target - b * shrink, target};
        for (int i = 0; i < 3; ++i) {
            in[i][0] = from[i];
            in[i][1] = from[i + 1] - from[i];
            out[i][0] = to[i];
            out[i][1] = to[i + 1] - to[i];
        }
    };
    double colsOut[3][2], colsIn[3][2], rowsOut[3][2], rowsIn[3][2];
    spans(r.size.width, left, right, size.width, colsOut, colsIn);
    spans(r.size.height, top, bottom, size.height, rowsOut, rowsIn);  // rows from the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Region from{r.origin.x + colsIn[col][0], r.origin.y + rowsIn[row][0], colsIn[col][1], rowsIn[row][1], false};
            Box to{colsOut[col][0], size.height - rowsOut[row][0] - rowsOut[row][1], colsOut[col][1], rowsOut[row][1]};
            picture(img, ppp, from, to, c.a);
        }
    }
}

// One line of text, aligned in [x, x + width], its middle at centreY (node space).
void Painter::textLine(const std::string& text, double x, double centreY, double width, double fontSize,
                       CCTextAlignment alignment, const Rgba& c, bool fill)
{
    if (text.empty() || fontSize <= 0) {
        return;
    }
    cairo_save(m_cr);
    cairo_set_font_size(m_cr, fontSize);
    cairo_select_font_face(m_cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_extents_t font;
    cairo_font_extents(m_cr, &font);
    const auto runs = runsByFace(text);
    std::vector<double> advances;
    double advance = 0;
    for (const auto& run : runs) {
        cairo_select_font_face(m_cr, run.first, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_text_extents_t ext;
        cairo_text_extents(m_cr, run.second.c_str(), &ext);
        advances.push_back(ext.x_advance);
        advance += ext.x_advance;
    }
    // The laid-out width is the labels' fixed advance per character: a wider line is narrowed.
    double squeeze = width > 0 && advance > 0 && (fill || advance > width) ? width / advance : 1.0;
    double wide = advance * squeeze;
    double left = alignment == kCCTextAlignmentCenter  ? x + (width - wide) / 2
                  : alignment == kCCTextAlignmentRight ? x + width - wide
                                                       : x;
    cairo_translate(m_cr, left, centreY - (font.ascent - font.descent) / 2);
    cairo_scale(m_cr, squeeze, -1);  // glyphs stand upright in a space whose y goes up
    setSource(m_cr, c);
    double at = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        cairo_select_font_face(m_cr, runs[i].first, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_move_to(m_cr, at, 0);
        cairo_show_text(m_cr, runs[i].second.c_str());
        at += advances[i];
    }
    cairo_restore(m_cr);
}

// The lines a web page of that markup shows: its text without the tags, a line for each heading,
// paragraph, list entry or break, the common character references read.
std::vector<std::string> webPageLines(const std::string& html)
{
    std::vector<std::string> lines(1);
    for (size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const size_t end = html.find('>', at);
            std::string tag = html.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
            static const char* const kBreaks[] = {"br", "/p", "/h1", "/h2", "/h3", "/li", "/div", "/tr"};
            if (std::any_of(std::begin(kBreaks), std::end(kBreaks),
                            [&](const char* b) { return tag.compare(0, std::strlen(b), b) == 0; }) &&
                !lines.back().empty()) {
                lines.emplace_back();
            }
            at = end == std::string::npos ? html.size() : end + 1;
            continue;
        }
        static const std::pair<const char*, char> kReferences[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
        const auto* reference = std::find_if(std::begin(kReferences), std::end(kReferences), [&](const auto& r) {
            return html.compare(at, std::strlen(r.first), r.first) == 0;
        });
        if (reference != std::end(kReferences)) {
            lines.back() += reference->second;
            at += std::strlen(reference->first);
        } else {
            char c = html[at++];
            c = c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
            if (c != ' ' || (!lines.back().empty() && lines.back().back() != ' ')) {
                lines.back() += c;
            }
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// A light page with its text, as the shell shows it over the game; a page named by its address
// alone says so.
void Painter::drawWebView(const WebMailViews::WebView& view, double scale)
{
    if (!view.shown || view.width <= 0 || view.height <= 0 || scale <= 0) {
        return;
    }
    const Box page{view.x / scale, (m_height - view.y - view.height) / scale, view.width / scale, view.height / scale};
    std::vector<std::string> lines = webPageLines(view.html);
    if (lines.empty() && !view.url.empty()) {
        lines.push_back("web page " + view.url);
    }
    cairo_save(m_cr);
    cairo_rectangle(m_cr, page.x, page.y, page.w, page.h);
    cairo_clip_preserve(m_cr);
    setSource(m_cr, {0.96, 0.96, 0.94, 1});
    cairo_fill(m_cr);
    const double size = 12, margin = 8;
    double middle = page.y + page.h - margin - size / 2;
    for (const std::string& line : lines) {
        textLine(line, page.x + margin, middle, page.w - 2 * margin, size, kCCTextAlignmentLeft, {0.1, 0.1, 0.12, 1});
        middle -= size * 1.5;
    }
    cairo_restore(m_cr);
}

void Painter::drawLabelTtf(CCLabelTTF* label)
{
    FontMetrics metrics = LabelMetrics::ttfFont(label->getFontName(), label->getFontSize());
    LabelLayout layout = LabelMetrics::layout(label->getString(), metrics, label->getDimensions().width);
    std::vector<std::string> lines(layout.lineLengths.size());
    for (const LabelGlyph& g : layout.glyphs) {
        if (g.visible && g.line < lines.size()) lines[g.line] += g.text;
    }
    const CCSize& size = label->getContentSize();
    const CCSize& box = label->getDimensions();
    cairo_save(m_cr);
    if (box.width > 0 && box.height > 0) {  // a label of fixed dimensions shows what fits in them
        cairo_rectangle(m_cr, 0, 0, size.width, size.height);
        cairo_clip(m_cr);
    }
    double textHeight = label->getTextSize().height;
    double top = label->getVerticalAlignment() == kCCVerticalTextAlignmentTop      ? size.height
                 : label->getVerticalAlignment() == kCCVerticalTextAlignmentBottom ? textHeight
                                                                                   : (size.height + textHeight) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        textLine(lines[i], 0, top - (double(i) + 0.5) * metrics.lineHeight, size.width, label->getFontSize(),
                 label->getHorizontalAlignment(), displayed(label));
    }
    cairo_restore(m_cr);
}

void Painter::drawCharacter(CCLabelBMFont* label, CCSprite* character, const std::string& text)
{
    if (!character->isVisible()) {
        return;
    }
    cairo_save(m_cr);
    if (!transform(character)) {
        cairo_restore(m_cr);
        return;
    }
    const CCSize& cell = character->getContentSize();
    const FontMetrics font = LabelMetrics::bitmapFont(label->getFntFile());
    // A character the font gives an advance of its own (each of a narrow face's, a fixed pitch's
    // separators) fills it; one of the font's pitch stands at its own width in it, as an "l" of a
    // fixed-pitch face does.
    textLine(text, 0, cell.height / 2, cell.width, font.lineHeight * 0.8, kCCTextAlignmentCenter, displayed(character),
             font.glyphAdvances.count(text) > 0);
    cairo_restore(m_cr);
}

void Painter::drawEditBoxText(CCEditBox* box)
{
    std::string text = box->getText();
    bool placeholder = text.empty();
    if (placeholder) {
        text = box->getPlaceHolder();
    } else if (box->getInputFlag() == kEditBoxInputFlagPassword) {
        text = std::string(LabelMetrics::characters(text).size(), '*');
    }
    Rgba c = colourOf(placeholder ? box->getPlaceholderFontColor() : box->getFontColor(), displayed(box).a);
    const CCSize& size = box->getContentSize();
    cairo_save(m_cr);
    cairo_rectangle(m_cr, 0, 0, size.width, size.height);
    cairo_clip(m_cr);
    textLine(text, 4, size.height / 2, size.width - 8,
             placeholder ? box->getPlaceholderFontSize() : box->getFontSize(), kCCTextAlignmentLeft, c);
    cairo_restore(m_cr);
}

void Painter::drawLayerColor(CCLayerColor* layer)
{
    cairo_rectangle(m_cr, 0, 0, layer->getContentSize().width, layer->getContentSize().height);
    setSource(m_cr, displayed(layer));
    cairo_fill(m_cr);
}

void Painter::drawGradient(CCLayerGradient* layer)
{
    const CCSize& size = layer->getContentSize();
    CCPoint v = layer->getVector();
    double length = std::hypot(v.x, v.y);
    if (size.width <= 0 || size.height <= 0 || length == 0) {
        return;
    }
    // In the layer's unit square ([-1, 1] each way) the start colour lies at -c along the
    // vector and the end colour at +c, c being the square's half-diagonal (or, compressed,
    // the corner reached first along the vector).
    double ux = v.x / length, uy = v.y / length;
    const double c = std::sqrt(2.0);
    if (layer->isCompressedInterpolation()) {
        double k = c / (std::fabs(ux) + std::fabs(uy));
        ux *= k;
        uy *= k;
    }
    double u2 = ux * ux + uy * uy;
    Rgba a = displayed(layer);
    Rgba start = colourOf(layer->getDisplayedColor(), a.a * layer->getStartOpacity() / 255.0);
    Rgba end = colourOf(layer->getEndColor(), a.a * layer->getEndOpacity() / 255.0);
    cairo_save(m_cr);
    cairo_translate(m_cr, size.width / 2, size.height / 2);
    cairo_scale(m_cr, size.width / 2, size.height / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(-c * ux / u2, -c * uy / u2, c * ux / u2, c * uy / u2);
    cairo_pattern_add_color_stop_rgba(p, 0, start.r, start.g, start.b, start.a);
    cairo_pattern_add_color_stop_rgba(p, 1, end.r, end.g, end.b, end.a);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_rectangle(m_cr, -1, -1, 2, 2);
    cairo_set_source(m_cr, p);
    cairo_fill(m_cr);
    cairo_pattern_destroy(p);
    cairo_restore(m_cr);
}

void Painter::drawPrimitives(CCDrawNode* node)
{
    for (const DrawNodePrimitive& p : node->getPrimitives()) {
        if (p.points.empty()) continue;
        cairo_move_to(m_cr, p.points[0].x, p.points[0].y);
        for (size_t i = 1; i < p.points.size(); ++i) {
            cairo_line_to(m_cr, p.points[i].x, p.points[i].y);
        }
        if (p.kind == DrawNodePrimitive::Segment) {
            cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(m_cr, p.width * 2);
            cairo_set_source_rgba(m_cr, p.fillColor.r, p.fillColor.g, p.fillColor.b, p.fillColor.a);
            cairo_stroke(m_cr);
            continue;
        }
        cairo_close_path(m_cr);
        cairo_set_source_rgba(m_cr, p.fillColor.r, p.fillColor.g, p.fillColor.b, p.fillColor.a);
        if (p.width > 0) {
            cairo_fill_preserve(m_cr);
            cairo_set_line_width(m_cr, p.width * 2);
            cairo_set_source_rgba(m_cr, p.borderColor.r, p.borderColor.g, p.borderColor.b, p.borderColor.a);
            cairo_stroke(m_cr);
        } else {
            cairo_fill(m_cr);
        }
    }
}

} // namespace

std::vector<std::string> ScreenPicture::charactersWithoutGlyph(const std::string& text)
{
    std::vector<std::string> missing;
    for (const std::string& character : LabelMetrics::characters(text)) {
        if (character == "\n" || std::find(missing.begin(), missing.end(), character) != missing.end()) {
            continue;
        }
        if (!cairoLibraryOpened() || !faceFor(character)) {
            missing.push_back(character);
        }
    }
    return missing;
}

bool ScreenPicture::write(const std::string& path, std::string& error)
{
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = director->getRunningScene();
    if (auto* transition = dynamic_cast<CCTransitionScene*>(scene)) {
        scene = transition->getInScene();
    }
    if (!scene) {
        error = "no scene runs";
        return false;
    }
    if (!cairoLibraryOpened()) {
        error = "cannot open the cairo library";
        return false;
    }
    float scale = director->getContentScaleFactor();
    CCSize window = director->getWinSize();
    int width = std::max(1, int(std::lround(window.width * scale)));
    int height = std::max(1, int(std::lround(window.height * scale)));
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    keepFontsUntilExit();
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Points with the origin at the bottom left.
    cairo_translate(cr, 0, height);
    cairo_scale(cr, scale, -scale);
    {
        Painter painter(cr, width, height);
        painter.visit(scene);
        painter.drawWebView(WebMailViews::webView(), scale);
    }
    cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_status_t written = drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface.get(), path.c_str())
                                                            : drawn;
    if (written != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(written);
        return false;
    }
    return true;
}

} // namespace shell
