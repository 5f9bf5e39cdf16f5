// Where the terminal front end writes its text: standard output or error
// through the C library's own buffers, or a string in the tests. Not C++
// streams: a status bar may start the program every second, and their
// set-up and code were most of its cost.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void Write(std::string_view text) = 0;
    // Hands on everything written so far; false once any write did not
    // reach its reader.
    virtual bool Flush() = 0;
    // The errno of the first write that failed, or 0 when none did or the
    // reason is unknown.
    int Error() const { return error_; }

    OutputSink& operator<<(std::string_view text) {
        Write(text);
        return *this;
    }
    OutputSink& operator<<(char c) {
        Write(std::string_view(&c, 1));
        return *this;
    }

protected:
    int error_ = 0;
};

// A C library stream: stdout or stderr.
class FileSink final : public OutputSink {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    void Write(std::string_view text) override;
    bool Flush() override;

private:
    void failed(int error);

    std::FILE* file_;
    bool failed_ = false;
};

// Keeps what is written, for the tests.
class StringSink final : public OutputSink {
public:
    void Write(std::string_view text) override { text_.append(text); }
    bool Flush() override { return true; }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};
