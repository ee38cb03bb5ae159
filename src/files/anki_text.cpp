// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/anki_text.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/csv_file.h"
#include "files/text_export.h"

namespace glossik {
namespace {

// Reads Anki's plain-text notes into imported cards and writes the store's cards out in the same
// format. Reading settles the encoding first, then consumes the # lines, and only then splits the
// rest into records, because the separator and the column roles come from those lines. Fields
// marked as HTML go through a parse tree, whose texts are gathered into one line and brought back
// to the encoding of the file. Writing builds all the bytes in ankiTextBytes, which exportAnkiText
// hands to writeExport.
bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equalsAsciiNoCase(text.substr(0, start.size()), start);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Lines are cut at the newline, so a CRLF file leaves a carriage return at the end.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The colon belongs to each key, so a prefix match cannot take "tags column:" for "tags:".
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
    // A backslash followed by the letter t, written out as two characters, also means TAB.
    if (value == "\\t") return '\t';
    // 0 means no usable name; readAnkiTextBytes then detects the separator from the records.
    return value.size() == 1 ? value[0] : 0;
}

// Column numbers count from 1; 0 is none.
int columnNumber(std::string_view value) {
    int n = 0;
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text has to be a positive number in range: "3" gives 3, while "3x", "-1" and an
    // overflowing value give 0.
    return ec == std::errc() && p == value.data() + value.size() && n > 0 ? n : 0;
}

// Question, answer and information hold as many bytes.
constexpr std::size_t cardTextSize = decltype(Card::question)::capacity;
// readAnkiTextBytes measures all three fields against the one cardTextSize, so their capacities
// must stay equal.
static_assert(cardTextSize == decltype(Card::answer)::capacity &&
              cardTextSize == decltype(Card::info)::capacity);

// Adds no blank at the start or after another one, so adjoining line breaks leave a single blank.
void putBlank(std::string& out) {
    if (!out.empty() && out.back() != ' ') out += ' ';
}

// A text of the tree; a no-break space is typed as a plain blank.
void appendText(std::string& out, std::string_view text) {
    for (std::size_t at = text.find("\xC2\xA0"); at != std::string_view::npos;
         at = text.find("\xC2\xA0")) {
        out.append(text.substr(0, at));
        out += ' ';
        // The no-break space takes two bytes in UTF-8.
        text.remove_prefix(at + 2);
    }
    out.append(text);
}

bool breaksTheLine(GumboTag tag) {
    return tag == GUMBO_TAG_BR || tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_P;
}

// The node's data is a union, so this may be called only for document, element and template nodes;
// plainTextOf puts no others on its stack.
const GumboVector& childrenOf(const GumboNode* node) {
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

// The tree of one field, freed on every way out.
class HtmlTree {
public:
    explicit HtmlTree(std::string_view utf8) {
        options_.max_errors = 0;  // nobody reads them
        output_ = gumbo_parse_with_options(&options_, utf8.data(), utf8.size());
    }
    ~HtmlTree() { gumbo_destroy_output(&options_, output_); }
    // A copy would free the same tree a second time.
    HtmlTree(const HtmlTree&) = delete;
    HtmlTree& operator=(const HtmlTree&) = delete;
    const GumboNode* document() const { return output_->document; }

private:
    GumboOptions options_ = kGumboDefaultOptions;
    GumboOutput* output_;
};

// The texts of the tree in document order, walked without recursion so that
// deep nesting cannot exhaust the stack.
std::string plainTextOf(const GumboNode* document) {
    std::string out;
    struct Step {
        const GumboNode* node;
        unsigned next;
    };
    // Each step remembers the next child to visit, so the walk resumes at the right sibling once a
    // subtree is done.
    std::vector<Step> open = {{document, 0}};
    while (!open.empty()) {
        const GumboNode* node = open.back().node;
        const GumboVector& children = childrenOf(node);
        if (open.back().next == children.length) {
            // Leaving a block adds a blank as entering it does, so "<p>a</p>b" becomes "a b".
            if (node->type != GUMBO_NODE_DOCUMENT && breaksTheLine(node->v.element.tag))
                putBlank(out);
            open.pop_back();
            continue;
        }
        // The index moves on before the push below, which may reallocate the stack; children
        // refers to the tree and stays valid.
        const auto* child = static_cast<const GumboNode*>(children.data[open.back().next++]);
        switch (child->type) {
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE:
                // Their content is no text of the card.
                if (child->v.element.tag == GUMBO_TAG_STYLE ||
                    child->v.element.tag == GUMBO_TAG_SCRIPT)
                    break;
                if (breaksTheLine(child->v.element.tag)) putBlank(out);
                open.push_back({child, 0});
                break;
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_WHITESPACE:
                appendText(out, child->v.text.text);
                break;
            default:
                break;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::size_t utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The parser writes a numeric reference beyond every character as a stray byte;
// it becomes U+FFFD, as such a reference should.
std::string validUtf8(std::string text) {
    if (isValidUtf8(text)) return text;
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = codePointAt(text, at);
        appendUtf8(out, c.value_or(U'\uFFFD'));
        // A byte that cannot be decoded still moves the position by one, so the loop always ends.
        at += c ? utf8Length(*c) : 1;
    }
    return out;
}

}  // namespace

std::string htmlToPlainText(std::string_view html, TextEncoding encoding) {
    // The limit counts bytes of the field as it stands in the file; Windows-1252 text may grow
    // beyond it when converted below.
    html = cutAtCharacter(html, longestHtmlField, encoding == TextEncoding::utf8);
    // The temporary tree lives until the end of the full expression, so its nodes stay valid while
    // plainTextOf copies their texts.
    if (encoding == TextEncoding::utf8) return validUtf8(plainTextOf(HtmlTree(html).document()));
    // The parser reads UTF-8 only: there and back, a character Windows-1252 lacks as '?'.
    std::string utf8;
    appendCp1252AsUtf8(utf8, html);
    const std::string plain = plainTextOf(HtmlTree(utf8).document());
    std::string out;
    for (std::size_t at = 0; at < plain.size();) {
        // A stray byte of the parser's is a character Windows-1252 lacks.
        const std::optional<char32_t> c = codePointAt(plain, at);
        out += c ? unicodeToWindows1252(*c).value_or('?') : '?';
        at += c ? utf8Length(*c) : 1;
    }
    return out;
}

bool looksLikeAnkiText(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    // Without a newline lineEnd is npos and the whole text counts as the first line.
    return isHeaderLine(trimmed(text.substr(0, lineEnd)));
}

void readAnkiTextBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result) {
    result.versionText = "Anki text";
    // UTF-8 as Anki writes it; anything else is kept byte for byte, as CSV is.
    TextEncoding encoding = TextEncoding::utf8;
    // The byte order mark has to go before the loop below, which looks for # in the very first
    // byte.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    else if (!isValidUtf8(bytes))
        encoding = TextEncoding::windows1252;
    cards.setUtf8(encoding == TextEncoding::utf8);

    char separator = 0;
    bool html = false;
    int tagsColumn = 0;
    // An unreadable number is stored as 0 and matches nothing, since columns count from 1.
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
        // A # line without a colon is passed over, as is one with an unknown key.
        if (colon == std::string_view::npos) continue;
        const std::string_view key = header.substr(0, colon);
        // Left untrimmed because in the columns line a TAB may be the separator: losing a leading
        // one would shift every column number.
        const std::string_view value = header.substr(colon + 1);
        if (equalsAsciiNoCase(key, "separator"))
            separator = separatorNamed(trimmed(value));
        else if (equalsAsciiNoCase(key, "html"))
            html = equalsAsciiNoCase(trimmed(value), "true");
        else if (equalsAsciiNoCase(key, "tags column"))
            tagsColumn = columnNumber(trimmed(value));
        else if (equalsAsciiNoCase(key, "columns"))
            columnsLine = std::string(value);
        else if (equalsAsciiNoCase(key, "guid column") ||
                 equalsAsciiNoCase(key, "notetype column") || equalsAsciiNoCase(key, "deck column"))
            metaColumns.push_back(columnNumber(trimmed(value)));
    }
    if (separator == 0) separator = detectCsvSeparator(bytes);
    // An explicit tags column wins over the names. Otherwise "Front", "Back", "Tags", "Info" finds
    // the tags at k = 2, which is column 3. The separator must be settled before this, as it
    // splits the names too.
    if (tagsColumn == 0 && !columnsLine.empty()) {
        CsvRecords names(columnsLine, separator);
        std::vector<std::string_view> fields;
        if (names.next(fields))
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (equalsAsciiNoCase(trimmed(fields[k]), "tags"))
                    tagsColumn = static_cast<int>(k) + 1;
    }

    CsvRecords records(bytes, separator, line);
    std::vector<std::string_view> fields;
    std::array<std::string_view, 3> texts;  // question, answer, information
    // Owns the converted texts that the views in texts point to, so it has to outlive the setters
    // at the end of each row.
    std::string plain[3];
    while (records.next(fields)) {
        // A blank line is no row and is not counted as skipped.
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
                // Columns fill question, answer and information in order. With tags in column 3,
                // columns 1, 2 and 4 are taken; a further one is ignored.
                texts[found++] = fields[k];
            }
        }
        if (found < 2) {
            ++result.rowsSkipped;
            continue;
        }
        if (html) {
            for (std::size_t t = 0; t < found; ++t) {
                plain[t] = htmlToPlainText(texts[t], encoding);
                // Text may follow beyond the markup read; where the card would
                // not count the cut anyway, it is counted here.
                if (texts[t].size() > longestHtmlField && plain[t].size() <= cardTextSize)
                    cards.countCutText();
                texts[t] = plain[t];
            }
        }
        tags = trimmed(tags);
        // Tags are separated by blanks: "verb irregular" gives the lesson "verb".
        const std::string_view firstTag = tags.substr(0, tags.find(' '));
        cards.beginRow();
        cards.setQuestion(texts[0]);
        cards.setAnswer(texts[1]);
        cards.setLesson(firstTag.empty() ? std::string_view("-") : firstTag);
        // texts keeps its views from row to row, so found must be checked before the third is
        // used, or an earlier row's information could slip in.
        cards.setInfo(found > 2 && !texts[2].empty() ? texts[2] : std::string_view("-"));
    }
    // Rows read before the unclosed quote stay in cards; only the status, text and line report it.
    if (records.malformed()) {
        result.status = 1;
        result.errorText = unclosedQuoteText;
        result.errorLine = records.line();
    }
}

std::string ankiTextBytes(const CardStore& store) {
    // These lines match what readAnkiTextBytes looks for; the tags column number must follow the
    // field order in putRow.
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
        // "-" stands for no lesson and is written as an empty field, which the import turns back
        // into "-".
        if (lesson != "-") {
            tag.assign(utf8(lesson));
            // A blank would split the lesson into several tags: "Unit 3" goes out as "Unit_3",
            // where the import would otherwise keep only "Unit".
            std::replace(tag.begin(), tag.end(), ' ', '_');
            appendCsvField(out, tag, '\t');
        }
        // Written even after an empty tag, so that the information stays in column 4.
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
    // The last argument has to agree with the two lists that ankiTextBytes walks.
    writeExport(store, messages, fileName, result, ankiTextBytes, ExportedCards::openAndKnown);
}

}  // namespace glossik
