#include "bench/bench_runs.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include "bench/present_watch.h"
#include "bench/process_stats.h"
#include "tests/heard_steps.h"
#include "tests/sound_server.h"
#include "tests/stream_samples.h"
#include "xclient/child_process.h"
#include "xclient/x_window.h"

namespace {

using namespace std::chrono_literals;

double Ms(BenchClock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The centre of a board cell on the 640 x 480 screen.
std::pair<int, int> CellCentre(char letter) {
    if (letter == '\x1b') {
        return {325, 375};
    }
    const int index = letter - 'A';
    const int column = index < 24 ? index % 6 : index - 24;
    const int row = index < 24 ? index / 6 : 4;
    return {265 + 30 * column, 255 + 30 * row};
}

std::string ScriptClick(char letter) {
    const auto [x, y] = CellCentre(letter);
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::vector<std::string> WindowEnvironment(const BenchSetup& setup, const std::string& stream) {
    return {"DISPLAY=" + setup.display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + stream};
}

// A server of its own for one run, recording once its samples flow; its sink suspended for a
// late start, woken by the returned thread 300 ms after the game starts.
class RunServer {
  public:
    RunServer(const BenchSetup& setup, const ServerSound& sound) : sound(sound) {
        folder = setup.folder + "/pulse";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string error;
        ok = server.Start(folder, error, sound.kind) && server.StartRecording(error) &&
             (!sound.lateStart || server.Control({"suspend-sink", "speaker", "1"}) == 0);
        failure = error;
        environment = {"DISPLAY=" + setup.display, "SDL_AUDIODRIVER=pulseaudio",
                       "PULSE_SERVER=" + server.Address()};
        if (!sound.latencyMs.empty()) {
            environment.push_back("PULSE_LATENCY_MSEC=" + sound.latencyMs);
        }
    }
    ~RunServer() { Stop(); }
    void GameStarted() {
        if (sound.lateStart) {
            waking = std::thread([this] {
                std::this_thread::sleep_for(300ms);
                server.Control({"suspend-sink", "speaker", "0"});
            });
        }
    }
    Recording Stop() {
        if (waking.joinable()) {
            waking.join();
        }
        Recording recording = server.Stop();
        std::filesystem::remove_all(folder);
        return recording;
    }

    bool ok = false;
    std::string failure;
    std::vector<std::string> environment;

  private:
    ServerSound sound;
    std::string folder;
    SoundServer server;
    std::thread waking;
};

// The server a run plays through, when it has one: false, with the reason, when it did not
// start.
bool StartRunServer(std::optional<RunServer>& server, const BenchSetup& setup,
                    const ServerSound* sound, std::string& failure) {
    if (sound == nullptr) {
        return true;
    }
    server.emplace(setup, *sound);
    failure = server->failure;
    return server->ok;
}

// A click on the board's cell, from the press sent to the last present of its result, less
// the click beep's designed length.
std::optional<double> ClickToPresent(PresentWatch& watch, const BenchSetup& setup, int scale,
                                     char letter) {
    const auto beep = std::chrono::milliseconds(CueLength(setup.cues.click));
    const auto [cx, cy] = CellCentre(letter);
    MovePointerTo(setup.x, watch.window, cx * scale + scale / 2, cy * scale + scale / 2);
    WaitUntilQuiet(watch, 50ms, BenchClock::now() + 1s);
    PressLeftButton(setup.x);
    const auto pressed = BenchClock::now();
    ReleaseLeftButton(setup.x);
    // Nothing the click changes is shown before its beep has ended.
    std::optional<BenchClock::time_point> last;
    while (const auto present = NextPresent(watch, pressed + 2s)) {
        if (*present - pressed > beep - 50ms) {
            last = present;
            break;
        }
    }
    if (!last) {
        return std::nullopt;
    }
    while (const auto present = NextPresent(watch, BenchClock::now() + 30ms)) {
        last = present;
    }
    return Ms(*last - pressed - beep);
}

// The first present whose window holds a non-black pixel, within 10 s of the start.
std::optional<BenchClock::time_point> FirstDrawnFrame(PresentWatch& watch,
                                                      BenchClock::time_point started) {
    for (;;) {
        const auto present = NextPresent(watch, started + 10s);
        if (!present || WindowShowsNonBlack(watch)) {
            return present;
        }
    }
}

// False when no present came within 10 s of the start. The playing screen follows the title's
// jingle and its 1.5 s of silence.
bool WaitForPlayingScreen(PresentWatch& watch, BenchClock::time_point started) {
    for (;;) {
        const auto present = NextPresent(watch, started + 10s);
        if (!present) {
            return false;
        }
        if (*present - started > 2400ms) {
            return true;
        }
    }
}

} // namespace

void WriteBenchData(const std::string& folder) {
    std::string alpha;
    for (char c = 'A'; c <= 'Z'; ++c) {
        alpha += std::string(1, c) + "\r\n";
    }
    WriteText(folder + "/ALPHA.TXT", alpha);
    for (int n = 1; n <= 30; ++n) {
        WriteText(folder + "/LISTE" + std::to_string(n) + ".TXT", "CHAT\r\nCHAT\r\n");
    }
}

WindowRun RunWindow(const BenchSetup& setup, bool game, int scale, bool measureIdle) {
    WindowRun run;
    PresentWatch watch;
    if (!BeginPresentWatch(watch, setup.x)) {
        run.failure = "the X server lacks DAMAGE or MIT-SHM";
        return run;
    }
    const std::vector<std::string> command =
        game ? std::vector<std::string>{setup.game, "--data",  setup.folder,         "--seed",
                                        "7",        "--scale", std::to_string(scale)}
             : std::vector<std::string>{setup.floor, std::to_string(scale)};
    const auto started = BenchClock::now();
    ChildProcess child =
        StartChild(command, WindowEnvironment(setup, "/dev/null"), setup.folder + "/output.txt");
    const auto fail = [&](const std::string& why) {
        StopChild(child);
        EndPresentWatch(watch);
        run.failure = why;
        return run;
    };
    const auto shown = FirstDrawnFrame(watch, started);
    if (!shown) {
        return fail("no drawn frame within 10 s");
    }
    run.firstFrameMs = Ms(*shown - started);
    if (game) {
        if (!WaitForPlayingScreen(watch, started)) {
            return fail("no playing screen within 10 s");
        }
    }
    WaitUntilQuiet(watch, 200ms, BenchClock::now() + 5s);
    if (measureIdle) {
        const ProcessCost before = ReadProcessCost(child.pid);
        const auto from = BenchClock::now();
        NextPresent(watch, from + 10s);
        const ProcessCost after = ReadProcessCost(child.pid);
        const double seconds = Ms(BenchClock::now() - from) / 1000;
        run.idleCpuPercent = static_cast<double>(after.cpuNs - before.cpuNs) / 1e7 / seconds;
        run.idleWakeUpsPerSecond = static_cast<double>(after.wakeUps - before.wakeUps) / seconds;
    }
    if (game) {
        // A hit, then two misses: the word, then the gallows and the head appear.
        for (const char letter : {'H', 'Z', 'B'}) {
            const auto latency = ClickToPresent(watch, setup, scale, letter);
            if (!latency) {
                return fail(std::string("no present after the click on ") + letter);
            }
            run.clickToPresentMs.push_back(*latency);
        }
    }
    run.peakMiB = static_cast<double>(PeakResidentKiB(child.pid)) / 1024;
    SendDeleteMessage(setup.x, watch.window);
    if (!WaitForChild(child, 2s)) {
        StopChild(child);
    }
    EndPresentWatch(watch);
    run.ok = true;
    return run;
}

namespace {

// What the stream run plays: the title, three picks that win, then "Fin" and the loss; the
// last pick's beep and Fin's run into their jingles. A negative length is a silence between
// cues, which no cue fixes.
std::vector<ExpectedStep> StreamRunSteps(const CueTable& cues) {
    std::vector<ExpectedStep> steps;
    AddHeardCue(steps, cues.title, false);
    AddHeardCue(steps, cues.click, false);
    AddHeardCue(steps, cues.click, false);
    AddHeardCue(steps, cues.click, true);
    AddHeardCue(steps, cues.win, false);
    AddHeardCue(steps, cues.click, true);
    AddHeardCue(steps, cues.loss, false);
    if (steps.back().hz != 0) {
        steps.push_back({0, -1});
    }
    return steps;
}

struct Growth {
    double seconds;
    double bytes;
};

// Samples per second, from the moments the file grew: a least-squares line.
double ConsumedRate(const std::vector<Growth>& growth) {
    if (growth.size() < 3) {
        return 0;
    }
    double st = 0, sb = 0, stt = 0, stb = 0;
    for (const Growth& point : growth) {
        st += point.seconds;
        sb += point.bytes;
        stt += point.seconds * point.seconds;
        stb += point.seconds * point.bytes;
    }
    const double n = static_cast<double>(growth.size());
    return (n * stb - st * sb) / (n * stt - st * st) / sizeof(std::int16_t);
}

} // namespace

// The tone log's step lengths (repeated silences run together) against the stream's.
// Only the steps whose length a cue fixes: a new cue's first change is placed afresh.
double WorstAgainstLog(const std::string& path, const std::vector<double>& measuredMs,
                       const std::vector<ExpectedStep>& expected) {
    std::ifstream log(path);
    std::vector<std::pair<double, unsigned>> changes;
    double ms = 0;
    unsigned hz = 0;
    while (log >> ms >> hz) {
        // A silence of no length, as a beep runs into its jingle, is none.
        if (!changes.empty() && changes.back().second == 0 && changes.back().first == ms) {
            changes.pop_back();
        }
        if (changes.empty() || changes.back().second != hz) {
            changes.emplace_back(ms, hz);
        }
    }
    if (changes.size() != measuredMs.size() + 1) {
        return -1;
    }
    double worst = 0;
    for (std::size_t i = 0; i < measuredMs.size() && i < expected.size(); ++i) {
        if (expected[i].ms >= 0) {
            worst =
                std::max(worst, std::abs(changes[i + 1].first - changes[i].first - measuredMs[i]));
        }
    }
    return worst;
}

StreamRun RunStream(const BenchSetup& setup, int delayMs, const ServerSound* sound) {
    StreamRun run;
    std::optional<RunServer> server;
    if (!StartRunServer(server, setup, sound, run.failure)) {
        return run;
    }
    const std::string stream = setup.folder + "/stream.raw";
    const std::string script = setup.folder + "/stream-script.txt";
    std::remove(stream.c_str());
    // Three picks win the first game; "Fin" loses the second and ends the program.
    WriteText(script, "wait 3000\n" + ScriptClick('H') + "wait 400\n" + ScriptClick('A') +
                          "wait 400\n" + ScriptClick('T') + "wait 4000\n" + ScriptClick('\x1b'));
    std::vector<std::string> environment =
        server ? server->environment : WindowEnvironment(setup, stream);
    if (delayMs > 0) {
        environment.push_back("SDL_DISKAUDIODELAY=" + std::to_string(delayMs));
    }
    const auto started = BenchClock::now();
    ChildProcess child =
        StartChild({setup.game, "--data", setup.folder, "--seed", "7", "--scale", "2", "--script",
                    script, "--tone-log", setup.folder + "/tones.txt"},
                   environment, setup.folder + "/output.txt");
    if (server) {
        server->GameStarted();
    }
    std::vector<Growth> growth;
    off_t size = 0;
    std::optional<int> exitCode;
    while (!(exitCode = WaitForChild(child, 0ms))) {
        struct stat status {};
        if (stat(stream.c_str(), &status) == 0 && status.st_size != size) {
            size = status.st_size;
            growth.push_back({Ms(BenchClock::now() - started) / 1000, static_cast<double>(size)});
        }
        if (BenchClock::now() - started > 30s) {
            StopChild(child);
            run.failure = "the scripted game did not end within 30 s";
            return run;
        }
        std::this_thread::sleep_for(100us);
    }
    if (*exitCode != 0) {
        run.failure = "the scripted game ended with " + std::to_string(*exitCode);
        return run;
    }
    // The server's sink plays on the system's clock, at its nominal rate.
    const std::vector<std::int16_t> samples =
        server ? server->Stop().samples : ReadStreamSamples(stream);
    run.consumedRate = server ? 48000 : ConsumedRate(growth);
    const std::vector<ExpectedStep> expected = StreamRunSteps(setup.cues);
    if (server) {
        run.dropouts = std::max(0, static_cast<int>(SoundingStretches(samples).size()) -
                                       static_cast<int>(SoundingCount(expected)));
    }
    run.check = CheckStream(samples, 48000, run.consumedRate, expected);
    run.worstAgainstLogMs =
        WorstAgainstLog(setup.folder + "/tones.txt", run.check.measuredMs, expected);
    run.stepsWithin = run.check.matched;
    for (std::size_t k = 0; k < run.check.measuredMs.size() && k < expected.size(); ++k) {
        if (expected[k].ms >= 0 &&
            std::abs(run.check.measuredMs[k] - expected[k].ms) > 1 + 0.003 * expected[k].ms) {
            run.stepsWithin = false;
        }
    }
    run.ok = run.check.matched;
    run.failure = run.check.failure;
    return run;
}

namespace {

// The stream file's size, sampled every 0.1 ms from another thread while the clicks go on.
class GrowthWatch {
  public:
    explicit GrowthWatch(std::string path) : path(std::move(path)), thread([this] { Watch(); }) {}
    ~GrowthWatch() { Stop(); }
    void Stop() {
        watching = false;
        if (thread.joinable()) {
            thread.join();
        }
    }
    // The moment the device took a sample. The disk driver writes a buffer at each callback
    // through stdio, so the file grows four buffers at a time, at the callback that takes the
    // buffer after them: the moment a buffer was taken lies between the two growths around
    // its start, in proportion. The driver's pace wanders on a busy machine, its late
    // wake-ups adding up, so a line through the whole run would be off by milliseconds here.
    std::optional<BenchClock::time_point> TakenAt(std::size_t sample) const {
        const double bufferStart = static_cast<double>(sample / 512 * 512);
        const auto after = std::find_if(points.begin(), points.end(), [&](const auto& point) {
            return point.second >= bufferStart;
        });
        if (after == points.end() || after == points.begin()) {
            return std::nullopt;
        }
        const auto before = std::prev(after);
        const double share = (bufferStart - before->second) / (after->second - before->second);
        return before->first + std::chrono::duration_cast<BenchClock::duration>(
                                   (after->first - before->first) * share);
    }

  private:
    void Watch() {
        off_t size = 0;
        while (watching) {
            struct stat status {};
            if (stat(path.c_str(), &status) == 0 && status.st_size != size) {
                size = status.st_size;
                points.emplace_back(BenchClock::now(),
                                    static_cast<double>(size) / sizeof(std::int16_t));
            }
            std::this_thread::sleep_for(100us);
        }
    }

    std::string path;
    BenchClock::time_point origin = BenchClock::now();
    std::vector<std::pair<BenchClock::time_point, double>> points;
    std::atomic<bool> watching{true};
    std::thread thread;
};

// The first sample of each sound that follows at least minimumGap of silence.
std::vector<std::size_t> SoundOnsets(const std::vector<std::int16_t>& samples,
                                     std::size_t minimumGap) {
    std::vector<std::size_t> onsets;
    std::size_t silent = minimumGap;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) {
            ++silent;
            continue;
        }
        if (silent >= minimumGap) {
            onsets.push_back(i);
        }
        silent = 0;
    }
    return onsets;
}

} // namespace

ClickSoundRun RunClickToSound(const BenchSetup& setup, bool game, const ServerSound* sound) {
    ClickSoundRun run;
    std::optional<RunServer> server;
    if (!StartRunServer(server, setup, sound, run.failure)) {
        return run;
    }
    const std::string stream = setup.folder + "/click-stream.raw";
    std::remove(stream.c_str());
    PresentWatch watch;
    if (!BeginPresentWatch(watch, setup.x)) {
        run.failure = "the X server lacks DAMAGE or MIT-SHM";
        return run;
    }
    const auto started = BenchClock::now();
    const std::vector<std::string> command =
        game ? std::vector<std::string>{setup.game, "--data",  setup.folder, "--seed",
                                        "7",        "--scale", "1"}
             : std::vector<std::string>{setup.floor, "1"};
    ChildProcess child =
        StartChild(command, server ? server->environment : WindowEnvironment(setup, stream),
                   setup.folder + "/output.txt");
    if (server) {
        server->GameStarted();
    }
    GrowthWatch growth(stream);
    const auto fail = [&](const std::string& why) {
        growth.Stop();
        StopChild(child);
        EndPresentWatch(watch);
        run.failure = why;
        return run;
    };
    if (game ? !WaitForPlayingScreen(watch, started) : !FirstDrawnFrame(watch, started)) {
        return fail(game ? "no playing screen within 10 s" : "no drawn frame within 10 s");
    }
    WaitUntilQuiet(watch, 200ms, BenchClock::now() + 5s);
    // A hit, then two misses, each once the one before has been beeped and drawn.
    std::vector<BenchClock::time_point> presses;
    for (const char letter : {'H', 'Z', 'B'}) {
        const auto [cx, cy] = CellCentre(letter);
        MovePointerTo(setup.x, watch.window, cx, cy);
        WaitUntilQuiet(watch, 50ms, BenchClock::now() + 1s);
        PressLeftButton(setup.x);
        presses.push_back(BenchClock::now());
        ReleaseLeftButton(setup.x);
        std::this_thread::sleep_for(std::chrono::milliseconds(CueLength(setup.cues.click)) + 200ms);
        WaitUntilQuiet(watch, 100ms, BenchClock::now() + 2s);
    }
    SendDeleteMessage(setup.x, watch.window);
    if (!WaitForChild(child, 2s)) {
        return fail("the game did not end when its window was closed");
    }
    growth.Stop();
    EndPresentWatch(watch);

    const Recording recording = server ? server->Stop() : Recording{};
    const std::vector<std::int16_t> samples =
        server ? recording.samples : ReadStreamSamples(stream);
    // The game's title jingle, then one beep a click, each after a silence of 0.2 s or more.
    const std::vector<std::size_t> onsets = SoundOnsets(samples, 48000 / 5);
    const std::size_t title = game ? 1 : 0;
    if (onsets.size() != presses.size() + title) {
        run.failure = "the stream holds " + std::to_string(onsets.size()) +
                      " sounds after silences where " + (game ? "the title and " : "") +
                      "three beeps make " + std::to_string(presses.size() + title);
        return run;
    }
    for (std::size_t k = 0; k < presses.size(); ++k) {
        const std::size_t onset = onsets[k + title];
        const auto taken = server
                               ? std::optional<BenchClock::time_point>(PlayedAt(recording, onset))
                               : growth.TakenAt(onset);
        if (!taken) {
            run.failure = "the stream grew too seldom to be timed";
            return run;
        }
        run.clickToSoundMs.push_back(Ms(*taken - presses[k]));
    }
    run.ok = true;
    return run;
}

namespace {

// Milliseconds from start to exit of a headless run of the given number of won games, then
// "Fin"; the peak memory goes to peakMiB.
std::optional<double> TimeHeadless(const BenchSetup& setup, int games, double& peakMiB) {
    std::string script = "wait 3000\n";
    for (int game = 0; game < games; ++game) {
        script += ScriptClick('H') + "wait 400\n" + ScriptClick('A') + "wait 400\n" +
                  ScriptClick('T') + "wait 5000\n";
    }
    script += ScriptClick('\x1b');
    const std::string path = setup.folder + "/headless-script.txt";
    WriteText(path, script);
    const auto started = BenchClock::now();
    ChildProcess child = StartChild(
        {setup.game, "--headless", "--data", setup.folder, "--seed", "7", "--script", path}, {},
        "/dev/null");
    int status = 0;
    rusage usage{};
    if (child.pid < 0 || wait4(child.pid, &status, 0, &usage) != child.pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return Ms(BenchClock::now() - started);
}

} // namespace

HeadlessRun RunHeadless(const BenchSetup& setup) {
    HeadlessRun run;
    double startPeak = 0;
    // The start-up and shutdown alone, to be taken off.
    const auto bare = TimeHeadless(setup, 0, startPeak);
    const auto full = TimeHeadless(setup, GamesPerHeadlessRun, run.peakMiB);
    if (bare && full) {
        run.msPerGame = (*full - *bare) / GamesPerHeadlessRun;
        run.totalMs = *full;
        run.ok = true;
    }
    return run;
}
