// The event storm: thousands of random events against the real game window offscreen.
//
// Each event is followed by checks that the window's state, its picture and its answers still
// make sense.
//
// The test command walks one fixed seed, so that every run of it is the same walk and a failure
// there is the code's, never the draw's; KELVARO_STORM_SEED=random draws a new walk each run, as
// scripts/soak.sh does. Replay a run with the seed it prints: KELVARO_STORM_SEED=<seed>, and
// KELVARO_STORM_EVENTS=<n> to stop after the failing event. KELVARO_STORM_SECONDS bounds the run's
// time and KELVARO_STORM_VERBOSE=1 prints every event as it runs.
#include "tests/storm/storm_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>

namespace storm {

namespace {

// A walk through every kind of event: games won by both sides, take-backs, replays, random
// positions, help boxes and every refusal of SET and PLAY; games ended at every level, alone and
// with help, the levels' random moves, and the coach's question answered both ways.
constexpr std::uint64_t FixedSeed = 15662045971880623996u;

std::optional<std::uint64_t> NumberFrom(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (*end != '\0') {
        ADD_FAILURE() << name << " is no number: " << text;
        return std::nullopt;
    }
    return value;
}

Settings SettingsFromEnvironment() {
    Settings settings;
    const char* seed = std::getenv("KELVARO_STORM_SEED");
    if (seed != nullptr && std::string_view(seed) == "random") {
        std::random_device entropy;
        settings.Seed = (std::uint64_t{entropy()} << 32) ^ std::uint64_t{entropy()};
    } else {
        settings.Seed = NumberFrom("KELVARO_STORM_SEED").value_or(FixedSeed);
    }
    settings.Events = static_cast<long>(
        NumberFrom("KELVARO_STORM_EVENTS").value_or(KELVARO_STORM_DEFAULT_EVENTS));
    settings.Seconds = static_cast<long>(
        NumberFrom("KELVARO_STORM_SECONDS").value_or(KELVARO_STORM_DEFAULT_SECONDS));
    settings.Verbose = std::getenv("KELVARO_STORM_VERBOSE") != nullptr;
    return settings;
}

TEST(EventStorm, TheWindowSurvivesAndStaysConsistent) {
    Storm storm(SettingsFromEnvironment());
    EXPECT_TRUE(storm.Run());
}

} // namespace

} // namespace storm
