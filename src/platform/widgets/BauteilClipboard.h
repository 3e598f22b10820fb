#pragma once
// A construction's layer text on the system clipboard under the program's own format, so that
// a build-up can be copied between constructions and between two running programs.
//
// The data are the text's UTF-16 little-endian code units, without a terminating zero and
// without a byte-order mark.

#include <QByteArray>
#include <QString>

// The format under its registered name "Trivelmoranda.Aufbau"; on Windows Qt registers the
// clipboard format of that name for it.
extern const QString BauteilClipboardMimeType;

// A build-up text is a few kilobytes; what another program puts under the format beyond this
// is not read.
constexpr qsizetype MaxBauteilClipboardBytes = 1024 * 1024;

QByteArray EncodeBauteilClipboardData(const QString& text);
// Half the byte count in code units; zero code units a platform added behind the text are cut.
// Data above MaxBauteilClipboardBytes give an empty text.
QString DecodeBauteilClipboardData(const QByteArray& bytes);

// Empties the clipboard and puts the text there under the private format only.
void AddBauteilDataToClipboard(const QString& aJSONData);
// The text of the private format, or an empty text when the clipboard holds none.
QString GetBauteilDataFromClipboard();
