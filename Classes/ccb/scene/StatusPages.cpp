#include "ccb/scene/StatusPages.h"

#include "ccb/scene/SlowedPace.h"
#include "data/DataManagers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CCScrollLayer/CCScrollLayer.h"
#include "battle/CharacterManager.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsResistance.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterPropertyData.h"
#include "data/MasterSkillAttributeResistanceData.h"
#include "data/MasterSkillData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace status_pages {

namespace {

const char* const kBoards[] = {"_ccbBoardDiscription", "_ccbBoardSkill", "_ccbBoardProperty"};
constexpr float kAnimationTimeScale = 0.8f;
constexpr int kFigureTag = 910;
SlowedPace s_pace;  // the pages' figures slow the shared scheduler
constexpr int kStatusPagesCaptionIcon = 40;
const CCRect kPanelTouchRect(0, 0, 320, 120);
constexpr float kMinimumDrag = 150.f;
// How far the dots move right for 3 to 7 pages.
const float kPagingShift[] = {26.f, 19.5f, 13.f, 6.5f, 0.f};

std::string resistanceName(int index, const ResistanceTexts& texts)
{
    if (index == 0 && texts.firstName) {
        return text(texts.firstName);
    }
    char key[40];
    std::snprintf(key, sizeof key, "KVMASTERDATASTRUCT_%d_0", index + 19);
    return text(key);
}

CCLayer* pageOf(CCNode* content)
{
    CCLayer* page = CCLayer::create();
    content->setPosition(CCPoint(0, 0));
    page->addChild(content);
    return page;
}

} // namespace

Nodes::~Nodes()
{
    for (auto& bound : m_nodes) {
        bound.second->release();
    }
}

bool Nodes::bind(const char* name, CCNode* node)
{
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end()) {
        return false;
    }
    if (!node) {
        CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
        return false;
    }
    node->retain();
    CCNode*& slot = m_nodes[name];
    if (slot) {
        slot->release();
    }
    slot = node;
    return true;
}

CCNode* Nodes::get(const std::string& name) const
{
    auto found = m_nodes.find(name);
    return found == m_nodes.end() ? nullptr : found->second;
}

void Nodes::setText(const std::string& name, const std::string& value) const
{
    if (auto* label = as<CCLabelProtocol>(name)) {
        label->setString(value.c_str());
    }
}

std::string Nodes::getText(const std::string& name) const
{
    auto* label = as<CCLabelProtocol>(name);
    return label ? label->getString() : "";
}

void Nodes::show(const std::string& name, bool visible) const
{
    if (CCNode* node = get(name)) {
        node->setVisible(visible);
    }
}

bool Nodes::isShown(const std::string& name) const
{
    CCNode* node = get(name);
    return node && node->isVisible();
}

void Nodes::setPosition(const std::string& name, const CCPoint& position) const
{
    if (CCNode* node = get(name)) {
        node->setPosition(position);
    }
}

void Nodes::setPicture(const std::string& name, const std::string& file) const
{
    iconpictures::setWholePicture(as<CCSprite>(name), file);
}

std::vector<std::string> numbered(const char* prefix, int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) {
        names.push_back(prefix + std::to_string(n));
    }
    return names;
}

std::string text(const char* key) { return CCLocalizedString(key, ""); }

std::string printInt(const char* format, int value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string formatted(const char* key, int value) { return DataTextFormat::format(text(key), {int64_t{value}}); }

// ---- Entry ----

bool bindMessageLabel(CCBSceneLayer* scene, CCObject* target, const char* name, CCNode* node, bool withSkill)
{
    static const char* const labels[][2] = {
        {"_text_LibNo", "MESSAGE_NUMBER"}, {"_text_Type", "MESSAGE_STATUS_MONSTERKIND"},
        {"_text_Rank", "MESSAGE_STATUS_RANK_COLON"}, {"_text_Lv", "MESSAGE_LEVEL"}, {"_text_HP", "MESSAGE_HP"},
        {"_text_MP", "MESSAGE_MP"}, {"_text_ATK", "MESSAGE_ATK"}, {"_text_DEF", "MESSAGE_DEF"},
        {"_text_SPD", "MESSAGE_SPD"}, {"_text_INT", "MESSAGE_INT"}, {"_text_Skill", "MESSAGE_SKILL"}};
    for (const auto& label : labels) {
        if (std::strcmp(name, label[0]) == 0 && (withSkill || std::strcmp(name, "_text_Skill") != 0)) {
            return scene->setLabel2NodeFromMessageLabel_(label[0], label[1], nullptr, target, name, node);
        }
    }
    return false;
}

void enterCaption(const Nodes& nodes, CCLayer* target, SEL_MenuHandler back, SEL_MenuHandler tree)
{
    auto* caption = nodes.as<CCBScenePartsCaption>("_ccbCaption");
    if (!caption) {
        return;
    }
    caption->setCallbackFunc(target, back, nullptr, nullptr);
    caption->setTransmigrationCallback(target, tree);
    caption->setCaptionText(text("CCBSCENEPARTSCAPTION_61_0").c_str());
    caption->setBackEnabled(true);
    caption->setBackVisible(true);
    caption->setVisibleSortAndReset(false);
    caption->sceneIn();
    caption->setCaptionIcon(kStatusPagesCaptionIcon);
    caption->setTransmigrationEnabled(true);
}

void raisePagingOnShortScreen(const Nodes& nodes)
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    CCNode* paging = nodes.get("_ccbNodePaging");
    if (view && paging && view->getFrameSize().height == 480.f) {
        paging->setPositionY(paging->getPositionY() + 5.f);
    }
}

// ---- Resistances and the panel ----

std::vector<std::string> resistanceLines(int resistanceId, const ResistanceTexts& texts)
{
    std::vector<std::string> lines;
    MasterSkillAttributeResistanceData record;
    if (!master()->getSkillAttributeResistanceData(resistanceId, &record)) {
        return lines;
    }
    for (int i = 0; i < MasterSkillAttributeResistanceData::kValues; ++i) {
        const int level = record.value_resistance[i];
        if (level == 1) {
            continue;
        }
        std::string line = resistanceName(i, texts);
        if (level >= 0 && level <= 7 && texts.suffixes[level]) {
            line += text(texts.suffixes[level]);
        }
        lines.push_back(line);
    }
    return lines;
}

CCScrollLayer* buildPanel(const Nodes& nodes, const std::vector<std::string>& lines, const ResistanceTexts& texts,
                          CCScrollLayerDelegate* delegate, int* pageCount)
{
    CCArray* pages = CCArray::create();
    for (const char* name : kBoards) {
        CCNode* board = nodes.get(name);
        if (!board) {
            continue;
        }
        board->retain();
        board->removeFromParent();
        pages->addObject(pageOf(board));
        board->release();
    }
    nodes.show("_ccbBoardDiscription", true);
    nodes.show("_ccbBoardProperty", true);
    const int resistancePages = static_cast<int>((lines.size() + kLinesPerPage - 1) / kLinesPerPage);
    for (int p = 0; p < resistancePages; ++p) {
        auto* part = dynamic_cast<CCBScenePartsResistance*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsResistance::kFile));
        if (!part) {
            continue;
        }
        const auto first = lines.begin() + p * kLinesPerPage;
        const auto last = lines.begin() + std::min<size_t>(lines.size(), (p + 1) * kLinesPerPage);
        part->setResistance(std::vector<std::string>(first, last));
        part->setTitle((resistancePages == 1 ? formatted(texts.oneTitle, 1) : formatted(texts.manyTitle, p + 1)).c_str());
        pages->addObject(pageOf(part));
    }
    *pageCount = std::min<int>(pages->count(), kMaxPages);
    updatePageLayout(nodes, *pageCount);
    CCScrollLayer* panel = CCScrollLayer::nodeWithLayers(pages, 0);
    if (!panel) {
        return nullptr;
    }
    panel->setCollisonRect(kPanelTouchRect);
    panel->setDelegate(delegate);
    panel->selectPage(1);
    panel->setMinimumTouchLengthToChangePage(kMinimumDrag);
    return panel;
}

CCScrollLayer* ensurePanel(const Nodes& nodes, const std::vector<std::string>& lines, const ResistanceTexts& texts,
                           CCScrollLayerDelegate* delegate, int* pageCount)
{
    CCNode* panels = nodes.get("_ccbPanels");
    if (!panels || dynamic_cast<CCScrollLayer*>(panels->getChildByTag(kPanelTag))) {
        return nullptr;
    }
    if (CCNode* holder = nodes.get("_ccbNodePanel")) {
        if (CCNode* placeholder = holder->getChildByTag(kPanelTag)) {
            placeholder->removeFromParent();
        }
    }
    CCScrollLayer* panel = buildPanel(nodes, lines, texts, delegate, pageCount);
    if (panel) {
        panels->addChild(panel, 0, kPanelTag);
    }
    return panel;
}

void updatePageLayout(const Nodes& nodes, int pageCount)
{
    if (pageCount >= 3 && pageCount <= kMaxPages) {
        if (CCNode* paging = nodes.get("_ccbNodePaging")) {
            paging->setPositionX(paging->getPositionX() + kPagingShift[pageCount - 3]);
        }
    }
    const std::vector<std::string> dots = numbered("_ccbSpritePageOff", kMaxPages);
    for (int i = 0; i < kMaxPages; ++i) {
        nodes.show(dots[i], i < pageCount);
    }
}

void updatePageInfo(const Nodes& nodes, int page, int pageCount)
{
    const std::vector<std::string> dots = numbered("_ccbSpritePageOn", kMaxPages);
    for (const std::string& dot : dots) {
        nodes.show(dot, false);
    }
    auto arrow = [&nodes](const char* name, bool usable) {
        if (auto* button = nodes.as<CCSpriteButtonBase>(name)) {
            button->setVisible(usable);
            button->setTapEnable(usable);
        }
    };
    arrow("_ccbSpriteLeft", page != 0);
    arrow("_ccbSpriteRight", page != pageCount - 1);
    if (page >= 0 && page < kMaxPages) {
        nodes.show(dots[page], true);
    }
}

bool moveByArrow(CCScrollLayer* panel, int arrow, int page)
{
    if (!panel) {
        return false;
    }
    if (arrow == kLeftArrow && page >= 1 && page <= 6) {
        panel->moveToPageWithPreviousPageAction(page - 1);
        return true;
    }
    if (arrow == kRightArrow && page >= 0 && page <= 5) {
        panel->moveToPageWithNextPageAction(page + 1);
        return true;
    }
    return false;
}

void attachArrows(const Nodes& nodes, SpriteButtonDelegate* delegate)
{
    const std::pair<const char*, intptr_t> arrows[] = {{"_ccbSpriteLeft", kLeftArrow}, {"_ccbSpriteRight", kRightArrow}};
    for (const auto& arrow : arrows) {
        if (auto* button = nodes.as<CCSpriteButtonBase>(arrow.first)) {
            button->setDelegate(delegate);
            button->setUserData(reinterpret_cast<void*>(arrow.second));
        }
    }
}

void detachArrows(const Nodes& nodes) { attachArrows(nodes, nullptr); }

// ---- The kind ----

void attachAnimation(const Nodes& nodes, int serialId)
{
    CCNode* holder = nodes.get("_ccbNodeCharacterPos");
    if (!holder) {
        return;
    }
    if (holder->getChildrenCount() > 0) {
        // Back on top of a page that keeps its figure (a pushed scene popped): slow again.
        if (holder->getChildByTag(kFigureTag)) {
            s_pace.slow(CCDirector::sharedDirector()->getScheduler(), kAnimationTimeScale);
        }
        return;
    }
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(serialId);
    CCNode* animation = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr;
    if (!animation) {
        return;
    }
    animation->setScale(1.f);
    s_pace.slow(CCDirector::sharedDirector()->getScheduler(), kAnimationTimeScale);
    holder->addChild(animation, 1, kFigureTag);
}

void releaseAnimationTimeScale() { s_pace.restore(); }

void setKindIcons(const Nodes& nodes, const MasterMonsterData& kind, const char* const (&rank)[8])
{
    if (kind.type >= 1 && kind.type <= 9) {
        nodes.setPicture("_ccbTypeIcon", printInt("images/icon/status/family_text_%d.png", kind.type));
    } else if (kind.type == 0) {
        nodes.show("_ccbTypeIcon", false);
    }
    nodes.setPicture("_ccbIconTypeImage", master()->getMonsterTypeIcon(std::max(1, kind.monster_type)));
    // A rarity outside the eight letters has no rank picture.
    if (kind.rarity >= 1 && kind.rarity <= 8) {
        nodes.setPicture("_ccbIconRank", std::string("images/icon/status/rank_") + rank[kind.rarity - 1] + ".png");
        nodes.show("_ccbIconRank", true);
    } else {
        nodes.show("_ccbIconRank", false);
    }
}

void setDescription(const Nodes& nodes, const MasterMonsterData& kind, const char* noLeaderKey)
{
    nodes.setText("_ccbLabelFlavorText", kind.text);
    MasterLeaderSkillData leader;
    if (!master()->getLeaderSkillData(kind.leader_skill, &leader)) {
        nodes.show("_ccbLeaderSkillTypeIcon", false);
        nodes.setText("_ccbLabelLeaderSkillName", text(noLeaderKey));
        nodes.setText("_ccbLabelLeaderSkillDiscription", "");
        return;
    }
    const int target = leader.target_select_type;
    if (target >= 0 && target <= 9) {
        nodes.setPicture("_ccbLeaderSkillTypeIcon", target == 0 ? std::string("images/icon/status/family_all.png")
                                                                : printInt("images/icon/status/family_%d.png", target));
        nodes.show("_ccbLeaderSkillTypeIcon", true);
    } else {
        nodes.show("_ccbLeaderSkillTypeIcon", false);
    }
    nodes.setText("_ccbLabelLeaderSkillName", leader.skill_name);
    nodes.setText("_ccbLabelLeaderSkillDiscription", leader.skill_description);
}

void setProperties(const Nodes& nodes, const int (&properties)[6], const char* unnamedKey, const char* noneKey)
{
    const std::vector<std::string> labels = numbered("_ccbLabelProperty", 6);
    const std::string unnamed = text(unnamedKey);
    int top = 0;
    int bottom = 5;
    for (int id : properties) {
        MasterPropertyData property;
        master()->getPropertyData(id, &property);
        if (property.property_name != unnamed && top <= bottom) {
            nodes.setText(labels[top], property.property_name);
            nodes.show(labels[top++], true);
        } else if (bottom >= top) {
            nodes.show(labels[bottom--], false);
        }
    }
    if (top == 0) {
        nodes.setText(labels[0], text(noneKey));
        nodes.show(labels[0], true);
    }
}

// ---- Skills ----

std::string skillBaseName(int skillId)
{
    MasterSkillData skill;
    if (!master()->getSkillData(skillId, &skill)) {
        return "";
    }
    MasterSkillData base;
    const int baseId = std::atoi((std::to_string(skill.original_id) + "01").c_str());
    return master()->getSkillData(baseId, &base) ? base.skill_name : "";
}

std::string skillLevelText(int skillId)
{
    MasterSkillData skill;
    if (!master()->getSkillData(skillId, &skill)) {
        return "";
    }
    if (std::atoi((std::to_string(skill.original_id) + "01").c_str()) == skillId) {
        return "";
    }
    const size_t plus = skill.skill_name.find('+');
    if (plus == std::string::npos) {
        return "";
    }
    std::string level = skill.skill_name.substr(plus);
    MasterSkillData next;
    if (!master()->getSkillData(skill.rank_up_id, &next)) {
        level += text("CCBSCENESTATUS_2547_0");
    }
    return level;
}

CCPoint skillSlot(int slot, bool withLevel)
{
    return withLevel ? CCPoint(85.f + 65.f * slot, 72.f) : CCPoint(80.f + 65.f * slot, 47.f);
}

void setSkillButtonPicture(CCNode* node, const std::string& file)
{
    auto* button = dynamic_cast<CCControlButton*>(node);
    if (!button) {
        return;
    }
    const CCRect rect(0, 0, 57, 37);
    for (CCControlState state : {CCControlStateNormal, CCControlStateHighlighted}) {
        if (CCScale9Sprite* picture = CCScale9Sprite::create(file.c_str(), rect)) {
            button->setBackgroundSpriteForState(picture, state);
        }
    }
}

} // namespace status_pages
