// Digit arithmetic of the check-digit procedures: last digit, digit sum and the digit sum repeated down to
// one digit. The parameters are wider than int so that products of a digit and a factor from the tax-office
// data never overflow before they get here.
#pragma once

namespace ravlinrules_52_0 {

// The last decimal digit: einerstelle(1234) == 4. Raises std::domain_error "Parameter ist negativ." for
// a negative argument, as do the two functions below.
int einerstelle(long long zahl);
// The sum of the decimal digits: quersumme(1234) == 10.
int quersumme(long long zahl);
// The digit sum taken again until one digit remains: iterierteQuersumme(1234) == 1, iterierteQuersumme(0) == 0.
int iterierteQuersumme(long long zahl);

} // namespace ravlinrules_52_0
