// The second base of the catalogue lookup, and the error keys that checks report together with their
// messages. The keys are compile-time constants, so a load-time initialiser of any file can read them.
//
//   meldeFormalenFehler(formaleFehlerKeys::stringZuLang, text, kontext);
#pragma once

namespace ravlinrules_52_0 {

// Holds no constants itself: the keys stand in the namespace below, so code can read them without
// deriving from this class.
class IFormaleFehlerConstants {
public:
    // Virtual, so deleting a DefaultFehlerLookup through a pointer to this base runs the derived
    // destructor.
    virtual ~IFormaleFehlerConstants() = default;
};

// Each constant's name is its text. "formalePruefung" is no error key but the check name under which
// formal errors are reported; "testIDNummer" makes a formal check return 2 instead of 1;
// "pflichtFeldPruefung" and "pflichtFeldNichtVorhanden" are defined for rule code only.
namespace formaleFehlerKeys {

// As inline variables the keys are one object each in the whole program, however many sources
// include this header. They are arrays with a terminating zero, so sizeof datumFalsch is 12 for 11
// letters. Compare them as std::string, since == on two arrays compares addresses. Fehlerkatalog
// finds a key by its exact bytes: a text changed here but not in the catalogue still compiles and
// shows up as a std::runtime_error from getVordefiniertenText when a non-zero id is looked up.
inline constexpr char datumFalsch[] = "datumFalsch";
inline constexpr char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";
inline constexpr char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
// The year is just part of the key's text; nothing in this header compares a date with it.
inline constexpr char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
inline constexpr char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
inline constexpr char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";
inline constexpr char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";
inline constexpr char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
inline constexpr char datumFormatFalsch[] = "datumFormatFalsch";
inline constexpr char falscheAnzahlIndices[] = "falscheAnzahlIndices";
inline constexpr char feldJaFalsch[] = "feldJaFalsch";
inline constexpr char feldJaNeinFalsch[] = "feldJaNeinFalsch";
inline constexpr char feldLeer[] = "feldLeer";
inline constexpr char feldUnbekannt[] = "feldUnbekannt";
inline constexpr char fuehrendesBlank[] = "fuehrendesBlank";
inline constexpr char uniqueIndex[] = "uniqueIndex";
inline constexpr char keinUsbAngegeben[] = "keinUsbAngegeben";
inline constexpr char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";
inline constexpr char zuKleineKontextnummer[] = "zuKleineKontextnummer";
inline constexpr char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
inline constexpr char zuKleineLfdNummer[] = "zuKleineLfdNummer";
inline constexpr char nachfolgendesBlank[] = "nachfolgendesBlank";
inline constexpr char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
// An English key among German ones; the text is matched as it stands, so translating it would make
// it a different key.
inline constexpr char mandatoryField[] = "mandatoryField";
inline constexpr char solitaryIndex[] = "solitaryIndex";
inline constexpr char stringFalschesMuster[] = "stringFalschesMuster";
inline constexpr char stringMitNewline[] = "stringMitNewline";
inline constexpr char stringZuKurz[] = "stringZuKurz";
inline constexpr char stringZuLang[] = "stringZuLang";
inline constexpr char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
inline constexpr char zuGrosserUsb[] = "zuGrosserUsb";
inline constexpr char zuKleinerUsb[] = "zuKleinerUsb";
inline constexpr char wertZuLang[] = "wertZuLang";
inline constexpr char zahlMitPlus[] = "zahlMitPlus";
// Separate from zahlMitPlus: the catalogue lookup by key has no fallback from one key to a related
// one.
inline constexpr char zahlMitVorzeichen[] = "zahlMitVorzeichen";
inline constexpr char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
inline constexpr char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
inline constexpr char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
inline constexpr char zahlIstNull[] = "zahlIstNull";
inline constexpr char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
inline constexpr char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
// Spelled with a small v after "Zu", unlike the capitals in zahlZuGross or zahlZuLang; the lookup
// distinguishes case, so the catalogue and rule code need the same spelling.
inline constexpr char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
inline constexpr char zahlZuGross[] = "zahlZuGross";
inline constexpr char zahlZuKlein[] = "zahlZuKlein";
inline constexpr char zahlZuKurz[] = "zahlZuKurz";
inline constexpr char zahlZuLang[] = "zahlZuLang";
inline constexpr char zuGrosseZeile[] = "zuGrosseZeile";
inline constexpr char zuKleineZeile[] = "zuKleineZeile";
// It has the same type as the error keys, so the compiler does not object when it is passed where
// a key is expected.
inline constexpr char formalePruefung[] = "formalePruefung";
inline constexpr char pflichtFeldNichtVorhanden[] = "pflichtFeldNichtVorhanden";
inline constexpr char pflichtFeldPruefung[] = "pflichtFeldPruefung";
inline constexpr char stelligkeitZuLang[] = "stelligkeitZuLang";
// The id IDNR_TESTNUMMER (705) is reported under this key.
inline constexpr char testIDNummer[] = "testIDNummer";
inline constexpr char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";
// Both date keys can hold the shared id DATUM_UNGUELTIG (401) with a text of their own, because
// the loader checks for duplicate ids within one key only.
inline constexpr char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";
inline constexpr char ungueltigesEinheitswertAktenzeichen[] = "ungueltigesEinheitswertAktenzeichen";
inline constexpr char ungueltigesLaenderkuerzel[] = "ungueltigesLaenderkuerzel";
inline constexpr char ungueltigesStrafAktenzeichen[] = "ungueltigesStrafAktenzeichen";
inline constexpr char ungueltigeBIC[] = "ungueltigeBIC";
inline constexpr char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
inline constexpr char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
inline constexpr char ungueltigeDeutscheUStIDNr[] = "ungueltigeDeutscheUStIDNr";
inline constexpr char ungueltigeEmail[] = "ungueltigeEmail";
inline constexpr char ungueltigeIBAN[] = "ungueltigeIBAN";
// Begins with the whole text of ungueltigeIBAN, so a comparison by prefix would confuse the two;
// the catalogue's map compares complete keys.
inline constexpr char ungueltigeIBANinternational[] = "ungueltigeIBANinternational";
inline constexpr char ungueltigeIDNummer[] = "ungueltigeIDNummer";
inline constexpr char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
inline constexpr char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
inline constexpr char ungueltigeWirtschaftsIdentifikationsnummer[] = "ungueltigeWirtschaftsIdentifikationsnummer";
// Differs from the key above by the final U alone, so here too just a comparison of the complete
// text tells them apart.
inline constexpr char ungueltigeWirtschaftsIdentifikationsnummerU[] = "ungueltigeWirtschaftsIdentifikationsnummerU";
inline constexpr char wertNurLeerzeichen[] = "wertNurLeerzeichen";
// The one key that starts with a capital letter; writing it with a small z would give a key that
// the case-sensitive lookup treats as another one.
inline constexpr char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";

} // namespace formaleFehlerKeys

} // namespace ravlinrules_52_0
