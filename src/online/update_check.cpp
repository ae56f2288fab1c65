/*
 * Runs one update check as a chain of downloads. start() fetches the check file; onCheckFile()
 * checks and stores it, then emits switchedOff or switchedOn from its flag. When the server's
 * settings version differs from the local one, it fetches the site settings file, and
 * onSettingsFile() stores that file. Each branch ends in finish(). The download under way is held
 * in download_, so each handler can release the download that called it.
 */
#include "online/update_check.h"

#include "core/online/online_rules.h"
#include "core/settings/site_settings.h"
#include "ui/atomic_file.h"

namespace lumtar {

QUrl SiteAddress(const QString& siteUrl, const QString& path) {
    QString base = siteUrl;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + path);
}

UpdateCheck::UpdateCheck(QNetworkAccessManager& network, QString siteUrl, SettingsFiles files,
                         DownloadLimits limits, QObject* parent)
    : QObject(parent),
      network_(network),
      siteUrl_(std::move(siteUrl)),
      files_(std::move(files)),
      limits_(limits) {}

// Each download is a child of this object, so downloads still running go when the check is
// deleted.
BoundedDownload* UpdateCheck::fetch(const QString& path) {
    download_ = new BoundedDownload(network_, SiteAddress(siteUrl_, path), limits_, this);
    return download_;
}

void UpdateCheck::start() {
    BoundedDownload* download = fetch(QStringLiteral("/chk.rar"));
    connect(download, &BoundedDownload::succeeded, this, &UpdateCheck::onCheckFile);
    connect(download, &BoundedDownload::failed, this, [this] {
        emit unreachable();
        finish();
    });
}

void UpdateCheck::onCheckFile(const QByteArray& body) {
    // deleteLater, not delete, because this handler runs inside the download's own signal.
    download_->deleteLater();
    // An answer that is no check file, or one we cannot store, counts as one
    // we could not fetch: the services are not switched off by a broken transfer.
    const std::string_view bytes(body.constData(), static_cast<std::size_t>(body.size()));
    if (!LooksLikeCheckFile(bytes) || !ReplaceFileContents(files_.checkFilePath(), body)) {
        emit unreachable();
        finish();
        return;
    }
    const IniFile checkFile = files_.checkFile();
    // A check file without the flag counts as switched off.
    const bool on = checkFile.readBool(QStringLiteral("a1"), QStringLiteral("chk"), false);
    const int serverVersion = checkFile.readInteger(QStringLiteral("ad"), QStringLiteral("num"), 1);
    if (!on) {
        emit switchedOff();
        finish();
        return;
    }
    emit switchedOn();

    // Any difference counts, a lower server number too: the server's file wins.
    const int localVersion = SiteSettingsVersion(files_.siteSettings().readAll());
    // Only an exact match skips the second download.
    if (localVersion == serverVersion) {
        finish();
        return;
    }
    BoundedDownload* download = fetch(QStringLiteral("/qvd/set.rar"));
    connect(download, &BoundedDownload::succeeded, this, &UpdateCheck::onSettingsFile);
    connect(download, &BoundedDownload::failed, this, [this] {
        emit settingsFetched(false);
        finish();
    });
}

void UpdateCheck::onSettingsFile(const QByteArray& body) {
    download_->deleteLater();
    const bool usable = LooksLikeSettingsText(
        std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    // An unusable body short-circuits, so it never reaches the disk.
    const bool replaced = usable && ReplaceFileContents(files_.siteSettingsPath(), body);
    emit settingsFetched(replaced);
    finish();
}

void UpdateCheck::finish() {
    emit finished();
}

}  // namespace lumtar
