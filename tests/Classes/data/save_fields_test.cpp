#include <gtest/gtest.h>

#include <string>

#include "data/SaveDataJson.h"

namespace {

struct Record {
    int zeta = 0;
    int alpha = 0;
    int again = 0;  // a second field of the key "alpha"
    std::string mid;
    bool flag = false;
};

const savejson::Fields<Record>& fields()
{
    using R = Record;
    // Out of key order, with one key twice: of one key the later field is written.
    static const savejson::Fields<R> table = {
        SAVE_FIELD(zeta, 1u),
        SAVE_FIELD(alpha, 1u),
        SAVE_FIELD(mid, 1u),
        savejson::Field<R>("alpha", &R::again, 2u),
        SAVE_FIELD(flag, 1u),
    };
    return table;
}

std::string text(const picojson::object& entry) { return picojson::value(entry).serialize(); }

TEST(SaveFieldsTest, AnEmptyEntryIsWrittenAsAFilledOneAndReadBack)
{
    Record r;
    r.zeta = 26;
    r.alpha = 1;
    r.again = 2;
    r.mid = "m";
    r.flag = true;
    const struct {
        unsigned uses;
        const char* written;
    } cases[] = {
        {~0u, R"({"alpha":2,"flag":1,"mid":"m","zeta":26})"},
        {1u, R"({"alpha":1,"flag":1,"mid":"m","zeta":26})"},
        {2u, R"({"alpha":2})"},
    };
    for (const auto& c : cases) {
        picojson::object empty;
        savejson::writeFields(r, fields(), empty, c.uses);
        EXPECT_EQ(text(empty), c.written) << c.uses;
        picojson::object filled{{"other", picojson::value(true)}, {"zeta", picojson::value(0.0)}};
        savejson::writeFields(r, fields(), filled, c.uses);
        filled.erase("other");
        if (!(c.uses & 1u)) {
            filled.erase("zeta");
        }
        EXPECT_EQ(text(filled), c.written) << c.uses;

        Record back;
        back.again = -1;
        savejson::readFields(empty, back, fields(), c.uses);
        EXPECT_EQ(back.zeta, c.uses & 1u ? 26 : 0) << c.uses;
        EXPECT_EQ(back.alpha, c.uses & 1u ? (c.uses & 2u ? 2 : 1) : 0) << c.uses;
        EXPECT_EQ(back.again, c.uses & 2u ? 2 : -1) << c.uses;  // both fields read the one key
        EXPECT_EQ(back.mid, c.uses & 1u ? "m" : "") << c.uses;
        EXPECT_EQ(back.flag, (c.uses & 1u) != 0) << c.uses;
    }
}

} // namespace
