#include "ui/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lumtar {
namespace {

// Some file systems report a full disk only when the data is forced out.
bool SyncToDisk(QSaveFile& file) {
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

}  // namespace

bool ReplaceFileContents(const QString& path, QByteArrayView bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit(). A small body stays in its buffer until then, and
    // commit() flushes that buffer without looking at the result: on a full
    // disk it renamed an empty temporary file over the real one and reported
    // success. So the buffer is flushed and the written size checked first;
    // only a complete temporary file is renamed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const qint64 size = bytes.size();
    const bool complete = file.write(bytes.data(), size) == size && file.flush() &&
                          file.error() == QFileDevice::NoError && file.size() == size &&
                          SyncToDisk(file);
    if (!complete) {
        file.cancelWriting();  // the temporary file goes, the target stays
        return false;
    }
    return file.commit();
}

}  // namespace lumtar
