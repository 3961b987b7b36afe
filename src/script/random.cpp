#include "script/random.hpp"

#include <cerrno>
#if __has_include(<sys/random.h>)
#include <sys/random.h>
#define VORLIX_HAS_GETRANDOM 1
#endif

namespace vorlix {

namespace {

// Fills `out` from the kernel's random source; false when it cannot (then std::random_device serves).
bool fill_from_system(std::array<std::uint32_t, 64>& out) {
#ifdef VORLIX_HAS_GETRANDOM
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::size_t got = 0;
    const std::size_t want = sizeof(out);
    while (got < want) {
        const ssize_t n = getrandom(bytes + got, want - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
#else
    (void)out;
    return false;
#endif
}

}  // namespace

std::uint32_t SystemRandom::next() {
    if (left_ == 0) {
        if (!fill_from_system(buffer_)) {
            std::random_device device;
            for (std::uint32_t& v : buffer_) v = static_cast<std::uint32_t>(device());
        }
        left_ = buffer_.size();
    }
    const std::uint32_t v = buffer_[--left_];
    buffer_[left_] = 0;  // a value handed out is not kept
    return v;
}

std::unique_ptr<RandomSource> random_source(std::optional<std::uint32_t> seed) {
    if (seed) return std::make_unique<SeededRandom>(*seed);
    return std::make_unique<SystemRandom>();
}

std::int32_t random_in_range(RandomSource& source, std::int32_t low, std::int32_t high) {
    if (high < low) return 0;
    const std::uint32_t width = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
    const std::uint32_t v = source.next();
    const std::uint32_t offset = width == 0 ? v : v % width;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + offset);
}

}  // namespace vorlix
