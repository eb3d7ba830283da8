// The current process, in the manner of the run-time library's _getpid.
#pragma once

namespace tovi::platform {

int currentProcessId();

} // namespace tovi::platform
