#pragma once

#include <pulse/def.h>

#include <cstdint>
#include <memory>
#include <optional>

struct pa_stream;
struct pa_threaded_mainloop;

namespace mirupot {

// What the device has played of a stream by now (local time), from the server's timing reports:
// what the sink had read of it less the sink's latency, plus, while the stream was playing, the
// time since the report, up to what had been written by then. It never runs ahead of the
// device, but a report taken once the stream has run dry understates it (the sink's latency is
// then silence of its own), so the largest figure counts, and the last report taken while the
// stream played goes on counting.
class StreamPlayed {
  public:
    // Takes a report, and returns the figure by now.
    std::int64_t usBy(const pa_timing_info& report, const pa_sample_spec& spec, const timeval& now);

  private:
    std::int64_t us_ = 0;
    std::optional<pa_timing_info> lastPlaying_;
};

// The sound server's own account of a playback stream that Qt's sink opened: how much of it the
// device has played, where Qt's QAudioSink::processedUSecs() only guesses (it runs on with the
// clock while an idle sink has not started the stream yet, and ahead of a late device).
class PulseStreamAccount {
  public:
    // The playback stream that this thread connected last, taken once; none if no stream was
    // connected since the last call (another sound backend, or Qt's sink failed to open one).
    static std::unique_ptr<PulseStreamAccount> takeLastConnected();

    ~PulseStreamAccount();
    PulseStreamAccount(const PulseStreamAccount&) = delete;
    PulseStreamAccount& operator=(const PulseStreamAccount&) = delete;

    // What the device has played of the stream by now (playedUsBy() of the server's reports),
    // and a fresh report asked for. 0 before any.
    std::int64_t playedUs();

    pa_stream* stream() const { return stream_; }

  private:
    PulseStreamAccount(pa_stream* stream, pa_threaded_mainloop* loop);

    pa_stream* stream_;
    pa_threaded_mainloop* loop_;
    StreamPlayed played_;
};

// While one lives, the playback streams this thread connects get no timing reports unless they
// ask: Qt's sink connects with automatic ones, for which libpulse asks the server every 1.5 s
// for as long as the stream lives on a sink that is not suspended, paused or not, and wakes the
// program each time.
class NoAutomaticTimingReports {
  public:
    NoAutomaticTimingReports();
    ~NoAutomaticTimingReports();
    NoAutomaticTimingReports(const NoAutomaticTimingReports&) = delete;
    NoAutomaticTimingReports& operator=(const NoAutomaticTimingReports&) = delete;

  private:
    bool before_;
};

}  // namespace mirupot
