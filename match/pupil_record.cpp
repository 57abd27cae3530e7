#include "match/pupil_record.h"

#include <algorithm>
#include <cmath>

namespace mirupot {

void PupilRecord::noteProblem(bool right) {
    problems_.push_back(right);
    if (problems_.size() > static_cast<std::size_t>(kProblemsKept)) problems_.pop_front();
}

void PupilRecord::noteAnswerTime(std::int32_t milliseconds) {
    answerTimes_.push_back(milliseconds);
}

void PupilRecord::noteMatch(bool pupilWon) {
    margin_ += pupilWon ? kMarginAfterWin : kMarginAfterLoss;
    // Only as far as it still moves the computer: a margin beyond the clamp would take as many
    // matches to come back from as it went past.
    // Rounded as strength() rounds it, so that the clamp's edge is the computer's edge.
    const auto accuracy = static_cast<int>(std::lround(accuracyPercent()));
    margin_ = std::clamp(margin_, accuracy - kHighestAccuracy, accuracy - kLowestAccuracy);
}

double PupilRecord::accuracyPercent() const {
    const int real = static_cast<int>(problems_.size());
    const int right = static_cast<int>(std::count(problems_.begin(), problems_.end(), true));
    // The start's problems, as many as the last 30 still hold, each 8/10 right.
    const int start = std::clamp(kProblemsKept - real, 0, kStartProblems);
    const double startRight = static_cast<double>(start) * kStartRight / kStartProblems;
    return 100.0 * (right + startRight) / (real + start);
}

Strength PupilRecord::strength(const MatchKind& kind) const {
    Strength strength = fixedStrength(kind, Opponent::Normal);
    const long accuracy = std::lround(accuracyPercent()) - margin_;
    strength.accuracyPercent =
        static_cast<int>(std::clamp<long>(accuracy, kLowestAccuracy, kHighestAccuracy));
    if (!answerTimes_.empty()) {
        std::vector<std::int32_t> times = answerTimes_;
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        std::int32_t median = *middle;
        if (times.size() % 2 == 0) {
            const std::int32_t below = *std::max_element(times.begin(), middle);
            median = (median + below) / 2;
        }
        strength.thinkMedianMs = std::clamp(median, kind.think.strongMs, kind.think.easyMs);
    }
    return strength;
}

}  // namespace mirupot
