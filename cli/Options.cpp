/*
 * Turns the program's arguments into a CliOptions, or into one line of text that names the first
 * fault. ParseOptions walks the arguments once, left to right, looks each option up in kOptions
 * and hands the match to apply, which stores it. Throughout the parse a returned string means
 * failure and an empty optional success. A fault ends the walk at once, so the options read before
 * it are already set in the caller's object.
 */
#include "Options.h"

#include "Cli.h"

#include <cstddef>

namespace {

enum class Id { watch, json, format, templateText, now, zone, help, version };

struct OptionSpec {
    Id id;
    char shortName;  // 0: none
    const char* longName;
    const char* valueName;  // nullptr: a switch
};

// valueName does two jobs: it ends the "needs ..." message, and being non-null it makes
// ParseOptions pass a value to apply. An entry whose case in apply reads the value must therefore
// have one.
constexpr OptionSpec kOptions[] = {
    {Id::watch, 'w', "watch", nullptr},
    {Id::json, 'j', "json", nullptr},
    {Id::format, 'f', "format", "a format (text, json, waybar or i3bar)"},
    {Id::templateText, 't', "template", "a template such as \"{age}\""},
    {Id::now, 'n', "now", "a moment \"YYYY-MM-DD HH:MM:SS\""},
    {Id::zone, 0, "zone", "a zone name such as Europe/Berlin"},
    {Id::help, 'h', "help", nullptr},
    {Id::version, 'V', "version", nullptr},
};

std::string nameOf(const OptionSpec& known, bool asLong) {
    return asLong ? std::string("--") + known.longName : std::string("-") + known.shortName;
}

// The same format may be asked for twice: "-j --format=json" passes, "-j -f text" is a fault. The
// name is stored only once FormatNamed knows it.
std::optional<std::string> setFormat(CliOptions& o, const std::string& name, const std::string& given) {
    if (!FormatNamed(name))
        return "unknown format \"" + ShownArgument(name) + "\" for " + given + "; the formats are text, json, waybar and i3bar";
    if (o.format && *o.format != name)
        return "two formats given (" + ShownArgument(*o.format) + " and " + ShownArgument(name) + ")";
    o.format = name;
    return std::nullopt;
}

// value is null for a switch, so only the cases of options with a valueName may dereference it.
std::optional<std::string> apply(CliOptions& o, const OptionSpec& known, const std::string& given,
                                 const std::string* value) {
    // Unlike a format or a switch, these options are refused the second time even when the value
    // is the same.
    auto once = [&](std::optional<std::string>& slot) -> std::optional<std::string> {
        if (slot) return given + " given twice";
        slot = *value;
        return std::nullopt;
    };
    switch (known.id) {
    case Id::watch: o.watch = true; return std::nullopt;
    case Id::json: return setFormat(o, "json", given);
    case Id::help: o.help = true; return std::nullopt;
    case Id::version: o.version = true; return std::nullopt;
    case Id::format: return setFormat(o, *value, given);
    case Id::templateText: return once(o.templateText);
    case Id::now: return once(o.now);
    case Id::zone: return once(o.zone);
    }
    return std::nullopt;
}

// "-" followed by a digit is a field (a negative number the form then
// refuses by its own message), as no short option is a digit.
bool isField(const std::string& a) {
    // The size test comes first so that a[0] and a[1] exist; it also makes an empty argument and a
    // lone "-" fields.
    return a.size() < 2 || a[0] != '-' || (a[1] >= '0' && a[1] <= '9');
}

}  // namespace

std::optional<OutputFormat> FormatNamed(const std::string& name) {
    // The index becomes the enum value, so kFormatNames must keep the order of OutputFormat:
    // "waybar" at 2 gives OutputFormat::waybar.
    for (std::size_t i = 0; i < std::size(kFormatNames); ++i)
        if (name == kFormatNames[i]) return static_cast<OutputFormat>(i);
    return std::nullopt;
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, CliOptions& o) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before isField, which would take it for a field; after "--" it is one.
        if (!optionsEnded && a == "/?") {  // the Windows way of asking for help
            o.help = true;
        } else if (optionsEnded || isField(a)) {
            o.fields.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a.rfind("--", 0) == 0) {
            // For "--format=json" eq is 8, so the name is the 6 characters from 2 on, "format".
            // Only whole names match, not abbreviations.
            const std::size_t eq = a.find('=');
            const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionSpec* known = nullptr;
            for (const OptionSpec& s : kOptions)
                if (name == s.longName) known = &s;
            if (!known) return "unknown option " + ShownArgument(eq == std::string::npos ? a : a.substr(0, eq));
            const std::string given = nameOf(*known, true);
            std::string value;
            if (!known->valueName) {
                if (eq != std::string::npos) return given + " takes no value";
            } else if (eq != std::string::npos) {
                // Only the first '=' splits: "--template=a=b" gives "a=b", and "--zone=" gives an
                // empty value, not the next argument.
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even "--json" or "--";
                // advancing i keeps it from being read again as an option.
                value = args[++i];
            } else {
                return given + " needs " + known->valueName;
            }
            if (auto fault = apply(o, *known, given, known->valueName ? &value : nullptr)) return fault;
        } else {
            // A cluster of short options; one that takes a value takes the
            // rest of the cluster, or the next argument.
            for (std::size_t j = 1; j < a.size(); ++j) {
                const OptionSpec* known = nullptr;
                for (const OptionSpec& s : kOptions)
                    if (s.shortName != 0 && a[j] == s.shortName) known = &s;
                if (!known) return "unknown option -" + ShownArgument(a.substr(j, 1)) + (a.size() > 2 ? " in " + ShownArgument(a) : "");
                const std::string given = nameOf(*known, false);
                if (!known->valueName) {
                    if (auto fault = apply(o, *known, given, nullptr)) return fault;
                    continue;
                }
                std::string value;
                // "-wfjson" sets watch, then gives f the value "json". An '=' is not skipped here,
                // so "-f=json" has the value "=json".
                if (j + 1 < a.size()) {
                    value = a.substr(j + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    return given + " needs " + known->valueName;
                }
                if (auto fault = apply(o, *known, given, &value)) return fault;
                // The rest of the cluster was the value; going on would read its letters as
                // options.
                break;
            }
        }
    }
    return std::nullopt;
}
