#include "ui/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "core/settings/ini_text.h"
#include "ui/atomic_file.h"

namespace lumtar {
namespace {

// Names and most values are plain ASCII, which GBK leaves as it is; the
// converter, costly to open, is only needed for Chinese text.
bool IsAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string ToGbk(const QString& text) {
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) return text.toLatin1().toStdString();
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

enum class FileState {
    Missing,  // no file: reads give the defaults, a write creates it
    Read,     // the bytes are the file's
    Refused,  // unreadable, not a plain file, or larger than the limit
};

struct FileBytes {
    FileState state;
    std::string bytes;
};

FileBytes ReadSettingsFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {FileState::Missing, {}};
    // Neither a folder nor a pipe or device (which would block or never end)
    // is read, and a file beyond the limit is refused before a byte is read.
    if (!info.isFile() || info.size() > static_cast<qint64>(kMaxSettingsFileBytes))
        return {FileState::Refused, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {FileState::Refused, {}};
    // One byte more than the size found, to notice a file that grew since.
    std::string bytes(static_cast<std::size_t>(info.size()) + 1, '\0');
    std::size_t total = 0;
    while (true) {
        if (total == bytes.size()) {
            if (total > kMaxSettingsFileBytes) return {FileState::Refused, {}};
            bytes.resize(std::min(2 * total, kMaxSettingsFileBytes + 1));
        }
        const qint64 got =
            file.read(bytes.data() + total, static_cast<qint64>(bytes.size() - total));
        if (got < 0) return {FileState::Refused, {}};
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    bytes.resize(total);
    return {FileState::Read, std::move(bytes)};
}

std::optional<std::string> FindValue(const QString& path, const QString& section,
                                     const QString& key) {
    const FileBytes file = ReadSettingsFile(path);
    if (file.state != FileState::Read) return std::nullopt;
    return IniFindValue(file.bytes, ToGbk(section), ToGbk(key));
}

}  // namespace

QString DecodeSettingsText(std::string_view bytes) {
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    const auto value = FindValue(path_, section, key);
    return value ? DecodeSettingsText(*value) : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    const auto value = FindValue(path_, section, key);
    if (!value) return fallback;
    return IniParseInteger(*value).value_or(fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    const auto value = FindValue(path_, section, key);
    if (!value) return fallback;
    const auto number = IniParseInteger(*value);
    return number ? *number != 0 : fallback;
}

std::string IniFile::readAll() const {
    FileBytes file = ReadSettingsFile(path_);
    return file.state == FileState::Read ? std::move(file.bytes) : std::string();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) const {
    const auto refuse = [this] {
        throw IniWriteError(("Unable to write to " + path_).toStdString());
    };
    // A file that cannot be read whole is not rewritten: the rest of it would be lost.
    const FileBytes before = ReadSettingsFile(path_);
    if (before.state == FileState::Refused) refuse();
    const std::string after =
        IniSetValue(before.bytes, ToGbk(section), ToGbk(key), std::to_string(value));
    if (after.size() > kMaxSettingsFileBytes ||
        !ReplaceFileContents(path_,
                             QByteArrayView(after.data(), static_cast<qsizetype>(after.size()))))
        refuse();
}

}  // namespace lumtar
