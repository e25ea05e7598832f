#pragma once
// A dialog button as scenes describe it: its title (a text key or a literal such as "OK")
// and its name, the one that reaches pressedDialogButtonName. The custom form also names the
// button's scene file (its look); the plain form has the standard look.

#include <string>

#define DIALOG_BUTTON_STANDARD_FILE "interface/dialog/CCBDialogBtnObj.ccbi"

// The scene files of the strong and the blue button looks.
constexpr const char* kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
constexpr const char* kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";

struct DialogBtnSeting {
    std::string title;
    std::string name;
};

struct DialogCustomBtnSeting {
    std::string title;
    std::string name;
    std::string file;
};
