#pragma once
// A page of up to eight resistance texts on a board under a title
// ("interface/sceneparts/CCBScenePartsResistance.ccbi"); the board's children tagged 0..7 are
// the text labels.

#include <string>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsResistance : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kLabelCount = 8;

    CCBScenePartsResistance() = default;
    ~CCBScenePartsResistance() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsResistance)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setTitle(const char* title);
    // Hides the eight labels, then shows the texts in order on labels 0, 1, ...; texts beyond
    // the eighth are not shown.
    void setResistance(const std::vector<std::string>& texts);

    engine::CCSprite* getBoard() const { return _ccbBoardResistance; }
    engine::CCLabelBMFont* getTitleLabel() const { return _ccbLabelTitle; }

private:
    std::vector<BoundMember> boundMembers();

    engine::CCSprite* _ccbBoardResistance = nullptr;  // retained
    engine::CCLabelBMFont* _ccbLabelTitle = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsResistanceLoader, CCBScenePartsResistance, engine::CCNodeLoader);
