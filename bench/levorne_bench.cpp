// The benchmark of what a player feels and what the machine pays, side by side with the
// floor program, printed as one table. Starts and stops its own X server.
// Usage: levorne_bench GAME FLOOR [RUNS [sound|click]]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_runs.h"
#include "xclient/x_server.h"
#include "xclient/x_window.h"

namespace {

// While empty is true the three zeros mean nothing, so every verdict drawn from a spread tests
// empty first: a figure without values counts as missed, not as a perfect 0.
struct Spread {
    double median = 0, low = 0, high = 0;
    bool empty = true;
};

// Taken by value because the sort reorders it; the caller's run order, which pairing depends on,
// stays as it was.
Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) {
        return spread;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count has no middle value, so the two around the middle are averaged: 1, 2, 4, 9
    // gives (2 + 4) / 2 = 3, with low 1 and high 9.
    spread.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.low = values.front();
    spread.high = values.back();
    spread.empty = false;
    return spread;
}

// Gives the median with the range behind it, such as "12.3 ms (11.0–15.2)", or a dash when there
// were no values. Each "%.*f" takes its number of decimals from the argument before the value.
std::string Show(const Spread& spread, const char* unit, int decimals = 1) {
    if (spread.empty) {
        return "—";
    }
    char text[96];
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f)", decimals, spread.median, unit, decimals,
                  spread.low, decimals, spread.high);
    return text;
}

std::string ShowRatio(const Spread& spread) {
    if (spread.empty) {
        return "—";
    }
    char text[64];
    std::snprintf(text, sizeof text, "×%.2f (%.2f–%.2f)", spread.median, spread.low, spread.high);
    return text;
}

// The cells must keep the order of the header that main prints. The caller decides met; nothing
// here compares the texts.
void Row(const std::string& figure, const std::string& floor, const std::string& game,
         const std::string& ratio, const std::string& target, bool met) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), floor.c_str(), game.c_str(),
                ratio.c_str(), target.c_str(), met ? "met" : "**missed**");
}

// Entry i of both vectors comes from the same pass of main's loop. Failed runs are stored too,
// since leaving one out would shift every later pair.
struct PairedRuns {
    std::vector<WindowRun> floor, game;
};

// Failed runs are dropped, so the result may be shorter than runs and its indices no longer match
// the other program's. Pairing has to go through Ratios.
std::vector<double> Take(const std::vector<WindowRun>& runs,
                         const std::function<double(const WindowRun&)>& figure) {
    std::vector<double> values;
    for (const WindowRun& run : runs) {
        if (run.ok) {
            values.push_back(figure(run));
        }
    }
    return values;
}

// Game over floor, run by run.
std::vector<double> Ratios(const PairedRuns& runs,
                           const std::function<double(const WindowRun&)>& figure) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < runs.game.size() && i < runs.floor.size(); ++i) {
        // A pair counts only when both runs succeeded and the floor's figure can be divided by.
        // Floor 10, failed, 20 against game 11, 30, 25 leaves 1.1 and 1.25.
        if (runs.game[i].ok && runs.floor[i].ok && figure(runs.floor[i]) > 0) {
            ratios.push_back(figure(runs.game[i]) / figure(runs.floor[i]));
        }
    }
    return ratios;
}

// The verdict uses the median of the per-run ratios, not the ratio of the two medians shown beside
// it. Floor 10, 20, 30 and game 12, 20, 33 give 1.2, 1.0 and 1.1, so 1.1 is held against the
// limit.
void RatioRow(const std::string& figure, const PairedRuns& runs,
              const std::function<double(const WindowRun&)>& measure, const char* unit,
              double limit, const std::string& target) {
    const Spread ratio = SpreadOf(Ratios(runs, measure));
    Row(figure, Show(SpreadOf(Take(runs.floor, measure)), unit),
        Show(SpreadOf(Take(runs.game, measure)), unit), ShowRatio(ratio), target,
        !ratio.empty && ratio.median <= limit);
}

// Idle figures: no higher than the floor's, median against median.
void NoHigherRow(const std::string& figure, const PairedRuns& runs,
                 const std::function<double(const WindowRun&)>& measure, const char* unit,
                 int decimals) {
    const Spread floor = SpreadOf(Take(runs.floor, measure));
    const Spread game = SpreadOf(Take(runs.game, measure));
    // The ratio is only shown. Ratios leaves out a floor figure of zero, which an idle program can
    // reach, while comparing the medians still gives a verdict then.
    const Spread ratio = SpreadOf(Ratios(runs, measure));
    Row(figure, Show(floor, unit, decimals), Show(game, unit, decimals), ShowRatio(ratio),
        "no higher than the floor", !game.empty && !floor.empty && game.median <= floor.median);
}

// What a figure's runs of the speaker in the stream heard, together.
struct StreamRunsHeard {
    // The two lists can differ in length: a good run whose tone log could not be matched step for
    // step adds an error but no againstLog value.
    std::vector<double> errors, againstLog;
    int failed = 0;
    std::string worst, failure;
};

// Failed runs are only counted, and failure keeps the reason of the last one. Their errors stay
// out of the spread, so callers must look at failed as well as at errors.
StreamRunsHeard Heard(const std::vector<StreamRun>& runs) {
    StreamRunsHeard heard;
    // Starts below any real error, so that a run with an error of exactly 0 still names its step.
    double worstError = -1;
    for (const StreamRun& run : runs) {
        if (!run.ok) {
            ++heard.failed;
            heard.failure = run.failure;
            continue;
        }
        heard.errors.push_back(run.check.worstErrorMs);
        if (run.worstAgainstLogMs >= 0) {
            heard.againstLog.push_back(run.worstAgainstLogMs);
        }
        // With errors 0.2, 0.7 and 0.5, worst ends as the step named by the second run. On a tie
        // the earlier run's step stays.
        if (run.check.worstErrorMs > worstError) {
            worstError = run.check.worstErrorMs;
            heard.worst = run.check.worstStep;
        }
    }
    return heard;
}

// The runs' failures and worst step, then the same steps against the tone log: where a wait
// of the game's overslept on a busy machine, the step is off in the tone log too, which shows
// whether a miss is the speaker's.
std::string HeardTail(const StreamRunsHeard& heard, std::size_t runs, const char* lost) {
    // The pieces are appended to a figure already written, hence the leading semicolons, as in ";
    // lost or merged in 2 of 5 runs: " and the last reason. The caller words what a failure means
    // in lost.
    std::string tail;
    if (heard.failed > 0) {
        tail += std::string("; ") + lost + " in " + std::to_string(heard.failed) + " of " +
                std::to_string(runs) + " runs: " + heard.failure;
    }
    if (!heard.worst.empty()) {
        tail += "; worst: " + heard.worst;
    }
    return tail + "; against the tone log (whole ms) " + Show(SpreadOf(heard.againstLog), "ms", 2);
}

void StreamRow(const std::string& figure, const std::vector<StreamRun>& runs) {
    std::vector<double> rates;
    for (const StreamRun& run : runs) {
        // A rate of 0 means that none was measured: the run ended early or its file grew fewer
        // than three times. A run that failed only its stream check still has a rate and counts
        // here.
        if (run.consumedRate > 0) {
            rates.push_back(run.consumedRate / 48000);
        }
    }
    const StreamRunsHeard heard = Heard(runs);
    const Spread rate = SpreadOf(rates);
    char pacing[64];
    std::snprintf(pacing, sizeof pacing, " (driver at ×%.3f real time)", rate.median);
    const std::string game = "largest error " + Show(SpreadOf(heard.errors), "ms", 2) +
                             HeardTail(heard, runs.size(), "lost or merged");
    const bool within =
        !heard.errors.empty() && *std::max_element(heard.errors.begin(), heard.errors.end()) < 1.0;
    Row(figure + pacing, "—", game, "—", "within 1 ms, none lost or merged",
        heard.failed == 0 && within);
}

// A sound server's sink plays on the system's clock: every step within 1 ms and 0.3 % of its
// length, none lost, merged or broken by a dropout.
void ServerStreamRow(const std::string& figure, const std::vector<StreamRun>& runs) {
    int dropouts = 0;
    // With no runs nothing was shown to hold, so the row starts as not within.
    bool within = !runs.empty();
    for (const StreamRun& run : runs) {
        dropouts += run.dropouts;
        // stepsWithin was judged step by step in RunStream, with a tolerance that grows with the
        // length: a 300 ms step may be off by 1 + 0.9 = 1.9 ms. The largest error shown can thus
        // exceed 1 ms in a row that is met.
        within = within && run.stepsWithin;
    }
    const StreamRunsHeard heard = Heard(runs);
    const std::string game = "largest error " + Show(SpreadOf(heard.errors), "ms", 2) + "; " +
                             std::to_string(dropouts) + " dropouts" +
                             HeardTail(heard, runs.size(), "lost, merged or broken");
    Row(figure, "—", game, "—", "every step within 1 ms + 0.3 %, none lost, merged or broken",
        heard.failed == 0 && dropouts == 0 && !heard.errors.empty() && within);
}

// The clicks of the game and the floor, run by run.
struct PairedClicks {
    // As in PairedRuns, equal indices belong together. RunClickPair adds one run to each side per
    // call, failed or not, which keeps them in step.
    std::vector<ClickSoundRun> floor, game;
};

// One run of each, in turn order, through the disk driver or the server.
void RunClickPair(PairedClicks& clicks, const BenchSetup& setup, bool gameFirst,
                  const std::string& name, const ServerSound* sound = nullptr) {
    // The two values are always opposites, so both programs run once and gameFirst only sets the
    // order.
    for (const bool game : {gameFirst, !gameFirst}) {
        auto& runs = game ? clicks.game : clicks.floor;
        runs.push_back(RunClickToSound(setup, game, sound));
        if (!runs.back().ok) {
            std::fprintf(stderr, "  click to sound, %s, %s: %s\n", name.c_str(),
                         game ? "game" : "floor", runs.back().failure.c_str());
        }
    }
}

// Takes every click that was timed, including those a run recorded before it failed; ClickRatios
// leaves such a run out altogether.
std::vector<double> AllClicks(const std::vector<ClickSoundRun>& runs) {
    std::vector<double> values;
    for (const ClickSoundRun& run : runs) {
        values.insert(values.end(), run.clickToSoundMs.begin(), run.clickToSoundMs.end());
    }
    return values;
}

// Game over floor, click by click within each run: the same letter's place on the screen.
std::vector<double> ClickRatios(const PairedClicks& clicks) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < clicks.game.size() && i < clicks.floor.size(); ++i) {
        if (!clicks.game[i].ok || !clicks.floor[i].ok) {
            continue;
        }
        const auto& game = clicks.game[i].clickToSoundMs;
        const auto& floor = clicks.floor[i].clickToSoundMs;
        // Each run clicks H, Z and B in that order, so equal k means the same cell in both
        // programs.
        for (std::size_t k = 0; k < game.size() && k < floor.size(); ++k) {
            if (floor[k] > 0) {
                ratios.push_back(game[k] / floor[k]);
            }
        }
    }
    return ratios;
}

} // namespace

// Prepares the data folder and the X server, collects all runs in memory, takes the server and
// folder down, and only then prints the table. The exit status is 2 for wrong usage and 1 when the
// set-up fails; failed runs and missed targets show in the output alone.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: levorne_bench GAME FLOOR [RUNS [sound|click]]\n");
        return 2;
    }
    // Text that is not a number reads as 0 and is raised to one run.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // "sound" or "click": only the speaker's figure or the click's, while working on them.
    const bool onlySound = argc > 4 && std::string(argv[4]) == "sound";
    // Any other word leaves both flags false, which runs the full benchmark.
    const bool onlyClick = argc > 4 && std::string(argv[4]) == "click";
    BenchSetup setup;
    std::string error;
    if (!ReadCueTable(LEVORNE_CUES_FILE, setup.cues, error)) {
        std::fprintf(stderr, "levorne_bench: %s\n", error.c_str());
        return 1;
    }
    setup.game = std::filesystem::absolute(argv[1]).string();
    setup.floor = std::filesystem::absolute(argv[2]).string();
    // The process id keeps two benchmarks running at once from overwriting each other's scripts
    // and streams.
    const auto folder =
        std::filesystem::temp_directory_path() / ("levorne-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setup.folder = folder.string();
    WriteBenchData(setup.folder);

    XServer server = StartXServer();
    if (server.display.empty()) {
        std::fprintf(stderr, "levorne_bench: %s\n", server.failure.c_str());
        return 1;
    }
    setup.display = server.display;
    setup.x = OpenXDisplay(server.display);
    // XTest is the X extension for synthetic input, and the click figures rest on pointer presses
    // made by the benchmark.
    if (setup.x == nullptr || !HasXTest(setup.x)) {
        std::fprintf(stderr, "levorne_bench: cannot use the X server %s\n", server.display.c_str());
        StopXServer(server);
        return 1;
    }

    PairedRuns scale1, scale2;
    std::vector<StreamRun> fastStream, slowStream;
    std::vector<HeadlessRun> headless;
    PairedClicks clickSound;
    // Through a sound server: the game's own buffer, the larger ones a player may choose, and
    // a sink that wakes late; PipeWire's server at the quantum the game's buffer brings and at
    // its default one.
    const std::vector<std::pair<std::string, ServerSound>> servers = {
        {"PulseAudio, the game's 20 ms buffer", {"", false, {}, 20}},
        {"PulseAudio, PULSE_LATENCY_MSEC=30", {"30", false, {}, 30}},
        {"PulseAudio, PULSE_LATENCY_MSEC=60", {"60", false, {}, 60}},
        {"PulseAudio, a sink that wakes 300 ms late", {"", true, {}, 20}},
        {"PipeWire, the game's 20 ms buffer (a quantum of 256)",
         {"", false, {true, 0}, PipeWireBufferMs(20, 256)}},
        {"PipeWire, its default quantum of 1024",
         {"", false, {true, 1024}, PipeWireBufferMs(20, 1024)}},
    };
    // Both lists are indexed like servers. The entry in serverClicks for the late sink stays empty
    // but must exist, or the later ones would be printed under the wrong name.
    std::vector<std::vector<StreamRun>> serverStreams(servers.size());
    std::vector<PairedClicks> serverClicks(servers.size());
    for (int run = 0; run < runs; ++run) {
        // Progress and failures go to stderr, so stdout holds nothing but the table and can be
        // redirected to a file.
        std::fprintf(stderr, "run %d of %d\n", run + 1, runs);
        // Interleaved, and each pair in turn order, so neither always runs on a warm cache.
        for (const bool gameFirst : {run % 2 == 1}) {
            // The loop around this has a single element, so the break skips just this pass's
            // window runs and goes on to the sound runs below. Even passes start with the floor,
            // odd ones with the game.
            if (onlySound) {
                break;
            }
            for (const bool game : {gameFirst, !gameFirst}) {
                if (onlyClick) {
                    for (const int scale : {1, 2}) {
                        (scale == 1 ? scale1 : scale2)
                            .game.push_back(RunWindow(setup, true, scale, false));
                        for (const double ms :
                             (scale == 1 ? scale1 : scale2).game.back().clickToPresentMs) {
                            std::fprintf(stderr, "  scale %d: %.2f ms\n", scale, ms);
                        }
                    }
                    // The click to present is measured on the game alone. Both scales are done by
                    // now, and without this break the second turn would repeat them.
                    break;
                }
                auto& target1 = game ? scale1.game : scale1.floor;
                auto& target2 = game ? scale2.game : scale2.floor;
                // The idle measurement waits 10 s, and only the scale 1 rows of the table read it.
                // At scale 2 the idle fields keep their -1.
                target1.push_back(RunWindow(setup, game, 1, true));
                target2.push_back(RunWindow(setup, game, 2, false));
                for (const WindowRun* done : {&target1.back(), &target2.back()}) {
                    if (!done->ok) {
                        std::fprintf(stderr, "  %s: %s\n", game ? "game" : "floor",
                                     done->failure.c_str());
                    }
                }
            }
        }
        if (!onlySound) {
            RunClickPair(clickSound, setup, run % 2 == 1, "the disk driver");
        }
        if (onlyClick) {
            continue;
        }
        fastStream.push_back(RunStream(setup, 0));
        // A buffer lasts 512 / 48000 s = 10.67 ms, so one every 11 ms makes the driver run at
        // about ×0.970 of real time.
        slowStream.push_back(RunStream(setup, 11));
        for (std::size_t k = 0; k < servers.size(); ++k) {
            serverStreams[k].push_back(RunStream(setup, 0, &servers[k].second));
            // The game is first clicked more than 2.4 s after its start, well past the 300 ms at
            // which this sink is told to wake, so its late start would not be what such clicks
            // measure. The other servers get their clicks in "sound" mode too.
            if (!servers[k].second.lateStart) {
                RunClickPair(serverClicks[k], setup, run % 2 == 1, servers[k].first,
                             &servers[k].second);
            }
        }
        if (!onlySound) {
            headless.push_back(RunHeadless(setup));
        }
    }
    // The connection has to be closed while its server still runs: Xlib's default handler for a
    // lost connection ends the process, and the table would never be printed.
    XCloseDisplay(setup.x);
    StopXServer(server);
    std::filesystem::remove_all(folder);

    // The last heading is blank and stands over met or missed. Figures that "sound" or "click"
    // skipped still get their rows, with dashes and as missed.
    std::printf("| figure (median (min–max) of %d runs) | floor | game | game / floor | target | "
                "|\n|---|---|---|---|---|---|\n",
                runs);
    const auto firstFrame = [](const WindowRun& run) { return run.firstFrameMs; };
    const auto peak = [](const WindowRun& run) { return run.peakMiB; };
    RatioRow("1. exec to first drawn frame, scale 1 (640 × 480)", scale1, firstFrame, "ms", 1.2,
             "within ×1.2 of the floor");
    RatioRow("1. exec to first drawn frame, scale 2 (1280 × 960)", scale2, firstFrame, "ms", 1.2,
             "within ×1.2 of the floor");
    RatioRow("2. peak resident memory, scale 1", scale1, peak, "MiB", 1.2,
             "within ×1.2 of the floor");
    RatioRow("2. peak resident memory, scale 2", scale2, peak, "MiB", 1.2,
             "within ×1.2 of the floor");
    // The share is CPU time over elapsed time: 5 ms of CPU in 10 s is 0.05 %, which is why three
    // decimals are shown.
    NoHigherRow(
        "3. CPU while waiting for a click, 10 s (share of one core)", scale1,
        [](const WindowRun& run) { return run.idleCpuPercent; }, "%", 3);
    NoHigherRow(
        "3. wake-ups while waiting for a click, 10 s", scale1,
        [](const WindowRun& run) { return run.idleWakeUpsPerSecond; }, "/s", 1);
    for (const auto* paired : {&scale1, &scale2}) {
        std::vector<double> latencies;
        for (const WindowRun& run : paired->game) {
            // Clicks timed before a run failed are kept, so a run gives from none to three values.
            // The floor has no column here because its window does not change on a click.
            latencies.insert(latencies.end(), run.clickToPresentMs.begin(),
                             run.clickToPresentMs.end());
        }
        const Spread latency = SpreadOf(latencies);
        // The address tells which scale is being printed, since PairedRuns does not carry it.
        Row(std::string("4. click to present, less the 300 ms beep, scale ") +
                (paired == &scale1 ? "1" : "2") + " (3 clicks a run)",
            "—", Show(latency, "ms", 2), "—", "median under 1 ms",
            !latency.empty && latency.median < 1.0);
    }
    const Spread sound = SpreadOf(AllClicks(clickSound.game));
    // Stays an empty text when no click was timed, as it is appended to the game's cell either
    // way. A median of 17.07 ms would read "= 1.60 buffers of 10.67 ms"; the target is 21.33 ms.
    char buffers[96] = "";
    if (!sound.empty) {
        std::snprintf(buffers, sizeof buffers, " = %.2f buffers of %.2f ms",
                      sound.median / AudioBufferMs, AudioBufferMs);
    }
    Row("4. click to sound: the press to the beep's first sample taken by the device, scale 1 "
        "(3 clicks a run)",
        Show(SpreadOf(AllClicks(clickSound.floor)), "ms", 2), Show(sound, "ms", 2) + buffers,
        ShowRatio(SpreadOf(ClickRatios(clickSound))), "median under two audio buffers",
        !sound.empty && sound.median < 2 * AudioBufferMs);
    StreamRow("5. speaker in the stream, default pacing", fastStream);
    StreamRow("5. speaker in the stream, SDL_DISKAUDIODELAY=11", slowStream);
    for (std::size_t k = 0; k < servers.size(); ++k) {
        ServerStreamRow("5. speaker through " + servers[k].first, serverStreams[k]);
    }
    for (std::size_t k = 0; k < servers.size(); ++k) {
        if (servers[k].second.lateStart) {
            continue;
        }
        const Spread delay = SpreadOf(AllClicks(serverClicks[k].game));
        const double serverMs = servers[k].second.serverBufferMs;
        char target[96];
        std::snprintf(target, sizeof target, "at most %.1f ms (a buffer and the server's)",
                      AudioBufferMs + serverMs);
        // Here the slowest click decides, not the median, because the target is an upper bound.
        // With a 20 ms server buffer it is 10.67 + 20, printed as 30.7 ms.
        Row("4. click to sound through " + servers[k].first +
                ": the press to the beep's first sample in the sink's recording (3 clicks a run)",
            Show(SpreadOf(AllClicks(serverClicks[k].floor)), "ms", 2), Show(delay, "ms", 2),
            ShowRatio(SpreadOf(ClickRatios(serverClicks[k]))), target,
            !delay.empty && delay.high <= AudioBufferMs + serverMs);
    }
    std::vector<double> perGame, headlessPeak, headlessTotal;
    for (const HeadlessRun& run : headless) {
        if (run.ok) {
            perGame.push_back(run.msPerGame);
            headlessPeak.push_back(run.peakMiB);
            headlessTotal.push_back(run.totalMs);
        }
    }
    const Spread game = SpreadOf(perGame);
    char games[128];
    // A median of 0.5 ms a game is shown as 2000 games/s, and the test for empty avoids dividing
    // by zero. The texts from Show are temporaries that live until snprintf returns, so their
    // pointers must not be kept.
    std::snprintf(games, sizeof games, "%.0f games/s; %s for %d games; peak %s",
                  game.empty ? 0.0 : 1000 / game.median,
                  Show(SpreadOf(headlessTotal), "ms", 1).c_str(), GamesPerHeadlessRun,
                  Show(SpreadOf(headlessPeak), "MiB", 1).c_str());
    // Judged on the time with start-up and shutdown taken off: 0.55 ms a game is 55 ms over the
    // 100 games of a run. The total shown beside it still includes both.
    Row("6. headless scripted game (start-up taken off)", "—",
        Show(game, "ms", 3) + " a game; " + games, "—", "no slower than 0.55 ms a game",
        !game.empty && game.median <= 0.55);
    return 0;
}
