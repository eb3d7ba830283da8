// The two lookup tables of the formal-error catalogue and the loader that fills them from a JSON text.
// The process-wide tables live in Fehlerkatalog; the loader takes any text and any tables, so that every
// way a catalogue can be defective is testable.
#pragma once

#include <map>
#include <string>

namespace ravlinrules_52_0 {

// Predefined field-type error id to message, for one error key. An id of -1
// (ERRORKEY_VERWENDET_KEINE_FEHLERIDS) is the only entry when present and answers every id.
using FehlerIdZuFehlertextMap = std::map<int, std::string>;

struct FehlertextTabellen {
    // Runtime formal-error id to its translated message.
    std::map<int, std::string> runtimeFehlertexte;
    // Error key to its predefined-type messages.
    std::map<std::string, FehlerIdZuFehlertextMap> vordefinierteFehlertexte;
};

// Empties `tabellen`, reads `katalogJson` and stores every entry's translated message: entries with a
// "feldTypVordefiniertFehlerId" under their key and id (also when they carry a "runtimeFormalError" too),
// entries with only a "runtimeFormalError" under that id, entries with neither are skipped. Raises
// std::runtime_error "Fehler beim Initialisieren der Fehlertexte: " + the reason for unreadable JSON, a
// missing or malformed member, a duplicate id, a -1 beside other ids of its key, or a runtime-entry count
// other than 88; `tabellen` is then left as far as it got. A text nested more than 64 levels deep is refused
// before it is parsed (the parser recurses per level; the catalogue itself has three).
void ladeFehlertexte(const std::string& katalogJson, FehlertextTabellen& tabellen);

} // namespace ravlinrules_52_0
