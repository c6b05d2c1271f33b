/*
 * Hashes bytes and runs a function in a forked child whose 64-bit results come back over a pipe as
 * raw memory, kept only when the child exits with 0.
 */
#include "support/frames_in_child.h"

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

std::uint64_t Fnv(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

std::vector<std::uint64_t> NumbersFromChild(const std::function<std::vector<std::uint64_t>()>& run) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::vector<std::uint64_t> numbers = run();
        const auto bytes = static_cast<ssize_t>(numbers.size() * sizeof(std::uint64_t));
        const bool sent = ::write(fds[1], numbers.data(), static_cast<std::size_t>(bytes)) == bytes;
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    // Reading to the end comes before waitpid: a child with more numbers than the pipe holds
    // blocks in write until they are read, and would never exit.
    std::vector<std::uint64_t> numbers;
    std::uint64_t n = 0;
    while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) numbers.push_back(n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? numbers : std::vector<std::uint64_t>{};
}

}  // namespace testing_support
