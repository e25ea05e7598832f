#include "support/ScreenReading.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/ccb/SceneFileJson.h"
#include "engine/core/CCLayer.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/labels/LabelMetrics.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "support/TestPaths.h"

namespace testing_support {
namespace reading {

using namespace engine;

const CCRect kScreen(0, 0, 320, 480);

const char* const kTextOverText = "text over text";
const char* const kPastTheScreen = "past the screen";
const char* const kPastItsBox = "past its box";
const char* const kOutsideItsDialog = "outside its dialog";
const char* const kRowOutsideFrame = "row outside its frame";
const char* const kBareNumber = "number without caption";
const char* const kRowCutByItsList = "row cut by its list";
const char* const kShortBackground = "background short of the screen";
const char* const kAcrossAButton = "across a button's edge";
const char* const kUnderAPicture = "under a picture";
const char* const kEmptyBalloon = "empty balloon";
const char* const kBalloonOverAWindow = "balloon over a window";
const char* const kOverTheGuide = "over the guide's plate";

std::string rectText(const CCRect& r)
{
    return "(" + std::to_string(static_cast<int>(r.origin.x)) + ", " + std::to_string(static_cast<int>(r.origin.y)) +
           ") " + std::to_string(static_cast<int>(r.size.width)) + " x " +
           std::to_string(static_cast<int>(r.size.height));
}

bool within(const CCRect& inner, const CCRect& outer)
{
    const float slack = 0.5f;
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMinY() >= outer.getMinY() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool overlap(const CCRect& a, const CCRect& b)
{
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > 0.5f &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > 0.5f;
}

namespace {

// The part of the rectangle inside the window (empty when none is).
CCRect partWithin(const CCRect& r, const CCRect& window)
{
    const float minX = std::max(r.getMinX(), window.getMinX());
    const float minY = std::max(r.getMinY(), window.getMinY());
    return CCRect(minX, minY, std::max(0.f, std::min(r.getMaxX(), window.getMaxX()) - minX),
                  std::max(0.f, std::min(r.getMaxY(), window.getMaxY()) - minY));
}

} // namespace

CCRect onTheScreen(const CCRect& r) { return partWithin(r, kScreen); }

bool inside(CCNode* node, CCNode* holder)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (n == holder) {
            return true;
        }
    }
    return false;
}

DialogObj* dialogOf(CCNode* node)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (auto* dialog = dynamic_cast<DialogObj*>(n)) {
            return dialog;
        }
    }
    return nullptr;
}

bool heldBy(CCNode* node, const char* name)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (n->getLookupName() == name) {
            return true;
        }
    }
    return false;
}

CCRect clippedByHolders(CCNode* node, CCRect r)
{
    for (CCNode* n = node->getParent(); n; n = n->getParent()) {
        auto* holder = dynamic_cast<CCScrollView*>(n);
        if (!holder || !holder->isClippingToBounds()) {
            continue;
        }
        r = partWithin(r, holder->getViewRect());
    }
    return r;
}

CCRect onScreen(CCNode* node)
{
    const CCSize& size = node->CCNode::getContentSize();
    return clippedByHolders(node, CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height),
                                                             node->nodeToWorldTransform()));
}

namespace {

// Where the label's characters lie in the world, its holders' clips not applied: a text of fixed
// dimensions where its alignment puts it in its box, any other label its whole box; in height,
// the middle 70 % of the face's size, where letters without ascenders or descenders lie (the
// pictures draw a bitmap font's characters at 0.8 of its line height, a TTF text at its font size).
CCRect inkInTheWorld(CCNode* label)
{
    const CCSize& box = label->CCNode::getContentSize();
    CCRect ink(0, 0, box.width, box.height);
    auto* bitmap = dynamic_cast<CCLabelBMFont*>(label);
    float line = LabelMetrics::bitmapFont(bitmap ? bitmap->getFntFile() : "").lineHeight;
    float face = 0.8f * line;
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) {
        const CCSize textSize = ttf->getTextSize();
        const float w = std::min(textSize.width, box.width), h = std::min(textSize.height, box.height);
        const float slackX = box.width - w, slackY = box.height - h;
        const CCTextAlignment across = ttf->getHorizontalAlignment();
        const CCVerticalTextAlignment down = ttf->getVerticalAlignment();
        ink = CCRect(across == kCCTextAlignmentLeft ? 0 : across == kCCTextAlignmentCenter ? slackX / 2 : slackX,
                     down == kCCVerticalTextAlignmentTop ? slackY : down == kCCVerticalTextAlignmentCenter ? slackY / 2 : 0,
                     w, h);
        line = face = ttf->getFontSize();
    }
    const float trim = std::min(ink.size.height / 2, (line - face) / 2 + 0.15f * face);
    ink = CCRect(ink.origin.x, ink.origin.y + trim, ink.size.width, std::max(0.f, ink.size.height - 2 * trim));
    return CCRectApplyAffineTransform(ink, label->nodeToWorldTransform());
}

} // namespace

CCRect inkOnScreen(CCNode* label) { return clippedByHolders(label, inkInTheWorld(label)); }

// The bounds of its polygons for a stencil that draws them, as the pictures clip.
CCRect stencilOnScreen(CCClippingNode* clip)
{
    CCNode* stencil = clip->getStencil();
    CCRect shown(0, 0, stencil->getContentSize().width, stencil->getContentSize().height);
    if (auto* shapes = dynamic_cast<CCDrawNode*>(stencil)) {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const DrawNodePrimitive& p : shapes->getPrimitives()) {
            for (const CCPoint& point : p.kind == DrawNodePrimitive::Polygon ? p.points : std::vector<CCPoint>()) {
                minX = std::min(minX, point.x);
                minY = std::min(minY, point.y);
                maxX = std::max(maxX, point.x);
                maxY = std::max(maxY, point.y);
            }
        }
        shown = minX <= maxX ? CCRect(minX, minY, maxX - minX, maxY - minY) : CCRect();
    }
    // A stencil the clip holds but not as a child is drawn in the clip's place, as a child is.
    const CCAffineTransform place = stencil->getParent()
                                        ? stencil->nodeToWorldTransform()
                                        : CCAffineTransformConcat(stencil->nodeToParentTransform(),
                                                                  clip->nodeToWorldTransform());
    return CCRectApplyAffineTransform(shown, place);
}

namespace {

// Whether the node is a sprite or a nine-slice sprite with a picture to draw.
bool drawsPicture(CCNode* node)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
        return sprite->getTexture() != nullptr;
    }
    auto* nine = dynamic_cast<CCScale9Sprite*>(node);
    return nine && nine->getSpriteFrame() && nine->getSpriteFrame()->getTexture();
}

} // namespace

void drawnRects(CCNode* node, std::vector<CCRect>& out)
{
    if (!node->isVisible()) {
        return;
    }
    bool draws = false;
    if (dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node)) {
        draws = labelText(node).find_first_not_of(' ') != std::string::npos;
    } else {
        draws = drawsPicture(node);
    }
    if (draws) {
        out.push_back(onScreen(node));
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            drawnRects(static_cast<CCNode*>(child), out);
        }
    }
}

namespace {

// The smallest rectangle holding every rectangle that has an area; an empty one when none has.
CCRect boundsOfRects(const std::vector<CCRect>& rects)
{
    CCRect bounds;
    for (const CCRect& r : rects) {
        if (r.size.width <= 0 || r.size.height <= 0) {
            continue;
        }
        if (bounds.size.width <= 0) {
            bounds = r;
            continue;
        }
        const float minX = std::min(bounds.getMinX(), r.getMinX());
        const float minY = std::min(bounds.getMinY(), r.getMinY());
        bounds = CCRect(minX, minY, std::max(bounds.getMaxX(), r.getMaxX()) - minX,
                        std::max(bounds.getMaxY(), r.getMaxY()) - minY);
    }
    return bounds;
}

} // namespace

CCRect drawnBounds(CCNode* node)
{
    std::vector<CCRect> rects;
    drawnRects(node, rects);
    return boundsOfRects(rects);
}

std::string labelText(CCNode* label)
{
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) {
        return ttf->getString();
    }
    return static_cast<CCLabelBMFont*>(label)->getString();
}

std::string pathOf(CCNode* node)
{
    std::string path;
    for (CCNode* n = node; n; n = n->getParent()) {
        if (!n->getLookupName().empty()) {
            path = n->getLookupName() + (path.empty() ? "" : "/" + path);
        }
    }
    return path.empty() ? "an unnamed control" : path;
}

void shownLabels(CCNode* node, std::vector<CCNode*>& out)
{
    if (!node->isVisible()) {
        return;
    }
    if (dynamic_cast<CCLabelBMFont*>(node) || dynamic_cast<CCLabelTTF*>(node)) {
        out.push_back(node);
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            shownLabels(static_cast<CCNode*>(child), out);
        }
    }
}

CCNode* namedNode(CCNode* node, const std::string& name)
{
    if (node->getLookupName() == name) {
        return node;
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            if (CCNode* found = namedNode(static_cast<CCNode*>(child), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<CCNode*> shownTexts(CCNode* root)
{
    std::vector<CCNode*> labels;
    if (root) {
        shownLabels(root, labels);
    }
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                                [](CCNode* l) { return labelText(l).find_first_not_of(" \n") == std::string::npos; }),
                 labels.end());
    return labels;
}

namespace {

// The shown nodes under the node, itself included, that the test takes, in tree order.
void collectShown(CCNode* node, const std::function<bool(CCNode*)>& take, std::vector<CCNode*>& out)
{
    if (!node->isVisible()) {
        return;
    }
    if (take(node)) {
        out.push_back(node);
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            collectShown(static_cast<CCNode*>(child), take, out);
        }
    }
}

void collectOpenDialogs(CCNode* node, std::vector<DialogObj*>& out)
{
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (auto* dialog = dynamic_cast<DialogObj*>(child)) {
            if (dialog->isOpen()) {
                out.push_back(dialog);
            }
        } else {
            collectOpenDialogs(child, out);
        }
    }
}

std::string shownAt(CCNode* label)
{
    return "\"" + labelText(label) + "\" on " + pathOf(label) + " at " + rectText(onScreen(label));
}

// The shown texts of the root that lie, at least in part, on the screen.
std::vector<CCNode*> textsOnTheScreen(CCNode* root)
{
    std::vector<CCNode*> labels = shownTexts(root);
    labels.erase(std::remove_if(labels.begin(), labels.end(), [](CCNode* l) { return !overlap(onScreen(l), kScreen); }),
                 labels.end());
    return labels;
}

// The shown nodes in the order the pictures draw them: a node's children of negative z order, the
// node, then its other children, by z order and arrival.
void addInDrawingOrder(CCNode* node, std::vector<CCNode*>& out)
{
    if (!node->isVisible()) {
        return;
    }
    std::vector<CCNode*> children;
    if (CCArray* all = node->getChildren()) {
        for (CCObject* child : all->data()) {
            children.push_back(static_cast<CCNode*>(child));
        }
    }
    std::stable_sort(children.begin(), children.end(), [](CCNode* a, CCNode* b) {
        return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                                : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (CCNode* child : children) {
        if (child->getZOrder() < 0) {
            addInDrawingOrder(child, out);
        }
    }
    out.push_back(node);
    for (CCNode* child : children) {
        if (child->getZOrder() >= 0) {
            addInDrawingOrder(child, out);
        }
    }
}

// A picture drawn whole at full opacity, which hides what was drawn before it where it lies.
bool opaquePicture(CCNode* node)
{
    if (dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node->getParent())) {
        return false;
    }
    auto* rgba = dynamic_cast<CCNodeRGBA*>(node);
    return drawsPicture(node) && rgba && rgba->getDisplayedOpacity() == 255;
}

// Where each shown node comes in the drawing, and the opaque pictures with their places.
struct Drawing {
    explicit Drawing(CCNode* root)
    {
        std::vector<CCNode*> order;
        addInDrawingOrder(root, order);
        for (size_t i = 0; i < order.size(); ++i) {
            place[order[i]] = i;
            if (opaquePicture(order[i])) {
                pictures.push_back({i, onScreen(order[i])});
                pictureNodes.push_back(order[i]);
            }
        }
    }
    // Whether a picture drawn between the two texts covers the ink of the one drawn first.
    bool coveredBetween(CCNode* a, CCNode* b, const CCRect& inkA, const CCRect& inkB) const
    {
        const auto placeA = place.find(a), placeB = place.find(b);
        if (placeA == place.end() || placeB == place.end()) {
            return false;
        }
        size_t first = placeA->second, second = placeB->second;
        const CCRect& under = first < second ? inkA : inkB;
        if (first > second) {
            std::swap(first, second);
        }
        return std::any_of(pictures.begin(), pictures.end(), [&](const std::pair<size_t, CCRect>& p) {
            return p.first > first && p.first < second && within(under, p.second);
        });
    }
    // Whether a picture drawn after the node and before the text holds the text's ink whole: the
    // text's own plate, laid over the node.
    bool onAPlateOver(CCNode* node, CCNode* text, const CCRect& ink) const
    {
        const auto under = place.find(node), over = place.find(text);
        return under != place.end() && over != place.end() &&
               std::any_of(pictures.begin(), pictures.end(), [&](const std::pair<size_t, CCRect>& p) {
                   return p.first > under->second && p.first < over->second && within(ink, p.second);
               });
    }
    std::map<CCNode*, size_t> place;
    std::vector<std::pair<size_t, CCRect>> pictures;
    std::vector<CCNode*> pictureNodes;  // beside pictures
};

// Two texts that show in turn in one place: one faded out, or the two crossing over, one fading
// in as the other fades out (their opacities as drawn add up to at most full).
bool takingTurns(CCNode* a, CCNode* b)
{
    auto* first = dynamic_cast<CCRGBAProtocol*>(a);
    auto* second = dynamic_cast<CCRGBAProtocol*>(b);
    return first && second && first->getDisplayedOpacity() + second->getDisplayedOpacity() <= 257;
}

} // namespace

std::vector<DialogObj*> openDialogs(CCNode* root)
{
    std::vector<DialogObj*> out;
    if (root) {
        collectOpenDialogs(root, out);
    }
    return out;
}

std::vector<ReadingFault> textsOverEachOther(CCNode* root)
{
    std::vector<ReadingFault> faults;
    const std::vector<CCNode*> labels = textsOnTheScreen(root);
    const Drawing drawing(root);
    for (size_t i = 0; i < labels.size(); ++i) {
        CCNode* a = labels[i];
        for (size_t j = i + 1; j < labels.size(); ++j) {
            CCNode* b = labels[j];
            const bool oneLine = a->getParent() == b->getParent() && dynamic_cast<CCBScenePartsMessageText*>(a->getParent());
            const CCRect inkA = onTheScreen(inkOnScreen(a)), inkB = onTheScreen(inkOnScreen(b));
            // A text's shadow: the same text a point or two aside, on the same holder.
            const bool shadow = a->getParent() == b->getParent() && labelText(a) == labelText(b) &&
                                std::abs(inkA.getMinX() - inkB.getMinX()) <= 2.f &&
                                std::abs(inkA.getMinY() - inkB.getMinY()) <= 2.f;
            if (dialogOf(a) == dialogOf(b) && !oneLine && !shadow && !takingTurns(a, b) && overlap(inkA, inkB) &&
                !drawing.coveredBetween(a, b, inkA, inkB)) {
                faults.push_back({kTextOverText, a, b,
                                  "\"" + labelText(a) + "\" on " + pathOf(a) + " at " + rectText(inkA) + " under \"" +
                                      labelText(b) + "\" on " + pathOf(b) + " at " + rectText(inkB)});
            }
        }
    }
    return faults;
}

std::vector<ReadingFault> partlyUnderAPicture(CCNode* root)
{
    std::vector<ReadingFault> faults;
    if (!root) {
        return faults;
    }
    const Drawing drawing(root);
    std::vector<std::pair<CCNode*, CCRect>> shown;
    for (CCNode* label : textsOnTheScreen(root)) {
        shown.emplace_back(label, onTheScreen(inkOnScreen(label)));
    }
    std::vector<CCNode*> controls;
    collectShown(root, [](CCNode* n) {
        return (dynamic_cast<CCControl*>(n) || dynamic_cast<CCMenuItem*>(n)) &&
               onTheScreen(onScreen(n)).size.width > 0 && onTheScreen(onScreen(n)).size.height > 0;
    }, controls);
    for (CCNode* control : controls) {
        shown.emplace_back(control, onTheScreen(onScreen(control)));
    }
    // A gauge's bar reads as a text does: half of it under an icon says nothing.
    std::vector<CCNode*> gauges;
    collectShown(
        root, [](CCNode* n) { return dynamic_cast<CCSpriteGage*>(n) && overlap(onScreen(n), kScreen); }, gauges);
    for (CCNode* gauge : gauges) {
        shown.emplace_back(gauge, onTheScreen(onScreen(gauge)));
    }
    const std::vector<DialogObj*> dialogs = openDialogs(root);
    for (const auto& [node, drawn] : shown) {
        const auto at = drawing.place.find(node);
        if (at == drawing.place.end()) {
            continue;
        }
        const bool label = dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node);
        const bool text = label || dynamic_cast<CCSpriteGage*>(node);
        auto* shade = dynamic_cast<CCRGBAProtocol*>(node);
        const size_t place = at->second;
        const bool hidden = std::any_of(drawing.pictures.begin(), drawing.pictures.end(), [&](const auto& p) {
            return p.first > place && within(drawn, p.second);
        });
        if (hidden || (text && shade && shade->getDisplayedOpacity() < 255)) {
            continue;  // under a plate drawn whole over it, or a text fading in turn with a picture
        }
        const CCSize& size = drawn.size;
        for (size_t i = 0; i < drawing.pictures.size(); ++i) {
            CCNode* picture = drawing.pictureNodes[i];
            const CCRect& cover = drawing.pictures[i].second;
            // A text under any picture of its layer; a control under one that passes its edge and
            // is no smaller than it (a window laid over it, not an icon or badge on it); a text of
            // the screen's header or footer, which stay in view, under the frame of a dialog.
            DialogObj* over = dialogOf(picture);
            const bool frameOver = over && over != dialogOf(node) && picture == over->getFrameObj() &&
                                   std::find(dialogs.begin(), dialogs.end(), over) != dialogs.end() &&
                                   (heldBy(node, "_ccbFooter") || heldBy(node, "_ccbHeader"));
            const bool sameLayer = over == dialogOf(node);
            const bool large =
                cover.size.width * cover.size.height >= size.width * size.height && !within(cover, drawn);
            if (drawing.pictures[i].first <= at->second || inside(picture, node) || !overlap(drawn, cover) ||
                within(drawn, cover) || !((frameOver && text) || (sameLayer && (text || large)))) {
                continue;
            }
            faults.push_back({kUnderAPicture, node, picture,
                              (label ? shownAt(node) : pathOf(node) + " at " + rectText(drawn)) + " partly under " +
                                  pathOf(picture) + "'s picture at " + rectText(cover)});
            break;
        }
    }
    return faults;
}

std::vector<ReadingFault> textsPastTheirBox(CCNode* root)
{
    std::vector<ReadingFault> faults;
    for (CCNode* label : shownTexts(root)) {
        if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) {
            const CCSize& box = ttf->getDimensions();
            const CCSize textSize = ttf->getTextSize();
            if (box.height > 0 && textSize.height > box.height + 0.5f) {
                faults.push_back({kPastItsBox, label, nullptr,
                                  shownAt(label) + ": " + std::to_string(textSize.height / ttf->getFontSize()) +
                                      " lines in " + std::to_string(static_cast<int>(box.height)) + " points"});
            }
        }
        const CCRect drawn = onScreen(label);
        if (!overlap(drawn, kScreen)) {
            continue;  // a row scrolled out of its list's window, or a page waiting off the screen
        }
        if (!within(drawn, kScreen)) {
            faults.push_back({kPastTheScreen, label, nullptr, shownAt(label) + " cut at the screen's edge"});
        }
        for (CCNode* n = label->getParent(); n; n = n->getParent()) {
            auto* clip = dynamic_cast<CCClippingNode*>(n);
            if (clip && clip->getStencil() && !clip->isInverted() && stencilOnScreen(clip).size.width > 0 &&
                !within(drawn, stencilOnScreen(clip))) {
                faults.push_back({kPastItsBox, label, clip,
                                  shownAt(label) + " cut by " + pathOf(clip) + " at " + rectText(stencilOnScreen(clip))});
            }
        }
        CCNode* button = label->getParent();
        if (dynamic_cast<CCControlButton*>(button) || dynamic_cast<CCSpriteButtonBase*>(button)) {
            if (!within(drawn, onScreen(button))) {
                faults.push_back({kPastItsBox, label, button,
                                  shownAt(label) + " off its button at " + rectText(onScreen(button))});
            }
        }
    }
    return faults;
}

std::vector<ReadingFault> textsCutAtTheSideOfTheirList(CCNode* root)
{
    std::vector<ReadingFault> faults;
    for (CCNode* label : shownTexts(root)) {
        if (!overlap(onScreen(label), kScreen)) {
            continue;
        }
        const CCRect whole = inkInTheWorld(label);
        for (CCNode* n = label->getParent(); n; n = n->getParent()) {
            auto* list = dynamic_cast<CCScrollView*>(n);
            if (list && list->isClippingToBounds() && list->getContainer() &&
                list->getContainer()->getContentSize().width <= list->getViewSize().width + 0.5f &&
                (whole.getMinX() < list->getViewRect().getMinX() - 0.5f ||
                 whole.getMaxX() > list->getViewRect().getMaxX() + 0.5f)) {
                faults.push_back({kPastItsBox, label, list,
                                  "\"" + labelText(label) + "\" on " + pathOf(label) + " at " + rectText(whole) +
                                      " cut at the side of " + pathOf(list) + " at " + rectText(list->getViewRect())});
            }
        }
    }
    return faults;
}

namespace {

// What a shown node draws, as in drawnRects but where it lies in the world, no list's window
// applied (a text where its characters lie); an empty rectangle when it draws nothing.
CCRect rowDrawingInTheWorld(CCNode* node)
{
    if (!node->isVisible()) {
        return CCRect();
    }
    if (dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node)) {
        // A bitmap label's children are its characters.
        return labelText(node).find_first_not_of(" \n") != std::string::npos ? inkInTheWorld(node) : CCRect();
    }
    std::vector<CCRect> parts;
    if (drawsPicture(node)) {
        const CCSize& size = node->CCNode::getContentSize();
        parts.push_back(CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), node->nodeToWorldTransform()));
    }
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : children->data()) {
            parts.push_back(rowDrawingInTheWorld(static_cast<CCNode*>(child)));
        }
    }
    CCRect bounds = boundsOfRects(parts);
    auto* inner = dynamic_cast<CCScrollView*>(node);
    if (inner && inner->isClippingToBounds() && bounds.size.width > 0) {
        bounds = partWithin(bounds, inner->getViewRect());  // a list in the row shows its rows in its window
    }
    return bounds;
}

} // namespace

std::vector<ReadingFault> rowsCutByTheirList(CCNode* root)
{
    std::vector<ReadingFault> faults;
    std::vector<CCNode*> lists;
    if (root) {
        collectShown(root, [](CCNode* n) {
            auto* list = dynamic_cast<CCScrollView*>(n);
            return list && list->isClippingToBounds() && list->getContainer();
        }, lists);
    }
    for (CCNode* node : lists) {
        auto* list = static_cast<CCScrollView*>(node);
        const CCRect window = list->getViewRect();
        const CCSize& content = list->getContainer()->getContentSize();
        const bool narrow = content.width <= list->getViewSize().width + 0.5f;
        const bool low = content.height <= list->getViewSize().height + 0.5f;
        CCArray* rows = list->getContainer()->getChildren();
        if (!rows || !overlap(clippedByHolders(list, window), kScreen)) {
            continue;  // an empty list, or one on a page waiting off the screen
        }
        for (CCObject* child : rows->data()) {
            auto* row = static_cast<CCNode*>(child);
            const CCRect drawn = rowDrawingInTheWorld(row);
            if (drawn.size.width <= 0 || !overlap(drawn, window)) {
                continue;
            }
            const bool side = drawn.getMinX() < window.getMinX() - 0.5f || drawn.getMaxX() > window.getMaxX() + 0.5f;
            const bool end = drawn.getMinY() < window.getMinY() - 0.5f || drawn.getMaxY() > window.getMaxY() + 0.5f;
            if ((narrow && side) || (low && end)) {
                faults.push_back({kRowCutByItsList, row, list,
                                  "row " + pathOf(row) + " at " + rectText(drawn) + " cut by " + pathOf(list) +
                                      " at " + rectText(window) + ", which cannot scroll " +
                                      (narrow && side ? "sideways" : "up and down")});
            }
        }
    }
    return faults;
}

namespace {

// How far a text must reach over a button's edge to lie across it, in points.
const float kAcrossAnEdge = 2.f;

} // namespace

std::vector<ReadingFault> textsAcrossAButtonsEdge(CCNode* root)
{
    std::vector<ReadingFault> faults;
    // The shown buttons that draw something smaller than the screen (a tap catcher over the
    // whole screen shows nothing).
    std::vector<CCNode*> buttons;
    collectShown(root, [](CCNode* n) {
        const CCRect box = onScreen(n);
        return dynamic_cast<CCControlButton*>(n) && box.size.width > 0 && box.size.height > 0 &&
               !within(kScreen, box);
    }, buttons);
    const Drawing drawing(root);
    for (CCNode* label : textsOnTheScreen(root)) {
        const CCRect ink = onTheScreen(inkOnScreen(label));
        bool title = false;  // a control's own title goes with its control, over another or not
        for (CCNode* n = label->getParent(); n && !title; n = n->getParent()) {
            title = dynamic_cast<CCControl*>(n) != nullptr;
        }
        for (CCNode* button : title ? std::vector<CCNode*>() : buttons) {
            if (inside(label, button) || dialogOf(label) != dialogOf(button) ||
                drawing.onAPlateOver(button, label, ink)) {
                continue;
            }
            const CCRect box = onScreen(button);
            const float across = std::min(ink.getMaxX(), box.getMaxX()) - std::max(ink.getMinX(), box.getMinX());
            const float up = std::min(ink.getMaxY(), box.getMaxY()) - std::max(ink.getMinY(), box.getMinY());
            if (across > kAcrossAnEdge && up > kAcrossAnEdge && !within(ink, box)) {
                faults.push_back({kAcrossAButton, label, button,
                                  "\"" + labelText(label) + "\" on " + pathOf(label) + " at " + rectText(ink) +
                                      " across the edge of " + pathOf(button) + " at " + rectText(box)});
            }
        }
    }
    return faults;
}

std::vector<ReadingFault> dialogsPastTheScreen(CCNode* root)
{
    std::vector<ReadingFault> faults;
    std::vector<CCNode*> balloons;
    if (root) {
        collectShown(
            root, [](CCNode* n) { return dynamic_cast<CCBScenePartsSupportMessage*>(n) != nullptr; }, balloons);
    }
    for (CCNode* balloon : balloons) {
        const CCRect drawn = drawnBounds(balloon);
        if (drawn.size.width > 0 && !within(drawn, kScreen)) {
            faults.push_back({kPastTheScreen, balloon, nullptr,
                              pathOf(balloon) + "'s window at " + rectText(drawn) + " cut at the screen's edge"});
        }
        if (drawn.size.width > 0 && shownTexts(balloon).empty()) {
            faults.push_back({kEmptyBalloon, balloon, nullptr,
                              pathOf(balloon) + "'s window at " + rectText(drawn) + " shows no text"});
        }
        // A window picture of the scene's own ("_ccbMinimapWindow") that the balloon lies over.
        std::vector<CCNode*> windows;
        collectShown(root, [&](CCNode* n) {
            const std::string& name = n->getLookupName();
            return name.size() > 6 && name.compare(name.size() - 6, 6, "Window") == 0 && drawsPicture(n) &&
                   !inside(n, balloon);
        }, windows);
        for (CCNode* window : windows) {
            if (drawn.size.width > 0 && dialogOf(window) == dialogOf(balloon) && overlap(drawn, onScreen(window))) {
                faults.push_back({kBalloonOverAWindow, balloon, window,
                                  pathOf(balloon) + "'s window at " + rectText(drawn) + " over " + pathOf(window) +
                                      " at " + rectText(onScreen(window))});
            }
        }
    }
    // A guide's name plate shown without a name.
    std::vector<CCNode*> plates;
    if (root) {
        collectShown(root, [](CCNode* n) {
            return n->getLookupName() == "_ccbNaviName" && labelText(n).find_first_not_of(' ') == std::string::npos;
        }, plates);
    }
    for (CCNode* plate : plates) {
        faults.push_back({kEmptyBalloon, plate, nullptr, pathOf(plate) + " shows the guide's name plate with no name"});
    }
    // A navigator window of a scene's own that shows its text with no window picture under it.
    std::vector<CCNode*> windows;
    if (root) {
        collectShown(root, [](CCNode* n) {
            const std::string& name = n->getLookupName();
            return name == "_ccbNaviWindow" ||
                   ((name == "_ccbMessageWindow" || name == "_ccbMessageWindowNodes") && namedNode(n, "_ccbLabel"));
        }, windows);
    }
    for (CCNode* window : windows) {
        std::vector<CCNode*> pictures;
        collectShown(window, [](CCNode* n) { return drawsPicture(n) && !dynamic_cast<CCLabelBMFont*>(n->getParent()); },
                     pictures);
        const std::vector<CCNode*> texts = shownTexts(window);
        const bool under = !texts.empty() && std::any_of(pictures.begin(), pictures.end(), [&](CCNode* p) {
            return within(onTheScreen(inkOnScreen(texts.front())), onScreen(p));
        });
        if (!texts.empty() && !under) {
            faults.push_back({kEmptyBalloon, window, nullptr,
                              pathOf(window) + " shows \"" + labelText(texts.front()) + "\" with no window under it"});
        }
    }
    for (DialogObj* dialog : openDialogs(root)) {
        if (dialog->getFrameObj() && !within(onScreen(dialog->getFrameObj()), kScreen)) {
            faults.push_back({kPastTheScreen, dialog, nullptr,
                              pathOf(dialog) + "'s frame at " + rectText(onScreen(dialog->getFrameObj())) +
                                  " cut at the screen's edge"});
        }
    }
    return faults;
}

std::vector<ReadingFault> guidesOffTheirPlate(CCNode* root)
{
    std::vector<ReadingFault> faults;
    std::vector<CCNode*> guides, captions;
    if (root) {
        collectShown(root, [](CCNode* n) { return n->getLookupName() == "_ccbGuide"; }, guides);
        collectShown(root, [](CCNode* n) { return dynamic_cast<CCBScenePartsCaption*>(n) != nullptr; }, captions);
    }
    for (CCNode* caption : captions) {
        if (!namedNode(caption, "_ccbGuide") || !namedNode(caption, "_ccbGuideText")) {
            faults.push_back({kEmptyBalloon, caption, nullptr,
                              pathOf(caption) + " has no guide balloon with its line: the guide its screen asks for "
                                                "never shows"});
        }
        // The title stands on the board's picture.
        CCNode* board = namedNode(caption, "_ccbBoard");
        CCNode* title = namedNode(caption, "_ccbCaptionText");
        const std::vector<CCNode*> titles = title ? shownTexts(title) : std::vector<CCNode*>();
        if (board && board->isVisible() && drawsPicture(board) && !titles.empty() &&
            !within(inkOnScreen(title), onScreen(board))) {
            faults.push_back({kPastItsBox, title, board,
                              "\"" + labelText(title) + "\" on " + pathOf(title) + " at " +
                                  rectText(inkOnScreen(title)) + " past its board at " + rectText(onScreen(board))});
        }
    }
    if (guides.empty()) {
        return faults;
    }
    const Drawing drawing(root);
    // The shown texts (a control's title goes with its control), controls and lists on the
    // screen, a tap catcher over the whole screen aside.
    std::vector<CCNode*> others;
    collectShown(root, [](CCNode* n) {
        const CCRect box = onTheScreen(onScreen(n));
        const bool control =
            dynamic_cast<CCControl*>(n) || dynamic_cast<CCMenuItem*>(n) || dynamic_cast<CCScrollView*>(n);
        bool text = (dynamic_cast<CCLabelTTF*>(n) || dynamic_cast<CCLabelBMFont*>(n)) &&
                    labelText(n).find_first_not_of(" \n") != std::string::npos;
        for (CCNode* holder = n->getParent(); holder && text; holder = holder->getParent()) {
            text = !dynamic_cast<CCControl*>(holder);
        }
        return (text || control) && box.size.width > 0 && box.size.height > 0 && !within(kScreen, box);
    }, others);
    for (CCNode* guide : guides) {
        std::vector<CCNode*> plates;
        collectShown(guide, [](CCNode* n) { return opaquePicture(n); }, plates);
        const std::vector<CCNode*> texts = shownTexts(guide);
        if (plates.empty() || texts.empty()) {
            faults.push_back({kEmptyBalloon, guide, nullptr,
                              pathOf(guide) + " at " + rectText(drawnBounds(guide)) +
                                  (texts.empty() ? " shows no text" : " shows its text with no plate under it")});
            continue;
        }
        CCNode* plateNode = plates.front();
        const CCRect plate = onScreen(plateNode);
        for (CCNode* text : texts) {
            if (!within(inkOnScreen(text), plate)) {
                faults.push_back({kPastItsBox, text, plateNode,
                                  "\"" + labelText(text) + "\" on " + pathOf(text) + " at " +
                                      rectText(inkOnScreen(text)) + " past its plate at " + rectText(plate)});
            }
        }
        // What else of the guide's layer lies on the plate: a text or a control anywhere in the
        // drawing, a picture drawn over it or one under it that it cuts (a background holding the
        // plate whole aside).
        const size_t platePlace = drawing.place.at(plateNode);
        for (CCNode* other : others) {
            const bool label = dynamic_cast<CCLabelTTF*>(other) || dynamic_cast<CCLabelBMFont*>(other);
            const CCRect drawn = label ? inkOnScreen(other) : onScreen(other);
            if (!inside(other, guide) && !inside(guide, other) && dialogOf(other) == dialogOf(guide) &&
                overlap(drawn, plate)) {
                faults.push_back({kOverTheGuide, other, guide,
                                  (label ? "\"" + labelText(other) + "\" on " : std::string()) + pathOf(other) +
                                      " at " + rectText(drawn) + " over " + pathOf(guide) + "'s plate at " +
                                      rectText(plate)});
            }
        }
        for (size_t i = 0; i < drawing.pictures.size(); ++i) {
            CCNode* picture = drawing.pictureNodes[i];
            const CCRect& drawn = drawing.pictures[i].second;
            const bool over = drawing.pictures[i].first > platePlace;
            if (!inside(picture, guide) && dialogOf(picture) == dialogOf(guide) && overlap(drawn, plate) &&
                (over || !within(plate, drawn))) {
                faults.push_back({kOverTheGuide, picture, guide,
                                  pathOf(picture) + "'s picture at " + rectText(drawn) + (over ? " over " : " cut by ") +
                                      pathOf(guide) + "'s plate at " + rectText(plate)});
            }
        }
    }
    return faults;
}

std::vector<ReadingFault> dialogBackgroundsShortOfTheScreen(CCNode* root)
{
    std::vector<ReadingFault> faults;
    for (DialogObj* dialog : openDialogs(root)) {
        CCNode* back = dialog->getBackLayer();
        if (back && back->isVisible() && !within(kScreen, onScreen(back))) {
            faults.push_back({kShortBackground, dialog, nullptr,
                              pathOf(dialog) + "'s background at " + rectText(onScreen(back)) +
                                  " leaves part of the screen undimmed"});
        }
    }
    return faults;
}

std::vector<ReadingFault> dialogContentOutsideItsFrame(CCNode* root)
{
    std::vector<ReadingFault> faults;
    for (CCNode* label : textsOnTheScreen(root)) {
        DialogObj* dialog = dialogOf(label);
        if (dialog && dialog->getFrameObj() && !within(onScreen(label), onScreen(dialog->getFrameObj()))) {
            faults.push_back({kOutsideItsDialog, label, dialog,
                              shownAt(label) + " outside its dialog's frame at " +
                                  rectText(onScreen(dialog->getFrameObj()))});
        }
    }
    for (DialogObj* dialog : openDialogs(root)) {
        if (!dialog->getFrameObj()) {
            continue;
        }
        const CCRect frame = onScreen(dialog->getFrameObj());
        for (DialogItemBaseObj* item : dialog->getContents()) {
            const CCRect drawn = drawnBounds(item);
            if (drawn.size.width > 0 && !within(drawn, frame)) {
                faults.push_back({kRowOutsideFrame, item, dialog,
                                  "row " + item->getItemId() + " of " + pathOf(dialog) + " at " + rectText(drawn) +
                                      " outside the frame at " + rectText(frame)});
            }
        }
    }
    return faults;
}

bool bareNumber(const std::string& shown)
{
    return shown.find_first_of("0123456789") != std::string::npos &&
           shown.find_first_not_of("0123456789+-,./ G") == std::string::npos &&
           std::count(shown.begin(), shown.end(), '/') < 2;  // a date reads as one
}

namespace {

// How far after a number a unit may follow it, and how far the pieces of one line may run into
// each other (a piece's leading space drawn over the one before it).
const float kUnitAfter = 16.f;
const float kPieceOverlap = 2.f;

// A text as the caption words are kept: trimmed of spaces and of a closing colon, in lower case.
std::string captionKey(std::string text)
{
    auto trim = [&text] {
        const size_t first = text.find_first_not_of(" \t\n");
        const size_t last = text.find_last_not_of(" \t\n");
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    trim();
    if (!text.empty() && text.back() == ':') {
        text.pop_back();
        trim();
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The pieces of a text between its format fields ("%d", "%1$s", "%%") and line breaks.
void addTextPieces(const std::string& text, std::set<std::string>& out)
{
    std::string piece;
    auto flush = [&] {
        const std::string key = captionKey(piece);
        if (!key.empty()) {
            out.insert(key);
        }
        piece.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            flush();
            size_t j = i + 1;
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '$' ||
                                       text[j] == '.' || text[j] == '-' || text[j] == 'l')) {
                ++j;
            }
            i = j;  // the field's conversion letter
        } else if (text[i] == '\n' || (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')) {
            flush();
            i += text[i] == '\\';
        } else {
            piece += text[i];
        }
    }
    flush();
}

void addSceneTexts(const SceneNode& node, std::set<std::string>& out)
{
    for (const SceneProperty& p : node.properties) {
        if (p.value.type == kSceneText || p.value.type == kSceneString) {
            addTextPieces(p.value.s[0].str(), out);
        }
    }
    for (const SceneNode& child : node.children) {
        addSceneTexts(child, out);
    }
}

// The XML text with its five entities read.
std::string xmlText(std::string text)
{
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, shown] : entities) {
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::strlen(entity), shown);
        }
    }
    return text;
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The words a caption may read: the English texts of the sample pack's scene files (labels and
// titles) and of its message tables (the property lists' strings, the localised strings'
// values), in pieces between their format fields.
std::set<std::string> loadCaptionWords()
{
    std::set<std::string> words;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path scenes = fs::path(sourceDir()) / "resources/scenes/Published-iOS-EN";
    for (fs::recursive_directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec)) {
        SceneDocument doc;
        std::string error;
        if (it->path().extension() == ".json" && sceneDocumentFromJson(fileText(it->path()), doc, error)) {
            addSceneTexts(doc.root, words);
        }
    }
    const fs::path texts = fs::path(sourceDir()) / "resources/texts/Published-iOS-EN";
    for (fs::recursive_directory_iterator it(texts, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string text = fileText(it->path());
        if (it->path().extension() == ".plist") {
            for (size_t at = text.find("<string>"); at != std::string::npos; at = text.find("<string>", at)) {
                at += 8;
                addTextPieces(xmlText(text.substr(at, text.find("</string>", at) - at)), words);
            }
        } else if (it->path().filename().string().rfind("Localized_", 0) == 0) {
            // "KEY" = "VALUE"; one a line.
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                const size_t eq = line.find("\" = \"");
                const size_t close = line.rfind("\";");
                if (eq != std::string::npos && close != std::string::npos && close > eq + 4) {
                    std::string value = line.substr(eq + 5, close - eq - 5);
                    for (size_t q = value.find("\\\""); q != std::string::npos; q = value.find("\\\"", q + 1)) {
                        value.erase(q, 1);
                    }
                    addTextPieces(value, words);
                }
            }
        }
    }
    return words;
}

} // namespace

bool captionText(CCNode* label)
{
    static const std::set<std::string> words = loadCaptionWords();
    const std::string shown = labelText(label);
    const bool letters = std::any_of(shown.begin(), shown.end(), [](unsigned char c) { return std::isalpha(c); });
    const bool digits = std::any_of(shown.begin(), shown.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!letters || digits || label->getLookupName().find("Name") != std::string::npos) {
        return false;
    }
    const size_t last = shown.find_last_not_of(" \t\n");
    return shown[last] == ':' || words.count(captionKey(shown)) > 0;
}

std::vector<ReadingFault> numbersWithoutCaption(CCNode* root)
{
    std::vector<ReadingFault> faults;
    const std::vector<CCNode*> labels = textsOnTheScreen(root);
    for (CCNode* a : labels) {
        if (!bareNumber(labelText(a))) {
            continue;
        }
        const CCRect ink = inkOnScreen(a);
        const bool captioned = std::any_of(labels.begin(), labels.end(), [&](CCNode* b) {
            const CCRect other = inkOnScreen(b);
            if (b == a || dialogOf(b) != dialogOf(a) || !captionText(b) || other.getMinY() >= ink.getMaxY() ||
                ink.getMinY() >= other.getMaxY()) {
                return false;
            }
            const float before = ink.getMinX() - other.getMaxX(), after = other.getMinX() - ink.getMaxX();
            return before >= -kPieceOverlap || (after >= -kPieceOverlap && after <= kUnitAfter);
        });
        // Or the line above ends in a colon and goes on with the number ("Your friend points:").
        const bool introduced = std::any_of(labels.begin(), labels.end(), [&](CCNode* b) {
            const std::string shown = labelText(b);
            const CCRect other = inkOnScreen(b);
            return b != a && dialogOf(b) == dialogOf(a) && !shown.empty() && shown.back() == ':' &&
                   other.getMinY() >= ink.getMaxY() - 0.5f && other.getMinY() - ink.getMaxY() <= ink.size.height &&
                   other.getMinX() < ink.getMaxX() && ink.getMinX() < other.getMaxX();
        });
        if (!captioned && !introduced) {
            faults.push_back({kBareNumber, a, nullptr, shownAt(a) + " with no caption beside it"});
        }
    }
    return faults;
}

std::vector<ReadingFault> unreadable(CCNode* root)
{
    std::vector<ReadingFault> faults = textsOverEachOther(root);
    for (auto* rule : {&textsPastTheirBox, &dialogContentOutsideItsFrame}) {
        std::vector<ReadingFault> more = (*rule)(root);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

std::vector<std::string> partyStripFaults(CCNode* status, const std::vector<CCNode*>& icons, CCNode* commandRow,
                                          float rise)
{
    using Drawn = std::vector<std::pair<std::string, CCRect>>;
    Drawn strip, lines, shown, raised, buttons;
    for (CCObject* child : status->getChildren() ? status->getChildren()->data() : std::vector<CCObject*>()) {
        auto* node = static_cast<CCNode*>(child);
        if (auto* gauge = dynamic_cast<CCSpriteGage*>(node)) {
            strip.emplace_back(pathOf(gauge) + "'s bar", onScreen(gauge));
            if (gauge->getDigits()) {
                strip.emplace_back(shownAt(gauge->getDigits()), inkOnScreen(gauge->getDigits()));
            }
        } else if (dynamic_cast<CCLabelTTF*>(node) || dynamic_cast<CCLabelBMFont*>(node)) {
            strip.emplace_back(shownAt(node), inkOnScreen(node));
            lines.emplace_back(strip.back());
        }
    }
    for (CCNode* icon : icons) {
        CCRect at = onScreen(icon);
        shown.emplace_back(pathOf(icon), at);
        at.origin.y += rise;
        raised.emplace_back(pathOf(icon) + " raised", at);
    }
    for (CCObject* child : commandRow->getChildren() ? commandRow->getChildren()->data() : std::vector<CCObject*>()) {
        auto* button = static_cast<CCNode*>(child);
        if (button->isVisible() && dynamic_cast<CCControl*>(button)) {
            buttons.emplace_back(pathOf(button), onScreen(button));
        }
    }
    std::vector<std::string> faults;
    for (const Drawn* group : {&strip, &shown, &raised, &buttons}) {
        for (const auto& [name, at] : *group) {
            if (!within(at, kScreen)) {
                faults.push_back(name + " at " + rectText(at) + " off the screen");
            }
        }
    }
    const std::pair<const Drawn*, const Drawn*> apart[] = {
        {&shown, &strip}, {&shown, &buttons}, {&raised, &buttons}, {&strip, &buttons}};
    for (const auto& [one, other] : apart) {
        for (const auto& [a, at] : *one) {
            for (const auto& [b, bt] : *other) {
                if (overlap(at, bt)) {
                    faults.push_back(a + " at " + rectText(at) + " over " + b + " at " + rectText(bt));
                }
            }
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (overlap(lines[i].second, lines[j].second)) {
                faults.push_back(lines[i].first + " at " + rectText(lines[i].second) + " over " + lines[j].first +
                                 " at " + rectText(lines[j].second));
            }
        }
    }
    return faults;
}

} // namespace reading
} // namespace testing_support
