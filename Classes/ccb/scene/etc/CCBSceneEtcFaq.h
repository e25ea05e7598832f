#pragma once
// FAQ page: the FAQ (the server's page, or the built-in one) in the platform's web view
// between the caption and the footer. Its statics are shared with the help menu and the
// loading scene; the view tag and the page package use the news page's store and folder.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class KvWebView;

class CCBSceneEtcFaq : public CCBSceneLayer {
public:
    static constexpr const char* kFile = "CCBSceneEtcFaq.ccbi";

    CCBSceneEtcFaq() = default;
    ~CCBSceneEtcFaq() override;
    CREATE_FUNC(CCBSceneEtcFaq);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedBack(engine::CCObject* sender);

    // A new web view with the page.
    void showMessage();
    void changeSceneToEvent(engine::CCObject* sender);
    int getPageMode() const { return m_pageMode; }

    // The stored "infoview" number, -1 when absent.
    static int getViewTag();
    static void setViewTag(int tag);
    static void clearViewTag() { setViewTag(-1); }
    static void setNowInfomationId(int id) { m_NowInfomationId = id; }
    // True when the page package must be downloaded again.
    static bool checkVersion(const char* key);
    // Installs a downloaded page package under m_baseUrlKey; false when it cannot be written
    // or unpacked (the old folder is gone then).
    static bool writeResourceFile(const unsigned char* data, unsigned length);

    inline static std::string m_htmlString;
    inline static std::string m_baseUrlKey;
    inline static std::string m_returnSceneFile;
    inline static bool m_isHttpError = false;
    inline static bool m_bBootInformation = false;
    inline static int m_NowInfomationId = -1;

private:
    void removeWebView();
    void changeScene(const char* file);

    KvWebView* m_webView = nullptr;               // retained while shown
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    std::string m_nextSceneName;
    int m_pageMode = 0;
};

CCB_DECLARE_LOADER(CCBSceneEtcFaqLoader, CCBSceneEtcFaq, engine::CCLayerLoader);
