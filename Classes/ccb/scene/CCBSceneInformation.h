#pragma once
// News page scene: the news page (or the PvP event page) in the platform's web view between
// the caption and the footer; the statics through which other scenes hand over the page, the
// view tag (the last news item shown) and the news package kept in the cache folder.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class CCBScenePartsHeader;
class KvWebView;

class CCBSceneInformation : public CCBSceneLayer {
public:
    static constexpr int kPageNews = 1;

    CCBSceneInformation() = default;
    ~CCBSceneInformation() override;
    CREATE_FUNC(CCBSceneInformation);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // A new web view over the scene with the page of the page mode.
    void showMessage();
    void changeScene(const char* file);
    void changeSceneToEvent(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);
    int getPageMode() const { return m_pageMode; }
    void setPageMode(int mode) { m_pageMode = mode; }

    // The stored "infoview" number, -1 when absent.
    static int getViewTag();
    static void setViewTag(int tag);
    static void clearViewTag() { setViewTag(-1); }
    static void setNowInfomationId(int id) { m_NowInfomationId = id; }
    // True when the news package must be downloaded: no stored news tag, another one than
    // key, or no "info" folder in the cache.
    static bool checkVersion(const char* key);
    // Installs a downloaded news package (a zip holding the "info" folder); false when it
    // cannot be written or unpacked (the old folder is gone then, the news tag unchanged).
    static bool writeResourceFile(const unsigned char* data, unsigned length);
    // The same, recording key as the installed package's tag.
    static bool writeResourceFile(const unsigned char* data, unsigned length, const std::string& key);
    // The web view's rectangle: below the header's frame and the caption's board, above the
    // footer, the window wide.
    static engine::CCRect pageRect(CCBScenePartsCaption* caption, CCBScenePartsHeader* header);

    static std::string m_htmlString;
    static std::string m_htmlEventString;
    static std::string m_baseUrlKey;
    static std::string m_pvpUrl;
    static std::string m_pvpCaption;
    static int m_openInfoId;
    static int m_NowInfomationId;
    static bool m_bBootInformation;
    static bool m_isHttpError;
    static bool m_InfoLoadFlag;
    static std::string m_returnSceneFile;

private:
    void removeWebView();

    KvWebView* m_webView = nullptr;             // retained while shown
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    int m_pageMode = 0;
};

CCB_DECLARE_LOADER(CCBSceneInformationLoader, CCBSceneInformation, engine::CCLayerLoader);
