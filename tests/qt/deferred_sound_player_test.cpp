// The program's sound player makes the real one (from the audio module) only when asked, once;
// a chime asked for before then sounds once it is made. The module is looked for in fixed
// places only, and without one the game goes on silently.

#include "platform/qt/deferred_sound_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mirupot {
namespace {

namespace fs = std::filesystem;

using Journal = std::vector<std::string>;

// Writes what it is asked to do into the journal of its test.
class RecordingPlayer : public PreloadingSoundPlayer {
  public:
    explicit RecordingPlayer(Journal& journal) : journal_(journal) {}
    // Notes only how many paths came, so the two names from the fixture show up as "preload 2".
    void preload(const std::vector<std::string>& paths) override {
        journal_.push_back("preload " + std::to_string(paths.size()));
    }
    void play(const std::string& path, PlayMode mode) override {
        journal_.push_back((mode == PlayMode::Sync ? "sync " : "async ") + path);
    }

  private:
    Journal& journal_;
};

// The journal records making, preloading and playing in one sequence, so a single comparison
// checks both what happened and in which order.
class DeferredSoundPlayerTest : public ::testing::Test {
  protected:
    // Declared before journal and makes, so neither exists yet while sound is constructed. That
    // works because the first function touches them only when it is called, which must not happen
    // in the constructor.
    DeferredSoundPlayer sound{[this] {
                                  // Noted before the choice below, so an attempt that yields no
                                  // player leaves a trace too.
                                  journal.push_back("made");
                                  return makes ? std::make_unique<RecordingPlayer>(journal)
                                               : nullptr;
                              },
                              [] {
                                  return std::vector<std::string>{"A.WAV", "B.WAV"};
                              }};
    Journal journal;
    // Read when the player is asked for, so a test can still clear it after the fixture is built.
    bool makes = true;
};

// The second load leaves no entry, and a play after it goes straight to the player.
TEST_F(DeferredSoundPlayerTest, ThePlayerIsMadeOnlyByLoadAndOnlyOnce) {
    EXPECT_TRUE(journal.empty());
    sound.load();
    sound.load();
    sound.play("C.WAV", PlayMode::Sync);
    EXPECT_EQ(journal, (Journal{"made", "preload 2", "sync C.WAV"}));
}

TEST_F(DeferredSoundPlayerTest, AChimeAskedForBeforeTheLoadSoundsAfterThePreload) {
    sound.play("C.WAV", PlayMode::Async);
    EXPECT_TRUE(journal.empty()) << "the window waited for the audio module";
    sound.load();
    EXPECT_EQ(journal, (Journal{"made", "preload 2", "async C.WAV"}));
}

// Only one early chime is remembered; D takes the place of C.
TEST_F(DeferredSoundPlayerTest, OnlyTheLastOfSeveralEarlyChimesSounds) {
    sound.play("C.WAV", PlayMode::Async);
    sound.play("D.WAV", PlayMode::Async);
    sound.load();
    EXPECT_EQ(journal, (Journal{"made", "preload 2", "async D.WAV"}));
}

// The synchronous play makes the player and preloads by itself. The waiting C is dropped for good,
// so the later load adds nothing.
TEST_F(DeferredSoundPlayerTest, ASynchronousPlayCannotWaitSoItMakesThePlayerAndCutsOffTheChime) {
    sound.play("C.WAV", PlayMode::Async);
    sound.play("D.WAV", PlayMode::Sync);
    sound.load();
    EXPECT_EQ(journal, (Journal{"made", "preload 2", "sync D.WAV"}));
}

// A single "made" shows that the failed attempt is not repeated, neither by the synchronous play
// nor by the asynchronous one.
TEST_F(DeferredSoundPlayerTest, WithoutAPlayerEveryPlayJustReturns) {
    makes = false;
    sound.play("C.WAV", PlayMode::Async);
    sound.load();
    sound.play("D.WAV", PlayMode::Sync);
    sound.play("E.WAV", PlayMode::Async);
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(journal, (Journal{"made"}));
}

class SoundModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("mirupot-module-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        // Exists under the right name but cannot be loaded, unlike the path that is missing
        // altogether.
        std::ofstream(scratch_ / "libmirupot-sound.so") << "not a library";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

// A missing file and an unloadable one are both passed over until a real module turns up; when the
// list runs out, the result is null.
TEST_F(SoundModuleTest, TheFirstPlaceWithALoadableModuleGivesThePlayer) {
    EXPECT_NE(loadSoundModule({scratch_ / "nothing-here.so", scratch_ / "libmirupot-sound.so",
                               MIRUPOT_SOUND_MODULE}),
              nullptr);
    EXPECT_EQ(loadSoundModule({scratch_ / "nothing-here.so", scratch_ / "libmirupot-sound.so"}),
              nullptr);
}

// The space in the directory must survive. The second place lies under the same root, in a
// directory named mirupot, and is spelled without any "..".
TEST(SoundModulePlaces, BesideTheProgramFirstThenTheInstalledLibraryDirectory) {
    const auto places = soundModulePlaces("/opt/mirupot root/bin");
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[0], fs::path("/opt/mirupot root/bin/libmirupot-sound.so"));
    EXPECT_EQ(places[1].filename(), "libmirupot-sound.so");
    EXPECT_EQ(places[1].parent_path().filename(), "mirupot");
    EXPECT_TRUE(places[1].string().starts_with("/opt/mirupot root/")) << places[1];
    EXPECT_EQ(places[1].string().find(".."), std::string::npos) << places[1];
}

}  // namespace
}  // namespace mirupot
