/*
 * Turns each reported result into an Ergebnis record at the end of one vector. The three public
 * add methods differ only in the kind number they pass to the private add, which rebuilds the
 * identifier from its path, indices and USB, so a record does not refer to the reporter's object.
 */
#include "rules/eval/data/ErgebnisFacade.h"

#include "rules/eval/identifiers/IIdentifier.h"

namespace ravlinrules_52_0 {

void ErgebnisFacade::addErgebnisArt2(const std::string& pruefung, const std::string& errorKey,
                                     const IIdentifier& identifier, const std::string& text)
{
    add(2, pruefung, errorKey, identifier, text);
}

void ErgebnisFacade::addErgebnisArt1(const std::string& pruefung, const std::string& errorKey,
                                     const IIdentifier& identifier, const std::string& text)
{
    add(1, pruefung, errorKey, identifier, text);
}

void ErgebnisFacade::addErgebnisArt0(const std::string& pruefung, const std::string& errorKey,
                                     const IIdentifier& identifier, const std::string& text)
{
    add(0, pruefung, errorKey, identifier, text);
}

// Goes through the virtual overload, so a subclass that overrides the filtered count changes this
// one too.
int ErgebnisFacade::getAnzahl() { return getAnzahl(std::string()); }

int ErgebnisFacade::getAnzahl(const std::string&) { return static_cast<int>(ergebnisse.size()); }

void ErgebnisFacade::add(int art, const std::string& pruefung, const std::string& errorKey,
                         const IIdentifier& identifier, const std::string& text)
{
    // The values follow the field order of Ergebnis, not the parameter order; swapping two of the
    // strings would still compile.
    ergebnisse.push_back(Ergebnis{errorKey, art, pruefung, text,
                                  RtInternalIdentifier(identifier.getName(), identifier.getIndices(),
                                                       identifier.getUsb())});
}

} // namespace ravlinrules_52_0
