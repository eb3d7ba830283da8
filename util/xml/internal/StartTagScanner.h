// Watches the bytes handed to the parser for start tags that would cost it far more memory than their
// size: the parser keeps every attribute of a start tag until the tag ends, so a tag of a million
// attributes takes dozens of times its bytes. One pass over each chunk, mostly memchr, tracking tags,
// quoted attribute values, comments, CDATA sections, processing instructions and declarations.
//
//   <a x="1" y='>'>    one start tag with two attributes (a quoted ">" does not end it)
//   <!-- <a b=c> -->   no start tag
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util::xml::internal {

class StartTagScanner {
public:
    static constexpr std::size_t kMaxStartTagBytes = std::size_t(1) << 20;
    static constexpr std::size_t kMaxAttributes = 10000;

    // Scans the next `length` bytes of the document; returns how many of them may go to the parser:
    // all, or those before the byte at which a start tag broke a limit. The scanner then holds the
    // violation and takes no further bytes.
    std::size_t scan(const char* data, std::size_t length);

    bool hasViolation() const { return !violation.empty(); }
    // The text of the broken limit; empty while none is broken.
    const std::string& getViolation() const { return violation; }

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

    State state = State::Text;
    // Bytes of the current start tag so far, and its "=" outside quoted values.
    std::size_t tagBytes = 0;
    std::size_t attributes = 0;
    char quote = 0;
    // After "<!": the opening ("--" or "[CDATA[") the bytes so far match, and how many of them.
    const char* bangOpening = nullptr;
    std::size_t bangMatched = 0;
    // How many of the bytes just before are the repeated byte of an end marker ("--" of "-->").
    std::size_t run = 0;
    std::string violation;
};

} // namespace tovi::util::xml::internal
