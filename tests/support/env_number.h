#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

// A whole number from the environment (decimal, or 0x... hex), to replay a seed or
// resize a random test run; empty when the variable is unset or empty.
inline std::optional<std::uint64_t> envNumber(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::strtoull(v, nullptr, 0);
}
