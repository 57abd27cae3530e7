/*
 * Reads, names and writes a lesson's settings as text. An address goes through partsOf, which
 * splits and decodes it; readLesson then hands each setting given once to readSetting, and what
 * cannot be used becomes a console line while the default stays. writeLesson goes the other way
 * and leaves defaults out. Two tables carry the words: kSettingRows, looked up by the enum's
 * value, and kOpponentNames, searched by name when reading and by opponent when writing, so both
 * directions share one spelling.
 */
#include "app/lesson.h"

#include <cstddef>
#include <utility>

#include "modes/times_table/parse_dan.h"

namespace mirupot {

namespace {

struct SettingRow {
    LessonSetting setting;
    std::string_view name;
    std::string_view otherwise;  // what the game does without it
};
// nameOf and defaultOf index this table with the enum's value, so a row out of place would give a
// setting another one's name. The names must be in small letters, because they are compared with
// text that plain has lowered.
constexpr std::array kSettingRows{
    SettingRow{LessonSetting::Mode, "mode", "the menu opens"},
    SettingRow{LessonSetting::Dan, "dan", "all nine are played"},
    SettingRow{LessonSetting::Level, "level", "the partial products start hidden (レベル２)"},
    SettingRow{LessonSetting::Vs, "vs", "two pupils play"},
};
// Runs while compiling: a setting added to kLessonSettings without its row, or with the row in the
// wrong place, stops the build.
constexpr bool settingRowsInOrder() {
    if (kSettingRows.size() != kLessonSettings.size()) return false;
    for (std::size_t i = 0; i < kSettingRows.size(); ++i) {
        if (kSettingRows[i].setting != kLessonSettings[i]) return false;
    }
    return true;
}
static_assert(settingRowsInOrder(), "kSettingRows holds one row per setting, in the enum's order");

struct OpponentName {
    Opponent opponent;
    std::string_view name;
};
// An opponent without a row has no text form: readSetting cannot produce it and writeLesson leaves
// "vs" out. That is how a match of two pupils is written.
constexpr std::array kOpponentNames{
    OpponentName{Opponent::Auto, "auto"},
    OpponentName{Opponent::Easy, "easy"},
    OpponentName{Opponent::Normal, "normal"},
    OpponentName{Opponent::Strong, "strong"},
};

// Of a longer value, the console shows this many bytes; of many settings ignored, this many lines
// and one line for the rest.
constexpr std::size_t kShownBytes = 80;
constexpr std::size_t kShownLines = 10;

// Full-width forms (U+FF01 to U+FF5E, three bytes each in UTF-8) as their ASCII characters, and
// capitals as small letters.
std::string plain(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // A full-width form needs two more bytes after 0xEF. When the text ends sooner, or the
        // bytes are outside the two ranges, the byte is copied as it is and the following ones are
        // looked at in their own turn.
        if (c == 0xEF && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if (second == 0xBC && third >= 0x81 && third <= 0xBF) {
                // "７" is EF BC 97: 0x21 + (0x97 - 0x81) = 0x37, the digit 7.
                c = static_cast<unsigned char>(0x21 + (third - 0x81));
                i += 2;
            } else if (second == 0xBD && third >= 0x80 && third <= 0x9E) {
                // The second half of the forms goes on under the next lead byte: "ａ" is EF BD 81,
                // and 0x60 + 1 = 0x61, the letter a.
                c = static_cast<unsigned char>(0x60 + (third - 0x80));
                i += 2;
            }
        }
        // Comes after the folding, so a full-width "Ａ" is first A and then a.
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        out += static_cast<char>(c);
    }
    return out;
}

// Returns -1 for a character that is no hex digit, which percentDecoded takes as a sign to leave
// the "%" alone.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// As URLSearchParams decodes a query's names and values; a "%" not followed by two hex digits
// stands for itself.
std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // "%2C" gives 2 << 4 | 12 = 0x2C, a comma. The result is a raw byte; a character of
            // several bytes is put together from several such triples.
            out += static_cast<char>(hexDigit(text[i + 1]) << 4 | hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A part of the address as it stands there, for the console: control characters and blanks
// percent-encoded, so that each shows, and a long one cut.
std::string shown(std::string_view part) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out = "?";
    // The limit counts bytes of the address before encoding, so the line printed can be longer:
    // each encoded byte takes three characters.
    for (const char c : part.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (part.size() > kShownBytes) out += "…";
    return out;
}

struct Part {
    // A view into the text given to readLesson, so a Part must not outlive that text; the value
    // below is a copy of its own.
    std::string_view raw;  // name=value as in the address
    std::optional<LessonSetting> setting;
    std::string value;  // decoded
};

std::vector<Part> partsOf(std::string_view text) {
    if (!text.empty() && text.front() == '?') text.remove_prefix(1);
    std::vector<Part> parts;
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view raw = text.substr(0, end);
        // The last piece has no "&" behind it: find gives npos, substr has taken all that was
        // left, and the text is emptied to end the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Skips the empty pieces of "a&&b" or a trailing "&", so they cause no console line.
        if (raw.empty()) continue;
        const std::size_t equals = raw.find('=');
        const std::string_view name = raw.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : raw.substr(equals + 1);
        // Decoding waits until the text is split, so an encoded "&" or "=" (%26, %3D) stays inside
        // its name or value. A piece without "=" gets an empty value.
        parts.push_back({raw, settingNamed(percentDecoded(name)), percentDecoded(value)});
    }
    return parts;
}

// "a, b and c": each row's name, the last after `last`.
template <typename Rows, typename Name>
std::string listed(const Rows& rows, Name nameOfRow, std::string_view last) {
    std::string text;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // The separator goes in front of each row but the first, and `last` is used when no row
        // follows: three rows give "a, b or c", two give "a or b".
        if (row != rows.begin()) text += row + 1 == rows.end() ? last : ", ";
        text += nameOfRow(*row);
    }
    return text;
}

std::string line(std::string_view what, std::string_view why) {
    std::string text = "mirupot: ";
    text += what;
    text += " is ignored: ";
    text += why;
    return text;
}

// Only for a part whose setting was recognised: the optional is read without a check.
std::string valueLine(const Part& part) {
    const LessonSetting setting = *part.setting;
    return line(shown(part.raw), std::string(nameOf(setting)) + " takes " + valuesOf(setting) +
                                     "; " + std::string(defaultOf(setting)));
}

}  // namespace

std::string_view nameOf(LessonSetting setting) {
    return kSettingRows[static_cast<std::size_t>(setting)].name;
}

std::optional<LessonSetting> settingNamed(std::string_view name) {
    // Folding the name first lets "ＤＡＮ" and "Dan" both find "dan".
    const std::string wanted = plain(name);
    for (const LessonSetting setting : kLessonSettings) {
        if (nameOf(setting) == wanted) return setting;
    }
    return std::nullopt;
}

std::string valuesOf(LessonSetting setting) {
    switch (setting) {
        case LessonSetting::Mode:
            return listed(
                kMatchKinds, [](const MatchKind& kind) { return kind.linkName; }, " or ");
        case LessonSetting::Dan:
            return "digits 1 to 9, optionally separated by commas";
        case LessonSetting::Level:
            return "1 or 2";
        case LessonSetting::Vs:
            return listed(
                kOpponentNames, [](const OpponentName& row) { return row.name; }, " or ");
    }
    return {};
}

std::string_view defaultOf(LessonSetting setting) {
    return kSettingRows[static_cast<std::size_t>(setting)].otherwise;
}

// Each case stores into the lesson only once the value is recognised, which keeps the promise that
// a refused value changes nothing.
bool readSetting(Lesson& lesson, LessonSetting setting, std::string_view value) {
    const std::string wanted = plain(value);
    switch (setting) {
        case LessonSetting::Mode:
            for (const MatchKind& kind : kMatchKinds) {
                if (kind.linkName != wanted) continue;
                lesson.mode = kind.mode;
                return true;
            }
            return false;
        case LessonSetting::Dan:
            if (const std::optional<DanSet> dans = parseDan(wanted)) {
                lesson.dans = *dans;
                return true;
            }
            return false;
        case LessonSetting::Level:
            if (wanted != "1" && wanted != "2") return false;
            lesson.level =
                wanted == "1" ? HintLevel::PartialProducts : HintLevel::WithoutPartialProducts;
            return true;
        case LessonSetting::Vs:
            for (const OpponentName& row : kOpponentNames) {
                if (row.name != wanted) continue;
                lesson.opponent = row.opponent;
                return true;
            }
            return false;
    }
    return false;
}

LessonReading readLesson(std::string_view text) {
    const std::vector<Part> parts = partsOf(text);
    // Counting comes before any reading, because a setting given twice must be dropped at its
    // first place too: "dan=2&dan=3" plays all nine, not the 2 の段.
    std::array<int, kLessonSettings.size()> given{};
    for (const Part& part : parts) {
        if (part.setting) ++given[static_cast<std::size_t>(*part.setting)];
    }
    LessonReading reading;
    std::size_t left = 0;
    // With twelve lines to report, the first ten are kept and the two others are only counted, for
    // the closing line.
    const auto ignore = [&](std::string why) {
        if (reading.ignored.size() < kShownLines)
            reading.ignored.push_back(std::move(why));
        else
            ++left;
    };
    std::array<bool, kLessonSettings.size()> told{};
    for (const Part& part : parts) {
        if (!part.setting) {
            ignore(line(
                shown(part.raw),
                "a lesson's address takes " +
                    listed(
                        kSettingRows, [](const SettingRow& row) { return row.name; }, " and ")));
            continue;
        }
        const auto index = static_cast<std::size_t>(*part.setting);
        if (given[index] > 1) {
            // The repeated setting is reported at its first place; its later ones are passed over
            // in silence.
            if (told[index]) continue;
            told[index] = true;
            const std::string_view name = nameOf(*part.setting);
            ignore(
                line("?" + std::string(name) + "= given " + std::to_string(given[index]) + " times",
                     "give it once; " + std::string(defaultOf(*part.setting))));
        } else if (!readSetting(reading.lesson, *part.setting, part.value)) {
            ignore(valueLine(part));
        }
    }
    if (left > 0)
        reading.ignored.push_back("mirupot: " + std::to_string(left) +
                                  " more settings of the address are ignored");
    return reading;
}

std::string writeLesson(const Lesson& lesson) {
    std::string text;
    const auto add = [&](LessonSetting setting, std::string_view value) {
        if (!text.empty()) text += '&';
        text += nameOf(setting);
        text += '=';
        text += value;
    };
    if (lesson.mode) add(LessonSetting::Mode, kindOf(*lesson.mode).linkName);
    // A full set is the default and is not written. Otherwise the digits stand in rising order
    // without commas, so the 7 and 2 の段 give "dan=27".
    if (lesson.dans != DanSet::all()) {
        std::string digits;
        for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan) {
            if (lesson.dans.contains(dan)) digits += static_cast<char>('0' + dan);
        }
        add(LessonSetting::Dan, digits);
    }
    // Neither an unset level nor レベル２ equals this one, so both are left out; sameLesson counts
    // them as equal too.
    if (lesson.level == HintLevel::PartialProducts) add(LessonSetting::Level, "1");
    for (const OpponentName& row : kOpponentNames) {
        if (row.opponent == lesson.opponent) add(LessonSetting::Vs, row.name);
    }
    return text;
}

std::string linkOf(std::string_view pageAddress, const Lesson& lesson) {
    std::string link(pageAddress);
    // The default lesson has no text, and its link is the bare page address without a "?".
    if (const std::string query = writeLesson(lesson); !query.empty()) link += "?" + query;
    return link;
}

bool sameLesson(const Lesson& a, const Lesson& b) {
    // An unset level stands for kStartLevel here, while an unset mode is equal only to another
    // unset mode.
    return a.mode == b.mode && a.dans == b.dans && a.opponent == b.opponent &&
           a.level.value_or(kStartLevel) == b.level.value_or(kStartLevel);
}

}  // namespace mirupot
