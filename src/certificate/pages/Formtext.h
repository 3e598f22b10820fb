#pragma once
// The form text files of the certificate forms: the long fixed texts of each form edition, one
// paragraph line per line, read from the resource folder and checked against the digest of the
// file this program was built with, so that a changed file never prints; a user's copy of the
// official wording is checked against the digest recorded when it was imported.

#include <QString>
#include <QStringList>

// "eawwg2.adb", "eawwg3.adb", "eawnwg2.adb", "eawnwg3.adb".
enum class TFormTextFile { Residential2, Residential3, NonResidential2, NonResidential3 };

QString FormTextFileName(TFormTextFile file);
// The SHA-256 (upper-case hex) of the shipped file, compiled in from the file itself.
QString ExpectedFormTextDigest(TFormTextFile file);
// The SHA-256 (upper-case hex) of the bytes.
QString FormTextDigest(const QByteArray& bytes);

// The lines of the user's copy in the data folder, whose digest must be the one recorded at its
// import, else of the file in the resource folder. A missing shipped file or one whose digest
// differs raises EInternException "Interner Fehler! Hash von "<name>" ist nicht korrekt!".
QStringList LoadCertificateFormText(const QString& resPath, TFormTextFile file);
