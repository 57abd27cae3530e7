/*
 * Plans the computer's answer to each problem: startMatch averages the slip weights over the
 * match, takeProblem draws against that average and may store one slip, and digitFor hands it out
 * in place of the right digit. startMatch has to come first, since until then the average is 0 and
 * so is the chance of a slip. The waits are separate draws that leave the plan unchanged.
 */
#include "match/computer_player.h"

#include <algorithm>
#include <vector>

#include "modes/column/places.h"

namespace mirupot {

namespace {

// The 6 to 9 段 of the times tables: the computer slips on them twice as often.
constexpr int kFirstHardDan = 6;
constexpr double kHardDanWeight = 2;

// A value drawn evenly from `from` to `to`.
std::int32_t between(RandomSource& random, std::int32_t from, std::int32_t to) {
    return from + static_cast<std::int32_t>(random.next() * static_cast<float>(to - from));
}

}  // namespace

void ComputerPlayer::startMatch(const MatchKind& kind, const Strength& strength,
                                std::span<const Problem> problems) {
    // Only the address is kept, so the kind must outlive its use here.
    kind_ = &kind;
    strength_ = strength;
    double total = 0;
    for (const Problem& problem : problems) total += slipWeight(problem);
    meanWeight_ = problems.empty() ? 0 : total / static_cast<double>(problems.size());
    slip_.reset();
}

double ComputerPlayer::slipWeight(const Problem& problem) const {
    if (slipsOf(*kind_, problem).empty()) return 0;
    if (!isColumnKind(*kind_) && problem.multiplicand >= kFirstHardDan) return kHardDanWeight;
    return 1;
}

void ComputerPlayer::takeProblem(const Problem& problem, RandomSource& random) {
    problem_ = problem;
    slip_.reset();
    const double weight = slipWeight(problem);
    // Dividing by the mean keeps the average over the match at the strength's rate: at 80 percent,
    // with weights 1 and 2 equally common, the mean is 1.5 and the chances are about 0.13 and
    // 0.27.
    const double chance =
        meanWeight_ > 0 ? (100 - strength_.accuracyPercent) / 100.0 * weight / meanWeight_ : 0;
    if (random.next() >= std::min(chance, 1.0)) return;
    const std::vector<Slip> slips = slipsOf(*kind_, problem);
    if (slips.empty()) return;
    const auto pick = static_cast<std::size_t>(random.next() * static_cast<float>(slips.size()));
    slip_ = slips[std::min(pick, slips.size() - 1)];
}

int ComputerPlayer::digitFor(int place) {
    if (slip_ && slip_->place == place) {
        const int digit = slip_->digit;
        // Cleared before returning, so a retry at the same place gets the product's digit.
        slip_.reset();
        return digit;
    }
    return digitIn(problem_.product, place);
}

std::int32_t ComputerPlayer::thinkMs(RandomSource& random) const {
    const std::int32_t spread = strength_.thinkMedianMs * kThinkSpreadPercent / 100;
    return between(random, strength_.thinkMedianMs - spread, strength_.thinkMedianMs + spread);
}

std::int32_t ComputerPlayer::gapMs(RandomSource& random) const {
    return between(random, strength_.gapFromMs, strength_.gapToMs);
}

std::int32_t ComputerPlayer::retryMs(RandomSource& random) const {
    return between(random, kRetryFromMs, kRetryToMs);
}

}  // namespace mirupot
