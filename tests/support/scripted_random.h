// A random source for tests that hands out the values it is given and counts the draws.
#pragma once

#include "engine/computer.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// Hands out the given values in turn (the last one again once they run out) and counts the calls,
// so a test fixes the computer's choice of pass order and sees how often it drew.
class ScriptedRandom final : public engine::RandomSource {
public:
    // An empty script falls back to a single 0, so Next never reads past the values.
    explicit ScriptedRandom(std::vector<std::int32_t> values) : Values(std::move(values)) {
        if (Values.empty()) {
            Values.push_back(0);
        }
    }
    std::int32_t Next() override {
        const std::int32_t value = Values[Calls < Values.size() ? Calls : Values.size() - 1];
        ++Calls;
        return value;
    }
    std::size_t Calls = 0;

private:
    std::vector<std::int32_t> Values;
};

} // namespace testsupport
