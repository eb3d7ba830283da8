/*
 * Defines the virtual destructor, so an engine can be deleted through this interface.
 */
#include "host/print/IPrintEngine.h"

namespace tovi::print2 {

IPrintEngine::~IPrintEngine() = default;

} // namespace tovi::print2
