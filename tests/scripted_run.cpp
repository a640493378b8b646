/*
 * Gives the tests a temporary folder, fills it with word lists and a script, runs the game on it
 * and turns what the run left there into values to compare. A run writes its output, errors and
 * tone log beside its data, so one folder holds everything and removing it cleans up. Tone logs
 * become lists of changes that are matched against the cues of the shared table, by frequency and
 * by the time between changes. Pictures are decoded to one palette index a byte. Scripts are built
 * from letters through the board's cell positions.
 */
#include "tests/scripted_run.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

// The table is a local static, so it is read at the first call, even when that call comes from the
// initialiser of another static object.
const CueTable& ExpectedCues() {
    static const CueTable cues = [] {
        CueTable table;
        std::string error;
        if (!ReadCueTable(LEVORNE_CUES_FILE, table, error)) {
            throw std::runtime_error(error);
        }
        return table;
    }();
    return cues;
}

// These are filled before main, in this order. An initialiser in another source file may run
// earlier, and should call ExpectedCues() instead of reading them.
const std::vector<ToneChange> TitleTones = CueChanges(ExpectedCues().title);
const std::vector<ToneChange> ClickTones = CueChanges(ExpectedCues().click);
const std::vector<ToneChange> WinTones = CueChanges(ExpectedCues().win);
const std::vector<ToneChange> LossTones = CueChanges(ExpectedCues().loss);

// Binary mode keeps the CRs, so a test sees the line ends exactly as written.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string MakeTempFolder() {
    // One generator for all calls, seeded anew in each process, so test programs running side by
    // side seldom try the same name.
    static std::mt19937_64 names{std::random_device{}()};
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            temp / ("levorne-" + std::to_string(names() % 1000000000));
        // create_directory returns false for a folder that already exists, which leads to another
        // name rather than an exception.
        std::error_code error;
        // Only a folder made by this call: another test's is never taken.
        if (std::filesystem::create_directory(folder, error)) {
            // Forward slashes on every platform, since callers append "/name" themselves.
            return folder.generic_string();
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

void RemoveFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Windows removes no read-only file: what a test made read-only is made writable first.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Setting permissions follows a link, which would change a file outside the folder.
        if (!entry->is_symlink()) {
            std::error_code ignored;
            fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(folder, error);
}

std::string UnixLineEnds(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Replaces a file already there; binary mode keeps "\r\n" from becoming "\r\r\n" on Windows.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void WriteGameData(const std::string& folder, const std::vector<std::string>& words) {
    std::string alpha;
    for (char c = 'A'; c <= 'Z'; ++c) {
        alpha += std::string(1, c) + "\r\n";
    }
    WriteFile(folder + "/ALPHA.TXT", alpha);
    std::string list;
    for (const std::string& word : words) {
        list += word + "\r\n";
    }
    // All lists are the same, so the words are known whichever list is read.
    for (int n = 1; n <= 30; ++n) {
        WriteFile(folder + "/LISTE" + std::to_string(n) + ".TXT", list);
    }
}

// Passing extraArguments replaces the default seed as well: a test that needs a fixed seed must
// then name it itself.
RunResult RunGame(const std::string& folder, const std::string& script,
                  const std::vector<std::string>& extraArguments) {
    WriteFile(folder + "/script.txt", script);
    std::vector<std::string> command = {
        LEVORNE_BINARY, "--headless",           "--data",     folder,
        "--script",     folder + "/script.txt", "--tone-log", folder + "/tones.log"};
    command.insert(command.end(), extraArguments.begin(), extraArguments.end());
    RunResult result;
    // A run that hangs is stopped, and fails with the exit code TimedOut.
    result.exitCode =
        RunProgram(command, {.out = folder + "/out.txt", .err = folder + "/err.txt"}, 120000);
    result.out = ReadText(folder + "/out.txt");
    result.err = ReadText(folder + "/err.txt");
    result.tones = ReadToneLog(folder + "/tones.log");
    return result;
}

std::vector<ToneChange> ReadToneLog(const std::string& path) {
    // From "12 440\n15 0\n18 4" the cut below leaves two changes; the 4 might be the start of a
    // longer number.
    std::string text = ReadText(path);
    // A line still being written has no line end yet.
    text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    std::istringstream log(text);
    std::vector<ToneChange> tones;
    ToneChange change{};
    while (log >> change.ms >> change.hz) {
        tones.push_back(change);
    }
    return tones;
}

int StartGame(const std::vector<std::string>& arguments, const std::string& folder,
              const std::vector<std::string>& environment) {
    std::vector<std::string> command = {LEVORNE_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return StartProgram(
        command,
        {.out = folder + "/out.txt", .err = folder + "/err.txt", .environment = environment});
}

std::vector<unsigned> Frequencies(const std::vector<ToneChange>& tones) {
    std::vector<unsigned> hz;
    for (const ToneChange& change : tones) {
        hz.push_back(change.hz);
    }
    return hz;
}

// Tries the cue at every position of the log. Only the steps between changes are compared, so the
// cue may start at any time: with a tolerance of 5, a cue of 440 Hz at 0 and 0 Hz at 100 matches a
// log with 440 at 500 and 0 at 605.
int CountCue(const std::vector<ToneChange>& tones, const std::vector<ToneChange>& cue,
             std::uint64_t toleranceMs) {
    int count = 0;
    // Adding on the left, not subtracting on the right, keeps the unsigned sizes from wrapping
    // when the log is shorter than the cue. The comparison of steps does the same with the
    // tolerance.
    for (std::size_t i = 0; i + cue.size() <= tones.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < cue.size() && same; ++k) {
            // Each step's length from the one before it.
            const std::uint64_t step = k == 0 ? 0 : tones[i + k].ms - tones[i + k - 1].ms;
            const std::uint64_t wanted = k == 0 ? 0 : cue[k].ms - cue[k - 1].ms;
            same = tones[i + k].hz == cue[k].hz && step + toleranceMs >= wanted &&
                   step <= wanted + toleranceMs;
        }
        count += same;
    }
    return count;
}

// A log that does not open with the exact title, without tolerance, comes back whole.
std::vector<ToneChange> AfterTitle(const std::vector<ToneChange>& tones) {
    const std::size_t length = std::min(tones.size(), TitleTones.size());
    const std::vector<ToneChange> opening(tones.begin(), tones.begin() + static_cast<long>(length));
    if (CountCue(opening, TitleTones) != 1) {
        return tones;
    }
    return std::vector<ToneChange>(tones.begin() + static_cast<long>(TitleTones.size()),
                                   tones.end());
}

std::vector<std::uint8_t> ReadShot(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + path);
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so this must stand before the calls that read
    // the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        throw std::runtime_error("cannot decode " + path);
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Checked before any row is read, because the buffer below has this fixed size.
    if (png_get_image_width(png, info) != 640 || png_get_image_height(png, info) != 480 ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        throw std::runtime_error(path + " is not a 640 x 480, 4-bit indexed picture");
    }
    // Without it a row would come as 320 bytes with two pixels in each. The update that follows
    // makes the setting take effect for the rows.
    png_set_packing(png); // one palette index a byte
    png_read_update_info(png, info);
    std::vector<std::uint8_t> pixels(640 * 480);
    for (int y = 0; y < 480; ++y) {
        png_read_row(png, pixels.data() + y * 640, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return pixels;
}

// A to X fill four rows of six cells 30 pixels apart: N is k = 13, column 1 of row 2, at (295,
// 315). Y and Z start the fifth row, which they share with the end button. Letters must be
// capitals.
std::pair<int, int> CellCentre(char letter) {
    if (letter == '\x1b') {
        return {325, 375};
    }
    const int k = letter - 'A';
    if (k < 24) {
        return {265 + 30 * (k % 6), 255 + 30 * (k / 6)};
    }
    return {265 + 30 * (k - 24), 375};
}

// "A" gives "click 265 255" and then "wait 400", so each click is followed by a pause before the
// next.
std::string ClickOn(const std::string& letters) {
    std::string script;
    for (const char letter : letters) {
        const auto [x, y] = CellCentre(letter);
        script += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 400\n";
    }
    return script;
}
