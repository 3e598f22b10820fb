#pragma once
// The text rules of the certificate's XML files and of the other exports that follow them: every
// text passes through the Windows-1252 repertoire (what the authorities' programs accept), loses
// its control characters but line breaks, and where a schema limits its length is cut to a byte
// count without splitting a character.

#include "platform/xml/XmlWriter.h"

#include <QByteArray>
#include <QString>

// Keeps every byte of 32 or more but 127, and CR and LF; bytes 128 to 255 stay.
QByteArray StripControlChars(const QByteArray& source);
// The text through Windows-1252 ("?" for a character outside it) without control characters,
// as UTF-8. Nothing is trimmed or cut.
QByteArray CleanUtf8Text(const QString& text);
// Trimmed and cleaned as CleanUtf8Text, at most maxBytes bytes of UTF-8. An empty text becomes "x"
// unless allowEmpty (and not asName); asName makes the first character a letter or digit ("x"
// in place of any other) and the text at least two characters long.
QByteArray LimitUtf8Text(int maxBytes, const QString& text, bool allowEmpty, bool asName);
// A number of the control file with the point. A figure that is not finite stops the writer, so
// that no file is written; a figure not computed is named in the message with why.
QString ControlFileNumber(double value, int decimals);
// Appends an element with the text after the node's children; an empty text gives an empty
// element, never none.
TXmlElement AddXmlElement(TXmlElement node, const QString& name, const QString& text);
