// Handing a help page to a web browser that is started by command line, as
// Windows associates one with http and .html: the page's file URL, and the
// browser's command with that URL as its one argument. Plain text rules,
// no window system.
#pragma once

#include <string>

// The file URL of a Windows path, with `anchor` (without '#') as its
// fragment: "C:\\Help dir\\Yearwise.html", "context-20066" ->
// "file:///C:/Help%20dir/Yearwise.html#context-20066". UNC paths
// ("\\\\server\\share\\...") give "file://server/share/...", and the
// "\\\\?\\" prefix of long paths is dropped. Every byte but letters, digits,
// "-._~", '/' and ':' is percent-encoded (non-ASCII as UTF-8), so the URL
// holds no quote, space, '%' or shell character and stays one argument
// however a command line is split.
std::string FileUrl(const std::string& windowsPath, const std::string& anchor);

// The command line that opens `url` with an association's command
// (ASSOCSTR_COMMAND): %1, %L and %l become the URL, quoted unless the
// command already quotes them; %* and the other placeholders become
// nothing, since the URL is the only argument; %% is '%'. A command with
// no place for the URL gets it appended, quoted. The URL must hold no
// double quote (one from FileUrl, or a Windows path), so that it cannot end
// its quoted argument or add one.
std::string BrowserCommandLine(const std::string& command, const std::string& url);

// The program to start for an association, as a full path: its executable
// (ASSOCSTR_EXECUTABLE, environment variables expanded) where that is one,
// else the command's first word (quoted, or up to the first blank) where
// that is one; else empty. A full path is "C:\\..." (or "C:/..."), a UNC
// path "\\\\server\\share\\..." or "\\\\?\\C:\\...". A bare name, a relative
// path, "C:name" or "\\name" would be looked for in the program's and the
// current folder first, which may hold anything: such an association is
// not started by command line.
std::string BrowserProgram(const std::string& executable, const std::string& command);
