#pragma once
// Help menu and FAQ page: etc faq.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcFaq : public CCBSceneLayer {
public:
    CCBSceneEtcFaq() = default;
    ~CCBSceneEtcFaq() override = default;
    CREATE_FUNC(CCBSceneEtcFaq);

    // The FAQ page's counterparts of the news page's statics; the view tag is kept in memory.
    static int getViewTag() { return m_viewTag; }
    static void setViewTag(int tag) { m_viewTag = tag; }
    static void setNowInfomationId(int id) { m_NowInfomationId = id; }

    inline static std::string m_htmlString;
    inline static std::string m_baseUrlKey;
    inline static bool m_bBootInformation = false;
    inline static int m_NowInfomationId = -1;

private:
    inline static int m_viewTag = -1;
};

CCB_DECLARE_LOADER(CCBSceneEtcFaqLoader, CCBSceneEtcFaq, engine::CCLayerLoader);
