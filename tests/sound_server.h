#pragma once
// A sound server of the test's own: a null sink of the speaker's format behind a private
// socket, its monitor recorded as a player's speakers would play it. PulseAudio itself, or
// PipeWire's PulseAudio server, which the desktops of Debian 12 run. Every process it starts
// leads a process group of its own, ended whole with the server, and dies with the test.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What reached the sink's monitor, and when each part of it arrived.
struct Recording {
    std::vector<std::int16_t> samples;
    // The steady clock at each read, with the samples received by then.
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::size_t>> arrivals;
};

// PipeWire plays through a graph of its own, run in quanta of samples: its policy daemon
// (WirePlumber) links each PulseAudio stream to the sink, and the quantum is the least that any
// stream asks for, though never under the least the server allows (for a PulseAudio stream,
// 256 samples).
struct ServerKind {
    bool pipeWire = false;
    // 0: PipeWire's own settings as on a machine of its own, where the game's 20 ms give a
    // quantum of 256 samples. Otherwise the least quantum in samples for every stream, as
    // PipeWire makes its default quantum of 1024 in a virtual machine.
    int leastQuantum = 0;
};

// What PipeWire's server keeps ahead of its sink for a PulseAudio stream, in ms: what it
// granted of the buffer asked for, and its graph a quantum ahead of the sink besides the one
// the sink plays.
constexpr double PipeWireBufferMs(double askedMs, int quantum) {
    return askedMs + 2 * quantum * 1000.0 / 48000;
}

// The first program of the server that the machine lacks; empty when it has them all.
std::string MissingServerProgram(const ServerKind& kind);

class SoundServer {
  public:
    // Starts the server in folder; false with the reason in error when it does not answer.
    bool Start(const std::string& folder, std::string& error, const ServerKind& kind = {});
    // What PULSE_SERVER names for a client.
    std::string Address() const { return "unix:" + folder + "/native"; }
    // Starts recording the monitor and waits until its samples flow.
    bool StartRecording(std::string& error);
    // A pactl command against the server; its exit code.
    int Control(const std::vector<std::string>& arguments) const;
    // The first line a pactl command printed; empty when it failed.
    std::string Query(const std::vector<std::string>& arguments) const;
    // Ends the recording and the server, whole process groups, and gives what was recorded.
    Recording Stop();
    ~SoundServer() { Stop(); }

  private:
    void Read(int fd);
    bool StartPulseAudio(std::string& error);
    bool StartPipeWire(const ServerKind& kind, std::string& error);
    // Waits until the server answers, and names the speaker its default sink.
    bool WaitForSink(std::string& error);
    int RunControl(const std::vector<std::string>& arguments, int stdoutFd) const;

    std::string folder;
    // The leaders of the server's process groups, in the order they started.
    std::vector<int> servers;
    int recorder = -1;
    std::thread reader;
    std::mutex lock;
    Recording recording;
};

// The moment the sink played a sample of the recording, on the steady clock: from the reads
// that came soonest after what they held was played.
std::chrono::steady_clock::time_point PlayedAt(const Recording& recording, std::size_t sample);
