// The formal-error catalogue loaded on first use: the two lookup tables, filled from a JSON text the first
// time a lookup asks for a non-zero id. A failed load raises from that lookup and is tried again, from empty
// tables, by the next one; once loaded, the tables are only read.
//
//   Fehlerkatalog& katalog = fehlerkatalog();      // the process-wide catalogue over the embedded text
//   katalog.getRuntimeText(76)                     // "Der Wert des Feldes '$<fieldName>$' darf kein ..."
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "rules/errors/FehlertextTabellen.h"

namespace ravlinrules_52_0 {

class Fehlerkatalog {
public:
    // `quelle` yields the catalogue's JSON text; it is called once per load attempt.
    explicit Fehlerkatalog(std::function<std::string()> quelle);

    Fehlerkatalog(const Fehlerkatalog&) = delete;
    Fehlerkatalog& operator=(const Fehlerkatalog&) = delete;

    // The message of a runtime formal-error id; "" for 0 without loading. Raises std::runtime_error
    // "Unbekannte fehlerId '<id>'\n" for an id the catalogue does not hold.
    std::string getRuntimeText(int fehlerId);
    // The message of a predefined-type error; "" for 0 without loading. A key holding id -1 answers every
    // id. Raises std::runtime_error "Unbekannte Kombination aus errorKey '<key>' und fehlerId '<id>'\n" when
    // the key or the id is missing.
    std::string getVordefiniertenText(const std::string& errorKey, int fehlerId);

    bool isGeladen() const { return geladen.load(std::memory_order_acquire); }

private:
    const FehlertextTabellen& geladeneTabellen();

    std::function<std::string()> quelle;
    std::mutex ladeMutex;
    std::atomic<bool> geladen{false};
    FehlertextTabellen tabellen;
};

// The JSON text of the catalogue embedded in the library.
std::string eingebetteterFehlerkatalog();

// The process-wide catalogue over the embedded text, built on first use (so a lookup from another file's
// load-time initialiser finds it ready).
Fehlerkatalog& fehlerkatalog();

} // namespace ravlinrules_52_0
