/*
 * Checks the settings store, which keeps texts under names and reads them back as text or as
 * yes/no. The getters return 0 on success and an error number otherwise, and the value comes back
 * through a reference that stays untouched when the name is not set.
 */
#include "host/lib/Einstellungen.h"

#include <gtest/gtest.h>

using tovi::host::Einstellungen;

namespace {

TEST(EinstellungenTest, ReadsTextsAndLeavesTheOutputAloneWhenAbsent) {
    Einstellungen settings;
    settings.set("druckvorlage", "<?xml version=\"1.0\"?><toviprint/>");
    std::string value = "unchanged";
    EXPECT_EQ(settings.getString("druckvorlage", value), 0);
    EXPECT_EQ(value, "<?xml version=\"1.0\"?><toviprint/>");
    value = "unchanged";
    // Names are case-sensitive, so the capital D makes this another, unset name.
    EXPECT_EQ(settings.getString("Druckvorlage", value), Einstellungen::kNichtGesetzt);
    EXPECT_EQ(value, "unchanged");
    settings.remove("druckvorlage");
    EXPECT_EQ(settings.getString("druckvorlage", value), Einstellungen::kNichtGesetzt);
}

TEST(EinstellungenTest, ReadsYesNoValues) {
    struct Case {
        const char* text;
        int result;
        bool value;
    };
    // "ja" and the empty text are refused. Their rows expect true because that is the value set
    // before the call, while the rows with false show a real write.
    const Case cases[] = {
        {"true", 0, true},  {"1", 0, true},  {"false", 0, false},
        {"0", 0, false},    {"ja", Einstellungen::kKeinJaNein, true}, {"", Einstellungen::kKeinJaNein, true},
    };
    Einstellungen settings;
    for (const Case& c : cases) {
        settings.set("trace", c.text);
        bool value = true;
        EXPECT_EQ(settings.getBool("trace", value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    settings.clear();
    bool value = false;
    EXPECT_EQ(settings.getBool("trace", value), Einstellungen::kNichtGesetzt);
}

} // namespace
