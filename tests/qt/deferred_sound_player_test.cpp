// The program's sound player loads the audio module only when asked, once, from the first place
// that holds a loadable one; without one the game goes on silently.

#include "platform/qt/deferred_sound_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirupot {
namespace {

namespace fs = std::filesystem;

const fs::path kModule = MIRUPOT_SOUND_MODULE;
const std::string kChime =
    (fs::path(MIRUPOT_SOURCE_DIR) / "assets" / "sounds" / "CLKANS.WAV").string();

class DeferredSoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("mirupot-module-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        std::ofstream(scratch_ / "libmirupot-sound.so") << "not a library";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    DeferredSoundPlayer player(std::vector<fs::path> modules) {
        return DeferredSoundPlayer(std::move(modules), [this] {
            ++listings_;
            return std::vector<std::string>{kChime};
        });
    }

    fs::path scratch_;
    int listings_ = 0;
};

TEST_F(DeferredSoundPlayerTest, NothingLoadsUntilAskedAndThenOnlyOnce) {
    DeferredSoundPlayer sound = player({kModule});
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(listings_, 0);
    sound.load();
    EXPECT_TRUE(sound.loaded());
    EXPECT_EQ(listings_, 1);
    sound.load();
    sound.play(kChime, PlayMode::Sync);
    EXPECT_EQ(listings_, 1) << "the sounds were listed again";
}

TEST_F(DeferredSoundPlayerTest, TheFirstPlayLoadsTheModuleWhenNothingDidBefore) {
    DeferredSoundPlayer sound = player({kModule});
    sound.play(kChime, PlayMode::Async);
    EXPECT_TRUE(sound.loaded());
    EXPECT_EQ(listings_, 1);
}

TEST_F(DeferredSoundPlayerTest, APlaceWithoutALoadableModuleIsPassedOver) {
    DeferredSoundPlayer sound =
        player({scratch_ / "nothing-here.so", scratch_ / "libmirupot-sound.so", kModule});
    sound.load();
    EXPECT_TRUE(sound.loaded());
}

TEST_F(DeferredSoundPlayerTest, WithoutAModuleEveryPlayReturnsAtOnceInSilence) {
    DeferredSoundPlayer sound =
        player({scratch_ / "nothing-here.so", scratch_ / "libmirupot-sound.so"});
    QElapsedTimer clock;
    clock.start();
    sound.play(kChime, PlayMode::Sync);
    sound.play(kChime, PlayMode::Sync);
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(listings_, 0) << "sounds listed for a player that cannot play them";
}

TEST(SoundModuleCandidates, BesideTheProgramFirstThenTheInstalledLibraryDirectory) {
    const auto places = soundModuleCandidates("/opt/mirupot root/bin");
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[0], fs::path("/opt/mirupot root/bin/libmirupot-sound.so"));
    EXPECT_EQ(places[1].filename(), "libmirupot-sound.so");
    EXPECT_EQ(places[1].parent_path().filename(), "mirupot");
    EXPECT_TRUE(places[1].is_absolute());
    EXPECT_EQ(places[1].string().find(".."), std::string::npos) << places[1];
}

}  // namespace
}  // namespace mirupot
