#pragma once
// The base of the gacha's scrolled text pages: a layer that holds its items in the bound
// node m_ccbContent, stacked downward from the top, each centred half its height below the
// running y. finishStack sizes the layer to the stack and lifts the content to its top edge.

#include <vector>

#include "ccb/sceneparts/ListColorProtocol.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/core/CCLayer.h"

struct BoundMember;

class GachaTextPage : public ListColorProtocol<engine::CCLayer>, public engine::CCBMemberVariableAssigner {
public:
    ~GachaTextPage() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }

    engine::CCNode* getContent() const { return m_ccbContent; }

protected:
    // Empties the content and starts the stack at the top.
    void startStack();
    // Adds the item (nothing for null) and moves the running y down by its height and the gap.
    void stack(engine::CCNode* item, float gap);
    void finishStack();

    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbContent = nullptr;  // member, retained
    float m_stackY = 0.f;
    float m_stackHeight = 0.f;
};
