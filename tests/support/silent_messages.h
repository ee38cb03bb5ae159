// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

#include "base/ports.h"

namespace glossik::testing {

// Messages for benchmarks and fuzz targets: boxes vanish, prompts answer Cancel
// or No, and a fatal error aborts so that the fuzzer reports it.
class SilentMessages final : public Messages {
public:
    void showBox(BoxKind, const Text&, const Text&) override {}
    Reply askYesNoCancel(const Text&, const Text&) override { return Reply::cancel; }
    Reply askYesNo(const Text&, const Text&) override { return Reply::no; }
    void fieldWarning(const Text&) override {}
    void endProgram(int) override { std::abort(); }
};

}  // namespace glossik::testing
