#include "tests/test_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "xclient/exec_lists.h"
#include "xclient/process_watchdog.h"

namespace {

void Redirect(const std::string& file, int flags, int stream) {
    const int descriptor = open(file.empty() ? "/dev/null" : file.c_str(), flags, 0644);
    if (descriptor >= 0) {
        dup2(descriptor, stream);
        close(descriptor);
    }
}

} // namespace

int StartProgram(const std::vector<std::string>& command, const ProgramIo& io) {
    if (command.empty()) {
        return -1;
    }
    // All made before the fork: the tests start programs from several threads at once, and
    // a child that allocated could wait for good on an allocator lock that another thread
    // held at the fork, as AddressSanitizer's allocator can be.
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = EnvironmentWith(io.environment);
    const std::vector<char*> argv = ExecList(arguments);
    const std::vector<char*> envp = ExecList(variables);
    const pid_t pid = fork();
    if (pid != 0) {
        // A group of its own, set on both sides of the fork so that it is there before either
        // goes on: the group, whatever the program starts, is ended whole.
        if (pid > 0) {
            setpgid(pid, pid);
            WatchProcessGroup(pid);
        }
        return pid;
    }
    setpgid(0, 0);
    Redirect(io.out, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    Redirect(io.err, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    Redirect(io.in, O_RDONLY, STDIN_FILENO);
    if (!io.folder.empty() && chdir(io.folder.c_str()) != 0) {
        _exit(CouldNotStart);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(CouldNotStart);
}

namespace {

// Whether the program is one of this process's children not yet reaped: only then is its PID
// still its own, and its group the one it leads.
bool Unreaped(int id) {
    siginfo_t ended{};
    return id > 0 && waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0;
}

} // namespace

bool StillRunning(int id) {
    // Seen without being reaped: the group stays the program's until WaitForExit reaps it.
    siginfo_t ended{};
    return waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid != id;
}

int WaitForExit(int id, int timeoutMs) {
    if (!Unreaped(id)) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    while (StillRunning(id)) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int status = 0;
    if (timedOut) {
        EndProcessGroup(id);
        waitpid(id, &status, 0);
        return -2;
    }
    waitpid(id, &status, 0);
    ProcessGroupLeaderEnded(id);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StopProgram(int id) {
    if (Unreaped(id)) {
#ifdef LEVORNE_COVERAGE
        // A program of a coverage build may be writing its counters as it ends, and a kill in
        // the middle of a file spoils them: a stop signal first, which ends the game at once
        // with its counters written, and the kill only after a wait.
        kill(-id, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (StillRunning(id) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
#endif
        EndProcessGroup(id);
        int status = 0;
        waitpid(id, &status, 0);
    }
}

int RunShell(const std::string& command, const ProgramIo& io, int timeoutMs) {
    return RunProgram({"/bin/sh", "-c", command}, io, timeoutMs);
}

int RunProgram(const std::vector<std::string>& command, const ProgramIo& io, int timeoutMs) {
    const int id = StartProgram(command, io);
    if (id < 0) {
        return CouldNotStart;
    }
    const int code = WaitForExit(id, timeoutMs);
    return code == -2 ? TimedOut : code;
}
