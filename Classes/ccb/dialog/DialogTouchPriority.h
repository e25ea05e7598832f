#pragma once
// Touch priorities of dialogs: a dialog's controls come first, then its background, which
// takes every other touch ahead of the scene's menus (-128).

constexpr int kDialogControlTouchPriority = -130;
constexpr int kDialogBackTouchPriority = -129;
