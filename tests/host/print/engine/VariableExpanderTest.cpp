/*
 * Expands placeholders through a lookup into a map and compares the results, then checks that
 * runaway expansion ends in a TemplateError. Values found are expanded in turn, so self-reference
 * and layered references can multiply the work. The three bombs each strain something else: the
 * number of look-ups, the size of the result and the amount of text read.
 */
#include "host/print/engine/VariableExpander.h"

#include "host/print/engine/EngineError.h"

#include <gtest/gtest.h>

#include <map>

namespace tovi::print2::engine {
namespace {

// The returned function refers to the map, so the map must outlive it; the tests keep theirs in
// named locals.
VariableLookup lookupIn(const std::map<std::string, std::string>& variables)
{
    return [&variables](const std::string& name, std::string& value) {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return false;
        }
        value = found->second;
        return true;
    };
}

TEST(VariableExpander, Table)
{
    const std::map<std::string, std::string> variables = {
        {"a", "A"}, {"nested", "<${a}>"}, {"page", "Seite \\${n}"}, {"blank", " "}};
    // A value is expanded again: ${nested} gives <${a}> and then <A>. A backslash before the
    // placeholder is dropped and the rest stays as text, also within a value. An unclosed
    // placeholder is kept, while an unknown or empty name gives nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"x${a}y", "xAy"},
        {"${nested}${nested}", "<A><A>"},
        {"${unknown}|", "|"},
        {"${page}", "Seite ${n}"},
        {"\\${a}", "${a}"},
        {"${a", "${a"},
        {"${blank}", " "},
        {"${}", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(expandVariables(text, lookupIn(variables)), expected) << text;
    }
}

TEST(VariableExpander, RefusesSelfReference)
{
    // Each expansion of loop brings up loop again, so without a limit it would not end.
    const std::map<std::string, std::string> variables = {{"loop", "x${loop}"}};
    EXPECT_THROW(expandVariables("${loop}", lookupIn(variables)), TemplateError);
}

TEST(VariableExpander, RefusesExpansionBombs)
{
    const auto hundredTimes = [](const std::string& name) {
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += "${" + name + "}";
        }
        return text;
    };
    // A million look-ups of an empty variable: too much work, although the result stays empty.
    const std::map<std::string, std::string> emptyLeaves = {
        {"leaf", ""}, {"a", hundredTimes("leaf")}, {"b", hundredTimes("a")}, {"c", hundredTimes("b")}};
    EXPECT_THROW(expandVariables("${c}", lookupIn(emptyLeaves)), TemplateError);

    // Few look-ups, but a result of 40 MB.
    const std::map<std::string, std::string> growing = {
        {"leaf", std::string(4096, 'x')}, {"a", hundredTimes("leaf")}, {"b", hundredTimes("a")}};
    // 100 * 100 * 4096 bytes make about 40 MB after some ten thousand look-ups.
    EXPECT_THROW(expandVariables("${b}", lookupIn(growing)), TemplateError);

    // Few look-ups and an empty result, but each one reads a name of 64 KB.
    const std::map<std::string, std::string> longNames = {{"long", "${" + std::string(65536, 'n') + "}"}};
    std::string thousandTimes;
    for (int i = 0; i < 1000; ++i) {
        thousandTimes += "${long}";
    }
    // 1000 * 65536 bytes of names are about 65 MB to read.
    EXPECT_THROW(expandVariables(thousandTimes, lookupIn(longNames)), TemplateError);
}

} // namespace
} // namespace tovi::print2::engine
