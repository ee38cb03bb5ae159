#include "files/kvtml_file.h"

#include <algorithm>
#include <barrier>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/huge_pages.h"
#include "base/texts.h"
#include "files/regular_file.h"
#include "files/start_gate.h"
#include "files/text_export.h"
#include "files/xml_arena.h"

namespace glossik {
namespace {

std::int32_t lineAt(std::string_view bytes, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes.size())));
    return 1 + static_cast<std::int32_t>(
                   std::count(bytes.begin(), bytes.begin() + static_cast<long>(end), '\n'));
}

std::optional<std::int32_t> numberIn(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
    std::int32_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || p == text) return std::nullopt;
    return value;
}

// Whether a name is the one given; compared here, since a call per node costs
// more than the comparison. It stops at the first difference, so never reads past
// the name's end.
template <std::size_t N>
bool named(const char* name, const char (&expected)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        if (name[k] != expected[k]) return false;
    return true;
}

// A node's attribute "id": the first attribute, as a rule.
pugi::xml_attribute idOf(pugi::xml_node node) {
    const pugi::xml_attribute first = node.first_attribute();
    return first && named(first.name(), "id") ? first : node.attribute("id");
}

// An entry's number; -1 for none or anything but a number.
std::int64_t entryNumber(pugi::xml_attribute id) {
    const std::string_view text = id.as_string();
    std::int64_t value = -1;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size() ? value : -1;
}

// Entry numbers to the innermost lesson naming them; numbers are small and dense
// in practice, so most stand in a vector.
class LessonOfEntry {
public:
    explicit LessonOfEntry(std::size_t entries) : dense_(entries * 2 + 16, nullptr) {}
    void set(std::int64_t id, const char* lesson) {
        if (id < 0) return;
        if (static_cast<std::size_t>(id) < dense_.size())
            dense_[static_cast<std::size_t>(id)] = lesson;
        else
            sparse_[id] = lesson;
    }
    const char* find(std::int64_t id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < dense_.size())
            return dense_[static_cast<std::size_t>(id)];
        const auto it = sparse_.find(id);
        return it == sparse_.end() ? nullptr : it->second;
    }

private:
    std::vector<const char*> dense_;
    std::unordered_map<std::int64_t, const char*> sparse_;
};

// A container's own entries belong to it; those of a nested container to the
// nested one, which is visited after its parent's entries.
void collectLessons(pugi::xml_node container, LessonOfEntry& lessons) {
    const char* name = container.child_value("name");
    for (pugi::xml_node child : container.children()) {
        if (named(child.name(), "entry"))
            lessons.set(entryNumber(idOf(child)), name);
        else if (named(child.name(), "container"))
            collectLessons(child, lessons);
    }
}

// The parts of a translation the cards take.
struct Translation {
    Translation() = default;
    explicit Translation(pugi::xml_node t) : node(t) {
        for (pugi::xml_node part = t.first_child(); part; part = part.next_sibling()) {
            const char* name = part.name();
            if (named(name, "text"))
                text = part.child_value();
            else if (named(name, "comment"))
                comment = part.child_value();
            else if (named(name, "grade"))
                grade = part;
        }
    }
    pugi::xml_node node;
    const char* text = "";
    const char* comment = "";
    pugi::xml_node grade;
};

}  // namespace

std::int32_t levelOfGrade(std::int32_t grade) {
    return std::clamp(grade, 0, kvtmlHighestGrade);
}
std::int32_t gradeOfLevel(std::int32_t level) {
    return std::clamp(level, 0, kvtmlHighestGrade);
}

namespace {

constexpr unsigned parseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// One entry into the cards, all but its lesson; an entry without a first and a
// second translation is skipped. True when it began a row.
bool takeEntry(pugi::xml_node entry, ImportedCards& cards, std::int32_t& skipped) {
    Translation first, second;
    // One pass over the children: a named lookup per part would scan them again.
    for (pugi::xml_node t = entry.first_child(); t; t = t.next_sibling()) {
        if (!named(t.name(), "translation")) continue;
        const int id = idOf(t).as_int(-1);
        if (id == 0) first = Translation(t);
        if (id == 1) second = Translation(t);
    }
    // The empty rows KWordQuiz and Parley keep at the end of a list hold nothing.
    if (*first.text == '\0' && *second.text == '\0') return false;
    if (!first.node || !second.node) {
        ++skipped;
        return false;
    }
    const pugi::xml_node grade = second.grade ? second.grade : first.grade;
    const std::int32_t level =
        grade ? levelOfGrade(numberIn(grade.child_value("currentgrade")).value_or(0)) : 0;
    cards.beginRow(level);
    cards.setQuestion(first.text);
    cards.setAnswer(second.text);
    cards.setInfo(*first.comment == '\0' ? std::string_view("-") : first.comment);
    return true;
}

std::string_view lessonOf(const LessonOfEntry& lessons, std::int64_t entry) {
    const char* lesson = lessons.find(entry);
    return lesson != nullptr ? std::string_view(lesson) : std::string_view("-");
}

bool isKvtml2(pugi::xml_node root) {
    return std::strcmp(root.name(), "kvtml") == 0 &&
           std::strncmp(root.attribute("version").as_string("2"), "2", 1) == 0;
}

void collectAllLessons(pugi::xml_node root, LessonOfEntry& lessons) {
    for (pugi::xml_node c = root.child("lessons").child("container"); c;
         c = c.next_sibling("container"))
        collectLessons(c, lessons);
}

// The whole document in one tree; also the judge of every malformed file.
void readWhole(std::string_view bytes, ImportedCards& cards, ImportResult& result) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), parseOptions, pugi::encoding_auto);
    if (!parsed) {
        result.status = 1;
        result.errorText = brokenXmlText;
        result.errorLine = lineAt(bytes, parsed.offset);
        return;
    }
    const pugi::xml_node root = doc.document_element();
    if (!isKvtml2(root)) {
        result.status = 1;
        result.errorText = notKvtmlText;
        result.errorLine = lineAt(bytes, root.offset_debug());
        return;
    }
    const pugi::xml_node entries = root.child("entries");
    std::size_t count = 0;
    for (pugi::xml_node entry = entries.child("entry"); entry; entry = entry.next_sibling("entry"))
        ++count;
    LessonOfEntry lessons(count);
    collectAllLessons(root, lessons);
    cards.reserve(count, count * 32);
    for (pugi::xml_node entry = entries.child("entry"); entry; entry = entry.next_sibling("entry"))
        if (takeEntry(entry, cards, result.rowsSkipped))
            cards.setLesson(lessonOf(lessons, entryNumber(idOf(entry))));
}

// The parts are parsed as UTF-8: only where the document is that, as the parser
// would find from its declaration.
bool looksUtf8(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (bytes.substr(0, 5) != "<?xml") return !bytes.empty() && bytes[0] == '<';
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return true;
    const auto skipBlanks = [&] {
        while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '\t' ||
                                           declaration[at] == '\r' || declaration[at] == '\n'))
            ++at;
    };
    at += 8;
    skipBlanks();
    if (at == declaration.size() || declaration[at] != '=') return false;
    ++at;
    skipBlanks();
    if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return false;
    const std::size_t end = declaration.find(declaration[at], at + 1);
    if (end == std::string_view::npos) return false;
    // encoding="UTF-8", in any case.
    std::string value(declaration.substr(at + 1, end - at - 1));
    for (char& ch : value) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return value == "utf-8";
}

std::size_t threadsFor(std::string_view bytes, std::size_t smallestPart) {
    const std::size_t threads = std::min(8u, std::thread::hardware_concurrency());
    return threads < 2 || bytes.size() < 2 * smallestPart || !looksUtf8(bytes) ? 0 : threads;
}

// "</entries>" is near the end, after the lessons: found from there back.
std::size_t lastEntriesEnd(std::string_view bytes) {
    constexpr std::string_view tag = "</entries>";
    for (std::size_t end = bytes.size();;) {
        const void* at = ::memrchr(bytes.data(), '<', end);
        if (at == nullptr) return std::string_view::npos;
        const auto pos = static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data());
        if (bytes.substr(pos, tag.size()) == tag) return pos;
        end = pos;
    }
}

// Whether the entries one reading takes, the root's first, are those the parts
// were cut out of: the text "<entries>" at open may stand inside a declaration or
// a comment instead, or belong to another element.
bool entriesAt(pugi::xml_node root, std::size_t open) {
    const pugi::xml_node entries = root.child("entries");
    return entries && !entries.first_child() &&
           entries.offset_debug() == static_cast<std::ptrdiff_t>(open + 1);
}

// A buffer for a large document, not filled in before it is read into.
std::unique_ptr<char[]> bufferOf(std::size_t size) {
    std::unique_ptr<char[]> buffer(new char[size]);
    adviseHugePages(buffer.get(), size);
    return buffer;
}

// A large UTF-8 file is read in parts on several threads: the entries are cut
// at "</entry>" ends into runs that each parse on their own, and the rest of the
// document (with its lessons) parses without them. A cut that falls anywhere but
// between two entries leaves some part unbalanced, so that part fails to parse
// and the whole document is read in one piece instead.
//
// Parses bytes[0, size) so, in place. False when the document is to be read in
// one piece; the bytes may have been changed by then.
bool readInParts(char* bytes, std::size_t size, std::size_t smallestPart, ImportedCards& cards,
                 ImportResult& result) {
    const std::string_view view(bytes, size);
    const std::size_t threads = threadsFor(view, smallestPart);
    if (threads == 0) return false;
    const std::size_t open = view.find("<entries>");
    const std::size_t close = lastEntriesEnd(view);
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return false;
    const std::size_t begin = open + 9;

    // A part per thread; this thread also parses the rest of the document and
    // gathers the lessons, so its part, the first, is shorter by what that costs:
    // about a quarter more a byte than entries, whose trees are smaller.
    const std::size_t restWork = (size - (close - begin)) / 4 * 5;
    const std::size_t share = std::max((close - begin + restWork) / threads, smallestPart);
    std::vector<std::size_t> cuts{begin};
    for (std::size_t k = 1; k < threads; ++k) {
        const std::size_t back = share * (threads - k);
        if (back >= close - begin) continue;
        const std::size_t end = view.find("</entry>", close - back);
        if (end == std::string_view::npos || end + 8 > close) break;
        if (end + 8 > cuts.back()) cuts.push_back(end + 8);
    }
    cuts.push_back(close);
    const std::size_t n = cuts.size() - 1;

    // The rest is put together by this thread, beside the others' parsing.
    std::unique_ptr<char[]> rest;
    const std::size_t restSize = begin + (size - close);
    pugi::xml_document restDoc;
    bool restParsed = false;
    std::optional<LessonOfEntry> lessons;
    struct Part {
        pugi::xml_document doc;
        ImportedCards cards;
        std::vector<std::int64_t> entries;  // the entry number of each row
        std::int32_t skipped = 0;
        bool unparsed = false;
        bool untaken = false;
        bool unnamed = false;
    };
    std::vector<Part> parts(n);
    std::vector<const ImportedCards*> partCards;
    for (const Part& part : parts) partCards.push_back(&part.cards);
    PartsIntoPlace intoPlace(cards, std::move(partCards));
    std::barrier<> sync(static_cast<std::ptrdiff_t>(n));
    const auto any = [&](bool Part::*failed) {
        return std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.*failed; });
    };
    // Every part's thread takes the same steps and waits for all the others after
    // each; what is shared is written before a wait and read after it. This thread
    // gathers the lessons while the others take their entries, and every thread
    // gives its rows their lessons after that.
    const auto run = [&](std::size_t i) noexcept {
        Part& part = parts[i];
        bool take = false;
        {
            // The trees of this thread, freed here in one piece: a tree takes about
            // 1.7 bytes a byte of entries, 4 a byte of the lessons.
            const std::size_t length = cuts[i + 1] - cuts[i];
            XmlArena arena(length / 4 * 7 + (i == 0 ? restSize * 4 : 0) + (64 << 10));
            try {
                if (i == 0) {
                    rest = bufferOf(restSize);
                    std::memcpy(rest.get(), bytes, begin);
                    std::memcpy(rest.get() + begin, bytes + close, size - close);
                    // The parser takes a zero byte for the end of the text: a part
                    // holding one would end early without an error, where one
                    // reading reports it.
                    restParsed = std::memchr(rest.get(), '\0', restSize) == nullptr &&
                                 restDoc.load_buffer_inplace(rest.get(), restSize, parseOptions,
                                                             pugi::encoding_utf8) &&
                                 isKvtml2(restDoc.document_element()) &&
                                 entriesAt(restDoc.document_element(), open);
                }
                if (std::memchr(bytes + cuts[i], '\0', length) != nullptr)
                    part.unparsed = true;
                else if (length != 0 &&
                         !part.doc.load_buffer_inplace(bytes + cuts[i], length,
                                                       parseOptions | pugi::parse_fragment,
                                                       pugi::encoding_utf8))
                    part.unparsed = true;
            } catch (...) {
                part.unparsed = true;
            }
            sync.arrive_and_wait();
            take = restParsed && !any(&Part::unparsed);
            if (take) {
                try {
                    if (i == 0) {
                        lessons.emplace((close - begin) / 128);
                        collectAllLessons(restDoc.document_element(), *lessons);
                    }
                    part.cards.reserve(length / 128, length / 4);
                    part.entries.reserve(length / 128);
                    for (pugi::xml_node e = part.doc.first_child(); e; e = e.next_sibling())
                        if (named(e.name(), "entry") && takeEntry(e, part.cards, part.skipped))
                            part.entries.push_back(entryNumber(idOf(e)));
                } catch (...) {
                    part.untaken = true;
                }
            }
            // Before their arena goes; the lessons' names stay in `rest`.
            if (i == 0) restDoc.reset();
            part.doc.reset();
        }
        sync.arrive_and_wait();
        take = take && !any(&Part::untaken);
        if (take) {
            try {
                for (std::size_t row = 0; row < part.entries.size(); ++row)
                    part.cards.setLessonOf(row, lessonOf(*lessons, part.entries[row]));
            } catch (...) {
                part.unnamed = true;
            }
        }
        part.entries = {};
        sync.arrive_and_wait();
        intoPlace.place(i, i == 0 && take && !any(&Part::unnamed), sync, part.cards);
        if (i == 0) lessons.reset();  // every part is taken: freed beside the others
    };

    if (!runTogether(n, run)) return false;  // no thread to be had: one piece, then
    if (!intoPlace.placed()) return false;
    for (const Part& part : parts) result.rowsSkipped += part.skipped;
    return true;
}

}  // namespace

void readKvtmlBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result,
                    std::size_t smallestPart) {
    routeXmlMemory();
    result.versionText = "KVTML 2";
    cards.setUtf8(true);
    if (threadsFor(bytes, smallestPart) != 0) {
        // The parts are parsed in place, so in a copy; one reading takes the original.
        const std::unique_ptr<char[]> copy = bufferOf(bytes.size());
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        if (readInParts(copy.get(), bytes.size(), smallestPart, cards, result)) return;
        cards.clear();
        result.rowsSkipped = 0;
    }
    readWhole(bytes, cards, result);
}

void readKvtmlFile(const std::string& path, WholeFile& file, ImportedCards& cards,
                   ImportResult& result) {
    routeXmlMemory();
    const RegularFile opened(path, file);
    if (!opened.isOpen()) return;
    // One byte beyond the size: a file that fills it grew since it was opened.
    const std::size_t room = opened.size() + 1;
    if (room > 2 * kvtmlSmallestPart) {
        const std::unique_ptr<char[]> buffer = bufferOf(room);
        RegularFile::Read read = opened.readInto(buffer.get(), room);
        if (read.error != 0) {
            file.error = read.error;
            return;
        }
        if (read.bytes < room) {
            result.versionText = "KVTML 2";
            cards.setUtf8(true);
            if (readInParts(buffer.get(), read.bytes, kvtmlSmallestPart, cards, result)) return;
            cards.clear();
            result.rowsSkipped = 0;
            // The parts changed the bytes in place: one reading reads them again.
            read = opened.readInto(buffer.get(), room);
            if (read.error != 0) {
                file.error = read.error;
                return;
            }
            if (read.bytes < room) {
                readWhole(std::string_view(buffer.get(), read.bytes), cards, result);
                return;
            }
        }
    }
    std::string bytes;
    const RegularFile::Read read = opened.readAll(bytes);
    if (read.error != 0) {
        file.error = read.error;
        return;
    }
    readKvtmlBytes(bytes, cards, result);
}

namespace {

class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

void addText(pugi::xml_node parent, const char* name, std::string_view text) {
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

}  // namespace

std::string kvtmlBytes(const CardStore& store) {
    routeXmlMemory();
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node doctype = doc.append_child(pugi::node_doctype);
    doctype.set_value("kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\"");
    pugi::xml_node root = doc.append_child("kvtml");
    root.append_attribute("version") = "2.0";
    pugi::xml_node information = root.append_child("information");
    addText(information, "generator", "Glossik");
    addText(information, "title", "Glossik");
    pugi::xml_node identifiers = root.append_child("identifiers");
    for (int id = 0; id < 2; ++id) {
        pugi::xml_node identifier = identifiers.append_child("identifier");
        identifier.append_attribute("id") = id;
        addText(identifier, "name", id == 0 ? "Question" : "Answer");
        addText(identifier, "locale", "en");
    }

    Utf8Texts utf8(store);
    pugi::xml_node entries = root.append_child("entries");
    std::vector<std::pair<std::string, std::vector<int>>> lessons;  // in order of first use
    std::unordered_map<std::string, std::size_t> lessonIndex;
    int next = 0;
    const auto putEntry = [&](const Card& c) {
        const int id = next++;
        pugi::xml_node entry = entries.append_child("entry");
        entry.append_attribute("id") = id;
        pugi::xml_node first = entry.append_child("translation");
        first.append_attribute("id") = 0;
        addText(first, "text", utf8(c.question.view()));
        if (c.info.view() != "-" && !c.info.empty()) addText(first, "comment", utf8(c.info.view()));
        pugi::xml_node second = entry.append_child("translation");
        second.append_attribute("id") = 1;
        addText(second, "text", utf8(c.answer.view()));
        if (const std::int32_t grade = gradeOfLevel(c.level); grade > 0) {
            pugi::xml_node g = second.append_child("grade");
            addText(g, "currentgrade", std::to_string(grade));
        }
        if (c.lesson.view() != "-" && !c.lesson.empty()) {
            std::string name(utf8(c.lesson.view()));
            const auto [it, added] = lessonIndex.try_emplace(name, lessons.size());
            if (added) lessons.push_back({name, {}});
            lessons[it->second].second.push_back(id);
        }
    };
    store.allCards.forEach(putEntry);
    store.knownCards.forEach(putEntry);

    if (!lessons.empty()) {
        pugi::xml_node containers = root.append_child("lessons");
        for (const auto& [name, ids] : lessons) {
            pugi::xml_node container = containers.append_child("container");
            addText(container, "name", name);
            addText(container, "inpractice", "true");
            for (int id : ids) container.append_child("entry").append_attribute("id") = id;
        }
    }
    std::string out;
    StringWriter writer(out);
    // Control bytes have no place in XML 1.0: they are left out rather than refused.
    doc.save(writer, "  ", pugi::format_indent | pugi::format_skip_control_chars,
             pugi::encoding_utf8);
    return out;
}

void exportKvtml(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result) {
    writeExport(store, messages, fileName, result, kvtmlBytes, ExportedCards::openAndKnown);
}

}  // namespace glossik
