// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/random_source.h"

namespace glossik {

EntropyRandom::EntropyRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

// The top 15 bits of the engine's 32: 0 to 32767.
int EntropyRandom::next() {
    return static_cast<int>(engine_() >> 17);
}

}  // namespace glossik
