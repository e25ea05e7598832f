#pragma once
// A party member's panel on the quest result ("interface/sceneparts/CCBScenePartsButtonMember.ccbi",
// one per member). Members: "_ccbName", "_ccbLevel", "_ccbExp"; per row (Hp, Mp, Atk, Def, Spd,
// Int, Lv) the labels "_ccb<Row>Src" and "_ccb<Row>Dst" and the arrows "_ccb<Row>Up" and
// "_ccb<Row>Down"; the thumbnail holder "_ccbThumbnail", the experience gauge "_ccbGauge", the
// holder of the skill message lines "_ccbSkillList" and the frame "_ccbFrame".
//
// Its timelines ("SceneExp", "SceneParam", "SceneStatus", "SceneSkill", "SceneLevelUpIn",
// "SceneLevelUp", "SceneLevelUpOut") report their end to the delegate the show call named.

#include <string>
#include <utility>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"
#include "engine/base/CCGeometry.h"

class CCBGaugeBarObj;
namespace engine {
class CCLabelTTF;
}

class CCBScenePartsButtonMember : public TimelineHandlerNode {
public:
    enum Row { kRowHp, kRowMp, kRowAtk, kRowDef, kRowSpd, kRowInt, kRowLv, kRowCount };
    static const char* const kFile;
    static const char* const kSkillIcon;   // "images/layout/icon_tokugi_%d.png"
    static constexpr float kSkillLineGap = 13.f;
    static constexpr float kPlainFadeSeconds = 0.5f;
    static const engine::ccColor3B kMaxLevelColour;
    static const int kThumbnailTag = 10;

    // One line of skill messages: its parts side by side, after the type icon of the skill
    // colour (0: a plain message, without icon, that fades in).
    struct SkillMessageLine {
        int skillIcon = 0;
        std::vector<std::pair<std::string, engine::ccColor3B>> parts;
    };

    CCBScenePartsButtonMember() = default;
    ~CCBScenePartsButtonMember() override;
    CREATE_FUNC(CCBScenePartsButtonMember);
    // A panel read from its file; null when the file has none.
    static CCBScenePartsButtonMember* readObjFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // What the scene keeps on the panel.
    void setInventoryId(int id) { m_inventoryId = id; }
    int getInventoryId() const { return m_inventoryId; }
    // The real maximum level, which the level texts compare against.
    void setMaxLevel(int level) { m_maxLevel = level; }
    int getMaxLevel() const { return m_maxLevel; }
    void setGrowthValue(float value) { m_growthValue = value; }
    float getGrowthValue() const { return m_growthValue; }
    void setBeforeExp(int exp) { m_beforeExp = exp; }
    int getBeforeExp() const { return m_beforeExp; }
    // Skill slots 0 to 3; other slots are ignored (and read as 0).
    void setSkill(int slot, int skillId, int state);
    int getSkillId(int slot) const;
    int getSkillState(int slot) const;

    void setName(const std::string& name);
    // "%d", or "CCBSCENEPARTSBUTTONMEMBER_172_0" at the maximum level.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    void setExp(int exp);
    int getExp() const { return m_exp; }

    void setHpSrc(int value) { setSrc(kRowHp, value); }
    void setMpSrc(int value) { setSrc(kRowMp, value); }
    void setAtkSrc(int value) { setSrc(kRowAtk, value); }
    void setDefSrc(int value) { setSrc(kRowDef, value); }
    void setSpdSrc(int value) { setSrc(kRowSpd, value); }
    void setIntSrc(int value) { setSrc(kRowInt, value); }
    void setHpDst(int value) { setDst(kRowHp, value); }
    void setMpDst(int value) { setDst(kRowMp, value); }
    void setAtkDst(int value) { setDst(kRowAtk, value); }
    void setDefDst(int value) { setDst(kRowDef, value); }
    void setSpdDst(int value) { setDst(kRowSpd, value); }
    void setIntDst(int value) { setDst(kRowInt, value); }
    // "%d", or "CCBSCENEPARTSBUTTONMEMBER_303_0" (coloured) / "_334_0" at the maximum level.
    void setLvSrc(int level);
    void setLvDst(int level);
    int getSrc(Row row) const { return m_src[row]; }
    int getDst(Row row) const { return m_dst[row]; }

    // Equal values hide the after value and both arrows; a rise shows the up arrow, a fall
    // the down arrow (each with the after value).
    void setHpDisplay() { setDisplay(kRowHp); }
    void setMpDisplay() { setDisplay(kRowMp); }
    void setAtkDisplay() { setDisplay(kRowAtk); }
    void setDefDisplay() { setDisplay(kRowDef); }
    void setSpdDisplay() { setDisplay(kRowSpd); }
    void setIntDisplay() { setDisplay(kRowInt); }
    void setLvDisplay() { setDisplay(kRowLv); }

    // Play their timeline; its end goes to the delegate (none: to nobody).
    void showExp(engine::CCBAnimationManagerDelegate* delegate) { show("SceneExp", delegate); }
    void showParam(engine::CCBAnimationManagerDelegate* delegate) { show("SceneParam", delegate); }
    void showStatus(engine::CCBAnimationManagerDelegate* delegate) { show("SceneStatus", delegate); }
    void showSkill(engine::CCBAnimationManagerDelegate* delegate) { show("SceneSkill", delegate); }
    void showLevelUpIn(engine::CCBAnimationManagerDelegate* delegate) { show("SceneLevelUpIn", delegate); }
    void showLevelUp(engine::CCBAnimationManagerDelegate* delegate) { show("SceneLevelUp", delegate); }
    // Only when the last timeline that ended was "SceneLevelUpIn".
    void showLevelUpOut();
    const std::string& getLastCompletedTimeline() const { return m_lastCompleted; }

    // The skill lines the scene wrote, shown by showSkillMessages one below the other.
    void addSkillMessageLine(const SkillMessageLine& line) { m_skillLines.push_back(line); }
    const std::vector<SkillMessageLine>& getSkillMessageLines() const { return m_skillLines; }
    // Lays the lines out in the skill list; nothing without a delegate.
    void showSkillMessages(engine::CCBAnimationManagerDelegate* delegate);

    // The member's monster icon in the thumbnail holder, in its own or its fallen look.
    void setThumbnail() { showThumbnail(false); }
    void setThumbnailDead() { showThumbnail(true); }
    // The frame's size (the panel's own without a frame).
    engine::CCSize getPartsSize() const;

    // Stops the running timeline (without reporting its end) and the gauge where they stand.
    void stopAllAnimations();

    CCBGaugeBarObj* getGauge() const { return m_gauge; }
    engine::CCLabelTTF* getNameLabel() const { return m_name; }
    engine::CCLabelTTF* getLevelLabel() const { return m_levelLabel; }
    engine::CCLabelTTF* getExpLabel() const { return m_expLabel; }
    engine::CCLabelTTF* getSrcLabel(Row row) const { return m_srcLabels[row]; }
    engine::CCLabelTTF* getDstLabel(Row row) const { return m_dstLabels[row]; }
    engine::CCNode* getUpArrow(Row row) const { return m_up[row]; }
    engine::CCNode* getDownArrow(Row row) const { return m_down[row]; }
    engine::CCNode* getThumbnailHolder() const { return m_thumbnail; }
    engine::CCNode* getSkillList() const { return m_skillList; }

private:
    void setSrc(Row row, int value);
    void setDst(Row row, int value);
    void setDisplay(Row row);
    void show(const char* timeline, engine::CCBAnimationManagerDelegate* delegate);
    void showThumbnail(bool fallen);
    bool isMaxLevel(int level) const;
    // A level at or above the maximum compares as the maximum.
    int levelValue(int level) const;
    BoundMembers boundMembers();

    int m_inventoryId = -1;
    int m_maxLevel = 0;
    float m_growthValue = 0.f;
    int m_beforeExp = 0;
    int m_skillIds[4] = {0, 0, 0, 0};
    int m_skillStates[4] = {0, 0, 0, 0};
    int m_level = 0;
    int m_exp = 0;
    int m_src[kRowCount] = {};
    int m_dst[kRowCount] = {};
    std::vector<SkillMessageLine> m_skillLines;
    engine::CCBAnimationManagerDelegate* m_timelineDelegate = nullptr;  // not retained
    std::string m_lastCompleted;
    engine::ccColor3B m_lvSrcColour{255, 255, 255};  // the file's colour of the level before
    bool m_lvSrcColourKept = false;

    engine::CCLabelTTF* m_name = nullptr;  // members, retained
    engine::CCLabelTTF* m_levelLabel = nullptr;
    engine::CCLabelTTF* m_expLabel = nullptr;
    engine::CCLabelTTF* m_srcLabels[kRowCount] = {};
    engine::CCLabelTTF* m_dstLabels[kRowCount] = {};
    engine::CCNode* m_up[kRowCount] = {};
    engine::CCNode* m_down[kRowCount] = {};
    engine::CCNode* m_thumbnail = nullptr;
    CCBGaugeBarObj* m_gauge = nullptr;
    engine::CCNode* m_skillList = nullptr;
    engine::CCNode* m_frame = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMemberLoader, CCBScenePartsButtonMember, engine::CCNodeLoader);
