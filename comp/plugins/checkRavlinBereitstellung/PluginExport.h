// Marks a function as one of the plug-in's exports: undecorated (extern "C") and visible. Everything else in
// the module stays hidden (exports.map lists the exports for the linker).
#pragma once

#define TOVI_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
