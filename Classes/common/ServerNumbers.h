#pragma once
// Sums and differences of the numbers a server reply carries (gold, gems, friend points,
// experience, counts): computed in 64 bits and kept in the game's range, so that no reply
// can wrap a balance or drive a count below zero.

#include <cstdint>
#include <limits>

class ServerNumbers {
public:
    static constexpr int kGoldCap = 9999999;
    static constexpr int kFriendPointCap = 10000;
    static constexpr int64_t kIntMin = std::numeric_limits<int>::min();
    static constexpr int64_t kIntMax = std::numeric_limits<int>::max();

    // v kept between low and high (and always in the int range).
    static int clamp(int64_t v, int64_t low = kIntMin, int64_t high = kIntMax);
    // a + b and a - b, kept between low and high.
    static int sum(int64_t a, int64_t b, int64_t low = kIntMin, int64_t high = kIntMax);
    static int difference(int64_t a, int64_t b, int64_t low = kIntMin, int64_t high = kIntMax);
    // What is left of a count: a - b, never below 0.
    static int left(int64_t a, int64_t b) { return difference(a, b, 0); }
    // A balance after a grant: a negative grant is refused (the balance stays as it is), and
    // the sum stops at the cap without taking away what the balance already held above it.
    static int grant(int balance, int64_t amount, int64_t cap = kIntMax);
    // A balance after a payment: never below 0; a negative price takes nothing (nor gives).
    static int pay(int balance, int64_t price) { return price <= 0 ? balance : difference(balance, price, 0); }
};
