// VAT identification numbers of any listed country: shape, lengths, special characters, national check.
#include "rules/verifier/UStIdNrVerifier.h"

#include <gtest/gtest.h>

#include "tests/rules/verifier/VerifierFaelle.h"

namespace ravlinrules_52_0 {
namespace {

using testing::pruefeVerifierFaelle;

// Checks VAT numbers in stages with their own ids: 901 for wrong characters or country letters,
// 902 for a German number part that is not nine characters long, 903 and 904 for a foreign one
// that is too short or too long, 905 for a failed national check. An earlier stage hides a later
// one, so a value meant for a late stage has to be well-formed for the earlier ones. A country
// without a validator also ends in 905, not in success.
TEST(UStIdNrVerifierTest, ShapeAndLengths)
{
    pruefeVerifierFaelle(UStIdNrVerifier(), {
        {"DE136695976", 0, "valid German number"},
        {"de136695976", 901, "lower-case country letters"},
        {"De136695976", 901, "lower-case second letter"},
        {"D136695976", 901, "one letter"},
        {"", 901, "empty"},
        {"DE13669597\xc3\xa4", 901, "non-ASCII letter"},
        {"DE136-695976", 901, "'-' in the number"},
        {"DE 136695976", 901, "blank"},
        {"DE13669597\xff", 901, "invalid UTF-8"},
        {"DE", 902, "German number part empty"},
        {"DE13669597", 902, "German number part of eight"},
        {"DE1366959760", 902, "German number part of ten"},
        {"AT", 903, "foreign number part empty"},
        {"ATU100", 903, "foreign number part of four"},
        {"ATU1005650700000", 904, "foreign number part of thirteen"},
        {"ATU10056", 905, "foreign number part of five reaches the national check"},
    });
}

TEST(UStIdNrVerifierTest, NationalCheck)
{
    // The same digits pass under EL and fail under GR, so the prefix must not be translated from
    // one to the other.
    pruefeVerifierFaelle(UStIdNrVerifier(), {
        {"ATU10056507", 0, "Austria"},
        {"EL094144093", 0, "Greece under EL"},
        {"GR094144093", 905, "GR is no VAT country code"},
        {"CH123456789", 905, "no validator for CH"},
        {"XI123456782", 0, "Northern Ireland"},
        {"GBGD001", 0, "British government department"},
        {"SE556188840401", 0, "twelve characters"},
        {"DE136695978", 905, "wrong German check digit"},
        {"DE012345679", 905, "German leading zero"},
        {"ESa1234567D", 905, "lower-case letter passes the shape, not the national check"},
    });
}

TEST(UStIdNrVerifierTest, OnlyDutchNumbersMayHoldPlusAndStar)
{
    // "+" and "*" get through the shape stage, where "-" gives 901, and are turned down only with
    // 905. The German row has nine characters after DE so that 902 does not hide this.
    pruefeVerifierFaelle(UStIdNrVerifier(), {
        {"NL123456782B01", 0, "Dutch number"},
        {"NLABCDEFGHI+73", 0, "Dutch number with '+'"},
        {"NLABCDEFGHI*70", 0, "Dutch number with '*'"},
        {"NL123456782B+5", 905, "Dutch suffix '+5' is no number"},
        {"ATU1005650+", 905, "'+' outside the Netherlands"},
        {"FR*3404833048", 905, "'*' outside the Netherlands"},
        {"DE13669597+", 905, "'+' in a German number of nine"},
        {"CH12345+", 905, "'+' for a country without validator"},
    });
}

} // namespace
} // namespace ravlinrules_52_0
