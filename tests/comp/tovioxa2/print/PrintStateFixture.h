// A print state as the engine builds it for one block: global variables with a print mode, a
// data-set service over a PrintDaten view of an empty block, and the host's recording logger.
#pragma once

#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/print/PrintDaten.h"
#include "host/lib/DatensatzInfo.h"
#include "host/lib/DefaultFactories.h"
#include "host/print/DataSetServiceToViDataImpl.h"
#include "host/print/FormatState.h"
#include "host/print/PrintContextKeys.h"
#include "host/print/SimplyTypedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tovi::print2::testing {

class PrintStateFixture : public ::testing::Test {
protected:
    PrintStateFixture()
    {
        state.setVariables(kScopeGlobal, globals);
        state.setService(DataSetServiceToViDataImpl::getDataSetServiceName(), service);
        globals->setIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), 2);
        host::hostLogger().clear();
    }

    // The export variable's value; "<unset>" when it is not set.
    std::string exported(const std::string& name) const { return valueOr(exports, name); }
    std::string global(const std::string& name) const
    {
        std::string value = "<unset>";
        globals->getStringVariable(name, value);
        return value;
    }
    static std::string valueOr(const SimplyTypedMap& map, const std::string& name)
    {
        std::string value = "<unset>";
        map.getStringVariable(name, value);
        return value;
    }
    static bool logged(int level, const std::string& text)
    {
        const auto entries = host::hostLogger().entries();
        return std::find(entries.begin(), entries.end(), host::LogEntry{level, text}) != entries.end();
    }
    static bool loggedText(const std::string& text)
    {
        const auto entries = host::hostLogger().entries();
        return std::any_of(entries.begin(), entries.end(), [&](const host::LogEntry& e) { return e.text == text; });
    }

    host::DatensatzInfo info;
    oxa2::OXADaten block{"block"};
    oxa2::PrintDaten view{block, 0, 1, nullptr, &info, "Uebertragungsprotokoll", nullptr};
    BaseIntrusivePtr<FormatStateVariables> globals{new FormatStateVariables};
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service{new DataSetServiceToViDataImpl(&view)};
    FormatState state;
    SimplyTypedMap fixationVariables;
    SimplyTypedMap exports;
};

} // namespace tovi::print2::testing
