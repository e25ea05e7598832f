#include <gtest/gtest.h>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCPlistReader.h"
#include "support/TestPaths.h"

using namespace engine;
using testing_support::TempDir;

namespace {

const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        CCFileUtils::sharedFileUtils()->setSearchPaths({"data-en"});
        CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    }
    void TearDown() override
    {
        CCFileUtils::purgeFileUtils();
        CCAutoreleasePool::drainDefault();
    }
    static CCObject* parse(const std::string& xml) { return CCPlistReader::readData(xml.data(), xml.size()); }
    TempDir res;
};

std::string str(CCDictionary* d, const char* key)
{
    auto* s = dynamic_cast<CCString*>(d->objectForKey(key));
    return s ? s->m_sString : "<none>";
}

} // namespace

TEST_F(PlistTest, MessageTableIsADictionaryOfStrings)
{
    res.write("data-en/MessageLabel.plist", std::string(kHeader) +
        "<plist version=\"1.0\">\n<dict>\n"
        "  <!-- labels -->\n"
        "  <key>MESSAGE_EXP</key>\n  <string>EXP</string>\n"
        "  <key>501</key><string>Line one\\nLine two &amp; &lt;more&gt; &#x3042;&#12354;</string>\n"
        "  <key>spaced</key><string>  two  spaces  </string>\n"
        "  <key>empty</key><string/>\n"
        "  <key>cdata</key><string><![CDATA[a<b>&c]]></string>\n"
        "</dict>\n</plist>\n");
    CCDictionary* d = CCDictionary::createWithContentsOfFile("MessageLabel.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count(), 5u);
    EXPECT_EQ(str(d, "MESSAGE_EXP"), "EXP");
    // The two characters backslash and n stay as they are: turning them into line breaks is the caller's job.
    EXPECT_EQ(str(d, "501"), "Line one\\nLine two & <more> \xE3\x81\x82\xE3\x81\x82");
    EXPECT_EQ(str(d, "spaced"), "  two  spaces  ");
    EXPECT_EQ(str(d, "empty"), "");
    EXPECT_EQ(str(d, "cdata"), "a<b>&c");
    EXPECT_EQ(d->objectForKey("absent"), nullptr);
}

TEST_F(PlistTest, SheetsAndParticlesNestWithNumbersAsStrings)
{
    res.write("data-en/sheet.plist", std::string("\xEF\xBB\xBF") + kHeader +
        "<plist version=\"1.0\"><dict>\n"
        " <key>frames</key><dict>\n"
        "  <key>mc1_00.png</key><dict>\n"
        "   <key>frame</key><string>{{2,4},{32,48}}</string>\n"
        "   <key>rotated</key><true/>\n"
        "   <key>trimmed</key><false/>\n"
        "  </dict>\n"
        " </dict>\n"
        " <key>metadata</key><dict><key>format</key><integer>2</integer><key>none</key><dict/></dict>\n"
        " <key>duration</key><real>-1</real>\n"
        " <key>speed</key><real>12.5</real>\n"
        " <key>list</key><array><integer>3</integer><string>x</string><array/></array>\n"
        "</dict></plist>");
    CCDictionary* d = CCDictionary::createWithContentsOfFile("sheet.plist");
    auto* frames = dynamic_cast<CCDictionary*>(d->objectForKey("frames"));
    ASSERT_NE(frames, nullptr);
    auto* frame = dynamic_cast<CCDictionary*>(frames->objectForKey("mc1_00.png"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->valueForKey("frame")->m_sString, "{{2,4},{32,48}}");
    EXPECT_EQ(frame->valueForKey("rotated")->m_sString, "1");
    EXPECT_TRUE(frame->boolForKey("rotated"));
    EXPECT_FALSE(frame->boolForKey("trimmed", true));

    auto* meta = dynamic_cast<CCDictionary*>(d->objectForKey("metadata"));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->valueForKey("format")->intValue(), 2);
    EXPECT_EQ(meta->intForKey("format"), 2);
    ASSERT_NE(dynamic_cast<CCDictionary*>(meta->objectForKey("none")), nullptr);
    EXPECT_FLOAT_EQ(d->valueForKey("duration")->floatValue(), -1.0f);
    EXPECT_DOUBLE_EQ(d->doubleForKey("speed"), 12.5);

    auto* list = dynamic_cast<CCArray*>(d->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(static_cast<CCString*>(list->objectAtIndex(0))->intValue(), 3);
    EXPECT_EQ(static_cast<CCString*>(list->objectAtIndex(1))->m_sString, "x");
    EXPECT_NE(dynamic_cast<CCArray*>(list->objectAtIndex(2)), nullptr);
}

TEST_F(PlistTest, ArrayRootAndUnreadableFilesGiveEmptyContainers)
{
    res.write("data-en/list.plist", "<plist><array><string>a</string><dict><key>k</key><string>v</string></dict></array></plist>");
    res.write("data-en/broken.plist", "<plist><dict><key>k</key><string>v</string></plist>");

    CCArray* list = CCArray::createWithContentsOfFile("list.plist");
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(str(static_cast<CCDictionary*>(list->objectAtIndex(1)), "k"), "v");

    for (const char* name : {"missing.plist", "broken.plist", "list.plist"}) {
        CCDictionary* d = CCDictionary::createWithContentsOfFile(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->count(), 0u) << name;
    }
    EXPECT_EQ(CCArray::createWithContentsOfFile("missing.plist")->count(), 0u);
}

TEST_F(PlistTest, MalformedTextIsRefused)
{
    const char* bad[] = {
        "",
        "   ",
        "<plist><dict><key>a</key><string>x</string>",              // unclosed
        "<plist><dict><key>a</key><string>x</dict></string></plist>", // crossed tags
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><dict><key>a<b/></key><string>x</string></dict></plist>",
        "<plist><dict/></plist><plist/>",                            // two roots
        "<plist><string>&bogus;</string></plist>",
        "<plist><string>&#0;</string></plist>",
        "<plist><string>&#xD800;</string></plist>",
        "<plist><string>a & b</string></plist>",
        "<plist><widget/></plist>",
        "<plist><dict/><dict/></plist>",
        "junk<plist><dict/></plist>",
        "<plist><dict attr=unquoted/></plist>",
        "<plist><string><![CDATA[never closed</string></plist>",
        "<!-- never closed <plist/>",
    };
    for (const char* xml : bad) {
        EXPECT_EQ(parse(xml), nullptr) << xml;
    }
    // Forms that are fine: attributes, comments anywhere, a processing instruction, an empty plist root.
    EXPECT_NE(dynamic_cast<CCDictionary*>(parse("<?xml version='1.0'?><plist version='1.0'><!--c--><dict/></plist>")), nullptr);
    EXPECT_NE(dynamic_cast<CCString*>(parse("<plist><string>solo</string></plist>")), nullptr);
}
