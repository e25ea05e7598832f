// The skill view of the skill-rebirth scene: the skills the reborn monster keeps, the buttons
// of the skills it may take over from the base, the materials and the lower stages, the paged
// list of those buttons and the panels that show the skills.

#include <algorithm>
#include <set>

#include "battle/SkillManager.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

constexpr int kBaseHolderTag = 30;
constexpr int kListButtonEntry = 4;
const ccColor3B kGrey = {166, 166, 166};

savemonsterdata owned(int inventoryId)
{
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster, false);
    return monster;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void* asUserData(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

int fromUserData(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

std::vector<int> kindSkills(int monsterId)
{
    MasterMonsterData kind;
    master()->getMonsterData(monsterId, &kind);
    std::vector<int> skills;
    for (int id : {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4}) {
        if (id > 0) {
            skills.push_back(id);
        }
    }
    return skills;
}

} // namespace

void CCBSceneTransmigrationSkill::resetSkillList()
{
    m_resultSkillIds = kindSkills(owned(m_inventoryId).serialid);
    m_keepableSkillCount = std::min(4 - static_cast<int>(m_resultSkillIds.size()), 2);
    m_nextSkillNumber = 1;
    m_chosenSkillTags.clear();
    releaseSkillButtons();
}

void CCBSceneTransmigrationSkill::releaseSkillButtons()
{
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        if (button) {
            button->removeFromParentAndCleanup(true);
            button->cleanup();
            CC_SAFE_RELEASE_NULL(button);
        }
    }
}

// True when the reborn monster has the skill already, itself or of its family; a listed skill
// of a lower level gives way to the offered one.
bool CCBSceneTransmigrationSkill::checkSameSkillFamily(int skillId)
{
    for (int& listed : m_resultSkillIds) {
        if (listed == skillId) {
            return true;
        }
        if (listed / 10 == skillId / 10) {
            if (listed % 10 < skillId % 10) {
                listed = skillId;
            }
            return true;
        }
    }
    return false;
}

CCSpriteButtonSkillTrans* CCBSceneTransmigrationSkill::makeSkillButton(int skillId, bool choosable, int tag)
{
    CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
    if (!button) {
        return nullptr;
    }
    button->initializeSSmallButton(skillId, choosable);
    button->setVisible(true);
    button->setChangeSpriteOnTouch(false);
    if (choosable) {
        button->setTouchSize(CCSize(62.f, 48.f));
        button->setDelegate(this);
        button->setTag(tag);
        button->setUserObject(CCInteger::create(tag));
        button->setUserData(asUserData(skillId));
    } else {
        button->setEnabled(false);
        button->setSucceed();
    }
    return button;
}

// An inherited skill gets a marked, disabled button in the holder (when there is one); a new one
// a choosable button stored at the entry.
void CCBSceneTransmigrationSkill::placeSkillButton(int skillId, int tag, int entry, CCNode* holder)
{
    const bool inherited = checkSameSkillFamily(skillId);
    CCSpriteButtonSkillTrans* button = makeSkillButton(skillId, !inherited, tag);
    if (!button) {
        return;
    }
    if (holder) {
        holder->addChild(button);
    }
    if (!inherited && entry >= 0 && entry < kSkillButtonCount) {
        button->retain();
        m_skillButtons[entry] = button;
        m_selectableSkillIds.push_back(skillId);
    }
}

void CCBSceneTransmigrationSkill::setSkillList()
{
    for (int child = 34; _ccbSkillSelectIcons && child <= 38; ++child) {
        if (CCNode* holder = _ccbSkillSelectIcons->getChildByTag(child)) {
            holder->removeAllChildrenWithCleanup(true);
        }
    }
    m_selectableSkillIds.clear();
    m_materialSkillIds.clear();
    m_baseSkillIds.clear();
    releaseSkillButtons();

    const savemonsterdata base = owned(m_inventoryId);
    for (int k = 0; k < 4; ++k) {
        const int id = base.skill[k];
        if (id <= 0) {
            continue;
        }
        CCNode* holder = _ccbSkillSelectIcons ? _ccbSkillSelectIcons->getChildByTag(kBaseHolderTag + k) : nullptr;
        if (holder) {
            holder->removeAllChildrenWithCleanup(true);
        }
        placeSkillButton(id, k, k, holder);
        m_baseSkillIds.push_back(id);
    }
    if (_ccbNoBaseSkillLabel) {
        _ccbNoBaseSkillLabel->setVisible(m_baseSkillIds.empty());
    }

    bool listChoosable = false;
    int filled = 0;
    for (int j = 0; j < kSlotCount; ++j) {
        m_slotInventoryIds[j] = m_compositeData.materialInventoryIds[j];
        if (m_slotInventoryIds[j] == -1) {
            continue;
        }
        ++filled;
        const int id = owned(m_slotInventoryIds[j]).skill[0];
        if (id > 0) {
            m_materialSkillIds.push_back(id);
        }
        if (id < 1 || contains(m_selectableSkillIds, id)) {
            continue;
        }
        const size_t before = m_selectableSkillIds.size();
        placeSkillButton(id, 100 + j, kListButtonEntry + j, nullptr);
        listChoosable = listChoosable || m_selectableSkillIds.size() > before;
    }

    // The kinds the base was reborn from, nearest first; a loop in the data ends the walk.
    std::set<int> seen = {base.serialid};
    int stage = 0;
    for (int lower = master()->getTransmigrationSkillLowerData(base.serialid); lower != -1 && seen.insert(lower).second;
         lower = master()->getTransmigrationSkillLowerData(lower), ++stage) {
        MasterMonsterData kind;
        master()->getMonsterData(lower, &kind);
        const int offered[2] = {kind.skill_1, kind.skill_2};
        for (int s = 0; s < 2; ++s) {
            const int id = offered[s];
            if (id <= 0) {
                continue;
            }
            m_materialSkillIds.push_back(id);
            if (contains(m_selectableSkillIds, id)) {
                continue;
            }
            const int entry = kListButtonEntry + filled + 2 * stage + s;
            const size_t before = m_selectableSkillIds.size();
            placeSkillButton(id, 100 + filled + 2 * stage + s, entry, nullptr);
            listChoosable = listChoosable || m_selectableSkillIds.size() > before;
        }
    }

    m_listItemCount = 0;
    if (m_ccbScrollView) {
        m_ccbScrollView->initListSkill();
    }
    if (listChoosable) {
        for (int entry = kListButtonEntry; entry < kSkillButtonCount; ++entry) {
            if (m_skillButtons[entry]) {
                if (m_ccbScrollView) {
                    m_ccbScrollView->addListSkill(m_skillButtons[entry]);
                }
                ++m_listItemCount;
            }
        }
        initWithSkillScrollWindow();
        if (m_ccbScrollView) {
            m_ccbScrollView->setVisible(true);
        }
    } else if (_ccbNoMatSkillLabel) {
        _ccbNoMatSkillLabel->setVisible(true);
    }
    refreshSelectedSkillView(_ccbSkillListIcons, m_resultSkillIds, false);

    int choosable = 0;
    for (CCSpriteButtonSkillTrans* button : m_skillButtons) {
        choosable += button ? 1 : 0;
    }
    m_keepableSkillCount = std::min(m_keepableSkillCount, choosable);
    if (choosable == 0) {
        setLine(_ccbUseGoldSkill, {{CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_1186_0", ""), ccWHITE}}, -1, false);
        if (_ccbDecideButtonSkill) {
            _ccbDecideButtonSkill->setEnabled(false);
        }
    } else {
        setSkillLine("CCBSCENETRANSMIGRATIONSKILL_1192_0", "CCBSCENETRANSMIGRATIONSKILL_1193_0",
                     "CCBSCENETRANSMIGRATIONSKILL_1194_0");
    }
    if (!skillMessageRaised && _ccbUseGoldSkill) {
        _ccbUseGoldSkill->setPositionY(_ccbUseGoldSkill->getPositionY() + 10.f);
        skillMessageRaised = true;
    }
    m_displayMode = 1;
}

void CCBSceneTransmigrationSkill::setSkillLine(const char* first, const char* counted, const char* last)
{
    std::vector<std::pair<std::string, ccColor3B>> parts = {{CCLocalizedString(first, ""), ccWHITE}};
    if (counted) {
        parts.push_back({DataTextFormat::format(CCLocalizedString(counted, ""),
                                                {static_cast<int64_t>(m_keepableSkillCount)}),
                         ccYELLOW});
    }
    if (last) {
        // Its counted words agree with the number before them ("1 skill").
        const std::string text = CCLocalizedString(last, "");
        parts.push_back({counted ? KvMacro::countedStr(text, m_keepableSkillCount) : text, ccWHITE});
    }
    setLine(_ccbUseGoldSkill, parts, -1, false);
}

// ---- The paged list ----

void CCBSceneTransmigrationSkill::initWithSkillScrollWindow()
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setDelegate(this);
        }
    }
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setUserData(asUserData(kLeftArrow));
        _ccbSpriteLeft->setVisible(false);
        _ccbSpriteLeft->setTapEnable(false);
    }
    const bool more = m_listItemCount > m_skillsPerPage;
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setUserData(asUserData(kRightArrow));
        _ccbSpriteRight->setVisible(more);
        _ccbSpriteRight->setTapEnable(more);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setViewSize(CCSize(250.f, 50.f));
        m_ccbScrollView->setPosition(CCPoint(31.f, -13.f));
        m_ccbScrollView->initListFewMargin(4, CCSize(62.f, 48.f), 0);
        m_ccbScrollView->setScrollDelegate(this);
        m_ccbScrollView->setTouchLockFlag(m_listItemCount < 5);
    }
    m_skillsPerPage = 4;
    m_skillListPage = 0;
    int position = 0;
    for (int entry = kListButtonEntry; entry < kSkillButtonCount; ++entry) {
        if (m_skillButtons[entry]) {
            m_skillButtons[entry]->setEnabled(position < m_skillsPerPage);
            ++position;
        }
    }
}

void CCBSceneTransmigrationSkill::scrollEnded(int page)
{
    if (page < 0 || page * m_skillsPerPage >= m_listItemCount) {
        return;
    }
    m_skillListPage = page;
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setVisible(page > 0);
        _ccbSpriteLeft->setTapEnable(page > 0);
    }
    const bool more = m_skillsPerPage * (page + 1) < m_listItemCount;
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setVisible(more);
        _ccbSpriteRight->setTapEnable(more);
    }
    int position = 0;
    for (int entry = kListButtonEntry; entry < kSkillButtonCount; ++entry) {
        CCSpriteButtonSkillTrans* button = m_skillButtons[entry];
        if (!button) {
            continue;
        }
        const bool onPage = position >= page * m_skillsPerPage && position < (page + 1) * m_skillsPerPage;
        button->setEnabled(onPage && (m_keepableSkillCount > 0 || !button->isUsable()));
        ++position;
    }
}

// ---- Choosing ----

void CCBSceneTransmigrationSkill::enableSkillButtons(bool enabled)
{
    for (CCSpriteButtonSkillTrans* button : m_skillButtons) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneTransmigrationSkill::tapSkill(CCSpriteButtonSkillTrans* button)
{
    if (!button || !button->getEnabled() || (button->isUsable() && m_keepableSkillCount <= 0)) {
        return;
    }
    auto* tagValue = dynamic_cast<CCInteger*>(button->getUserObject());
    const int tag = tagValue ? tagValue->getValue() : button->getTag();
    const int skillId = fromUserData(button->getUserData());
    button->changeButtonImage();
    if (button->isUsable()) {
        auto listed = std::find(m_resultSkillIds.begin(), m_resultSkillIds.end(), skillId);
        if (listed == m_resultSkillIds.end()) {
            return;
        }
        m_resultSkillIds.erase(listed);
        m_chosenSkillTags.erase(std::remove(m_chosenSkillTags.begin(), m_chosenSkillTags.end(), tag),
                                m_chosenSkillTags.end());
        button->removeNumber();
        int number = 1;
        for (int chosen : m_chosenSkillTags) {
            if (CCSpriteButtonSkillTrans* other = getSkillButton(chosen < 100 ? chosen : chosen - 96)) {
                other->setNumber(number++);
            }
        }
        enableSkillButtons(true);
        --m_nextSkillNumber;
        ++m_keepableSkillCount;
        setSkillLine("CCBSCENETRANSMIGRATIONSKILL_2678_0", "CCBSCENETRANSMIGRATIONSKILL_2679_0",
                     "CCBSCENETRANSMIGRATIONSKILL_2680_0");
    } else if (!contains(m_chosenSkillTags, tag)) {
        m_chosenSkillTags.push_back(tag);
        m_resultSkillIds.push_back(skillId);
        button->setNumber(m_nextSkillNumber++);
        --m_keepableSkillCount;
        if (m_keepableSkillCount == 0) {
            for (CCSpriteButtonSkillTrans* other : m_skillButtons) {
                if (other && other->isUsable()) {
                    other->setEnabled(false);
                }
            }
            setSkillLine("CCBSCENETRANSMIGRATIONSKILL_2723_0", nullptr, nullptr);
            if (_ccbDecideButtonSkill) {
                _ccbDecideButtonSkill->setEnabled(true);
            }
        } else {
            setSkillLine("CCBSCENETRANSMIGRATIONSKILL_2730_0", "CCBSCENETRANSMIGRATIONSKILL_2731_0",
                         "CCBSCENETRANSMIGRATIONSKILL_2732_0");
        }
    }
    if (!skillMessageRaised && _ccbUseGoldSkill) {
        _ccbUseGoldSkill->setPositionY(_ccbUseGoldSkill->getPositionY() + 10.f);
        skillMessageRaised = true;
    }
    refreshSelectedSkillView(_ccbSkillListIcons, m_resultSkillIds, false);
    playSE("se_00001");
}

// ---- Skill panels ----

void CCBSceneTransmigrationSkill::refreshSelectedSkillView(CCNode* panel, const std::vector<int>& skills,
                                                           bool basePanel)
{
    if (!panel) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        for (int tag : {i, 10 + i, 20 + i}) {
            if (CCNode* child = panel->getChildByTag(tag)) {
                child->setVisible(false);
            }
        }
    }
    const std::vector<int> kindOwn = kindSkills(owned(m_inventoryId).serialid);
    int badge = 1;
    for (int i = 0; i < 4 && i < static_cast<int>(skills.size()); ++i) {
        const int id = skills[i];
        const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(id);
        if (auto* icon = dynamic_cast<CCSprite*>(panel->getChildByTag(i))) {
            iconpictures::setWholePicture(icon, "images/layout/icon_tokugi_" + std::to_string(skill.iconNo) + ".png");
            icon->setVisible(true);
        }
        if (auto* name = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(10 + i))) {
            name->setString(skill.master.skill_name.c_str());
            name->setVisible(true);
            name->setColor(ccWHITE);
            if (!basePanel && contains(kindOwn, id) && !contains(m_baseSkillIds, id) &&
                !contains(m_materialSkillIds, id)) {
                name->setColor(kGrey);
            }
        }
        if (contains(m_selectableSkillIds, id)) {
            if (auto* number = dynamic_cast<CCSprite*>(panel->getChildByTag(20 + i))) {
                char picture[48];
                std::snprintf(picture, sizeof picture, "images/layout/thmb_count_%02d.png", badge);
                iconpictures::setWholePicture(number, picture);
                number->setVisible(true);
            }
            ++badge;
        }
    }
}
