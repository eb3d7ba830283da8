/*
 * Owns one block of compiled PCRE2 code per object: the constructor compiles it, copying
 * duplicates it, moving hands it over and the destructor frees it. A null code marks the
 * moved-from state, which copying and destruction accept.
 */
#include "rules/RegexPattern.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "rules/detail/RegexNative.h"

namespace ravlinrules_52_0 {

namespace {

// Whole-subject matching of UTF-8 text.
constexpr uint32_t ALWAYS_OPTIONS = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

} // namespace

// The fixed options are OR-ed in, so a caller can add options but not switch off the anchoring or
// UTF-8 mode.
RegexPattern::RegexPattern(const std::string& pattern, int options)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* compiled =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      static_cast<uint32_t>(options) | ALWAYS_OPTIONS, &errorCode, &errorOffset, nullptr);
    if (compiled == nullptr) {
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
    code = detail::wrap(compiled);
}

RegexPattern::RegexPattern(const RegexPattern& other) : code(nullptr)
{
    if (other.code != nullptr) {
        pcre2_code* copy = pcre2_code_copy(detail::native(other.code));
        if (copy == nullptr) {
            throw std::bad_alloc();
        }
        code = detail::wrap(copy);
    }
}

RegexPattern::RegexPattern(RegexPattern&& other) noexcept : code(std::exchange(other.code, nullptr)) {}

// The by-value parameter is copied or moved before the body runs, so a failed copy leaves this
// object unchanged. After the swap the parameter's destructor frees the old code.
RegexPattern& RegexPattern::operator=(RegexPattern other) noexcept
{
    std::swap(code, other.code);
    return *this;
}

RegexPattern::~RegexPattern()
{
    if (code != nullptr) {
        pcre2_code_free(detail::native(code));
    }
}

} // namespace ravlinrules_52_0
