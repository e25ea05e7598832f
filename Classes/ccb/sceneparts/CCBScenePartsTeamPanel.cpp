#include "ccb/sceneparts/CCBScenePartsTeamPanel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ccb/scene/CCBSceneTeam.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/TeamParameter.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

const char* const CCBScenePartsTeamPanel::kFile = "interface/sceneparts/CCBScenePartsTeamPanel.ccbi";

float easeCalc(float t, float b, float c, float d)
{
    const double r = static_cast<double>(b) +
                     static_cast<double>(c) * ((29000.0 * std::log(static_cast<double>(t) + 320.0) - 153000.0) /
                                               static_cast<double>(d));
    const float value = static_cast<float>(r);
    return value <= d ? value : d;
}

float baseCalc(float a, float b) { return a * b; }

namespace {

const char* const kSlotNames[5] = {"_ccbNodeLeaderPos", "_ccbNodeMember1Pos", "_ccbNodeMember2Pos",
                                   "_ccbNodeMember3Pos", "_ccbNodeMember4Pos"};
const char* const kLevelNames[5] = {"_ccbLabelLeaderLv", "_ccbLabelMember1Lv", "_ccbLabelMember2Lv",
                                    "_ccbLabelMember3Lv", "_ccbLabelMember4Lv"};
const char* const kCostNames[5] = {"_ccbLabelLeaderCost", "_ccbLabelMember1Cost", "_ccbLabelMember2Cost",
                                   "_ccbLabelMember3Cost", "_ccbLabelMember4Cost"};
const char* const kAxisNames[6] = {"_ccbNodeChartGi",  "_ccbNodeChartGo",   "_ccbNodeChartSyoku",
                                   "_ccbNodeChartGun", "_ccbNodeChartHeal", "_ccbNodeChartKan"};
const char* const kTotalNames[7] = {"_ccbLabelTotalHp",    "_ccbLabelHeal",     "_ccbLabelAtkGi", "_ccbLabelAtkGo",
                                    "_ccbLabelAtkSyoku", "_ccbLabelAtkKan", "_ccbLabelAtkGun"};

constexpr float kChartScale = 100000.f;
const ccColor4F kChartFill{1.f, 1.f, 0.f, 1.f};
const ccColor4F kChartBorder{1.f, 0.6f, 0.2f, 1.f};
const ccColor4F kAxisColor{0.3f, 0.3f, 0.3f, 0.7f};
constexpr float kAxisRadius = 0.3f;
const CCPoint kAxes[3][2] = {{CCPoint(-37, -20), CCPoint(37, 20)},
                             {CCPoint(-37, 21), CCPoint(36, -20)},
                             {CCPoint(0, 40), CCPoint(0, -41)}};

std::string printed(const char* format, int a)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

std::string printed(const char* format, int a, int b)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void showText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
        label->setVisible(true);
    }
}



} // namespace

CCBScenePartsTeamPanel::~CCBScenePartsTeamPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsTeamPanel::boundMembers()
{
    BoundMembers table;
    addBoundMembers(table, kSlotNames, m_slotNodes);
    addBoundMembers(table, kLevelNames, m_levelLabels);
    addBoundMembers(table, kCostNames, m_costLabels);
    addBoundMembers(table, kAxisNames, m_axisNodes);
    addBoundMembers(table, kTotalNames, m_totalLabels);
    for (const BoundMember& member :
         {boundMember("_ccbNodeChartCenter", _ccbNodeChartCenter), boundMember("_ccbLabelTotalCost", _ccbLabelTotalCost),
          boundMember("_ccbLabelSkillName", _ccbLabelSkillName), boundMember("_ccbLabelSkillText", _ccbLabelSkillText),
          boundMember("_ccbLabelPage", _ccbLabelPage)}) {
        table.push_back(member);
    }
    return table;
}

bool CCBScenePartsTeamPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsTeamPanel::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsTeamPanel::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsTeamPanel::init(const SaveTeamData& team, int teamIndex, CCBSceneTeam* scene)
{
    m_scene = scene;
    refresh(team, teamIndex);
}

void CCBScenePartsTeamPanel::refresh(const SaveTeamData& team, int teamIndex)
{
    SaveTeamData copy = team;
    auto* totals = new TeamParameter();
    totals->calcTeamParameter(&copy);
    for (CCNode* slot : m_slotNodes) {
        if (slot) {
            slot->removeChildByTag(kThumbnailTag, true);
        }
    }

    // The totals keep a blank leader view for an empty leader slot.
    CharacterParameter* const views[5] = {team.leader != -1 ? totals->getLeaderParameter() : nullptr,
                                          totals->getMemberParameter1(),
                                          totals->getMemberParameter2(), totals->getMemberParameter3(),
                                          totals->getMemberParameter4()};
    auto* delegate = dynamic_cast<ThumbnailSpriteDelegate*>(m_scene);
    for (int slot = 0; slot < 5; ++slot) {
        CharacterParameter* view = views[slot];
        ThumbnailSprite* thumbnail = nullptr;
        if (view) {
            // The leader shows the large character picture, the members their icons.
            thumbnail = ThumbnailSprite::createWithCharacterParameter(view, m_scene, slot == 0);
            showText(m_levelLabels[slot], printed("%d", view->getLv()));
            showText(m_costLabels[slot],
                     DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSTEAMPANEL_23_0", ""),
                                            {int64_t{view->getCost()}}));
        } else if (slot > 0) {
            thumbnail = ThumbnailSprite::createWithEmptyFile();
            if (thumbnail) {
                thumbnail->setDelegate(delegate);
            }
            for (CCLabelBMFont* label : {m_levelLabels[slot], m_costLabels[slot]}) {
                if (label) {
                    label->setVisible(false);
                }
            }
            if (slot == 3 && m_slotNodes[slot]) {
                m_slotNodes[slot]->setZOrder(kRaisedZOrder);
            }
        }
        if (thumbnail && m_slotNodes[slot]) {
            thumbnail->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
            m_slotNodes[slot]->addChild(thumbnail, 0, kThumbnailTag);
        }
    }

    refreshTotalCost(totals->getTotalCost(), totals->getTotalUserCost());
    const int shownTotals[7] = {totals->getTotalHp(), totals->getHeal(),     totals->getAtkGi(), totals->getAtkGo(),
                                totals->getAtkSyoku(), totals->getAtkKan(), totals->getAtkGun()};
    for (int i = 0; i < 7; ++i) {
        setText(m_totalLabels[i], printed("%d", shownTotals[i]));
    }
    const int chartValues[6] = {totals->getAtkGi(),  totals->getAtkGo(), totals->getAtkSyoku(),
                                totals->getAtkGun(), totals->getHeal(),  totals->getAtkKan()};
    drawChart(chartValues);

    // A team without a leader has no leader skill to show.
    CharacterParameter* leader = views[0];
    setText(_ccbLabelSkillName, leader ? leader->getLeaderSkillName() : "");
    setText(_ccbLabelSkillText, leader ? leader->getLeaderSkillText() : "");
    setText(_ccbLabelPage, printed("%d/%d", teamIndex + 1, 5));
    totals->release();
}

void CCBScenePartsTeamPanel::refreshTotalCost(int cost, int limit)
{
    CCLabelBMFont* label = _ccbLabelTotalCost;
    if (!label) {
        return;
    }
    if (!m_costLookSaved) {
        m_costColor = label->getColor();
        m_costOpacity = label->getOpacity();
        m_costVisible = label->isVisible();
        m_costLookSaved = true;
    }
    // Every refresh starts from the scene file's look, so a blink never outlives an overrun.
    label->stopActionByTag(kCostBlinkTag);
    label->setColor(m_costColor);
    label->setOpacity(m_costOpacity);
    label->setVisible(m_costVisible);
    label->setString(printed("%d/%d", cost, limit).c_str());
    if (limit < cost) {
        label->setColor(ccColor3B{255, 0, 0});
        CCAction* blink = CCRepeatForever::create(CCBlink::create(1.f, 1));
        blink->setTag(kCostBlinkTag);
        label->runAction(blink);
    }
}

void CCBScenePartsTeamPanel::drawChart(const int values[6])
{
    if (!_ccbNodeChartCenter) {
        return;
    }
    _ccbNodeChartCenter->removeAllChildrenWithCleanup(true);
    CCPoint points[6];
    for (int i = 0; i < 6; ++i) {
        const CCPoint axis = m_axisNodes[i] ? m_axisNodes[i]->getPosition() : CCPoint(0, 0);
        const float v = static_cast<float>(values[i]);
        points[i] = CCPoint(easeCalc(v, 0.f, axis.x, kChartScale), easeCalc(v, 0.f, axis.y, kChartScale));
    }
    CCDrawNode* polygon = CCDrawNode::create();
    polygon->drawPolygon(points, 6, kChartFill, 1.f, kChartBorder);
    _ccbNodeChartCenter->addChild(polygon);
    for (const auto& axis : kAxes) {
        CCDrawNode* segment = CCDrawNode::create();
        segment->drawSegment(axis[0], axis[1], kAxisRadius, kAxisColor);
        _ccbNodeChartCenter->addChild(segment);
    }
}
