// The error ids that the predefined field-type verifiers return: 0 for a valid value, else one id of the
// type's own block of one hundred. The catalogue keys its predefined-type texts by these ids.
#pragma once

namespace ravlinrules_52_0 {

class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    static constexpr int KEIN_FEHLER = 0;
    // Used only inside the catalogue: an error key with one text for every id. No verifier returns it.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

    static constexpr int BIC_FORMAT = 101;
    static constexpr int BIC_LAND = 102;

    static constexpr int BUNDESFINANZAMTSNUMMER_FORMAT = 201;
    static constexpr int BUNDESFINANZAMTSNUMMER_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;

    // Shared by DATUM_MMJJ and DATUM_TTMMJJ.
    static constexpr int DATUM_UNGUELTIG = 401;

    static constexpr int EMAIL_UNGUELTIG = 501;

    static constexpr int IBAN_FORMAT = 601;
    static constexpr int IBAN_LAND = 602;
    static constexpr int IBAN_LAENDERFORMAT = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;

    static constexpr int IDNR_FORMAT = 701;
    static constexpr int IDNR_ZIFFERNHAEUFIGKEIT = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;
    // Valid, but a test number; reported under the key "testIDNummer".
    static constexpr int IDNR_TESTNUMMER = 705;

    static constexpr int LAENDERKUERZEL_UNGUELTIG = 801;

    static constexpr int USTIDNR_FORMAT = 901;
    static constexpr int USTIDNR_DEUTSCH_LAENGE = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_NATIONAL_UNGUELTIG = 905;

    static constexpr int STEUERNUMMER_FORMAT = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT_UNBEKANNT = 1002;
    static constexpr int STEUERNUMMER_BEZIRK_NULL = 1003;
    static constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;

    static constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
    static constexpr int DEUTSCHE_USTIDNR_FORMAT = 1102;
    static constexpr int DEUTSCHE_USTIDNR_PRUEFZIFFER = 1103;

    // The block has no ids 1604 and 1605.
    static constexpr int EWAZ_FORMAT = 1601;
    static constexpr int EWAZ_FINANZAMT_UNBEKANNT = 1602;
    static constexpr int EWAZ_PRUEFZIFFER = 1603;
    static constexpr int EWAZ_FUENFTE_STELLE = 1606;

    static constexpr int WIDNR_FORMAT = 1701;
    static constexpr int WIDNR_PRUEFZIFFER = 1702;

    static constexpr int STRAFAZ_FORMAT = 1801;
    static constexpr int STRAFAZ_PRUEFZIFFER = 1802;

    static constexpr int WIDNRU_FORMAT = 1901;
    static constexpr int WIDNRU_PRUEFZIFFER = 1902;

    static constexpr int IBANINTERNATIONAL_FORMAT = 2001;
    static constexpr int IBANINTERNATIONAL_LAENDERFORMAT = 2002;
    static constexpr int IBANINTERNATIONAL_PRUEFZIFFER = 2003;
};

} // namespace ravlinrules_52_0
