#pragma once
// The navigator's speech balloon: a numbered message fills a queue of pages from the text
// tables (tutorial, story, the PvP guide's lines, the endless event's lines); the first page
// shows at once and each nextMessage shows the next one, with the more-pages icons and the
// navigator's window picture following the page.

#include <deque>
#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCNodeLoader.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class CCBIconTap;

// The message ids callers ask for (see the page table in the source).
using SUPPORT_MESSAGE = int;

class CCBScenePartsSupportMessage : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kPvpGuideName;  // the PvP guide's name plate

    CCBScenePartsSupportMessage() = default;
    ~CCBScenePartsSupportMessage() override;
    CREATE_FUNC(CCBScenePartsSupportMessage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    void showMessage(SUPPORT_MESSAGE id);
    // Id 63 with the text of its first page's placeholder; any other id queues nothing.
    void showMessageWithParam(SUPPORT_MESSAGE id, const std::string& text);
    // One page of the given text; the current id stays.
    void showMessage(const std::string& text);
    // Shows the next page; false (the balloon hidden unless it remains visible) when none is left.
    bool nextMessage();
    SUPPORT_MESSAGE getNowMessage() const { return m_messageId; }
    // No kind is current any more.
    void clearNowMessage() { m_messageId = 0; }
    void remainVisible(bool remain) { m_remainVisible = remain; }
    void toggleMessageSendIconVisible(bool visible);
    void toggleMessageSendSingBoardIconVisible(bool visible);
    // The PvP guide: the name plate, the picture in the window, the normal icon style.
    void setNaviFraxl_(const char* picture);

    size_t getPageCount() const { return m_pages.size(); }
    // The page on show, its line breaks written as "\n" (for the log).
    std::string shownText() const;
    bool isIconStyleTap() const { return m_iconStyleTap; }

private:
    void fill(SUPPORT_MESSAGE id);
    // The tutorial page of the key (the pattern with n), formatted with the arguments.
    void queueTutorial(const char* pattern, int n);
    void queueTutorialRange(const char* pattern, int first, int last);
    void queueTutorialWithName(const char* pattern, int n, const std::string& name);
    void queuePvpGuide(const std::string& key, const std::string& playerName);
    void queueStory(const char* pattern);
    void queueEndless(const std::string& playerName);
    // The speaker tag of the first story page: its picture and the tag cut off.
    void applySpeakerTag(std::string& page);
    void showIcons(size_t pages);
    void showFirst();
    void setWindowPicture(const char* picture);
    void setPlateVisible(bool visible);

    BoundMembers boundMembers();

    engine::CCLabelBMFont* m_message = nullptr;
    engine::CCLabelBMFont* m_naviName = nullptr;
    engine::CCSprite* m_window = nullptr;
    CCBIconTap* m_iconTap = nullptr;
    CCBIconTap* m_iconTap2 = nullptr;
    SUPPORT_MESSAGE m_messageId = 0;
    std::deque<std::string> m_pages;
    bool m_iconStyleTap = true;
    bool m_remainVisible = false;
};

CCB_DECLARE_LOADER(CCBScenePartsSupportMessageLoader, CCBScenePartsSupportMessage, engine::CCNodeLoader);
