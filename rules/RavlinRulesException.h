// The rules runtime's exception for misuse by rule code, carrying the rule set it concerns: the metadata values
// "Anwendung", "AppVersion" and "Datenart".
#pragma once

#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

class RavlinRulesException : public std::runtime_error {
public:
    explicit RavlinRulesException(const std::string& meldung, std::string anwendung = std::string(),
                                  std::string appVersion = std::string(), std::string datenart = std::string());

    // A copy of what().
    virtual std::string getMeldung() const;

    const std::string& getAnwendung() const { return anwendung; }
    const std::string& getAppVersion() const { return appVersion; }
    const std::string& getDatenart() const { return datenart; }

private:
    std::string anwendung;
    std::string appVersion;
    std::string datenart;
};

} // namespace ravlinrules_52_0
