#pragma once
// A clipping node: its children show only where the stencil node is drawn. Nothing is
// clipped headless; the stencil (usually a draw node with a filled rectangle) is kept and
// runs with the clipping node so tests can read it.

#include "engine/core/CCNode.h"

namespace engine {

class CCClippingNode : public CCNode {
public:
    CCClippingNode() = default;
    ~CCClippingNode() override;
    static CCClippingNode* create();
    static CCClippingNode* create(CCNode* stencil);
    bool init() override;
    virtual bool init(CCNode* stencil);

    CCNode* getStencil() const { return m_pStencil; }
    void setStencil(CCNode* stencil);
    float getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(float threshold) { m_fAlphaThreshold = threshold; }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    CCNode* m_pStencil = nullptr;
    float m_fAlphaThreshold = 1.f;
    bool m_bInverted = false;
};

} // namespace engine
