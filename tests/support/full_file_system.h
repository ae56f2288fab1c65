#pragma once
// A small file system the test can fill to the last byte, to see what the
// program's writers do on a full disk: a 64 KiB tmpfs mounted over a folder
// (the test's temporary settings folder) while the object lives. Mounting
// needs root; elsewhere mounted() is false and reason() says why, for QSKIP.

#include <QString>

namespace lumtar::test {

class FullFileSystem {
public:
    explicit FullFileSystem(QString folder);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString reason() const { return reason_; }

    // Takes every free block but the last leaveFree bytes' worth with a
    // filler file; leave() gives them back. False when that did not work.
    bool fill(qint64 leaveFree = 0);
    void leave();

private:
    QString folder_;
    QString reason_;
    bool mounted_ = false;
};

}  // namespace lumtar::test
