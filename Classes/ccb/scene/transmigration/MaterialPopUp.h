#pragma once
// The material pop-up of the rebirth screens: prepared hidden for the frame height, opened on
// a material's kind and closed again.

class CCBScenePartsPopItemStatus;
class CCBScenePartsPopItemStatusDelegate;

namespace material_popup {

// The delegate set, disabled and hidden; 44 points lower at frame height 480, 28 at 512.
void prepare(CCBScenePartsPopItemStatus* pop, CCBScenePartsPopItemStatusDelegate* delegate);
void open(CCBScenePartsPopItemStatus* pop, int monsterId, int inventoryId);
void close(CCBScenePartsPopItemStatus* pop);

} // namespace material_popup
