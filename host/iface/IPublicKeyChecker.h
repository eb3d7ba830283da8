// The host's check of a public key (factory 6); the caller deletes it after one check.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IPublicKeyChecker {
public:
    virtual ~IPublicKeyChecker() = default;

    // `key` holds the decoded key bytes. Returns 0 for a valid key, else the host error number.
    virtual int check(const std::string& key) = 0;
};

} // namespace tovi::plugin2::iface
