#pragma once
// The colour and opacity answers of the list views and row containers: the colour and opacity
// set on the list are stored and passed to every child that takes colour, while what the list
// reports as displayed stays fixed (a zero colour shared by the class, opacity 0), and the
// cascade and opacity-modifies-colour switches are off and cannot be turned on.

#include "engine/base/CCArray.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"

template <class Base>
class ListColorProtocol : public Base, public engine::CCRGBAProtocol {
public:
    void setColor(const engine::ccColor3B& color) override
    {
        m_color = color;
        forEachColouredChild([&](engine::CCRGBAProtocol* child) { child->setColor(color); });
    }
    const engine::ccColor3B& getColor() const override { return m_color; }
    void setOpacity(engine::GLubyte opacity) override
    {
        m_opacity = opacity;
        forEachColouredChild([&](engine::CCRGBAProtocol* child) { child->setOpacity(opacity); });
    }
    engine::GLubyte getOpacity() const override { return m_opacity; }

    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() const override { return false; }
    const engine::ccColor3B& getDisplayedColor() const override { return displayedColor(); }
    engine::GLubyte getDisplayedOpacity() const override { return 0; }
    bool isCascadeColorEnabled() const override { return false; }
    void setCascadeColorEnabled(bool) override {}
    void updateDisplayedColor(const engine::ccColor3B&) override {}
    bool isCascadeOpacityEnabled() const override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedOpacity(engine::GLubyte) override {}

private:
    static const engine::ccColor3B& displayedColor()
    {
        static const engine::ccColor3B zero;
        return zero;
    }
    template <class F>
    void forEachColouredChild(F f)
    {
        engine::CCArray* children = this->getChildren();
        if (!children) {
            return;
        }
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* child = dynamic_cast<engine::CCRGBAProtocol*>(children->objectAtIndex(i))) {
                f(child);
            }
        }
    }

    engine::ccColor3B m_color;
    engine::GLubyte m_opacity = 0;
};
