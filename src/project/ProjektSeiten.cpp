#include "project/ProjektSeiten.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"

#include <QFileInfo>

namespace {

const TProjektPageInfo Pages[ProjektPageCount] = {
    {QStringLiteral("TPProjekt"), QStringLiteral("Projekt"), 2010, QStringLiteral("pnlProjektBtns")},
    {QStringLiteral("TPGrundlagen"), QStringLiteral("Grundlagen"), 2048, QStringLiteral("pnlGrundlagenBtns")},
    {QStringLiteral("TPEnergieausweis"), QStringLiteral("Energieausweis"), 0, QString()},
    {QStringLiteral("TPGebaeude"), QStringLiteral("Gebäude"), 2070, QStringLiteral("pnlGebaeudeBtns")},
    {QStringLiteral("TPZonen"), QStringLiteral("Zonen"), 2014, QStringLiteral("pnlZoneBtns")},
    {QStringLiteral("TPRoom"), QStringLiteral("Räume"), 2632, QStringLiteral("pnlRoomBtns")},
    {QStringLiteral("TPBeleuchtung"), QStringLiteral("Beleuchtung"), 2500, QStringLiteral("pnlBeleuchtungBtns")},
    {QStringLiteral("TPBauteile"), QStringLiteral("Bauteile"), 2009, QStringLiteral("pnlAufbauBtns")},
    {QStringLiteral("TPFenster"), QStringLiteral("Fenster"), 2011, QStringLiteral("pnlFAufbauBtns")},
    {QStringLiteral("TPTechnik"), QStringLiteral("Technik"), 2006, QStringLiteral("pnlTechnikBtns")},
    {QStringLiteral("TPWB"), QStringLiteral("Wärmebrücken"), 2013, QStringLiteral("pnlWBBtns")},
    {QStringLiteral("TPOekonomie"), QStringLiteral("Ökonomie"), 1079, QStringLiteral("pnlOekoBtns")},
    {QStringLiteral("TPSoWS"), QStringLiteral("sommerlicher WS"), 1080, QStringLiteral("pnlSoWSBtns")},
    {QStringLiteral("TPLCA"), QStringLiteral("LCA"), 1091, QStringLiteral("pnlLCABtns")},
    {QStringLiteral("TPBericht"), QStringLiteral("Bericht"), 1001, QString()},
    {QStringLiteral("TPSondernachweise"), QStringLiteral("Sondernachweise"), 0, QString()},
};

bool IsAufbau(int sub) { return sub == spAufbau; }

// The grid of the "Bauteile" or "Fenster" page for its sub-page.
int EntryGridIndex(const TSeitenLage& lage)
{
    switch (lage.page) {
    case pgBauteile: return IsAufbau(lage.bauteilSub) ? 0 : 1;
    case pgFenster: return IsAufbau(lage.fensterSub) ? 2 : 3;
    case pgWB: return 4;
    case pgSoWS: return 5;
    case pgRoom: return 6;
    default: return -1;
    }
}

const char* const BerichtButtons[] = {
    "btnPrjBerichtVorschau", "btnPrjBerichtAdd", "btnPrjBerichtDelete", "btnPrjBerichtClear",
    "btnPrjBerichtFormat", "btnPrjBerichtBearbeiten", "btnPrjBerichtDatei", "btnPrjBerichtLoad",
    "btnPrjBerichtSave",
};

} // namespace

const TProjektPageInfo& ProjektPageInfo(int page)
{
    if (page < 0 || page >= ProjektPageCount)
        EInternException::Throw(QStringLiteral("Interner Fehler! Unbekannte Projektseite %1.").arg(page));
    return Pages[page];
}

const QStringList& ButtonPanelNames()
{
    static const QStringList names = {
        QStringLiteral("pnlProjektBtns"), QStringLiteral("pnlGrundlagenBtns"), QStringLiteral("pnlGebaeudeBtns"),
        QStringLiteral("pnlZoneBtns"), QStringLiteral("pnlRoomBtns"), QStringLiteral("pnlBeleuchtungBtns"),
        QStringLiteral("pnlAufbauBtns"), QStringLiteral("pnlFlaechenBtns"), QStringLiteral("pnlFAufbauBtns"),
        QStringLiteral("pnlFensterBtns"), QStringLiteral("pnlTechnikBtns"), QStringLiteral("pnlWBBtns"),
        QStringLiteral("pnlOekoBtns"), QStringLiteral("pnlSoWSBtns"), QStringLiteral("pnlLCABtns"),
    };
    return names;
}

// --- Grids and the navigator's table ---------------------------------------------------------

const QList<TGridBinding>& EntryGrids()
{
    static const QList<TGridBinding> grids = {
        {QStringLiteral("GridAufbauDBTableView"), QStringLiteral("AufbauDataSource"), tagAufbau},
        {QStringLiteral("gridFlaechenDBTableView"), QStringLiteral("FlaechenDataSource"), tagFlaechen},
        {QStringLiteral("GridFAufbauDBTableView"), QStringLiteral("FAufbauDataSource"), tagFAufbau},
        {QStringLiteral("GridFensterDBTableView"), QStringLiteral("FensterDataSource"), tagFenster},
        {QStringLiteral("GridWBDBTableView"), QStringLiteral("WBrueckenDataSource"), tagWbruecken},
        {QStringLiteral("GridRaumDBTableView"), QStringLiteral("RaumDataSource"), tagRaum},
        {QStringLiteral("GridRoomDBTableView"), QStringLiteral("RoomDataSource"), tagRoom},
    };
    return grids;
}

TGridBinding GridOfPage(const TSeitenLage& lage)
{
    const int i = EntryGridIndex(lage);
    return i < 0 ? TGridBinding{} : EntryGrids().at(i);
}

TMemTable* ActiveDatasetOf(const TSeitenLage& lage, TPrjTables2* set)
{
    if (!set)
        return nullptr;
    switch (lage.page) {
    case pgZonen: return &set->ZonenTabelle;
    case pgRoom: return &set->RoomTabelle;
    case pgBeleuchtung: return &set->BeleuchtungTabelle;
    case pgBauteile: return IsAufbau(lage.bauteilSub) ? &set->AufbauTabelle : &set->FlaechenTabelle;
    case pgFenster: return IsAufbau(lage.fensterSub) ? &set->FAufbauTabelle : &set->FensterTabelle;
    case pgTechnik: return &set->EnergieTabelle;
    case pgWB: return &set->WbrueckenTabelle;
    case pgSoWS: return &set->RaumTabelle;
    case pgLCA: return &set->QNGPositions;
    default: return nullptr;
    }
}

// --- Ribbon buttons and entry commands -------------------------------------------------------

QMap<QString, bool> SeitenButtons(const TSeitenLage& lage, TPrjMode mode)
{
    const int p = lage.page;
    const bool bauteilAufbau = p == pgBauteile && IsAufbau(lage.bauteilSub);
    const bool bauteilFlaechen = p == pgBauteile && !IsAufbau(lage.bauteilSub);
    const bool fensterAufbau = p == pgFenster && IsAufbau(lage.fensterSub);
    const bool datenbank = p == pgWB || p == pgTechnik || fensterAufbau;

    QMap<QString, bool> m;
    m.insert(QStringLiteral("btnPrjEintragKopieren"), (p >= pgRoom && p <= pgFenster) || p == pgSoWS);
    m.insert(QStringLiteral("btnPrjEintragZuordnen"), p == pgBeleuchtung || bauteilFlaechen);
    m.insert(QStringLiteral("btnPrjEintragAusDatenbank"), datenbank);
    m.insert(QStringLiteral("btnPrjEintragInDatenbank"), datenbank);
    m.insert(QStringLiteral("btnPrjEintragKommentar"), bauteilAufbau || fensterAufbau);
    m.insert(QStringLiteral("btnPrjEintragListe"),
             p == pgWB || p == pgZonen || p == pgBauteile || p == pgFenster || p == pgRoom);
    m.insert(QStringLiteral("btnPrjAssistent"), p == pgZonen || p == pgFenster || p == pgTechnik || bauteilFlaechen);
    m.insert(QStringLiteral("btnPrjGeometrie"), p == pgZonen || p == pgRoom || p == pgTechnik);
    // On the systems page the window narrows these to what the current row offers.
    m.insert(QStringLiteral("btnPrjCOP"), p == pgTechnik);
    m.insert(QStringLiteral("btnPrjSolarSimulation"), p == pgTechnik);
    m.insert(QStringLiteral("btnPrjLCAFW"), p == pgLCA);
    m.insert(QStringLiteral("btnPrjLCANWG"), p == pgLCA && mode == prjNWG);
    m.insert(QStringLiteral("btnPrjDaten13370"), p == pgZonen);
    m.insert(QStringLiteral("btnPrjDichtheitZone"), p == pgZonen);
    for (const char* name : BerichtButtons)
        m.insert(QString::fromLatin1(name), p == pgBericht);
    return m;
}

TNavigatorAction NavigatorAction(TNavigatorOp op, const TSeitenLage& lage)
{
    const int p = lage.page;
    const bool bauteilAufbau = p == pgBauteile && IsAufbau(lage.bauteilSub);
    const bool fensterAufbau = p == pgFenster && IsAufbau(lage.fensterSub);
    switch (op) {
    case navAssistent:
        if (p == pgZonen || p == pgBauteile)
            return naGeometryAssistant;
        if (p == pgFenster)
            return fensterAufbau ? naFAufbauAssistant : naFensterAssistant;
        return p == pgTechnik ? naSystemsAssistant : naNone;
    case navCopyEntry:
        return NavigatorCopyKind(lage) != 0 ? naCopyEntries : naNone;
    case navEntryFromDB:
        if (fensterAufbau)
            return naFAufbauFromCatalogue;
        if (p == pgTechnik)
            return naGeneratorFromCatalogue;
        return p == pgWB ? naWBFromCatalogue : naNone;
    case navEntryToDB:
        if (fensterAufbau)
            return naFAufbauToCatalogue;
        if (p == pgTechnik)
            return naGeneratorToCatalogue;
        return p == pgWB ? naWBToCatalogue : naNone;
    case navGeometrie:
        if (p == pgZonen)
            return naZoneGeometry;
        if (p == pgRoom)
            return naRoomSketch;
        return p == pgTechnik ? naCircuitGeometry : naNone;
    case navPrintGrid:
        return (p == pgZonen || p == pgRoom || p == pgBauteile || p == pgFenster || p == pgWB) ? naPrintGrid
                                                                                                : naNone;
    case navZuordnung:
        if (p == pgBeleuchtung)
            return naLightingAssignment;
        return (p == pgBauteile && !bauteilAufbau) ? naWindowAssignment : naNone;
    case navDescription:
        if (fensterAufbau)
            return naFAufbauDescription;
        return bauteilAufbau ? naAufbauDescription : naNone;
    }
    return naNone;
}

int NavigatorCopyKind(const TSeitenLage& lage)
{
    switch (lage.page) {
    case pgBauteile: return IsAufbau(lage.bauteilSub) ? 5 : 1;
    case pgFenster: return IsAufbau(lage.fensterSub) ? 7 : 2;
    case pgBeleuchtung: return 4;
    case pgSoWS: return 3;
    case pgRoom: return 6;
    default: return 0;
    }
}

// --- Master data and variants ----------------------------------------------------------------

TVariantControlsEingabe VariantControlsEingabe(const TProjektDokument& doc)
{
    TVariantControlsEingabe in;
    in.aktiveVariante = doc.AktiveVariante;
    in.varianten = int(doc.VariantenListe.size());
    in.copyBT = Settings().Bool(eixCopyBT);
    const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    if (projekt.Active() && !projekt.IsEmpty()) {
        in.modus = projekt.FieldByName(QStringLiteral("Modus")).AsInteger();
        in.useISFP = projekt.FieldByName(QStringLiteral("UseISFP")).AsBoolean();
        in.useSimpleOeko = projekt.FieldByName(QStringLiteral("UseSimpleOeko")).AsBoolean();
    }
    return in;
}

TVariantControls VariantControls(const TVariantControlsEingabe& in)
{
    TVariantControls c;
    const bool stamm = in.aktiveVariante == 0;
    c.stammdaten = stamm;
    c.diffKlimaEnabled = stamm;
    c.wlaEffizienzVisible = !stamm && in.modus == modeKfW && in.useISFP;
    c.variPanelsVisible = !stamm;
    c.varKurzTextEnabled = !stamm;
    c.copyButtonsEnabled = in.copyBT || in.varianten < 2;
    c.masterOnlyEnabled = stamm;
    c.referenzEnabled = !stamm;
    // Entries selected together in the master data would be changed in variants that differ.
    c.multiSelect = !(stamm && in.varianten >= 2);
    c.gebaeudeHinweis =
        stamm ? QStringLiteral("Die Gebäudedaten gelten für die Stammdaten und können in den Varianten geändert werden.")
              : QStringLiteral("Die Gebäudedaten gelten für diese Variante und können in den Stammdaten und "
                               "anderen Varianten abweichen.");
    c.oekoStammdatenEnabled = stamm && !in.useSimpleOeko && !in.useISFP;
    c.oekoVarianteEnabled = !stamm;
    c.oekoKorrekturEnabled = stamm && !in.useISFP;
    return c;
}

const QStringList& VariantPanelNames()
{
    static const QStringList names = {
        QStringLiteral("VariWBrueckenPanel"), QStringLiteral("VariFlaechenPanel"), QStringLiteral("VariAufbauPanel"),
        QStringLiteral("VariFensterPanel"),   QStringLiteral("VariFAufbauPanel"),  QStringLiteral("VariBeleuchtungPanel"),
        QStringLiteral("VariZonenPanel"),     QStringLiteral("VariRoomPanel"),     QStringLiteral("VariEnergiePanel"),
        QStringLiteral("VariRaumPanel"),
    };
    return names;
}

const QStringList& CopyButtonNames()
{
    static const QStringList names = {
        QStringLiteral("btnBTKopieren"),   QStringLiteral("btnAufbauKopieren"), QStringLiteral("btnFensterKopieren"),
        QStringLiteral("btnFAufbauKopieren"), QStringLiteral("btnRaumKopieren"), QStringLiteral("btnRoomKopieren"),
        QStringLiteral("btnBeleuchtungKopieren"),
    };
    return names;
}

const QStringList& OekoKorrekturNames()
{
    static const QStringList names = {
        QStringLiteral("dbcbKorrektur"), QStringLiteral("dbcbKorrekturKlima"), QStringLiteral("dbcbUseSimpleOeko"),
        QStringLiteral("dbcbSubPVGain"), QStringLiteral("lblNutzung"),         QStringLiteral("dbedtNutzung"),
    };
    return names;
}

// --- Page set-up and shared handlers ---------------------------------------------------------

bool BackupOnPageChange(const QString& backupSetting)
{
    return backupSetting != QStringLiteral("keine Sicherung");
}

QString BerichtVorgabeDatei(int aktiveVariante, TPrjMode mode)
{
    // The user's own default ("als Vorgabe speichern") comes before the shipped one.
    const QString name = aktiveVariante == 0 ? QStringLiteral("bervor3.sel") : QStringLiteral("bervor2.sel");
    const QString own = ResolveFileNoCase(AppPaths().UserConfigPath, name);
    if (QFileInfo(own).isFile())
        return own;
    // The shipped non-residential selection would hand a residential project forms it has no
    // data for.
    const bool residential = aktiveVariante == 0 && mode == prjWG;
    return ResolveFileNoCase(AppPaths().ResPath, residential ? QStringLiteral("bervor5.sel") : name);
}

bool LoadsBerichtVorgabe(const TProjektDokument& doc, const QString& fileName)
{
    // Every row of the store, so neither the filter the variant switch set nor a cursor moves.
    const TMemTable& bericht = doc.PTabellen->BerichtTabelle;
    if (bericht.HasStore()) {
        const int varFilter = bericht.FieldIndex(QStringLiteral("VarFilter"));
        for (const TRowRef& row : bericht.Store().AllRows())
            if (row.AsInteger(varFilter) == doc.AktiveVariante)
                return false;
    }
    const QFileInfo file(fileName);
    return file.exists() && file.isFile();
}

bool DiscardedChar(QChar c)
{
    return c == QLatin1Char('%') || c == QLatin1Char('\\');
}

bool PLZCharAccepted(QChar c)
{
    // "%" to "(" share their codes with the arrow keys.
    switch (c.unicode()) {
    case '\b': case '\t': case '\r': case '%': case '&': case '\'': case '(':
        return true;
    default:
        return c.unicode() >= '0' && c.unicode() <= '9';
    }
}

bool SplitterSizeAccepted(int size, int accepted)
{
    return size == accepted;
}

QStringList TippItems(const QStringList& variantenListe)
{
    QStringList items = variantenListe;
    if (items.isEmpty())
        items.append(QString());
    items[0] = QStringLiteral("(keine)");
    return items;
}

QString FensterFlaecheText(const TRowRef& fenster, const TMemTable& calcFAufbau)
{
    if (!fenster.IsValid())
        return QString();
    if (fenster.AsBoolean(fenster.FieldIndex(QStringLiteral("UseStandardUw")))) {
        const QVariant aufbauId = fenster.Value(QStringLiteral("AufbauID"));
        const TRowId id = aufbauId.isNull() ? NoRow : calcFAufbau.Lookup(QStringLiteral("ID"), QVariantList{aufbauId});
        if (id == NoRow)
            return QString();
        const TRowRef aufbau = calcFAufbau.Store().RowRef(id);
        if (aufbau.AsInteger(aufbau.FieldIndex(QStringLiteral("CalcFlaechenType"))) == 2)
            return FormatFloat(aufbau.AsFloat(aufbau.FieldIndex(QStringLiteral("Flaeche"))), 2);
    }
    const int flaeche = fenster.FieldIndex(QStringLiteral("Flaeche"));
    return fenster.IsNull(flaeche) ? QString() : FormatFloat(fenster.AsFloat(flaeche), 2);
}

QString FensterFlaecheText(const TMemTable& fenster, const TMemTable& calcFAufbau)
{
    if (!fenster.Active() || fenster.IsEmpty())
        return QString();
    return FensterFlaecheText(fenster.CurrentRecord(), calcFAufbau);
}

TMinSize ProjektMinSize(bool tabbedMdi)
{
    return tabbedMdi ? TMinSize{} : TMinSize{950, 590};
}
