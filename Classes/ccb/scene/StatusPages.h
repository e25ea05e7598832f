#pragma once
// What the monster status page and the album page share: their bound scene-file nodes by
// member name, the paged panel (description, skills, properties, then resistance pages of
// eight lines) with its dots and arrows, and the texts of the kind's icons, leader skill,
// properties and skills.

#include <map>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

#include "data/MasterMonsterData.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLayer;
class CCNode;
class CCObject;
}
class CCBSceneLayer;
class CCScrollLayer;
class CCScrollLayerDelegate;
class SpriteButtonDelegate;
struct MasterMonsterData;

namespace status_pages {

constexpr int kPanelTag = -99;
constexpr int kLeftArrow = 1000;
constexpr int kRightArrow = 1001;
constexpr int kLinesPerPage = 8;
constexpr int kMaxPages = 7;
constexpr float kGaugeWidth = 205.f;

// The scene-file nodes of a page by member name, each retained while bound.
class Nodes {
public:
    explicit Nodes(std::vector<std::string> names) : m_names(std::move(names)) {}
    ~Nodes();
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;

    // True when the name is one of the page's members (bound, or refused with an error logged
    // for a missing node).
    bool bind(const char* name, engine::CCNode* node);
    engine::CCNode* get(const std::string& name) const;
    template <class T>
    T* as(const std::string& name) const
    {
        return dynamic_cast<T*>(get(name));
    }
    // Each a no-op on a node the scene file lacks.
    void setText(const std::string& name, const std::string& text) const;
    std::string getText(const std::string& name) const;
    void show(const std::string& name, bool visible) const;
    bool isShown(const std::string& name) const;
    void setPosition(const std::string& name, const engine::CCPoint& position) const;
    // The whole picture of the file on a sprite.
    void setPicture(const std::string& name, const std::string& file) const;

private:
    std::vector<std::string> m_names;
    std::map<std::string, engine::CCNode*> m_nodes;
};

// "prefix1" to "prefixN".
std::vector<std::string> numbered(const char* prefix, int count);
std::string text(const char* key);
std::string printInt(const char* format, int value);
std::string formatted(const char* key, int value);

// The texts a page uses for its resistance pages.
struct ResistanceTexts {
    const char* firstName;  // the name of index 0; null: the master-data key 19 as for the others
    const char* suffixes[8];  // by level 0 to 7 (level 1 is never listed)
    const char* oneTitle;     // formatted with 1
    const char* manyTitle;    // formatted with the page number
};

// The listed lines of a resistance record in index order (level 1 never listed); none without
// a record.
std::vector<std::string> resistanceLines(int resistanceId, const ResistanceTexts& texts);

// The message labels of the scene file ("_text_Lv" and the like; "_text_Skill" only when asked).
// True when the name is one of them.
bool bindMessageLabel(CCBSceneLayer* scene, engine::CCObject* target, const char* name, engine::CCNode* node,
                      bool withSkill);
// The caption of both pages: back and rebirth-tree callbacks, the title, back shown, no sort.
void enterCaption(const Nodes& nodes, engine::CCLayer* target, engine::SEL_MenuHandler back,
                  engine::SEL_MenuHandler tree);
// On a 480-point-high screen the dots move 5 points up.
void raisePagingOnShortScreen(const Nodes& nodes);

// The paged panel: the three boards moved into pages, then one resistance page per eight
// lines, the dots laid out, page 1 selected. Null without pages.
CCScrollLayer* buildPanel(const Nodes& nodes, const std::vector<std::string>& lines, const ResistanceTexts& texts,
                          CCScrollLayerDelegate* delegate, int* pageCount);
// The panel under "_ccbPanels" (tag -99) unless one is there; null when it was there already.
CCScrollLayer* ensurePanel(const Nodes& nodes, const std::vector<std::string>& lines, const ResistanceTexts& texts,
                           CCScrollLayerDelegate* delegate, int* pageCount);
void updatePageLayout(const Nodes& nodes, int pageCount);
void updatePageInfo(const Nodes& nodes, int page, int pageCount);
// The arrow's move when the panel is still: true when a move started.
bool moveByArrow(CCScrollLayer* panel, int arrow, int page);
// The scene becomes the delegate of the two arrows, with their user data.
void attachArrows(const Nodes& nodes, SpriteButtonDelegate* delegate);
void detachArrows(const Nodes& nodes);

// The kind's animation under "_ccbNodeCharacterPos" when it has none yet; the animation runs
// slower, which slows the shared scheduler until releaseAnimationTimeScale.
void attachAnimation(const Nodes& nodes, int serialId);
// The scheduler's time scale as it was before the first attachAnimation; a page calls it on exit.
void releaseAnimationTimeScale();
// The type text, the monster-type picture and the rank letter (hidden outside 1 to 8).
void setKindIcons(const Nodes& nodes, const MasterMonsterData& kind, const char* const (&rank)[8]);
// The flavour text and the leader skill.
void setDescription(const Nodes& nodes, const MasterMonsterData& kind, const char* noLeaderKey);
// The named properties from the top, the rest hidden from the bottom.
void setProperties(const Nodes& nodes, const int (&properties)[6], const char* unnamedKey, const char* noneKey);

// "skill_name" of the skill's base ("original_id" followed by "01").
std::string skillBaseName(int skillId);
// "" for a base skill or a name without "+", else the name from its "+" on, with the top-rank
// mark when its rank-up skill does not exist.
std::string skillLevelText(int skillId);
// The slot position of a skill name, with or without a level text.
engine::CCPoint skillSlot(int slot, bool withLevel);
// The skill button's picture (0, 0, 57, 37) as its normal and highlighted background.
void setSkillButtonPicture(engine::CCNode* button, const std::string& file);

} // namespace status_pages
