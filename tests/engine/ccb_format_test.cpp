// The scene-file decoder and encoder against the editor's example files and hand-built documents.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/ccb/SceneFile.h"
#include "engine/ccb/SceneFileWriter.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

std::string fixtureDir() { return testing_support::fixturesDir() + "/scene-files/"; }

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> fixtureNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixtureDir())) {
        if (entry.path().extension() == ".ccbi") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

SceneDocument decodeFixture(const std::string& name)
{
    std::vector<unsigned char> bytes = readBytes(fixtureDir() + name);
    SceneDocument doc;
    std::string error;
    EXPECT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), doc, error)) << name << ": " << error;
    return doc;
}

std::vector<std::string> childClasses(const SceneNode& node)
{
    std::vector<std::string> out;
    for (const SceneNode& c : node.children) {
        out.push_back(c.className);
    }
    return out;
}

const SceneProperty* findProperty(const SceneNode& node, const std::string& name)
{
    for (const SceneProperty& p : node.properties) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

// The reader's table of a file against its tree: the same strings, and the same nodes in file
// order with the same names, properties (strings resolved) and timelines.
void expectTableMatchesTree(const std::vector<unsigned char>& bytes, const std::string& what)
{
    SceneDocument tree;
    SceneNodeTable table;
    std::string error;
    ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), tree, error)) << what << ": " << error;
    ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), table, error)) << what << ": " << error;
    EXPECT_EQ(table.sequences.size(), tree.sequences.size()) << what;
    EXPECT_EQ(table.autoplaySequenceId, tree.autoplaySequenceId) << what;
    ASSERT_EQ(table.stringCount(), tree.strings->size()) << what;
    for (uint32_t i = 0; i < table.stringCount(); ++i) {
        EXPECT_EQ(table.string(i).str(), (*tree.strings)[i]) << what;
        EXPECT_EQ(table.string(i).c_str()[table.string(i).size()], '\0') << what;
    }
    size_t next = 0;
    std::function<void(const SceneNode&)> walk = [&](const SceneNode& node) {
        ASSERT_LT(next, table.nodes.size()) << what;
        const SceneNodeRecord& r = table.nodes[next++];
        EXPECT_EQ(table.string(r.className).str(), node.className) << what;
        EXPECT_EQ(r.memberTarget, node.memberTarget) << what;
        if (node.memberTarget != kSceneTargetNone) {
            EXPECT_EQ(table.string(r.memberName).str(), node.memberName) << what;
        }
        EXPECT_EQ(r.childCount, node.children.size()) << what;
        ASSERT_EQ(r.propertyCount, node.properties.size()) << what;
        ASSERT_EQ(r.extraCount, node.extraProperties.size()) << what;
        const ScenePropertyRecord* p = table.propertyBlocks.at(r.propertyBlock).data() + r.firstProperty;
        for (const auto* list : {&node.properties, &node.extraProperties}) {
            for (const SceneProperty& want : *list) {
                const ScenePropertyView view{table.string(p->name), p->value, table};
                EXPECT_EQ(view.name.str(), want.name.str()) << what;
                EXPECT_EQ(p->platform, want.platform) << what << ": " << want.name;
                EXPECT_TRUE(view.sceneValue() == want.value) << what << ": " << want.name << " of type " << want.value.type;
                ++p;
            }
        }
        ASSERT_EQ(r.timelines >= 0, !node.animations.empty()) << what;
        if (r.timelines >= 0) {
            const std::vector<SceneNodeAnimation>& got = table.timelines.at(static_cast<size_t>(r.timelines));
            ASSERT_EQ(got.size(), node.animations.size()) << what;
            for (size_t a = 0; a < got.size(); ++a) {
                ASSERT_EQ(got[a].properties.size(), node.animations[a].properties.size()) << what;
                for (size_t k = 0; k < got[a].properties.size(); ++k) {
                    const SceneAnimatedProperty& g = got[a].properties[k];
                    const SceneAnimatedProperty& w = node.animations[a].properties[k];
                    EXPECT_EQ(g.name, w.name) << what;
                    ASSERT_EQ(g.keyframes.size(), w.keyframes.size()) << what;
                    for (size_t f = 0; f < g.keyframes.size(); ++f) {
                        EXPECT_TRUE(g.keyframes[f].value == w.keyframes[f].value) << what << ": " << w.name;
                    }
                }
            }
        }
        for (const SceneNode& c : node.children) {
            walk(c);
        }
    };
    walk(tree.root);
    EXPECT_EQ(next, table.nodes.size()) << what;
}

// The values as the properties of one node, read back from the file the writer makes of
// them (which must encode again to the same bytes).
std::vector<SceneProperty> readBack(const std::vector<SceneValue>& values)
{
    SceneNode node("CCNode");
    for (size_t i = 0; i < values.size(); ++i) {
        node.set("v" + std::to_string(i), values[i]);
    }
    SceneFileWriter w("CCNode");
    w.root().add(node);
    const std::vector<unsigned char> bytes = w.bytes();
    SceneDocument back;
    std::string error;
    EXPECT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), back, error)) << error;
    EXPECT_EQ(encodeSceneFile(back), bytes) << "encoding is stable";
    return back.root.children.size() == 1 ? back.root.children[0].properties : std::vector<SceneProperty>();
}

} // namespace

TEST(SceneFileFormat, EveryExampleFileDecodesToItsLastByteAndEncodesBackToTheSameBytes)
{
    std::vector<std::string> names = fixtureNames();
    ASSERT_EQ(names.size(), 12u);
    for (const std::string& name : names) {
        std::vector<unsigned char> bytes = readBytes(fixtureDir() + name);
        SceneDocument doc;
        std::string error;
        ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), doc, error)) << name << ": " << error;
        EXPECT_EQ(encodeSceneFile(doc), bytes) << name;
    }
}

TEST(SceneFileFormat, TimelineCallbackFileHoldsOneLoopingTimelineWithTwoCallbacks)
{
    SceneDocument doc = decodeFixture("TestTimelineCallback.ccbi");
    ASSERT_EQ(doc.sequences.size(), 1u);
    const SceneSequence& seq = doc.sequences[0];
    EXPECT_EQ(seq.name, "Default Timeline");
    EXPECT_FLOAT_EQ(seq.duration, 4.f);
    EXPECT_EQ(seq.chainedId, seq.id) << "loops on itself";
    ASSERT_EQ(seq.callbacks.size(), 2u);
    EXPECT_FLOAT_EQ(seq.callbacks[0].time, 1.f);
    EXPECT_EQ(seq.callbacks[0].name, "onCallback1");
    EXPECT_EQ(seq.callbacks[0].target, kSceneTargetDocumentRoot);
    EXPECT_FLOAT_EQ(seq.callbacks[1].time, 3.f);
    EXPECT_EQ(seq.callbacks[1].name, "onCallback2");
    ASSERT_EQ(seq.sounds.size(), 2u);
    EXPECT_EQ(seq.sounds[0].file, "ccb/gem-0.wav");
    EXPECT_EQ(doc.autoplaySequenceId, 0);

    EXPECT_EQ(doc.root.className, "TimelineCallbackTestLayer");
    EXPECT_EQ(childClasses(doc.root),
              (std::vector<std::string>{"CCLayerGradient", "CCMenu", "CCLabelTTF", "CCSprite", "CCBFile"}));
    const SceneNode& label = doc.root.children[2];
    EXPECT_EQ(label.memberTarget, kSceneTargetDocumentRoot);
    EXPECT_EQ(label.memberName, "helloLabel");
    const SceneNode& sprite = doc.root.children[3];
    ASSERT_EQ(sprite.animations.size(), 1u);
    ASSERT_EQ(sprite.animations[0].properties.size(), 1u);
    const SceneAnimatedProperty& moves = sprite.animations[0].properties[0];
    EXPECT_EQ(moves.name, "position");
    ASSERT_EQ(moves.keyframes.size(), 5u);
    EXPECT_FLOAT_EQ(moves.keyframes[2].time, 2.f);
    EXPECT_FLOAT_EQ(moves.keyframes[2].value.f[0], 90.f);
    const SceneProperty* file = findProperty(doc.root.children[4], "ccbFile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->value.s[0], "ccb/ccb/TestHeader.ccb");
    // The layer switches carry their platform: touch devices (1) and desktops (2).
    EXPECT_EQ(findProperty(doc.root, "touchEnabled")->platform, 1);
    EXPECT_EQ(findProperty(doc.root, "mouseEnabled")->platform, 2);
}

TEST(SceneFileFormat, AnimationsFileHoldsFiveTimelinesChainedToIdle)
{
    SceneDocument doc = decodeFixture("TestAnimations.ccbi");
    struct Expected {
        const char* name;
        float duration;
    } expected[] = {{"Intro", 2}, {"Idle", 10}, {"Wave", 3}, {"Jump", 2}, {"Funky", 5}};
    ASSERT_EQ(doc.sequences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(doc.sequences[i].name, expected[i].name);
        EXPECT_FLOAT_EQ(doc.sequences[i].duration, expected[i].duration);
        EXPECT_EQ(doc.sequences[i].chainedId, 1) << expected[i].name << " goes on with Idle";
        EXPECT_TRUE(doc.sequences[i].callbacks.empty());
    }
    EXPECT_EQ(doc.autoplaySequenceId, 0);
    EXPECT_EQ(doc.root.className, "TestAnimations");
    EXPECT_EQ(childClasses(doc.root),
              (std::vector<std::string>{"CCLayerGradient", "CCBFile", "CCBFile", "CCNode", "CCNode"}));
    const SceneNode& buttons = doc.root.children[3];
    ASSERT_EQ(buttons.children.size(), 4u);
    const SceneProperty* control = findProperty(buttons.children[0], "ccControl");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->value.type, kSceneBlockCCControl);
    EXPECT_EQ(control->value.s[0], "pressedIdle:");
    EXPECT_EQ(control->value.i[0], kSceneTargetDocumentRoot);
    EXPECT_EQ(control->value.i[1], 32);
    const SceneProperty* frame = findProperty(buttons.children[0], "backgroundSpriteFrame|2");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->value.s[1], "btn-test-1.png");
}

TEST(SceneFileFormat, MembersSelectorsAndSubDocumentsOfTheOtherFiles)
{
    SceneDocument header = decodeFixture("TestHeader.ccbi");
    const SceneNode& bar = header.root.children.at(0);
    EXPECT_EQ(bar.className, "CCLayerColor");
    EXPECT_EQ(bar.children.at(0).memberTarget, kSceneTargetOwner);
    EXPECT_EQ(bar.children.at(0).memberName, "lblTestTitle");
    const SceneNode& back = bar.children.at(1).children.at(0);
    EXPECT_EQ(back.className, "CCMenuItemImage");
    const SceneProperty* block = findProperty(back, "block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->value.s[0], "pressedBack:");
    EXPECT_EQ(block->value.i[0], kSceneTargetDocumentRoot);

    SceneDocument scroll = decodeFixture("TestScrollViews.ccbi");
    const SceneProperty* container = findProperty(scroll.root.children.at(1), "container");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->value.type, kSceneCCBFile);
    EXPECT_EQ(container->value.s[0], "TestScrollViewsContentA.ccb");
}

TEST(SceneFileFormat, EveryCutOfEveryExampleFileIsRefused)
{
    for (const std::string& name : fixtureNames()) {
        std::vector<unsigned char> bytes = readBytes(fixtureDir() + name);
        for (size_t len = 0; len < bytes.size(); ++len) {
            std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(len));
            SceneDocument doc;
            std::string error;
            ASSERT_FALSE(decodeSceneFile(cut.data(), cut.size(), doc, error)) << name << " cut at " << len;
            ASSERT_FALSE(error.empty());
            // The reader's table is refused for the same reason at the same byte.
            SceneNodeTable table;
            std::string tableError;
            ASSERT_FALSE(decodeSceneFile(cut.data(), cut.size(), table, tableError)) << name << " cut at " << len;
            ASSERT_EQ(tableError, error) << name << " cut at " << len;
        }
    }
}

TEST(SceneFileFormat, TheReadersTableOfEveryExampleFileHoldsWhatItsTreeHolds)
{
    for (const std::string& name : fixtureNames()) {
        expectTableMatchesTree(readBytes(fixtureDir() + name), name);
    }
}

TEST(SceneFileFormat, CorruptedBytesNeverCrashTheDecoder)
{
    std::vector<unsigned char> bytes = readBytes(fixtureDir() + "TestAnimations.ccbi");
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::vector<unsigned char> bad = bytes;
        for (int n = 0; n < 1 + round % 8; ++n) {
            seed = seed * 1103515245u + 12345u;
            bad[(seed >> 8) % bad.size()] ^= static_cast<unsigned char>(1u << ((seed >> 4) % 8));
        }
        SceneDocument doc;
        std::string error;
        const bool decoded = decodeSceneFile(bad.data(), bad.size(), doc, error);
        if (decoded) {
            EXPECT_EQ(encodeSceneFile(doc).size() > 0, true);
        }
        SceneNodeTable table;
        std::string tableError;
        EXPECT_EQ(decodeSceneFile(bad.data(), bad.size(), table, tableError), decoded) << "round " << round;
        EXPECT_EQ(tableError, error) << "round " << round;
    }
}

namespace {

// Appends the file's integer code (Elias gamma of c, least significant bit first, byte-aligned).
void appendGamma(std::vector<unsigned char>& out, uint64_t c)
{
    int k = 0;
    while ((c >> (k + 1)) != 0) {
        ++k;
    }
    std::vector<int> bits(static_cast<size_t>(k), 0);
    for (int n = k; n >= 0; --n) {
        bits.push_back(static_cast<int>((c >> n) & 1));
    }
    for (size_t i = 0; i < bits.size(); i += 8) {
        unsigned char b = 0;
        for (size_t j = 0; j < 8 && i + j < bits.size(); ++j) {
            b = static_cast<unsigned char>(b | (bits[i + j] << j));
        }
        out.push_back(b);
    }
}
void appendUint(std::vector<unsigned char>& out, unsigned v) { appendGamma(out, uint64_t(v) + 1); }

// Magic, version, not script-controlled.
std::vector<unsigned char> header(unsigned version = 5)
{
    std::vector<unsigned char> out = {'i', 'b', 'c', 'c'};
    appendUint(out, version);
    out.push_back(0);
    return out;
}

} // namespace

TEST(SceneFileFormat, MalformedHeadersCountsAndIndexesAreRefusedWithAReason)
{
    const std::vector<unsigned char> good = SceneFileWriter("CCNode").bytes();
    std::vector<unsigned char> badMagic = good;
    badMagic[0] = 'x';
    std::vector<unsigned char> trailing = good;
    trailing.push_back(0);
    std::vector<unsigned char> hugeCache = header();
    appendUint(hugeCache, 1000);  // strings, with a handful of bytes left
    std::vector<unsigned char> badIndex = header();
    appendUint(badIndex, 1);  // one string: ""
    badIndex.insert(badIndex.end(), {0, 0});
    appendUint(badIndex, 0);     // no timelines
    appendGamma(badIndex, 2);    // autoplay -1
    appendUint(badIndex, 5);     // the root's class name: index 5 of a cache of one
    std::vector<unsigned char> hugeInteger = header();
    hugeInteger.insert(hugeInteger.end(), 5, 0);  // more than 31 zero bits before the first one
    hugeInteger.push_back(1);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"wrong magic", badMagic, "not a scene file"},
        {"version 4", header(4), "unsupported version 4"},
        {"version 6", header(6), "unsupported version 6"},
        {"empty input", {}, "not a scene file"},
        {"count past the end", hugeCache, "count runs past the end"},
        {"index outside the cache", badIndex, "string index 5 outside the cache"},
        {"integer of more than 32 bits", hugeInteger, "integer too large"},
        {"bytes after the root", trailing, "bytes left"},
    };
    for (const Case& c : cases) {
        SceneDocument doc;
        std::string error;
        EXPECT_FALSE(decodeSceneFile(c.bytes.data(), c.bytes.size(), doc, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SceneFileFormat, DeepNestingIsRefused)
{
    SceneNode deep("CCNode");
    for (int i = 0; i < kSceneMaxNodeDepth; ++i) {
        SceneNode parent("CCNode");
        parent.add(deep);
        deep = parent;
    }
    SceneDocument doc;
    doc.root = deep;
    std::vector<unsigned char> bytes = encodeSceneFile(doc);
    std::string error;
    EXPECT_FALSE(decodeSceneFile(bytes.data(), bytes.size(), doc, error));
    EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
}

TEST(SceneFileFormat, WriterOutputReadsBackFieldForField)
{
    SceneFileWriter w("CustomRoot");
    int in = w.addSequence("SceneIn", 1.25f);
    w.addSequence("SceneIdle", 2.f);
    w.chain("SceneIn", "SceneIdle").chain("SceneIdle", "SceneIdle");
    w.callback("SceneIn", 0.5f, "onHalf:", kSceneTargetOwner).sound("SceneIn", 1.f, "se.wav").autoplay("SceneIn");
    const float rgba[4] = {1, 0.5f, 0.25f, 1};
    const float var[4] = {0, 0, 0.1f, 0};
    std::vector<SceneValue> values = {
        SceneValue::position(10, -20.5f, kPositionPercent), SceneValue::size(100, 50, kSizeRelativeContainer),
        SceneValue::point(0.5f, 0.5f), SceneValue::pointLock(1, 0), SceneValue::scaleLock(2, 3, 1),
        SceneValue::degrees(-45), SceneValue::integer(-7), SceneValue::floatValue(1e9f),
        SceneValue::floatVar(3, 0.25f), SceneValue::check(true), SceneValue::spriteFrame("sheet.plist", "a.png"),
        SceneValue::texture("t.png"), SceneValue::byteValue(200), SceneValue::color3(1, 2, 3),
        SceneValue::color4FVar(rgba, var), SceneValue::flip(true, false), SceneValue::blendFunc(770, 771),
        SceneValue::fntFile("f.fnt"), SceneValue::text("héllo\n"), SceneValue::fontTTF("Helvetica"),
        SceneValue::integerLabeled(2), SceneValue::block("pressed:", kSceneTargetOwner),
        SceneValue::animation("anim.plist", "walk"), SceneValue::ccbFile("sub.ccb"), SceneValue::string("s"),
        SceneValue::blockCCControl("tapped:", kSceneTargetDocumentRoot, 511), SceneValue::floatScale(12, 1),
        SceneValue::floatXY(0.1f, -0.2f),
    };
    SceneNode child("CCSprite");
    child.member(kSceneTargetOwner, "_sprite").set("tag", SceneValue::integer(5), 1).extra("speed", SceneValue::floatValue(2));
    for (size_t i = 0; i < values.size(); ++i) {
        child.set("p" + std::to_string(i), values[i]);
    }
    child.animate(in, "opacity",
                  {sceneKeyframe(0, SceneValue::byteValue(0), kEaseInstant),
                   sceneKeyframe(0.5f, SceneValue::byteValue(128), kEaseCubicInOut, 2.f),
                   sceneKeyframe(1.25f, SceneValue::byteValue(255), kEaseBounceOut)});
    child.animate(in, "displayFrame", {sceneKeyframe(1, SceneValue::spriteFrame("", "b.png"), kEaseInstant)});
    w.root().add(child).add(SceneNode("CCNode"));

    std::vector<unsigned char> bytes = w.bytes();
    SceneDocument back;
    std::string error;
    ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), back, error)) << error;
    EXPECT_EQ(back.strings->front(), "") << "index 0 is the empty string";
    ASSERT_EQ(back.sequences.size(), 2u);
    EXPECT_EQ(back.sequences[0].name, "SceneIn");
    EXPECT_FLOAT_EQ(back.sequences[0].duration, 1.25f);
    EXPECT_EQ(back.sequences[0].chainedId, 1);
    EXPECT_EQ(back.sequences[1].chainedId, 1);
    ASSERT_EQ(back.sequences[0].callbacks.size(), 1u);
    EXPECT_EQ(back.sequences[0].callbacks[0].name, "onHalf:");
    EXPECT_EQ(back.sequences[0].callbacks[0].target, kSceneTargetOwner);
    EXPECT_EQ(back.sequences[0].sounds.at(0).file, "se.wav");
    EXPECT_EQ(back.autoplaySequenceId, 0);
    EXPECT_EQ(back.root.className, "CustomRoot");
    ASSERT_EQ(back.root.children.size(), 2u);
    const SceneNode& c = back.root.children[0];
    EXPECT_EQ(c.memberName, "_sprite");
    EXPECT_EQ(c.memberTarget, kSceneTargetOwner);
    ASSERT_EQ(c.properties.size(), values.size() + 1);
    EXPECT_EQ(c.properties[0].platform, 1);
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(c.properties[i + 1].name, "p" + std::to_string(i));
        EXPECT_TRUE(c.properties[i + 1].value == values[i]) << "value type " << values[i].type;
    }
    ASSERT_EQ(c.extraProperties.size(), 1u);
    EXPECT_EQ(c.extraProperties[0].name, "speed");
    ASSERT_EQ(c.animations.size(), 1u);
    ASSERT_EQ(c.animations[0].properties.size(), 2u);
    const SceneAnimatedProperty& fade = c.animations[0].properties[0];
    ASSERT_EQ(fade.keyframes.size(), 3u);
    EXPECT_EQ(fade.keyframes[1].easing, kEaseCubicInOut);
    EXPECT_FLOAT_EQ(fade.keyframes[1].easingOpt, 2.f);
    EXPECT_EQ(fade.keyframes[1].value.bytes[0], 128);
    EXPECT_EQ(c.animations[0].properties[1].keyframes[0].value.s[1], "b.png");
    EXPECT_EQ(encodeSceneFile(back), bytes) << "encoding is stable";
    expectTableMatchesTree(bytes, "every value type");
}

// Floats of every form read back bit for bit.
TEST(SceneFileFormat, FloatsOfEveryFormReadBackBitForBit)
{
    const float floats[] = {0.f, -0.f, 1.f, -1.f, 0.5f, 3.f, -3.f, 1073741823.f, 1073741824.f, -1073741824.f,
                            0.25f, 1e-40f, std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    std::vector<SceneValue> values;
    for (float f : floats) {
        values.push_back(SceneValue::floatValue(f));
    }
    const std::vector<SceneProperty> read = readBack(values);
    ASSERT_EQ(read.size(), values.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(std::memcmp(&read[i].value.f[0], &floats[i], sizeof(float)), 0) << "value " << floats[i];
    }
}

// Integer codes of every length read back, whether they fill one byte or several.
TEST(SceneFileFormat, IntegersOfEveryCodeLengthReadBack)
{
    std::vector<int> ints;
    for (int v = -20; v <= 20; ++v) {
        ints.push_back(v);
    }
    for (int k = 4; k < 31; ++k) {
        ints.push_back(1 << k);
        ints.push_back(-(1 << k) + 1);
    }
    ints.push_back(INT_MAX / 2);
    std::vector<SceneValue> values;
    for (int v : ints) {
        values.push_back(SceneValue::integer(v));
    }
    const std::vector<SceneProperty> read = readBack(values);
    ASSERT_EQ(read.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(read[i].value.i[0], ints[i]) << "value " << ints[i];
    }
}

// Strings taken from a decoded document keep their text after the document is gone, through
// copies, moves and assignments (a sanitizer build sees any text freed too early).
TEST(SceneFileFormat, StringsTakenFromADecodedDocumentOutliveIt)
{
    SceneFileWriter w("CCLayer");
    SceneNode sprite("CCSprite");
    sprite.set("displayFrame", SceneValue::spriteFrame("sheet.plist", "icon.png"))
        .set("string", SceneValue::string("a text longer than a short string's room"));
    w.root().add(sprite);
    const std::vector<unsigned char> bytes = w.bytes();

    SceneNode kept;
    SceneString name;
    {
        SceneDocument doc;
        std::string error;
        ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), doc, error)) << error;
        kept = doc.root.children.at(0);
        name = doc.root.children[0].properties.at(1).name;
        decodeSceneFile(bytes.data(), bytes.size(), doc, error);  // the first table is let go
    }
    ASSERT_EQ(kept.properties.size(), 2u);
    SceneValue frame = kept.properties[0].value;
    SceneString moved = std::move(kept.properties[1].value.s[0]);
    kept = SceneNode();
    EXPECT_EQ(frame.s[0], "sheet.plist");
    EXPECT_EQ(frame.s[1], "icon.png");
    EXPECT_EQ(name, "string");
    EXPECT_EQ(moved, "a text longer than a short string's room");

    const SceneString& self = frame.s[1];
    frame.s[1] = self;
    name = SceneString("its own text");
    EXPECT_EQ(frame.s[1], "icon.png");
    EXPECT_EQ(name.str(), "its own text");
    EXPECT_TRUE(SceneString().empty());
    EXPECT_EQ(SceneString(""), SceneString());
}
