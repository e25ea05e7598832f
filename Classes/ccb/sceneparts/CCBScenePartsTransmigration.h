#pragma once
// The rebirth result panel: the kind the base becomes, at level 1 with its
// level-1 values.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationPanels.h"

class CCBScenePartsTransmigrationDelegate {
public:
    virtual ~CCBScenePartsTransmigrationDelegate() = default;
};

class CCBScenePartsTransmigration : public TransmigrationResultPanel {
public:
    CCBScenePartsTransmigration() = default;
    ~CCBScenePartsTransmigration() override = default;
    CREATE_FUNC(CCBScenePartsTransmigration);

    using DialogItemBaseObj::initWithNode;
    // The monster id is the kind the base becomes; the lists are the skills shown
    // (button order), offered to inherit, of the base and of the materials.
    bool initWithNode(engine::CCNode* dialog, const std::string& itemId, int monsterId, const std::vector<int>& shown,
                      const std::vector<int>& offered, const std::vector<int>& base, const std::vector<int>& material,
                      int gold);

    CCBScenePartsTransmigrationDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCBScenePartsTransmigrationDelegate* delegate) { m_delegate = delegate; }

private:
    CCBScenePartsTransmigrationDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationLoader, CCBScenePartsTransmigration, engine::CCNodeLoader);
