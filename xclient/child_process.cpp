/*
 * Runs a command as the leader of its own process group, waits for it up to a deadline and stops
 * it. The pid in ChildProcess carries the state: positive while the child is still to be reaped,
 * -1 after that or when the start failed, which turns waiting and stopping into no-ops. The
 * watchdog is told of each group started and of each leader reaped by WaitForChild.
 */
#include "xclient/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "xclient/exec_lists.h"
#include "xclient/process_watchdog.h"

ChildProcess StartChild(const std::vector<std::string>& command,
                        const std::vector<std::string>& extraEnvironment,
                        const std::string& outputFile) {
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = EnvironmentWith(extraEnvironment);
    std::vector<char*> argv = ExecList(arguments);
    std::vector<char*> envp = ExecList(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Actions run in the order added, so descriptor 1 is already the file when 2 is made a
        // copy of it.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // A group of its own, which StopChild and the watchdog end whole.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the child's pid its group id as well, which the negative pid in StopChild relies
    // on.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int fault = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (fault != 0) {
        return ChildProcess{-1};
    }
    WatchProcessGroup(pid);
    return ChildProcess{pid};
}

std::optional<int> WaitForChild(ChildProcess& child, std::chrono::milliseconds deadline) {
    if (child.pid <= 0) {
        return std::nullopt;
    }
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs. The deadline is tested after this call, so
        // even a zero deadline checks once.
        const pid_t ended = waitpid(child.pid, &status, WNOHANG);
        if (ended == child.pid) {
            ProcessGroupLeaderEnded(child.pid);
            child.pid = -1;
            // A child ended by a signal reports 128 plus its number, as shells do: SIGKILL gives
            // 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (ended < 0 || std::chrono::steady_clock::now() >= until) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void StopChild(ChildProcess& child) {
    if (child.pid <= 0) {
        return;
    }
    kill(-child.pid, SIGTERM);
#ifdef LEVORNE_COVERAGE
    // A coverage build's game writes its counters as it ends, which can take seconds on a
    // loaded machine; killed in the middle of a file, it would spoil the suite's figures.
    const auto stopWait = std::chrono::seconds(30);
#else
    const auto stopWait = std::chrono::seconds(1);
#endif
    // Tests whether there is a status, not its value, so an exit code of 0 counts as ended.
    if (!WaitForChild(child, stopWait)) {
        EndProcessGroup(child.pid);
        int status = 0;
        // Blocks until the leader is reaped, so that it does not stay behind as a zombie.
        waitpid(child.pid, &status, 0);
        child.pid = -1;
    }
}
