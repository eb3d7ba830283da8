/*
 * Builds the context key names as function-local statics on the first call, so the returned
 * references hold until program exit.
 */
#include "host/print/PrintContextKeys.h"

namespace tovi::print2 {

const std::string& getTOVIPRINT2_CONTEXT_PRINT_MODE()
{
    static const std::string name = "tovi.print2.context.printmode";
    return name;
}

const std::string& getContext_KEY_LETZTER_SB()
{
    static const std::string name = "tovi.print2.context.letzterSachbereich";
    return name;
}

} // namespace tovi::print2
