#pragma once
// The monster album's page: one kind at a level, its values beside the kind's maxima, the
// skills with the levels that release them, the leader skill, the properties and the
// resistances in the status page's paged panel. It sends nothing and has no actions.

#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scene/StatusPages.h"
#include "data/MasterMonsterData.h"

namespace engine {
class CCDictionary;
}

class CCBSceneLibrary : public CCBSceneIconList, public CCScrollLayerDelegate {
public:
    CCBSceneLibrary();
    ~CCBSceneLibrary() override = default;
    CREATE_FUNC(CCBSceneLibrary);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onApplicationResume() override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSkill1(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(0); }
    void pressedSkill2(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(1); }
    void pressedSkill3(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(2); }
    void pressedSkill4(engine::CCObject*, engine::CCControlEvent) { pressedSkillButton(3); }
    void pressedSkillButton(int slot);
    void pressedTransmigrationTree(engine::CCObject* sender);

    void refresh();
    const status_pages::Nodes& getNodes() const { return m_nodes; }
    CCScrollLayer* getPanel() const { return m_panel; }
    int getCurrentPage() const { return m_currentPage; }

private:
    const engine::CCDictionary* parameter() const;
    void chooseMonster();
    void refreshSkills();
    void pressedCaptionBack(engine::CCObject* sender);

    status_pages::Nodes m_nodes;
    int m_inventoryId = -1;
    int m_serialId = 0;
    int m_level = 1;
    int m_maxLevel = 0;
    int m_step = 0;
    bool m_known = false;  // the kind has a master record
    std::string m_name;
    MasterMonsterData m_kind;
    int m_skills[4] = {};
    int m_releaseLevels[4] = {};
    int m_properties[6] = {};
    int m_resistanceId = 0;
    CCScrollLayer* m_panel = nullptr;  // a child of "_ccbPanels"
    int m_pageCount = 3;
    int m_currentPage = 0;
    bool m_fromTree = false;
};

CCB_DECLARE_LOADER(CCBSceneLibraryLoader, CCBSceneLibrary, engine::CCLayerLoader);
