#pragma once
// The settings accessor: names one INI file and reads or writes one key at a
// time. It keeps no copy: every read sees the file as it is on disk, and every
// write reaches the disk before it returns.
//
// A settings file is a few kilobytes. One larger than kMaxSettingsFileBytes
// is broken or hostile: it is neither parsed (reads give the defaults, as for
// a missing file) nor rewritten (a write fails and leaves it as it is), so it
// cannot make every keystroke that reads it slow.

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumtar {

// A write the file system refused, or a file too large to rewrite; the
// message is "Unable to write to <path>".
class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a settings file, GBK bytes as the file holds them, as text.
QString DecodeSettingsText(std::string_view bytes);

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    // The whole file as it is on disk, for the readers of the core that take
    // the file's text at once; empty when the file is missing, unreadable or
    // too large.
    std::string readAll() const;

    // Replaces or adds one line; the file is rewritten through a temporary
    // file beside it and a rename, so it is never left half written. Throws
    // IniWriteError when the file cannot be read whole or written.
    void writeInteger(const QString& section, const QString& key, int value) const;

private:
    QString path_;
};

}  // namespace lumtar
