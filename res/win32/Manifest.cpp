/*
 * Builds an application manifest as one XML string. The name and the version record are checked
 * first, and a failure throws before any text exists, so a caller gets a whole manifest or none.
 * The sections then follow in a fixed order, with the options deciding whether the control
 * dependency and the window settings go in.
 */
#include "Manifest.h"

#include "RcScript.h"

namespace rcscript {
namespace {

struct SupportedOs {
    const char* id;
    const char* name;
};

// The compatibility identifiers Windows defines for each version.
constexpr SupportedOs kSupportedOs[] = {
    {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "Windows 7"},
    {"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "Windows 8"},
    {"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "Windows 8.1"},
    {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Windows 10 and 11"},
};

// Compares against ASCII ranges, so the locale plays no part: "Yearwise.Cli" passes,
// "yearwise-cli" fails on its hyphen. The empty test must come first, since front() and back() are
// undefined on an empty string. As quotes, ampersands and angle brackets are refused, Manifest can
// put the name into an attribute unescaped.
bool IsAssemblyName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.back() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string Manifest(const ManifestOptions& o) {
    if (!IsAssemblyName(o.name)) throw ScriptError("\"" + o.name + "\" is no assembly name (letters, digits, dots)");
    if (o.version == nullptr) throw ScriptError("no version record for the manifest");
    // An assembly version needs all four parts, joined by dots: {1, 0, 0, 1} becomes 1.0.0.1.
    const auto& v = o.version->fileVersion;
    const std::string version = std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) +
                                "." + std::to_string(v[3]);

    std::string m =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<!-- Generated at build time from the data in res/. -->\n"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
        "  <assemblyIdentity type=\"win32\" name=\"" + o.name + "\" version=\"" + version + "\"/>\n";
    // Without this dependency the loader gives the program the older version 5 controls, which
    // have no visual styles.
    if (o.commonControls6) {
        m += "  <dependency>\n"
             "    <dependentAssembly>\n"
             "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
             "                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
             "    </dependentAssembly>\n"
             "  </dependency>\n";
    }
    m += "  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">\n"
         "    <application>\n";
    // The name lands inside an XML comment, so it must not contain two hyphens in a row.
    for (const SupportedOs& os : kSupportedOs) {
        m += "      <!-- " + std::string(os.name) + " -->\n"
             "      <supportedOS Id=\"" + os.id + "\"/>\n";
    }
    m += "    </application>\n"
         "  </compatibility>\n";
    // The outer elements are written when at least one setting will fill them, which avoids an
    // empty windowsSettings block.
    if (o.perMonitorDpi || o.utf8CodePage) {
        m += "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
             "    <windowsSettings>\n";
        if (o.perMonitorDpi) {
            // dpiAwareness is read from Windows 10 1607 on; dpiAware before it.
            m += "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
                 "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>\n";
        }
        // Windows reads this from Windows 10 1903 on; earlier versions ignore it and keep the
        // system's code page for the 8-bit functions.
        if (o.utf8CodePage) {
            m += "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>\n";
        }
        m += "    </windowsSettings>\n"
             "  </application>\n";
    }
    // asInvoker starts the program without an elevation prompt.
    m += "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
         "    <security>\n"
         "      <requestedPrivileges>\n"
         "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\n"
         "      </requestedPrivileges>\n"
         "    </security>\n"
         "  </trustInfo>\n"
         "</assembly>\n";
    return m;
}

}  // namespace rcscript
