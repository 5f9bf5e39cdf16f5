// yw_rcgen: writes the Windows programs' resource scripts from the data in
// res/, with each dialog template and each manifest beside them.
//
//   yw_rcgen --out DIR --icon FILE.ico   writes DIR/yearwise.rc, DIR/yearwise-cli.rc,
//                                        DIR/dialog-N.bin and DIR/NAME.manifest
//   yw_rcgen --dialog N                  writes template N's bytes to standard output
//
// Exit status: 0 on success, 2 on bad arguments or data that cannot be written.
#include "DialogBytes.h"
#include "Manifest.h"
#include "ProgramInfo.h"
#include "RcScript.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "VersionInfo.h"

#include <sstream>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Each id must be known to FindDialogResource, or WriteScripts stops with a failure. The number
// also names the output file, so id 100 would give dialog-100.bin.
const int kDialogs[] = {IDD_ABOUTBOX, IDD_MAIN};
const unsigned kStrings[] = {IDS_ABOUTBOX, AFX_IDS_APP_TITLE};

constexpr const char* kUsage =
    "usage: yw_rcgen --out DIR --icon FILE.ico\n"
    "       yw_rcgen --dialog N";

// What main catches: it prints the message to standard error and returns 2. TemplateError and
// ScriptError are converted to this type where they can arise, so they end the same way.
struct Failure {
    std::string message;
};

// Both modes get their bytes here, so --dialog N prints the same template that --out stores in
// dialog-N.bin.
std::vector<std::uint8_t> DialogBytes(int id) {
    const DialogTemplate* dialog = FindDialogResource(id);
    if (dialog == nullptr) throw Failure{"no dialog template " + std::to_string(id)};
    try {
        return dlgbytes::Build(*dialog);
    } catch (const dlgbytes::TemplateError& e) {
        throw Failure{e.what()};
    }
}

void WriteFile(const std::string& path, const char* data, std::size_t size) {
    // Binary mode keeps Windows from expanding each 0x0A byte to 0x0D 0x0A, which would shift
    // every later field of a dialog template.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(data, static_cast<std::streamsize>(size));
    // Buffered bytes may reach the disk only on closing. Closing before the last test lets a late
    // write error raise Failure; the destructor would drop it silently.
    if (f) f.close();
    if (!f) throw Failure{path + ": cannot write"};
}

void WriteText(const std::string& path, const std::string& text) { WriteFile(path, text.data(), text.size()); }

// The script, and the manifest it names, of one program.
void WriteProgram(const std::string& dir, const std::string& name, rcscript::Script& script,
                  const rcscript::ManifestOptions& manifest) {
    try {
        // Set before rcscript::Write runs, because the script refers to the manifest by this path.
        // The caller's script object is changed.
        script.manifestPath = dir + "/" + name + ".manifest";
        WriteText(script.manifestPath, rcscript::Manifest(manifest));
        // The script is composed in memory first, so a ScriptError from Write leaves no partial
        // .rc file. The manifest is already on disk by then.
        std::ostringstream out;
        rcscript::Write(out, script);
        WriteText(dir + "/" + name + ".rc", out.str());
    } catch (const rcscript::ScriptError& e) {
        throw Failure{name + ": " + e.what()};
    }
}

void WriteScripts(const std::string& dir, const std::string& icon) {
    // This and the icon file test come before the first write, so a failure in either leaves the
    // output directory untouched.
    if (FindIconResource(IDR_MAINFRAME) == nullptr) {
        throw Failure{"no icon group " + std::to_string(IDR_MAINFRAME) + " in the resources"};
    }
    if (!std::ifstream(icon, std::ios::binary)) throw Failure{icon + ": cannot read the icon file"};

    rcscript::Script script;
    for (const int id : kDialogs) {
        const std::vector<std::uint8_t> bytes = DialogBytes(id);
        const std::string path = dir + "/dialog-" + std::to_string(id) + ".bin";
        WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
        script.dialogs.push_back({id, path});
    }
    script.iconId = IDR_MAINFRAME;
    script.iconPath = icon;
    for (const unsigned id : kStrings) {
        std::string text = LoadStringResource(id);
        // LoadStringResource reports a missing string as empty text, so an entry that is really
        // empty is refused too.
        if (text.empty()) throw Failure{"no string " + std::to_string(id) + " in the resources"};
        script.strings.push_back({id, std::move(text)});
    }
    // Only a pointer is kept, so the version record must outlive the WriteProgram call below.
    script.version = &ProgramVersion();
    rcscript::ManifestOptions manifest;
    manifest.name = kProgramName;
    manifest.version = script.version;
    manifest.commonControls6 = true;
    manifest.perMonitorDpi = true;
    WriteProgram(dir, "yearwise", script, manifest);

    // The terminal program: its version record and manifest only. It
    // works in UTF-8 throughout, so its 8-bit code page is UTF-8 as well.
    rcscript::Script cli;
    cli.version = &CliVersion();
    rcscript::ManifestOptions cliManifest;
    cliManifest.name = std::string(kProgramName) + ".Cli";
    cliManifest.version = cli.version;
    cliManifest.utf8CodePage = true;
    WriteProgram(dir, "yearwise-cli", cli, cliManifest);
}

// Accepts one to five decimal digits, which keeps std::stoi within int: the largest value is
// 99999. Signs and spaces are refused, "007" gives 7, and id is left alone on failure.
bool ParseId(const std::string& s, int& id) {
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    id = std::stoi(s);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "--dialog") {
            int id = 0;
            if (!ParseId(args[1], id)) throw Failure{"bad dialog number \"" + args[1] + "\"\n" + kUsage};
            const std::vector<std::uint8_t> bytes = DialogBytes(id);
            std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Flushing before the test makes a failed write of buffered bytes show up here, while
            // the exit status can still report it.
            std::cout.flush();
            if (!std::cout) throw Failure{"cannot write to standard output"};
            return 0;
        }
        if (args.size() == 4 && args[0] == "--out" && args[2] == "--icon") {
            WriteScripts(args[1], args[3]);
            return 0;
        }
        if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
            std::cout << kUsage << "\n";
            return 0;
        }
        // Reached by any other argument list, including an empty one or --icon given before --out.
        throw Failure{kUsage};
    } catch (const Failure& f) {
        std::cerr << "yw_rcgen: " << f.message << "\n";
        return 2;
    }
}
