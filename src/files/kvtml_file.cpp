// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/kvtml_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

#include "base/texts.h"
#include "files/text_export.h"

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

bool named(const char* name, const char* expected) {
    return std::strcmp(name, expected) == 0;
}

// An entry's number; -1 for none or anything but a number.
std::int64_t entryNumber(pugi::xml_attribute id) {
    const std::string_view text = id.as_string();
    std::int64_t value = -1;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size() ? value : -1;
}

// Entry numbers to the innermost lesson naming them: where a number is named
// more than once, the last naming holds. Sorted once and searched: a hash map with
// a node for each entry took 125 ms instead of 104 to import 200,000 cards.
class LessonOfEntry {
public:
    void set(std::int64_t id, const char* lesson) {
        if (id >= 0) lessons_.push_back({id, lesson});
    }
    // Every set before the first find.
    void settle() {
        std::stable_sort(lessons_.begin(), lessons_.end(),
                         [](const Named& a, const Named& b) { return a.id < b.id; });
    }
    const char* find(std::int64_t id) const {
        const auto after = std::upper_bound(lessons_.begin(), lessons_.end(), id,
                                            [](std::int64_t v, const Named& n) { return v < n.id; });
        return after != lessons_.begin() && after[-1].id == id ? after[-1].lesson : nullptr;
    }

private:
    struct Named {
        std::int64_t id;
        const char* lesson;
    };
    std::vector<Named> lessons_;
};

// A container's own entries belong to it, those of a container inside it to that
// one; where an entry stands in several, the last in the document names it. The
// containers are walked in document order without recursion, so that no nesting
// is too deep.
void collectLessons(pugi::xml_node lessonsElement, LessonOfEntry& lessons) {
    struct Open {
        pugi::xml_node container;
        const char* name;
    };
    std::vector<Open> open;  // from the outermost container to the one walked
    pugi::xml_node at = lessonsElement.first_child();
    for (;;) {
        if (!at) {
            if (open.empty()) return;
            at = open.back().container.next_sibling();
            open.pop_back();
        } else if (named(at.name(), "container")) {
            open.push_back({at, at.child_value("name")});
            at = at.first_child();
        } else {
            if (!open.empty() && named(at.name(), "entry"))
                lessons.set(entryNumber(at.attribute("id")), open.back().name);
            at = at.next_sibling();
        }
    }
}

// The parts of a translation the cards take.
struct Translation {
    Translation() = default;
    explicit Translation(pugi::xml_node t) {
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

// One entry into the cards, all but its lesson; an entry without the texts of a
// first and a second translation is skipped. True when it began a row.
bool takeEntry(pugi::xml_node entry, ImportedCards& cards, std::int32_t& skipped) {
    Translation first, second;
    for (pugi::xml_node t = entry.first_child(); t; t = t.next_sibling()) {
        if (!named(t.name(), "translation")) continue;
        const int id = t.attribute("id").as_int(-1);
        if (id == 0) first = Translation(t);
        if (id == 1) second = Translation(t);
    }
    // The empty rows other trainers keep at the end of a list hold nothing.
    if (*first.text == '\0' && *second.text == '\0') return false;
    if (*first.text == '\0' || *second.text == '\0') {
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

// KVTML 1, the older form: entries <e> of an original <o> and its translation <t>,
// lessons named by the <desc no="N"> of <lesson> and taken up by an entry's
// attribute m. It keeps no grades the cards can take, so the levels are 0.
void readKvtml1(pugi::xml_node root, ImportedCards& cards, ImportResult& result) {
    result.versionText = "KVTML 1";
    LessonOfEntry lessons;  // by lesson number
    for (pugi::xml_node desc : root.child("lesson").children("desc"))
        lessons.set(entryNumber(desc.attribute("no")), desc.child_value());
    lessons.settle();
    for (pugi::xml_node entry : root.children("e")) {
        const char* question = entry.child_value("o");
        const char* answer = entry.child_value("t");
        if (*question == '\0' && *answer == '\0') continue;
        if (*question == '\0' || *answer == '\0') {
            ++result.rowsSkipped;
            continue;
        }
        cards.beginRow();
        cards.setQuestion(question);
        cards.setAnswer(answer);
        cards.setLesson(lessonOf(lessons, entryNumber(entry.attribute("m"))));
        cards.setInfo("-");
    }
}

void readKvtml2(pugi::xml_node root, ImportedCards& cards, ImportResult& result) {
    result.versionText = "KVTML 2";
    LessonOfEntry lessons;
    collectLessons(root.child("lessons"), lessons);
    lessons.settle();
    for (pugi::xml_node entry = root.child("entries").child("entry"); entry;
         entry = entry.next_sibling("entry"))
        if (takeEntry(entry, cards, result.rowsSkipped))
            cards.setLesson(lessonOf(lessons, entryNumber(entry.attribute("id"))));
}

}  // namespace

void readKvtmlBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result) {
    cards.setUtf8(true);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), parseOptions, pugi::encoding_auto);
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed) {
        result.status = 1;
        result.errorText = brokenXmlText;
        result.errorLine = lineAt(bytes, parsed.offset);
        return;
    }
    const pugi::xml_node root = doc.document_element();
    // KVTML 2 names its version; KVTML 1 names none.
    const pugi::xml_attribute version = root.attribute("version");
    if (named(root.name(), "kvtml") && !version) {
        readKvtml1(root, cards, result);
    } else if (named(root.name(), "kvtml") && version.as_string()[0] == '2') {
        readKvtml2(root, cards, result);
    } else {
        result.status = 1;
        result.errorText = notKvtmlText;
        result.errorLine = lineAt(bytes, root.offset_debug());
    }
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

// The local time as those programs date a grade: 2026-12-22T16:31:05.
std::string gradeDate(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

void addText(pugi::xml_node parent, const char* name, std::string_view text) {
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

}  // namespace

std::string kvtmlBytes(const CardStore& store) {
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

    const std::string date = gradeDate(std::time(nullptr));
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
            // Other programs drop a grade without a practice count when they save
            // the file; each level took a right answer at least.
            pugi::xml_node g = second.append_child("grade");
            addText(g, "currentgrade", std::to_string(grade));
            addText(g, "count", std::to_string(std::max(c.answerCount, grade)));
            addText(g, "date", date);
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
