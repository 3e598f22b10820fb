#include "report/Ausgabe.h"

#include "model/Stammdatenherkunft.h"

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "report/odt/Odt.h"
#include "report/office/OfficeConverter.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace {

bool s_runActive = false;

QString Q(const char* text) { return QString::fromUtf8(text); }

class TNwgNaht : public IBausteinWriter {
public:
    bool BausteinSchritte(const QString&, int, int& schritte) override
    {
        schritte = 1;
        return true;
    }
    void OutputBaustein(TfrmAusgabe&, const QString&, int, int, qint64) override
    {
        MOut(Q("Der Bericht für Nichtwohngebäude ist in dieser Ausgabe noch nicht verfügbar."), moWarning);
    }
};

// Stands in for the residential block frame until it is written: each block opens with its
// form heading, so that a report shows what it holds.
class TWgNaht : public IBausteinWriter {
public:
    bool BausteinSchritte(const QString&, int, int& schritte) override
    {
        schritte = 1;
        return true;
    }
    void OutputBaustein(TfrmAusgabe& a, const QString& name, int variante, int, qint64) override
    {
        a.InsertFormHeading(name, variante);
    }
};

// A previous output is kept as ".bak" (as project saves keep theirs) instead of being lost.
void KeepPrevious(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    const QString backup = fileName + QStringLiteral(".bak");
    QFile::remove(backup);
    if (!QFile::rename(fileName, backup))
        EOutputException::Throw(Q("Die Datei \"%1\" kann nicht ersetzt werden.").arg(fileName));
}

} // namespace

// The views of the variant being written: twins of its tables with an order of their own.
struct TfrmAusgabe::TViews {
    std::vector<std::pair<QString, std::unique_ptr<TMemTable>>> tables;
};

TAusgabeOrte TAusgabeOrte::FromAppPaths()
{
    TAusgabeOrte o;
    const TAppPaths& p = AppPaths();
    o.ResPath = p.ResPath;
    o.LayoutPath = p.LayoutPath;
    o.TempDir = p.TempDir;
    o.UserPath = p.UserPath;
    return o;
}

TfrmAusgabe::TfrmAusgabe(TAusgabeModus modus, TProjektDokument& projekt, const QString& baustein, const QString& fileName,
                         TOutputMode outputMode, int variante)
    : AusgabeModus(modus), OutputMode(outputMode), OutputVariante(variante), BausteinName(baustein), FName(fileName),
      Projekt(projekt), m_orte(TAusgabeOrte::FromAppPaths()), m_views(std::make_unique<TViews>())
{
    m_ownNWG = MakeNichtwohngebaeudeNaht();
    m_writerNWG = m_ownNWG.get();
    for (const char* name : {"FlaechenTabelle", "FlaechenLookup", "FensterTabelle", "AufbauTabelle", "FAufbauTabelle",
                             "ZonenTabelle", "WbrueckenTabelle", "RaumTabelle", "RoomTabelle", "BeleuchtungTabelle",
                             "EnergieTabelle", "EnergieLookup", "QNGPositions", "QNGFPositions", "QNGMaterials",
                             "VariantenTabelle"})
        m_views->tables.emplace_back(Q(name), std::make_unique<TMemTable>(Q(name)));
}

TfrmAusgabe::~TfrmAusgabe() { cleanUp(); }

bool TfrmAusgabe::RunActive() { return s_runActive; }

void TfrmAusgabe::SetWriter(IBausteinWriter* wohngebaeude, IBausteinWriter* nichtwohngebaeude)
{
    m_writerWG = wohngebaeude;
    if (nichtwohngebaeude)
        m_writerNWG = nichtwohngebaeude;
}

IBausteinWriter* TfrmAusgabe::writerForProject()
{
    return Projekt.PrjMode == prjNWG ? m_writerNWG : m_writerWG;
}

TMemTable& TfrmAusgabe::Tabelle(const QString& name)
{
    for (auto& [n, t] : m_views->tables)
        if (n == name)
            return *t;
    EInternException::Throw(QStringLiteral("Interner Fehler! Unbekannte Berichtstabelle ") + name);
}

void TfrmAusgabe::SetLabel(int line, const QString& text)
{
    if (m_sink)
        m_sink->SetLabel(line, text);
}

void TfrmAusgabe::IncGauge(int i)
{
    m_position += i;
    if (m_sink) {
        m_sink->SetPosition(m_position);
        m_sink->ProcessEvents();
        pruefeAbbruch();
    }
}

void TfrmAusgabe::pruefeAbbruch()
{
    if (!m_sink || !m_sink->Abgebrochen())
        return;
    CloseFlag = true;
    MOut(Q("Die Ausgabe wurde abgebrochen; es wurde kein Dokument gespeichert."), moHint);
    Abort();
}

QString TfrmAusgabe::OutputFolder() const
{
    const TSettings& s = Settings();
    if (s.Bool(eixSaveOutput) && AusgabeModus != amEnergieausweis14) {
        const QString own = s.String(eixAusgabePath);
        if (s.Bool(eixUseAusgabePath) && !own.isEmpty() && QFileInfo(own).isDir())
            return IncludeTrailingSlash(own);
        if (!Projekt.MeinPath.isEmpty())
            return IncludeTrailingSlash(Projekt.MeinPath);
        return IncludeTrailingSlash(m_orte.UserPath);
    }
    return IncludeTrailingSlash(m_orte.TempDir);
}

bool TfrmAusgabe::Initial()
{
    if (s_runActive) {
        // The run processes events: a second report command would share its document and files.
        ShowError(Q("Es wird bereits ein Bericht erstellt."));
        CloseFlag = true;
        return false;
    }
    s_runActive = true;
    struct TGuard {
        TfrmAusgabe& a;
        ~TGuard()
        {
            a.cleanUp();
            s_runActive = false;
        }
    } guard{*this};
    run();
    return !CloseFlag;
}

namespace {

// The closing list of the figures the document shows as "–", and the same once in the
// message pane.
void NichtBerechneteWerte(TfrmAusgabe& a, const QList<TFehlenderWert>& fehlend)
{
    if (fehlend.isEmpty())
        return;
    a.GotoDocEnd();
    a.TAddX();
    a.TAddB(Q("Nicht berechnete Werte\r"));
    a.TAdd2(Q("Die folgenden Werte hat das Programm nicht berechnet; das Dokument zeigt sie als \u201E%1\u201C:\r")
                .arg(NotComputedText()));
    QStringList zeilen;
    for (const TFehlenderWert& f : fehlend) {
        a.TAdd2(f.Text() + Q("\r"));
        zeilen << f.Text();
    }
    MOut(Q("Nicht berechnete Werte im Dokument: ") + zeilen.join(Q("; ")), moHint);
}

}  // namespace

void TfrmAusgabe::run()
{
    pruefeAbbruch();
    CloseFlag = false;
    BGaugeInc = 1;
    bInsertGTF = false;
    m_position = 0;
    m_attached = -1;
    m_fontName = Settings().String(eixFontName);
    if (m_fontName.isEmpty())
        m_fontName = QStringLiteral("Arial");
    m_attr = TDocCharFormat();
    TMemTable& bericht = Projekt.PTabellen->BerichtTabelle;
    bericht.CheckBrowseMode();

    // Scratch files of this run only: a folder of its own, user-only, removed afterwards.
    QDir().mkpath(m_orte.TempDir);
    auto scratch = std::make_unique<QTemporaryDir>(IncludeTrailingSlash(m_orte.TempDir) + QStringLiteral("Bericht-XXXXXX"));
    if (!scratch->isValid())
        EOutputException::Throw(Q("Der temporäre Ordner \"%1\" kann nicht angelegt werden.").arg(m_orte.TempDir));
    QFile::setPermissions(scratch->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_scratch = IncludeTrailingSlash(scratch->path());

    if (AusgabeModus == amBericht) {
        try {
            InhaltUsed = false;
            SetLabel(1, Q("Vorbereitung der Ausgabe..."));
            SetLabel(2, QString());
            SetLabel(3, QString());
            if (m_sink) m_sink->ProcessEvents();
            for (const auto& [name, variante, id] : berichtZeilen())
                CountGaugeSteps(name, variante);
        } catch (const std::exception& e) {
            MOut(QString::fromUtf8(e.what()), moError);
            CloseFlag = true;
        }
    }
    m_position = 0;
    if (m_sink) {
        m_sink->SetPosition(0);
        m_sink->ProcessEvents();
    }
    if (CloseFlag)
        return;
    const QString base = OutputFolder() + FName + QFileInfo(Projekt.MeinID).fileName();
    // The figures the document shows as not computed, for its closing list.
    TMissingFigures fehlend;
    if (AusgabeModus != amUnused) {
        OpenDocument(base);
        switch (AusgabeModus) {
        case amBericht: CreateBericht(); break;
        case amBauteil:
            if (m_seams.Bauteilberechnung) m_seams.Bauteilberechnung(*this);
            else MOut(Q("Die Bauteilberechnung ist in dieser Ausgabe noch nicht verfügbar."), moHint);
            break;
        case amSommer:
            if (m_seams.SommerNachweis) m_seams.SommerNachweis(*this);
            else MOut(Q("Der Nachweis des sommerlichen Wärmeschutzes ist in dieser Ausgabe noch nicht verfügbar."), moHint);
            break;
        case amVorschau: {
            int schritte = 1;
            IBausteinWriter* w = writerForProject();
            if (w && w->BausteinSchritte(BausteinName, OutputVariante, schritte))
                BGaugeInc = schritte;
            CreateVorschau(BausteinName, OutputVariante);
            break;
        }
        case amEnergieausweis14: CreateEnergieausweis(OutputVariante); break;
        case amSondernachweis: CreateSondernachweise(OutputVariante); break;
        case amUnused: break;
        }
        NichtBerechneteWerte(*this, fehlend.List());
        SaveDocument(base);
    }
    m_position = 10000;
    if (m_sink)
        m_sink->SetPosition(10000);
}

QList<std::tuple<QString, int, qint64>> TfrmAusgabe::berichtZeilen()
{
    // The rows are read before any is written, in the definition's order; a row naming a
    // variant stands for that variant's own list, at its place.
    TMemTable& t = Projekt.PTabellen->CalcBerichtTabelle;
    t.CheckBrowseMode();
    t.SortOn(QStringLiteral("SortOrder"));
    auto rowsOf = [&t](int filter) {
        QList<std::tuple<QString, int, qint64>> rows;
        t.SetFilterText(QStringLiteral("VarFilter=%1").arg(filter));
        t.SetFiltered(true);
        for (t.First(); !t.Eof(); t.Next())
            rows.append({t.FieldByName(QStringLiteral("Bezeichnung")).AsString(), t.FieldByName(QStringLiteral("Variante")).AsInteger(),
                         t.FieldByName(QStringLiteral("ID")).AsLargeInt()});
        return rows;
    };
    QList<std::tuple<QString, int, qint64>> out;
    for (const auto& row : rowsOf(OutputVariante)) {
        if (!Projekt.VariantenListe.contains(std::get<0>(row))) {
            out.append(row);
            continue;
        }
        out += rowsOf(std::get<1>(row));
    }
    t.SetFilterText(QStringLiteral("VarFilter=%1").arg(OutputVariante));
    t.First();
    return out;
}

void TfrmAusgabe::CountGaugeSteps(const QString& bezeichnung, int v)
{
    IBausteinWriter* w = writerForProject();
    int g = 0;
    if (!VIsValid(Projekt, v) || !VIsActive(Projekt, v) || !w || !w->BausteinSchritte(bezeichnung, v, g))
        return;
    if (g >= 0) {
        BGaugeInc += g;
        return;
    }
    TPrjTables2* set = v >= 0 && v < VariantCount ? Projekt.PrjTabellen[std::size_t(v)].get() : nullptr;
    auto rows = [set](TMemTable TPrjTables2::* table) { return set ? (set->*table).RecordCount() : 0; };
    switch (g) {
    case -1: BGaugeInc += rows(&TPrjTables2::FlaechenTabelle) + 3; break;
    case -2: BGaugeInc += rows(&TPrjTables2::FensterTabelle) + 3; break;
    case -3: BGaugeInc += rows(&TPrjTables2::ZonenTabelle) + 3; break;
    case -4: BGaugeInc += rows(&TPrjTables2::EnergieTabelle) + 3; break;
    case -6: BGaugeInc += rows(&TPrjTables2::WbrueckenTabelle) + 3; break;
    case -7: BGaugeInc += rows(&TPrjTables2::RaumTabelle) + 3; break;
    case -8: BGaugeInc += rows(&TPrjTables2::RoomTabelle) + 3; break;
    case -9: BGaugeInc += rows(&TPrjTables2::BeleuchtungTabelle) + 3; break;
    case -10: BGaugeInc += rows(&TPrjTables2::AufbauTabelle) + rows(&TPrjTables2::FAufbauTabelle) + 10; break;
    default: BGaugeInc += g; break;
    }
}

void TfrmAusgabe::recalc(int v, bool verbrauchRaise)
{
    Projekt.OnCalcExceptionRaise = true;
    Projekt.OnVerbrauchExceptionRaise = verbrauchRaise;
    try {
        Projekt.CalcProjekt_Navigator(v, calcAll, true, calcLCAAll);
    } catch (const EAbort&) {
        Projekt.OnCalcExceptionRaise = false;
        Projekt.OnVerbrauchExceptionRaise = false;
        throw;
    } catch (const std::exception&) {
        // The calculation has written its error; the run says once what became of the report.
        Projekt.OnCalcExceptionRaise = false;
        Projekt.OnVerbrauchExceptionRaise = false;
        EOutputException::Throw((AusgabeModus == amBericht ? Q("Der Bericht") : Q("Die Ausgabe")) +
                                Q(" wurde nicht erstellt: die Berechnung der Variante ist mit einem Fehler abgebrochen "
                                  "(siehe die Meldung davor)."));
    }
    Projekt.OnCalcExceptionRaise = false;
    Projekt.OnVerbrauchExceptionRaise = false;
}

void TfrmAusgabe::CreateBericht()
{
    const QString name = QFileInfo(Projekt.MeinID).fileName();
    SetLabel(1, Q("Erzeuge Bericht für ") + name);
    if (m_sink) m_sink->ProcessEvents();
    LastPageBreak = true;
    m_attached = 0;  // the document opened on the master data
    if (Projekt.VarIsDirty[0])
        recalc(0, false);
    AbgelehnteBausteine.clear();
    for (const auto& [bezeichnung, variante, id] : berichtZeilen())
        OutputBaustein(bezeichnung, variante, id);
    writeSkippedBlocks();
    if (InhaltUsed)
        InsertInhaltsverzeichnis();
    fontPass();
}

void TfrmAusgabe::writeSkippedBlocks()
{
    // A block that cannot be written leaves the others standing: the report says which it left
    // out and why, at its end and once in the message pane.
    if (AbgelehnteBausteine.isEmpty())
        return;
    GotoDocEnd();
    TAddB(Q("Nicht ausgegebene Bausteine:\r"));
    for (const QString& line : std::as_const(AbgelehnteBausteine))
        TAdd(Q("- ") + line + Q("\r"));
    MOut(Q("Bericht: %1 Baustein(e) wurden nicht ausgegeben (siehe Ende des Berichts): ")
             .arg(AbgelehnteBausteine.size()) +
             AbgelehnteBausteine.join(Q(" ")),
         moHint);
}

void TfrmAusgabe::OutputBaustein(const QString& bezeichnung, int v, qint64 id)
{
    if (!VIsValid(Projekt, v) || !VIsActive(Projekt, v)) {
        MOut(Q("Zu Berichtbaustein \"%1\" wurde keine gültige Variante zugeordnet. Der Baustein wird nicht ausgegeben.")
                 .arg(bezeichnung),
             moWarning);
        return;
    }
    pruefeAbbruch();
    if (v != m_attached)
        AttachVariantTables(v);
    if (Projekt.VarIsDirty[std::size_t(v)])
        recalc(v, false);
    // A block that stops on what its variant lacks (a summer room without windows, a result not
    // there) is left out whole, and the blocks after it are still written; the document's end
    // and the pane list it with its reason. A calculation that fails still stops the report.
    const TBerichtDokument vorher = Doc;
    const QStringList inhalt = Inhalt;
    const bool inhaltUsed = InhaltUsed, lastPageBreak = LastPageBreak;
    try {
        writeBaustein(bezeichnung, v, id);
    } catch (const EBaseException& e) {
        Doc = vorher;
        Inhalt = inhalt;
        InhaltUsed = inhaltUsed;
        LastPageBreak = lastPageBreak;
        AbgelehnteBausteine << Q("Berichtbaustein \"%1\": %2").arg(bezeichnung, e.Message());
    }
    IncGauge(10000 / std::max(1, BGaugeInc));
}

void TfrmAusgabe::writeBaustein(const QString& name, int v, qint64 id)
{
    BausteinVariante = v;
    if (IBausteinWriter* w = writerForProject())
        w->OutputBaustein(*this, name, v, ReferenzVar, id);
}

void TfrmAusgabe::CreateVorschau(const QString& baustein, int v)
{
    SetLabel(1, Q("Erzeuge Vorschau für ") + QFileInfo(Projekt.MeinID).fileName());
    if (VIsValid(Projekt, v) && VIsActive(Projekt, v)) {
        AttachVariantTables(v);
        LastPageBreak = true;
        if (Projekt.VarIsDirty[std::size_t(v)])
            recalc(v, false);
        writeBaustein(baustein, v, 0);
    } else if (VIsValid(Projekt, v)) {
        ShowError(Q("Die zu diesem Baustein ausgewählte Variante ist deaktiviert."));
    } else {
        ShowError(Q("Die zu diesem Baustein ausgewählte Variante ist nicht gültig."));
    }
    IncGauge(10000 / std::max(1, BGaugeInc));
}

void TfrmAusgabe::CreateSondernachweise(int v)
{
    SetLabel(1, Q("Erzeuge Sondernachweise für ") + QFileInfo(Projekt.MeinID).fileName());
    if (VIsValid(Projekt, v) && VIsActive(Projekt, v)) {
        AttachVariantTables(v);
        LastPageBreak = true;
        if (Projekt.VarIsDirty[std::size_t(v)])
            recalc(v, false);
        writeBaustein(QStringLiteral("Sondernachweise"), v, 0);
    } else if (VIsValid(Projekt, v)) {
        ShowError(Q("Die ausgewählte Variante ist deaktiviert."));
    } else {
        ShowError(Q("Die ausgewählte Variante ist nicht gültig."));
    }
    IncGauge(10000 / std::max(1, BGaugeInc));
}

void TfrmAusgabe::CreateEnergieausweis(int v)
{
    SetLabel(1, Q("Erzeuge Energieausweis für ") + QFileInfo(Projekt.MeinID).fileName());
    SetLabel(2, QString());
    AttachVariantTables(v);
    LastPageBreak = true;
    if (Projekt.VarIsDirty[std::size_t(std::clamp(v, 0, VariantCount - 1))])
        recalc(v, true);
    if (m_seams.Energieausweis)
        m_seams.Energieausweis(*this, v);
    else
        MOut(Q("Die Seiten des Energieausweises sind in dieser Ausgabe noch nicht verfügbar."), moHint);
    IncGauge(10000 / std::max(1, BGaugeInc));
}

void TfrmAusgabe::sortZones(TMemTable& table, int v)
{
    // Zones stay in ID order; the user's sort of the zone grid only orders within it.
    QString key = QStringLiteral("ID");
    const int tag = table.Tag();
    if (v >= 0 && v < VariantCount && tag >= 1 && tag <= SortInfoTables) {
        const QString field = Projekt.PrjSortInfo[std::size_t(v)][std::size_t(tag - 1)].FieldName;
        if (!field.isEmpty() && table.FindField(field))
            key += QLatin1Char(';') + field;
    }
    table.SortOn(key);
}

void TfrmAusgabe::AttachVariantTables(int v)
{
    m_attached = v;
    TPrjTables2* set = v >= 0 && v < VariantCount ? Projekt.PrjTabellen[std::size_t(v)].get() : nullptr;
    const QStringList sorted{QStringLiteral("FlaechenTabelle"), QStringLiteral("AufbauTabelle"), QStringLiteral("FensterTabelle"),
                             QStringLiteral("FAufbauTabelle"), QStringLiteral("WbrueckenTabelle"), QStringLiteral("RaumTabelle"),
                             QStringLiteral("QNGPositions"), QStringLiteral("RoomTabelle")};
    for (auto& [name, view] : m_views->tables) {
        view->Close();
        TMemTable* master = nullptr;
        if (name == QLatin1String("VariantenTabelle"))
            master = &Projekt.PTabellen->VariantenTabelle;
        else if (set) {
            const QString source = name == QLatin1String("FlaechenLookup") ? QStringLiteral("FlaechenTabelle")
                                   : name == QLatin1String("EnergieLookup") ? QStringLiteral("EnergieTabelle") : name;
            for (TMemTable* t : set->MasterTables())
                if (t->Name() == source)
                    master = t;
        }
        if (!master || !master->HasStore())
            continue;
        view->AttachTo(*master);
        view->SetTag(master->Tag());
        view->Open();
        if (sorted.contains(name))
            TProjektDatei::SortTableOnSortInfo(Projekt, v, *view);
        else if (name == QLatin1String("ZonenTabelle"))
            sortZones(*view, v);
        else if (name == QLatin1String("BeleuchtungTabelle"))
            view->SortOn(QStringLiteral("Bezeichnung"));
        else if (name == QLatin1String("EnergieLookup"))
            view->SortOn(QStringLiteral("ID"));
        else if (name == QLatin1String("VariantenTabelle"))
            view->SortOn(QStringLiteral("Nr"));
    }
    // The reference variant of the variant being written.
    ReferenzVar = 0;
    TMemTable& varianten = Tabelle(QStringLiteral("VariantenTabelle"));
    if (varianten.Active() && varianten.Locate(QStringLiteral("Nr"), v)) {
        const QString referenz = varianten.FieldByName(QStringLiteral("VReferenz")).AsString();
        if (!referenz.isEmpty()) {
            try {
                ReferenzVar = VNrOf(Projekt, referenz);
            } catch (const EBaseException&) {
                ReferenzVar = 0;
            }
        }
    }
}

void TfrmAusgabe::InsertInhaltsverzeichnis()
{
    const int block = Doc.FindTable(QStringLiteral("Inhalt"));
    if (block < 0)
        return;
    if (InhaltAusGliederung)
        Inhalt = GliederungsEintraege();
    TDocTable& t = Doc.Table(block);
    if (!t.widths.isEmpty())
        t.widths[0] = CMtoTWIPS(17);
    Doc.MoveToCell(block, 0, 0);
    m_attr = TDocCharFormat();
    m_attr.halfPoints = 28;
    TAddB(QStringLiteral("Inhaltsverzeichnis\r"));
    for (int i = 0; i < Inhalt.size(); ++i) {
        if (Doc.Table(block).rows.size() <= i + 1)
            Doc.InsertRow(block, i + 1);
        Doc.MoveToCell(block, 0, i + 1);
        m_attr = TDocCharFormat();
        m_attr.halfPoints = 22;
        TDocParagraph& p = Doc.CurrentParagraph();
        p.tabs = {TDocTabStop{CMtoTWIPS(17), dtRight, QLatin1Char(',')}};
        const QString entry = Inhalt[i];
        const int eq = int(entry.lastIndexOf(QLatin1Char('=')));
        // The heading is the writers' text (variant and zone names among them): no markup.
        TAdd2(eq < 0 ? entry : entry.left(eq));
        TAdd2(QStringLiteral("\t "));
        TDocRun ref;
        ref.kind = rkField;
        ref.field = dfPageRef;
        ref.fieldArg = eq < 0 ? QString() : entry.mid(eq + 1);
        ref.fmt = m_attr;
        Doc.AddRun(ref);
        Doc.InsertRow(block, i + 2);
    }
    m_attr = TDocCharFormat();
    GotoDocEnd();
}

QStringList TfrmAusgabe::GliederungsEintraege()
{
    // Every "Heading 1" paragraph of the body, in order; a heading without a bookmark gets one
    // for its page reference.
    QStringList entries;
    int n = 0;
    for (TDocBlock& b : Doc.body.blocks) {
        if (b.isTable || b.para.style != QLatin1String("Heading 1"))
            continue;
        const QString text = b.para.Text().trimmed();
        if (text.isEmpty())
            continue;
        if (b.para.bookmarks.isEmpty())
            b.para.bookmarks << QStringLiteral("_Gliederung%1").arg(n++);
        entries << text + QLatin1Char('=') + b.para.bookmarks.first();
    }
    return entries;
}

void TfrmAusgabe::fontPass()
{
    // Text without a font name follows the document's default; "Arial" is the templates'.
    if (m_fontName == QLatin1String("Arial"))
        return;
    Doc.defaultFont = m_fontName;
    Doc.ForEachRun([](TDocRun& r) {
        if (r.fmt.font == QLatin1String("Arial"))
            r.fmt.font.clear();
    });
}

QString TfrmAusgabe::layoutFile(const QString& name, const QString& shipped) const
{
    // The layout folder's template, or the one the program ships (which the settings copy
    // there) while the folder has none yet.
    const QString own = ResolveFileNoCase(m_orte.LayoutPath, name);
    return QFileInfo::exists(own) ? own : ResolveFileNoCase(m_orte.ResPath, shipped);
}

void TfrmAusgabe::OpenDocument(const QString& baseName)
{
    (void)baseName;
    AttachVariantTables(0);
    Doc.Clear();
    m_table = m_fragmentFirst = m_fragmentLast = -1;
    m_tableCounter = 0;
    QString templ;
    QString error;
    if (OutputMode == outWP) {
        ResSubDir = QStringLiteral("WP/");
        templ = AusgabeModus == amEnergieausweis14 ? ResolveFileNoCase(m_orte.ResPath, QStringLiteral("EAWLayout.rtf"))
                                                   : layoutFile(m_orte.LayoutWP, QStringLiteral("template.adb"));
        if (!LoadRtfDocument(templ, Doc, &error))
            EOutputException::Throw(Q("Die Vorlage \"%1\" kann nicht gelesen werden: %2").arg(templ, error));
    } else {
        ResSubDir = QStringLiteral("OO/");
        templ = layoutFile(m_orte.LayoutOO, QStringLiteral("template.ott"));
        if (!ReadOdt(templ, Doc, &error))
            EOutputException::Throw(Q("Die Vorlage \"%1\" kann nicht gelesen werden: %2").arg(templ, error));
    }
    if (OutputMode == outWP) {
        Doc.GotoStoryEnd(dsHeader);
        ReplaceTextFormulas(0, QStringLiteral("Kopfzeile"));
        Doc.GotoStoryEnd(dsFooter);
        ReplaceTextFormulas(0, Q("Fußzeile"));
    } else {
        ReplaceTextFormulas(0, QStringLiteral("Layout"));
    }
    // A result computed with invented example rows is no proof: every page says so.
    if (BeispielwerteInVerwendung()) {
        Doc.GotoStoryEnd(dsHeader);
        if (!Doc.CurrentParagraph().runs.isEmpty())
            Doc.NewParagraph();
        TDocCharFormat stamp;
        stamp.bold = true;
        stamp.halfPoints = 24;
        stamp.colour = 0xC00000;
        Doc.AddText(kBeispielStempel, stamp);
    }
    for (TDocTabStop& t : Doc.body.blocks.last().para.tabs)
        t.decimal = QLatin1Char(',');
    // Writing starts at the end of the template's body, in 9 pt of the configured font with a
    // left tab at 14 cm.
    Doc.GotoDocEnd();
    Doc.CurrentParagraph().tabs = {TDocTabStop{CMtoTWIPS(14), dtLeft, QLatin1Char(',')}};
    if (m_fontName != QLatin1String("Arial"))
        Doc.defaultFont = m_fontName;
    m_attr = TDocCharFormat();
}

void TfrmAusgabe::SaveDocument(const QString& baseName)
{
    const bool keep = Settings().Bool(eixSaveOutput);
    QString error;
    if (OutputMode == outWP) {
        m_outputFile = baseName + QStringLiteral(".rtf");
        KeepPrevious(m_outputFile);
        QFile file(m_outputFile);
        const QByteArray rtf = WriteRtf(Doc);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
            EOutputException::Throw(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(m_outputFile));
        return;
    }
    if (OutputMode == outOO) {
        m_outputFile = baseName + (keep ? QStringLiteral(".odt") : QStringLiteral(".ott"));
        KeepPrevious(m_outputFile);
        if (!WriteOdt(Doc, m_outputFile, !keep, &error))
            EOutputException::Throw(error);
        return;
    }
    // Word 97: our ODT, converted by the office program; without one the ODT stays beside.
    const QString target = baseName + (keep ? QStringLiteral(".doc") : QStringLiteral(".dot"));
    const QString scratchOdt = m_scratch + QFileInfo(baseName).fileName() + (keep ? QStringLiteral(".odt") : QStringLiteral(".ott"));
    if (!WriteOdt(Doc, scratchOdt, !keep, &error))
        EOutputException::Throw(error);
    TOfficeConverter converter(m_orte.OfficeProgram);
    if (converter.Available()) {
        KeepPrevious(target);
        if (converter.Convert(scratchOdt, keep ? QStringLiteral("doc") : QStringLiteral("dot"), target, &error)) {
            m_outputFile = target;
            return;
        }
    } else {
        error = OfficeNotAvailableText();
    }
    m_outputFile = baseName + QFileInfo(scratchOdt).suffix().prepend(QLatin1Char('.'));
    MOut(error + Q(" Der Bericht wird als \"%1\" gespeichert.").arg(m_outputFile), moWarning);
    KeepPrevious(m_outputFile);
    if (!QFile::copy(scratchOdt, m_outputFile))
        EOutputException::Throw(Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(m_outputFile));
}

void TfrmAusgabe::cleanUp()
{
    if (!m_scratch.isEmpty()) {
        QDir(m_scratch).removeRecursively();
        m_scratch.clear();
    }
    if (Projekt.PTabellen) {
        TMemTable& t = Projekt.PTabellen->CalcBerichtTabelle;
        t.SetFiltered(false);
        t.SetFilterText(QString());
        t.SortOn(QStringLiteral("ID"));
    }
    for (auto& [name, view] : m_views->tables)
        view->Close();
}

std::unique_ptr<IBausteinWriter> MakeNichtwohngebaeudeNaht() { return std::make_unique<TNwgNaht>(); }
std::unique_ptr<IBausteinWriter> MakeWohngebaeudeNaht() { return std::make_unique<TWgNaht>(); }
