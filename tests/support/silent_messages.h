#pragma once

#include <cstdlib>

#include "base/ports.h"

namespace glossik::testing {

// Messages for benchmarks and fuzz targets: boxes vanish, prompts answer Cancel
// or No, and a fatal error aborts so that the fuzzer reports it.
class SilentMessages final : public Messages {
public:
    void showBox(BoxKind, std::string_view, std::string_view) override {}
    Reply askYesNoCancel(std::string_view, std::string_view) override { return Reply::cancel; }
    Reply askYesNo(std::string_view, std::string_view) override { return Reply::no; }
    void fieldWarning(std::string_view) override {}
    void endProgram(int) override { std::abort(); }
};

}  // namespace glossik::testing
