#pragma once
// Colour and opacity protocol. Nodes that implement it pass their displayed colour and
// opacity down to children that implement it too, when cascading is on.

#include "engine/base/CCGeometry.h"
#include "engine/base/KindCast.h"
#include "engine/core/CCNode.h"

namespace engine {

class CCRGBAProtocol {
public:
    virtual ~CCRGBAProtocol() = default;
    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor() const = 0;
    virtual const ccColor3B& getDisplayedColor() const = 0;
    virtual GLubyte getDisplayedOpacity() const = 0;
    virtual GLubyte getOpacity() const = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }
    virtual bool isCascadeColorEnabled() const = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual void updateDisplayedColor(const ccColor3B& parentColor) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual void updateDisplayedOpacity(GLubyte parentOpacity) = 0;
};

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;
};

// The shared implementation: a node (or layer) with colour, opacity and cascading.
template <class Base>
class RGBAImpl : public Base, public CCRGBAProtocol {
public:
    void setColor(const ccColor3B& color) override
    {
        m_realColor = color;
        m_displayedColor = color;
        ccColor3B parent = ccWHITE;
        if (auto* p = kindCast<CCRGBAProtocol>(this->getParent()); p && p->isCascadeColorEnabled()) {
            parent = p->getDisplayedColor();
        }
        updateDisplayedColor(parent);
    }
    const ccColor3B& getColor() const override { return m_realColor; }
    const ccColor3B& getDisplayedColor() const override { return m_displayedColor; }
    GLubyte getOpacity() const override { return m_realOpacity; }
    GLubyte getDisplayedOpacity() const override { return m_displayedOpacity; }
    void setOpacity(GLubyte opacity) override
    {
        m_realOpacity = opacity;
        m_displayedOpacity = opacity;
        GLubyte parent = 255;
        if (auto* p = kindCast<CCRGBAProtocol>(this->getParent()); p && p->isCascadeOpacityEnabled()) {
            parent = p->getDisplayedOpacity();
        }
        updateDisplayedOpacity(parent);
    }
    bool isCascadeColorEnabled() const override { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) override { m_cascadeColor = enabled; }
    bool isCascadeOpacityEnabled() const override { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) override { m_cascadeOpacity = enabled; }
    void updateDisplayedColor(const ccColor3B& parentColor) override
    {
        m_displayedColor.r = static_cast<GLubyte>(m_realColor.r * parentColor.r / 255);
        m_displayedColor.g = static_cast<GLubyte>(m_realColor.g * parentColor.g / 255);
        m_displayedColor.b = static_cast<GLubyte>(m_realColor.b * parentColor.b / 255);
        if (m_cascadeColor) {
            forEachRGBAChild([&](CCRGBAProtocol* c) { c->updateDisplayedColor(m_displayedColor); });
        }
        onDisplayedColorChanged();
    }
    void updateDisplayedOpacity(GLubyte parentOpacity) override
    {
        m_displayedOpacity = static_cast<GLubyte>(m_realOpacity * parentOpacity / 255);
        if (m_cascadeOpacity) {
            forEachRGBAChild([&](CCRGBAProtocol* c) { c->updateDisplayedOpacity(m_displayedOpacity); });
        }
        onDisplayedOpacityChanged();
    }

protected:
    // Subclasses that keep derived state (quads, labels' letters) refresh it here.
    virtual void onDisplayedColorChanged() {}
    virtual void onDisplayedOpacityChanged() {}

    template <class F>
    void forEachRGBAChild(F f)
    {
        if (CCArray* children = this->getChildren()) {
            for (CCObject* o : std::vector<CCObject*>(children->data())) {
                if (auto* c = kindCast<CCRGBAProtocol>(o)) {
                    f(c);
                }
            }
        }
    }

    ccColor3B m_realColor{255, 255, 255};
    ccColor3B m_displayedColor{255, 255, 255};
    GLubyte m_realOpacity = 255;
    GLubyte m_displayedOpacity = 255;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
};

// Compiled once (CCLayer.cpp) rather than in every source that makes a node of a derived class.
extern template class RGBAImpl<CCNode>;

class CCNodeRGBA : public RGBAImpl<CCNode> {
public:
    static CCNodeRGBA* create();
};

} // namespace engine
