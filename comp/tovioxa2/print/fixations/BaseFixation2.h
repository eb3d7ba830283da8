// The framework's base fixation: fills the standard print variables of a report (signature and
// test-case markers, operating mode, program version and footer, hash code, transfer date and
// time, field variables, debug variables, print mode) from the data set's header, the global
// variables and the template's fixation variables. It also offers the exports that fixations of
// other reports call (tax number, senders, assessment period, document type, taxpayer names, tax
// office, output file name, sub-case).
//
// Log lines go to the host logger; PrintException aborts the print.
#pragma once

#include "comp/tovioxa2/print/fixations/AbsenderFelder.h"
#include "comp/tovioxa2/print/fixations/ISteuernummerKonverter.h"
#include "host/print/FormatFixationExternalClass.h"

#include <map>
#include <string>
#include <vector>

namespace tovi::plugin2::iface {
class IDatensatzInfo;
class IDruckKopf;
class IPrintDaten;
} // namespace tovi::plugin2::iface

namespace tovi::print2::businesslogic {

using plugin2::iface::IPrintDaten;

// Variables and sub-case codes that fixations of other reports use; the base fixation reads none of them.
constexpr const char kVariableAnmeldetyp[] = "export.steuerfall.anmeldetyp";
constexpr const char kVariableAnmeldungszeitraum[] = "export.anmeldungszeitraum";
constexpr const char kVariableSteuernummer[] = "export.steuernummer";
constexpr const char kVariableOrdnungsbegriffErsteSeite[] = "ordnungsbegriff.text.stb_erste_seite_druck";
constexpr const char kVariablePrefixOrdnungsbegriff[] = "prefix.ordnungsbegriff";
constexpr const char kVariableFalseDrucktext[] = "k_false_drucktext";
constexpr const char kVariableFalseKennzahltext[] = "k_false_kennzahltext";
constexpr const char kVariableTrueDrucktext[] = "k_true_drucktext";
constexpr const char kVariableTrueKennzahltext[] = "k_true_kennzahltext";
constexpr const char kUnterfallart56[] = "56";
constexpr const char kUnterfallart57[] = "57";
constexpr const char kUnterfallart58[] = "58";
constexpr const char kUnterfallart64[] = "64";

class BaseFixation2 : public FormatFixationExternalClass {
public:
    BaseFixation2();
    ~BaseFixation2() override;

    // Raises PrintException when the data-set service, the print data or the global variables are missing.
    void evaluate(FormatState& state, const std::vector<std::string>& exportNames, SimplyTypedMap& fixationVariables,
                  SimplyTypedMap& exportVariables) override;

    virtual bool exportSteuernummer(ISteuernummerKonverter& konverter, const std::string& steuernummer,
                                    SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                                    const std::string& targetKey);
    virtual bool exportAbsenderErweitert(FormatState& state, SimplyTypedMap& fixationVariables,
                                         SimplyTypedMap& exportVariables, int block, std::string heading,
                                         int senderKind, std::string idPrefix, AbsenderFeldnamen fields);
    virtual bool exportAbsender(FormatState& state, SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                                int block, const std::string& heading, const AbsenderFelder& ids);
    // Always true; a non-numeric period code raises the conversion error.
    virtual bool exportVeranlagungszeitraum(SimplyTypedMap& exportVariables, const std::string& targetKey,
                                            const std::string& year, const std::string& periodCode);
    // The header's signed flag; raises PrintException without print data.
    virtual bool isSigniert(const IPrintDaten* printDaten);
    virtual void exportDokumenttyp(bool split, bool variant, const std::string& a1, const std::string& a2,
                                   const std::string& b1, const std::string& b2, const std::string& s,
                                   SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables);
    virtual void exportSteuernamen(DataSetServiceToViDataImpl& service, SimplyTypedMap& fixationVariables,
                                   SimplyTypedMap& exportVariables);
    virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globals);
    virtual void exportProgrammversion(const IPrintDaten& printDaten, FormatStateVariables& globals,
                                       SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables);
    virtual void onClientMode(FormatStateVariables& globals);
    virtual void onServerMode(FormatStateVariables& globals);
    // The text before its last comma, commas as dots, blanks removed: "42, 1, 4, 0" -> "42.1.4".
    virtual std::string formatVersion(const std::string& version) const;
    // Drops a leading "check": "checkAbc" -> "Abc".
    virtual std::string stripCheckPrefix(const std::string& name) const;
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap& exportVariables);
    virtual void exportUebermittlungszeitpunkt(const IPrintDaten* printDaten, SimplyTypedMap& exportVariables);
    virtual void exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables, const std::string& namePrefix);
    virtual void exportSigniert(FormatStateVariables& globals, const IPrintDaten* printDaten);
    virtual void exportTestmerker(DataSetServiceToViDataImpl& service, SimplyTypedMap& exportVariables);
    virtual void exportDruckmodus(int printMode, SimplyTypedMap& exportVariables);
    virtual void exportFeldvariablen(FormatState& state, SimplyTypedMap& fixationVariables,
                                     SimplyTypedMap& exportVariables, const std::string& listKey, bool optional);

    void exportAbsenderKurz(FormatState& state, SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                            int block, const std::string& heading, const std::string& nameId,
                            const std::string& strasseId, const std::string& plzId, const std::string& ortId,
                            const std::string& telefonId, const std::string& emailId);
    void exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap& exportVariables);
    // "toviprint.output.filename": leading text, data type, trailing text, "_Preview" for a preview, ".pdf".
    void exportAusgabedateiname(plugin2::iface::IDatensatzInfo& info, const std::string& leading,
                                const std::string& trailing, SimplyTypedMap& exportVariables);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exportVariables);

    // The month's name ("März" for 3); empty for a number outside 1 to 12.
    std::string monthName(int month) const;

private:
    std::map<int, std::string> monthNames;
};

// The print data's header; raises PrintException when the data set's information or its print
// header is missing.
plugin2::iface::IDruckKopf& druckKopfOf(const IPrintDaten& printDaten);

} // namespace tovi::print2::businesslogic
