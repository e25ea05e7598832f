#pragma once
// The PvP menus' lists of large buttons: one row read and placed, and the list laid out with
// its content height in the 292.8-point view, scrolled to the top, its scroll bar bound.

#include "engine/base/CCGeometry.h"
#include "engine/extensions/CCControl.h"

class CCBObjButtonXL;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
namespace engine {
class CCScrollViewDelegate;
}

namespace pvpmenu {

constexpr float kViewHeight = 292.8f;
constexpr float kRowStep = 64.f;

// Null when the button file cannot be read.
CCBObjButtonXL* addRow(CCBScenePartsCommonListView* list, engine::CCObject* target,
                       engine::SEL_CCControlHandler handler, const char* captionKey, const char* icon,
                       const engine::CCPoint& position, int tag);
void layOut(CCBScenePartsCommonListView* list, CCBScrollbarObj* bar, engine::CCScrollViewDelegate* delegate,
            float contentHeight);

} // namespace pvpmenu
