#include "host/lib/PublicKeyChecker.h"

#include <gtest/gtest.h>

#include <string>

using tovi::host::PublicKeyChecker;

namespace {

TEST(PublicKeyCheckerTest, AcceptsExactlyOneDerSequence) {
    struct Case {
        std::string key;
        bool valid;
    };
    std::string longForm = std::string("\x30\x81\x80", 3) + std::string(128, '\x05');
    const Case cases[] = {
        {std::string("\x30\x03\x02\x01\x05", 5), true},
        {longForm, true},
        {"", false},
        {std::string("\x30\x00", 2), false},                 // empty sequence
        {std::string("\x30\x04\x02\x01\x05", 5), false},     // length beyond the bytes
        {std::string("\x30\x02\x02\x01\x05", 5), false},     // bytes beyond the length
        {std::string("\x31\x03\x02\x01\x05", 5), false},     // a SET, not a SEQUENCE
        {std::string("\x30\x80\x02\x01\x05\x00\x00", 7), false},  // indefinite length
        {std::string("\x30\x85\x01\x00\x00\x00\x00", 7), false},  // five length bytes
        {std::string("\x30\x82\x01", 3), false},             // truncated length
        {"MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", false},  // Base64 text, not decoded bytes
    };
    PublicKeyChecker checker;
    for (const Case& c : cases) {
        EXPECT_EQ(checker.check(c.key), c.valid ? 0 : PublicKeyChecker::kUngueltigerSchluessel) << c.key.size();
    }
}

} // namespace
