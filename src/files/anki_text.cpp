#include "files/anki_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/csv_file.h"
#include "files/text_export.h"

namespace glossik {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equalsAsciiNoCase(text.substr(0, start.size()), start);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

constexpr std::array<std::string_view, 10> headerKeys = {
    "separator:",   "html:",        "tags column:", "columns:", "notetype column:",
    "deck column:", "guid column:", "notetype:",    "deck:",    "tags:"};

bool isHeaderLine(std::string_view line) {
    if (line.empty() || line[0] != '#') return false;
    line.remove_prefix(1);
    return std::any_of(headerKeys.begin(), headerKeys.end(),
                       [&](std::string_view k) { return startsWithNoCase(line, k); });
}

// Anki names its separators; a single character stands for itself.
char separatorNamed(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, char>, 6> names = {{{"tab", '\t'},
                                                                                {"comma", ','},
                                                                                {"semicolon", ';'},
                                                                                {"space", ' '},
                                                                                {"colon", ':'},
                                                                                {"pipe", '|'}}};
    for (const auto& [name, c] : names)
        if (equalsAsciiNoCase(value, name)) return c;
    if (value == "\\t") return '\t';
    return value.size() == 1 ? value[0] : 0;
}

// Column numbers count from 1; 0 is none.
int columnNumber(std::string_view value) {
    int n = 0;
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    return ec == std::errc() && p == value.data() + value.size() && n > 0 ? n : 0;
}

struct Entity {
    std::string_view name;
    char32_t code;
};
constexpr std::array<Entity, 6> entities = {
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}}};

// The character a reference at text (just after '&') stands for, and its length
// up to the ';'; 0 length when it is no reference.
std::size_t decodeReference(std::string_view text, char32_t& code) {
    const std::size_t semicolon = text.substr(0, 12).find(';');
    if (semicolon == std::string_view::npos || semicolon == 0) return 0;
    const std::string_view body = text.substr(0, semicolon);
    if (body[0] == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        const auto [p, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) return 0;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
        code = value;
        return semicolon + 1;
    }
    for (const Entity& e : entities) {
        if (body == e.name) {
            code = e.code;
            return semicolon + 1;
        }
    }
    return 0;
}

void putBlank(std::string& out) {
    if (!out.empty() && out.back() != ' ') out += ' ';
}

bool isBreakTag(std::string_view name) {
    return equalsAsciiNoCase(name, "br") || equalsAsciiNoCase(name, "div") || equalsAsciiNoCase(name, "p");
}

}  // namespace

std::string htmlToPlainText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            char32_t code = 0;
            if (const std::size_t n = decodeReference(html.substr(i + 1), code); n != 0) {
                appendUtf8(out, code);
                i += n + 1;
                continue;
            }
        } else if (c == '<' && i + 1 < html.size()) {
            const char next = html[i + 1];
            const bool tagStart =
                next == '/' || next == '!' || (lower(next) >= 'a' && lower(next) <= 'z');
            if (tagStart) {
                if (html.substr(i, 4) == "<!--") {
                    const std::size_t end = html.find("-->", i + 4);
                    i = end == std::string_view::npos ? html.size() : end + 3;
                    continue;
                }
                const std::size_t end = html.find('>', i);
                if (end != std::string_view::npos) {
                    std::string_view tag = html.substr(i + 1, end - i - 1);
                    const bool closingTag = !tag.empty() && tag[0] == '/';
                    if (closingTag) tag.remove_prefix(1);
                    const std::size_t nameEnd = tag.find_first_of(" \t\r\n/");
                    const std::string_view name = tag.substr(0, nameEnd);
                    i = end + 1;
                    if (isBreakTag(name)) {
                        putBlank(out);
                    } else if (!closingTag &&
                               (equalsAsciiNoCase(name, "style") || equalsAsciiNoCase(name, "script"))) {
                        // Their content is no text of the card.
                        const std::string closing = "</" + std::string(name);
                        std::size_t close = i;
                        while (close < html.size() &&
                               !startsWithNoCase(html.substr(close), closing))
                            ++close;
                        const std::size_t closeEnd = html.find('>', close);
                        i = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
                    }
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool looksLikeAnkiText(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    return isHeaderLine(trimmed(text.substr(0, lineEnd)));
}

void readAnkiTextBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result) {
    result.versionText = "Anki text";
    // UTF-8 as Anki writes it; anything else is kept byte for byte, as CSV is.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    else
        cards.setUtf8(isValidUtf8(bytes));

    char separator = 0;
    bool html = false;
    int tagsColumn = 0;
    std::vector<int> metaColumns;  // guid, notetype, deck: no text of the card
    std::string columnsLine;
    std::int32_t line = 1;
    while (!bytes.empty() && bytes[0] == '#') {
        const std::size_t end = bytes.find('\n');
        const std::string_view header = trimmed(
            bytes.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++line;
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = header.substr(0, colon);
        const std::string_view value = header.substr(colon + 1);
        if (equalsAsciiNoCase(key, "separator"))
            separator = separatorNamed(trimmed(value));
        else if (equalsAsciiNoCase(key, "html"))
            html = equalsAsciiNoCase(trimmed(value), "true");
        else if (equalsAsciiNoCase(key, "tags column"))
            tagsColumn = columnNumber(trimmed(value));
        else if (equalsAsciiNoCase(key, "columns"))
            columnsLine = std::string(value);
        else if (equalsAsciiNoCase(key, "guid column") || equalsAsciiNoCase(key, "notetype column") ||
                 equalsAsciiNoCase(key, "deck column"))
            metaColumns.push_back(columnNumber(trimmed(value)));
    }
    if (separator == 0) separator = detectCsvSeparator(bytes);
    if (tagsColumn == 0 && !columnsLine.empty()) {
        CsvRecords names(columnsLine, separator);
        std::vector<std::string_view> fields;
        if (names.next(fields))
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (equalsAsciiNoCase(trimmed(fields[k]), "tags")) tagsColumn = static_cast<int>(k) + 1;
    }

    CsvRecords records(bytes, separator, line);
    std::vector<std::string_view> fields;
    std::array<std::string_view, 3> texts;  // question, answer, information
    std::string plain[3];
    while (records.next(fields)) {
        if (fields.size() == 1 && fields[0].empty()) continue;
        std::size_t found = 0;
        std::string_view tags;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const int column = static_cast<int>(k) + 1;
            if (column == tagsColumn) {
                tags = fields[k];
            } else if (std::find(metaColumns.begin(), metaColumns.end(), column) ==
                           metaColumns.end() &&
                       found < texts.size()) {
                texts[found++] = fields[k];
            }
        }
        if (found < 2) {
            ++result.rowsSkipped;
            continue;
        }
        if (html) {
            for (std::size_t t = 0; t < found; ++t) {
                plain[t] = htmlToPlainText(texts[t]);
                texts[t] = plain[t];
            }
        }
        tags = trimmed(tags);
        const std::string_view firstTag = tags.substr(0, tags.find(' '));
        cards.beginRow();
        cards.setQuestion(texts[0]);
        cards.setAnswer(texts[1]);
        cards.setLesson(firstTag.empty() ? std::string_view("-") : firstTag);
        cards.setInfo(found > 2 && !texts[2].empty() ? texts[2] : std::string_view("-"));
    }
    if (records.malformed()) {
        result.status = 1;
        result.errorText = unclosedQuoteText;
        result.errorLine = records.line();
    }
}

std::string ankiTextBytes(const CardStore& store) {
    std::string out =
        "#separator:tab\r\n#html:false\r\n#tags column:3\r\n#columns:Front\tBack\tTags\tInfo\r\n";
    Utf8Texts utf8(store);
    std::string tag;
    const auto putRow = [&](const Card& c) {
        const std::string_view question = utf8(c.question.view());
        // A first field beginning with # would read as a header line.
        appendCsvField(out, question, '\t', !question.empty() && question[0] == '#');
        out += '\t';
        appendCsvField(out, utf8(c.answer.view()), '\t');
        out += '\t';
        const std::string_view lesson = c.lesson.view();
        if (lesson != "-") {
            tag.assign(utf8(lesson));
            std::replace(tag.begin(), tag.end(), ' ', '_');
            appendCsvField(out, tag, '\t');
        }
        out += '\t';
        const std::string_view info = c.info.view();
        if (info != "-") appendCsvField(out, utf8(info), '\t');
        out += "\r\n";
    };
    store.allCards.forEach(putRow);
    store.knownCards.forEach(putRow);
    return out;
}

void exportAnkiText(const CardStore& store, Messages& messages, const std::string& fileName,
                    FileResult& result) {
    writeExport(store, messages, fileName, result, ankiTextBytes, ExportedCards::openAndKnown);
}

}  // namespace glossik
