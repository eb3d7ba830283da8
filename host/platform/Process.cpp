/*
 * Gives the process id from POSIX getpid as an int.
 */
#include "host/platform/Process.h"

#include <unistd.h>

namespace tovi::platform {

int currentProcessId()
{
    return static_cast<int>(::getpid());
}

} // namespace tovi::platform
