// Helper programs through posix_spawnp, watched with waitpid(WNOHANG); their
// output, when asked for, comes through a non-blocking pipe.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

// Starts helper programs and follows each one by an integer handle until it has ended. Spawn
// records the pid and, for captured output, the pipe's read end; Poll empties that pipe, reaps the
// process and keeps the final status for later calls. A captured child needs regular polling,
// since it blocks once the pipe is full. The child table has no lock.
extern char** environ;

namespace plat {

namespace {

// Once done is set the pid has been given up and may belong to another process, so it must not be
// used again.
struct Child {
    pid_t pid = -1;
    int out_fd = -1;
    std::string output;
    bool done = false;
    ProcessStatus last;
};

// Relies on the descriptor being non-blocking, or the last read would wait. Reading goes on past
// the size limit so the child is not stuck on a full pipe.
void Drain(Child& c) {
    if (c.out_fd < 0) return;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(c.out_fd, buf, sizeof buf);
        if (n > 0) {
            // Enough for any listing we ask for; the rest is dropped, not kept without end.
            if (c.output.size() < (1u << 20)) c.output.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {
            ::close(c.out_fd);
            c.out_fd = -1;
        }
        return;  // EAGAIN: nothing more for now
    }
}

class SystemSpawner final : public ProcessSpawner {
public:
    int Spawn(const std::vector<std::string>& argv, bool capture_output) override {
        if (argv.empty()) return -1;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int pipe_fds[2] = {-1, -1};
        if (capture_output) {
            // Close-on-exec keeps both pipe ends out of spawned programs; the copy made on
            // standard output does not inherit the flag.
            if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
                posix_spawn_file_actions_destroy(&actions);
                return -1;
            }
            posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held this write end, Drain would never see end of file.
        if (capture_output) ::close(pipe_fds[1]);
        if (rc != 0) {
            if (capture_output) ::close(pipe_fds[0]);
            return -1;
        }
        Child c;
        c.pid = pid;
        if (capture_output) {
            c.out_fd = pipe_fds[0];
            ::fcntl(c.out_fd, F_SETFL, ::fcntl(c.out_fd, F_GETFL) | O_NONBLOCK);
        }
        // Handles are not reused, so an old one cannot reach a newer child.
        const int handle = next_++;
        children_[handle] = std::move(c);
        return handle;
    }

    ProcessStatus Poll(int handle) override {
        auto it = children_.find(handle);
        if (it == children_.end()) return {};
        Child& c = it->second;
        if (c.done) return c.last;
        Drain(c);
        int status = 0;
        const pid_t r = ::waitpid(c.pid, &status, WNOHANG);
        if (r == 0) return {ProcessStatus::Running, -1, {}};
        // The child may have written more between the first drain and its exit.
        Drain(c);
        if (c.out_fd >= 0) {
            ::close(c.out_fd);
            c.out_fd = -1;
        }
        c.done = true;
        c.last.state = r < 0 ? ProcessStatus::Failed : ProcessStatus::Exited;
        // Exit status 3 stays 3; SIGKILL, signal 9, gives 137.
        c.last.exit_code = r < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        c.last.output = std::move(c.output);
        return c.last;
    }

    // The entry stays until Poll collects the status.
    void Kill(int handle) override {
        auto it = children_.find(handle);
        if (it != children_.end() && !it->second.done) ::kill(it->second.pid, SIGKILL);
    }

private:
    std::map<int, Child> children_;
    int next_ = 0;
};

}  // namespace

ProcessSpawner& Process_System() {
    static SystemSpawner spawner;
    return spawner;
}

}  // namespace plat
