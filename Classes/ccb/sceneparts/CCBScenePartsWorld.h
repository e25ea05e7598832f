#pragma once
// A group node of the quest world map that passes its colour and opacity on to its children,
// so a timeline can tint or fade a whole world picture at once.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"

struct BoundMember;

namespace engine {
class CCSprite;
}

class CCBScenePartsWorld : public engine::CCNode,
                           public engine::CCBMemberVariableAssigner,
                           public engine::CCRGBAProtocol {
public:
    CCBScenePartsWorld() = default;
    ~CCBScenePartsWorld() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsWorld)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }

    // Stored, and passed to every child that takes colour and opacity.
    void setColor(const engine::ccColor3B& color) override;
    void setOpacity(engine::GLubyte opacity) override;
    const engine::ccColor3B& getColor() const override { return m_color; }
    engine::GLubyte getOpacity() const override { return m_opacity; }
    const engine::ccColor3B& getDisplayedColor() const override { return kBlack; }
    engine::GLubyte getDisplayedOpacity() const override { return 0; }
    bool isCascadeColorEnabled() const override { return false; }
    void setCascadeColorEnabled(bool) override {}
    void updateDisplayedColor(const engine::ccColor3B&) override {}
    bool isCascadeOpacityEnabled() const override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedOpacity(engine::GLubyte) override {}

    engine::CCNode* getCenterPoint() const { return m_ccbCenterPoint; }
    engine::CCSprite* getBgNode() const { return _ccbBg; }

private:
    static const engine::ccColor3B kBlack;

    engine::ccColor3B m_color{0, 0, 0};
    engine::GLubyte m_opacity = 0;
    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbCenterPoint = nullptr;  // retained
    engine::CCSprite* _ccbBg = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsWorldLoader, CCBScenePartsWorld, engine::CCNodeLoader);
