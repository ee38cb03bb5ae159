// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <limits>

#include "base/integer_field.h"
#include "files/file_writer.h"

namespace glossik {
namespace {

// Keeps the settings in two text files, one comma-separated line and a list of tab-separated
// options beside it, with a third file for the last folder. Loading reads a bounded amount and
// hands the bytes to the parse functions, which change the settings field by field; saving formats
// them back and replaces the file whole. The dialog functions turn settings into control values
// and back. prefsChanged is set here but never cleared, so savePreferences and saveOptions can run
// in either order and both still write.
constexpr std::size_t wordLimit = 199;
constexpr std::size_t textFieldLimit = 50;

// A fixed set, unlike std::isspace, whose answer depends on the locale. Bytes from 128 up never
// count, so UTF-8 letters stay inside a word.
bool isWhiteSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading integer of a field; 0 without digits, clamped to 32 bits.
std::int32_t leadingInteger(std::string_view field) {
    std::size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    std::int64_t value = 0;
    // One above the largest 32-bit value, because the smallest is -2147483648. Stopping there
    // after each digit keeps value * 10 from overflowing 64 bits: "-99999999999" gives
    // -2147483648, and without the sign the last clamp gives 2147483647.
    constexpr std::int64_t ceiling = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min(value * 10 + (field[i] - '0'), ceiling);
    if (negative) value = -value;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// The first word of the file: at most 199 bytes, ended by white space. A NUL ends
// it too, so the text field never holds a byte the written line would lose.
std::string_view firstWord(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && isWhiteSpace(static_cast<unsigned char>(bytes[start]))) ++start;
    std::size_t end = start;
    // A NUL right after the white space gives an empty word, which parsePreferences treats like an
    // empty file.
    while (end < bytes.size() && end - start < wordLimit &&
           !isWhiteSpace(static_cast<unsigned char>(bytes[end])) && bytes[end] != '\0')
        ++end;
    return bytes.substr(start, end - start);
}

}  // namespace

// Each field is applied as soon as its comma is found, so a line that breaks off keeps the fields
// before the break and leaves the later settings as they were. For "7,3,1" reservedNumber becomes
// 7 and MAXLEVEL 3, while the 1 has no comma after it and is dropped.
void parsePreferences(std::string_view bytes, Settings& settings) {
    std::string_view rest = firstWord(bytes);
    if (rest.empty()) {
        settings.prefsChanged = true;
        return;
    }
    for (int field = 1; field <= 5; ++field) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return;  // an unended field is not taken
        const std::string_view value = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
        switch (field) {
            case 1:
                settings.reservedNumber = leadingInteger(value);
                break;
            case 2:
                settings.MAXLEVEL = std::max(leadingInteger(value), lowestMaxLevel);
                break;
            case 3:
                // An empty field counts as 0 rather than a negative code.
                settings.showInfo = value.empty() ? 0 : static_cast<unsigned char>(value[0]) - '0';
                break;
            case 4:
                // Whatever does not begin with 0 counts as on, an empty field included: "2" is on
                // and "01" is off.
                settings.allMeanings = value.empty() || value[0] != '0';
                break;
            case 5:
                settings.exactOrder = value.empty() || value[0] != '0';
                break;
        }
    }
    // All that follows the fifth comma is the text, further commas included. Over 50 bytes it is
    // dropped whole, not cut; the five fields stay applied and the flag lets the next save rewrite
    // the line.
    if (rest.size() > textFieldLimit) {
        settings.prefsChanged = true;
        return;
    }
    settings.reservedText = std::string(rest);
}

// The order must match the cases in parsePreferences, with the text last because it may hold
// commas itself. Number 0, MAXLEVEL 5, showInfo 1, all meanings on, exact order off and no text
// give "0,5,1,1,0," and CR LF; on reading, the CR ends the word.
std::string formatPreferences(const Settings& settings) {
    return std::to_string(settings.reservedNumber) + ',' + std::to_string(settings.MAXLEVEL) + ',' +
           std::to_string(settings.showInfo) + ',' + (settings.allMeanings ? '1' : '0') + ',' +
           (settings.exactOrder ? '1' : '0') + ',' + settings.reservedText + "\r\n";
}

void loadPreferences(Settings& settings, const std::string& path) {
    // Only a regular file is read: a fifo would block start-up and a device may
    // never end. Anything else is left alone with the defaults.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        settings.prefsChanged = true;
        return;
    }
    if (!S_ISREG(st.st_mode)) return;
    // O_NONBLOCK keeps the open from hanging if a fifo has taken the name since stat, and O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        settings.prefsChanged = true;
        return;
    }
    // Checked again on the open descriptor, because the name may by now lead to something other
    // than what stat saw.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    // Only the first word counts; white space before it is skipped as it comes.
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // End of file and a read error end the loop alike: what was gathered is parsed, and
        // nothing gathered counts as an empty file.
        if (n <= 0) break;
        // Leading white space is not stored, so it uses up none of the 199 bytes. What is stored
        // may run past the first word; firstWord makes the exact cut.
        for (ssize_t i = 0; i < n && bytes.size() < wordLimit; ++i)
            if (!bytes.empty() || !isWhiteSpace(static_cast<unsigned char>(chunk[i])))
                bytes.push_back(chunk[i]);
        if (bytes.size() >= wordLimit) break;
    }
    ::close(fd);
    parsePreferences(bytes, settings);
}

std::string lastFolderFile(const std::string& prefsPath) { return prefsPath + ".folder"; }

std::string loadLastFolder(const std::string& prefsPath) {
    const std::string file = lastFolderFile(prefsPath);
    // Given an error code, file_size returns the largest uintmax_t on failure, so a file that
    // vanishes between the two calls is refused as too large.
    std::error_code error;
    // A path is short; anything larger is not ours.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > 65536)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string folder;
    std::getline(in, folder);
    if (!folder.empty() && folder.back() == '\r') folder.pop_back();
    return folder;
}

bool saveLastFolder(const std::string& prefsPath, const std::string& folder) {
    const std::filesystem::path parent = std::filesystem::path(prefsPath).parent_path();
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return replaceFile(lastFolderFile(prefsPath), folder + '\n').ok;
}

std::string optionsFile(const std::string& prefsPath) { return prefsPath + ".options"; }

namespace {

// Gives one field more than there are TABs, empty ones kept. An empty line gives one empty field,
// which is why parseOptions can read f[0] unchecked. The views point into the bytes of line and
// must not outlive them.
std::vector<std::string_view> tabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

// A known name with the wrong number of fields is ignored, so a damaged line costs no other
// setting. Languages are merged into the map already in settings, a later line for the same path
// replacing an earlier one.
void parseOptions(std::string_view bytes, Settings& settings) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> f = tabFields(line);
        const bool on = f.size() == 2 && f[1] == "1";
        if (f[0] == "typo" && f.size() == 2) settings.typoRetry = on;
        if (f[0] == "characterRow" && f.size() == 2) settings.characterRow = on;
        if (f[0] == "speak" && f.size() == 2) settings.speakAloud = on;
        if (f[0] == "examOnOpen" && f.size() == 2) settings.examOnOpen = on;
        if (f[0] == "languages" && f.size() == 4 && !f[1].empty())
            settings.listLanguages[std::string(f[1])] = {std::string(f[2]), std::string(f[3])};
    }
}

std::string formatOptions(const Settings& settings) {
    const auto flag = [](bool on) { return on ? "1\n" : "0\n"; };
    std::string out = std::string("typo\t") + flag(settings.typoRetry) + "characterRow\t" +
                      flag(settings.characterRow) + "speak\t" + flag(settings.speakAloud) +
                      "examOnOpen\t" + flag(settings.examOnOpen);
    // An entry skipped here is missing from the file but stays in settings.
    for (const auto& [path, languages] : settings.listLanguages) {
        // A path that would break its line is not kept.
        const auto breaks = [](std::string_view t) { return t.find_first_of("\t\r\n") != t.npos; };
        if (path.empty() || breaks(path) || breaks(languages.question) || breaks(languages.answer))
            continue;
        out += "languages\t" + path + '\t' + languages.question + '\t' + languages.answer + '\n';
    }
    return out;
}

void chooseListLanguages(Settings& settings, const std::string& listFile,
                         const ListLanguages& languages) {
    // Default languages are kept as no entry at all, so formatOptions writes no line for them.
    if (languages == ListLanguages{})
        settings.listLanguages.erase(listFile);
    else
        settings.listLanguages[listFile] = languages;
    settings.prefsChanged = true;
}

void moveListLanguages(Settings& settings, const std::string& from, const std::string& to) {
    const auto found = settings.listLanguages.find(from);
    if (from == to || found == settings.listLanguages.end()) return;
    // Copied first, since erase destroys the entry that found points to.
    const ListLanguages languages = found->second;
    settings.listLanguages.erase(found);
    // Replaces an entry already stored under the new name and sets prefsChanged.
    chooseListLanguages(settings, to, languages);
}

void loadOptions(Settings& settings, const std::string& prefsPath) {
    const std::string file = optionsFile(prefsPath);
    std::error_code error;
    // A few lines a list; anything far larger is not ours.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > (std::uintmax_t{1} << 24))
        return;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    parseOptions(bytes, settings);
}

bool saveOptions(const Settings& settings, const std::string& prefsPath) {
    if (!settings.prefsChanged) return true;
    const std::filesystem::path folder = std::filesystem::path(prefsPath).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return replaceFile(optionsFile(prefsPath), formatOptions(settings)).ok;
}

bool savePreferences(const Settings& settings, const std::string& path) {
    if (!settings.prefsChanged) return true;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    // Replaced whole, and never written into a fifo or a device that took its name.
    return replaceFile(path, formatPreferences(settings)).ok;
}

PreferenceControls refreshPreferenceControls(Settings& settings) {
    PreferenceControls shown;
    shown.maxLevelText = std::to_string(settings.MAXLEVEL);
    shown.showInfoChecked = settings.showInfo == 1;
    // Exact order is tested first because both flags can be on: applyPreferenceControls leaves
    // allMeanings as it was when exact order is chosen.
    shown.answerMode = settings.exactOrder    ? AnswerMode::exactOrder
                       : settings.allMeanings ? AnswerMode::allMeanings
                                              : AnswerMode::anyMeaning;
    shown.typoRetryChecked = settings.typoRetry;
    shown.characterRowChecked = settings.characterRow;
    shown.speakAloudChecked = settings.speakAloud;
    shown.examOnOpenChecked = settings.examOnOpen;
    settings.prefsChanged = true;
    return shown;
}

PreferenceControls defaultPreferenceValues(Settings& settings) {
    const Settings defaults;
    settings.showInfo = defaults.showInfo;
    settings.allMeanings = defaults.allMeanings;
    settings.exactOrder = defaults.exactOrder;
    settings.prefsChanged = true;
    // The values follow the field order of PreferenceControls. The showInfo box and the answer
    // mode are literals, so a changed default in Settings has to be changed here as well.
    return {std::to_string(defaults.MAXLEVEL), false, AnswerMode::allMeanings, defaults.typoRetry,
            defaults.characterRow, defaults.speakAloud, defaults.examOnOpen};
}

bool applyPreferenceControls(Settings& settings, const PreferenceControls& controls,
                             Messages& messages) {
    // Checked before the first assignment, so a refused field leaves the settings and prefsChanged
    // untouched.
    const auto level = takeIntegerField(controls.maxLevelText, lowestMaxLevel, 100, messages);
    if (!level) return false;
    if (*level < 100) settings.MAXLEVEL = *level;
    settings.prefsChanged = true;
    settings.showInfo = controls.showInfoChecked ? 1 : 0;
    settings.typoRetry = controls.typoRetryChecked;
    settings.characterRow = controls.characterRowChecked;
    settings.speakAloud = controls.speakAloudChecked;
    settings.examOnOpen = controls.examOnOpenChecked;
    switch (controls.answerMode) {
        case AnswerMode::exactOrder:
            settings.exactOrder = true;
            break;
        case AnswerMode::allMeanings:
            settings.exactOrder = false;
            settings.allMeanings = true;
            break;
        case AnswerMode::anyMeaning:
        // With no button chosen, OK acts as for any meaning.
        case AnswerMode::none:
            settings.exactOrder = false;
            settings.allMeanings = false;
            break;
    }
    return true;
}

}  // namespace glossik
