#include "xclient/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace {

// Xvfb writes its display number and a newline to this descriptor once it is ready.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return "";
        }
        char buffer[16];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return "";
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text.substr(0, text.find('\n'));
}

XServer StartOnce(const std::string& screen) {
    XServer server;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        server.failure = "no pipe for Xvfb";
        return server;
    }
    // Only the writing end reaches Xvfb.
    fcntl(fds[1], F_SETFD, 0);
    server.process = StartChild({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp", "-noreset"},
                                {}, "/dev/null");
    close(fds[1]);
    if (server.process.pid < 0) {
        close(fds[0]);
        server.failure = "Xvfb cannot be started";
        return server;
    }
    const std::string number = ReadDisplayNumber(fds[0], std::chrono::seconds(10));
    close(fds[0]);
    if (number.empty()) {
        StopChild(server.process);
        server.failure = "Xvfb did not start a display within 10 s";
        return server;
    }
    server.display = ":" + number;
    return server;
}

} // namespace

XServer StartXServer(int width, int height, int depth) {
    const std::string screen =
        std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    // Servers started side by side by tests running in parallel may both lose the race for a
    // display number; a second try picks another.
    XServer server;
    for (int attempt = 0; attempt < 3 && server.display.empty(); ++attempt) {
        server = StartOnce(screen);
    }
    return server;
}

void StopXServer(XServer& server) {
    StopChild(server.process);
    server.display.clear();
}
