/*
 * Checks how a declared XML encoding is compared with the expected one, and how text is converted
 * between UTF-8 and UTF-16. The handler tests call XMLDecl directly, with no parser running, and
 * then read the state it left behind. The conversion tests make a transcoder by name and cover the
 * round trip, explicit lengths and the failure modes.
 */
#include "util/xml/WrongEncodingException.h"
#include "util/xml/internal/Transcoding.h"
#include "util/xml/internal/XmlEncodingHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tovi::util::xml::internal {
namespace {

class EncodingCheck : public ::testing::Test {
protected:
    TranscoderHolder utf8 = makeTranscoder("UTF-8");
};

TEST_F(EncodingCheck, AcceptsTheExpectedEncodingInAnySpelling)
{
    for (const XMLCh* declared : {u"UTF-8", u"utf-8", u" UTF-8 "}) {
        XmlEncodingHandler handler("UTF-8", utf8);
        EXPECT_NO_THROW(handler.XMLDecl(u"1.0", declared, u"", u""));
        EXPECT_TRUE(handler.isEncodingDeclared());
    }
    // The expected name may differ in case and carry white space too: the tab and line feed around
    // it cause no refusal.
    XmlEncodingHandler padded("\tutf-8\n", utf8);
    EXPECT_NO_THROW(padded.XMLDecl(u"1.0", u"UTF-8", u"", u""));
}

TEST_F(EncodingCheck, RefusesAnotherEncodingNamingBoth)
{
    XmlEncodingHandler handler("UTF-8", utf8);
    try {
        handler.XMLDecl(u"1.0", u"ISO-8859-15", u"", u"");
        ADD_FAILURE();
    } catch (const WrongEncodingException& e) {
        EXPECT_STREQ(e.what(), "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\"");
    }
}

TEST_F(EncodingCheck, UndeclaredOrUnexpectedLeavesUtf8)
{
    XmlEncodingHandler undeclared("UTF-8", utf8);
    undeclared.XMLDecl(u"1.0", u"", u"", u"");
    EXPECT_FALSE(undeclared.isEncodingDeclared());
    EXPECT_EQ(undeclared.getDeclaredEncoding(), "UTF-8");

    // No encoding is demanded here, so a differing declaration passes; it counts as declared, yet
    // the reported name stays UTF-8.
    XmlEncodingHandler unchecked("", utf8);
    unchecked.XMLDecl(u"1.0", u"ISO-8859-15", u"", u"");
    EXPECT_TRUE(unchecked.isEncodingDeclared());
    EXPECT_EQ(unchecked.getDeclaredEncoding(), "UTF-8");

    XmlEncodingHandler checked("iso-8859-15", utf8);
    checked.XMLDecl(u"1.0", u"ISO-8859-15", u"", u"");
    // The name comes back as the declaration spells it, not in the lower case given as expected.
    EXPECT_EQ(checked.getDeclaredEncoding(), "ISO-8859-15");
}

TEST(Transcoding, ConvertsBothWays)
{
    const TranscoderHolder utf8 = makeTranscoder("UTF-8");
    ASSERT_TRUE(utf8);
    // The literal is split because 'e' is a hex digit and would otherwise extend the escape before
    // it.
    const std::string text = "Stra\xC3\x9F" "e \xE2\x82\xAC";
    const Utf16Buffer wide = transcodeFromUtf8(text, utf8);
    EXPECT_EQ(std::u16string(wide.get()), u"Straße €");
    EXPECT_EQ(transcodeToUtf8(wide.get(), utf8, TranscodeFailure::Throw), text);
    // The length counts UTF-16 units, so 4 ends just before the sharp s; -1 reads up to the
    // terminating zero.
    EXPECT_EQ(transcodeToUtf8(wide.get(), 4, utf8, TranscodeFailure::Throw), "Stra");
    EXPECT_EQ(transcodeToUtf8(nullptr, -1, utf8, TranscodeFailure::Throw), "");
    EXPECT_EQ(transcodeToUtf8(u"", -1, utf8, TranscodeFailure::Throw), "");
    EXPECT_EQ(transcodeToUtf8(wide.get(), 0, utf8, TranscodeFailure::Throw), "");
    EXPECT_FALSE(makeTranscoder("NO-SUCH-ENCODING"));
}

TEST(Transcoding, FailureModes)
{
    const TranscoderHolder ascii = makeTranscoder("US-ASCII");
    ASSERT_TRUE(ascii);
    EXPECT_EQ(transcodeToUtf8(u"Straße", -1, ascii, TranscodeFailure::AsciiFallback), "Stra?e");
    // Five units take in the sharp s, which ASCII cannot hold and which becomes one '?'.
    EXPECT_EQ(transcodeToUtf8(u"Straße", 5, ascii, TranscodeFailure::AsciiFallback), "Stra?");
    EXPECT_EQ(transcodeToUtf8(u"Straße", -1, ascii, TranscodeFailure::Empty), "");
    try {
        transcodeToUtf8(u"Straße", -1, ascii, TranscodeFailure::Throw);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transkodieren von Unicode: \"", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("\" Fehlercode: "), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tovi::util::xml::internal
