#pragma once
// The large non-residential sample project of the undo and project-file benchmarks: 30 variants,
// at scale 1 about 20 000 rows and 15 MB of CSV, at scale 10 ten times the rows of every table.

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"

#include "SampleProjekt.h"

#include <QCoreApplication>
#include <QDir>
#include <map>
#include <memory>

inline void InitBenchApplication(const char* program)
{
    static int argc = 1;
    static char name[64];
    qstrncpy(name, program, sizeof name);
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QString root = QDir::tempPath() + QStringLiteral("/") + QString::fromLatin1(program);
    QDir().mkpath(root);
    InitTestAppPaths(root);
    Settings().SetValue(eixNoUndo, false);
}

// The sample's rows refer to rows that exist, but its windows name no window build-up and its
// variants and zones none of the figures the calculation asks for: give each window a build-up
// of its variant, each variant its dimensions and each zone a profile, areas and airtightness, so that a calculation of the sample does its work
// instead of stopping at the first window.
inline void MakeCalculable(TProjektDokument& doc)
{
    TMemTable& varianten = doc.PTabellen->VariantenTabelle;
    for (varianten.First(); !varianten.Eof(); varianten.Next()) {
        varianten.Edit();
        varianten.FieldByName(QStringLiteral("LK")).SetAsFloat(40);
        varianten.FieldByName(QStringLiteral("Bk")).SetAsFloat(25);
        varianten.FieldByName(QStringLiteral("NG")).SetAsInteger(4);
        varianten.FieldByName(QStringLiteral("hg")).SetAsFloat(3.2);
        varianten.Post();
    }
    for (int n = 0; n < VariantCount; ++n) {
        if (!doc.PrjTabellen[std::size_t(n)])
            continue;
        TPrjTables2& s = *doc.PrjTabellen[std::size_t(n)];
        QList<int> buildUps;
        for (s.FAufbauTabelle.First(); !s.FAufbauTabelle.Eof(); s.FAufbauTabelle.Next())
            buildUps.append(s.FAufbauTabelle.FieldByName(QStringLiteral("ID")).AsInteger());
        if (buildUps.isEmpty())
            continue;
        // Each zone an office of the catalogue with its areas and airtightness category.
        for (s.ZonenTabelle.First(); !s.ZonenTabelle.Eof(); s.ZonenTabelle.Next()) {
            s.ZonenTabelle.Edit();
            s.ZonenTabelle.FieldByName(QStringLiteral("UserProfile")).SetAsString(QStringLiteral("n02_GroupOffice"));
            s.ZonenTabelle.FieldByName(QStringLiteral("UseUserProfile")).SetAsBoolean(false);
            s.ZonenTabelle.FieldByName(QStringLiteral("ZoneUseDichtheit")).SetAsBoolean(true);
            s.ZonenTabelle.FieldByName(QStringLiteral("ZoneDKategorie")).SetAsInteger(2);
            s.ZonenTabelle.FieldByName(QStringLiteral("ANGF")).SetAsFloat(250);
            s.ZonenTabelle.FieldByName(QStringLiteral("Volumen")).SetAsFloat(1000);
            s.ZonenTabelle.FieldByName(QStringLiteral("LVolumen")).SetAsFloat(750);
            s.ZonenTabelle.FieldByName(QStringLiteral("UseDHWProfile")).SetAsBoolean(false);
            s.ZonenTabelle.FieldByName(QStringLiteral("DHWProfile")).SetAsString(QString());
            s.ZonenTabelle.Post();
        }
        // Outside walls of the catalogue's first kind, each large enough for its windows.
        for (s.AufbauTabelle.First(); !s.AufbauTabelle.Eof(); s.AufbauTabelle.Next()) {
            s.AufbauTabelle.Edit();
            s.AufbauTabelle.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
            s.AufbauTabelle.Post();
        }
        for (s.FAufbauTabelle.First(); !s.FAufbauTabelle.Eof(); s.FAufbauTabelle.Next()) {
            s.FAufbauTabelle.Edit();
            s.FAufbauTabelle.FieldByName(QStringLiteral("SolarProtection")).SetAsInteger(0);
            s.FAufbauTabelle.Post();
        }
        // The sample's lighting area names neither zone nor room.
        while (!s.BeleuchtungTabelle.IsEmpty()) {
            s.BeleuchtungTabelle.First();
            s.BeleuchtungTabelle.Delete();
        }
        int k = 0;
        for (s.FlaechenTabelle.First(); !s.FlaechenTabelle.Eof(); s.FlaechenTabelle.Next()) {
            s.FlaechenTabelle.Edit();
            s.FlaechenTabelle.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
            s.FlaechenTabelle.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(200);
            s.FlaechenTabelle.FieldByName(QStringLiteral("Neigung")).SetAsFloat(90);
            s.FlaechenTabelle.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(1 + k++ % 8);
            s.FlaechenTabelle.Post();
        }
        int i = 0;
        for (s.FensterTabelle.First(); !s.FensterTabelle.Eof(); s.FensterTabelle.Next()) {
            s.FensterTabelle.Edit();
            s.FensterTabelle.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(buildUps[i++ % buildUps.size()]);
            s.FensterTabelle.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(2);
            s.FensterTabelle.FieldByName(QStringLiteral("Faktor")).SetAsInteger(1);
            s.FensterTabelle.FieldByName(QStringLiteral("Uw")).SetAsFloat(1.1);
            s.FensterTabelle.FieldByName(QStringLiteral("UseStandardUw")).SetAsBoolean(false);
            s.FensterTabelle.FieldByName(QStringLiteral("ENEVFenestrationType")).SetAsInteger(0);  // a window
            s.FensterTabelle.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(1 + i % 8);
            s.FensterTabelle.Post();
        }
        for (TMemTable* table : s.MasterTables())
            if (TChangeLog* log = s.ChangeLogOf(*table))
                log->CheckPoint();
    }
}

inline std::unique_ptr<TProjektDokument> MakeScaledProjekt(int scale)
{
    auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
    QList<QPair<QString, int>> variants;
    for (int n = 0; n < VariantCount; ++n)
        variants.append({n == 0 ? QStringLiteral("Stammdaten") : QStringLiteral("Variante %1").arg(n), n});
    TSampleCounts counts;
    counts.elements = 300 * scale;
    counts.windows = 100 * scale;
    counts.constructions = 50 * scale;
    counts.zones = 20 * scale;
    counts.systems = 200 * scale;
    FillSampleProjekt(*doc, variants, counts);
    MakeCalculable(*doc);
    return doc;
}

// One document per scale, kept for the whole run.
inline TProjektDokument& ScaledProjekt(int scale)
{
    static std::map<int, std::unique_ptr<TProjektDokument>> docs;
    std::unique_ptr<TProjektDokument>& doc = docs[scale];
    if (!doc)
        doc = MakeScaledProjekt(scale);
    return *doc;
}
