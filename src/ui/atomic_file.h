#pragma once
// Writes a whole file so that a reader sees the old content or the new one,
// never part of either, and a write that fails leaves the old file byte for
// byte. Every file the program writes (the base fees, the downloaded site
// settings and check file) goes through here.

#include <QByteArrayView>
#include <QString>

namespace lumtar {

// Replaces the content of path (creating its folder when missing); false
// when the file system refuses, in which case nothing has changed.
bool ReplaceFileContents(const QString& path, QByteArrayView bytes);

}  // namespace lumtar
