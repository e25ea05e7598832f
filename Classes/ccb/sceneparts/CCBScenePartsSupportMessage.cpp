#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsSupportMessage::kPvpGuideName = "Bravadomus";

namespace {

const char* const kNaviPvp = "images/layout/base_navi_06.png";
const char* const kNaviWin = "images/layout/base_navi_07.png";
const char* const kNaviLose = "images/layout/base_navi_08.png";
const char* const kNaviDefault = "images/layout/base_navi_02.png";
const char* const kNaviGrum = "images/layout/base_navi_04.png";
const char* const kBattleWindow = "images/window/battle_window_02.png";
const char* const kSpeakerGrum = "[grum]";
const char* const kSpeakerPufl = "[pufl]";
const size_t kSpeakerTagLength = 6;
const int kPowerUpMonster = 110000001;

// Plain pages: the key pattern and its numbers in order, as runs first-last.
struct Pages {
    int id;
    const char* pattern;
    std::vector<std::pair<int, int>> runs;
};
const Pages kPages[] = {
    {2, "MS_QUEST_FIRST_%d", {{1, 2}}},
    {4, "MS_QUEST_FIRST_%d", {{3, 5}}},
    {6, "MS_QUEST_FIRST_%d", {{8, 9}}},
    {8, "MS_QUEST_FIRST_%d", {{19, 19}}},
    {9, "MS_QUEST_FIRST_%d", {{24, 24}, {23, 23}, {20, 21}}},
    {10, "MS_QUEST_FIRST_%d", {{24, 25}, {23, 23}, {20, 21}}},
    {11, "MS_BATTLE_FIRST_%d", {{1, 1}}},
    {12, "MS_BATTLE_FIRST_%d", {{2, 2}}},
    {13, "MS_BATTLE_SECOND_%d", {{1, 4}}},
    {14, "MS_BATTLE_SECOND_%d", {{5, 5}}},
    {15, "MS_MYPAGE2_%02d", {{3, 3}}},
    {16, "MS_PARTY1_%02d", {{1, 4}}},
    {17, "MS_QUEST_SECOND_%d", {{1, 1}}},
    {18, "MS_QUEST_SECOND_%d", {{2, 3}}},
    {19, "MS_QUEST_SECOND_%d", {{4, 5}}},
    {20, "MS_QUEST_SECOND_%d", {{6, 8}}},
    {21, "MS_QUEST_SECOND_%d", {{13, 13}, {9, 9}}},
    {22, "MS_QUEST_SECOND_%d", {{12, 12}}},
    {23, "MS_QUEST_THIRD_%d", {{1, 2}}},
    {24, "MS_FIRST_POWERUP_%d", {{1, 3}}},
    {25, "MS_FIRST_POWERUP_%d", {{5, 5}}},
    {27, "MS_FIRST_POWERUP_%d", {{6, 7}}},
    {28, "MS_FIRST_POWERUP_%d", {{8, 8}}},
    {29, "MS_FIRST_POWERUP_%d", {{10, 10}}},
    {30, "MS_FIRST_POWERUP_%d", {{9, 9}}},
    {31, "MS_FIRST_POWERUP_%d", {{10, 10}}},
    {33, "MS_FIRST_SELL_%d", {{1, 5}}},
    {34, "MS_FIRST_TRANS_%d", {{1, 4}}},
    {35, "MS_FIRST_TRANS_%d", {{5, 8}, {30, 31}}},
    {36, "MS_FIRST_TRANS_%d", {{5, 8}, {20, 21}}},
    {37, "MS_FIRST_TRANS_%d", {{22, 25}, {32, 32}}},
    {38, "MS_FIRST_TRANS_%d", {{33, 34}}},
    {39, "MS_FIRST_TRANS_%d", {{35, 35}}},
    {40, "MS_FIRST_TRANS_%d", {{36, 40}}},
    {41, "MS_FIRST_TRANS_%d", {{41, 42}}},
    {42, "MS_FIRST_TRANS_%d", {{43, 44}}},
    {43, "MS_FIRST_TRANS_%d", {{45, 45}}},
    {44, "MS_FIRST_TRANS_%d", {{46, 46}}},
    {45, "MS_FIRST_TRANS_%d", {{10, 12}}},
    {46, "MS_FIRST_TRANS_%d", {{13, 15}}},
    {47, "MS_FIRST_TRANS_%d", {{16, 17}}},
    {48, "MS_FIRST_TRANS_%d", {{18, 19}}},
    {49, "MS_FIRST_TRANS_%d", {{29, 29}, {47, 47}}},
    {50, "MS_FIRST_TRANS_%d", {{48, 49}}},
    {51, "MS_FIRST_TRANS_SKILL_%d", {{1, 10}}},
    {52, "MS_FIRST_LEVEL_UP_%d", {{1, 3}}},
    {53, "MS_FIRST_GACHA_%d", {{1, 8}}},
    {54, "MS_FIRST_GACHA_%d", {{1, 3}, {11, 12}}},
    {55, "MS_FIRST_GACHA_%d", {{8, 8}}},
    {56, "MS_FIRST_GACHA_%d", {{9, 10}}},
    {57, "MS_FIRST_STEPUP_%d", {{1, 11}}},
    {58, "MS_FIRST_STEPUP_%d", {{1, 8}}},
    {60, "MS_FIRST_STEPUP_%d", {{14, 14}}},
    {61, "MS_FIRST_STEPUP_%d", {{12, 13}}},
    {62, "MS_FIRST_STEPUP_%d", {{12, 13}}},
    {63, "MS_FIRST_STEPUP_%d", {{15, 18}}},
    {64, "MS_FIRST_FRIEND_%d", {{1, 6}}},
    {65, "MS_FIRST_PAUSE_%d", {{1, 7}}},
    {66, "MS_FIRST_VENTURE_MAP_%d", {{1, 3}}},
    {67, "MS_FIRST_PVP_%d", {{1, 9}}},
    {68, "MS_SECOND_PVP_%d", {{1, 8}}},
    {69, "MS_TUTORIAL_PVP_%d", {{1, 5}}},
    {70, "MS_TUTORIAL_ENDLESS_%d", {{1, 5}}},
    {71, "MS_PVP_CHALLENGE_%d", {{1, 3}}},
    {77, "MS_PVP_RANKING_RESULT_%d", {{1, 2}}},
    {78, "MS_FIRST_EXTRA_MAP_SKIP_%d", {{1, 5}}},
    {81, "MS_FIRST_MONSTER_POWERUP_%d", {{1, 1}}},
    {82, "MS_FIRST_MONSTER_STEPUP_%d", {{1, 1}}},
    {83, "MS_FIRST_MONSTER_TRANS_%d", {{1, 1}}},
    {86, "MS_FIRST_POWERUP_%d", {{14, 14}}},
    {87, "MS_FIRST_POWERUP_%d", {{15, 15}}},
    {88, "MS_FIRST_POWERUP_%d", {{16, 18}}},
    {89, "MS_FIRST_POWERUP_%d", {{19, 19}}},
};

// The navigator picture set before the pages of the PvP guide's ids.
struct Navi {
    int id;
    const char* picture;
};
const Navi kNaviFirst[] = {{69, kNaviPvp}, {70, kNaviPvp}, {71, kNaviPvp}, {73, kNaviLose}, {74, kNaviPvp},
                           {75, kNaviWin},  {76, kNaviLose}, {77, kNaviWin}};

std::string key(const char* pattern, int n)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// The tutorial text of the key, when the table has it.
bool tutorialText(const std::string& k, std::string& text)
{
    MessageManager messages;
    CCString* found = messages.getTutorialValue(k.c_str());
    if (found) {
        text = found->getCString();
    }
    return found != nullptr;
}

std::string playerName()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.name;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

CCBScenePartsSupportMessage::~CCBScenePartsSupportMessage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsSupportMessage::boundMembers()
{
    return {
        boundMember("_message", m_message),
        boundMember("_ccbNaviName", m_naviName),
        boundMember("_ccbWindow", m_window),
        boundMember("_ccbIconTap", m_iconTap),
        boundMember("_ccbIconTap2", m_iconTap2),
    };
}

bool CCBScenePartsSupportMessage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsSupportMessage::onEnter()
{
    CCNode::onEnter();
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    if (m_message && view) {
        m_message->setWidth(view->getDesignResolutionSize().width * 220.f / 320.f);
    }
}

void CCBScenePartsSupportMessage::onExit()
{
    m_pages.clear();
    releaseAnimationManager();
    CCNode::onExit();
}

// ---- Pages ----

void CCBScenePartsSupportMessage::queueTutorial(const char* pattern, int n)
{
    std::string text;
    if (tutorialText(key(pattern, n), text)) {
        m_pages.push_back(text);
    }
}

void CCBScenePartsSupportMessage::queueTutorialRange(const char* pattern, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        queueTutorial(pattern, n);
    }
}

void CCBScenePartsSupportMessage::queueTutorialWithName(const char* pattern, int n, const std::string& name)
{
    std::string text;
    if (tutorialText(key(pattern, n), text)) {
        m_pages.push_back(DataTextFormat::format(text, {name}));
    }
}

void CCBScenePartsSupportMessage::queuePvpGuide(const std::string& pattern, const std::string& name)
{
    PvpMessageManager* guide = PvpMessageManager::getInstance();
    for (int n = 1; guide; ++n) {
        const std::string label = key(pattern.c_str(), n);
        if (!guide->isExistFraxelMessageLabelValue(label)) {
            break;
        }
        const int flag = guide->isNeedPlayerNameForFraxelMessage(label);
        const std::string text = guide->getFraxelMessageLabelValue(label);
        if (flag == 0) {
            m_pages.push_back(text);
        } else if (flag == 1) {
            m_pages.push_back(DataTextFormat::format(text, {name}));
        }
    }
}

void CCBScenePartsSupportMessage::queueStory(const char* pattern)
{
    SaveQuestInfoData quest;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&quest);
    const int q = (quest.quest % 1000) / 100;
    const std::string name = playerName();
    MessageManager messages;
    for (int n = 1;; ++n) {
        char k[96];
        std::snprintf(k, sizeof k, pattern, quest.area, q, n);
        CCString* text = messages.getStoryValue(k);
        if (!text) {
            break;
        }
        const std::string page = text->getCString();
        m_pages.push_back(contains(page, "%s") ? DataTextFormat::format(page, {name}) : page);
    }
    if (!m_pages.empty()) {
        applySpeakerTag(m_pages.front());
    }
}

void CCBScenePartsSupportMessage::queueEndless(const std::string& name)
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (!endless) {
        return;
    }
    for (const pvpendlessbattledata::messagedata& m : endless->messageList) {
        const std::string text =
            m.flag != 0 ? DataTextFormat::format(m.body, {name}) : DataTextFormat::format(m.body, {});
        m_pages.push_back(KvCommon::convertBreakLine(text));
    }
}

void CCBScenePartsSupportMessage::applySpeakerTag(std::string& page)
{
    if (contains(page, kSpeakerGrum)) {
        setWindowPicture(kNaviGrum);
        page.erase(0, std::min(kSpeakerTagLength, page.size()));
    } else if (contains(page, kSpeakerPufl)) {
        setWindowPicture(kNaviDefault);
        page.erase(0, std::min(kSpeakerTagLength, page.size()));
    } else {
        setWindowPicture(kNaviDefault);
    }
}

void CCBScenePartsSupportMessage::fill(SUPPORT_MESSAGE id)
{
    m_pages.clear();
    for (const Navi& navi : kNaviFirst) {
        if (navi.id == id) {
            setNaviFraxl_(navi.picture);
        }
    }
    if (id == 5 || id == 7 || id == 8) {
        if (SceneServices::playSE) {
            SceneServices::playSE("se_00122");
        }
    }
    for (const Pages& pages : kPages) {
        if (pages.id != id) {
            continue;
        }
        for (const auto& [first, last] : pages.runs) {
            queueTutorialRange(pages.pattern, first, last);
        }
        return;
    }
    switch (id) {
    case 5:
        queueTutorial("MS_QUEST_FIRST_%d", 6);
        queueTutorialWithName("MS_QUEST_FIRST_%d", 7, playerName());
        break;
    case 7:
        queueTutorialWithName("MS_QUEST_FIRST_%d", 13, playerName());
        queueTutorialRange("MS_QUEST_FIRST_%d", 14, 16);
        setPlateVisible(false);
        setWindowPicture(kBattleWindow);
        m_iconStyleTap = false;
        queueTutorialRange("MS_QUEST_FIRST_%d", 17, 18);
        break;
    case 72: {
        PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
        const int rank = league ? std::min(league->pvpRank, league->maxPvpRank) : 2;
        queuePvpGuide("MS_RANKUP_WIN_" + std::to_string(rank) + "_%d", playerName());
        setNaviFraxl_(kNaviWin);
        break;
    }
    case 73:
        queuePvpGuide("MS_RANKUP_LOSE_%d", playerName());
        break;
    case 74:
        queueEndless(playerName());
        break;
    case 75:
        queuePvpGuide("MS_LEAGUE_PVP_WIN_%d", playerName());
        break;
    case 76:
        queuePvpGuide("MS_LEAGUE_PVP_LOSE_%d", playerName());
        break;
    case 79:
        queueStory("MS_STORY_QUEST%d-%d_START_%d");
        break;
    case 80:
        queueStory("MS_STORY_QUEST%d-%d_RESULT_%d");
        break;
    case 84: {
        const bool skipSecond = QuorvathCommon::isReleaseExQuestCleared();
        std::string text;
        for (int n = 1; tutorialText(key("MS_FIRST_GET_MAP_KEY_%d", n), text); ++n) {
            if (!(skipSecond && n == 2)) {
                m_pages.push_back(text);
            }
        }
        break;
    }
    case 85: {
        MasterMonsterData monster;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(kPowerUpMonster, &monster);
        queueTutorialWithName("MS_FIRST_POWERUP_%d", 12, monster.name);
        queueTutorial("MS_FIRST_POWERUP_%d", 13);
        break;
    }
    default:
        break;
    }
}

// ---- Showing ----

void CCBScenePartsSupportMessage::showIcons(size_t pages)
{
    if (pages == 1) {
        toggleMessageSendIconVisible(false);
        toggleMessageSendSingBoardIconVisible(false);
        return;
    }
    toggleMessageSendIconVisible(m_iconStyleTap);
    toggleMessageSendSingBoardIconVisible(!m_iconStyleTap);
}

void CCBScenePartsSupportMessage::showFirst()
{
    if (m_pages.empty()) {
        return;
    }
    showIcons(m_pages.size());
    setVisible(true);
    if (m_message) {
        m_message->setString(m_pages.front().c_str());
    }
    m_pages.pop_front();
}

void CCBScenePartsSupportMessage::showMessage(SUPPORT_MESSAGE id)
{
    m_messageId = id;
    fill(id);
    showFirst();
}

void CCBScenePartsSupportMessage::showMessageWithParam(SUPPORT_MESSAGE id, const std::string& text)
{
    m_messageId = id;
    m_pages.clear();
    if (id == 63) {
        queueTutorialWithName("MS_FIRST_STEPUP_%d", 15, text);
        queueTutorialRange("MS_FIRST_STEPUP_%d", 16, 18);
    }
    showFirst();
}

void CCBScenePartsSupportMessage::showMessage(const std::string& text)
{
    m_pages.clear();
    m_pages.push_back(text);
    showFirst();
}

bool CCBScenePartsSupportMessage::nextMessage()
{
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00001");
    }
    if (m_pages.empty()) {
        if (!m_remainVisible) {
            setVisible(false);
            if (m_messageId == 2) {
                m_messageId = 3;
            }
        }
        return false;
    }
    if (m_messageId == 7 && (m_pages.size() == 4 || m_pages.size() <= 2)) {
        setPlateVisible(true);
        setWindowPicture(kNaviDefault);
        m_iconStyleTap = true;
    }
    if (m_messageId == 79 || m_messageId == 80) {
        applySpeakerTag(m_pages.front());
    }
    showIcons(m_pages.size());
    const std::string page = m_pages.front();
    m_pages.pop_front();
    if (m_message) {
        const std::string shown =
            contains(page, "%s") ? DataTextFormat::format(page, {CCBSceneTutorialNameInput::m_userName}) : page;
        m_message->setString(shown.c_str());
    }
    return true;
}

std::string CCBScenePartsSupportMessage::shownText() const
{
    std::string text;
    for (const char* c = m_message ? m_message->getString() : ""; c && *c; ++c) {
        text += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    }
    return text;
}

void CCBScenePartsSupportMessage::toggleMessageSendIconVisible(bool visible)
{
    if (m_iconTap) {
        m_iconTap->setVisible(visible);
    }
}

void CCBScenePartsSupportMessage::toggleMessageSendSingBoardIconVisible(bool visible)
{
    if (m_iconTap2) {
        m_iconTap2->setVisible(visible);
    }
}

void CCBScenePartsSupportMessage::setWindowPicture(const char* picture)
{
    iconpictures::setWholePicture(m_window, picture);
}

void CCBScenePartsSupportMessage::setPlateVisible(bool visible)
{
    if (m_naviName) {
        m_naviName->setVisible(visible);
    }
}

void CCBScenePartsSupportMessage::setNaviFraxl_(const char* picture)
{
    setPlateVisible(true);
    if (m_naviName) {
        m_naviName->setString(kPvpGuideName);
    }
    setWindowPicture(picture);
    m_iconStyleTap = true;
}
