// Marks the functions that the host library exports to the plug-ins it loads.
#pragma once

#define TOVI_HOST_API __attribute__((visibility("default")))
