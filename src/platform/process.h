// Starting helper programs: always from an argument vector looked up on PATH,
// never through a shell or a command string, so no argument can change what
// runs. Programs are watched without blocking: a frame asks how one is doing
// and goes on.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct ProcessStatus {
    enum State { Running, Exited, Failed } state = Failed;
    int exit_code = -1;  // Exited: the program's exit status; killed by a signal: 128 + the signal
    std::string output;  // what it wrote on standard output, when it was asked for
};

class ProcessSpawner {
public:
    virtual ~ProcessSpawner() = default;
    // Starts argv[0] with argv; a handle >= 0, or -1 when it could not start.
    virtual int Spawn(const std::vector<std::string>& argv, bool capture_output) = 0;
    // How the program is doing; reaps it once it has ended. Never waits.
    virtual ProcessStatus Poll(int handle) = 0;
    // Ends the program (a later Poll reaps it).
    virtual void Kill(int handle) = 0;
};

// The spawner of this system (posix_spawnp).
ProcessSpawner& Process_System();

}  // namespace plat
