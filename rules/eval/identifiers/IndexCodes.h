// Reserved index values shared by identifiers, templates and iterations. Real indices count from 1;
// 0 and the negative values below are never instance numbers.
#pragma once

#include <array>
#include <cstdint>

namespace ravlinrules_52_0 {

namespace IndexCode {
constexpr std::int32_t None = -2;           // no USB, no index; the field key omits its "@" part
constexpr std::int32_t Wildcard = 0;        // matches any index or USB in pattern identifiers
constexpr std::int32_t Current = -1;        // the index of the current iteration ("e")
constexpr std::int32_t WholeGroup = -4;     // all instances of the layer
constexpr std::int32_t NotFound = -5;       // no instance carries the requested index-field value
constexpr std::int32_t TemplateGroup = -6;  // the group of the current template, resolved to -4
constexpr std::int32_t Reserved = -7;       // produced and read by nothing
} // namespace IndexCode

// All codes in one table, in their customary order.
constexpr std::array<std::int32_t, 7> kIndexCodes = {
    IndexCode::None,     IndexCode::Wildcard,      IndexCode::Current,  IndexCode::WholeGroup,
    IndexCode::NotFound, IndexCode::TemplateGroup, IndexCode::Reserved,
};

} // namespace ravlinrules_52_0
