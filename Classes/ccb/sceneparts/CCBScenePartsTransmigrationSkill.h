#pragma once
// The skill-rebirth result panel: the owned monster after the rebirth, its
// level halved in the level-down case and its values recomputed at that level.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationPanels.h"

class CCBScenePartsTransmigrationSkillDelegate {
public:
    virtual ~CCBScenePartsTransmigrationSkillDelegate() = default;
};

class CCBScenePartsTransmigrationSkill : public TransmigrationResultPanel {
public:
    CCBScenePartsTransmigrationSkill() = default;
    ~CCBScenePartsTransmigrationSkill() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkill);

    using DialogItemBaseObj::initWithNode;
    bool initWithNode(engine::CCNode* dialog, const std::string& itemId, int inventoryId, const std::vector<int>& shown,
                      const std::vector<int>& offered, const std::vector<int>& base, const std::vector<int>& material,
                      int gold);

    void completedAnimationSequenceNamed(const char* name) override
    {
        CCBSceneHandler::completedAnimationSequenceNamed(name);
    }

    CCBScenePartsTransmigrationSkillDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCBScenePartsTransmigrationSkillDelegate* delegate) { m_delegate = delegate; }

private:
    CCBScenePartsTransmigrationSkillDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillLoader, CCBScenePartsTransmigrationSkill, engine::CCNodeLoader);
