// The check-digit procedures of tax numbers. Each takes the 13-digit data form, the check digit read from it
// and the procedure's factors (and summands); digit i of the value is weighted with factor i. A value with
// fewer digits than the procedure weighs, or with a non-digit among them, is never valid.
#pragma once

#include <string>
#include <vector>

namespace ravlinrules_52_0 {

// Weighted sum S; expected digit 0 when S mod 11 is 0, else 11 - S mod 11 (an expected 10 never matches).
bool pruefeElferVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);
// Runs over the summands: S += iterierteQuersumme(einerstelle(summand + digit) * factor); expected digit
// (10 - S mod 10) mod 10. Raises std::runtime_error when there are more summands than factors.
bool pruefeZweierVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                           const std::vector<int>& summanden);
// Each product above 9 counts as its last digit plus one; expected digit (10 - S mod 10) mod 10.
bool pruefeModifiziertesElferVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);
// Weighted sum S; valid when S mod 11 equals the check digit.
bool pruefeElferVerfahrenNRW(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);

} // namespace ravlinrules_52_0
