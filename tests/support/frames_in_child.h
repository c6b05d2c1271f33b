// Runs of the whole game compared frame by frame, each in a process of its
// own: a second start in one process does not show the same intro.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace testing_support {

// The bytes in one number (FNV-1a): a frame's window, say.
std::uint64_t Fnv(const std::vector<std::uint8_t>& bytes);

// What `run` returns, run in a child process; empty when the child failed.
std::vector<std::uint64_t> NumbersFromChild(const std::function<std::vector<std::uint64_t>()>& run);

}  // namespace testing_support
