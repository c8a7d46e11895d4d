#pragma once

// What a Japanese interface needs from the desktop beyond Qt itself.

class QCoreApplication;

namespace quorvane {

// Qt's own texts (the input box's context menu, the standard dialogs) in Japanese, from the
// translations Qt ships (Debian's qt6-translations-l10n). Without them they stay English.
void LoadQtTranslations(QCoreApplication& app);

// Says on standard error, in one line, when no installed font can show Japanese: every text
// would be drawn as empty boxes with no word why.
void ReportMissingJapaneseFont();

}  // namespace quorvane
