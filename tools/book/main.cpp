// yarrowmind-book: prints the built-in book for proofreading, as a book or as JSON.
#include "BookFormat.h"

#include "texts/modIching.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view ProgramName = "yarrowmind-book";

constexpr std::string_view Usage =
    "Usage: yarrowmind-book [--json]\n"
    "\n"
    "Prints the built-in book of the 64 hexagrams for reading.\n"
    "\n"
    "  --json      print the name, judgement, image and line tables\n"
    "              as one JSON object, exactly as filled\n"
    "  -h, --help  show this help and exit\n";

// Returns true only when every byte was written and the flush also succeeded, so a closed pipe or
// full disk is caught here instead of going unnoticed at exit.
bool writeAll(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

// Sends "yarrowmind-book: message" to standard error in one write; a failure of that write is
// ignored, as there is nowhere left to report it.
void complain(std::string_view message) {
    std::string text(ProgramName);
    text += ": ";
    text += message;
    text += '\n';
    writeAll(stderr, text);
}

// Exit status 2 marks a usage mistake, kept apart from the 1 that print returns when output fails.
int usageError(std::string_view message) {
    complain(message);
    writeAll(stderr, Usage);
    return 2;
}

int print(std::string_view text) {
    if (!writeAll(stdout, text)) {
        complain(std::string("cannot write to standard output: ") + std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        return usageError("expected at most one argument");
    }
    // With no argument this view is empty, so none of the comparisons below match and the plain
    // book is printed.
    const std::string_view argument = argc == 2 ? std::string_view(argv[1]) : std::string_view();
    if (argc == 2 && argument != "--json" && argument != "--help" && argument != "-h") {
        return usageError("unknown argument '" + std::string(argument) + "'");
    }
    if (argument == "--help" || argument == "-h") {
        return print(Usage);
    }

    // Both output formats read the tables this call fills, so it must run before either is built.
    modIching::FillHexagramTexts();
    if (argument == "--json") {
        // Each bad slot is only reported; the JSON is still printed, and the exit status stays 0
        // if that write succeeds.
        for (const std::string& slot : booktool::malformedSlots()) {
            complain(slot + " is not valid UTF-8; its bad bytes are written as U+FFFD");
        }
        return print(booktool::jsonText());
    }
    return print(booktool::bookText());
}
