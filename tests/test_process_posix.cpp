#include "tests/test_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    for (const std::string& setting : io.environment) {
        const auto equals = setting.find('=');
        if (equals == std::string::npos) {
            unsetenv(setting.c_str());
        } else {
            setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
    }
    Redirect(io.out, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    Redirect(io.err, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    Redirect(io.in, O_RDONLY, STDIN_FILENO);
    if (!io.folder.empty() && chdir(io.folder.c_str()) != 0) {
        _exit(CouldNotStart);
    }
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(CouldNotStart);
}

int WaitForExit(int id, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(id, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunProgram(const std::vector<std::string>& command, const ProgramIo& io, int timeoutMs) {
    const int id = StartProgram(command, io);
    if (id < 0) {
        return CouldNotStart;
    }
    const int code = WaitForExit(id, timeoutMs);
    return code == -2 ? TimedOut : code;
}
