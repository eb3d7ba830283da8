// The length check that string-like formats share: a length below the minimum or above the maximum is
// reported with the catalogue's "stringZuKurz" or "stringZuLang" message.
#pragma once

namespace ravlinrules_52_0 {

class FormalCheckContext;

// 0 when `laenge` lies within the limits (a limit of 0 or less is none); otherwise the result of the report
// through the context, the minimum tested first.
int pruefeLaengengrenzen(FormalCheckContext& ctx, int laenge, int minLaenge, int maxLaenge);

} // namespace ravlinrules_52_0
