#pragma once
// Validation of a control file the program wrote with its default schema folder: against the
// tests' schema of the GEG 2024 edition, moved into the namespace that folder gives.

#include "platform/os/Settings.h"
#include "platform/xml/XmlSchema.h"

#include <QDir>
#include <QFile>

inline TXmlValidation ValidateControlFileWithDefaultFolder(const QString& xmlFile, const QString& folder)
{
    const QString file = QStringLiteral("Kontrollsystem-GEG-2024_V1_0.xsd");
    const QString ns = Settings().String(eixEAWSchemaAdresse) + file;
    QFile in(QStringLiteral(TRV_FIXTURE_DIR "schemas/Kontrolldatei-Test-GEG-2024.xsd"));
    if (!in.open(QIODevice::ReadOnly))
        return {TXmlValidity::NotChecked, QStringLiteral("Testschema fehlt")};
    const QByteArray schema =
        in.readAll().replace("https://schema.example.test/schema/" + file.toUtf8(), ns.toUtf8());
    const QString copy = QDir(folder).filePath(QStringLiteral("Kontrolldatei-Test-Standardordner.xsd"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(schema) != schema.size())
        return {TXmlValidity::NotChecked, QStringLiteral("Testschema nicht geschrieben")};
    out.close();
    return ValidateXmlWithSchema(xmlFile, copy, ns);
}
