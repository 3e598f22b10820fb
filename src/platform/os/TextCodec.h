#pragma once
// Byte texts of files written by older program versions and by other programs: UTF-8 where the
// bytes are valid UTF-8, else the single-byte Windows-1252 code page (Qt has no codec for it).

#include <QByteArray>
#include <QString>

QString DecodeWindows1252(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray EncodeWindows1252(const QString& text);
bool IsValidUtf8(const QByteArray& bytes);
// UTF-8 (a leading byte-order mark is dropped) when valid, otherwise Windows-1252.
QString DecodeTextAuto(const QByteArray& bytes);
// Files this program writes are UTF-8: the 1-based line of the first byte that is no valid
// UTF-8, or 0 when every byte is. A leading byte-order mark is allowed.
int FirstInvalidUtf8Line(const QByteArray& bytes);
// Strict UTF-8 (a leading byte-order mark dropped); line gets FirstInvalidUtf8Line, and the
// text is empty when it is not 0.
QString DecodeUtf8Strict(const QByteArray& bytes, int& line);

// Re-encodes a text file as UTF-8 with byte-order mark and CR LF line ends (every line, the last
// too); source and destination may be the same path. The source's encoding comes from its
// byte-order mark (UTF-8, UTF-16 little or big endian); without one it is read as DecodeTextAuto
// reads it, so a file that is UTF-8 already is not encoded twice. Raises EFileError when the
// source cannot be read or the destination cannot be written; the destination is replaced
// whole or not at all.
void ConvertFileToUtf8(const QString& sourcePath, const QString& destPath);
