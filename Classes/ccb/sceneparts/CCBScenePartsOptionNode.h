#pragma once
// The options panel as the battle scenes make it.

#include <string>

#include "sprite/OptionNode.h"

class CCBScenePartsOptionNode : public OptionNode {
public:
    CCBScenePartsOptionNode() = default;
    ~CCBScenePartsOptionNode() override = default;
    static CCBScenePartsOptionNode* create()
    {
        auto* node = new CCBScenePartsOptionNode();
        node->autorelease();
        return node;
    }

    void pressedDialogButtonName(const std::string& name) override
    {
        const std::string copy = name;
        OptionNode::pressedDialogButtonName(copy);
    }
};
