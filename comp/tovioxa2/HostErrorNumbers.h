// The host's error numbers that the framework and the plug-in return; 0 means success.
#pragma once

#include <cstdint>

namespace tovi::oxa2 {

using HostErrorNumber = std::int32_t;

constexpr HostErrorNumber kOk = 0;
constexpr HostErrorNumber kDruckFehlgeschlagen = 610001001;
constexpr HostErrorNumber kKeineAuswahllisten = 610001008;
constexpr HostErrorNumber kObjektFehlt = 610001032;               // no receiver record, checker or iterator
constexpr HostErrorNumber kBufaUngueltig = 610001038;             // invalid tax-office number or no Land for it
constexpr HostErrorNumber kDatenartversionUnpassend = 610001044;
constexpr HostErrorNumber kSchluesselKeinBase64 = 610001048;
constexpr HostErrorNumber kLandeskuerzelUngueltig = 610001528;
constexpr HostErrorNumber kNichtAngeboten = 610001863;            // operation not offered by the service
constexpr HostErrorNumber kEmpfaengerFehlerhaft = 610001869;
constexpr HostErrorNumber kXmlNichtLesbar = 610301006;
constexpr HostErrorNumber kAnhangUnzulaessig = 610301106;         // forbidden element, content/reference mix
constexpr HostErrorNumber kAnhangFehlerhaft = 610301107;          // element missing or malformed
constexpr HostErrorNumber kZuVieleNutzdatenbloecke = 610301110;
constexpr HostErrorNumber kZuVieleNutzdatenbloeckeMehrfach = 610301115;
constexpr HostErrorNumber kDatenartNichtUnterstuetzt = 610301111;
constexpr HostErrorNumber kZuVieleAnhaenge = 610301190;
constexpr HostErrorNumber kAnhangZuGross = 610301191;
constexpr HostErrorNumber kAnhaengeZuGross = 610301192;
constexpr HostErrorNumber kReferenzierteDateiZuKlein = 610301193;

} // namespace tovi::oxa2
