/*
 * Runs programs through CreateProcessW and collects their exit codes. StartProgram joins the
 * arguments into one command line, builds the environment block, opens the three streams and files
 * the process handle in Processes under its id. WaitForExit takes the handle out again, waits,
 * kills the program when time is up and closes the handle, so an id serves for one wait.
 * RunProgram does both in turn. Lock guards Processes, so several threads can start and wait at
 * once.
 */
#include "tests/test_process.h"

#include <windows.h>

#include <map>
#include <mutex>

namespace {

// Converts in two passes, the first only to learn the length. Empty text returns early because
// MultiByteToWideChar treats a length of 0 as an error.
std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// An argument as the C runtime's parser reads it back: quoted, its quotes and the
// backslashes before them escaped.
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument still needs its quotes, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
        } else if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        quoted.push_back(c);
    }
    quoted.append(backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

// This process's environment with the changes, as CreateProcessW takes it.
std::wstring EnvironmentWith(const std::vector<std::string>& changes) {
    std::map<std::wstring, std::wstring> variables;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text = entry;
        // The search starts at 1 because Windows keeps entries whose names begin with an equals
        // sign, such as =C:=C:\work; that one is stored under =C:.
        const auto equals = text.find(L'=', 1);
        if (equals != std::wstring::npos) {
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    FreeEnvironmentStringsW(block);
    for (const std::string& change : changes) {
        const std::wstring text = Wide(change);
        const auto equals = text.find(L'=');
        if (equals == std::wstring::npos) {
            variables.erase(text);
        } else {
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    std::wstring environment;
    for (const auto& [name, value] : variables) {
        environment += name + L"=" + value;
        environment.push_back(L'\0');
    }
    // Each entry ends in a zero; this further one ends the block.
    environment.push_back(L'\0');
    return environment;
}

// The TRUE lets the child inherit the handle. With no file named, NUL swallows output and gives an
// input that ends at once.
HANDLE Inheritable(const std::string& file, bool writing) {
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    const std::wstring path = file.empty() ? L"NUL" : Wide(file);
    return CreateFileW(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &security,
                       writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::mutex Lock;
// Holding the handle open also keeps Windows from giving the id to another process.
std::map<int, HANDLE> Processes;

} // namespace

int StartProgram(const std::vector<std::string>& command, const ProgramIo& io) {
    if (command.empty()) {
        return -1;
    }
    // Not const: CreateProcessW may write into the command line's buffer.
    std::wstring line;
    for (const std::string& argument : command) {
        line += (line.empty() ? L"" : L" ") + Quoted(Wide(argument));
    }
    std::wstring environment = EnvironmentWith(io.environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inheritable(io.in, false);
    startup.hStdOutput = Inheritable(io.out, true);
    startup.hStdError = Inheritable(io.err, true);
    PROCESS_INFORMATION process{};
    const std::wstring folder = Wide(io.folder);
    const BOOL started = CreateProcessW(
        Wide(command[0]).c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
        environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    // The child has its own copies by now, so these are closed whether or not it started.
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    if (!started) {
        return -1;
    }
    CloseHandle(process.hThread);
    const std::lock_guard<std::mutex> hold(Lock);
    Processes[static_cast<int>(process.dwProcessId)] = process.hProcess;
    return static_cast<int>(process.dwProcessId);
}

int WaitForExit(int id, int timeoutMs) {
    HANDLE process = nullptr;
    {
        const std::lock_guard<std::mutex> hold(Lock);
        const auto found = Processes.find(id);
        if (found == Processes.end()) {
            return -1;
        }
        process = found->second;
        // Taken out under the lock but waited for outside it, so a long wait does not hold up
        // other threads; a second wait on the id gets -1.
        Processes.erase(found);
    }
    int code = -2;
    if (WaitForSingleObject(process, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        code = GetExitCodeProcess(process, &exitCode) ? static_cast<int>(exitCode) : -1;
    } else {
        TerminateProcess(process, TimedOut);
        // TerminateProcess returns before the process is gone, so this waits for the real end;
        // code stays -2.
        WaitForSingleObject(process, INFINITE);
    }
    CloseHandle(process);
    return code;
}

int RunProgram(const std::vector<std::string>& command, const ProgramIo& io, int timeoutMs) {
    const int id = StartProgram(command, io);
    if (id < 0) {
        return CouldNotStart;
    }
    const int code = WaitForExit(id, timeoutMs);
    return code == -2 ? TimedOut : code;
}
