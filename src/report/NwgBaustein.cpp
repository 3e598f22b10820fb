// The form dispatch of the non-residential report and its short forms.

#include "report/NwgBaustein.h"
#include "report/sections/nwg/Nutzenergie.h"
#include "report/sections/nwg/ZoneLoop.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "report/sections/Bauteilnachweis.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/nwg/GegProof.h"
#include "report/sections/nwg/ParameterText.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/PVStrom.h"
#include "report/sections/Sondernachweis.h"
#include "report/figures/Skalen.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The text of a field of the row key = value (the first row without a key); empty without one.
QString Feld(TMemTable& table, const QString& field, const QString& keyField = QString(), int key = 0)
{
    return Projektfeld(table, field, keyField, key).toString();
}

void NotBuilt(const char* form) { MOut(TWohnBausteinWriter::NwgNotBuiltText(Q(form)), moHint); }

void WriteInhalt(TfrmAusgabe& a, int, qint64)
{
    // The run fills this table at its end: on the rich-text back-end from the blocks' entries
    // and bookmarks, on the office back-ends as the content index of the heading outline
    // ("Inhaltsverzeichnis" over the "Heading 1" paragraphs, Überschrift 1 in the office program).
    a.CreateTable(QStringLiteral("Inhalt"), 1, 3, {17.0}, false);
    if (a.OutputMode != outWP)
        a.InhaltAusGliederung = true;
    a.InhaltUsed = true;
    a.GotoDocEnd();
    for (int i = 0; i < 3; ++i)
        a.TAddX();
}

// The heading, then the section writer that is not in this program yet.
TWohnFormular Heading(TOutputFlag flag, const QString& heading) { return {flag, heading, {}}; }

void WriteVarKurz(TfrmAusgabe& a, int variante, qint64)
{
    a.InsertFormHeading(Q("Kurzbeschreibung der Massnahme"), variante);
    WriteMassnahmenText(a, variante, a.AktuellerBaustein);
}

void WriteBild(TfrmAusgabe& a, int slot)
{
    const QImage& image = a.Projekt.PrjImage[std::size_t(slot)].Image();
    if (!image.isNull()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", PrjImageQuality);
        a.InsertMetafile(QStringLiteral("jpg"), true, 0, 0, &jpeg);
    }
    const QString caption = a.Projekt.PTabellen ? Feld(a.Projekt.PTabellen->ProjektTabelle,
                                                       QStringLiteral("Bild%1Text").arg(slot + 1))
                                                : QString();
    if (caption.trimmed().isEmpty())
        return;
    a.SetTextAlignment(paralCenter);
    // The caption is the user's text, never a format: a "%" in it prints.
    a.TFastAddF(8, 0, QStringLiteral("%s\r"), {caption});
    a.SetTextAlignment(paralLeft);
    a.TAddX();
    a.TAddX();
}

void WriteKlima(TfrmAusgabe& a, int variante, qint64)
{
    if (a.Projekt.Modus != modeFree)
        MOut(Q("\"Klimatabelle\" wird ausgegeben aber in der Berechnung nicht berücksichtigt."), moWarning);
    a.InsertFormHeading(Q("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen"), variante);
    NotBuilt("Klimadaten");
}

void WriteSommer(TfrmAusgabe& a, int variante, qint64 id)
{
    a.InsertFormHeading(Q("Nachweis des sommerlichen Wärmeschutzes"), variante);
    a.TAddB(Q("Berechnung nach DIN 4108-2:2013-02 für Nichtwohngebäude\r"));
    a.TAddX();
    // The summer-proof rooms of the variant in the table's order, a page break between two.
    TMemTable& raeume = a.Tabelle(QStringLiteral("RaumTabelle"));
    if (!raeume.Active())
        return;
    const auto& raum = a.Nahtstellen().SommerRaum;
    if (!raum && raeume.RecordCount() > 0)
        NotBuilt("Sommerlicher Wärmeschutz");  // the rooms' proofs
    raeume.First();
    while (!raeume.Eof()) {
        if (raum)
            raum(a, id);
        a.IncGauge(10000 / std::max(1, a.BGaugeInc));
        raeume.Next();
        if (!raeume.Eof())
            a.InsertPageBreak();
    }
}

void WriteNwgPVStrom(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    a.InsertFormHeading(Q("Strom aus erneuerbaren Energien gemäß ") + a.Projekt.strLawVersion, variante);
    // The kernel keeps no credit limit of 1,8 times the PV yield; its line stays out.
    WritePVStrom(a, variante, uniqueID);
}

} // namespace

int NwgBildSlot(TOutputFlag flag)
{
    static const TOutputFlag bilder[] = {ofBild1, ofBild2, ofBild3, ofBild4, ofBild5,
                                         ofBild6, ofBild7, ofBild8, ofBild9, ofBild10};
    const auto it = std::find(std::begin(bilder), std::end(bilder), flag);
    return it == std::end(bilder) ? -1 : int(it - std::begin(bilder));
}

std::vector<TWohnFormular> NwgFormulare()
{
    // The memo forms are the residential report's own.
    const std::vector<TWohnFormular> wohn = WohnFormulare();
    auto shared = [&wohn](TOutputFlag flag) {
        const auto it = std::find_if(wohn.begin(), wohn.end(), [flag](const TWohnFormular& f) { return f.Flag == flag; });
        if (it == wohn.end())
            EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Das Formular %1 des Wohngebäudeberichts fehlt."),
                                       QString::number(int(flag)));
        return *it;
    };
    // Forms of the non-residential sections still to come show the catalogue's heading.
    const QString katalog = QStringLiteral("%Baustein");
    const QString none;
    std::vector<TWohnFormular> f = {
        Heading(ofBauteil, Q("Bauphysikalische Berechnungen der Bauteilaufbauten")),
        Heading(ofBautext, Q("Übersicht der opaken Bauteile")),
        Heading(ofFenstertext, Q("Übersicht der transparenten Bauteile")),
        shared(ofPrBeschr),
        shared(ofVarBeschr),
        {ofInhalt, none, WriteInhalt},
        {ofZonen, none, WriteZoneCalculations},
        Heading(ofEnertext, Q("Übersicht der Anlagentechnik %DIN")),
        Heading(ofOekonomie, Q("Übersicht der ökonomischen Grundlagen")),
        Heading(ofZonentext, katalog),
        Heading(ofBauteilaufbau, Q("Übersicht über die Bauteilaufbauten")),
        Heading(ofEnergie, katalog),
        {ofGEG, Q("Nachweis nach %GEG für Nichtwohngebäude"),
         [](TfrmAusgabe& a, int v, qint64 id) { WriteNwgGEGNachweis(a, v, id); }},
        {ofKlima, none, WriteKlima},
        {ofPrjText, none, [](TfrmAusgabe& a, int v, qint64 id) { WriteNwgParameterText(a, v, id); }},
        Heading(ofFenster, Q("Bauphysikalische Berechnungen der Fenster")),
        Heading(ofInvest, Q("Übersicht der Investitionen")),
        {ofSommer, none, WriteSommer},
        {ofKurz, none, [](TfrmAusgabe& a, int v, qint64 id) { WriteKurzergebnisse(a, v, id, prjNWG); }},
        {ofVarKurz, none, WriteVarKurz},
        Heading(ofWBText, Q("Übersicht der Wärmebrücken")),
        {ofNutzBedarf, none, WriteNutzBedarf},
        Heading(ofBeleuchtungText, katalog),
        Heading(ofRoomText, katalog),
        Heading(ofBeleuchtung, katalog),
        // The reference building's calculation is still to come; its results summary closes it.
        {ofRefBerechnung, katalog,
         [](TfrmAusgabe& a, int v, qint64) {
             NotBuilt("Referenzgebäude");
             WriteNwgReferenzZusammenfassung(a, v);
         }},
        {ofSondernachweis, none, [](TfrmAusgabe& a, int v, qint64 id) { WriteSondernachweise(a, v, id, prjNWG); }},
        {ofPVStrom, none, WriteNwgPVStrom},
        // The systems diagrams are one figure for both reports.
        shared(ofTechChartH), shared(ofTechChartTW), shared(ofTechChartL), shared(ofTechChartK),
        {ofScaleQp, none, WriteScaleQp}, {ofScaleQe, none, WriteScaleQe}, {ofScaleQeQp, none, WriteScaleQeQp},
        {ofBauteilnachweis, none, WriteBauteilnachweisFormular},
        shared(ofExBeschr),
        Heading(ofBaustoffliste, Q("Liste der verwendeten Baustoffe")),
        Heading(ofLueftungskonzept, Q("Lüftungskonzept DIN 1946-6")),
        // The life-cycle forms: refused or written by the shared frame (one implementation for
        // both reports, with the non-residential wording).
        {ofLCA, none, {}}, {ofLCASum, none, {}}, {ofLCARequirement, none, {}},
    };
    for (TOutputFlag bild : {ofBild1, ofBild2, ofBild3, ofBild4, ofBild5, ofBild6, ofBild7, ofBild8, ofBild9, ofBild10}) {
        const int slot = NwgBildSlot(bild);
        f.push_back({bild, none, [slot](TfrmAusgabe& a, int, qint64) { WriteBild(a, slot); }});
    }
    return f;
}

TNwgBausteinWriter::TNwgBausteinWriter(TKontextQuelle kontext) : TWohnBausteinWriter(std::move(kontext))
{
    Formulare() = NwgFormulare();
}
