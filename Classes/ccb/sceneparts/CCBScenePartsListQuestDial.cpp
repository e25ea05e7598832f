#include "ccb/sceneparts/CCBScenePartsListQuestDial.h"

#include <cstdio>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "ccb/sceneparts/QuestDialGeometry.h"
#include "common/CCLocalizedString.h"
#include "common/CCTime_t.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/SavePlayerData.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

namespace {

constexpr questdial::Column kColumn{CCBScenePartsListQuestDial::kRowSpacing, 16.f, 14.f};
constexpr float kChangeInReportDelay = 0.5f;
constexpr float kChangeOutReportDelay = 1.f;

int64_t secondsOf(CCDictionary* dict, const char* key)
{
    CCObject* object = dict ? dict->objectForKey(key) : nullptr;
    if (auto* time = dynamic_cast<CCTime_t*>(object)) {
        return time->getTime();
    }
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : 0;
}

bool flagOf(CCDictionary* dict, const char* key)
{
    CCObject* object = dict ? dict->objectForKey(key) : nullptr;
    if (auto* flag = dynamic_cast<CCBool*>(object)) {
        return flag->getValue();
    }
    return intValue(dict, key) != 0;
}

void setLabel(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

std::string number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void setAnimationDelegate(CCNode* row, CCBAnimationManagerDelegate* delegate)
{
    if (auto* manager = row ? dynamic_cast<CCBAnimationManager*>(row->getUserObject()) : nullptr) {
        manager->setDelegate(delegate);
    }
}

} // namespace

CCBScenePartsListQuestDial::~CCBScenePartsListQuestDial()
{
    CC_SAFE_RELEASE(m_rows);
    CC_SAFE_RELEASE(m_entries);
}

void CCBScenePartsListQuestDial::onEnter()
{
    CCBScenePartslListContainer::onEnter();
    m_centre = CCPoint(320.f, -90.f);
    m_radius = 133.f;
}

void CCBScenePartsListQuestDial::onExit()
{
    setAnimationDelegateNullButtons();
    CCBScenePartslListContainer::onExit();
}

void CCBScenePartsListQuestDial::setEntries(CCArray* entries)
{
    CC_SAFE_RETAIN(entries);
    CC_SAFE_RELEASE(m_entries);
    m_entries = entries;
}

void CCBScenePartsListQuestDial::contentMakeData()
{
    if (!m_sceneLayer) {
        return;
    }
    m_stepCount = 0;
    for (unsigned int i = 0; m_entries && i < m_entries->count(); ++i) {
        auto* entry = dynamic_cast<CCDictionary*>(m_entries->objectAtIndex(i));
        if (!entry) {
            continue;
        }
        m_contentData->addObject(entry);
        if (flagOf(entry, "stepAnime")) {
            ++m_stepCount;
        }
    }
}

void CCBScenePartsListQuestDial::reloadContentSize()
{
    m_focusIndex = -1;
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
    setContentSize(CCSize(getContentSize().width, kRowSpacing * m_buttonNum + kBaseHeight));
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::rowAt(unsigned int index) const
{
    return m_rows && index < m_rows->count() ? dynamic_cast<CCBScenePartsButtonQuestDial*>(m_rows->objectAtIndex(index))
                                             : nullptr;
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::rowOf(CCObject* entry) const
{
    auto* dict = dynamic_cast<CCDictionary*>(entry);
    return dict ? dynamic_cast<CCBScenePartsButtonQuestDial*>(getChildByTag(intValue(dict, "index"))) : nullptr;
}

void CCBScenePartsListQuestDial::createAllCell()
{
    if (!m_rows) {
        m_rows = CCArray::create();
        m_rows->retain();
    }
    m_pendingIn = m_pendingOut = 0;
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const unsigned int count = static_cast<unsigned int>(getContentCount());
    unsigned int made = 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* entry = dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        CCBScenePartsButtonQuestDial* row = rowAt(made);
        if (row) {
            row->reset();
        } else {
            row = dynamic_cast<CCBScenePartsButtonQuestDial*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsButtonQuestDial::kFile));
            if (!row) {
                continue;
            }
            m_rows->addObject(row);
        }
        ++made;
        row->setVisible(false);
        row->setTag(static_cast<int>(i));
        row->setPosition(CCPoint(0.f, questdial::kFocusLine + kRowSpacing * i));
        row->setDelegate(this);
        row->setUserInfo(entry);
        row->setState(intValue(entry, "state"));
        row->setContentType(m_contentType, m_contentKind);
        row->setDisenable(false);
        setLabel(row->m_ccbQuestDifficult, "");
        setLabel(row->m_ccbAreaDifficult, "");
        row->setStepAnimation(flagOf(entry, "stepAnime"));
        setAnimationDelegate(row, this);
        const std::string id = textValue(entry, "id");
        if (m_contentKind == kKindQuest) {
            setLabel(row->m_ccbQuestTextBigName, textValue(entry, "name"));
            setLabel(row->m_ccbQuestTextSmallName, textValue(entry, "name"));
            setLabel(row->m_ccbLockTextBig, textValue(entry, "lock_text"));
            setLabel(row->m_ccbLockTextSmall, textValue(entry, "lock_text"));
            MasterSpecialQuestData quest;
            if (m_contentType == kTypeTimeLimited && master->getSpecialQuestData(id.c_str(), &quest)) {
                setLabel(row->m_ccbQuestDifficult, number(quest.quest_difficulty));
            }
        } else if (m_contentKind == kKindArea) {
            setLabel(row->m_ccbAreaTextBigName, textValue(entry, "name"));
            setLabel(row->m_ccbAreaTextSmallName, textValue(entry, "name"));
            setLabel(row->m_ccbAreaTextBigBattle, number(intValue(entry, "battle")));
            setLabel(row->m_ccbAreaTextBigStamina_w, number(intValue(entry, "stamina")));
            setLabel(row->m_ccbAreaTextBigStamina_r, number(intValue(entry, "stamina")));
            row->setStaminaOver(intValue(entry, "stamina") > player.staminaMax);
            MasterSpecialAreaData area;
            if (m_contentType == kTypeTimeLimited && master->getSpecialAreaData(id.c_str(), &area)) {
                setLabel(row->m_ccbAreaDifficult, number(area.area_difficulty));
            }
        }
        if (!row->getParent()) {
            addChild(row);
        }
    }
    // Rows left over from a longer list go.
    while (m_rows->count() > made) {
        auto* surplus = rowAt(m_rows->count() - 1);
        setAnimationDelegate(surplus, nullptr);
        surplus->removeFromParentAndCleanup(true);
        m_rows->removeLastObject();
    }
}

void CCBScenePartsListQuestDial::callMenuSceneIn(int mode)
{
    CCBScenePartslListContainer::callMenuSceneIn(mode);
    m_pendingIn = m_buttonNum - m_stepCount;
    if (m_pendingIn <= 0) {
        reportMenuIn();
    }
}

void CCBScenePartsListQuestDial::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    CCBScenePartsButtonQuestDial* row = rowOf(data);
    if (row && !row->getStepAnimeFlag()) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListQuestDial::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsButtonQuestDial* row = rowOf(data)) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
}

void CCBScenePartsListQuestDial::menuChangeInAnimetion(CCNode*, CCObject* data)
{
    CCBScenePartsButtonQuestDial* row = rowOf(data);
    if (row && !row->getStepAnimeFlag()) {
        row->runAnimationsForSequenceNamed("MenuChangeIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListQuestDial::menuChangeOutAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsButtonQuestDial* row = rowOf(data)) {
        row->runAnimationsForSequenceNamed("MenuChangeOut", 0.f);
    }
}

void CCBScenePartsListQuestDial::stepChangeIn(CCObject* entry) { menuChangeInAnimetion(this, entry); }

void CCBScenePartsListQuestDial::stepChangeOut(CCObject* entry) { menuChangeOutAnimetion(this, entry); }

void CCBScenePartsListQuestDial::callMenuChangeIn(int mode)
{
    m_pendingIn = m_buttonNum - m_stepCount;
    runRows(mode, static_cast<RowAnimation>(&CCBScenePartsListQuestDial::menuChangeInAnimetion),
            callfuncO_selector(CCBScenePartsListQuestDial::stepChangeIn));
    if (m_pendingIn <= 0) {
        runAction(CCSequence::create(CCDelayTime::create(kChangeInReportDelay),
                                     CCCallFunc::create(this, callfunc_selector(CCBScenePartsListQuestDial::reportMenuIn)),
                                     nullptr));
    }
}

void CCBScenePartsListQuestDial::callMenuChangeOut(int mode, int contentType, int contentKind)
{
    if (!m_contentData) {
        return;
    }
    m_contentType = contentType;
    m_contentKind = contentKind;
    m_pendingOut = m_buttonNum;
    runRows(mode, static_cast<RowAnimation>(&CCBScenePartsListQuestDial::menuChangeOutAnimetion),
            callfuncO_selector(CCBScenePartsListQuestDial::stepChangeOut));
    if (m_pendingOut <= 0) {
        runAction(CCSequence::create(CCDelayTime::create(kChangeOutReportDelay),
                                     CCCallFunc::create(this, callfunc_selector(CCBScenePartsListQuestDial::reportMenuOut)),
                                     nullptr));
    }
}

void CCBScenePartsListQuestDial::reportMenuIn()
{
    m_pendingIn = 0;
    if (m_delegate) {
        m_delegate->completedQuestDialMenuIn();
    }
}

void CCBScenePartsListQuestDial::reportMenuOut()
{
    m_pendingOut = 0;
    if (m_delegate) {
        m_delegate->completedQuestDialMenuOut();
    }
}

void CCBScenePartsListQuestDial::countIn()
{
    if (m_pendingIn > 0 && --m_pendingIn == 0) {
        reportMenuIn();
    }
}

void CCBScenePartsListQuestDial::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "MenuChangeIn") {
        countIn();
    } else if (timeline == "StepAnimeIn") {
        m_stepRow = -1;
        countIn();
    } else if (timeline == "MenuChangeOut" && m_pendingOut > 0 && --m_pendingOut == 0) {
        reportMenuOut();
    }
}

void CCBScenePartsListQuestDial::pressedListButton(CCBScenePartsListButton* button)
{
    if (!m_touchEnabled) {
        return;
    }
    if (auto* view = dynamic_cast<CCBScenePartsListScrollView*>(getParent()); view && view->getMoveFlag()) {
        return;
    }
    if (button && button == getSelectButton() && m_delegate) {
        m_delegate->pressedQuestDialButton(button->getUserInfo());
    }
}

void CCBScenePartsListQuestDial::myUpdate(float)
{
    if (!m_rows) {
        return;
    }
    if (auto* view = dynamic_cast<CCScrollView*>(getParent())) {
        updateScrollview(view);
    }
    if (m_contentKind == kKindQuest && m_contentType == kTypeTimeLimited) {
        for (unsigned int i = 0; i < m_rows->count(); ++i) {
            writeRemainingTime(rowAt(i));
        }
    }
}

void CCBScenePartsListQuestDial::writeRemainingTime(CCBScenePartsButtonQuestDial* row)
{
    const int64_t remaining = secondsOf(row->getUserInfo(), "completeDate") - KvCommon::getServerClock();
    if (remaining <= 0) {
        setLabel(row->m_ccbQuestTextBigTime, " 0");
        setLabel(row->m_ccbQuestTextBigTimeUnit, CCLocalizedString("CCBSCENEPARTSLISTQUESTDIAL_147_0", ""));
        return;
    }
    int64_t value = 0;
    const char* unit = nullptr;
    if (remaining >= 86400) {
        value = remaining / 86400 + 1;
        unit = "CCBSCENEPARTSLISTQUESTDIAL_132_0";
    } else if (remaining < 3600) {
        value = remaining / 60 + 1;
        unit = "CCBSCENEPARTSLISTQUESTDIAL_142_0";
    } else {
        value = remaining / 3600 + 1;
        unit = "CCBSCENEPARTSLISTQUESTDIAL_137_0";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%2lld", static_cast<long long>(value));
    setLabel(row->m_ccbQuestTextBigTime, text);
    setLabel(row->m_ccbQuestTextBigTimeUnit, CCLocalizedString(unit, ""));
}

void CCBScenePartsListQuestDial::updateScrollview(CCScrollView* view)
{
    checkCursor(view);
    updateOffset(view, m_centre, m_radius);
}

void CCBScenePartsListQuestDial::checkCursor(CCScrollView* view)
{
    if (!m_rows || m_rows->count() == 0) {
        return;
    }
    const float y = getPositionY();
    const int count = static_cast<int>(m_rows->count());
    const int n = questdial::focusIndex(kColumn, y, count);
    const bool overScrolled = questdial::isOverScrolled(view, y);
    for (int k = 0; k < count; ++k) {
        CCBScenePartsButtonQuestDial* row = rowAt(k);
        questdial::setBesideFocus(kColumn, row->m_ccbOffsetNode, k, n);
        row->setSelect(k == n);
        float scale = 1.f;
        if (k == n && row->getTag() != m_stepRow) {
            scale = questdial::focusScale(row->getPositionY(), y, overScrolled);
        }
        row->setButtonScale(scale);
    }
    if (n != m_focusIndex) {
        if (m_delegate) {
            if (CCBScenePartsButtonQuestDial* previous = getSelectButton()) {
                previous->setBrink(false);
            }
            m_delegate->changedQuestDialFocus(rowAt(n)->getUserInfo());
        }
        m_focusIndex = n;
    }
}

void CCBScenePartsListQuestDial::updateOffset(CCScrollView* view, const CCPoint& centre, float radius)
{
    const float offset = view ? view->getContentOffset().y : getPositionY();
    for (unsigned int k = 0; m_rows && k < m_rows->count(); ++k) {
        CCBScenePartsButtonQuestDial* row = rowAt(k);
        questdial::placeOnCircle(row, row->m_ccbOffsetNode, offset, centre, radius);
    }
}

void CCBScenePartsListQuestDial::fitScrollView(CCScrollView* view, float y, bool immediate)
{
    questdial::fitScrollView(kColumn, view, y, immediate);
}

void CCBScenePartsListQuestDial::fitScrollView(CCScrollView* view, CCBScenePartsButtonQuestDial* row, bool immediate)
{
    if (row) {
        fitScrollView(view, questdial::kFocusLine - row->getPositionY(), immediate);
    }
}

void CCBScenePartsListQuestDial::fitScrollView(CCScrollView* view)
{
    fitScrollView(view, getPositionY(), false);
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::firstStepRow() const
{
    for (unsigned int i = 0; m_rows && i < m_rows->count(); ++i) {
        if (rowAt(i)->getStepAnimeFlag()) {
            return rowAt(i);
        }
    }
    return nullptr;
}

const char* CCBScenePartsListQuestDial::startStepAnimation()
{
    CCBScenePartsButtonQuestDial* row = firstStepRow();
    if (!row) {
        return nullptr;
    }
    row->startStepAnimation();
    if (intValue(row->getUserInfo(), "state") != CCBScenePartsButtonQuestDial::kStateLocked) {
        fitScrollView(m_scrollView, row, false);
    }
    m_pendingIn = 1;
    m_stepRow = row->getTag();
    --m_stepCount;
    auto* id = dynamic_cast<CCString*>(row->getUserInfo() ? row->getUserInfo()->objectForKey("id") : nullptr);
    return id ? id->getCString() : nullptr;
}

const char* CCBScenePartsListQuestDial::getTopStepAnimationSerialId() const
{
    CCBScenePartsButtonQuestDial* row = firstStepRow();
    auto* id = row && row->getUserInfo() ? dynamic_cast<CCString*>(row->getUserInfo()->objectForKey("id")) : nullptr;
    return id ? id->getCString() : nullptr;
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::getOpenTopButton() const
{
    for (unsigned int i = m_rows ? m_rows->count() : 0; i-- > 0;) {
        if (!rowAt(i)->getStepAnimeFlag()) {
            return rowAt(i);
        }
    }
    return nullptr;
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::getButtonFromSerialId(const std::string& id) const
{
    for (unsigned int i = m_rows ? m_rows->count() : 0; i-- > 0;) {
        if (rowAt(i)->getSerialId() == id) {
            return rowAt(i);
        }
    }
    return nullptr;
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::getSelectButton() const
{
    return getIndexButton(m_focusIndex);
}

CCBScenePartsButtonQuestDial* CCBScenePartsListQuestDial::getIndexButton(int index) const
{
    return index < 0 ? nullptr : rowAt(static_cast<unsigned int>(index));
}

void CCBScenePartsListQuestDial::setContentType(int type, int kind)
{
    m_contentType = type;
    m_contentKind = kind;
}

void CCBScenePartsListQuestDial::setAllButtonDisenable(bool disabled)
{
    for (unsigned int i = 0; m_rows && i < m_rows->count(); ++i) {
        rowAt(i)->setDisenable(disabled);
    }
}

void CCBScenePartsListQuestDial::resetContent()
{
    for (unsigned int i = 0; m_rows && i < m_rows->count(); ++i) {
        setAnimationDelegate(rowAt(i), nullptr);
    }
    removeAllChildrenWithCleanup(true);
    m_buttonNum = 0;
    reloadContainer();
}

void CCBScenePartsListQuestDial::setAnimationDelegateNullButtons()
{
    for (int tag = 0; tag < m_buttonNum; ++tag) {
        setAnimationDelegate(getChildByTag(tag), nullptr);
    }
}
