#pragma once
// One mail with its sender (types 2 and 3 carry one).

#include <cstdint>
#include <string>

#include "common/GuestUserData.h"

struct MailData {
    int type = 0;
    std::string text;
    int64_t time = 0;  // Unix seconds
    std::string mail_id;
    GuestUserData user;
    int newmail = 0;
    int reward = 0;
    int protect = 0;
};
