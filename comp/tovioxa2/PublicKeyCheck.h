// The check of a public key in Base64 (such as the reply key of a data set) by the host's public-key checker.
#pragma once

#include <string>

namespace tovi::plugin2::iface {
class IPluginContext;
}

namespace tovi::oxa2 {

// 0 for an empty key or one the checker accepts, else a host error number; `path` names the element in
// the log lines. The key is trimmed of " \t\r\n" and decoded (line breaks inside are skipped); a key that
// is no whole number of Base64 groups, or a checker that throws, gives 610001048; no checker 610001032;
// a rejected key the checker's own number.
int checkPublicKey(const std::string& key, const std::string& path, tovi::plugin2::iface::IPluginContext* context);

} // namespace tovi::oxa2
