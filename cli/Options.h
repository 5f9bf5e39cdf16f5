// The command line's options, read as getopt_long reads them: short
// options alone or clustered (-wj), a short option's value attached or next
// (-fjson, -f json), a long option's after '=' or next (--format=json,
// --format json), options and fields in any order, "--" ending the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class OutputFormat { text, json, waybar, i3bar };

struct CliOptions {
    std::optional<std::string> now;
    std::optional<std::string> format;    // as given; --json is "json"
    std::optional<std::string> templateText;
    std::optional<std::string> zone;
    bool watch = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> fields;
};

// The format names, in the order the help lists them.
inline constexpr const char* kFormatNames[] = {"text", "json", "waybar", "i3bar"};
std::optional<OutputFormat> FormatNamed(const std::string& name);

// Reads args into options; the fault, one line naming it, or nothing.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, CliOptions& options);
