#include "save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>

#include "dialog_placement.h"

namespace quorvane {
namespace {

const QString kNotSaved = QStringLiteral("「%1」を保存できませんでした。");
const QString kNoFolder = QStringLiteral("保存先のフォルダーが見つかりません。");
const QString kDanglingLink =
    QStringLiteral("同じ名前のシンボリックリンクが指す先のフォルダーが見つかりません。");
const QString kLinkLoop =
    QStringLiteral("シンボリックリンクが循環していて、保存先が決まりません。");
const QString kFolderInPlace = QStringLiteral("同じ名前のフォルダーがあります。");
const QString kNotAFile =
    QStringLiteral("同じ名前で、装置や名前付きパイプなどファイルでないものがあります。");
const QString kNameTooLong = QStringLiteral("ファイルの名前が長すぎます。");
const QString kReadOnlyDrive = QStringLiteral("保存先のドライブは読み取り専用です。");
const QString kReadOnlyFile = QStringLiteral("同じ名前のファイルが読み取り専用になっています。");
const QString kFolderClosed = QStringLiteral("このフォルダーにファイルを作れません。");
const QString kDiskFull = QStringLiteral("ディスクの空き容量が足りません。");
const QString kTooLarge = QStringLiteral("保存先に置けるファイルの大きさを超えました。");
const QString kDeviceError = QStringLiteral("保存先の装置で読み書きの誤りが起きました。");
// The last resort, with the system's reason beside it.
const QString kNotCreated = QStringLiteral("ファイルを作れませんでした。");
const QString kNotWritten = QStringLiteral("ファイルに書き込めませんでした。");

// Qt's file dialog writes its history to the user's Qt settings file when it closes, and there
// is no option against it. Settings that live under the null device can be neither written nor
// read, so the program keeps none.
void KeepNoSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, QProcess::nullDevice());
        }
    }
}

// On Windows the file dialog's history goes to the registry, Qt's native settings there, which
// have no path to point elsewhere: whatever a dialog writes is put back as it was once it is gone.
#ifdef Q_OS_WIN
class QtDialogSettingsKept {
public:
    QtDialogSettingsKept()
        : organizationExisted_(Software().childGroups().contains(kOrganization)) {
        QSettings qt = QtSettings();
        qt.beginGroup(kGroup);
        for (const QString& key : qt.allKeys()) {
            before_.append({key, qt.value(key)});
        }
    }
    ~QtDialogSettingsKept() {
        if (!organizationExisted_) {
            Software().remove(kOrganization);
            return;
        }
        QSettings qt = QtSettings();
        qt.remove(kGroup);
        qt.beginGroup(kGroup);
        for (const auto& [key, value] : before_) {
            qt.setValue(key, value);
        }
    }

private:
    static inline const QString kOrganization = QStringLiteral("QtProject");
    static inline const QString kGroup = QStringLiteral("FileDialog");
    static QSettings Software() {
        return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
    }
    static QSettings QtSettings() { return QSettings(QSettings::UserScope, kOrganization); }

    bool organizationExisted_;
    QList<std::pair<QString, QVariant>> before_;
};
#endif

// The learner's folder for that kind of file, or home where there is none; never the folder
// a file dialog happened to visit last.
QString StartFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// With the system's reason added where the learner's words cannot name the cause.
QString WithReason(const QString& what, const QString& reason) {
    return reason.isEmpty() ? what : QStringLiteral("%1（%2）").arg(what, reason);
}

// The causes the system's own error names alone, whatever the place.
std::optional<QString> NamedBy(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return kDiskFull;
        case EROFS:
            return kReadOnlyDrive;
        case ENAMETOOLONG:
            return kNameTooLong;
        case EFBIG:
            return kTooLarge;
#ifdef ELOOP
        case ELOOP:
            return kLinkLoop;
#endif
        case EIO:
            return kDeviceError;
        default:
            return std::nullopt;
    }
}

// Where the save would write: through symbolic links, as QSaveFile follows them.
QFileInfo FinalTarget(const QFileInfo& target) {
    QFileInfo final = target;
    for (int depth = 0; depth < 128 && final.isSymLink(); ++depth) {
        final.setFile(final.symLinkTarget());
    }
    return final;
}

// Something that is no file in the place of one: written to, a named pipe would wait for a
// reader and a device would take the bytes; replaced, it would be gone. Refused before writing.
std::optional<QString> NoFileInPlace(const QFileInfo& target) {
    if (!target.exists() || target.isFile()) {
        return std::nullopt;
    }
    return target.isDir() ? kFolderInPlace : kNotAFile;
}

QString WhyNotOpened(const QFileInfo& target, int error, const QString& reason) {
    if (const std::optional<QString> named = NamedBy(error)) {
        return *named;
    }
    const QFileInfo final = FinalTarget(target);
    const QFileInfo folder(final.absolutePath());
    if (!folder.isDir()) {
        return target.isSymLink() ? kDanglingLink : kNoFolder;
    }
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly()) {
        return kReadOnlyDrive;
    }
    if (final.exists() && !final.isWritable()) {
        return kReadOnlyFile;  // QSaveFile refuses it itself, before any call
    }
    // Denied, the call that failed made the file beside the old one that is written first.
    if (error == EACCES || error == EPERM || !folder.isWritable()) {
        return kFolderClosed;
    }
    return WithReason(kNotCreated, reason);
}

// A full disk only where the write's own error says so: a volume Qt cannot identify (in a
// chroot, some containers) reports no free space at all.
QString WhyNotWritten(const QFileInfo& target, int error, QFileDevice::FileError qtError,
                      const QString& reason) {
    if (const std::optional<QString> named = NamedBy(error)) {
        return *named;
    }
    // Qt's word for a write that met a full disk, where the system sets no errno.
    if (qtError == QFileDevice::ResourceError) {
        return kDiskFull;
    }
    if (QStorageInfo(target.absolutePath()).isReadOnly()) {
        return kReadOnlyDrive;
    }
    return WithReason(kNotWritten, reason);
}

int dialogsOpen = 0;

}  // namespace

bool SaveDialogOpen() {
    return dialogsOpen > 0;
}

std::optional<SaveTarget> AskWhereToSave(QWidget* parent, const QString& caption,
                                         const QString& fileName,
                                         const std::vector<FileKind>& kinds,
                                         QStandardPaths::StandardLocation folder) {
    static const bool settingsKept = (KeepNoSettings(), false);
    Q_UNUSED(settingsKept);

#ifdef Q_OS_WIN
    const QtDialogSettingsKept keptAsTheyWere;  // outlives the dialog, which writes as it closes
#endif
    QFileDialog dialog(parent, caption);
    KeepOnScreen(dialog);  // its own size can be more than a small high-DPI screen holds
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileKind& kind : kinds) {
        filters << kind.filter;
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(kinds.front().suffix);
    dialog.setDirectory(StartFolder(folder));
    dialog.selectFile(fileName + QLatin1Char('.') + kinds.front().suffix);
    const auto filterKind = [&kinds](const QString& filter) {
        const auto found = std::ranges::find(kinds, filter, &FileKind::filter);
        return found == kinds.end() ? std::size_t{0} : std::size_t(found - kinds.begin());
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kinds, &filterKind](const QString& filter) {
                         dialog.setDefaultSuffix(kinds.at(filterKind(filter)).suffix);
                     });
    ++dialogsOpen;
    const int result = dialog.exec();
    --dialogsOpen;
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    SaveTarget target{dialog.selectedFiles().constFirst(), filterKind(dialog.selectedNameFilter())};
    // A name that says which kind it is wins over the filter left selected.
    const QString suffix = QFileInfo(target.path).suffix().toLower();
    const auto named = std::ranges::find(kinds, suffix, &FileKind::suffix);
    if (named != kinds.end()) {
        target.kind = static_cast<std::size_t>(named - kinds.begin());
    }
    return target;
}

std::optional<QString> WriteWhole(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    if (const std::optional<QString> refused = NoFileInPlace(target)) {
        return refused;
    }
    QSaveFile file(path);
    // Each failure is judged by the error of the call that failed, read at once.
    errno = 0;
    // Unbuffered, so that the write which meets a full disk fails there, before anything
    // replaces the old file, rather than in a flush whose failure could go unseen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return WhyNotOpened(target, errno, file.errorString());
    }
    for (qint64 written = 0; written < contents.size();) {
        errno = 0;
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0) {
            const int error = errno;
            const QFileDevice::FileError qtError = file.error();
            const QString reason = file.errorString();
            file.cancelWriting();
            return WhyNotWritten(target, error, qtError, reason);
        }
        written += count;
    }
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        return WhyNotWritten(target, error, file.error(), file.errorString());
    }
    return std::nullopt;
}

void ReportNotSaved(QWidget* parent, const QString& title, const QString& path,
                    const QString& why) {
    QMessageBox box(QMessageBox::Warning, title, kNotSaved.arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(why);
    box.exec();
}

bool SaveFile(QWidget* parent, const QString& title, const QString& path,
              const QByteArray& contents) {
    const std::optional<QString> why = WriteWhole(path, contents);
    if (why) {
        ReportNotSaved(parent, title, path, *why);
    }
    return !why;
}

}  // namespace quorvane
