#include "ccb/scene/powerup/PowerUpResultParts.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/MasterSkillData.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

namespace powerup_result {

namespace {

const char* const kSkillIcon = "images/layout/icon_tokugi_%d.png";
const float kGaugeHeight = 7.f;

void setBar(engine::CCScale9Sprite* bar, float width)
{
    if (!bar) {
        return;
    }
    const int whole = static_cast<int>(width);
    if (whole > 0) {
        bar->setPreferredSize(engine::CCSize(static_cast<float>(whole), kGaugeHeight));
        bar->setVisible(true);
    } else {
        bar->setVisible(false);
    }
}

} // namespace

Column columnOf(const savemonsterdata& record)
{
    MonsterParameter parameter;
    parameter.getMonsterParameterFromSaveData(record);
    Column column;
    const int values[kStatCount] = {parameter.getLevel(),  parameter.getMaxHP(),   parameter.getMaxMP(),
                                    parameter.getAttack(), parameter.getDefense(), parameter.getSpeed(),
                                    parameter.getIntelli()};
    std::copy(values, values + kStatCount, column.value);
    column.maxLevel = parameter.getMaxLevel();
    column.exp = parameter.getExp();
    column.growType = parameter.getGrowType();
    column.rarity = parameter.getRairty();
    std::copy(record.skill, record.skill + 4, column.skill);
    if (engine::CCString* name = parameter.getName()) {
        column.name = name->getCString();
    }
    return column;
}

void showMarks(const Marks& marks, engine::CCNode* dstColumn, const Column& before, const Column& after,
               bool arrowOnFall)
{
    for (int stat = 0; stat < kStatCount; ++stat) {
        setShown(marks.up[stat], false);
        setShown(marks.arrow[stat], false);
        if (stat > kLevel) {
            setShown(marks.down[stat - 1], false);
        }
    }
    for (int stat = 0; stat < kStatCount; ++stat) {
        const int was = before.value[stat];
        const int now = after.value[stat];
        if (was < now) {
            setShown(marks.up[stat], true);
            setShown(marks.arrow[stat], true);
        } else if (stat == kLevel || was == now) {
            setShown(labelAt(dstColumn, stat), false);
        } else {
            setShown(marks.down[stat - 1], true);
            if (arrowOnFall) {
                setShown(marks.arrow[stat], true);
            }
        }
    }
}

int showExpBars(engine::CCScale9Sprite* held, engine::CCScale9Sprite* gained, int beforeExp, const Column& after)
{
    const int level = after.value[kLevel];
    const int nowTotal = KvCommon::calcNowLvNeedTotalExp(level, after.growType);
    int progress = after.exp - nowTotal;
    const int heldPart = beforeExp - nowTotal;
    const bool atMax = level >= after.maxLevel;
    const int span = atMax ? progress : KvCommon::calcNextLvNeedExp(level, after.growType);
    progress = std::min(progress, span);
    float heldWidth = kGaugeWidth;
    float upWidth = 0.f;
    if (!atMax) {
        heldWidth = span > 0 && heldPart > 0 ? kGaugeWidth * static_cast<float>(heldPart) / static_cast<float>(span)
                                             : 0.f;
        upWidth = span > 0 && progress < span ? kGaugeWidth * static_cast<float>(progress) / static_cast<float>(span)
                                              : kGaugeWidth;
    }
    setBar(held, heldWidth);
    setBar(gained, upWidth);
    return span - progress;
}

void showSkillIcon(engine::CCSprite* icon, const MasterSkillData& skill)
{
    if (icon) {
        iconpictures::setWholePicture(icon, iconpictures::format(kSkillIcon, skill.bg_color));
        icon->setVisible(true);
    }
}

void showLearnedSkill(engine::CCSprite* icon, CCBScenePartsMessageText* sentence, const MasterSkillData& skill,
                      const char* key)
{
    showSkillIcon(icon, skill);
    if (sentence) {
        sentence->close();
        sentence->append(skill.skill_name.c_str(), engine::ccYELLOW, kMTFontSizeS);
        sentence->append(CCLocalizedString(key, ""), engine::ccWHITE, kMTFontSizeS);
        sentence->setVisible(true);
    }
}

DialogObj* createInfoDialog(CCBSceneLayer* scene, const char* key)
{
    DialogObj* dialog = DialogObj::dialogWithFrameNode(scene, 1);
    dialog->setDelegate(scene);
    dialog->setPosition(engine::CCPoint(160, 240));
    dialog->addItemString(CCLocalizedString(key, ""), engine::kCCTextAlignmentLeft, 0, engine::ccWHITE, "info_1");
    DialogCustomBtnSeting button[] = {{"OK", "ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    scene->addChild(dialog, INT_MAX);
    return dialog;
}

engine::CCLabelBMFont* labelAt(engine::CCNode* column, int tag)
{
    return column ? dynamic_cast<engine::CCLabelBMFont*>(column->getChildByTag(tag)) : nullptr;
}

std::string printInt(const char* format, int value)
{
    char out[32];
    std::snprintf(out, sizeof out, format, value);
    return out;
}

void setText(engine::CCLabelBMFont* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

void setShown(engine::CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace powerup_result
