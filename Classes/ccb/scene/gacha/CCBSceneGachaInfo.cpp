#include "ccb/scene/gacha/CCBSceneGachaInfo.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsGachaInfoPanel.h"
#include "common/CCLocalizedString.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kArrowLeftFile = "interface/obj/CCBTeamArrowLObj.ccbi";
const char* const kArrowRightFile = "interface/obj/CCBTeamArrowRObj.ccbi";
const char* const kDotFile = "interface/obj/CCBPagingDotObj.ccbi";
const CCSize kPageSize(320.f, 480.f);
const CCRect kSwipeArea(0.f, 158.f, 320.f, 202.f);
constexpr int kGachaInfoFooterTab = 3;
constexpr int kDotSpacing = 15;
constexpr int kTypeFriend = 0;
constexpr int kTypeGem = 1;
constexpr int kTypeGemLimited = 9;

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void runTimelineOf(CCNode* node, const char* name)
{
    if (auto* timelines = node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr) {
        timelines->runAnimationsForSequenceNamed(name);
    }
}

} // namespace

CCBSceneGachaInfo::~CCBSceneGachaInfo()
{
    if (m_scrollLayer) {
        m_scrollLayer->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

CCDictionary* CCBSceneGachaInfo::createParameterFromLayoutId(const char* layoutId)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCString::create(layoutId ? layoutId : ""), "layout_id");
    return parameter;
}

BoundMembers CCBSceneGachaInfo::boundMembers()
{
    return {
        boundMember("m_ccbCaptionText", m_ccbCaptionText),
        boundMember("m_ccbNodePanel", m_ccbNodePanel),
        boundMember("m_ccbArrowL", m_ccbArrowL),
        boundMember("m_ccbArrowR", m_ccbArrowR),
        boundMember("m_ccbPagingNode", m_ccbPagingNode),
        boundMember("_ccbLeft", _ccbLeft),
        boundMember("_ccbRight", _ccbRight),
    };
}

bool CCBSceneGachaInfo::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGachaInfo::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneGachaInfo::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedGacha:", CCBSceneGachaInfo::pressedGacha);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNextCharacter:", CCBSceneGachaInfo::pressedNextCharacter);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedPrevCharacter:", CCBSceneGachaInfo::pressedPrevCharacter);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneGachaInfo::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaInfo::pressedFooterMenu));
        _ccbFooter->setAnimation(kGachaInfoFooterTab);
    }
    buildPages();
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    const std::pair<const char*, CCNode*> arrows[] = {{kArrowLeftFile, m_ccbArrowL}, {kArrowRightFile, m_ccbArrowR}};
    for (const auto& arrow : arrows) {
        if (CCNode* picture = arrow.second ? manager->readCCBFromFile(arrow.first) : nullptr) {
            arrow.second->addChild(picture);
        }
    }
    makeDots();
    markDots(m_currentPage - firstPage());
    setArrows();
}

bool CCBSceneGachaInfo::buildPages()
{
    auto* parameter = dynamic_cast<CCDictionary*>(getSceneParameter());
    m_layoutId = parameter ? parameter->stringForKey("layout_id") : "";
    const GachaLayoutElementData* found = nullptr;
    for (const auto& group : GachaLayoutDataManager::sharedGachaLayoutManager()->getGroups()) {
        for (const GachaLayoutElementData& element : group) {
            if (!found && element.gacha_id == m_layoutId) {
                found = &element;
            }
        }
    }
    if (!found) {
        m_pageCount = 0;
        m_currentPage = 0;
        return false;
    }
    m_element = *found;
    if (m_ccbCaptionText) {
        m_ccbCaptionText->setString(CCLocalizedString("CCBSCENEGACHAINFO_282_0", ""));
    }
    m_buttonType = m_element.button_type;

    const std::vector<GachaLayoutThumbnailData>& thumbnails = m_element.thumbnail;
    CCArray* pages = CCArray::create();
    m_wraps = thumbnails.size() >= 2;
    if (m_wraps) {
        pages->addObject(makePage(thumbnails.back()));
    }
    for (const GachaLayoutThumbnailData& thumbnail : thumbnails) {
        pages->addObject(makePage(thumbnail));
    }
    if (m_wraps) {
        pages->addObject(makePage(thumbnails.front()));
    }
    // Only the pages built count: a single monster is one page without copies.
    m_pageCount = static_cast<int>(pages->count());
    m_currentPage = firstPage();
    m_scrollLayer = CCScrollLayer::nodeWithLayers(pages, 0);
    if (!m_scrollLayer) {
        return true;
    }
    m_scrollLayer->setCollisonRect(kSwipeArea);
    m_scrollLayer->setDelegate(this);
    if (m_ccbNodePanel) {
        m_ccbNodePanel->addChild(m_scrollLayer, 0, kScrollLayerTag);
    } else {
        addChild(m_scrollLayer, 0, kScrollLayerTag);
    }
    m_scrollLayer->selectPage(m_currentPage);
    return true;
}

CCNode* CCBSceneGachaInfo::makePage(const GachaLayoutThumbnailData& thumbnail) const
{
    CCLayer* page = CCLayer::create();
    page->setContentSize(kPageSize);
    CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsGachaInfoPanel::kFile);
    if (auto* panel = dynamic_cast<CCBScenePartsGachaInfoPanel*>(node)) {
        panel->setContentSize(CCDirector::sharedDirector()->getWinSize());
        panel->reflash(thumbnail.serialid.c_str(), m_layoutId.c_str());
        panel->setPosition(CCPointZero);
        page->addChild(panel);
    }
    return page;
}

// ---- Dots and arrows ----

void CCBSceneGachaInfo::makeDots()
{
    const int dots = m_pageCount - 2 * firstPage();
    if (!m_ccbPagingNode || dots <= 0) {
        return;
    }
    // The row is laid out as if both wrap copies had dots (integer halving, toward zero).
    const int left = (30 - kDotSpacing * (dots + 2)) / 2;
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    for (int i = 0; i < dots; ++i) {
        CCNode* dot = manager->readCCBFromFile(kDotFile);
        if (!dot) {
            continue;
        }
        dot->setPosition(CCPoint(static_cast<float>(left + kDotSpacing * i), 0.f));
        m_ccbPagingNode->addChild(dot, 0, i);
        m_dots.push_back(dot);
    }
}

void CCBSceneGachaInfo::markDots(int dot)
{
    for (size_t i = 0; i < m_dots.size(); ++i) {
        runTimelineOf(m_dots[i], static_cast<int>(i) == dot ? "On" : "Off");
    }
}

void CCBSceneGachaInfo::setArrows()
{
    const bool left = m_currentPage > 0;
    const bool right = m_currentPage < m_pageCount - 1;
    show(m_ccbArrowL, left);
    show(_ccbLeft, left);
    show(m_ccbArrowR, right);
    show(_ccbRight, right);
}

// ---- Paging ----

void CCBSceneGachaInfo::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    m_currentPage = static_cast<int>(page);
    if (m_wraps && layer) {
        if (m_currentPage == 0) {
            m_currentPage = m_pageCount - 2;
            layer->selectPage(m_currentPage);
        } else if (m_currentPage == m_pageCount - 1) {
            m_currentPage = 1;
            layer->selectPage(m_currentPage);
        }
    }
    setArrows();
    markDots(m_currentPage - firstPage());
}

void CCBSceneGachaInfo::movePage(int by)
{
    const int target = m_currentPage + by;
    if (!m_scrollLayer || m_scrollLayer->isMoveScroll() || target < 0 || target >= m_pageCount) {
        return;
    }
    m_currentPage = target;
    if (by < 0) {
        m_scrollLayer->moveToPageWithPreviousPageAction(static_cast<unsigned int>(target));
    } else {
        m_scrollLayer->moveToPageWithNextPageAction(static_cast<unsigned int>(target));
    }
}

void CCBSceneGachaInfo::pressedPrevCharacter(CCObject*, CCControlEvent) { movePage(-1); }

void CCBSceneGachaInfo::pressedNextCharacter(CCObject*, CCControlEvent) { movePage(1); }

// ---- Buttons ----

void CCBSceneGachaInfo::pressedGacha(CCObject*, CCControlEvent)
{
    const char* next = nullptr;
    if (m_buttonType == kTypeFriend) {
        next = "CCBSceneGachaFriend.ccbi";
    } else if (m_buttonType == kTypeGem || m_buttonType == kTypeGemLimited) {
        next = "CCBSceneGachaRareWarrior.ccbi";
    }
    if (!next || m_leaving) {
        return;
    }
    playSE("se_00001");
    setSeneOut(next);
}

void CCBSceneGachaInfo::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSeneOut("CCBSceneGacha.ccbi");
}

void CCBSceneGachaInfo::pressedFooterMenu(CCObject* target)
{
    if (target) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

// ---- Leaving ----

void CCBSceneGachaInfo::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    show(m_ccbArrowL, false);
    show(m_ccbArrowR, false);
    for (CCNode* dot : m_dots) {
        dot->setVisible(false);
    }
    if (m_scrollLayer) {
        m_scrollLayer->selectPageVisible(m_currentPage, false);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneGachaInfo::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneGachaInfo::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}
