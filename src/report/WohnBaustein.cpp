// The block frame of the residential report and its form dispatch.

#include "report/WohnBaustein.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/Anlagenuebersicht.h"
#include "report/sections/GEGNachweis.h"
#include "report/sections/Kurzergebnisse.h"
#include "report/sections/Bauteilnachweis.h"
#include "report/sections/PVStrom.h"
#include "report/sections/Sondernachweis.h"
#include "report/figures/Skalen.h"

#include "report/Benutzertabelle.h"
#include "report/GrafikBlock.h"
#include "report/figures/AnlagenDiagramm.h"
#include "report/sections/lca/LCABericht.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// For literals with umlauts, whose bytes are read as UTF-8.
QString Q(const char* text) { return QString::fromUtf8(text); }

// The memo field of the one row of a table; empty when there is none.
QString Memo(TMemTable& table, const QString& field, const QString& keyField = QString(), int key = 0)
{
    return Projektfeld(table, field, keyField, key).toString();
}

// Leaves the variant and the id unused, as there is one table for the whole document.
void WriteInhalt(TfrmAusgabe& a, int, qint64)
{
    // The table of contents fills this table when the report is written.
    a.CreateTable(QStringLiteral("Inhalt"), 1, 3, {17.0}, false);
    a.InhaltUsed = true;
    // Leaves the table first, so that the added paragraphs follow it.
    a.GotoDocEnd();
    for (int i = 0; i < 3; ++i)
        a.TAddX();
}

// Writes nothing, and says nothing, when the project has no tables loaded.
void WritePrBeschr(TfrmAusgabe& a, int variante, qint64 id)
{
    if (a.Projekt.PTabellen)
        a.InsertRTFMemo(Memo(a.Projekt.PTabellen->ProjektTabelle, QStringLiteral("Projektbeschreibung")), variante, id);
}

// Picks the row whose "Nr" equals the variant, where the project description needs no key.
void WriteVarBeschr(TfrmAusgabe& a, int variante, qint64 id)
{
    if (a.Projekt.PTabellen)
        a.InsertRTFMemo(Memo(a.Projekt.PTabellen->VariantenTabelle, QStringLiteral("Beschreibung"), QStringLiteral("Nr"), variante),
                        variante, id);
}

// Reads the same project table as WritePrBeschr, but its field "Bericht".
void WriteExBeschr(TfrmAusgabe& a, int variante, qint64 id)
{
    if (a.Projekt.PTabellen)
        a.InsertRTFMemo(Memo(a.Projekt.PTabellen->ProjektTabelle, QStringLiteral("Bericht")), variante, id);
}

} // namespace

// Three kinds of entry occur: heading and writer, a writer alone, and an entry without writer, for
// which writeForm prints the note. The life-cycle entries have neither heading nor writer because
// writeForm handles them before it looks at either; they must still be listed, as a flag without
// an entry ends writeForm at once.
std::vector<TWohnFormular> WohnFormulare()
{
    const QString none;
    std::vector<TWohnFormular> f = {
        {ofBauteil, Q("Bauphysikalische Berechnungen der Bauteilaufbauten"), {}},
        {ofBautext, Q("Übersicht der opaken Bauteile"), {}},
        {ofFenstertext, Q("Übersicht der transparenten Bauteile"), {}},
        {ofPrBeschr, none, WritePrBeschr},
        {ofVarBeschr, none, WriteVarBeschr},
        {ofInhalt, none, WriteInhalt},
        {ofZonen, Q("Berechnungen der einzelnen Zonen"), {}},
        {ofEnertext, Q("Übersicht der Anlagentechnik %DIN"), [](TfrmAusgabe& a, int v, qint64 id) { WriteEnertext(a, v, id); }},
        {ofOekonomie, Q("Übersicht der ökonomischen Grundlagen"), {}},
        {ofZonentext, Q("Übersicht der Grundlagen der Zonen"), {}},
        {ofBauteilaufbau, Q("Übersicht über die Bauteilaufbauten"), {}},
        {ofEnergie, Q("Berechnung der Anlage nach %DIN"), {}},
        {ofGEG, Q("Nachweis nach %GEG für Wohngebäude"), WriteGEGNachweis},
        {ofKlima, Q("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen"), {}},
        {ofPrjText, Q("Übersicht der Berechnungsparameter des Projektes"), {}},
        {ofFenster, Q("Bauphysikalische Berechnungen der Fenster"), {}},
        {ofInvest, Q("Übersicht der Investitionen"), {}},
        {ofSommer, Q("Nachweis des sommerlichen Wärmeschutzes"), {}},
        // The short results write their heading after the refusal of a consumption-based certificate.
        {ofKurz, none, [](TfrmAusgabe& a, int v, qint64 id) { WriteKurzergebnisse(a, v, id, prjWG); }},
        {ofVarKurz, Q("Kurzbeschreibung der Massnahme"), WriteKurzbeschreibung},
        {ofWBText, Q("Übersicht der Wärmebrücken"), {}},
        {ofRefBerechnung, Q("Berechnung des Referenzgebäudes"), {}},
        // The special proofs write their heading after the refusal of the mode.
        {ofSondernachweis, none, [](TfrmAusgabe& a, int v, qint64 id) { WriteSondernachweise(a, v, id, prjWG); }},
        {ofPVStrom, Q("Strom aus erneuerbaren Energien gemäß %GEG"), [](TfrmAusgabe& a, int v, qint64 id) { WritePVStrom(a, v, id); }},
        {ofTechChartH, none, [](TfrmAusgabe& a, int v, qint64) { WriteTechChart(a, dmHeizung, v); }},
        {ofTechChartTW, none, [](TfrmAusgabe& a, int v, qint64) { WriteTechChart(a, dmTrinkwasser, v); }},
        {ofTechChartL, none, [](TfrmAusgabe& a, int v, qint64) { WriteTechChart(a, dmLueftung, v); }},
        {ofTechChartK, none, [](TfrmAusgabe& a, int v, qint64) { WriteTechChart(a, dmKuehlung, v); }},
        {ofScaleQp, none, WriteScaleQp}, {ofScaleQe, none, WriteScaleQe}, {ofScaleQeQp, none, WriteScaleQeQp},
        {ofBauteilnachweis, none, WriteBauteilnachweisFormular},
        {ofExBeschr, none, WriteExBeschr},
        {ofHeizlast, Q("Berechnung der Gebäudeheizlast"), {}},
        {ofBaustoffliste, Q("Liste der verwendeten Baustoffe"), {}},
        {ofLueftungskonzept, Q("Lüftungskonzept DIN 1946-6"), {}},
        {ofLCA, none, {}}, {ofLCASum, none, {}}, {ofLCARequirement, none, {}},
    };
    // Listed without a writer, so a picture form gives the note instead of being passed over
    // silently.
    for (TOutputFlag bild : {ofBild1, ofBild2, ofBild3, ofBild4, ofBild5, ofBild6, ofBild7, ofBild8, ofBild9, ofBild10})
        f.push_back({bild, none, {}});
    return f;
}

// Keeps the source of the context, not a context: it is asked again for each block and so follows
// changes of the project. The form table is this writer's own copy.
TWohnBausteinWriter::TWohnBausteinWriter(TKontextQuelle kontext) : m_kontext(std::move(kontext)), m_forms(WohnFormulare()) {}

QString TWohnBausteinWriter::NotBuiltText() { return Q("Dieses Formular steht in dieser Ausgabe noch nicht zur Verfügung."); }

QString TWohnBausteinWriter::NwgNotBuiltText(const QString& form)
{
    return Q("Formular %1 ist noch nicht verfügbar.").arg(form);
}

QString TWohnBausteinWriter::GrafikNotBuiltText()
{
    return Q("Tabellen werden in dieser Ausgabe noch nicht ausgegeben.");
}

// The pointer leads into m_forms and becomes invalid when an entry is added through Formulare().
// The first entry with the flag wins.
const TWohnFormular* TWohnBausteinWriter::Formular(TOutputFlag flag) const
{
    const auto it = std::find_if(m_forms.begin(), m_forms.end(), [flag](const TWohnFormular& f) { return f.Flag == flag; });
    return it == m_forms.end() ? nullptr : &*it;
}

// On false, schritte keeps the value the caller gave it.
bool TWohnBausteinWriter::BausteinSchritte(const QString& name, int variante, int& schritte)
{
    TBausteinDaten d;
    if (!GetData(m_kontext(), name, d, variante, false))
        return false;
    schritte = d.GNum;
    return true;
}

// Runs head, body and tail in this order. It ends early in two cases: when GetData finds nothing
// to print, before any output, and when writeForm returns false, which drops the tail. It can be
// entered again from within a body through a placeholder, so what it leaves in the output object
// matters to the outer block.
void TWohnBausteinWriter::OutputBaustein(TfrmAusgabe& a, const QString& name, int variante, int referenzVar, qint64 uniqueID)
{
    // Head.
    a.BausteinVariante = variante;
    // The block's name for its form; a form written from a placeholder gives the outer one back.
    struct TNameScope {
        TfrmAusgabe& a;
        QString outer;
        // Runs on the early returns and on exceptions too, so the outer name comes back on every
        // way out.
        ~TNameScope() { a.AktuellerBaustein = outer; }
    } nameScope{a, std::exchange(a.AktuellerBaustein, name)};
    TBausteinKontext k = m_kontext();
    // Only in report mode does GetData get the list of refused blocks of the output object.
    if (a.AusgabeModus == amBericht)
        k.Abgelehnt = &a.AbgelehnteBausteine;
    TBausteinDaten d;
    if (!GetData(k, name, d, variante, true))
        return;
    // The report row's own format replaces the catalogue's (0 clears every bit).
    if (k.Bericht && k.Bericht->Active() && uniqueID != 0 && !a.bInsertGTF) {
        // The row is found by the id of the report entry; 0 means the block comes from no entry
        // and keeps the catalogue's format.
        const TRowId id = k.Bericht->Lookup(QStringLiteral("ID"), {uniqueID});
        if (id != NoRow) {
            const QVariant f = k.Bericht->Store().RowRef(id).Value(QStringLiteral("Format"));
            // A null format keeps the catalogue's bits, while a stored 0 switches off page breaks
            // and the contents line.
            if (!f.isNull())
                d.Format = quint16(f.toInt());
        }
    }
    const bool formular = d.Typ == icFormular;
    // When the block before ended with a page break, a second one would give an empty page.
    if (!a.LastPageBreak) {
        if ((d.Format & bfNewbefore) || (formular && d.OutputFlag == ofBauteil && Settings().Bool(eixBTNewPage))
            || (formular && (d.OutputFlag == ofZonen || d.OutputFlag == ofZonentext) && Settings().Bool(eixZoneNewPage)))
            a.InsertPageBreak();
    }
    // Cleared for every block that gets this far, so the flag only tells of a break made by the
    // block directly before.
    a.LastPageBreak = false;
    // Text blocks set this label themselves below, to the bare file name.
    if (d.Typ != icText && d.Typ != icFile)
        a.SetLabel(3, d.Filename);
    // Half of the block's progress; the tail adds the other half. With BGaugeInc 8 each call adds
    // 1250, and the max prevents a division by 0.
    a.IncGauge(10000 / std::max(1, a.BGaugeInc));
    QString bookmark;
    if (!a.bInsertGTF && a.OutputMode == outWP && (d.Format & bfLinecont)) {
        // Numbered by the contents lines so far: the first block gets "_Toc0". The mark is set at
        // the document end before the body is written, so it points to the block's beginning.
        bookmark = QStringLiteral("_Toc%1").arg(a.Inhalt.size());
        a.GotoDocEnd();
        a.Doc.AddBookmark(bookmark);
    }

    // Body.
    switch (d.Typ) {
    case icText:
    case icFile: {
        a.SetLabel(2, Q("Textbaustein:"));
        const QString file = QFileInfo(d.Filename).fileName();
        // Cuts at the first dot, not the last: "Text.neu.rtf" is shown as "Text". A name without a
        // dot gives an empty label.
        const int dot = int(file.indexOf(QLatin1Char('.')));
        a.SetLabel(3, dot < 0 ? QString() : file.left(dot));
        // The file has to be in the document before its objects and formulas can be replaced.
        // After an open error the block goes on to its tail, so its contents line and page break
        // still come.
        try {
            a.InsertFile(d.Filename);
            a.ReplaceTextObjects(variante, uniqueID);
            a.ReplaceTextFormulas(variante, name);
            a.GotoDocEnd();
            a.TAddX();
        } catch (const EFOpenError&) {
            // Only a file that cannot be opened is the text module's own fault; any other error
            // leaves the block without its tail.
            ShowError(Q("Die Einträge in der Textbaustein-Datenbank sind fehlerhaft!\r\n Überprüfen Sie die Existenz der "
                        "Textdatei %1!").arg(d.Filename.toUpper()));
        }
        break;
    }
    case icGrafik:
        a.SetLabel(2, Q("Grafik:"));
        InsertGrafik(a, k.Grafiken, k.Grafikwerte, name, variante, referenzVar);
        break;
    case icTabelle:
        a.SetLabel(2, Q("Tabelle:"));
        // Passes the last three digits of the id: 12345 gives 345.
        InsertTabelle(a, k.Tabellen, k.Tabellenwerte, k.BauteilTypen, name, variante, referenzVar, int(uniqueID % 1000));
        break;
    case icFormular:
        a.SetLabel(2, Q("Formular:"));
        // Leaving here skips the contents line, the page break after and the second progress step.
        if (!writeForm(a, d, variante, uniqueID))
            return;
        break;
    // Has no body of its own, but head and tail still apply.
    case icVariante: break;
    }

    // Tail.
    if (!a.bInsertGTF && (d.Format & bfLinecont)) {
        // The entry has the form text=bookmark, for example "Klima=_Toc4"; for a variant above 0
        // its heading and ": " come first. Outside outWP no bookmark was set, and nothing follows
        // the "=".
        QString entry = d.Headline;
        if (variante > 0)
            entry = VUeberschrift(a.Projekt, variante) + QStringLiteral(": ") + entry;
        a.Inhalt << entry + QLatin1Char('=') + bookmark;
    }
    // The component form and the special proof mode are left out, even when the format asks for a
    // break.
    if ((d.Format & bfNewafter) && !(formular && d.OutputFlag == ofBauteil) && a.AusgabeModus != amSondernachweis) {
        a.GotoDocEnd();
        a.InsertPageBreak();
        // Tells the next block that it already starts on a new page.
        a.LastPageBreak = true;
    }
    a.IncGauge(10000 / std::max(1, a.BGaugeInc));
}

// Works in a fixed order: look up the entry, handle the life-cycle forms, write the heading, then
// call the writer or print the note. True lets OutputBaustein write its tail, also after a note.
bool TWohnBausteinWriter::writeForm(TfrmAusgabe& a, const TBausteinDaten& d, int variante, qint64 uniqueID)
{
    const TWohnFormular* f = Formular(d.OutputFlag);
    if (!f)
        return true;  // a form the report does not write
    if (d.OutputFlag == ofLCA || d.OutputFlag == ofLCASum || d.OutputFlag == ofLCARequirement) {
        // The life-cycle forms are refused before their heading outside the funding proof.
        // One implementation for both reports; the non-residential one has its own wording.
        const bool nwg = a.Projekt.PrjMode == prjNWG;
        // Index into the four title lists. It needs the three flags to follow each other in
        // TOutputFlag: ofLCA gives 0, ofLCASum 1, ofLCARequirement 2.
        const int i = int(d.OutputFlag) - int(ofLCA);
        static const char* const titel[] = {"Berechnung LCA", "Nachweis LCA", "Anforderung LCA"};
        static const char* const titelNwg[] = {"Berechnung LCA", "Nachweis LCA", "Anforderungen LCA"};
        static const char* const titelAus[] = {"Berechnungen LCA", "Nachweis LCA", "Anforderung LCA"};
        static const char* const heading[] = {"Berechnungen LCA", "Nachweis LCA", "Anforderungsniveau LCA"};
        const TLCAVerweigerung refusal = LCAFormularVerweigerung(a.Projekt, Q(nwg ? titelNwg[i] : titel[i]), Q(titelAus[i]), nwg);
        // An empty text means the form is allowed. A refusal comes as a hint, before any heading
        // is in the document.
        if (!refusal.Text.isEmpty()) {
            MOut(refusal.Text, moHint);
            // Outside the law versions and the funding mode the block ends here, tail and all.
            return !refusal.OhneAbschluss;
        }
        a.InsertFormHeading(Q(heading[i]), variante);
        const TBausteinKontext k = m_kontext();
        // Both evaluation forms and the non-residential requirement read from these sources; the
        // residential requirement does without them.
        const TLCABerichtQuellen q = LCABerichtQuellen(a.Projekt, k.Referenz, k.Materialien);
        if (d.OutputFlag == ofLCA)
            WriteLCAMaterialBalance(a, q, variante, uniqueID);
        else if (d.OutputFlag == ofLCASum)
            WriteLCASummary(a, q, variante, uniqueID);
        else if (nwg)
            WriteLCARequirementNWG(a, q, variante, uniqueID);
        else
            WriteLCARequirementWG(a, variante, uniqueID);
        return true;
    }
    if (!f->Heading.isEmpty()) {
        // Works on a copy, so the placeholders stay in the table for the next block or another
        // project.
        QString heading = f->Heading;
        heading.replace(QStringLiteral("%DIN"), a.Projekt.strDINVersion);
        heading.replace(QStringLiteral("%GEG"), a.Projekt.strLawVersion);
        heading.replace(QStringLiteral("%Baustein"), d.Filename);
        // The trim removes the blank left at the end when a placeholder such as the trailing
        // "%DIN" is replaced by an empty version.
        a.InsertFormHeading(heading.trimmed(), variante);
    }
    if (f->Write) {
        f->Write(a, variante, uniqueID);
        return true;
    }
    // The heading, if there is one, is already in the document at this point, so the note comes
    // under it.
    MOut(a.Projekt.PrjMode == prjNWG ? NwgNotBuiltText(d.Filename) : NotBuiltText(), moHint);
    return true;
}
