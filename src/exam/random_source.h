// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "base/ports.h"

namespace glossik {

// The program's generator: seeded once from the system's entropy source, so no two
// runs draw the same order.
class EntropyRandom final : public Random {
public:
    EntropyRandom();
    int next() override;

private:
    std::mt19937 engine_;
};

}  // namespace glossik
