#pragma once
// Random numbers for generated account names and passwords, from a source the caller injects so
// that tests and `vorlix-cli --seed` are repeatable.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace vorlix {

// Raw 32-bit values. The program draws from the operating system (SystemRandom), `--seed` asks for a
// repeatable SeededRandom, and tests script the exact values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

// A Mersenne Twister from a given seed: the same seed gives the same names and passwords, for tests
// and automation. Never the program's own source: its whole output follows from 32 bits, and 624
// values of it predict every later one.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// Every value from the operating system's secure random source (getrandom(2) where there is one, else
// std::random_device), so that one generated password tells nothing about the others.
class SystemRandom final : public RandomSource {
public:
    std::uint32_t next() override;

private:
    std::array<std::uint32_t, 64> buffer_{};  // values fetched ahead, each handed out once
    std::size_t left_ = 0;
};

// The source a press uses: a repeatable one for a given seed, else the operating system's.
std::unique_ptr<RandomSource> random_source(std::optional<std::uint32_t> seed);

// Hands out the given values in order, then starts again from the first.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    std::uint32_t next() override {
        if (values_.empty()) return 0;
        const std::uint32_t v = values_[pos_];
        pos_ = (pos_ + 1) % values_.size();
        return v;
    }

private:
    std::vector<std::uint32_t> values_;
    std::size_t pos_ = 0;
};

// An integer in [low, high]: low plus the next raw value modulo the width (unsigned). When
// high < low the result is 0 and no value is drawn.
// Example: with a source giving 7, random_in_range(source, 1, 5) == 1 + 7 % 5 == 3
std::int32_t random_in_range(RandomSource& source, std::int32_t low, std::int32_t high);

}  // namespace vorlix
