#pragma once
// A PulseAudio server of the test's own: a null sink of the speaker's format behind a private
// socket, its monitor recorded as a player's speakers would play it. Every process it starts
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

class SoundServer {
  public:
    // Starts the server in folder; false with the reason in error when it does not answer.
    bool Start(const std::string& folder, std::string& error);
    // What PULSE_SERVER names for a client.
    std::string Address() const { return "unix:" + folder + "/native"; }
    // Starts recording the monitor and waits until its samples flow.
    bool StartRecording(std::string& error);
    // A pactl command against the server; its exit code.
    int Control(const std::vector<std::string>& arguments) const;
    // Ends the recording and the server, whole process groups, and gives what was recorded.
    Recording Stop();
    ~SoundServer() { Stop(); }

  private:
    void Read(int fd);

    std::string folder;
    int server = -1;
    int recorder = -1;
    std::thread reader;
    std::mutex lock;
    Recording recording;
};

// The moment the sink played a sample of the recording, on the steady clock: from the reads
// that came soonest after what they held was played.
std::chrono::steady_clock::time_point PlayedAt(const Recording& recording, std::size_t sample);
