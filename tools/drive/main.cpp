/*
 * Turns the command line into driver options, builds one driver from them and feeds it commands
 * from a script file, or from standard input when no script is named. Answers go to standard
 * output as they come. The first bad line ends the run: its exception climbs through run_lines and
 * drive to main, which reports it as a fault.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "drive/words.h"
#include "platform/files/files.h"
#include "platform/files/scratch_folder.h"
#include "platform/window/window.h"

namespace kestrane {
namespace {

constexpr const char* kUsage =
    "usage: kestrane-drive --documents DIR [--locale ru-RU] [--size 800x480] [--seed N] [--startup main2] [SCRIPT]";
constexpr int kLargestSide = 8192;

struct Arguments {
    Path documents, script;
    DriverOptions options;
};

PixelSize parse_size(std::string text) {
    // With each "x" made a blank, "800x480" reads as the two words "800 480". The braces below fix
    // the order, so the width is read first.
    std::replace(text.begin(), text.end(), 'x', ' ');
    Words words(text);
    const PixelSize size{words.count(), words.count()};
    if (std::min(size.width, size.height) == 0 || std::max(size.width, size.height) > kLargestSide) {
        throw std::invalid_argument("--size is out of range");
    }
    return size;
}

Arguments parse_arguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // The first bare word is the script. A second one falls through to the options, matches
        // none and gets the usage.
        if (!word.starts_with("--") && arguments.script.empty()) {
            arguments.script = word;
            continue;
        }
        if (++i == words.size()) throw std::invalid_argument(kUsage);
        const std::string value = words[i];
        if (word == "--documents") {
            arguments.documents = value;
        } else if (word == "--locale") {
            arguments.options.locale = value;
        } else if (word == "--size") {
            arguments.options.size = parse_size(value);
        } else if (word == "--seed") {
            arguments.options.seed = Words(value).count();
        } else if (word == "--startup") {
            arguments.options.startup = value;
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    if (arguments.documents.empty()) throw std::invalid_argument(kUsage);
    return arguments;
}

void run_lines(Driver& driver, std::istream& input) {
    std::string line;
    // The quit test comes before the read, so that a run on standard input does not wait for a
    // line that it would not carry out.
    for (int number = 1; !driver.has_quit() && std::getline(input, line); ++number) {
        try {
            const std::string answer = run_command(driver, line);
            if (!answer.empty()) std::cout << answer << std::endl;
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

void drive(const Arguments& arguments) {
    std::ifstream script(arguments.script);
    // A stream given an empty path fails to open as well, so its state counts only when a script
    // was named.
    if (!arguments.script.empty() && !script) throw std::invalid_argument("cannot read " + arguments.script.string());
    if (!make_folder(arguments.documents)) throw std::invalid_argument("cannot use " + arguments.documents.string());
    // Declared before the driver, and so destroyed after it.
    const ScratchFolder temporary;
    Driver driver({find_resources(), std::filesystem::absolute(arguments.documents), temporary.path()},
                  arguments.options);
    run_lines(driver, arguments.script.empty() ? std::cin : script);
}

}  // namespace
}  // namespace kestrane

int main(int count, char** words) {
    using namespace kestrane;
    try {
        drive(parse_arguments({words, static_cast<std::size_t>(count)}));
    } catch (const std::exception& error) {
        console::fault(fmt::format("kestrane-drive: {}", error.what()));
    }
    // Goes by the count of faults, not by the catch alone, so a fault counted during the run also
    // gives 1.
    return console::fault_count() == 0 ? 0 : 1;
}
