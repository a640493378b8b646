// The Windows program and the console: started from Explorer, which has none, a fatal error
// is shown in a message box holding the line the Linux build prints; started from a console,
// its lines go there; Ctrl+C in that console ends it with exit code 0 and the speaker silent,
// whatever it was doing. The boxes and windows need a display: make test-windows runs wine in
// an X server of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/scripted_run.h"

namespace {

using namespace std::chrono_literals;

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string Narrow(const std::wstring& text) {
    std::string narrow(text.size() * 4, '\0');
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                            static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length));
    return narrow;
}

// The game started as Explorer or a console starts a program: no standard handles given, and
// the environment's changes made around the start.
struct Started {
    PROCESS_INFORMATION process{};
    bool ok = false;
};

Started StartBare(const std::vector<std::string>& arguments, DWORD flags) {
    std::wstring line = L"levorne.exe";
    for (const std::string& argument : arguments) {
        line += L" \"" + Wide(argument) + L"\"";
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    Started started;
    started.ok = CreateProcessW(Wide(LEVORNE_BINARY).c_str(), line.data(), nullptr, nullptr, FALSE,
                                flags, nullptr, nullptr, &startup, &started.process) != 0;
    return started;
}

// Its exit code, or -2 when it still ran at the deadline (it is then ended).
int ExitCodeOf(Started& started, DWORD timeoutMs) {
    int code = -2;
    if (WaitForSingleObject(started.process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        GetExitCodeProcess(started.process.hProcess, &exitCode);
        code = static_cast<int>(exitCode);
    } else {
        TerminateProcess(started.process.hProcess, 99);
    }
    CloseHandle(started.process.hProcess);
    CloseHandle(started.process.hThread);
    return code;
}

struct Found {
    DWORD process;
    HWND window;
};

// A message box of the process: a dialog titled "Le Vorne".
HWND FindMessageBox(DWORD process, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
        Found found{process, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* found = reinterpret_cast<Found*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t className[64] = {};
                wchar_t title[64] = {};
                GetClassNameW(window, className, 64);
                GetWindowTextW(window, title, 64);
                if (owner == found->process && std::wstring(className) == L"#32770" &&
                    std::wstring(title) == L"Le Vorne") {
                    found->window = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found.window != nullptr) {
            return found.window;
        }
        std::this_thread::sleep_for(50ms);
    }
    return nullptr;
}

// The texts of the box's static controls: its icon's and its message's.
std::string MessageOf(HWND box) {
    std::wstring texts;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(child, className, 64);
            if (std::wstring(className) == L"Static") {
                wchar_t text[4096] = {};
                GetWindowTextW(child, text, 4096);
                *reinterpret_cast<std::wstring*>(data) += text;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return Narrow(texts);
}

bool DisplayGiven() {
    return std::getenv("DISPLAY") != nullptr;
}

class ConsoleTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!DisplayGiven()) {
            GTEST_SKIP() << "needs a display for its windows: make test-windows runs wine in Xvfb";
        }
        folder = MakeTempFolder();
        WriteGameData(folder, {"CHAT", "CHAT"});
    }
    void TearDown() override {
        if (!folder.empty()) {
            RemoveFolder(folder);
        }
    }
    std::string folder;
};

struct ExplorerCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* environment; // NAME=value for the start, or nullptr
    int exitCode;
    const char* message; // how the box's text begins
    // What the box says after its line, in order: where the data was looked for (FOLDER,
    // PROGRAM_FOLDER: as Explorer writes them) and what to do.
    std::vector<std::string> then = {};
};

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Each of the texts is in the message, in their order.
bool SaysInOrder(const std::string& message, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
        at = message.find(text, at);
        if (at == std::string::npos) {
            return false;
        }
        at += text.size();
    }
    return true;
}

class ExplorerStartTest : public ConsoleTest, public testing::WithParamInterface<ExplorerCase> {};

TEST_P(ExplorerStartTest, AFatalErrorIsShownInAMessageBox) {
    const ExplorerCase& c = GetParam();
    // As Explorer, which has no console for the game to join.
    FreeConsole();
    if (c.environment != nullptr) {
        _putenv(c.environment);
    }
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments) {
        if (argument.rfind("FOLDER", 0) == 0) {
            argument = folder + argument.substr(6);
        }
    }
    Started game = StartBare(arguments, DETACHED_PROCESS);
    if (c.environment != nullptr) {
        _putenv((std::string(c.environment).substr(0, std::string(c.environment).find('=') + 1))
                    .c_str());
    }
    ASSERT_TRUE(game.ok);
    const HWND box = FindMessageBox(game.process.dwProcessId, 20s);
    EXPECT_NE(box, nullptr) << "no message box within 20 s";
    std::vector<std::string> then = c.then;
    const std::string program = LEVORNE_BINARY;
    for (std::string& text : then) {
        if (text.rfind("FOLDER", 0) == 0) {
            text = WithBackslashes(folder + text.substr(6));
        } else if (text.rfind("PROGRAM_FOLDER", 0) == 0) {
            text = WithBackslashes(program.substr(0, program.rfind('/')) + text.substr(14));
        }
    }
    if (box != nullptr) {
        const std::string message = MessageOf(box);
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_TRUE(SaysInOrder(message, then)) << message;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    EXPECT_EQ(ExitCodeOf(game, 10000), c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ExplorerStartTest,
    testing::Values(ExplorerCase{"MissingDataFolder",
                                 {"--headless", "--data", "FOLDER/nowhere"},
                                 nullptr,
                                 3,
                                 "Runtime error 3: path not found: ALPHA.TXT",
                                 {"Dossier des données du jeu :", "FOLDER\\nowhere\n",
                                  "Que faire : remettez le dossier data", "--data"}},
                    // Started where there is no data, with none beside the program: each
                    // place it looked in.
                    ExplorerCase{"NoDataBesideTheProgram",
                                 {"--headless"},
                                 nullptr,
                                 2,
                                 "Runtime error 2: file not found: ALPHA.TXT",
                                 {"dans ces dossiers, dans cet ordre :", "PROGRAM_FOLDER\n",
                                  "PROGRAM_FOLDER\\data\n", "Que faire : "}},
                    ExplorerCase{"MissingDataInAWindow",
                                 {"--mute", "--data", "FOLDER/nowhere"},
                                 nullptr,
                                 3,
                                 "Runtime error 3: path not found: ALPHA.TXT"},
                    ExplorerCase{"NoGraphicsScreen",
                                 {"--mute", "--data", "FOLDER"},
                                 "SDL_VIDEODRIVER=none",
                                 1,
                                 "cannot open the graphics screen: "},
                    ExplorerCase{"BadOption",
                                 {"--bogus"},
                                 nullptr,
                                 2,
                                 "levorne: unknown option --bogus; usage: levorne"},
                    ExplorerCase{"ToneLogNamedAsADevice",
                                 {"--headless", "--data", "FOLDER", "--tone-log", "FOLDER/nul.txt"},
                                 nullptr,
                                 2,
                                 "levorne: cannot write the tone log ",
                                 {"nul.txt: Windows takes the name NUL for its device"}}),
    [](const testing::TestParamInfo<ExplorerCase>& info) { return std::string(info.param.name); });

// What the console shows up to its cursor, its rows run together: a long line wraps.
std::string ConsoleText() {
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    const auto cells = static_cast<DWORD>(info.dwSize.X) * (info.dwCursorPosition.Y + 1);
    std::wstring text(cells, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), cells, COORD{0, 0}, &read);
    text.resize(read);
    CloseHandle(screen);
    return Narrow(text);
}

// A console of the test's own, as a prompt's window is; Ctrl+C in it is not the test's to
// take.
void OpenOwnConsole() {
    FreeConsole();
    AllocConsole();
    SetConsoleCtrlHandler([](DWORD) -> BOOL { return TRUE; }, TRUE);
}

TEST_F(ConsoleTest, StartedFromAConsoleItsLinesGoThere) {
    OpenOwnConsole();
    Started game = StartBare({"--help"}, 0);
    ASSERT_TRUE(game.ok);
    EXPECT_EQ(ExitCodeOf(game, 20000), 0);
    const std::string shown = ConsoleText();
    EXPECT_NE(shown.find("usage: levorne [--data DIR]"), std::string::npos) << shown;
    EXPECT_NE(shown.find("--tone-log FILE  write a line"), std::string::npos) << shown;
    // A name holding an accent arrives as UTF-8, and is shown escaped as on Linux.
    Started refused = StartBare({"--script", folder + "/Zoé.txt"}, 0);
    ASSERT_TRUE(refused.ok);
    EXPECT_EQ(ExitCodeOf(refused, 20000), 2);
    EXPECT_NE(ConsoleText().find("cannot read the script " + folder + "/Zo\\xC3\\xA9.txt"),
              std::string::npos)
        << ConsoleText();
}

// Ctrl+C comes while the game reads its script from a pipe that a writer holds open and
// never writes to, as SIGINT does on Linux; and in the window, during the title jingle and
// while it waits for a click, with the speaker silenced on the way out.
TEST_F(ConsoleTest, CtrlCEndsTheGameWithExitZeroWhateverItDoes) {
    OpenOwnConsole();
    const std::wstring pipeName =
        L"\\\\.\\pipe\\levorne-stop-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE,
                                         PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    struct Stop {
        std::vector<std::string> arguments;
        std::chrono::milliseconds after;
    };
    const std::string script = "//./pipe/levorne-stop-" + std::to_string(GetCurrentProcessId());
    const Stop stops[] = {
        {{"--headless", "--data", folder, "--script", script}, 1500ms},
        {{"--scale", "1", "--data", folder, "--tone-log", folder + "/tones.log"}, 700ms},
        {{"--scale", "1", "--data", folder, "--tone-log", folder + "/tones.log"}, 4000ms},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(testing::PrintToString(stop.arguments) + " after " +
                     std::to_string(stop.after.count()) + " ms");
        std::vector<std::string> arguments = stop.arguments;
        _putenv("SDL_AUDIODRIVER=disk");
        _putenv(("SDL_DISKAUDIOFILE=" + folder + "/stream.raw").c_str());
        Started game = StartBare(arguments, 0);
        _putenv("SDL_AUDIODRIVER=");
        _putenv("SDL_DISKAUDIOFILE=");
        ASSERT_TRUE(game.ok);
        std::this_thread::sleep_for(stop.after);
        ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
        EXPECT_EQ(ExitCodeOf(game, 10000), 0);
        const std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
        if (!tones.empty()) {
            EXPECT_EQ(tones.back().hz, 0u) << "the speaker is silenced";
        }
        std::remove((folder + "/tones.log").c_str());
    }
    CloseHandle(pipe);
}

} // namespace
