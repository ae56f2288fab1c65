/*
 * Mounts a 64 KiB tmpfs over a folder for as long as the object lives, so writes there can meet a
 * full disk. The constructor does not throw: on failure it records the reason and leaves mounted_
 * false. fill() packs the mount with a single filler file, optionally giving some bytes back.
 * leave() deletes that file to free the space again. The destructor detaches the mount lazily with
 * MNT_DETACH, so files still open inside it do not make the unmount fail.
 */
#include "support/full_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace lumtar::test {
namespace {

const char* kFiller = "/.filler";

// Writes chunks of the given size until the file system refuses one.
void WriteUntilFull(int fd, std::size_t chunk) {
    // Each call writes copies of one constant buffer, and the loop stops at the first write that
    // returns zero or an error.
    const std::vector<char> bytes(chunk, 'f');
    while (::write(fd, bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace

FullFileSystem::FullFileSystem(QString folder) : folder_(std::move(folder)) {
    if (::geteuid() != 0) {
        reason_ = QStringLiteral("a full disk is made with a tmpfs mount, which needs root");
        return;
    }
    const QByteArray where = QFile::encodeName(folder_);
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        reason_ = QStringLiteral("cannot mount a tmpfs here: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

FullFileSystem::~FullFileSystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool FullFileSystem::fill(qint64 leaveFree) {
    const QByteArray filler = QFile::encodeName(folder_ + QLatin1String(kFiller));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return false;
    // Whole 4096-byte chunks fill most of the space quickly. A chunk that no longer fits can be
    // refused, so single bytes then take whatever room is left.
    WriteUntilFull(fd, 4096);
    WriteUntilFull(fd, 1);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // A leaveFree of 0 keeps the whole filler. Otherwise the filler is shortened by leaveFree
    // bytes, which fails if the filler is smaller than that.
    const bool cut =
        leaveFree == 0 || (size >= leaveFree && ::ftruncate(fd, size - leaveFree) == 0);
    ::close(fd);
    struct statvfs space {};
    if (!cut || ::statvfs(QFile::encodeName(folder_).constData(), &space) != 0) return false;
    // Success needs at least leaveFree bytes available afterwards. When leaveFree is 0, it also
    // needs f_bavail to be exactly zero, which is a truly full disk.
    return static_cast<qint64>(space.f_bavail * space.f_frsize) >= leaveFree &&
           (leaveFree > 0 || space.f_bavail == 0);
}

void FullFileSystem::leave() {
    QFile::remove(folder_ + QLatin1String(kFiller));
}

}  // namespace lumtar::test
