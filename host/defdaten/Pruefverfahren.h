// A check-digit procedure as the stand-in data holds it: its name, factors and summands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/verifier/Pruefziffernverfahren.h"

namespace tovi::host {

class Pruefverfahren : public ravlinrules_52_0::Pruefziffernverfahren {
public:
    Pruefverfahren(std::string name, std::vector<int> faktoren, std::vector<int> summanden = {})
        : name(std::move(name)), faktorListe(std::move(faktoren)), summandListe(std::move(summanden)) {}

    std::string bezeichnung() const override { return name; }
    std::vector<int> faktoren() const override { return faktorListe; }
    std::vector<int> summanden() const override { return summandListe; }

private:
    std::string name;
    std::vector<int> faktorListe;
    std::vector<int> summandListe;
};

} // namespace tovi::host
