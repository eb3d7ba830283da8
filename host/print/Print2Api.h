// Export marker of the print framework's shared library: every framework class that crosses the
// module boundary carries it, so that its type information is one and the same in host and plug-in.
#pragma once

#define TOVI_PRINT2_API __attribute__((visibility("default")))
