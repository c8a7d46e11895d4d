#pragma once

// The one way a learning tool saves what it shows: a save dialog that starts in the learner's
// folder for that kind of file and keeps no history of its own, then the bytes written whole or
// not at all, and one message box that says in Japanese why a save failed.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

// A kind of file a tool can save: "CSV (*.csv)" and "csv".
struct FileKind {
    QString filter;
    QString suffix;
};

struct SaveTarget {
    QString path;
    std::size_t kind = 0;  // an index into the kinds offered
};

// Asks where to save, offering the kinds in order, the first chosen. The kind is the one the
// file name's suffix names, else the one whose filter was left selected. Nothing when the
// learner cancels.
std::optional<SaveTarget> AskWhereToSave(QWidget* parent, const QString& caption,
                                         const QString& fileName,
                                         const std::vector<FileKind>& kinds,
                                         QStandardPaths::StandardLocation folder);

// Whether a tool's save dialog is open now. A native dialog (Windows', GTK's) is no modal widget
// Qt knows of, so the one rule asks this too.
bool SaveDialogOpen();

// Writes the file whole, or leaves whatever was there before exactly as it was and no partial
// file beside it. Why it failed, in words for the learner, or nothing.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& contents);

// The one box that says a save failed, titled `title`, and why.
void ReportNotSaved(QWidget* parent, const QString& title, const QString& path, const QString& why);

// Writes the file whole or not at all; where it fails, ReportNotSaved says why.
bool SaveFile(QWidget* parent, const QString& title, const QString& path,
              const QByteArray& contents);

}  // namespace quorvane
