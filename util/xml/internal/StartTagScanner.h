// Watches the bytes handed to the parser for start tags that would cost it far more memory than their
// size: the parser keeps every attribute of a start tag until the tag ends, so a tag of a million
// attributes takes dozens of times its bytes. It refuses document type declarations, which could
// define entities. One pass over each chunk, mostly memchr, tracking tags, quoted attribute values,
// comments, CDATA sections, processing instructions and declarations.
//
// On the way it records where each start and end tag lies, in document order, so that the reader
// knows the byte range of every element event without asking the parser to count source offsets.
// The record holds only the tags scanned ahead of the parser: the reader takes each one as its event
// arrives.
//
//   <a x="1" y='>'>    one start tag with two attributes (a quoted ">" does not end it)
//   <!-- <a b=c> -->   no start tag
#pragma once

#include "util/xml/internal/TagBounds.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace tovi::util::xml::internal {

class StartTagScanner {
public:
    static constexpr std::size_t kMaxStartTagBytes = std::size_t(1) << 20;
    static constexpr std::size_t kMaxAttributes = 10000;
    static constexpr const char* kDoctypeRefused = "DOCTYPE-Deklarationen sind in den XML-Daten nicht erlaubt";

    // Scans the next `length` bytes of the document; returns how many of them may go to the parser:
    // all, or those before the byte at which a start tag broke a limit. The scanner then holds the
    // violation and takes no further bytes.
    std::size_t scan(const char* data, std::size_t length);

    bool hasViolation() const { return !violation.empty(); }
    // The text of the broken limit; empty while none is broken.
    const std::string& getViolation() const { return violation; }

    // The oldest recorded tag not taken yet, when it is of the kind asked for (`closes`); else none,
    // and the tag stays.
    std::optional<TagBounds> takeTag(bool closes);

private:
    enum class State {
        Text,
        Open,             // after "<"
        Bang,             // after "<!", before it is known what follows
        Comment,
        CData,
        ProcessingInstruction,
        Declaration,
        EndTag,
        StartTag,
        AttributeValue,
    };

    // Moves through one state from `pos`; returns the position after the bytes it consumed.
    std::size_t step(const char* data, std::size_t pos, std::size_t length);
    std::size_t skipTo(const char* data, std::size_t pos, std::size_t length, char end, char repeated,
        std::size_t repeats);
    std::size_t scanStartTag(const char* data, std::size_t pos, std::size_t length);
    std::size_t scanAttributeValue(const char* data, std::size_t pos, std::size_t length);
    std::size_t refuse(std::size_t pos, std::string text);
    void record(std::size_t pos, bool closes) { tags.push_back({tagBegin, offset + pos, closes}); }

    State state = State::Text;
    // Bytes of the current start tag so far, and its "=" outside quoted values.
    std::size_t tagBytes = 0;
    std::size_t attributes = 0;
    char quote = 0;
    // The bytes scanned before the current chunk, and where the current tag's "<" lies.
    std::uint64_t offset = 0;
    std::uint64_t tagBegin = 0;
    // The last byte of the start tag so far, outside quoted values, was "/".
    bool slash = false;
    std::deque<TagBounds> tags;
    // After "<!": the opening ("--", "[CDATA[" or "DOCTYPE") the bytes so far match, and how many of them.
    const char* bangOpening = nullptr;
    std::size_t bangMatched = 0;
    // How many of the bytes just before are the repeated byte of an end marker ("--" of "-->").
    std::size_t run = 0;
    std::string violation;
};

} // namespace tovi::util::xml::internal
