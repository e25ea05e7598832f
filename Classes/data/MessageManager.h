#pragma once
// Texts from the per-language message tables: property lists whose root dictionary maps text
// keys (for the error tables, codes and reasons in decimal) to strings. A backslash followed
// by n in a text is a line break. Each table is read once and kept while its file stays
// unchanged; absent keys give null.
//
// The sample pack's texts and pages: `resources/texts/**` (the message table
// `Published-iOS-EN/data-en/QuorvathMessage.plist`, which `MessageManager` reads once and keeps,
// like its other tables, while the file stays unchanged; the local news page `html/info.html`, the
// built-in FAQ and web-view pages `html/faq.html` and the kinds of `g_webViewFile`, the help menu's
// tips table `Published-iOS-EN/data-en/tips_data.plist`, scrambled as `TipsData` reads it), copied
// as they are into `build/<tree>/resources/`. The local server's stdin command `notices` adds the
// "notices" fixture of `replies.json` (news item, helpers, new mail, attention) to the next "load"
// answers; its news packages live in `server/fixtures/news`.

#include <string>

namespace engine {
class CCString;
}

class MessageManager {
public:
    engine::CCString* getStoryValue(const char* key);  // "data/StoryMessage.plist"
    engine::CCString* getMessageLabelValue(const char* key);
    engine::CCString* getTopGuideValue(const char* key);
    engine::CCString* getDungeonValue(const char* key);
    engine::CCString* getTutorialValue(const char* key);
    engine::CCString* getValue(const char* key);
    // Codes 82, 501 to 507 and 3000 from the table; every other code the generic text.
    engine::CCString* getErrorMessageByNode(int code);
    engine::CCString* getErrorMessagePvpRequestByReson(int reason);

    // The number of table files read since start-up.
    static unsigned long tableReads();

    // The text under the key in the table (an autoreleased string), or null.
    engine::CCString* getValueBase_(const char* key, const std::string& tablePath);
};
