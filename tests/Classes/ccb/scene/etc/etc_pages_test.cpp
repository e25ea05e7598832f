// The other menu's service pages: the help menu over a small tips table, the FAQ page with its
// version checks and page package, the gem balance, the announcement, the local web pages,
// the support page, the guest bind and the account transfer setup.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneEtcChangePhone.h"
#include "ccb/scene/CCBSceneWebView.h"
#include "ccb/scene/etc/CCBSceneEtcAdvice.h"
#include "ccb/scene/etc/CCBSceneEtcAnnounce.h"
#include "ccb/scene/etc/CCBSceneEtcFaq.h"
#include "ccb/scene/etc/CCBSceneEtcGemConfirm.h"
#include "ccb/scene/etc/CCBSceneEtcGuestBind.h"
#include "ccb/scene/etc/CCBSceneEtcSupport.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/KvCommon.h"
#include "common/TipsData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "shell/DeviceServices.h"
#include "shell/ShellBridge.h"
#include "shell/WebMailViews.h"
#include "support/TestLog.h"
#include "support/TestZip.h"

using namespace engine;

namespace ccb_test {
namespace {

// A text of that many vertical bars: one estimated line more than bars.
std::string barred(int breaks)
{
    std::string text;
    for (int i = 0; i < breaks; ++i) {
        text += "a|";
    }
    return text;
}

const std::string kTips = R"({"tips": {
    "0001": {"title": "Basics", "subitem": {
        "0001": {"subtitle": "Two lines", "description": "first|second"},
        "0002": {"subtitle": "One paragraph", "description": "first second"}}},
    "0002": {"subtitle": "Not the FAQ", "key": "faq", "description": "a topic"},
    "0003": {"title": "FAQ", "key": "faq", "subitem": {}},
    "0004": {"subtitle": "Twelve", "description": ")" + barred(11) + R"("},
    "0005": {"subtitle": "Thirteen", "description": ")" + barred(12) + R"("}}})";

class EtcHelpTest : public SceneTest {
protected:
    EtcHelpTest()
    {
        shell::WebMailViews::install();
        writeSceneFile("interface/sceneparts/CCBScenePartsButtonEtc.ccbi", "CCBScenePartsButtonEtc",
                       [](SceneFileWriter& f) {
                           f.addSequence("SceneIn", 0.1f);
                           f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbNameNode"));
                           f.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbIcons"));
                       });
        writeSceneFile("interface/sceneparts/TestAdviceList.ccbi", "CCBScenePartsListEtcAdvice",
                       [](SceneFileWriter& f) { f.root().set("contentSize", SceneValue::size(300, 0)); });
        writeSceneFile("interface/obj/TestHeader.ccbi", "CCBScenePartsHeader", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCSprite")
                             .member(kSceneTargetDocumentRoot, "_ccbFrame")
                             .set("contentSize", SceneValue::size(320, 60.7f)));
        });
        writeSceneFile("interface/obj/TestCaption.ccbi", "CCBScenePartsCaption", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCSprite")
                             .member(kSceneTargetDocumentRoot, "_ccbBoard")
                             .set("contentSize", SceneValue::size(320, 40)));
        });
        writePage("interface/scene/CCBSceneEtcAdvice.ccbi", "CCBSceneEtcAdvice", [](SceneNode& root) {
            root.add(SceneNode("CCBScenePartsListScrollView")
                         .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                         .set("contentSize", SceneValue::size(320, 250))
                         .set("container", SceneValue::ccbFile("interface/sceneparts/TestAdviceList.ccb")));
            root.add(SceneNode("CCScrollView")
                         .member(kSceneTargetDocumentRoot, "m_ccbScrollViewDetail")
                         .set("visible", SceneValue::check(false)));
        });
        writePage("interface/scene/CCBSceneEtcFaq.ccbi", "CCBSceneEtcFaq", nullptr);
        writeScene("CCBSceneEtc.ccbi");
        std::string tips = kTips;
        TipsData::createTipsData()->loadTipsData(reinterpret_cast<unsigned char*>(tips.data()), tips.size());
    }
    ~EtcHelpTest() override
    {
        TipsData::releaseTipsData();
        CCBSceneEtcFaq::m_htmlString.clear();
        CCBSceneEtcFaq::m_baseUrlKey.clear();
        CCBSceneEtcFaq::m_isHttpError = false;
        CCBSceneEtcFaq::clearViewTag();
        CCBSceneEtcAdvice::m_advices.clear();
        CCEGLView::sharedOpenGLView()->setFrameSize(320, 480);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }
    void writePage(const std::string& path, const char* rootClass, const std::function<void(SceneNode&)>& more)
    {
        writeSceneFile(path, rootClass, [&](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutIdle", "SceneToStatus"}) {
                f.addSequence(timeline, 0.2f);
            }
            f.addSequence("SceneIdle", 1.f);
            f.chain("SceneIn", "SceneIdle");
            SceneNode& root = f.root();
            root.add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbHeader")
                         .set("ccbFile", SceneValue::ccbFile("interface/obj/TestHeader.ccb")));
            root.add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            root.add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbCaption")
                         .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccb")));
            if (more) {
                more(root);
            }
        });
    }
    CCBSceneLayer* current() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<CCBSceneLayer*>(scene->getChildren()->objectAtIndex(0))
                                                  : nullptr;
    }
    CCBSceneEtcAdvice* openHelp()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcAdvice::kFile, "SceneIn", nullptr);
        host.tick(2);
        host.advance(0.3f);
        return dynamic_cast<CCBSceneEtcAdvice*>(current());
    }
    // Presses the row of the entry id and lets the out timeline end.
    void press(CCBSceneEtcAdvice* help, const std::string& id)
    {
        CCBScenePartsListEtcAdvice* list = help->getList();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->getButtonNum(); ++i) {
            CCBScenePartsButtonEtc* row = list->getRow(i);
            if (row && row->getUserInfo() && row->getUserInfo()->stringForKey("id") == id) {
                help->pressedListButton(row);
                host.advance(0.3f);
                return;
            }
        }
        ADD_FAILURE() << "no row " << id;
    }
};

TEST_F(EtcHelpTest, LineEstimates)
{
    const struct {
        std::string text;
        int lines;
    } cases[] = {{"", 1},
                 {"short", 1},
                 {"a\nb", 2},
                 {std::string(24, 'x') + "\nb", 3},
                 {std::string(46, 'x'), 1},
                 {std::string(47, 'x'), 1},
                 {"\xEF\xBB\xBF" + std::string(23, 'x'), 1},
                 {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                  "\nb",
                  2}};  // twelve two-byte characters are one line
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneEtcAdvice::countReturns(c.text), c.lines) << c.text;
    }
}

TEST_F(EtcHelpTest, TopicsOpenTheirTextBarsBreakLinesAndOkGoesBackToTheLevel)
{
    CCBSceneEtcAdvice* help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getList()->getButtonNum(), 5);
    press(help, "0001");
    EXPECT_EQ(help->getHierarchy(), std::vector<std::string>{"0001"});
    ASSERT_EQ(help->getList()->getButtonNum(), 2) << "the group's topics";

    const struct {
        const char* id;
        const char* text;
    } topics[] = {{"0001", "first\nsecond"}, {"0002", "first second"}};
    for (const auto& t : topics) {
        press(help, t.id);
        DialogObj* dialog = help->getMessageDialog();
        ASSERT_NE(dialog, nullptr) << t.id;
        EXPECT_EQ(itemText(dialog, "info_1"), t.text);
        EXPECT_EQ(help->getHierarchy().back(), CCBSceneEtcAdvice::kHierarchyEnd);
        help->pressedDialogButtonName("_dialog_message_ok");
        host.advance(0.3f);
        EXPECT_EQ(help->getHierarchy(), std::vector<std::string>{"0001"}) << t.id;
        EXPECT_EQ(help->getList()->getButtonNum(), 2);
    }
    help->keyBackClicked();
    host.advance(0.3f);
    EXPECT_TRUE(help->getHierarchy().empty());
    EXPECT_EQ(help->getList()->getButtonNum(), 5);
    help->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneEtc.ccbi") << "back at the root leaves for the hub";
}

TEST_F(EtcHelpTest, TwelveLinesStayInTheSceneThirteenGoIntoTheHolder)
{
    CCBSceneEtcAdvice* help = openHelp();
    ASSERT_NE(help, nullptr);
    press(help, "0004");
    ASSERT_NE(help->getMessageDialog(), nullptr);
    EXPECT_EQ(help->getMessageDialog()->getParent(), help);
    EXPECT_FALSE(help->getDetailView()->isVisible());
    help->keyBackClicked();
    host.advance(0.3f);
    press(help, "0005");
    ASSERT_NE(help->getMessageDialog(), nullptr);
    EXPECT_EQ(help->getMessageDialog()->getParent(), help->getDetailView()->getContainer());
    EXPECT_TRUE(help->getDetailView()->isVisible());
}

TEST_F(EtcHelpTest, TheFaqKeyCountsOnlyOnAGroupAndAPressDuringADragDoesNothing)
{
    CCBSceneEtcAdvice* help = openHelp();
    ASSERT_NE(help, nullptr);
    press(help, "0002");
    EXPECT_NE(help->getMessageDialog(), nullptr) << "a topic with the key is still a topic";
    EXPECT_EQ(http->sent().size(), 0u);
    help->keyBackClicked();
    host.advance(0.3f);

    auto* view = dynamic_cast<CCScrollView*>(help->getList()->getScrollView());
    ASSERT_NE(view, nullptr);
    view->setContentOffsetInDuration(CCPoint(0, -20), 1.f);
    press(help, "0003");
    EXPECT_EQ(http->sent().size(), 0u) << "ignored while the list moves";
    host.advance(1.f);

    const char* const faq = R"({"result_code": 1, "faq": {"text": "<p>faq</p>", "dl": "pkg2", "announce_id": 4}})";
    http->answer("load/faq", FakeHttpAnswer::respond(faq));
    press(help, "0003");
    host.advance(1.f);
    EXPECT_EQ(http->sent().size(), 1u);
    EXPECT_EQ(current()->getSceneName(), CCBSceneEtcFaq::kFile);
    EXPECT_EQ(shell::WebMailViews::webView().html, "<p>faq</p>");
    EXPECT_EQ(CCBSceneEtcFaq::getViewTag(), 4) << "a new package";
    EXPECT_EQ(CCBSceneEtcFaq::m_returnSceneFile, CCBSceneEtcAdvice::kFile);
}

TEST_F(EtcHelpTest, AFailedFaqRequestStillOpensThePageWithTheBuiltInFile)
{
    http->answer("load/faq", FakeHttpAnswer::respond(R"({"result_code": 9})"));
    CCBSceneEtcAdvice* help = openHelp();
    ASSERT_NE(help, nullptr);
    press(help, "0003");
    host.tick(2);
    EXPECT_TRUE(CCBSceneEtcFaq::m_isHttpError || current()->getSceneName() == CCBSceneEtcFaq::kFile);
    host.advance(1.f);
    EXPECT_EQ(current()->getSceneName(), CCBSceneEtcFaq::kFile);
    EXPECT_FALSE(CCBSceneEtcFaq::m_isHttpError) << "the red marquee shows once";
    EXPECT_NE(shell::WebMailViews::webView().url.find("faq.html"), std::string::npos);
    EXPECT_TRUE(shell::WebMailViews::webView().html.empty());
}

// Back, or a footer press, takes the page down and plays the way out to its file.
TEST_F(EtcHelpTest, TheFaqPageLeavesForTheHelpMenuOrTheFootersFile)
{
    const struct {
        bool footer;
        const char* next;
    } cases[] = {{false, CCBSceneEtcAdvice::kFile}, {true, "CCBSceneEtc.ccbi"}};
    for (const auto& c : cases) {
        CCBSceneEtcFaq::m_returnSceneFile = CCBSceneEtcAdvice::kFile;
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcFaq::kFile, "SceneIn", nullptr);
        host.tick(2);
        host.advance(1.f);
        auto* faq = dynamic_cast<CCBSceneEtcFaq*>(current());
        ASSERT_NE(faq, nullptr);
        const int removals = shell::WebMailViews::webView().removals;
        if (c.footer) {
            faq->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(c.next)));
        } else {
            faq->pressedBack(nullptr);
        }
        EXPECT_EQ(shell::WebMailViews::webView().removals, removals + 1) << c.next;
        host.advance(0.5f);
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->getSceneName(), c.next);
    }
}

TEST_F(EtcHelpTest, TheFaqPageLiesBetweenTheCaptionAndTheFooterOnEveryFrame)
{
    for (float height : {480.f, 568.f}) {
        CCEGLView::sharedOpenGLView()->setFrameSize(320, height);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, height, kResolutionShowAll);
        CCBSceneEtcFaq::m_NowInfomationId = 6;
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcFaq::kFile, "SceneIn", nullptr);
        host.tick(2);
        const shell::WebMailViews::WebView& web = shell::WebMailViews::webView();
        EXPECT_EQ(web.y, 100) << "below the header frame (60) and the caption board (40)";
        EXPECT_EQ(web.width, 320);
        EXPECT_EQ(web.height, static_cast<int>(height) - 100 - 74) << height;
        EXPECT_EQ(CCBSceneEtcFaq::getViewTag(), 6);
        EXPECT_EQ(CCBSceneEtcFaq::m_NowInfomationId, -1);
    }
}

class FaqPackageTest : public EtcHelpTest {
protected:
    std::string zipOf(const testing_support::ZipEntries& entries)
    {
        const std::string zip = host.writable().file("faq.zip");
        EXPECT_TRUE(testing_support::writeZip(zip, entries));
        std::ifstream in(zip, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static bool install(const std::string& bytes)
    {
        return CCBSceneEtcFaq::writeResourceFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<unsigned>(bytes.size()));
    }
    static std::filesystem::path folder() { return std::filesystem::path(KvCommon::getCachePath()) / "info"; }
};

TEST_F(FaqPackageTest, TheVersionCheckAsksForAPackageUntilTheMatchingOneIsInstalled)
{
    EXPECT_TRUE(CCBSceneEtcFaq::checkVersion("pkg1")) << "no stored key";
    CCBSceneEtcFaq::m_baseUrlKey = "pkg1";
    ASSERT_TRUE(install(zipOf({{"info/", ""}, {"info/faq.css", "p{}"}})));
    EXPECT_TRUE(std::filesystem::exists(folder() / "faq.css"));
    EXPECT_FALSE(CCBSceneEtcFaq::checkVersion("pkg1")) << "all matching";
    EXPECT_TRUE(CCBSceneEtcFaq::checkVersion("pkg2")) << "another key";
    std::filesystem::remove_all(folder());
    EXPECT_TRUE(CCBSceneEtcFaq::checkVersion("pkg1")) << "the folder gone";
}

TEST_F(FaqPackageTest, AnEntryOutsideTheWritableFolderFailsTheUnpack)
{
    const std::filesystem::path cache = std::filesystem::path(KvCommon::getCachePath());
    const std::string escaped = "faq-escaped-" + cache.parent_path().filename().string();
    CCBSceneEtcFaq::m_baseUrlKey = "pkg3";
    EXPECT_FALSE(install(zipOf({{"info/", ""}, {"info/a.css", "p{}"}, {"../" + escaped, "out"}})));
    EXPECT_FALSE(std::filesystem::exists(cache.parent_path() / escaped));
    EXPECT_FALSE(install(zipOf({{"/" + escaped, "out"}})));
    EXPECT_FALSE(std::filesystem::exists("/" + escaped));
    EXPECT_TRUE(CCBSceneEtcFaq::checkVersion("pkg3")) << "nothing recorded";
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class GemBalanceTest : public EtcHelpTest {
protected:
    GemBalanceTest()
    {
        writeStrings("\"CCBSCENEETCGEMCONFIRM_154_0\" = \"%d paid\";\n"
                     "\"CCBSCENEETCGEMCONFIRM_159_0\" = \"%d free\";\n");
        // The scene file's load-finish timeline.
        writeSceneFile("interface/scene/CCBSceneEtcGemConfirm.ccbi", "CCBSceneEtcGemConfirm", [](SceneFileWriter& f) {
            f.addSequence("SceneIn", 0.2f);
            f.addSequence("SceneOut", 0.2f);
            f.addSequence("SceneLoadFinish", 0.5f);
            f.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            for (const char* label : {"m_ccbBuyGem", "m_ccbPresentGem", "m_ccbTotalGem"}) {
                f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
            }
        });
    }
    CCBSceneEtcGemConfirm* openWith(const std::string& reply)
    {
        http->answer("load/coindata", FakeHttpAnswer::respond(reply));
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcGemConfirm::kFile, "SceneIn", nullptr);
        host.tick(2);
        return dynamic_cast<CCBSceneEtcGemConfirm*>(current());
    }
};

TEST_F(GemBalanceTest, PaidFreeAndTotalWithFreeGemsZeroWhenAbsent)
{
    const struct {
        const char* reply;
        const char* free;
        const char* total;
    } cases[] = {{R"({"result_code": 1, "coin": 120, "fcoin": 30})", "30 free", "150"},
                 {R"({"result_code": 1, "coin": 120})", "0 free", "120"}};
    for (const auto& c : cases) {
        CCBSceneEtcGemConfirm* page = openWith(c.reply);
        ASSERT_NE(page, nullptr);
        host.advance(1.f);
        EXPECT_EQ(std::string(page->getBuyGem()->getString()), "120 paid") << c.reply;
        EXPECT_EQ(std::string(page->getPresentGem()->getString()), c.free);
        EXPECT_EQ(std::string(page->getTotalGem()->getString()), c.total);
    }
}

TEST_F(GemBalanceTest, TheBackKeyWaitsForTheLoadToFinish)
{
    CCBSceneEtcGemConfirm* page = openWith(R"({"result_code": 1, "coin": 5})");
    ASSERT_NE(page, nullptr);
    page->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(current(), page) << "before the load-finish timeline";
    host.advance(1.f);
    EXPECT_TRUE(page->isKeypadEnabled());
    page->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneEtc.ccbi");
    EXPECT_EQ(sounds.back(), "se_00003");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class LocalPagesTest : public EtcHelpTest {
protected:
    LocalPagesTest()
    {
        writeSceneFile("interface/scene/CCBSceneEtcAnnounce.ccbi", "CCBSceneEtcAnnounce", [](SceneFileWriter& f) {
            f.addSequence("SceneIn", 0.2f);
            f.addSequence("SceneOut", 0.2f);
            f.root().add(SceneNode("CCScrollView")
                             .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                             .set("contentSize", SceneValue::size(300, 100)));
        });
        writeSceneFile("interface/scene/CCBSceneWebView.ccbi", "CCBSceneWebView", [](SceneFileWriter& f) {
            f.addSequence("SceneIn", 0.2f);
            f.addSequence("SceneIdle", 1.f);
            f.chain("SceneIn", "SceneIdle");
            f.root().add(SceneNode("CCBFile")
                             .member(kSceneTargetDocumentRoot, "_ccbCaption")
                             .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccb")));
        });
        writeSceneFile("interface/obj/TestCaption.ccbi", "CCBScenePartsCaption", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCSprite")
                             .member(kSceneTargetDocumentRoot, "_ccbBoard")
                             .set("contentSize", SceneValue::size(320, 40)));
            f.root().add(SceneNode("CCLabelBMFont")
                             .member(kSceneTargetDocumentRoot, "_ccbCaptionText")
                             .set("string", SceneValue::text("From the file")));
        });
        for (const char* name : {"CCBSceneShopGem.ccbi", "CCBSceneAgreement.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(name);
        }
        writeStrings("\"CCBSCENEETCANNOUNCE_164_0\" = \"" + std::string(180, 'x') + "\";\n"
                     "\"CCBSCENEPARTSCAPTION_60_0\" = \"Rights\";\n"
                     "\"CCBSCENEPARTSCAPTION_59_0\" = \"Credits\";\n"
                     "\"CCBSCENEPARTSCAPTION_58_0\" = \"Terms\";\n"
                     "\"CCBSCENEPARTSCAPTION_77_0\" = \"Funds\";\n"
                     "\"CCBSCENEPARTSCAPTION_78_0\" = \"Trade\";\n");
    }
    CCBSceneWebView* webView() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<CCBSceneWebView*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    static std::string caption(CCBSceneWebView* page)
    {
        auto* bar = childOf<CCBScenePartsCaption>(page);
        return bar && bar->getCaptionLabel() ? bar->getCaptionLabel()->getString() : "";
    }
    template <class T>
    static T* childOf(CCNode* node)
    {
        for (unsigned int i = 0; node && i < node->getChildrenCount(); ++i) {
            if (auto* child = dynamic_cast<T*>(node->getChildren()->objectAtIndex(i))) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(LocalPagesTest, TheAnnouncementLabelIsNeverLowerThanTheView)
{
    EXPECT_FLOAT_EQ(CCBSceneEtcAnnounce::labelHeight(180, 100), 120);
    EXPECT_FLOAT_EQ(CCBSceneEtcAnnounce::labelHeight(17, 100), 100);
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcAnnounce::kFile, "SceneIn", nullptr);
    host.tick(2);
    auto* page = dynamic_cast<CCBSceneEtcAnnounce*>(current());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getLabel(), nullptr);
    EXPECT_FLOAT_EQ(page->getLabel()->getContentSize().height, 120) << "180 bytes in a view 100 high";
    EXPECT_FLOAT_EQ(page->getLabel()->getParent()->getContentSize().height, 120);
    page->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneEtc.ccbi");
}

TEST_F(LocalPagesTest, EachKindShowsItsPageCaptionAndGoesBackItsWay)
{
    const struct {
        int kind;
        const char* page;
        const char* caption;
        const char* back;  // null: popped to the root scene
    } cases[] = {{0, "copyright.html", "Rights", "CCBSceneEtc.ccbi"},
                 {1, "credit.html", "Credits", "CCBSceneEtc.ccbi"},
                 {2, "terms_test.html", "Terms", "CCBSceneEtc.ccbi"},
                 {3, "aeft.html", "Funds", "CCBSceneShopGem.ccbi"},
                 {4, "asct.html", "Trade", "CCBSceneShopGem.ccbi"},
                 {5, "aeft.html", "From the file", nullptr},
                 {6, "asct.html", "From the file", nullptr},
                 {7, "terms_test.html", "Terms", "CCBSceneAgreement.ccbi"}};
    for (const auto& c : cases) {
        for (const char* page : {"copyright.html", "credit.html", "terms_test.html", "aeft.html", "asct.html"}) {
            res.write(page, "<p>page</p>");
        }
        runScene("CCBSceneMyPage.ccbi");
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneWebView.ccbi", nullptr, CCInteger::create(c.kind));
        host.tick(2);
        CCBSceneWebView* page = webView();
        ASSERT_NE(page, nullptr) << c.kind;
        const shell::WebMailViews::WebView& web = shell::WebMailViews::webView();
        EXPECT_NE(web.url.find(c.page), std::string::npos) << c.kind << " " << web.url;
        EXPECT_EQ(web.url.rfind("file://", 0), 0u) << "a local file";
        EXPECT_EQ(caption(page), c.caption) << c.kind;
        if (c.back) {
            page->keyBackClicked();
            host.advance(0.5f);
            ASSERT_NE(current(), nullptr);
            EXPECT_EQ(current()->getSceneName(), c.back) << c.kind;
        }
    }
    // Pushed over a scene, back pops it; popped to the root for kinds 5 and 6; a second back
    // does nothing.
    for (int kind : {3, 5}) {
        runScene("CCBSceneMyPage.ccbi");
        CCBSceneLayer* below = current();
        CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneWebView.ccbi", nullptr, CCInteger::create(kind));
        host.tick(2);
        CCBSceneWebView* page = webView();
        ASSERT_NE(page, nullptr);
        const int removals = shell::WebMailViews::webView().removals;
        page->retain();
        page->keyBackClicked();
        page->keyBackClicked();
        host.advance(0.5f);
        EXPECT_EQ(current(), below) << kind;
        EXPECT_EQ(shell::WebMailViews::webView().removals, removals + 1) << "the second back does nothing";
        page->release();
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class GuestBindTest : public EtcHelpTest {
protected:
    GuestBindTest()
    {
        writeSceneFile("interface/sceneparts/CCBScenePartsButtonBig.ccbi", "CCBScenePartsButtonBig",
                       [](SceneFileWriter& f) {
                           f.addSequence("SceneIn", 0.1f);
                           f.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbButton"));
                       });
        runScene("CCBSceneEtc.ccbi");
    }
    // The scene built as a loader would, with its button group, running over the hub.
    CCBSceneEtcGuestBind* start()
    {
        CCBSceneEtcGuestBind* bind = CCBSceneEtcGuestBind::create();
        bind->onAssignCCBMemberVariable(bind, "_menuGroup", CCNode::create());
        bind->addChild(bind->getMenuGroup());
        runningScene()->addChild(bind);
        return bind;
    }
    static std::vector<bool> enabled(CCBSceneEtcGuestBind* bind)
    {
        std::vector<bool> states;
        for (CCObject* child : *bind->getMenuGroup()->getChildren()) {
            states.push_back(static_cast<CCBScenePartsButtonBig*>(child)->getButtonObj()->isEnabled());
        }
        return states;
    }
};

TEST_F(GuestBindTest, TheBindResultChoosesTheDialogAndTheWayOut)
{
    const struct {
        const char* reply;
        const char* button;  // null: no dialog
        const char* next;
    } cases[] = {{R"({"result_code": 1, "bind_result": 1})", "buttonBindSuccess", "CCBSceneLoading.ccbi"},
                 {R"({"result_code": 1, "bind_result": 0})", "buttonBindError", "CCBSceneEtc.ccbi"},
                 {R"({"result_code": 1, "bind_result": 2})", nullptr, ""}};
    for (const auto& c : cases) {
        CCBSceneEtcGuestBind* bind = start();
        ASSERT_EQ(enabled(bind), (std::vector<bool>{true, true}));
        http->answer("alliance/zep_api/bind_accounts", FakeHttpAnswer::respond(c.reply));
        bind->callbackFunc();
        host.advance(1.f);
        if (!c.button) {
            EXPECT_EQ(bind->getResultDialog(), nullptr) << c.reply;
            EXPECT_EQ(enabled(bind), (std::vector<bool>{true, true})) << "the buttons stay enabled";
        } else {
            ASSERT_NE(bind->getResultDialog(), nullptr) << c.reply;
            EXPECT_EQ(buttonNames(bind->getResultDialog()), std::vector<std::string>{c.button});
            EXPECT_EQ(enabled(bind), (std::vector<bool>{false, false}));
            bind->pressedDialogButtonName(c.button);
        }
        EXPECT_EQ(bind->getNextSceneName(), c.next) << c.reply;
        bind->removeFromParent();
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class SupportPageTest : public GuestBindTest {
protected:
    SupportPageTest()
    {
        writeSceneFile("interface/obj/TestPopSupport.ccbi", "CCBScenePartsPopSupport", [](SceneFileWriter& f) {
            for (const char* mark : {"_ccbCheck1", "_ccbCheck2", "_ccbCheck3", "_ccbCheck4"}) {
                f.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, mark));
            }
        });
        writePage("interface/scene/CCBSceneEtcSupport.ccbi", "CCBSceneEtcSupport", [](SceneNode& root) {
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_menuGroup"));
            root.add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbPopSupport")
                         .set("ccbFile", SceneValue::ccbFile("interface/obj/TestPopSupport.ccb")));
        });
        shell::DeviceServices::state().versionName = "1.2.0";
        shell::DeviceServices::state().osVersion = "7.1";
        shell::DeviceServices::state().modelName = "Pocket Phone 2";
    }
    CCBSceneEtcSupport* openSupport()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcSupport::kFile, "SceneIn", nullptr);
        host.tick(2);
        return dynamic_cast<CCBSceneEtcSupport*>(current());
    }
    static CCBScenePartsButtonBig* button(CCBSceneEtcSupport* page, int i)
    {
        return static_cast<CCBScenePartsButtonBig*>(page->getMenuGroup()->getChildren()->objectAtIndex(i));
    }
    static std::vector<std::string> launched()
    {
        return shell::ShellBridge::textsPassedTo("WebViewUtil", "launchUrl");
    }
};

TEST_F(SupportPageTest, TheContactPageCarriesTheTickedDetails)
{
    const std::string contact = SUPPORT_URL2;
    const struct {
        bool id, app, os, device;
        std::string model;
        std::string url;
    } cases[] = {
        {false, false, false, false, "Pocket Phone 2", contact + "?fromapp"},
        {false, true, false, false, "Pocket Phone 2", contact + "?fromapp&appver=1_2_0"},
        {false, false, true, true, "Pocket Phone 2", contact + "?fromapp&osver=iOS_7_1&device=Pocket_Phone_2"},
        {false, false, false, true, "A&B", contact + "?fromapp&device=A%26B"},
    };
    for (const auto& c : cases) {
        shell::DeviceServices::state().modelName = c.model;
        CCBSceneEtcSupport* page = openSupport();
        ASSERT_NE(page, nullptr);
        page->pressedListButton(button(page, 1));
        ASSERT_EQ(page->getSelected(), 1);
        EXPECT_FALSE(button(page, 0)->getButtonObj()->isEnabled()) << "both buttons off while the form is open";
        page->pressedListButton(button(page, 0));
        EXPECT_TRUE(launched().empty()) << "a press while the form is open does nothing";
        CCBScenePartsPopSupport* form = page->getPopSupportForm();
        const std::pair<bool, void (CCBScenePartsPopSupport::*)(CCObject*, CCControlEvent)> boxes[] = {
            {c.id, &CCBScenePartsPopSupport::pressedGameId},
            {c.app, &CCBScenePartsPopSupport::pressedAppVersion},
            {c.os, &CCBScenePartsPopSupport::pressedOSVersion},
            {c.device, &CCBScenePartsPopSupport::pressedHardWare}};
        for (const auto& [ticked, press] : boxes) {
            if (!ticked) {
                (form->*press)(nullptr, CCControlEventTouchUpInside);  // the form opens all ticked
            }
        }
        page->pressedOk(nullptr, CCControlEventTouchUpInside);
        EXPECT_EQ(launched(), std::vector<std::string>{c.url});
        EXPECT_EQ(page->getSelected(), -1);
        EXPECT_TRUE(button(page, 0)->getButtonObj()->isEnabled());
        shell::ShellBridge::clearCalls();
    }
}

TEST_F(SupportPageTest, TheFaqButtonOpensTheSupportFaqAndKeepsTheButtons)
{
    CCBSceneEtcSupport* page = openSupport();
    ASSERT_NE(page, nullptr);
    page->pressedListButton(button(page, 0));
    EXPECT_EQ(launched(), std::vector<std::string>{SUPPORT_URL1});
    EXPECT_EQ(page->getSelected(), -1);
    EXPECT_TRUE(button(page, 1)->getButtonObj()->isEnabled());
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class EtcPagesServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (!IsSkipped()) {
            useServerFixtures();
        }
    }
};

TEST_F(EtcPagesServerTest, TheGemBalanceOfTheSamplePackFromTheServer)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcGemConfirm::kFile, "SceneIn", nullptr);
    host.tick();
    CCBSceneEtcGemConfirm* page = nullptr;
    ASSERT_TRUE(waitFor([&] {
        CCScene* running = host.director()->getRunningScene();
        page = running && running->getChildrenCount()
                   ? dynamic_cast<CCBSceneEtcGemConfirm*>(running->getChildren()->objectAtIndex(0))
                   : nullptr;
        return page && page->getTotalGem() && std::string(page->getTotalGem()->getString()) == "290";
    }));
    EXPECT_EQ(std::string(page->getBuyGem()->getString()), "250");
    EXPECT_EQ(std::string(page->getPresentGem()->getString()), "40");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

const char* const kCode = "TRANSFERCODE77";

class TransferSetupTest : public EtcHelpTest {
protected:
    TransferSetupTest()
    {
        writePage("interface/scene/CCBSceneEtcChangePhone.ccbi", "CCBSceneEtcChangePhone", nullptr);
        engine::Log::setEchoLevel(engine::LogLevel::Error);
    }
    // The page with the code issued (no password set before) and the boxes usable.
    CCBSceneEtcChangePhone* openIssued()
    {
        http->answer("tool/publishserialcode",
                     FakeHttpAnswer::respond(std::string(R"({"result_code": 1, "serial_code": ")") + kCode +
                                             R"(", "password": ""})"));
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcChangePhone::kFile, "SceneIn", nullptr);
        host.tick(2);
        auto* page = dynamic_cast<CCBSceneEtcChangePhone*>(current());
        if (!page || !page->getMessageDialog()) {
            ADD_FAILURE() << "no information dialog";
            return page;
        }
        page->pressedDialogButtonName("_etcChangePhone_setupinformation_ok");
        host.advance(1.f);
        EXPECT_NE(page->getEditDialog(), nullptr);
        return page;
    }
    static void type(CCBSceneEtcChangePhone* page, int box, const std::string& text)
    {
        DialogItemEditBoxObj* item = page->getPasswordBox(box);
        ASSERT_NE(item, nullptr);
        item->getEditBox()->setText(text.c_str());
        item->editBoxEditingDidEnd(item->getEditBox());
        item->editBoxReturn(item->getEditBox());
    }
    static std::string shownText(CCBSceneEtcChangePhone* page)
    {
        return page->getMessageDialog() ? itemText(page->getMessageDialog(), "info_1") : "";
    }
};

TEST_F(TransferSetupTest, ThePasswordRulesAndTheSavedPassword)
{
    testing_support::ScopedLogCapture log;
    const struct {
        const char* first;
        const char* second;
        const char* refusal;  // null: sent
    } cases[] = {{"abcdefghi", "abcdefghi", "CCBSCENEETCCHANGEPHONE_761_0"},
                 {"abcdefghij", "abcdefghij", "CCBSCENEETCCHANGEPHONE_761_0"},
                 {"ab c", "ab c", "CCBSCENEETCCHANGEPHONE_761_0"},
                 {"abcd", "abce", "CCBSCENEETCCHANGEPHONE_800_0"},
                 {"pw4.ok", "pw4.ok", nullptr}};
    for (const auto& c : cases) {
        CCBSceneEtcChangePhone* page = openIssued();
        ASSERT_NE(page, nullptr);
        type(page, 0, c.first);
        type(page, 1, c.second);
        http->answer("load/savetransitionpassword", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        page->pressedDialogButtonName("set_password");
        host.advance(1.f);
        if (c.refusal) {
            EXPECT_EQ(shownText(page), c.refusal) << c.first;
            EXPECT_EQ(http->lastSent("load/savetransitionpassword"), nullptr) << c.first;
            EXPECT_FALSE(page->getEditDialog()->isVisible());
        } else {
            ASSERT_NE(http->lastSent("load/savetransitionpassword"), nullptr);
            const std::string body = http->lastSent("load/savetransitionpassword")->body;
            EXPECT_NE(body.find(std::string("\"serial_code\":\"") + kCode + "\""), std::string::npos) << body;
            EXPECT_NE(body.find("\"password\":\"pw4.ok\""), std::string::npos) << body;
            EXPECT_EQ(shownText(page), "CCBSCENEETCCHANGEPHONE_720_0") << "the completion dialog";
        }
    }
    CCBSceneEtcChangePhone* page = openIssued();
    ASSERT_NE(page, nullptr);
    type(page, 0, "ab c");
    EXPECT_EQ(std::string(page->getPasswordBox(0)->getText()), "ab") << "the leading run of letters, digits and points";
    EXPECT_FALSE(log.contains(kCode)) << "the transfer code is never logged";
    EXPECT_FALSE(log.contains("pw4.ok")) << "the password is never logged";
}

TEST_F(TransferSetupTest, TheConfirmationBoxWaitsForFourCharacters)
{
    CCBSceneEtcChangePhone* page = openIssued();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getPasswordBox(1)->getEditBox()->isEnabled());
    type(page, 0, "abc");
    host.tick();
    EXPECT_FALSE(page->getPasswordBox(1)->getEditBox()->isEnabled());
    type(page, 0, "abcd");
    host.tick();
    EXPECT_TRUE(page->getPasswordBox(1)->getEditBox()->isEnabled());
}

TEST_F(TransferSetupTest, LeavingAsksFirstOnlyAfterAChange)
{
    CCBSceneEtcChangePhone* page = openIssued();
    ASSERT_NE(page, nullptr);
    page->pressedBack(nullptr);
    EXPECT_EQ(page->getMessageDialog(), nullptr) << "nothing typed: no caution";
    EXPECT_EQ(page->getNextSceneName(), "CCBSceneEtc.ccbi");

    page = openIssued();
    ASSERT_NE(page, nullptr);
    type(page, 0, "abcd");
    page->pressedBack(nullptr);
    ASSERT_NE(page->getMessageDialog(), nullptr);
    EXPECT_EQ(buttonNames(page->getMessageDialog()),
              (std::vector<std::string>{"_etcChangePhone_exit_no", "_etcChangePhone_exit_yes"}));
    page->keyBackClicked();
    EXPECT_EQ(page->getMessageDialog(), nullptr) << "the back key answers no";
    EXPECT_TRUE(page->getEditDialog()->isVisible());
}

TEST_F(TransferSetupTest, RefusedPasswordsOpenTheFormatDialog)
{
    for (int code : {76, 77, 78}) {
        CCBSceneEtcChangePhone* page = openIssued();
        ASSERT_NE(page, nullptr);
        type(page, 0, "abcd");
        type(page, 1, "abcd");
        http->answer("load/savetransitionpassword",
                     FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(code) + "}"));
        page->pressedDialogButtonName("set_password");
        host.advance(1.f);
        EXPECT_EQ(shownText(page), "CCBSCENEETCCHANGEPHONE_761_0") << code;
        page->pressedDialogButtonName("_etcChangePhone_setuperror_ok");
        EXPECT_TRUE(page->getEditDialog()->isVisible()) << code;
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

TEST_F(EtcPagesServerTest, ATransferPasswordStoredOnTheServerComesBackWithTheCode)
{
    CCBSceneEtcChangePhone* page = nullptr;
    const auto issued = [&] {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcChangePhone::kFile, "SceneIn", nullptr);
        EXPECT_TRUE(waitFor([&] {
            CCScene* running = host.director()->getRunningScene();
            page = running && running->getChildrenCount()
                       ? dynamic_cast<CCBSceneEtcChangePhone*>(running->getChildren()->objectAtIndex(0))
                       : nullptr;
            return page && page->getMessageDialog();
        }));
        page->pressedDialogButtonName("_etcChangePhone_setupinformation_ok");
        EXPECT_TRUE(waitFor([&] { return page->getEditDialog() != nullptr; }));
    };
    issued();
    ASSERT_NE(page->getEditDialog(), nullptr);
    for (int box : {0, 1}) {
        DialogItemEditBoxObj* item = page->getPasswordBox(box);
        item->getEditBox()->setText("move42");
        item->editBoxEditingDidEnd(item->getEditBox());
        item->editBoxReturn(item->getEditBox());
    }
    page->pressedDialogButtonName("set_password");
    ASSERT_TRUE(waitFor([&] { return page->getMessageDialog() != nullptr; }));
    EXPECT_EQ(itemText(page->getMessageDialog(), "info_1"), "Your transfer password is set.");
    page->pressedDialogButtonName("_etcChangePhone_setup_ok");
    EXPECT_EQ(page->getNextSceneName(), "CCBSceneEtc.ccbi");

    issued();
    ASSERT_NE(page->getEditDialog(), nullptr);
    page->pressedBack(nullptr);
    EXPECT_EQ(page->getMessageDialog(), nullptr) << "the stored password came back: nothing changed";
}

} // namespace
} // namespace ccb_test
