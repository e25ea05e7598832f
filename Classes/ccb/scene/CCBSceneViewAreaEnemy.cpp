#include "ccb/scene/CCBSceneViewAreaEnemy.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

picojson::object CCBSceneViewAreaEnemy::m_viewAreaEnemy;
const char* const CCBSceneViewAreaEnemy::kHierarchyEnd = "_hierarcy_end";

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cstdio>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/KvMasterDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

constexpr float kTextLineHeight = 12.f;

const picojson::object* objectAt(const picojson::object& object, const std::string& key)
{
    auto found = object.find(key);
    return found != object.end() && found->second.is<picojson::object>() ? &found->second.get<picojson::object>()
                                                                          : nullptr;
}

std::string textAt(const picojson::object& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end()) {
        return "";
    }
    if (found->second.is<double>()) {
        return std::to_string(static_cast<long long>(found->second.get<double>()));
    }
    return found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

} // namespace

SEL_CCControlHandler CCBSceneViewAreaEnemy::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReturn:", CCBSceneViewAreaEnemy::pressedReturn);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneViewAreaEnemy::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneViewAreaEnemy::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollViewText", _ccbScrollViewText),
        boundMember("_subtitle", _subtitle),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("m_ccbBackButton", m_ccbBackButton),
    };
}

bool CCBSceneViewAreaEnemy::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneViewAreaEnemy::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    for (CCBScenePartsListScrollView* view : {_ccbScrollView, _ccbScrollViewText}) {
        if (view) {
            view->setDelegate(this);
        }
    }
    m_viewAreaEnemy = getAdviceList();
    m_list = _ccbScrollView ? dynamic_cast<CCBScenePartsListViewAreaEnemy*>(_ccbScrollView->getContainer()) : nullptr;
    if (m_list) {
        m_list->setDelegate(this);
    }
    setTouchEnabled(false);
    resetView();
}

void CCBSceneViewAreaEnemy::onExit()
{
    releaseAnimationManager();
    CCBSceneLayer::onExit();
}

void CCBSceneViewAreaEnemy::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
        _ccbScrollView->setTouchPriority(1);
    }
    if (m_list) {
        m_list->setTouchEnabled(enabled);
    }
}

void CCBSceneViewAreaEnemy::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string ended = name ? name : "";
    if (ended == "SceneIn") {
        setTouchEnabled(true);
    } else if (ended == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneViewAreaEnemy::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneViewAreaEnemy::pressedReturn(CCObject*, CCControlEvent)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebug.ccbi", nullptr, nullptr);
}

void CCBSceneViewAreaEnemy::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (m_hierarchy.empty()) {
        m_nextSceneName = "CCBSceneEtc.ccbi";
        runTimeline("SceneOut");
        return;
    }
    if (isTextShown()) {
        m_hierarchy.pop_back();
    }
    if (!m_hierarchy.empty()) {
        m_hierarchy.pop_back();
    }
    m_viewAreaEnemy = getAdviceList();
    resetView();
}

void CCBSceneViewAreaEnemy::pressedListButton(CCBScenePartsListButton* row)
{
    if (!row || (_ccbScrollView && _ccbScrollView->getMoveFlag()) || isTextShown()) {
        return;
    }
    auto* info = dynamic_cast<CCDictionary*>(row->getUserInfo());
    auto* id = info ? dynamic_cast<CCString*>(info->objectForKey("id")) : nullptr;
    if (!id) {
        return;
    }
    const picojson::object* entry = objectAt(m_viewAreaEnemy, id->getCString());
    const bool hasSubitem = entry && entry->count("subitem");
    m_hierarchy.push_back(id->getCString());
    m_viewAreaEnemy = getAdviceList();
    if (!hasSubitem) {
        m_hierarchy.push_back(kHierarchyEnd);
    }
    resetView();
}

picojson::object CCBSceneViewAreaEnemy::makeQuestParam()
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    picojson::object tree;
    for (const auto& [id, value] : master->getQuestDatas()) {
        picojson::object quest;
        const std::string name = value.is<picojson::object>() ? textAt(value.get<picojson::object>(), "name") : "";
        quest["title"] = picojson::value("【" + id + "】" + name);
        quest["subitem"] = picojson::value(picojson::object());
        tree[id] = picojson::value(quest);
    }
    for (const auto& [id, value] : master->getAreaDatas()) {
        if (!value.is<picojson::object>()) {
            continue;
        }
        const picojson::object& record = value.get<picojson::object>();
        auto quest = tree.find(textAt(record, "quest_id"));
        if (quest == tree.end()) {
            continue;
        }
        picojson::object area;
        area["subtitle"] = picojson::value("【" + id + "】" + textAt(record, "name"));
        area["enemy_info"] = picojson::value(getEnemyInfo(record));
        quest->second.get<picojson::object>()["subitem"].get<picojson::object>()[id] = picojson::value(area);
    }
    return tree;
}

picojson::object CCBSceneViewAreaEnemy::getEnemyInfo(const picojson::object& area)
{
    picojson::object groups;
    for (int i = 1; i <= 10; ++i) {
        char key[24];
        std::snprintf(key, sizeof key, "group_%02d", i);
        auto found = area.find(key);
        if (found == area.end() || !found->second.is<double>() || found->second.get<double>() <= 0) {
            continue;
        }
        const int group = static_cast<int>(found->second.get<double>());
        groups[std::to_string(group)] =
            picojson::value(KvMasterDataManager::sharedMasterDataManager()->getBattlePatternDataFromGroupId(group));
    }
    return groups;
}

std::string CCBSceneViewAreaEnemy::getEnemyText(const picojson::object& enemyInfo, int* lines)
{
    std::string text;
    int count = 0;
    const std::string patternHead = CCLocalizedString("CCBSCENEVIEWAREAENEMY_505_0", "");
    for (const auto& [group, patterns] : enemyInfo) {
        text += "group ID【" + group + "】\n";
        ++count;
        if (!patterns.is<picojson::object>()) {
            continue;
        }
        for (const auto& [key, pattern] : patterns.get<picojson::object>()) {
            text += patternHead + key + "]\n";
            ++count;
            if (!pattern.is<picojson::object>()) {
                continue;
            }
            for (const char* slot : {"enemy_01", "enemy_02", "enemy_03", "enemy_04", "enemy_05"}) {
                if (const picojson::object* enemy = objectAt(pattern.get<picojson::object>(), slot)) {
                    text += "--" + textAt(*enemy, "enemy_id") + "::" + textAt(*enemy, "name") + "\n";
                    ++count;
                }
            }
        }
    }
    if (lines) {
        *lines = count;
    }
    return text;
}

picojson::object CCBSceneViewAreaEnemy::getAdviceList()
{
    picojson::object level = makeQuestParam();
    m_subtitle = CCLocalizedString("CCBSCENEVIEWAREAENEMY_347_0", "");
    for (const std::string& id : m_hierarchy) {
        const picojson::object* entry = objectAt(level, id);
        if (!entry) {
            break;
        }
        if (const picojson::object* sub = objectAt(*entry, "subitem")) {
            m_subtitle = textAt(*entry, "title");
            const picojson::object next = *sub;
            level = next;
        } else {
            m_subtitle = textAt(*entry, "subtitle");
            const picojson::object next = *entry;
            level = next;
        }
    }
    return level;
}

void CCBSceneViewAreaEnemy::resetView()
{
    if (isTextShown()) {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchLockFlag(true);
            _ccbScrollView->setVisible(false);
        }
        const picojson::object* info = objectAt(m_viewAreaEnemy, "enemy_info");
        int lines = 0;
        const std::string text = info ? getEnemyText(*info, &lines) : "";
        addLabelScrollViewText(text, lines);
        if (_ccbScrollViewText) {
            if (m_ccbScrollBar) {
                m_ccbScrollBar->init(_ccbScrollViewText);
            }
            m_scrollReady = true;
            if (m_ccbScrollBar) {
                m_ccbScrollBar->setVisible(true);
            }
            _ccbScrollViewText->setVisible(true);
            _ccbScrollViewText->setTouchLockFlag(false);
        }
    } else {
        if (_ccbScrollViewText) {
            if (CCNode* content = _ccbScrollViewText->getContainer()) {
                content->removeAllChildrenWithCleanup(true);
            }
            _ccbScrollViewText->setTouchLockFlag(true);
            _ccbScrollViewText->setVisible(false);
        }
        if (m_list) {
            m_list->reloadContainer();
        }
        if (_ccbScrollView) {
            if (m_ccbScrollBar) {
                m_ccbScrollBar->init(_ccbScrollView);
            }
            m_scrollReady = true;
            if (m_ccbScrollBar) {
                m_ccbScrollBar->setVisible(true);
            }
            _ccbScrollView->setVisible(true);
            _ccbScrollView->setTouchLockFlag(false);
        }
        if (m_ccbBackButton) {
            m_ccbBackButton->setVisible(true);
        }
        if (m_list) {
            m_list->callMenuSceneIn(0);
        }
    }
    if (_subtitle) {
        _subtitle->setFntFile("font/BF_UIMenu_L.fnt");
        _subtitle->setString(m_subtitle.c_str());
    }
}

void CCBSceneViewAreaEnemy::addLabelScrollViewText(const std::string& text, int lines)
{
    if (!_ccbScrollViewText || !_ccbScrollViewText->getContainer()) {
        return;
    }
    CCNode* content = _ccbScrollViewText->getContainer();
    const CCSize view = _ccbScrollViewText->getViewSize();
    const float width = content->getContentSize().width > 0.f ? content->getContentSize().width : view.width;
    const CCSize size(width, std::max(static_cast<float>(lines) * kTextLineHeight, view.height));
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Helvetica", kTextLineHeight, size, kCCTextAlignmentLeft);
    if (!label) {
        return;
    }
    label->setAnchorPoint(CCPoint(0.f, 0.f));
    content->addChild(label, 0, static_cast<int>(content->getChildrenCount()));
    content->setContentSize(label->getContentSize());
    _ccbScrollViewText->setContentOffset(_ccbScrollViewText->minContainerOffset());
}

#endif

CCBSceneViewAreaEnemy::~CCBSceneViewAreaEnemy()
{
#ifdef GAME_DEBUG_TOOLS
    if (m_list) {
        m_list->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
#endif
}
