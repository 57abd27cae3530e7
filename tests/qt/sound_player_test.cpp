// Without an audio device (the suite runs with PULSE_SERVER=/dev/null) Qt 6.4 reports a valid
// sound as playing and never reports its end; the game must not stall on it. The real audio path
// is checked by tests/e2e/sound_real_device.sh.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/qt_sound_player.h"

namespace mirupot {
namespace {

namespace fs = std::filesystem;

constexpr qint64 kAtOnceMs = 100;

const fs::path kSounds = fs::path(MIRUPOT_SOURCE_DIR) / "assets" / "sounds";

class SoundPlayerWithoutDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "an audio device is present";
        ASSERT_TRUE(fs::exists(kSounds / "CLKANS.WAV"));
        scratch_ = fs::temp_directory_path() / ("mirupot-sound-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        // Japanese letters and a blank, as in a program directory a pupil's school might choose.
        fs::copy_file(kSounds / "CLKANS.WAV", scratch_ / u8"おと テスト.WAV");
        std::ofstream(scratch_ / "NOTWAV.WAV") << "not a sound";
    }
    void TearDown() override {
        if (!scratch_.empty()) fs::remove_all(scratch_);
    }

    static qint64 msToPlay(QtSoundPlayer& player, const fs::path& file, PlayMode mode) {
        QElapsedTimer clock;
        clock.start();
        player.play(file.string(), mode);
        return clock.elapsed();
    }

    fs::path scratch_;
};

TEST_F(SoundPlayerWithoutDevice, EveryPlayReturnsAtOnceSoTheGameGoesOnSilently) {
    struct Case {
        const char* what;
        fs::path file;
        PlayMode mode;
    };
    const std::array cases{
        Case{"chime, synchronous", kSounds / "CLKANS.WAV", PlayMode::Sync},
        Case{"buzzer, synchronous", kSounds / "BUU.WAV", PlayMode::Sync},
        Case{"chime, asynchronous", kSounds / "CLKANS.WAV", PlayMode::Async},
        Case{"missing file", kSounds / "NOSUCH.WAV", PlayMode::Sync},
        Case{"file that is no WAV", scratch_ / "NOTWAV.WAV", PlayMode::Sync},
        Case{"non-ASCII path", scratch_ / u8"おと テスト.WAV", PlayMode::Sync},
    };
    QtSoundPlayer player;
    for (const auto& c : cases) EXPECT_LT(msToPlay(player, c.file, c.mode), kAtOnceMs) << c.what;
}

TEST_F(SoundPlayerWithoutDevice, PreloadedSoundsAlsoReturnAtOnce) {
    QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.preload({(kSounds / "CLKANS.WAV").string(), (kSounds / "BUU.WAV").string(),
                    (kSounds / "NOSUCH.WAV").string()});
    EXPECT_LT(clock.elapsed(), kAtOnceMs) << "preload";
    EXPECT_LT(msToPlay(player, kSounds / "CLKANS.WAV", PlayMode::Sync), kAtOnceMs);
    EXPECT_LT(msToPlay(player, kSounds / "BUU.WAV", PlayMode::Sync), kAtOnceMs);
}

}  // namespace
}  // namespace mirupot
