#include "ccb/scene/etc/CCBSceneEtcAdvice.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/etc/CCBSceneEtcFaq.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/TipsData.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCTextAlignment.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

constexpr int kEtcAdviceCaptionIcon = 19;
constexpr int kEtcAdviceFooterTab = 5;
constexpr int kLineChars = 23;
constexpr int kDialogLines = 12;
const char* const kNone = "None";
const char* const kNoneDialog = "None_Dialog";
const char* const kOkButton = "_dialog_message_ok";

float frameHeight() { return CCDirector::sharedDirector()->getOpenGLView()->getFrameSize().height; }

// The code points of a UTF-8 text.
int count(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text) {
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

std::string replaceBars(std::string text)
{
    for (char& c : text) {
        if (c == '|') {
            c = '\n';
        }
    }
    return text;
}

} // namespace

CCBSceneEtcAdvice::~CCBSceneEtcAdvice()
{
    CC_SAFE_RELEASE(m_messageDialog);
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBSceneEtcAdvice::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcAdvice::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebug:", CCBSceneEtcAdvice::pressedDebug);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcAdvice::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("m_ccbBackButton", m_ccbBackButton),
        boundMember("_ccbDebugButton", _ccbDebugButton),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("m_ccbScrollViewDetail", m_ccbScrollViewDetail),
        boundMember("m_ccbScrollBarDetail", m_ccbScrollBarDetail),
    };
}

bool CCBSceneEtcAdvice::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCBScenePartsListEtcAdvice* CCBSceneEtcAdvice::getList() const
{
    return _ccbScrollView ? dynamic_cast<CCBScenePartsListEtcAdvice*>(_ccbScrollView->getContainer()) : nullptr;
}

void CCBSceneEtcAdvice::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
#ifndef GAME_DEBUG_TOOLS
    if (_ccbDebugButton) {
        _ccbDebugButton->setVisible(false);
    }
#endif
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcAdvice::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_HELP");
        _ccbFooter->setAnimation(kEtcAdviceFooterTab);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
    }
    TipsData::createTipsData();
    m_hierarchy.clear();
    rebuildAdvices();
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcAdvice::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_51_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcAdviceCaptionIcon);
    }
    if (CCBScenePartsListEtcAdvice* list = getList()) {
        list->setDelegate(this);
    }
    if (_ccbScrollView) {
        const float frame = frameHeight();
        const CCSize size = _ccbScrollView->getViewSize();
        if (frame == 480.f) {
            _ccbScrollView->setViewSize(CCSize(size.width, 292.8f));
        } else if (frame == 512.f) {
            _ccbScrollView->setViewSize(CCSize(size.width, 320.f));
        }
    }
    setTouchEnabled(false);
    resetView();
    m_nextSceneName = kNone;
    runTimeline("SceneIn");
    hideRowIcons();
}

void CCBSceneEtcAdvice::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcAdvice::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (CCBScenePartsListEtcAdvice* list = getList()) {
        list->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (auto* back = dynamic_cast<CCControl*>(m_ccbBackButton)) {
        back->setEnabled(enabled);
    }
}

void CCBSceneEtcAdvice::hideRowIcons()
{
    if (CCBScenePartsListEtcAdvice* list = getList()) {
        list->setAllButtonIconVisible(false);
    }
}

void CCBSceneEtcAdvice::rebuildAdvices()
{
    m_shown.clear();
    TipsData* tips = TipsData::getInstance();
    const picojson::value data = tips ? tips->getDataValue() : picojson::value();
    if (data.is<picojson::object>() && !data.get<picojson::object>().empty()) {
        const picojson::value& root = data.get<picojson::object>().begin()->second;
        m_shown = JsonRead::asObject(root);
    }
    for (const std::string& id : m_hierarchy) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second.is<picojson::object>()) {
            break;
        }
        const picojson::object entry = it->second.get<picojson::object>();
        const picojson::value* sub = JsonRead::get(entry, "subitem");
        m_shown = sub != nullptr && sub->is<picojson::object>() ? sub->get<picojson::object>() : entry;
    }
    m_advices.clear();
    for (const auto& [id, value] : m_shown) {
        if (!value.is<picojson::object>()) {
            continue;
        }
        std::map<std::string, std::string>& fields = m_advices[id];
        for (const auto& [key, field] : value.get<picojson::object>()) {
            if (field.is<std::string>()) {
                fields[key] = field.get<std::string>();
            }
        }
    }
}

void CCBSceneEtcAdvice::resetView()
{
    if (!m_hierarchy.empty() && m_hierarchy.back() == kHierarchyEnd) {
        if (_ccbScrollView) {
            m_SecondHierarchyContentOffset = _ccbScrollView->getContentOffset();
            m_bSecondHierarchyScrollSaveFlag = true;
            _ccbScrollView->setTouchLockFlag(true);
            _ccbScrollView->setVisible(false);
        }
        if (m_ccbScrollBar) {
            m_ccbScrollBar->setVisible(false);
        }
        openMessageDialog(JsonRead::str(m_shown, "subtitle"), replaceBars(JsonRead::str(m_shown, "description")));
        return;
    }
    if (CCBScenePartsListEtcAdvice* list = getList()) {
        list->reloadContainer();
    }
    if (_ccbScrollView) {
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
            m_scrollBarReady = true;
            m_ccbScrollBar->setVisible(true);
        }
        _ccbScrollView->setVisible(true);
        _ccbScrollView->setTouchLockFlag(false);
        if (m_bSecondHierarchyScrollSaveFlag) {
            m_bSecondHierarchyScrollSaveFlag = false;
            _ccbScrollView->setContentOffset(m_SecondHierarchyContentOffset);
        } else if (!m_descended && m_bFirstHierarchyScrollSaveFlag) {
            m_bFirstHierarchyScrollSaveFlag = false;
            _ccbScrollView->setContentOffset(m_FirstHierarchyContentOffset);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setZOrder(1);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(2);
    }
    if (_ccbCaption) {
        _ccbCaption->setZOrder(1);
    }
    hideRowIcons();
}

int CCBSceneEtcAdvice::countReturns(const std::string& source)
{
    const std::string text = source.compare(0, 3, "\xEF\xBB\xBF") == 0 ? source.substr(3) : source;
    int lines = 0;
    bool broke = false;
    size_t from = 0;
    for (size_t cut = text.find('\n'); cut != std::string::npos; cut = text.find('\n', from)) {
        lines += count(text.substr(from, cut - from)) > kLineChars ? 2 : 1;
        broke = true;
        from = cut + 1;
    }
    if (broke) {
        ++lines;
    }
    const int rest = count(text.substr(from));
    if ((rest > kLineChars && rest % kLineChars != 0) || lines == 0) {
        ++lines;
    }
    return lines;
}

void CCBSceneEtcAdvice::openMessageDialog(const std::string& title, const std::string& text)
{
    if (m_messageDialog) {
        m_messageDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_messageDialog);
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const float frame = frameHeight();
    m_messageDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_messageDialog->retain();
    m_messageDialog->setPosition(CCPoint(win.width / 2, frame == 568.f ? win.height / 2 : win.height * 14.f / 31.f));
    m_messageDialog->addItemTitleString(title, kCCTextAlignmentCenter, 1, "title");
    m_messageDialog->addItemString(text, kCCTextAlignmentLeft, 0, "info_1");
    const DialogCustomBtnSeting ok[] = {{"OK", kOkButton, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_messageDialog->addItemButtonGroupSetings(ok, 1, "button");
    m_messageDialog->setDelegate(this);
    const int lines = countReturns(text);
    const bool held = lines > kDialogLines && m_ccbScrollViewDetail && m_ccbScrollViewDetail->getContainer();
    if (held) {
        m_ccbScrollViewDetail->setVisible(true);
        m_messageDialog->setAnchorPoint(CCPoint(0, 0));
        m_ccbScrollViewDetail->getContainer()->addChild(m_messageDialog);
    } else {
        addChild(m_messageDialog);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    m_messageDialog->open();
    if (held) {
        m_ccbScrollViewDetail->setAnchorPoint(CCPoint(0, 0.5f));
        const CCSize size = m_messageDialog->getFrameSize();
        const float k = frame == 480.f ? 40000.f : frame == 512.f ? 50000.f : 70000.f;
        CCNode* container = m_ccbScrollViewDetail->getContainer();
        container->setContentSize(CCSize(size.width, size.height > 0 ? size.height + k / size.height : 0.f));
        m_ccbScrollViewDetail->setContentOffset(m_ccbScrollViewDetail->minContainerOffset());
        container->setAnchorPoint(CCPoint(0, lines <= 30 ? -0.1f : -0.17f));
    }
    runTimeline("SceneToStatus");
}

void CCBSceneEtcAdvice::closeTopic()
{
    if (m_messageDialog) {
        m_messageDialog->close();
    }
    if (m_ccbScrollViewDetail) {
        m_ccbScrollViewDetail->setVisible(false);
    }
    m_hierarchy.pop_back();
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOutIdle");
    if (!m_hierarchy.empty()) {
        m_hierarchy.pop_back();
    }
    rebuildAdvices();
}

void CCBSceneEtcAdvice::pressedListButton(CCBScenePartsListButton* button)
{
    if (_ccbScrollView && _ccbScrollView->getMoveFlag()) {
        return;
    }
    if (!m_hierarchy.empty() && m_hierarchy.back() == kHierarchyEnd) {
        playSE("se_00001");
        resetView();
        return;
    }
    CCDictionary* info = button ? button->getUserInfo() : nullptr;
    const std::string id = info ? info->stringForKey("id") : "";
    auto it = m_shown.find(id);
    if (it == m_shown.end() || !it->second.is<picojson::object>()) {
        return;
    }
    const picojson::object& entry = it->second.get<picojson::object>();
    const bool group = entry.count("subitem") != 0;
    if (group && JsonRead::str(entry, "key") == "faq") {
        playSE("se_00001");
        m_nextSceneName = CCBSceneEtcFaq::kFile;
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
    } else if (group) {
        if (_ccbScrollView) {
            m_FirstHierarchyContentOffset = _ccbScrollView->getContentOffset();
            m_bFirstHierarchyScrollSaveFlag = true;
        }
        m_bSecondHierarchyScrollSaveFlag = false;
        m_descended = true;
        m_hierarchy.push_back(id);
        rebuildAdvices();
        playSE("se_00001");
        m_nextSceneName = kNone;
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
    } else {
        m_hierarchy.push_back(id);
        rebuildAdvices();
        m_hierarchy.push_back(kHierarchyEnd);
        playSE("se_00001");
        m_nextSceneName = kNoneDialog;
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
    }
    if (isDateChanged()) {
        openDateChanged();
        setDateChanged(false);
    }
    hideRowIcons();
}

void CCBSceneEtcAdvice::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" && m_nextSceneName == kNoneDialog) {
        resetView();
    } else if (timeline == "SceneOut" && m_nextSceneName == CCBSceneEtcFaq::kFile) {
        picojson::object body;
        httpRequest("load/faq", &body, this, callfuncND_selector(CCBSceneEtcAdvice::onHttpRequestCompleted));
    } else if ((timeline == "SceneOut" && m_nextSceneName == kNone) || timeline == "SceneOutIdle") {
        resetView();
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneIn");
    } else if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcAdvice::pressedDialogButtonName(const std::string& name)
{
    if (name == kOkButton && !m_hierarchy.empty() && m_hierarchy.back() == kHierarchyEnd) {
        closeTopic();
        playSE("se_00001");
        resetView();
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneEtcAdvice::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (m_hierarchy.empty()) {
        setSeneOut("CCBSceneEtc.ccbi");
    } else if (m_hierarchy.back() == kHierarchyEnd) {
        closeTopic();
    } else {
        m_descended = false;
        m_bSecondHierarchyScrollSaveFlag = false;
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        m_nextSceneName = kNone;
        runTimeline("SceneOut");
        m_hierarchy.pop_back();
        rebuildAdvices();
    }
    hideRowIcons();
}

void CCBSceneEtcAdvice::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcAdvice::keyBackClicked() { pressedBack(nullptr); }

#ifdef GAME_DEBUG_TOOLS
void CCBSceneEtcAdvice::pressedDebug(CCObject*, CCControlEvent)
{
    m_bFirstHierarchyScrollSaveFlag = false;
    m_bSecondHierarchyScrollSaveFlag = false;
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebug.ccbi", nullptr, nullptr);
}
#else
// Bound in every build (the scene file names it); without the debug tools a press does nothing.
void CCBSceneEtcAdvice::pressedDebug(CCObject*, CCControlEvent) {}
#endif

void CCBSceneEtcAdvice::pressedFooterMenu(CCObject* target) { setSeneOut(reinterpret_cast<const char*>(target)); }

void CCBSceneEtcAdvice::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_descended = false;
    m_bFirstHierarchyScrollSaveFlag = false;
    m_bSecondHierarchyScrollSaveFlag = false;
    m_nextSceneName = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneEtcAdvice::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneEtcAdvice::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (isResponseError(&reply)) {
        CCBSceneEtcFaq::m_isHttpError = true;
    } else {
        picojson::object page;
        reply.getObject(page, "faq");
        if (!page.empty()) {
            CCBSceneEtcFaq::m_htmlString = JsonRead::str(page, "text");
            CCBSceneEtcFaq::m_baseUrlKey = JsonRead::str(page, "dl");
            const int announce = JsonRead::numOr(page, "announce_id", -1);
            if (CCBSceneEtcFaq::checkVersion(CCBSceneEtcFaq::m_baseUrlKey.c_str()) ||
                CCBSceneEtcFaq::getViewTag() < announce) {
                CCBSceneEtcFaq::setViewTag(announce);
            }
        }
        updateServerData(&reply);
    }
    CCBSceneEtcFaq::m_returnSceneFile = kFile;
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneEtcFaq::kFile, nullptr, nullptr);
}
