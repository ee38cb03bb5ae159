// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace glossik {

// A translatable text of the core, as lupdate sees it: a context and the English
// source, both string literals.
struct TextKey {
    const char* context;
    const char* source;
};

// Marks a text of the core for translation; lupdate reads it as QT_TRANSLATE_NOOP.
consteval TextKey coreText(const char* context, const char* source) {
    return {context, source};
}

// A text on its way to the user through a port: which text, the values for its
// %1, %2 ..., and a detail that follows it as it stands (a count after a blank, a
// path on lines of its own). english() is the core's wording; the Qt layer translates the key instead
// and fills in the same values.
struct Text {
    TextKey key{"", ""};
    std::vector<std::string> args;
    std::string detail;
    std::vector<Text> lines;  // texts that follow, each on a line of its own

    Text() = default;
    Text(TextKey k, std::vector<std::string> values = {}, std::string after = {})
        : key(k), args(std::move(values)), detail(std::move(after)) {}

    std::string english() const;
};

// The only ways out of the core. Each has a Qt implementation in the Qt layer and
// a scripted fake in tests/support.

enum class BoxKind { error, information, warning };
enum class Reply { yes, no, cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // A modal box with one OK button and no owner window.
    virtual void showBox(BoxKind kind, const Text& caption, const Text& text) = 0;
    // A warning box with Yes, No and Cancel (Escape answers Cancel).
    virtual Reply askYesNoCancel(const Text& caption, const Text& text) = 0;
    // A warning box with Yes and No; No is the default, and Escape answers No.
    virtual Reply askYesNo(const Text& caption, const Text& text) = 0;
    // The warning of a validated dialog field ("Please enter an integer." ...).
    virtual void fieldWarning(const Text& text) = 0;
    // Ends the program at once with that exit status. Fakes throw instead.
    virtual void endProgram(int status) = 0;
};

class Tone {
public:
    virtual ~Tone() = default;
    virtual void play(int hertz, int milliseconds) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // A number from 0 to 32767.
    virtual int next() = 0;
};

// A window's line of text that says what an action did where its only other
// answer is a tone, which a user without sound would miss.
class NoteView {
public:
    virtual ~NoteView() = default;
    virtual void showNote(const Text& text) = 0;
};

// What the main window shows besides its commands: the two counters, the
// picture of the list button and its note line.
class ShellView : public NoteView {
public:
    virtual void refreshMainWindow() = 0;
};

}  // namespace glossik
