// Builds provision data sets for the tests: a payload header, attachments and a reply key, each replaceable.
#pragma once

#include <string>
#include <vector>

namespace tovi::testing {

// A Base64 text of `alphabetBytes` characters, in lines of 76 as mail programs write it.
std::string base64Content(std::size_t alphabetBytes);

// One attachment with the given sub-elements (raw XML, inserted as they are).
std::string anhang(const std::string& elemente);
// An attachment that passes: checked for viruses, "Normalisiert" as the data type needs, inline content.
std::string inlineAnhang(const std::string& normalisiert = "false", const std::string& inhalt = "TWFu");
// An attachment that passes by reference to a file of `groesse` bytes.
std::string referenzAnhang(const std::string& groesse);

// A public key that the host's checker accepts (a DER SEQUENCE), in Base64 over two lines.
extern const char* const kGueltigerSchluessel;

struct DatensatzTeile {
    std::string header = "<NutzdatenTicket>1</NutzdatenTicket><Empfaenger id=\"L\">CS</Empfaenger>"
                         "<Zusatz><Info>Bescheid</Info></Zusatz>";
    std::vector<std::string> anhaenge;
    // Empty: no reply key element at all.
    std::string schluessel = kGueltigerSchluessel;
    // Raw XML after the first payload block, such as further blocks.
    std::string weitereBloecke;
    std::string deklaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
};

std::string datensatz(const DatensatzTeile& teile);

} // namespace tovi::testing
