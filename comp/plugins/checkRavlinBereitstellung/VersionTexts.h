// The plug-in's version texts. The product and file versions sit in the module's read-only data behind
// the markers "§TOVIVERSIONPROD=" and "§TOVIVERSIONFILE=", where release tools find them.
#pragma once

namespace tovi::ravlinbereitstellung {

inline constexpr char kProductVersionLiteral[] = "§TOVIVERSIONPROD=42, 1, 4, 0";
inline constexpr char kFileVersionLiteral[] = "§TOVIVERSIONFILE=2025, 42, 1, 4";

// The text behind the first '=' of `literal`: versionBehindMarker(kProductVersionLiteral) is "42, 1, 4, 0".
constexpr const char* versionBehindMarker(const char* literal) {
    while (*literal != '=') {
        ++literal;
    }
    return literal + 1;
}

} // namespace tovi::ravlinbereitstellung
