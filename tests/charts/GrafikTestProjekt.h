#pragma once
// A residential project of test data for the chart codes: master data and the variants A
// (active), B (inactive) and C (active), result records and economy records with distinct
// values, kernel buildings filled through the setters, a loss ranking, and calculation tables
// in which C changes one element's construction and one window.

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "charts/Grafikwerte.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

class TGrafikTestProjekt : public ::testing::Test {
protected:
    std::unique_ptr<TProjektDokument> doc;
    std::unique_ptr<TGrafikQuelle> quelle;
    std::map<std::pair<int, bool>, std::shared_ptr<k18599::DIN18599Building>> buildings;
    QStringList messages;

    void SetUp() override
    {
        Settings().ResetToDefaults();
        doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        doc->NewProject();
        for (const char* line : {"A=1/Variante A", "B=2/Variante B", "C=3/Variante C"}) {
            const QString l = QString::fromUtf8(line);
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            doc->ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), l.left(eq), l.mid(eq + 1));
        }
        ReloadVariantenListen(*doc);
        for (int v = 1; v <= 3; ++v)
            SetActive(v, v != 2);
        for (int v = 0; v <= 3; ++v) {
            TPCommonDaten& r = doc->PResultsData[std::size_t(v)];
            r.Qh = 12000.0f - 1000.0f * float(v);
            r.Qe = 15000.0f - 1000.0f * float(v);
            r.Qp = 18000.0f - 1000.0f * float(v);
            r.An = 150;
            r.Ht = 300;
            r.AHuelle = 400;
            r.qtw = 12.5f;
            r.Qges = 9000;
            for (int m = 0; m < 12; ++m)
                r.Qhm[std::size_t(m)] = float(100 * (v + 1) + m);
            r.LCADaten.fQpne_UsedRegEnergy = 7.5f;
            r.H_Procs.D = 42;
            TOekoDaten& o = doc->OekoDaten[std::size_t(v)];
            o.Energiekosten = 2000.0f + float(v);
            o.EnergiekostenHeute = v == 0 ? 3000.0f : 1800.0f;
            o.MWTechnik = 2;
            o.KostenJahr = 150;
            o.Nutzung1 = 3;
            auto b = std::make_shared<k18599::DIN18599Building>();
            k18599::DetailResults& d = b->GetDetailResults();
            d.Of(k18599::dbUseful, k18599::duHeating).SetAnnual(1000.0f + float(v));
            d.Of(k18599::dbFinalIn, k18599::duHeating).SetAnnual(1100);
            d.Of(k18599::dbFinalIn, k18599::duAuxHeating).SetAnnual(50);
            d.Of(k18599::dbFinalIn, k18599::duHeating).SetMonth(0, 300);
            d.Of(k18599::dbFinalIn, k18599::duDHW).SetMonth(0, 40);
            d.Of(k18599::dbPrimary, k18599::duDHW).SetAnnual(444);
            buildings[{v, false}] = b;
        }
        quelle = std::make_unique<TGrafikQuelle>(*doc);
        quelle->Gebaeude = [this](int v, bool ref) {
            const auto it = buildings.find({v, ref});
            return it == buildings.end() ? nullptr : it->second;
        };
        // The loss ranking: two ranked elements, three used loss types.
        doc->zugID[0] = 11;
        doc->zugID[3] = 12;
        doc->maxBT[0] = QStringLiteral("Außenwand");
        doc->maxBT[3] = QStringLiteral("Dach");
        doc->VerlustRang[1].zugHt[0] = 55;
        doc->VerlustRang[1].zugHt[3] = 33;
        for (int t : {0, 5, 31}) {
            doc->TypUsed[std::size_t(t)] = true;
            doc->maxBTypName[std::size_t(t)] = QStringLiteral("Typ %1").arg(t);
            doc->VerlustRang[1].zugHTyp[std::size_t(t)] = float(t + 1);
        }
        SetMOutSink([this](int, const QString& line) { messages << line; });
    }
    void TearDown() override
    {
        SetMOutSink({});
        Settings().ResetToDefaults();
    }

    void SetActive(int nr, bool active)
    {
        TMemTable& table = doc->PTabellen->VariantenLookup;
        ASSERT_TRUE(table.Locate(QStringLiteral("Nr"), nr));
        table.Edit();
        table.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
        table.Post();
    }

    static void Append(TMemTable& t, const QList<std::pair<QString, QVariant>>& values)
    {
        if (!t.Active())
            t.Open();
        t.Append();
        for (const auto& [name, value] : values)
            t.FieldByName(name).SetValue(value);
        t.Post();
    }

    // Elements 1 and 2 and windows 1 and 2 in the master data and in variant C; C gives
    // element 2 another construction and window 1 another Uw.
    void FillCalcTables()
    {
        for (int v : {0, 3}) {
            doc->OpenVarianteTables(v);
            TPrjTables2& s = *doc->PrjTabellen[std::size_t(v)];
            Append(s.CalcAufbauTabelle, {{QStringLiteral("ID"), 100}, {QStringLiteral("Bauteilname"), QStringLiteral("AW")},
                                         {QStringLiteral("UWert"), 0.3}});
            Append(s.CalcAufbauTabelle, {{QStringLiteral("ID"), 101}, {QStringLiteral("Bauteilname"), QStringLiteral("AW neu")},
                                         {QStringLiteral("UWert"), v == 0 ? 0.3 : 0.2}});
            Append(s.CalcFlaechenTabelle, {{QStringLiteral("ID"), 1}, {QStringLiteral("Bauteilname"), QStringLiteral("Wand Nord")},
                                           {QStringLiteral("AufbauID"), 100}, {QStringLiteral("Flaeche"), 10}});
            Append(s.CalcFlaechenTabelle, {{QStringLiteral("ID"), 2}, {QStringLiteral("Bauteilname"), QStringLiteral("Wand Süd")},
                                           {QStringLiteral("AufbauID"), 101}, {QStringLiteral("Flaeche"), 12}});
            Append(s.CalcFensterTabelle, {{QStringLiteral("ID"), 1}, {QStringLiteral("Bauteilname"), QStringLiteral("Fenster Ost")},
                                          {QStringLiteral("Uw"), v == 0 ? 1.3 : 0.9}, {QStringLiteral("Flaeche"), 2}});
            Append(s.CalcFensterTabelle, {{QStringLiteral("ID"), 2}, {QStringLiteral("Bauteilname"), QStringLiteral("Fenster West")},
                                          {QStringLiteral("Uw"), v == 0 ? 1.3 : 1.305}, {QStringLiteral("Flaeche"), 2}});
            s.CalcFlaechenTabelle.First();
            s.CalcFensterTabelle.First();
        }
    }
};
