#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"

#include <cmath>
#include <cstdio>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/QuestDialGeometry.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "data/CampaignDataList.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/MissionGroupData.h"
#include "data/MissionManager.h"
#include "data/SaveAreaData.h"
#include "data/SaveQuestData.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

namespace {

constexpr questdial::Column kColumn{CCBScenePartsQuestMenuDial::kRowSpacing, 15.f, 12.f};
constexpr int kOpenByTicket = 2;

CCBScenePartsQuestMenu* rowAt(CCArray* rows, unsigned int index)
{
    return rows && index < rows->count() ? dynamic_cast<CCBScenePartsQuestMenu*>(rows->objectAtIndex(index))
                                         : nullptr;
}

void setMarks(CCBScenePartsQuestMenu* row, int state)
{
    row->setNewVisible(state == 9);
    row->setClearVisible(state == 2);
}

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

} // namespace

CCBScenePartsQuestMenuDial::~CCBScenePartsQuestMenuDial()
{
    CC_SAFE_RELEASE(m_rows);
}

void CCBScenePartsQuestMenuDial::onEnter()
{
    CCBSceneLayer::onEnter();
    m_centre = CCPoint(320.f, -90.f);
    m_radius = 125.f;
}

void CCBScenePartsQuestMenuDial::reloadContainer()
{
    if (!m_rows) {
        m_rows = CCArray::create();
        m_rows->retain();
    }
    m_focusIndex = 0;
    resetContent();
    reloadContentSize();
}

void CCBScenePartsQuestMenuDial::resetContent()
{
    if (m_rows) {
        m_rows->removeAllObjects();
    }
    removeAllChildrenWithCleanup(true);
}

void CCBScenePartsQuestMenuDial::reloadContentSize()
{
    const float count = m_rows ? static_cast<float>(m_rows->count()) : 0.f;
    setContentSize(CCSize(getContentSize().width, kRowSpacing * count + kBaseHeight));
}

CCBScenePartsQuestMenu* CCBScenePartsQuestMenuDial::readRow()
{
    return dynamic_cast<CCBScenePartsQuestMenu*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestMenu::kFile));
}

void CCBScenePartsQuestMenuDial::placeRow(CCBScenePartsQuestMenu* row, int index)
{
    if (!m_rows) {
        m_rows = CCArray::create();
        m_rows->retain();
    }
    m_rows->addObject(row);
    row->setPosition(CCPoint(0.f, questdial::kFocusLine + kRowSpacing * index));
    row->setTag(index);
}

void CCBScenePartsQuestMenuDial::initAreaMenu(int worldId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int k = 0;
    for (const MasterAreaData& area : KvMasterDataManager::sharedMasterDataManager()->getCurrentOpenedAreaDatas(worldId)) {
        SaveAreaData saved;
        const bool hasSave = save->getAreaData(area.id, &saved);
        if (!hasSave) {
            saved.state = -1;
        }
        if (area.world_id != 2 && !hasSave) {
            continue;
        }
        const bool ticket = area.open_condition == kOpenByTicket;
        const std::string key = std::to_string(area.id);
        bool open = true;
        std::string extra;
        if (ticket) {
            if (!GuerrillaTicketQuestList::isGuerrillaTicketEnabled(key)) {
                continue;
            }
            open = GuerrillaTicketQuestList::isGuerrillaTicketOpen(key);
            extra = open ? getTicketQuestTextOpen(key) : getTicketQuestText(key);
        } else if (const char* campaign = CampaignDataList::getCampaignText(area.id)) {
            extra = campaign;
        }
        if (CCBScenePartsQuestMenu* row = readRow()) {
            placeRow(row, k);
            row->setMenuText(area.name);
            row->m_locationId = area.location_id;
            row->m_id = area.id;
            if (area.area_difficulty > 0) {
                row->setDifficult(area.area_difficulty);
                row->setNoText(false, area.area_no, -1);
            }
            if (ticket && !open) {
                row->setMenuTextTicketQuest();
            }
            row->setMenuLockTicketQuest(open);
            if (!extra.empty()) {
                row->setCampaignText(extra);
            }
            setMarks(row, saved.state);
            const char* face = worldId == 2 ? "button_dial_2" : worldId == 4 ? "button_dial_3" : "button_dial_1";
            row->setBaseTexture(face, face);
            row->clearMissionIcon();
            addChild(row);
        }
        ++k;
    }
    m_rowCount = k;
}

void CCBScenePartsQuestMenuDial::initQuestMenu(int areaId)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    MasterAreaData area;
    area.area_no = -1;
    master->getAreaData(areaId, &area);

    std::vector<MasterQuestData> quests;  // of the area, by id as text
    for (const auto& entry : master->getQuestDatas()) {
        MasterQuestData quest;
        if (master->getQuestData(entry.first.c_str(), &quest) && quest.area_id == areaId) {
            quests.push_back(quest);
        }
    }
    const bool freeStart = !quests.empty() && quests.front().open_quest_id == -1;

    int k = 0;
    for (const MasterQuestData& quest : quests) {
        const int kind = quest.id / 10000000;
        SaveQuestData saved;
        const bool hasSave = save->getQuestData(quest.id, &saved);
        const bool special = kind == 2 || kind == 8;
        if (!((special && (freeStart || k == 0)) || hasSave)) {
            continue;
        }
        if (CCBScenePartsQuestMenu* row = readRow()) {
            placeRow(row, k);
            row->setMenuText(quest.name);
            row->m_locationId = quest.location_id;
            row->m_id = quest.id;
            row->setDifficult(quest.quest_difficulty);
            row->setNoText(true, area.area_no, quest.quest_no);
            row->setUseStamina(static_cast<int>(
                std::trunc(quest.stamina_cost * CampaignDataList::getCampaignStaminaRate(areaId))));
            if (hasSave) {
                setMarks(row, saved.state);
            } else if (k == 0 && !freeStart) {
                row->setNewVisible(true);
                row->setClearVisible(false);
            }
            MissionGroupData missions;
            master->getMissionData(quest.id, &missions);
            const size_t count = missions.missions.size();
            const char* plain = special ? "button_dial_2" : kind == 4 ? "button_dial_3" : "button_dial_1";
            const char* face = plain;
            if (count == 3) {
                face = special ? "button_dial_2_b" : kind == 4 ? "button_dial_b_3" : "button_dial_1_b";
            } else if (count == 2) {
                face = special ? "button_dial_2_a" : kind == 4 ? "button_dial_a_3" : "button_dial_1_a";
            }
            row->setBaseTexture(face, plain);
            row->clearMissionIcon();
            MissionManager* mission = MissionManager::sharedMissionManager();
            auto icon = [&](size_t i) {
                return mission->getIconResourceName(quest.id, missions.missions[i].id, true);
            };
            if (count == 2) {
                row->setTwoMissionTexture(icon(0), icon(1));
            } else if (count == 3) {
                row->setThreeMissionTexture(icon(0), icon(1), icon(2));
            }
            addChild(row);
        }
        ++k;
    }
    m_rowCount = k;
}

CCBScenePartsQuestMenu* CCBScenePartsQuestMenuDial::getFocusMenuIndex(int index) const
{
    return index < 0 ? nullptr : rowAt(m_rows, static_cast<unsigned int>(index));
}

void CCBScenePartsQuestMenuDial::setUpScrollView(CCScrollView* view, CCScrollViewDelegate* delegate)
{
    if (!view) {
        return;
    }
    view->setDelegate(delegate);
    view->setDeaccelRate(0.7f);
    view->setDeaccelDist(12.5f);
    view->setDeaccelBounds(40.f);
    view->setDeaccelMaxStep(100.f);
    view->setTouchEnabled(true);
    view->setTouchPriority(1);
}

void CCBScenePartsQuestMenuDial::fitScrollView(CCScrollView* view, float y, bool immediate)
{
    questdial::fitScrollView(kColumn, view, y, immediate);
}

void CCBScenePartsQuestMenuDial::fitScrollView(CCScrollView* view, CCBScenePartsQuestMenu* row, bool immediate)
{
    if (row) {
        fitScrollView(view, questdial::kFocusLine - row->getPositionY(), immediate);
    }
}

void CCBScenePartsQuestMenuDial::fitScrollView(CCScrollView* view)
{
    fitScrollView(view, getPositionY(), false);
}

void CCBScenePartsQuestMenuDial::update(float)
{
    if (auto* view = dynamic_cast<CCScrollView*>(getParent())) {
        updateScrollView(view);
    }
}

void CCBScenePartsQuestMenuDial::updateScrollView(CCScrollView* view)
{
    checkCursor(view);
    updateOffset(view, m_centre, m_radius);
}

void CCBScenePartsQuestMenuDial::checkCursor(CCScrollView* view)
{
    if (!m_rows || m_rows->count() == 0) {
        return;
    }
    const float y = getPositionY();
    const int count = static_cast<int>(m_rows->count());
    const int n = questdial::focusIndex(kColumn, y, count);
    const bool overScrolled = questdial::isOverScrolled(view, y);
    for (int k = 0; k < count; ++k) {
        CCBScenePartsQuestMenu* row = rowAt(m_rows, k);
        questdial::setBesideFocus(kColumn, row->_offsetNode, k, n);
        row->setSelect(k == n);
        row->setMenuScale(k == n ? questdial::focusScale(row->getPositionY(), y, overScrolled) : 1.f);
    }
    if (n != m_focusIndex) {
        m_focusIndex = n;
        setFocusButtonEnable();
    }
}

void CCBScenePartsQuestMenuDial::updateOffset(CCScrollView* view, const CCPoint& centre, float radius)
{
    if (!m_rows) {
        return;
    }
    const float offset = view ? view->getContentOffset().y : getPositionY();
    for (unsigned int k = 0; k < m_rows->count(); ++k) {
        CCBScenePartsQuestMenu* row = rowAt(m_rows, k);
        questdial::placeOnCircle(row, row->_offsetNode, offset, centre, radius);
    }
}

void CCBScenePartsQuestMenuDial::setFocusButtonEnable()
{
    // By place in the rows array, as the focus is: a row that failed to load leaves no hole.
    for (unsigned int k = 0; m_rows && k < m_rows->count(); ++k) {
        rowAt(m_rows, k)->setSpriteTouchEnable(static_cast<int>(k) == m_focusIndex);
    }
}

void CCBScenePartsQuestMenuDial::runAnimationMenuIn()
{
    for (unsigned int k = 0; m_rows && k < m_rows->count(); ++k) {
        rowAt(m_rows, k)->runAnimationMenuIn();
    }
    m_shown = true;
}

void CCBScenePartsQuestMenuDial::runAnimationMenuIn(int index)
{
    if (CCBScenePartsQuestMenu* row = getFocusMenuIndex(index)) {
        row->runAnimationMenuIn();
    }
    m_shown = true;
}

void CCBScenePartsQuestMenuDial::runAnimationMenuOut()
{
    if (!m_shown) {
        return;
    }
    for (unsigned int k = 0; m_rows && k < m_rows->count(); ++k) {
        rowAt(m_rows, k)->runAnimationMenuOut();
    }
    m_shown = false;
}

bool CCBScenePartsQuestMenuDial::isAnimation(int index) const
{
    CCBScenePartsQuestMenu* row = getFocusMenuIndex(index);
    return row && row->isAnimation();
}

void CCBScenePartsQuestMenuDial::setDelegate(SpriteQuestDialDelegate* delegate)
{
    // The rows array holds only the rows that loaded; the row count may be larger.
    for (unsigned int k = 0; m_rows && k < m_rows->count(); ++k) {
        rowAt(m_rows, k)->setDelegate(delegate);
    }
}

void CCBScenePartsQuestMenuDial::setMenuTextTicketQuestOpen(const std::string& areaKey)
{
    if (CCBScenePartsQuestMenu* row = getFocusMenuIndex(m_focusIndex)) {
        row->setMenuTextTicketQuestOpen(getTicketQuestTextOpen(areaKey));
        row->setMenuLockTicketQuest(true);
    }
}

std::string CCBScenePartsQuestMenuDial::getTicketQuestText(const std::string& areaKey)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s%s",
                  KvMasterDataManager::sharedMasterDataManager()->getGoodsDataName(areaKey.c_str()).c_str(),
                  localized("DIALOGITEMTEXT_208_0").c_str());
    return text;
}

std::string CCBScenePartsQuestMenuDial::getTicketQuestTextOpen(const std::string& areaKey)
{
    const GuerrillaTicketQuestData ticket = GuerrillaTicketQuestList::getGuerrillaTicketData(areaKey);
    const int64_t now = KvCommon::getServerClock();
    if (now < ticket.commence_date) {
        return "";
    }
    const int64_t remaining = ticket.complete_date - now;
    std::string time;
    if (remaining >= 3600) {
        time = KvMacro::formatCounted(localized("CCBSCENEPARTSQUESTMENUDIAL_887_0"), {remaining / 3600});
    } else if (remaining >= 60) {
        time = KvMacro::formatCounted(localized("CCBSCENEPARTSQUESTMENUDIAL_891_0"), {remaining / 60});
    } else {
        // A passed end reads as the last minute.
        time = DataTextFormat::format(localized("CCBSCENEPARTSQUESTMENUDIAL_895_0"), {int64_t{0}});
    }
    return DataTextFormat::format(localized("CCBSCENEPARTSQUESTMENUDIAL_898_0_135"),
                                  {localized("DIALOGITEMTEXT_209_0"), time});
}
