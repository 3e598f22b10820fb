#include "envelope/ProjektBST.h"

#include "envelope/Btcalc.h"
#include "envelope/BuildUpTables.h"
#include "envelope/MoistureClimate.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString GUIDField = QStringLiteral("GUID");
const QString NameField = QStringLiteral("Baustoff");

// Floats closer than this are shown as equal.
constexpr double ShownTolerance = 0.0001;

TPrjTables2* SetOf(TProjektDokument& doc, int aVar)
{
    if (aVar < 0 || aVar >= VariantCount)
        return nullptr;
    return doc.PrjTabellen[std::size_t(aVar)].get();
}

// The numbers of the variants named in VariantenListe that are open, in list order.
QList<int> OpenVariants(const TProjektDokument& doc)
{
    QList<int> numbers;
    for (const QString& name : doc.VariantenListe) {
        TVarEintrag e;
        if (!FindVarEintrag(doc, name, e))
            continue;
        const int n = e.Nr();
        if (n >= 0 && n < VariantCount && doc.PrjTabellen[std::size_t(n)] && !numbers.contains(n))
            numbers.append(n);
    }
    return numbers;
}

QString ShownValue(const TField& f)
{
    if (f.DataType() == ftBoolean)
        return f.AsBoolean() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    return f.AsString();
}

// Compared as the two stores keep them: numbers by value (the project file keeps floats in
// single precision, the catalogue in double, so large values differ in their last digits),
// texts without the blanks a fixed-width store pads them with, Booleans by value; empty reads
// as 0, "" and "Nein".
bool Differs(const TField& a, const TField& b)
{
    if (IsNumericType(a.DataType()) || IsNumericType(b.DataType())) {
        const double x = a.AsFloat(), y = b.AsFloat();
        const double tolerance = std::max(ShownTolerance, 1e-6 * std::max(std::fabs(x), std::fabs(y)));
        return !(std::fabs(x - y) <= tolerance);
    }
    if (a.DataType() == ftBoolean || b.DataType() == ftBoolean)
        return a.AsBoolean() != b.AsBoolean();
    return a.AsString().trimmed() != b.AsString().trimmed();
}

// The captions of the material form, by which the user knows the fields.
QString Caption(const TField& f)
{
    static const struct {
        const char* field;
        const char* caption;
    } captions[] = {
        {"Dichte", "Dichte ρ [kg/m³]"},
        {"Waermekapazitaet", "Wärmekapazität c [kJ/(kg*K)]"},
        {"Waermeleitfaehigkeit", "Wärmeleitfähigkeit λ [W/(m*K)]"},
        {"Diffusion min.", "µ min."},
        {"Diffusion max.", "µ max."},
        {"Sd (const.)", "Sd [m]"},
        {"Sd verwenden", "konstantes Sd verwenden"},
        {"Abkuerzung", "Abkürzung"},
        {"Kapillar", "kapillaraktiv"},
        {"Waermewiderstand", "Wärmedurchlasswiderstand R [m²K/W]"},
        {"LAM verwenden", "R verwenden"},
        {"TWD", "transparente Wärmedämmung"},
        {"gTWD", "g-Wert der transparenten Wärmedämmung [-]"},
        {"Beschreibung", "Beschreibung"},
        {"Dicke", "Dicke [mm]"},
    };
    for (const auto& c : captions)
        if (f.FieldName().compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(c.caption);
    return f.Label();
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void AddSorted(QStringList& list, const QStringList& more)
{
    for (const QString& s : more) {
        auto it = std::lower_bound(list.begin(), list.end(), s);
        if (it == list.end() || *it != s)
            list.insert(it, s);
    }
}

struct TWaitCursor {
    IProjektBSTDialoge& d;
    explicit TWaitCursor(IProjektBSTDialoge& dialoge) : d(dialoge) { d.SetWaitCursor(true); }
    ~TWaitCursor() { d.SetWaitCursor(false); }
};

} // namespace

bool TBSTVergleich::Abweichend() const
{
    return std::any_of(Zeilen.begin(), Zeilen.end(), [](const TBSTVergleichZeile& z) { return z.Abweichend; });
}

TBSTVergleich CompareBSTRows(const TMemTable& projekt, const TMemTable& katalog)
{
    TBSTVergleich v;
    v.ProjektName = projekt.FieldByName(NameField).AsString();
    v.DatenbankName = katalog.FieldByName(NameField).AsString();
    for (int i = 0; i < projekt.FieldCount(); ++i) {
        const TField& a = projekt.Fields(i);
        if (a.Tag() != 0 || a.FieldName() == NameField)
            continue;
        TBSTVergleichZeile z;
        z.Caption = Caption(a);
        z.Projekt = ShownValue(a);
        if (const TField* b = katalog.FindField(a.FieldName())) {
            z.Datenbank = ShownValue(*b);
            z.Abweichend = Differs(a, *b);
        } else {
            z.Abweichend = true;
        }
        v.Zeilen.push_back(z);
    }
    return v;
}

void UpdateProjektBST(TProjektDokument& doc, TMemTable& katalog)
{
    TMemTable& bst = doc.PTabellen->ProjektBST;
    bst.EmptyTable();
    for (int n : OpenVariants(doc)) {
        TMemTable& aufbau = SetOf(doc, n)->CalcAufbauTabelle;
        const TField& memoField = aufbau.FieldByName(QStringLiteral("BSTMemo"));
        for (const TRowRef& row : aufbau.Rows(rsAllRows)) {
            const QString memo = row.AsString(memoField.Index()).trimmed();
            const int count = LayersJsonCount(memo);
            for (int layer = 0; layer < count; ++layer) {
                TLayerData data;
                LayersFromJson(memo, layer, data);
                for (const auto& material : data.BSTData) {
                    const QString guid = material.GUID;
                    if (guid.isEmpty() || bst.Lookup(GUIDField, {guid}, loCaseInsensitive) != NoRow)
                        continue;
                    if (!katalog.Locate(GUIDField, guid, loCaseInsensitive))
                        continue;
                    CopyRecord(&katalog, &bst, false, QStringLiteral("A"));
                }
            }
        }
    }
    bst.First();
}

void SyncProjektBSTToDB(TProjektDokument& doc, const TBSTKatalog& katalog, IProjektBSTDialoge& dialoge)
{
    if (!katalog.Materials)
        return;
    TMemTable& bst = doc.PTabellen->ProjektBST;
    TMemTable& db = *katalog.Materials;
    // A replacement below recalculates constructions and must not move this walk.
    const QVector<TRowRef> rows = bst.Rows(rsAllRows);
    // The materials that differ are shown together in one question after the walk.
    std::vector<TBSTVergleich> differing;
    std::vector<TRowId> differingRows;
    for (const TRowRef& row : rows) {
        if (!bst.GotoBookmark(row.Id()))
            continue;
        const QString guid = bst.FieldByName(GUIDField).AsString();
        const QString name = bst.FieldByName(NameField).AsString();
        // No construction can refer to a row without a GUID; there is nothing to compare.
        if (guid.isEmpty())
            continue;
        if (db.Locate(GUIDField, guid, loCaseInsensitive)) {
            TBSTVergleich vergleich = CompareBSTRows(bst, db);
            if (vergleich.Abweichend()) {
                differing.push_back(std::move(vergleich));
                differingRows.push_back(row.Id());
            }
            continue;
        }
        QString chosen;
        const TModalResult r = dialoge.ReplaceMissing(name, db, chosen);
        if (r == mrOk) {
            TPromptRequest info;
            info.caption = QStringLiteral("Information");
            info.text = QStringLiteral("Der Baustoff ") + Quoted(name) +
                        QString::fromUtf8(" wird in der Datenbank neu angelegt. Bitte den Baustoff in der Datenbank "
                                          "auf Korrektheit überprüfen!");
            Prompt().Ask(info);
            CopyRecord(&bst, &db, false, QStringLiteral("A"));
            if (db.Locate(GUIDField, guid, loCaseInsensitive)) {
                db.Edit();
                db.FieldByName(QStringLiteral("IsImported")).SetAsBoolean(true);
                db.Post();
            }
        } else if (r == mrYes && !chosen.isEmpty()) {
            for (int n : OpenVariants(doc))
                VarChangeBST(doc, n, guid, chosen, katalog);
        }
    }
    if (!differing.empty() && dialoge.CompareMaterials(differing) == mrYes) {
        TPromptRequest ask;
        ask.caption = QStringLiteral("Bestätigung");
        ask.text = differing.size() == 1
                       ? QString::fromUtf8("Soll der Baustoff aus dem Projekt den entsprechenden Eintrag in der "
                                           "Baustoff-Datenbank überschreiben? Andere Projekte werden dann mit diesen "
                                           "Daten berechnet.")
                       : QString::fromUtf8("Sollen die %1 Baustoffe aus dem Projekt die entsprechenden Einträge in der "
                                           "Baustoff-Datenbank überschreiben? Andere Projekte werden dann mit diesen "
                                           "Daten berechnet.")
                             .arg(differing.size());
        ask.type = mtConfirmation;
        ask.buttons = mbYesNo;
        ask.defaultAnswer = mrNo;
        if (Prompt().Ask(ask) == mrYes)
            for (const TRowId id : differingRows)
                if (bst.GotoBookmark(id) &&
                    db.Locate(GUIDField, bst.FieldByName(GUIDField).AsString(), loCaseInsensitive))
                    CopyRecord(&bst, &db, false, QStringLiteral("E"));
    }
    bst.First();
}

int VarChangeBST(TProjektDokument& doc, int aVar, const QString& GPrj, const QString& GBst, const TBSTKatalog& katalog)
{
    TPrjTables2* set = SetOf(doc, aVar);
    if (!set || GPrj.isEmpty())
        return 0;
    TMemTable& aufbau = set->CalcAufbauTabelle;
    const TField& used = aufbau.FieldByName(QStringLiteral("UMemoUsed"));
    const TField& memoField = aufbau.FieldByName(QStringLiteral("BSTMemo"));

    TCatalogueMaterials materials(katalog.Materials);
    std::optional<TQNGMaterialTable> lifeCycle;
    if (katalog.LifeCycle && katalog.LifeCycle->Active())
        lifeCycle.emplace(*katalog.LifeCycle);
    const TBuildUpCatalogue catalogue{materials, lifeCycle ? &*lifeCycle : nullptr};
    TBuildUpOptions options;
    options.DiffKlima = doc.DiffKlima;
    options.DiffKlima2 = doc.DiffKlima2;
    options.LCAVersion = doc.LCAVersion;
    options.Bestand = doc.Optionen.Aenderung;

    int count = 0;
    const QVector<TRowRef> rows = aufbau.Rows(rsAllRows);
    for (const TRowRef& row : rows) {
        if (!row.AsBoolean(used.Index()))
            continue;
        QStringList lines = row.AsString(memoField.Index()).trimmed().split(QLatin1Char('\n'));
        bool changed = false;
        for (QString& line : lines)
            if (line.contains(GPrj)) {
                line.replace(GPrj, GBst);
                changed = true;
            }
        if (!changed || !aufbau.GotoBookmark(row.Id()))
            continue;
        aufbau.Edit();
        aufbau.FieldByName(QStringLiteral("BSTMemo")).SetAsString(lines.join(QLatin1Char('\n')));
        aufbau.Post();
        aufbau.GotoBookmark(row.Id());

        TBTDaten BTD;
        QStringList usedMaterials;
        options.MaterialList = &usedMaterials;
        const double u = BuildUpCalculation(TConstructionRow(aufbau), BTD, catalogue, options);
        AddSorted(doc.UsedBaustoffe, usedMaterials);
        aufbau.GotoBookmark(row.Id());
        aufbau.Edit();
        aufbau.FieldByName(QStringLiteral("UWert")).SetAsFloat(u);
        aufbau.FieldByName(QStringLiteral("kkorr")).SetAsFloat(BTD.Kkor);
        aufbau.Post();
        ++count;
        doc.SetModified(true);
    }
    return count;
}

int ChangeBST(TProjektDokument& doc, bool ganzesProjekt, const TBSTKatalog& katalog, IProjektBSTDialoge& dialoge)
{
    if (!katalog.Materials)
        return -1;
    UpdateProjektBST(doc, *katalog.Materials);
    IProjektBSTDialoge::TWahl wahl;
    if (!dialoge.ChooseReplacement(ganzesProjekt, doc.PTabellen->ProjektBST, *katalog.Materials, wahl))
        return -1;
    const QString scope = ganzesProjekt ? QStringLiteral(" im ganzen Projekt ") : QStringLiteral(" in dieser Variante ");
    TPromptRequest ask;
    ask.caption = QStringLiteral("Bestätigung");
    ask.text = QStringLiteral("Baustoff ") + Quoted(wahl.AltName) + scope + QStringLiteral("durch Baustoff ") +
               Quoted(wahl.NeuName) + QStringLiteral(" ersetzten?");
    ask.type = mtConfirmation;
    ask.buttons = mbYesNo;
    ask.defaultAnswer = mrNo;
    if (Prompt().Ask(ask) != mrYes)
        return -1;
    if (wahl.AltGUID.isEmpty() || wahl.NeuGUID.isEmpty())
        return -1;

    int count = 0;
    {
        TWaitCursor wait(dialoge);
        if (ganzesProjekt) {
            for (int n : OpenVariants(doc))
                count += VarChangeBST(doc, n, wahl.AltGUID, wahl.NeuGUID, katalog);
            doc.UsedBaustoffe.removeAll(wahl.AltGUID);
        } else {
            count = VarChangeBST(doc, doc.AktiveVariante, wahl.AltGUID, wahl.NeuGUID, katalog);
        }
    }
    TPromptRequest info;
    info.caption = QStringLiteral("Info");
    info.text = QStringLiteral("Der Baustoff ") + Quoted(wahl.AltName) + QStringLiteral(" wurde in ") +
                QString::number(count) + QStringLiteral(" Bauteilen") + scope + QStringLiteral("ersetzt.");
    Prompt().Ask(info);
    doc.SetModified(true);
    doc.PushUndoSnapshot(QStringLiteral("Austausch Baustoffe;0"));
    doc.CalcProjekt_Navigator(doc.AktiveVariante, calcAll, true, calcLCAConstructions);
    return count;
}

void TProjektBaustoffe::RebuildProjektBST(TProjektDokument& doc)
{
    const TBSTKatalog k = m_katalog ? m_katalog() : TBSTKatalog{};
    // Without a catalogue the copy that was read stays: nothing is known to rebuild it from.
    if (k.Materials)
        UpdateProjektBST(doc, *k.Materials);
}

void TProjektBaustoffe::CompareWithCatalogue(TProjektDokument& doc)
{
    const TBSTKatalog k = m_katalog ? m_katalog() : TBSTKatalog{};
    if (!k.Materials)
        return;
    // A replacement recalculates constructions with the project's climates, which the window
    // sets up only once the file is open.
    SetDiffKlima(doc);
    SyncProjektBSTToDB(doc, k, m_dialoge);
}
