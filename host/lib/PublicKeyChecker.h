// The host's public-key check (factory 6): accepts a key whose bytes form one DER-encoded ASN.1 SEQUENCE
// (as a SubjectPublicKeyInfo does) that fills the bytes exactly.
//
//   check("\x30\x03\x02\x01\x05") == 0;   check("") == kUngueltigerSchluessel
#pragma once

#include "host/iface/IPublicKeyChecker.h"

#include <string>

namespace tovi::host {

class PublicKeyChecker : public plugin2::iface::IPublicKeyChecker {
public:
    // The stand-in host's error number for a rejected key.
    static constexpr int kUngueltigerSchluessel = 610101001;

    int check(const std::string& key) override;
};

} // namespace tovi::host
