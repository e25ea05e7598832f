#include "common/ServerNumbers.h"

#include <algorithm>

int ServerNumbers::clamp(int64_t v, int64_t low, int64_t high)
{
    low = std::max(low, kIntMin);
    high = std::min(high, kIntMax);
    return static_cast<int>(std::min(std::max(v, low), std::max(low, high)));
}

namespace {

// Inputs of any size: kept far inside the 64-bit range before they are added.
int64_t wide(int64_t v)
{
    constexpr int64_t kBound = int64_t{1} << 40;
    return std::min(std::max(v, -kBound), kBound);
}

} // namespace

int ServerNumbers::sum(int64_t a, int64_t b, int64_t low, int64_t high) { return clamp(wide(a) + wide(b), low, high); }

int ServerNumbers::difference(int64_t a, int64_t b, int64_t low, int64_t high)
{
    return clamp(wide(a) - wide(b), low, high);
}

int ServerNumbers::grant(int balance, int64_t amount, int64_t cap)
{
    if (amount <= 0) {
        return balance;
    }
    return clamp(std::max<int64_t>(balance, std::min<int64_t>(int64_t{balance} + wide(amount), cap)));
}
