#pragma once
// What the rebirth rows bind for their lists: the monster's icon holder and five material
// holders with their counts, plus the plus sign and tree mark of a route row or the cost of a
// base-selection row. The rows bind no press handler.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "engine/base/CCGeometry.h"

struct BoundMember;

namespace engine {
class CCLabelBMFont;
class CCNode;
class CCSprite;
}

class TransmigrationMaterialRow : public CCBScenePartsListButton {
public:
    static constexpr int kMaterials = 5;

    ~TransmigrationMaterialRow() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    std::vector<BoundMember> boundMembers();

    engine::CCNode* _ccbThumbnail = nullptr;  // members, retained
    engine::CCNode* _ccbMaterial[kMaterials] = {};
    engine::CCLabelBMFont* _ccbCount[kMaterials] = {};
};

// A route of the rebirth tree; the detail press reaches the delegate at once.
class TransmigrationRouteRow : public TransmigrationMaterialRow {
public:
    ~TransmigrationRouteRow() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void pressedButtonDetail(engine::CCObject* sender, unsigned int controlEvent);

    std::vector<BoundMember> boundMembers();

    engine::CCSprite* _ccbPlus = nullptr;
    engine::CCSprite* _ccbTreeSprite = nullptr;
};

// A base to choose, with the route's cost.
class TransmigrationBaseRow : public TransmigrationMaterialRow {
public:
    static constexpr int kBlinkTag = 77;

    ~TransmigrationBaseRow() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // Notes the count labels' colour, opacity and visibility as the scene file left them.
    void keepCountLook();
    // Stops the count label's blink and gives it back the kept look.
    void restoreCountLook(int slot);

    std::vector<BoundMember> boundMembers();

    engine::CCLabelBMFont* _ccbCost = nullptr;

private:
    struct Look {
        engine::ccColor3B color{255, 255, 255};
        engine::GLubyte opacity = 255;
        bool visible = true;
    };
    Look m_countLook[kMaterials];
};

namespace transmigration_rows {

// Puts the node (none: nothing) into the holder under the tag, removing an earlier child of
// that tag first.
void replaceChild(engine::CCNode* holder, engine::CCNode* node, int z, int tag);

}  // namespace transmigration_rows
