// What conditions use to reach the print state (a scope's variable store, the data-set service),
// the document-type codes they compare with, and four tests on a data item that conditions of
// other reports build on. The tests log at level 1 and never raise.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataItem.h"
#include "host/print/DataSetServiceToViDataImpl.h"
#include "host/print/FormatState.h"
#include "host/print/FormatStateVariables.h"

#include <string>

namespace tovi::print2 {

constexpr const char kDokumenttypFZD[] = "FZD";
constexpr const char kDokumenttypFZDoMStB[] = "FZDoMStB";
constexpr const char kDokumenttypKE[] = "KE";
constexpr const char kDokumenttypKEeU[] = "KEeU";

// False, after a level-4 line naming the scope, when the state has no store for it.
bool getScopeVariables(const FormatState& state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables);
// False, after a level-4 line naming the service, when the state holds no data-set service.
bool findDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceToViDataImpl>& service);

// The global print variables the watermark conditions decide on; absent texts read as empty, an
// absent print mode as 0 (unknown).
struct DruckEntscheidung {
    std::string betriebsmodus;
    std::string dokumentTyp;
    std::string signiert;
    int druckmodus = 0;
};

// Reads them from the global variables; without those raises PrintException with `abortMessage`.
DruckEntscheidung readDruckEntscheidung(const FormatState& state, const std::string& abortMessage);

// The text variable, or the empty text when it is not set.
std::string readTextVariable(const FormatStateVariables& variables, const std::string& name);

bool hatKennzahl(const BaseIntrusivePtr<DataItem>& item);
bool istMziEins(const BaseIntrusivePtr<DataItem>& item);
// False for the document types FZD, FZDoMStB and KEeU, whatever the item.
bool hatUsb(const BaseIntrusivePtr<DataItem>& item, const FormatState& state);
// True when the current item's subject area differs from the previous one's (or there was none).
bool istSachbereichGewechselt(const FormatState& state);

} // namespace tovi::print2
