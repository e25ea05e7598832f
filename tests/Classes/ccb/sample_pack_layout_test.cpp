// The sample pack's lists as a player meets them: every scene file of interface/scene opened in
// turn over the server's fixtures (requests unanswered), and each list it shows checked where it
// is drawn. A list lies within the 320 x 480 screen, and no control outside it (dialogs aside,
// which take every touch while open) covers its window, so each row is tapped where it is drawn.
// A list or control inside another list is drawn, and takes touches, only within that list's
// window (CCScrollView::showsPointAt), so only that part of it counts.
// Rows the code builds from a reply are checked with the reply the local server gives. Every
// label the pack's files show sits where its file puts it, not at its parent's corner, and a
// scene's labels lie on the screen.

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/driver/NamedPress.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

const CCRect kScreen(0, 0, 320, 480);

std::string text(const CCRect& r)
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

bool inside(CCNode* node, CCNode* holder)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (n == holder) {
            return true;
        }
    }
    return false;
}

bool inDialog(CCNode* node)
{
    for (CCNode* n = node; n; n = n->getParent()) {
        if (dynamic_cast<DialogObj*>(n)) {
            return true;
        }
    }
    return false;
}

// The part of the rectangle inside the windows of the clipping lists that hold the node (an
// empty one when it lies wholly outside them).
CCRect clippedByHolders(CCNode* node, CCRect r)
{
    for (CCNode* n = node->getParent(); n; n = n->getParent()) {
        auto* holder = dynamic_cast<CCScrollView*>(n);
        if (!holder || !holder->isClippingToBounds()) {
            continue;
        }
        const CCRect window = holder->getViewRect();
        const float minX = std::max(r.getMinX(), window.getMinX());
        const float minY = std::max(r.getMinY(), window.getMinY());
        r = CCRect(minX, minY, std::max(0.f, std::min(r.getMaxX(), window.getMaxX()) - minX),
                   std::max(0.f, std::min(r.getMaxY(), window.getMaxY()) - minY));
    }
    return r;
}

CCRect onScreen(CCNode* node)
{
    const CCSize& size = node->CCNode::getContentSize();
    return clippedByHolders(node, CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height),
                                                             node->nodeToWorldTransform()));
}

// Overlaps the screens are built with, by scene file: a control over a list's window (its lookup
// name, "" for an unnamed one) or, with a null control, a list past the screen.
struct Left {
    const char* scene;
    const char* control;
};
const Left kLeft[] = {
    // The quest viewer's list is 500 points high in its code, under the screen's back button.
    {"CCBSceneDebugQuestSelect.ccbi", nullptr},
    {"CCBSceneDebugQuestSelect.ccbi", ""},
    // The dial's focus button lies over the focused row: a tap there chooses that row.
    {"CCBSceneTutorialQuest.ccbi", "_ccbForcusButton"},
};

bool left(const std::string& scene, const char* control)
{
    return std::any_of(std::begin(kLeft), std::end(kLeft), [&](const Left& l) {
        return scene == l.scene && (l.control && control ? std::string(l.control) == control : l.control == control);
    });
}

// Whether the two rectangles share some area (touching edges do not count).
bool overlap(const CCRect& a, const CCRect& b)
{
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > 0.5f &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > 0.5f;
}

class SamplePackLayoutTest : public SceneTest {
protected:
    void SetUp() override
    {
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    }
    static std::vector<std::string> sceneFiles()
    {
        const std::string root = testing_support::packDir() + "/Published-iOS-EN/interface/scene/";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".ccbi") {
                files.push_back(std::filesystem::relative(entry.path(), root).string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // Opens each scene file and hands its shown lists and controls to the check once its entry
    // has played.
    void eachScene(const std::function<void(const std::string&, CCScrollView*, const std::vector<CCNode*>&)>& check)
    {
        const std::vector<std::string> files = sceneFiles();
        ASSERT_GT(files.size(), 100u);
        for (const std::string& file : files) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(file.c_str(), nullptr, nullptr);
            host.advance(0.6f);
            const std::vector<CCNode*> controls = shell::pressableNodes();
            for (CCNode* list : shell::shownScrollViews()) {
                check(file, static_cast<CCScrollView*>(list), controls);
            }
        }
    }
};

TEST_F(SamplePackLayoutTest, EveryListLiesOnTheScreenWithNoOtherControlOverItsWindow)
{
    eachScene([&](const std::string& file, CCScrollView* list, const std::vector<CCNode*>& controls) {
        const CCRect window = clippedByHolders(list, list->getViewRect());
        EXPECT_TRUE(within(window, kScreen) || left(file, nullptr)) << file << ": " << list->getLookupName() << " at " << text(window);
        for (CCNode* control : controls) {
            if (inside(control, list) || inDialog(control) || left(file, control->getLookupName().c_str())) {
                continue;
            }
            const CCRect covered = onScreen(control);
            EXPECT_FALSE(overlap(covered, window))
                << file << ": " << control->getLookupName() << " at " << text(covered) << " covers "
                << list->getLookupName() << " at " << text(window);
        }
    });
}

// The medal exchange's rows, built from the server fixture's reward list: the list clips, and each
// row's exchange button, scrolled into the window, takes a finger on its centre; a tap on the
// first row where it is drawn chooses it.
TEST_F(SamplePackLayoutTest, TheMedalExchangesRowsTakeATapWhereTheyAreDrawn)
{
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                     "/server/fixtures/replies.json")),
              "");
    picojson::object reply = replies.get("medal_exchange").get<picojson::object>();
    reply["result_code"] = picojson::value(1.0);
    http->answer("medal/item_list", FakeHttpAnswer::respond(picojson::value(reply).serialize()));
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneShopMedalExchange.ccbi", nullptr, nullptr);
    host.advance(0.6f);
    const std::vector<CCNode*> lists = shell::shownScrollViews();
    ASSERT_EQ(lists.size(), 1u);
    auto* list = static_cast<CCScrollView*>(lists[0]);
    EXPECT_TRUE(list->isClippingToBounds());
    const auto taps = tapsOnEachListControl(list);
    EXPECT_EQ(taps.size(), reply["list"].get<picojson::array>().size());
    for (const auto& [control, taker] : taps) {
        EXPECT_EQ(taker, control) << control->getLookupName() << " at " << text(onScreen(control)) << " in "
                                  << text(list->getViewRect());
    }
    ASSERT_FALSE(taps.empty());
    scrollIntoWindow(list, taps.front().first);
    host.tap(centreOf(taps.front().first));
    host.advance(0.6f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneShopMedalExchangeConfirm.ccbi");
}

// Whether the node sits where a file or the code put it: a position of its own, or the origin of
// a sizeless holder that is placed itself (a sizeless root is placed where its user puts it). A
// label at its sized parent's origin has been left at that parent's corner.
bool placed(CCNode* node)
{
    for (CCNode* n = node; n->getParent(); n = n->getParent()) {
        if (!n->getPosition().equals(CCPointZero)) {
            return true;
        }
        const CCSize& size = n->getParent()->CCNode::getContentSize();
        if (size.width > 0 || size.height > 0) {
            return false;
        }
    }
    return true;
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

// Labels the code places as the scene runs, by scene file and the label or a holder of it: the
// debug menu's second page and the message-change panel wait off the screen until they slide in,
// and the map's option close button sits on the option panel it closes.
struct PlacedByCode {
    const char* scene;
    const char* holder;
};
const PlacedByCode kPlacedByCode[] = {
    {"interface/scene/CCBSceneDebug.ccbi", "_ccbTutorialNode"},
    {"interface/scene/CCBSceneEtcInterruption.ccbi", "_ccbChangeMessageNode"},
    {"interface/scene/CCBSceneQuestMap.ccbi", "_ccbCloseButton"},
};

bool placedByCode(const std::string& scene, CCNode* label)
{
    return std::any_of(std::begin(kPlacedByCode), std::end(kPlacedByCode), [&](const PlacedByCode& p) {
        for (CCNode* n = label; n; n = n->getParent()) {
            if (scene == p.scene && n->getLookupName() == p.holder) {
                return true;
            }
        }
        return false;
    });
}

// Every label the pack's files show, read as each file lays it out, is placed; a scene file's
// labels (with the parts it embeds) lie on the screen.
TEST_F(SamplePackLayoutTest, EveryShownLabelOfThePackIsPlacedAndASceneShowsItOnTheScreen)
{
    const std::string root = testing_support::packDir() + "/Published-iOS-EN/";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "interface")) {
        if (entry.path().extension() == ".ccbi") {
            files.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
        if (!node) {
            ADD_FAILURE() << file << " unreadable";
            continue;
        }
        const bool scene = file.rfind("interface/scene/", 0) == 0;
        std::vector<CCNode*> labels;
        shownLabels(node, labels);
        for (CCNode* label : labels) {
            const std::string name = label->getLookupName();
            if (placedByCode(file, label)) {
                continue;
            }
            const CCRect world = onScreen(label);
            const CCPoint low = node->convertToNodeSpace(world.origin);
            const CCPoint high = node->convertToNodeSpace(CCPoint(world.getMaxX(), world.getMaxY()));
            const CCRect drawnInRoot(low.x, low.y, high.x - low.x, high.y - low.y);
            const std::string what = file + ": " + (name.empty() ? "a label in " + label->getParent()->getLookupName() : name);
            EXPECT_TRUE(placed(label)) << what << " at its parent's corner, " << text(drawnInRoot);
            if (scene) {
                EXPECT_TRUE(within(drawnInRoot, kScreen)) << what << " at " << text(drawnInRoot) << " past the screen";
            }
        }
    }
}

// A condition-match rival row with every line filled reads cleanly: each label inside the row and
// none over another.
TEST_F(SamplePackLayoutTest, AConditionRivalRowShowsItsRulesOnTheirOwnLine)
{
    CCBScenePartsButtonPvpRival* row = CCBScenePartsButtonPvpRival::readFile();
    ASSERT_NE(row, nullptr);
    row->setRivalInfo("Rival", 3, 1500, 40);
    row->setUserRank(99);
    row->setAverageMonLevel(99);
    row->setBattleSec(120);
    row->setLevelRule(2, 100);
    row->setDuplicateMons(true);
    row->setHpTwice(true);
    std::vector<CCNode*> labels;
    shownLabels(row, labels);
    const CCSize& size = row->CCNode::getContentSize();
    std::vector<std::pair<std::string, CCRect>> drawn;
    for (CCNode* label : labels) {
        if (label->getLookupName().empty()) {
            continue;  // the row button's own title
        }
        const CCRect r = CCRectApplyAffineTransform(
            CCRect(0, 0, label->CCNode::getContentSize().width, label->CCNode::getContentSize().height),
            label->nodeToParentTransform());
        EXPECT_TRUE(within(r, CCRect(0, 0, size.width, size.height))) << label->getLookupName() << " at " << text(r);
        drawn.emplace_back(label->getLookupName(), r);
    }
    EXPECT_EQ(drawn.size(), 7u) << "level, name, information line and four rules";
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(overlap(drawn[i].second, drawn[j].second))
                << drawn[i].first << " at " << text(drawn[i].second) << " over " << drawn[j].first << " at "
                << text(drawn[j].second);
        }
    }
}

} // namespace
} // namespace ccb_test
