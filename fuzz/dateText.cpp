// Feeds hostile texts to the date and time readers and formatters. The text is read as a date with its time,
// as the compact transmission form, and used as a format pattern. Only the documented errors may come out:
// boost::bad_lexical_cast from reading, boost::numeric::bad_numeric_cast for years beyond every count.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>

#include "util/ToviDate.h"

namespace {

void calculate(tovi::util::ToviDate date)
{
    try {
        (void)date.millisecondCount();
        (void)(date - tovi::util::ToviDate("01.01.2000"));
        date.add(0, 0, 1, 0, 0, 0, 1);
        date.subtract(1, 1, 1, 1, 1, 1, 1);
        (void)date.dayOfYear();
    } catch (const boost::numeric::bad_numeric_cast&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        const tovi::util::ToviDate date(text);
        (void)date.format("%c %D %r %X");
        calculate(date);
    } catch (const boost::bad_lexical_cast&) {
    }

    tovi::util::ToviDate compact("01.01.2000");
    if (tovi::util::parseToviDate(text, compact)) {
        calculate(compact);
    }

    const tovi::util::ToviDate fixed("04.03.2025 14:05:09");
    (void)fixed.format(text);
    return 0;
}
