/*
 * Gives the blocks their shared means of writing value lines, monthly tables and carrier values. A
 * block takes its months from the kernel with Monate, puts them into columns and passes these to
 * WriteBlockTabelle, which hands them on to WriteMonatsTabelle. Traegerwerte depends on
 * a.BausteinVariante, which must be set before the call.
 */
#include "report/blocks/BlockRahmen.h"

#include "calc/Energietraeger.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"

#include <QRegularExpression>
#include <cmath>

// For the identity "K1" and active variant 2 the default prefix gives "tab_K1_2".
QString TBlockKontext::TabellenName(const TBKObjekt& o, const QString& prefix) const
{
    return prefix + QString::fromStdString(o.ID()) + QLatin1Char('_') + QString::number(AktiveVariante);
}

// Quotient and TAddWert are the report's own (report/Ausgabe), shared with every form.

void WriteZeilen(TfrmAusgabe& a, const TBlockZeilen& zeilen, const TBKObjekt& objekt, const TBKObjekt& zweites)
{
    for (const TBlockZeile& z : zeilen) {
        // Tested before the getter runs, so a getter may rely on its condition.
        if (z.Bedingung && !z.Bedingung(objekt, zweites)) continue;
        TAddWert(a, z.Format, z.Wert(objekt, zweites));
    }
}

void TAddName(TfrmAusgabe& a, const std::string& name) { a.TAdd2(QString::fromStdString(name)); }

void WriteBlockTabelle(TfrmAusgabe& a, const QString& name, const QString& titel, const std::vector<TBlockSpalte>& spalten)
{
    QStringList labels, units;
    QList<double> widths;
    QList<int> aligns, decimals;
    QList<bool> sums, grays;
    QList<TfMonthlyValues> werte;
    // Each pass adds one entry to every list, which keeps the index the same for all properties of
    // a column.
    for (const TBlockSpalte& s : spalten) {
        labels << s.Label;
        units << s.Einheit;
        widths << s.Breite;
        aligns << s.Ausrichtung;
        decimals << s.Dezimalen;
        sums << s.Summe;
        grays << false;
        werte << s.Werte;
    }
    WriteMonatsTabelle(a.OutputMode, &a, name, titel, QString(), labels, units, widths, aligns, werte, decimals, sums, grays,
                       true);
    a.SetTabStops({16.0}, {tkRight});
}

TfMonthlyValues Monate(const TBKMonatswert& w, float faktor)
{
    TfMonthlyValues m{};
    for (int i = 0; i < 12; ++i) m[std::size_t(i)] = w.Item(i) * faktor;
    return m;
}

TBlockTraeger Traegerwerte(TfrmAusgabe& a, const std::string& carrierId)
{
    TBlockTraeger t;
    t.Nummer = GetIndexOfETR(QString::fromStdString(carrierId), a.BausteinVariante, a.Projekt, nullptr);
    // Numbering of the names starts at 1, that of the factors at 0. Outside its range each keeps
    // its default, an empty name or factor 0.
    if (t.Nummer >= 1 && t.Nummer <= EnergietraegerAnzahl) t.Name = Energietraeger()[std::size_t(t.Nummer)].Bezeichung;
    // Throws when the variant has no entry.
    const auto& oeko = a.Projekt.OekoDaten.at(std::size_t(a.BausteinVariante));
    if (t.Nummer >= 0 && t.Nummer < TOekoDaten::ETRAnzahl) t.fp = oeko.ETRfp[std::size_t(t.Nummer)];
    return t;
}

// WriteBlockTabelle does not use this list; its row names come from MonatsNamen.
const QStringList& Monatsnamen()
{
    static const QStringList namen{QStringLiteral("Januar"),   QStringLiteral("Februar"), QString::fromUtf8("März"),
                                   QStringLiteral("April"),    QStringLiteral("Mai"),     QStringLiteral("Juni"),
                                   QStringLiteral("Juli"),     QStringLiteral("August"),  QStringLiteral("September"),
                                   QStringLiteral("Oktober"),  QStringLiteral("November"), QStringLiteral("Dezember")};
    return namen;
}
