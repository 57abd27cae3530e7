// A thousand sessions of a random pupil in each kind of match, on the recording toolkit: prints
// one digest of every journal entry per kind. A change that restructures the game without
// changing what a pupil sees and hears leaves the digests as they were.
//
// journal_digest [sessions] [dump-directory]: with a directory, each kind's journal is written
// there too (<name>.journal), to be compared line by line.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "app/program.h"
#include "match/board_controls.h"
#include "match/review_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::RecordingToolkit;
using testing::ScriptedRandom;

class Digest {
  public:
    void add(const std::string& entry) {
        for (const char c : entry) mix(static_cast<unsigned char>(c));
        mix('\n');
        if (dump_) *dump_ << entry << '\n';
    }
    std::uint64_t value() const { return hash_; }
    void dumpTo(std::ofstream* dump) { dump_ = dump; }

  private:
    void mix(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    std::ofstream* dump_ = nullptr;
};

// One session: the window opened from the menu, then a pupil who mostly answers, sometimes
// misses, starts again, looks back, goes to the menu and comes back.
void session(GameMode mode, std::uint32_t seed, Digest& digest) {
    RecordingToolkit toolkit;
    ScriptedRandom random(seed);
    Program program(toolkit, toolkit, random);
    std::mt19937 pupil(seed * 7919u + static_cast<std::uint32_t>(mode));
    const WindowId window = windowOf(mode);
    const auto flush = [&] {
        for (const std::string& entry : toolkit.journal()) digest.add(entry);
        toolkit.clearJournal();
    };
    program.start();
    toolkit.click(WindowId::Form1, menuButtonOf(mode));
    flush();
    const auto roll = [&](int n) { return static_cast<int>(pupil() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 1500 && !toolkit.ended(); ++step) {
        const MatchState& state = program.gameWindow(mode)->state();
        const int product = state.currentProduct;
        const std::string digits = std::to_string(product);
        const bool inPlay = state.problemOpen && !state.matchOver;
        const int choice = roll(1000);
        if (!inPlay && choice < 300) {
            toolkit.menu(window, MenuItem::HAJIMARI);
        } else if (choice < 700 && product > 0) {
            // The right digit at the place the answer row has reached.
            const auto place = static_cast<std::size_t>(state.entryCount);
            const std::size_t at =
                mode == GameMode::TimesTable ? std::min<std::size_t>(place, 1) : place;
            if (at < digits.size()) toolkit.click(window, digitButton(digits[at] - '0'));
        } else if (choice < 780) {
            toolkit.click(window, digitButton(roll(10)));
        } else if (choice < 860) {
            toolkit.tick(window);
        } else if (choice < 865) {
            toolkit.menu(window, MenuItem::HAJIMARI);
        } else if (choice < 875) {
            toolkit.menu(window, MenuItem::MENU_END);
            toolkit.click(WindowId::Form1, menuButtonOf(mode));
        } else if (choice < 895) {
            toolkit.menu(window, roll(2) == 0 ? MenuItem::L1 : MenuItem::L2);
        } else if (choice < 915) {
            if (mode == GameMode::TimesTable) toolkit.click(window, kHintButton);
        } else if (choice < 935) {
            toolkit.menu(window, MenuItem::FURIKAERI);
        } else if (choice < 950) {
            toolkit.choose(window, reviewList(roll(2) == 0 ? Side::Left : Side::Right), roll(3));
        } else if (choice < 970) {
            toolkit.click(window, kReviewClose);
        } else if (choice < 990) {
            toolkit.menu(window,
                         static_cast<MenuItem>(static_cast<int>(MenuItem::DAN1) + roll(10)));
        } else {
            toolkit.close(window);
            toolkit.click(WindowId::Form1, menuButtonOf(mode));
        }
        flush();
    }
}

}  // namespace
}  // namespace mirupot

int main(int argc, char** argv) {
    using namespace mirupot;
    const int sessions = argc > 1 ? std::stoi(argv[1]) : 1000;
    const std::string dumpDirectory = argc > 2 ? argv[2] : "";
    for (const GameMode mode : kGameModes) {
        const std::string name(kindOf(mode).name);
        std::ofstream dump;
        Digest digest;
        if (!dumpDirectory.empty()) {
            dump.open(dumpDirectory + "/" + name + ".journal");
            digest.dumpTo(&dump);
        }
        for (int s = 1; s <= sessions; ++s) session(mode, static_cast<std::uint32_t>(s), digest);
        std::printf("%-14s %d sessions  %016llx\n", name.c_str(), sessions,
                    static_cast<unsigned long long>(digest.value()));
    }
    return 0;
}
