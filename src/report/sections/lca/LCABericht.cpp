// The life-cycle forms of the residential and the non-residential report.

#include "report/sections/lca/LCABericht.h"

#include "calc/Pipeline.h"
#include "calc/QNGBasiswerte.h"
#include "envelope/Btcalc.h"
#include "envelope/BuildUpTables.h"
#include "kernel/Balance.h"
#include "kernel/Climate.h"
#include "kernel/Electricity.h"
#include "kernel/Objects.h"
#include "model/LayerText.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "model/Optionen.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "report/WertTabellen.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// These readers turn a null value into 0 or empty text. Code that has to tell null from 0 must
// look at the value itself, as the usage table of the non-residential requirement does with
// isNull().
double F(const TRowRef& r, const char* field) { return r.Value(QString::fromLatin1(field)).toDouble(); }
int I(const TRowRef& r, const char* field) { return r.Value(QString::fromLatin1(field)).toInt(); }
QString S(const TRowRef& r, const char* field) { return r.Value(QString::fromLatin1(field)).toString(); }

QString Fmt(const char* format, double v) { return FormatText(Q(format), {FmtArg(v)}); }

// A catalogue by one key field; texts compared without regard to case.
class TKatalog {
public:
    // Indexes all rows whatever filter is set, under the trimmed, lower-case key. For duplicate
    // keys the first row stays. A null or inactive table, or one without the key field, leaves the
    // index empty, so every later Find returns null and the callers take their branch for an
    // unknown entry.
    TKatalog(const TMemTable* table, const char* key)
    {
        if (!table || !table->Active() || table->FieldIndex(QString::fromLatin1(key)) < 0)
            return;
        for (const TRowRef& r : table->Rows(rsAllRows)) {
            const QString k = S(r, key).trimmed().toLower();
            if (!m_rows.contains(k))
                m_rows.insert(k, r);
        }
    }
    // The pointer refers into the index and holds as long as the catalogue lives, because nothing
    // is inserted after construction. A blank key finds nothing, even if the table has a row whose
    // key is blank.
    const TRowRef* Find(const QString& key) const
    {
        if (key.trimmed().isEmpty())
            return nullptr;
        const auto it = m_rows.constFind(key.trimmed().toLower());
        return it == m_rows.constEnd() ? nullptr : &*it;
    }

private:
    QHash<QString, TRowRef> m_rows;
};

// Selects a catalogue table by member pointer. Without catalogues it hands on null, which the
// TKatalog constructor accepts as an empty catalogue.
const TMemTable* Katalog(const TLCABerichtQuellen& q, TMemTable TReferenzTabellen::*member)
{
    return q.Kataloge ? &(q.Kataloge->*member) : nullptr;
}

// The process label: code, a blank, name.
QString Label(const TRowRef& p) { return S(p, "Code") + QLatin1Char(' ') + S(p, "Bezeichnung"); }

// The rows of a table in its natural order, whatever filter its page has set.
QVector<TRowRef> AlleZeilen(TMemTable& t)
{
    if (!t.Active())
        return {};
    return t.Rows(rsAllRows);
}

// An unset or negative service life counts as 50 years. The result is therefore at least 1, which
// the divisions 49 / nd further down depend on.
int Nutzungsdauer(int nd) { return nd <= 0 ? 50 : nd; }

// The row collector of one table: rows in the order of their first occurrence, eight value
// columns; an unset entry prints empty and counts as 0 when added to.
class TLCAZeilen {
public:
    // Names and columns are emptied together, because each of the eight columns holds exactly one
    // entry per name and the row numbers index both.
    void ClearLCARows()
    {
        m_names.clear();
        for (auto& c : m_cols)
            c.clear();
    }
    // Rows merge by their printed label, so two entries with the same text share a line and are
    // summed with Add. The search is linear over the names collected so far.
    int FindOrAddLCARow(const QString& name)
    {
        const int i = int(m_names.indexOf(name));
        if (i >= 0)
            return i;
        m_names << name;
        for (auto& c : m_cols)
            c << QVariant();
        return int(m_names.size()) - 1;
    }
    // Appends a line even if the name is already there, so two layers of the same material keep
    // their own lines. An empty name is allowed and serves as a continuation line.
    int AddRow(const QString& name)
    {
        m_names << name;
        for (auto& c : m_cols)
            c << QVariant();
        return int(m_names.size()) - 1;
    }
    // There is no range check: the row must come from FindOrAddLCARow or AddRow since the last
    // clearing, and the column must lie between 0 and 7.
    void Set(int row, int col, const QVariant& v) { m_cols[col][row] = v; }
    void Add(int row, int col, double v) { m_cols[col][row] = m_cols[col][row].toDouble() + v; }
    const QStringList& Names() const { return m_names; }
    // n may be at most 8. The widest tables use all eight: two leading columns plus the six that
    // TSpalten::Module adds.
    QList<QVariantList> Columns(int n) const { return QList<QVariantList>(m_cols.begin(), m_cols.begin() + n); }
    bool IsEmpty() const { return m_names.isEmpty(); }

private:
    QStringList m_names;
    std::array<QVariantList, 8> m_cols;
};

// The module table (A1-3, B4, C3, C4, D and the sum without D), with leading columns.
struct TSpalten {
    // The lists run in parallel with one entry per column. Columns should be added through Add
    // alone, which extends all seven lists at once; a list of another length would shift units,
    // widths or sums against the captions.
    QStringList captions, units;
    QList<double> widths;
    QList<int> align, decimals;
    QList<bool> sums, grey;
    void Add(const QString& c, const QString& u, double w, int d, bool sum, bool g = false, int al = paralCenter)
    {
        captions << c;
        units << u;
        widths << w;
        align << al;
        decimals << d;
        sums << sum;
        grey << g;
    }
    // Appends A1-3, B4, C3, C4, D and the sum, in this order. The row writers address these
    // columns by offset, for example 2 + i after volume and mass, so leading columns have to be
    // added before this call and a changed order must be followed in every writer. D is the grey
    // column.
    void Module(bool gwp, const QString& unit, int d)
    {
        for (const char* m : {"A1-3", "B4", "C3", "C4"})
            Add(Q(m), unit, 1.6, d, true);
        Add(Q("D"), unit, 1.6, d, true, true);
        Add(gwp ? Q("|SS GWP") : Q("|SS Q|Dp|D,|Dn|De"), unit, 1.6, d, true);
    }
};

// Prints as many value columns as there are captions and then empties the collector, so one
// TLCAZeilen serves a whole series of tables. All rows must be complete before the call, and
// columns filled beyond the captions are not printed.
void Schreibe(TfrmAusgabe& a, const QString& name, const QString& heading, const QString& title, const QString& rowCaption,
              const TSpalten& s, TLCAZeilen& z)
{
    WriteTabelle(a.OutputMode, &a, name, heading, QString(), rowCaption, title, s.captions, s.units, s.widths, s.align,
                 z.Names(), z.Columns(int(s.captions.size())), s.decimals, s.sums, s.grey, true);
    z.ClearLCARows();
}

// A variant number outside 0 to VariantCount - 1 is clamped to the nearest end, so -1 reads
// variant 0. The reference points into the project's results and must not outlive them.
const TLCADaten& LCA(TfrmAusgabe& a, int v) { return a.Projekt.PResultsData.at(std::size_t(std::clamp(v, 0, VariantCount - 1))).LCADaten; }

// Both lists follow the column order of TSpalten::Module. The loops add indexes 0 to 3 to the sum
// and leave out index 4, module D, so the order of the names decides what the sum contains.
const char* const kGWP[] = {"GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4", "GWP_D"};
const char* const kPENRT[] = {"PENRT_A13", "PENRT_B4", "PENRT_C3", "PENRT_C4", "PENRT_D"};

void Heading(TfrmAusgabe& a, const char* text) { a.TFastAddF(11, afsBold, Q(text), {}); }

// Leakage per year, disposal rate and cycles of a refrigerant device kind.
struct TKaeltemittel {
    double L, E;
    int Z;
};
// An unlisted device kind gets the default figures instead of an error. L and E are fractions,
// which the table prints times 100 as percentages: kind 41 shows 5.00 % and 49.00 %.
TKaeltemittel Kaeltemittel(int fTyp)
{
    switch (fTyp) {
    case 41: return {0.05, 0.49, 4};
    case 42: return {0.056, 0.315, 3};
    case 43: return {0.0658, 0.315, 3};
    case 44: return {0.0376, 0.216, 2};
    case 45: return {0.0376, 0.216, 3};
    case 46: return {0.025, 0.352, 2};
    default: return {0.025, 0.25, 2};
    }
}

// The constructions that elements use: material assignment per build-up and element totals.
void WriteBauteile(TfrmAusgabe& a, const TLCABerichtQuellen& q, qint64 id, TKatalog& prozesse, bool bestandMarke)
{
    const QString uid = QString::number(id);
    // BGaugeInc divides a gauge range of 10000 into steps; 20 gives steps of 500. The lower bound
    // of 1 keeps a count of 0 from dividing by zero.
    const int step = 10000 / std::max(1, a.BGaugeInc);
    // The table is kept beside its row list on purpose: the loops run over the list, while the
    // build-up calculation reads the record the table currently stands on, which rechne sets.
    TMemTable& aufbauten = a.Tabelle(Q("AufbauTabelle"));
    const QVector<TRowRef> aufbauZeilen = AlleZeilen(aufbauten);
    const QVector<TRowRef> flaechen = AlleZeilen(a.Tabelle(Q("FlaechenTabelle")));
    const TKatalog bauteilTypen(Katalog(q, &TReferenzTabellen::BauteilTypTabelle), "Nr.");

    TCatalogueMaterials materials(q.Materialien);
    // Without an active material table the optional stays empty and the catalogue gets a null
    // pointer. Otherwise the catalogue points at the optional's content, so both have to stay in
    // scope for as long as rechne is called.
    std::optional<TQNGMaterialTable> lifeCycle;
    if (const TMemTable* t = Katalog(q, &TReferenzTabellen::QNGMaterialTabelle); t && t->Active())
        lifeCycle.emplace(*t);
    const TBuildUpCatalogue catalogue{materials, lifeCycle ? &*lifeCycle : nullptr};
    TBuildUpOptions options;
    options.DiffKlima = a.Projekt.DiffKlima;
    options.DiffKlima2 = a.Projekt.DiffKlima2;
    options.LCAVersion = a.Projekt.LCAVersion;
    options.Bestand = a.Projekt.Optionen.Aenderung;
    options.MoistureChecks = false;  // only the life-cycle sums are printed
    // One calculation per construction serves its tables and every element that uses it.
    std::map<qint64, TBTDaten> berechnet;
    // Calculates a construction on first use and returns the stored result afterwards, keyed by
    // its ID. The table is moved to the row first; a row that cannot be reached raises an error,
    // as otherwise the data of another construction would be calculated under this ID. The
    // returned reference stays valid when more results are added, because std::map does not move
    // its entries.
    auto rechne = [&](const TRowRef& aufbau) -> const TBTDaten& {
        const qint64 key = aufbau.Value(Q("ID")).toLongLong();
        auto it = berechnet.find(key);
        if (it == berechnet.end()) {
            TBTDaten btd;
            if (!aufbauten.GotoBookmark(aufbau.Id()))
                EInternException::Throw(Q("Interner Fehler! Der Bauteilaufbau \"%1\" ist nicht lesbar.").arg(S(aufbau, "Bauteilname")));
            BuildUpCalculation(TConstructionRow(aufbauten), btd, catalogue, options);
            it = berechnet.emplace(key, std::move(btd)).first;
        }
        return it->second;
    };
    // Locate moves the cursor of the material source that the calculation uses too, so the name is
    // read immediately after it. A blank or unknown GUID gives an empty name.
    auto baustoff = [&materials](const QString& guid) {
        return !guid.trimmed().isEmpty() && materials.Locate(guid) ? materials.Current().Baustoff : QString();
    };
    auto cm = [](double mm) { return Fmt("%.2f", mm / 10); };

    TLCAZeilen z;
    Heading(a, "Materialzuordnung der Bauteilaufbauten\r");
    for (const TRowRef& b : aufbauZeilen) {
        const qint64 bid = b.Value(Q("ID")).toLongLong();
        // A construction that no element refers to gets no tables and is not calculated.
        if (!std::any_of(flaechen.begin(), flaechen.end(),
                         [bid](const TRowRef& f) { return f.Value(Q("AufbauID")).toLongLong() == bid; }))
            continue;
        const TBTDaten& btd = rechne(b);
        const std::vector<TLayerData> layers = LayersFromJsonAll(S(b, "BSTMemo"));
        // The cost group comes from the construction's own KG field unless its element type is
        // found in the catalogue with a DIN276 number other than 999, which then takes precedence.
        QString kg = S(b, "KG");
        if (const TRowRef* typ = bauteilTypen.Find(S(b, "Bauteiltyp")))
            if (I(*typ, "DIN276") != 999)
                kg = S(*typ, "DIN276");
        // Report ID and construction ID together keep the four table names of this construction
        // apart from those of the next one.
        const QString suffix = uid + QLatin1Char('_') + QString::number(bid);

        // Table 1: the layers with their materials and the process assignment.
        bool marke = false, inhomogen = false;
        for (const TLayerData& layer : layers) {
            if (layer.Typ == ltThermischeGrenze)
                continue;
            // The two inhomogeneous layer kinds print both of their materials on separate lines;
            // other layers use the first alone. One such layer is enough to give the whole table
            // its width and spacing captions. Without one the two columns remain, uncaptioned, so
            // the assignment and density columns keep their numbers 3 and 4.
            const bool zweiMaterialien = layer.Typ == ltInhomogenSenkrecht || layer.Typ == ltInhomogenWagrecht;
            inhomogen = inhomogen || zweiMaterialien;
            for (int m = 0; m < (zweiMaterialien ? 2 : 1); ++m) {
                const TBSTData& mat = layer.BSTData[std::size_t(m)];
                QString name = baustoff(mat.GUID);
                // The star is set per material, while marke remembers for the whole construction
                // that the footnote is needed, so it appears once below the table.
                if (bestandMarke && mat.QNG_ExistingLayer) {
                    name += QLatin1Char('*');
                    marke = true;
                }
                const int r = z.AddRow(name);
                if (m == 0) {
                    // A layer of variable thickness has no single stored thickness to show, so the
                    // mean from the calculation is printed. This is one reason why the
                    // construction is calculated before its first table.
                    z.Set(r, 0, cm(layer.Typ == ltVariabel ? double(btd.D_mean) : double(layer.Dicke)));
                    // The first material fills the gap between the members, so its width is
                    // spacing minus member width. With 625 mm spacing and 80 mm members it prints
                    // 54.50 cm, and the second material's line prints 8.00 cm and 62.50 cm.
                    if (zweiMaterialien)
                        z.Set(r, 1, Fmt("%1.2f", double(layer.Abstand - layer.Breite) / 10));
                } else {
                    z.Set(r, 1, cm(layer.Breite));
                    z.Set(r, 2, cm(layer.Abstand));
                }
                const double fract = mat.QNG_Fract;
                const TRowRef* haupt = prozesse.Find(mat.QNG_GUID1);
                // Without a known main process the line ends here; a second process of the
                // material is then not looked up.
                if (!haupt) {
                    z.Set(r, 3, Q("keine Zuordnung"));
                    continue;
                }
                QString text = Label(*haupt);
                // fract is the share of the second process and the main process gets the rest: 0.3
                // prints "(70.0 Vol.%)" here and "(30.0 Vol.%)" on the continuation line. With no
                // second process, or a share of practically zero, the main label stays without a
                // percentage.
                if (!mat.QNG_GUID2.trimmed().isEmpty() && fract > 0.00001)
                    text += Fmt(" (%.1f Vol.%%)", (1 - fract) * 100);
                z.Set(r, 3, text);
                z.Set(r, 4, F(*haupt, "Dichte"));
                if (const TRowRef* zweit = prozesse.Find(mat.QNG_GUID2)) {
                    const int r2 = z.AddRow(QString());
                    z.Set(r2, 3, Label(*zweit) + Fmt(" (%.1f Vol.%%)", fract * 100));
                    z.Set(r2, 4, F(*zweit, "Dichte"));
                }
            }
        }
        TSpalten s1;
        s1.Add(Q("Dicke"), Q("cm"), 1.6, 2, false);
        s1.Add(inhomogen ? Q("Breite") : QString(), inhomogen ? Q("cm") : QString(), 1.6, 2, false);
        s1.Add(inhomogen ? Q("Abstand") : QString(), inhomogen ? Q("cm") : QString(), 1.6, 2, false);
        s1.Add(Q("Zuordnung QNG Material"), QString(), 6.0, 0, false, false, paralLeft);
        s1.Add(Q("Dichte"), Q("kg/m³"), 1.6, 0, false);
        Schreibe(a, Q("btblca") + suffix, S(b, "Bauteilname").left(80) + Q(" (KG ") + kg + QLatin1Char(')'), QString(),
                 Q("Baustoff"), s1, z);
        if (marke)
            a.TFastAddF(7, 0, Q("*) Bauteilschicht ist Bestand im Gebäude und wird bei den Modulen A1-A3 nicht berücksichtigt. "
                                "Bei regenerativen Prozessanteilen wird auch Modul C nicht berücksichtigt.\r"),
                        {});

        // The process slots of the calculation, in layer order.
        struct TSlot {
            // Both pointers are borrowed: the layer belongs to the stored calculation result, the
            // process row to the catalogue index. Neither may be changed while the slots are in
            // use.
            const TQNGLayerData* layer;
            int slot;
            const TRowRef* prozess;
        };
        std::vector<TSlot> slots;
        // Each layer has four process slots. Slots without a GUID or with one the catalogue does
        // not know drop out here once, so tables 2, 3 and 4 show the same lines in the same order.
        for (int i = 0; i < kBTLayers; ++i) {
            const TQNGLayerData& l = btd.QNGData[i];
            for (int j = 0; j < 4; ++j)
                if (!l.GUIDs[std::size_t(j)].trimmed().isEmpty())
                    if (const TRowRef* p = prozesse.Find(l.GUIDs[std::size_t(j)]))
                        slots.push_back({&l, j, p});
        }

        // Table 2: quantities and service lives per m² of construction.
        QString begruendungen;
        for (const TSlot& sl : slots) {
            const TQNGLayerData& l = *sl.layer;
            const std::size_t j = std::size_t(sl.slot);
            // The share is the part of the layer this process takes up, and share times thickness
            // is its volume per m² of construction. Anteil 0.1, Fract 0.5 and a thickness of 0.2 m
            // give 0.01 m³/m².
            const double share = double(l.Anteil[j]) * l.Fract[j];
            const double volumen = share * l.Dicke;
            const double dichte = F(*sl.prozess, "Dichte");
            const int nd = Nutzungsdauer(l.ND[j]);
            const int r = z.AddRow(Label(*sl.prozess));
            z.Set(r, 0, volumen);
            // At 500 kg/m³ a volume of 0.01 m³/m² weighs 5 kg/m². A process without a density is
            // weighed by its area weight instead, where the thickness plays no part: 2 kg/m² at a
            // share of 0.5 gives 1 kg/m².
            z.Set(r, 1, dichte > 0.001 ? dichte * volumen : F(*sl.prozess, "Flaechengewicht") * share);
            z.Set(r, 2, double(nd));
            // Integer division counts the replacements within 50 years. The 49 keeps a renewal
            // that falls on the last year out of the count: a life of 50 gives 0, 25 gives 1 and
            // 20 gives 2, whereas 50 / 25 would already give 2.
            z.Set(r, 3, double(49 / nd));
            z.Set(r, 4, double(l.F[j]));
            // Reason texts exist for slots 0 and 2 only. They are collected here and printed
            // together below the table, since the table has no column for them.
            const QString grund = j == 0 ? l.NDAbweichung1.trimmed() : j == 2 ? l.NDAbweichung2.trimmed() : QString();
            if (!grund.isEmpty())
                begruendungen += grund + Q("\r\n");
        }
        TSpalten s2;
        s2.Add(Q("Volumen"), Q("m³/m²"), 1.8, 3, false);
        s2.Add(Q("Masse"), Q("kg/m²"), 1.8, 2, true);
        s2.Add(Q("Nutzungsdauer"), Q("a"), 2.4, 0, false);
        s2.Add(Q("Zyklen"), Q("-"), 1.8, 0, false);
        s2.Add(Q("Faktor"), Q("-"), 1.8, 3, false);
        Schreibe(a, Q("btblca1") + suffix, QString(), QString(), Q("Baustoff"), s2, z);
        if (!begruendungen.isEmpty()) {
            a.TAdd(Q("Begründungen zu Abweichungen von den Nutzungsdauern gegenüber den Vorgaben des QNG:\r\n"));
            a.TAdd2(begruendungen);  // the user's texts, printed as they are
        }

        // Tables 3 and 4: the modules per m² of construction.
        for (const bool gwp : {true, false}) {
            TSpalten s;
            s.Module(gwp, gwp ? Q("kg/m²") : Q("kWh/m²"), 2);
            for (const TSlot& sl : slots) {
                const TQNGLayerData& l = *sl.layer;
                const std::size_t j = std::size_t(sl.slot);
                // Both arrays use the column order A1-A3, B4, C3, C4, D, so that one loop can fill
                // the table for either indicator.
                const std::array<float, 5> m = gwp ? std::array<float, 5>{l.GWP_A1A3[j], l.GWP_B4[j], l.GWP_C3[j], l.GWP_C4[j], l.GWP_D[j]}
                                                   : std::array<float, 5>{l.PENRT_A1A3[j], l.PENRT_B4[j], l.PENRT_C3[j], l.PENRT_C4[j], l.PENRT_D[j]};
                const int r = z.AddRow(Label(*sl.prozess));
                for (int i = 0; i < 5; ++i)
                    z.Set(r, i, double(m[std::size_t(i)]));
                // Module D is informative and stays out of the sum: 10, 5, 1 and 2 with a D of -4
                // give 18. The first operand is widened so that the float values are added in
                // double precision.
                z.Set(r, 5, double(m[0]) + m[1] + m[2] + m[3]);
            }
            Schreibe(a, (gwp ? Q("btblcagwp") : Q("btblcapenrt")) + suffix, QString(),
                     gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Baustoff"), s, z);
        }
    }
    a.IncGauge(step);

    // The element totals: the construction's module sums per m² times the element's net area.
    a.TAddX();
    Heading(a, "Zusammenstellung GWP und Q|Dp|D,|Dn|De der Bauteile\r");
    for (const bool gwp : {true, false}) {
        TSpalten s;
        s.Add(Q("Fläche"), Q("m²"), 1.6, 2, false);
        s.Module(gwp, gwp ? Q("kg") : Q("kWh"), 0);
        for (const TRowRef& f : flaechen) {
            // An element whose construction does not exist is left out of the totals. For the
            // others rechne returns the result already calculated for the tables above, so both
            // parts of the report rest on the same figures.
            const qint64 bid = f.Value(Q("AufbauID")).toLongLong();
            const auto b = std::find_if(aufbauZeilen.begin(), aufbauZeilen.end(),
                                        [bid](const TRowRef& r) { return r.Value(Q("ID")).toLongLong() == bid; });
            if (b == aufbauZeilen.end())
                continue;
            const TBTDaten& btd = rechne(*b);
            const double A = F(f, "ANetto");
            const std::array<float, 5> m =
                gwp ? std::array<float, 5>{btd.SumQNGGWPA1_A3, btd.SumQNGGWPB4, btd.SumQNGGWPC3, btd.SumQNGGWPC4, btd.SumQNGGWPD}
                    : std::array<float, 5>{btd.SumQNGPENRTA1_A3, btd.SumQNGPENRTB4, btd.SumQNGPENRTC3, btd.SumQNGPENRTC4,
                                           btd.SumQNGPENRTD};
            const int r = z.AddRow(S(f, "Bauteilname"));
            z.Set(r, 0, A);
            // Column 0 holds the area, hence the offset of 1. Each module sum per m² is multiplied
            // by the net area: 30 kg/m² on 120 m² gives 3600 kg.
            for (int i = 0; i < 5; ++i)
                z.Set(r, 1 + i, double(m[std::size_t(i)]) * A);
            z.Set(r, 6, (double(m[0]) + m[1] + m[2] + m[3]) * A);
        }
        Schreibe(a, (gwp ? Q("bflcagwp") : Q("bflcapenrt")) + uid, QString(),
                 gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Bauteil"), s, z);
        a.IncGauge(step);
    }
}

// The window build-ups and windows (material assignment and totals).
void WriteFenster(TfrmAusgabe& a, const TLCABerichtQuellen& q, qint64 id, TKatalog& prozesse, TKatalog& typen, bool bestandMarke)
{
    const QString uid = QString::number(id);
    const int step = 10000 / std::max(1, a.BGaugeInc);
    TMemTable& aufbauten = a.Tabelle(Q("FAufbauTabelle"));
    TMemTable& fenster = a.Tabelle(Q("FensterTabelle"));
    QVector<TRowRef> positionen = AlleZeilen(a.Tabelle(Q("QNGFPositions")));
    // The sort works on a copy of the row list and leaves the table as it is. Being stable, it
    // keeps positions with equal codes in table order, so the printed order does not change from
    // run to run.
    std::stable_sort(positionen.begin(), positionen.end(),
                     [](const TRowRef& x, const TRowRef& y) { return S(x, "Code") < S(y, "Code"); });
    const QVector<TRowRef> fensterZeilen = AlleZeilen(fenster);
    // Filters the sorted list, so the positions of a window build-up come back in code order. A
    // build-up without positions gives an empty list.
    auto vonAufbau = [&positionen](qint64 aufbau) {
        QVector<TRowRef> out;
        for (const TRowRef& p : positionen)
            if (p.Value(Q("AufbauID")).toLongLong() == aufbau)
                out << p;
        return out;
    };
    TLCAZeilen z;
    a.TAddX();
    Heading(a, "Materialzuordnung der Fensteraufbauten\r");
    for (const TRowRef& b : AlleZeilen(aufbauten)) {
        const qint64 bid = b.Value(Q("ID")).toLongLong();
        const bool benutzt = std::any_of(fensterZeilen.begin(), fensterZeilen.end(),
                                         [bid](const TRowRef& f) { return f.Value(Q("AufbauID")).toLongLong() == bid; });
        if (!benutzt)
            continue;
        const QVector<TRowRef> pos = vonAufbau(bid);
        const QString title = FormatText(Q("Fensteraufbau: %s  "), {FmtArg(S(b, "Bauteilname"))});
        const QString suffix = uid + QLatin1Char('_') + QString::number(bid);
        bool marke = false;
        TSpalten s1;
        s1.Add(Q("Typ"), Q("-"), 2.2, 0, false);
        s1.Add(Q("Einheit"), Q("-"), 1.8, 0, false);
        s1.Add(Q("Nutzungsdauer"), Q("a"), 2.4, 0, false);
        s1.Add(Q("Zyklen"), Q("-"), 1.8, 0, false);
        for (const TRowRef& p : pos) {
            // A position whose process is not in the catalogue is passed over. The two tables
            // below and the module tables repeat this test, which keeps the lines of one build-up
            // matching across them; a change here has to be made in all of them.
            const TRowRef* pr = prozesse.Find(S(p, "GUID"));
            if (!pr)
                continue;
            QString name = Label(*pr);
            if (bestandMarke && p.Value(Q("ExistingLayer")).toBool()) {
                name += QLatin1Char('*');
                marke = true;
            }
            const int r = z.AddRow(name);
            const TRowRef* t = typen.Find(S(p, "Typ"));
            z.Set(r, 0, t ? S(*t, "Bezeichnung") : Q("unbekannt"));
            z.Set(r, 1, S(*pr, "Einheit"));
            // Service life and cycles follow the same rule as for the layers: an unset life counts
            // as 50 years and gives 0 cycles, 30 years give 1.
            const int nd = Nutzungsdauer(I(p, "ND"));
            z.Set(r, 2, double(nd));
            z.Set(r, 3, double(49 / nd));
        }
        Schreibe(a, Q("falca1") + suffix, QString(), title, QString(), s1, z);
        if (marke)
            a.TFastAddF(7, 0, Q("*) Bauteilschicht ist Bestand im Gebäude und wird bei den Modulen A1-A3 nicht berücksichtigt.\r"), {});
        TSpalten s2;
        s2.Add(Q("Faktor"), Q("-"), 1.8, 3, false);
        s2.Add(Q("Bezugsgröße"), Q("-"), 3.2, 0, false);
        s2.Add(Q("Volumen"), Q("m³/m²"), 1.8, 0, false);
        s2.Add(Q("Masse"), Q("kg/m²"), 2.8, 0, false);
        // Amounts below 0.0001 print as "-" instead of 0.000. The cells therefore hold text, and
        // their columns are declared without a sum.
        auto mengenText = [](double v) { return v < 0.0001 ? Q("-") : Fmt("%.3n", v); };
        for (const TRowRef& p : pos) {
            const TRowRef* pr = prozesse.Find(S(p, "GUID"));
            if (!pr)
                continue;
            const int r = z.AddRow(Label(*pr));
            const TRowRef* t = typen.Find(S(p, "Typ"));
            z.Set(r, 0, F(p, "Faktor"));
            // A nonzero MassCalculationMode takes the type's AbsBezug text, 0 its Bezug text. The
            // type has to be found for either, which is why the null test comes first.
            z.Set(r, 1, !t ? Q("unbekannt") : I(p, "MassCalculationMode") != 0 ? S(*t, "AbsBezug") : S(*t, "Bezug"));
            z.Set(r, 2, mengenText(F(p, "Volume")));
            z.Set(r, 3, mengenText(F(p, "Mass")));
        }
        Schreibe(a, Q("falca2") + suffix, QString(), title, QString(), s2, z);
        for (const bool gwp : {true, false}) {
            TSpalten s;
            s.Module(gwp, gwp ? Q("kg/m²") : Q("kWh/m²"), 2);
            for (const TRowRef& p : pos) {
                const TRowRef* pr = prozesse.Find(S(p, "GUID"));
                if (!pr)
                    continue;
                const int r = z.AddRow(Label(*pr));
                double sum = 0;
                for (int m = 0; m < 5; ++m) {
                    const double v = F(p, gwp ? kGWP[m] : kPENRT[m]);
                    z.Set(r, m, v);
                    // Index 4 is module D, which is printed in its own column and kept out of the
                    // sum.
                    if (m < 4)
                        sum += v;
                }
                z.Set(r, 5, sum);
            }
            Schreibe(a, (gwp ? Q("fflcagwp") : Q("fflcapenrt")) + uid, QString(),
                     gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Baustoff"), s, z);
        }
        a.TFastAddF(7, 0, Q("Die Werte der beiden vorstehenden Tabellen beziehen sich jeweils auf die Fensterfläche.\r"), {});
    }
    a.IncGauge(step);
    a.TAddX();
    Heading(a, "Zusammenstellung GWP und Q|Dp|D,|Dn|De der Fenster\r");
    for (const bool gwp : {true, false}) {
        TSpalten s;
        s.Add(Q("Fläche"), Q("m²"), 1.6, 2, false);
        s.Add(Q("Anzahl"), Q("-"), 1.6, 0, false);
        s.Module(gwp, gwp ? Q("kg") : Q("kWh"), 0);
        for (const TRowRef& f : fensterZeilen) {
            const qint64 bid = f.Value(Q("AufbauID")).toLongLong();
            // A window that refers to an unknown build-up is skipped, and an inactive build-up
            // table skips them all. The row is taken from the store by its ID, independent of the
            // loop over the build-ups above.
            const TRowId bRow = aufbauten.Active() ? aufbauten.Lookup(Q("ID"), {bid}) : NoRow;
            if (bRow == NoRow)
                continue;
            const TRowRef b = aufbauten.Store().RowRef(bRow);
            const double n = I(f, "Faktor");
            double area = F(f, "Flaeche");
            if (gwp && f.Value(Q("UseStandardUw")).toBool() && I(b, "CalcFlaechenType") == 2)
                area = F(b, "Flaeche");
            std::array<double, 5> m{};
            // The position values are per m² of window, so each is multiplied by the count and the
            // area and then added up: 20 kg/m² for 3 windows of 1.5 m² gives 90 kg.
            for (const TRowRef& p : vonAufbau(bid))
                for (int i = 0; i < 5; ++i)
                    m[std::size_t(i)] += F(p, gwp ? kGWP[i] : kPENRT[i]) * n * area;
            const int r = z.AddRow(S(f, "Bauteilname"));
            z.Set(r, 0, area);
            z.Set(r, 1, n);
            for (int i = 0; i < 5; ++i)
                z.Set(r, 2 + i, m[std::size_t(i)]);
            z.Set(r, 7, m[0] + m[1] + m[2] + m[3]);
        }
        Schreibe(a, (gwp ? Q("bflcagwp") : Q("bflcapenrt")) + uid, QString(),
                 gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Fenster"), s, z);
        a.IncGauge(step);
    }
    (void)q;
}

// Project totals, positions, module sums, refrigerants and energy carriers.
void WriteGesamtprojekt(TfrmAusgabe& a, const TLCABerichtQuellen& q, int v, qint64 id, TKatalog& prozesse, TKatalog& typen)
{
    const QString uid = QString::number(id);
    const int step = 10000 / std::max(1, a.BGaugeInc);
    const TLCADaten& lca = LCA(a, v);
    TLCAZeilen z;
    QVector<TRowRef> materials = AlleZeilen(a.Tabelle(Q("QNGMaterials")));
    // The sorted copy serves the first pair of tables. The position tables further down walk the
    // unsorted list and so keep the order of the material table.
    auto byCode = materials;
    std::stable_sort(byCode.begin(), byCode.end(), [](const TRowRef& x, const TRowRef& y) { return S(x, "Code") < S(y, "Code"); });

    a.InsertPageBreak();
    Heading(a, "Zusammenstellung GWP und Q|Dp|D,|Dn|De Bauteile und Fenster Gesamtprojekt\r");
    for (const bool gwp : {true, false}) {
        TSpalten s;
        s.Add(Q("Volumen"), Q("m³"), 1.6, 2, false);
        s.Add(Q("Masse"), Q("kg"), 1.6, 0, false);
        s.Module(gwp, gwp ? Q("kg") : Q("kWh"), 0);
        for (const TRowRef& m : byCode) {
            const int typ = I(m, "Typ");
            // Types 1 to 29 are the materials of elements and windows. Types 30 to 50 without 40
            // go into the position tables below, and 99 marks the energy carriers, so a new type
            // number has to fit one of these filters to be printed.
            if (!(typ == 1 || (typ >= 2 && typ < 30)))
                continue;
            const TRowRef* pr = prozesse.Find(S(m, "UUID"));
            if (!pr)
                continue;
            // Material rows of the same process are merged: 100 kg and 50 kg under one label
            // appear as a single line of 150 kg. This is why the values are written with Add and
            // not with Set, which would keep the last row alone.
            const int r = z.FindOrAddLCARow(Label(*pr));
            z.Add(r, 0, F(m, "Volume"));
            z.Add(r, 1, F(m, "Mass"));
            double sum = 0;
            for (int i = 0; i < 5; ++i) {
                const double x = F(m, gwp ? kGWP[i] : kPENRT[i]);
                z.Add(r, 2 + i, x);
                if (i < 4)
                    sum += x;
            }
            z.Add(r, 7, sum);
        }
        Schreibe(a, (gwp ? Q("lcaqnggwp") : Q("lcaqngpenrt")) + uid, QString(),
                 gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Baustoff"), s, z);
        a.IncGauge(step);
    }

    // Further components and positions.
    a.TAddX();
    Heading(a, "Zusammenstellung GWP und Q|Dp|D,|Dn|De weiterer Komponenten und Positionen\r");
    const QVector<TRowRef> positionen = AlleZeilen(a.Tabelle(Q("QNGPositions")));
    {
        TSpalten s;
        s.Add(Q("Typ"), Q("-"), 2.8, 0, false);
        s.Add(Q("Einheit"), Q("-"), 1.8, 0, false);
        s.Add(Q("Menge"), Q("-"), 1.8, 2, false);
        s.Add(Q("Nutzungsdauer"), Q("a"), 2.4, 0, false);
        s.Add(Q("Zyklen"), Q("-"), 1.8, 0, false);
        bool pv = false;
        for (const TRowRef& p : positionen) {
            const int typ = I(p, "Typ");
            // Type 40 marks refrigerants, which have their own table with module B1 further down.
            // Types above 50, such as the energy carriers with 99, are no components.
            if (typ > 50 || typ == 40)
                continue;
            const int nd = Nutzungsdauer(I(p, "ND"));
            // Service life and cycles come from the enclosing position, so the two lines of a lift
            // show the same values.
            auto zeile = [&](const QString& name, const QString& typText, const QString& einheit, double menge) {
                const int r = z.AddRow(name);
                z.Set(r, 0, typText);
                z.Set(r, 1, einheit);
                z.Set(r, 2, menge);
                z.Set(r, 3, double(nd));
                z.Set(r, 4, double(49 / nd));
            };
            if (typ == 39) {
                // A lift is priced by its base component and its storeys, catalogue or not.
                zeile(S(p, "Bezeichnung") + Q(" (Grundkomponente)"), Q("Aufzüge"), Q("Stück"), F(p, "Faktor"));
                // The storeys are multiplied by the number of lifts: 2 lifts with 4 storeys each
                // give 2 pieces for the base component and 8 for the storeys.
                zeile(S(p, "Bezeichnung") + Q(" (Stockwerke)"), Q("Aufzüge"), Q("Stück"), I(p, "ElevatorStoreys") * F(p, "Faktor"));
                continue;
            }
            if (!prozesse.Find(S(p, "GUID")))
                continue;
            const TRowRef* t = typen.Find(QString::number(typ));
            QString typText = t ? S(*t, "Bezeichnung") : Q("unbekannt");
            // Type 36 is photovoltaics. The star refers to the note below the table, which states
            // the own-use share, and the flag prints that note once however many such positions
            // there are.
            if (typ == 36) {
                typText += QLatin1Char('*');
                pv = true;
            }
            zeile(S(p, "Bezeichnung"), typText, S(p, "Einheit"), F(p, "Faktor"));
        }
        Schreibe(a, Q("lcaqngpos") + uid, QString(), Q("Übersicht Einzelprozesse"), QString(), s, z);
        a.IncGauge(step);
        if (pv)
            a.TFastAddF(7, 0, Q("*) Der Prozess \"Fotovoltaik\" wird anteilig zum Eigennutzungsanteil des erzeugten PV-Stroms (%.1f %%) angerechnet.\r"),
                        {FmtArg(double(lca.fPVRatio) * 100)});
    }
    for (const bool gwp : {true, false}) {
        TSpalten s;
        s.Add(Q("Volumen"), Q("m³"), 1.6, 2, false);
        s.Add(Q("Masse"), Q("kg"), 1.6, 0, false);
        s.Module(gwp, gwp ? Q("kg") : Q("kWh"), 0);
        for (const TRowRef& m : materials) {
            const int typ = I(m, "Typ");
            // Leaves the types of the component list that are neither refrigerants nor materials
            // of the first tables. Here each row keeps its own line, since AddRow does not merge
            // equal labels.
            if (typ < 30 || typ > 50 || typ == 40)
                continue;
            const TRowRef* pr = prozesse.Find(S(m, "UUID"));
            if (!pr)
                continue;
            // Photovoltaics counts by the share of its electricity used in the building: a volume
            // of 2 m³ and a mass of 1000 kg at a ratio of 0.4 print as 0.8 m³ and 400 kg. Other
            // types keep the full amount.
            const double f = typ == 36 ? double(lca.fPVRatio) : 1.0;
            const int r = z.AddRow(Label(*pr));
            const double vol = F(m, "Volume"), mass = F(m, "Mass");
            // The test looks at the absolute amount, so a negative volume or mass is still printed
            // and only values near zero become "-".
            z.Set(r, 0, std::fabs(vol) < 0.0001 ? Q("-") : Fmt("%.1n", vol * f));
            z.Set(r, 1, std::fabs(mass) < 0.0001 ? Q("-") : Fmt("%.0n", mass * f));
            double sum = 0;
            for (int i = 0; i < 5; ++i) {
                const double x = F(m, gwp ? kGWP[i] : kPENRT[i]);
                z.Set(r, 2 + i, x);
                if (i < 4)
                    sum += x;
            }
            z.Set(r, 7, sum);
        }
        Schreibe(a, (gwp ? Q("lcaqnggwppos") : Q("lcaqngpenrtpos")) + uid, QString(),
                 gwp ? Q("Zusammenstellung GWP") : Q("Zusammenstellung Q|Dp|D,|Dn|De"), Q("Position"), s, z);
        a.IncGauge(step);
    }

    // Module sums.
    a.TAddX();
    a.SetTabStops({14.0}, {});
    a.TAddF(Q("summierte Masse aller QNG-Prozesse\t%.0n kg\r"), {FmtArg(double(lca.fBuildingMass))});
    a.TAddF(Q("summierte Masse nachwachsender Rohstoffe aller QNG-Prozesse\t%.0n kg\r"), {FmtArg(double(lca.fRenewableBuildingMass))});
    a.TAddX();
    // The title and the two values of a group stand side by side, so a new module group needs just
    // one more entry. The values are printed as the results hold them, per m² and year.
    const struct {
        const char* title;
        float qpne, gwp;
    } gruppen[] = {
        {"Summe der Module A1-A3 (ohne Sockelbetrag):\r\n", lca.fQpne_A1A3, lca.fGWP_A1A3},
        {"Summe des Moduls B4:\r\n", lca.fQpne_B4, lca.fGWP_B4},
        {"Summe der Module C3 und C4:\r\n", lca.fQpne_C3C4, lca.fGWP_C3C4},
        {"Summe der Module D1 und D2 (informativ):\r\n", lca.fQpne_D, lca.fGWP_D},
        {"Sockelbetrag:\r", lca.fQpne_Socket, lca.fGWP_Socket},
    };
    for (std::size_t i = 0; i < std::size(gruppen); ++i) {
        a.SetTabStops({14.0}, {});
        a.TAdd(Q(gruppen[i].title));
        a.SetTabStops({14.0}, {});
        a.TAddF(Q("Q|Dp|D,|Dn|De\t%.2n kWh/(m²a)\r"), {FmtArg(double(gruppen[i].qpne))});
        a.SetTabStops({14.0}, {});
        a.TAddF(Q("GWP\t%.2n kg/(m²a)\r"), {FmtArg(double(gruppen[i].gwp))});
        // Blank lines go between the groups, not after the last one, because the next section adds
        // its own spacing.
        if (i + 1 < std::size(gruppen))
            a.TAddX();
    }

    // Refrigerants (module B1).
    {
        TSpalten s;
        s.Add(Q("Kältemittel"), Q("-"), 1.8, 0, false);
        s.Add(Q("GWP|D1|D0|D0"), Q("kg CO|D2 Äqui./kg"), 2.2, 0, false);
        s.Add(Q("Masse"), Q("kg"), 1.6, 2, false);
        s.Add(Q("Leckagerate"), Q("%"), 2.0, 2, false);
        s.Add(Q("Entsorgungs- rate"), Q("%"), 2.2, 2, false);
        s.Add(Q("Zyklen"), Q("-"), 1.6, 0, false);
        s.Add(Q("GWP B1"), Q("kg"), 1.6, 0, true);
        for (const TRowRef& p : positionen) {
            // Picks exactly the positions that the component list above passes over with typ ==
            // 40.
            if (I(p, "Typ") != 40)
                continue;
            const TRowRef* pr = prozesse.Find(S(p, "GUID"));
            if (!pr)
                continue;
            const int fTyp = I(p, "FTyp");
            const TKaeltemittel k = Kaeltemittel(fTyp);
            // The device kind, not the position type, names the line, and it is also what selects
            // the leakage figures. A kind without an entry in the type catalogue leaves the name
            // empty, though its values are still calculated.
            const TRowRef* t = typen.Find(QString::number(fTyp));
            const double gwp100 = F(*pr, "GWP_A1-A3");
            const double masse = F(p, "Faktor");
            const int r = z.AddRow(t ? S(*t, "Bezeichnung") : QString());
            z.Set(r, 0, S(*pr, "Bezeichnung"));
            z.Set(r, 1, gwp100);
            z.Set(r, 2, masse);
            z.Set(r, 3, k.L * 100);
            z.Set(r, 4, k.E * 100);
            z.Set(r, 5, double(k.Z));
            // Emission is the leakage over 50 years plus the loss at each disposal. Kind 41 gives
            // 0.05 · 50 + 0.49 · 4 = 4.46 charges, so 2 kg of a refrigerant with a GWP of 500
            // yield 4460 kg.
            z.Set(r, 6, gwp100 * (k.L * 50 + k.E * k.Z) * masse);
        }
        // Heading and table depend on at least one known refrigerant, so a building without any
        // shows nothing here. The gauge still advances, which keeps the number of steps the same
        // for every project.
        if (!z.IsEmpty()) {
            a.TAddX();
            Heading(a, "Zusammenstellung GWP der im Gebäude verwendeten F-Gase (Modul B1)\r");
            Schreibe(a, Q("lcaqnggwppos") + uid, QString(), Q("Zusammenstellung GWP F-Gase"), Q("Gerät"), s, z);
        }
        a.IncGauge(step);
    }

    // Photovoltaics: the systems of the life-cycle building, their monthly yields and the balance.
    if (a.Projekt.PResultsData.at(std::size_t(std::clamp(v, 0, VariantCount - 1))).PV_TotalNominalPower > 0.01) {
        // Nominal power in the results means the report owes a photovoltaic section, so a source
        // that cannot deliver it is an error and not an empty chapter. The function set in
        // LCABerichtQuellen throws too when the variant has no life-cycle building.
        if (!q.PV)
            EKernelException::Throw(Q("Rechenkern: Für die PV-Anlagen der Variante liegt kein LCA-Gebäude vor."));
        const TLCAPVDaten pv = q.PV(v);
        // The position in this list is the orientation number. A number outside 0 to 9 falls back
        // to the last entry, "keine", so the index below cannot leave the array.
        static const char* const ausrichtung[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
        static const char* const monate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                             "August", "September", "Oktober", "November", "Dezember"};
        static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        a.TAddX();
        Heading(a, "Berechnung des PV-Ertrages\r");
        a.TAddX();
        a.TAdd(Q("Die Berechnung der PV-Erträge erfolgt mit folgenden Parametern:\r\n"));
        a.TAddX();
        a.SetTabStops({12.0, 15.0}, {});
        for (const TLCAPVAnlage& p : pv.Anlagen) {
            a.TAddB(Q("PV-Anlage \""));
            // Bold is switched on around the name alone and must be switched off again, otherwise
            // the attribute would carry over to what follows. The name is the user's text and is
            // added without being read as a format.
            a.Attr().bold = true;
            a.TAdd2(p.Name);
            a.Attr().bold = false;
            a.TAddB(Q("\"\r"));
            a.TAddF(Q("Modulfläche netto\t%.1n m²\r"), {FmtArg(p.Modulflaeche)});
            // A system without module area prints 0 instead of dividing by zero. 9 kW on 45 m²
            // give 0.200 kW/m².
            a.TAddF(Q("flächenbezogener Peakleistungskoeffizient\t%.3n kW/m²\r"),
                    {FmtArg(p.Modulflaeche > 0 ? p.Peakleistung / p.Modulflaeche : 0.0)});
            a.TAddF(Q("Systemleistungsfaktor\t%.2f\r"), {FmtArg(p.Systemleistungsfaktor)});
            a.TAddF(Q("Anstellwinkel\t%.0f °\r"), {FmtArg(p.Anstellwinkel)});
            a.TAdd(Q("Ausrichtung\t") + Q(ausrichtung[p.Ausrichtung >= 0 && p.Ausrichtung <= 9 ? p.Ausrichtung : 9]) + Q("\r"));
            a.TAddX();
            TSpalten s;
            s.Add(Q("Anzahl Tage"), Q("-"), 2.5, 0, false);
            s.Add(Q("I|Ds|Do|Dl"), Q("W/m²"), 2.5, 0, false);
            s.Add(Q("E|Ds|Do|Dl"), Q("kWh/m²"), 2.5, 1, true);
            s.Add(Q("Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV"), Q("kWh/a"), 2.5, 0, true);
            for (int m = 0; m < 12; ++m) {
                const int r = z.AddRow(Q(monate[m]));
                z.Set(r, 0, double(tage[m]));
                // Turns the month's irradiation back into a mean power: 74.4 kWh/m² in a month of
                // 31 days give 74.4 · 1000 / 24 / 31 = 100 W/m². It reverses the conversion in
                // LCAPVDatenAus, so the day counts of both have to agree.
                z.Set(r, 1, p.Einstrahlung[std::size_t(m)] * 1000 / 24 / tage[m]);
                z.Set(r, 2, p.Einstrahlung[std::size_t(m)]);
                z.Set(r, 3, p.Ertrag[std::size_t(m)]);
            }
            // The name goes into the title as it is: it is no format.
            Schreibe(a, Q("lcapv_pv12_") + uid, QString(), Q("PV-Erträge \"") + p.Name + QLatin1Char('"'), QString(), s, z);
            a.TAddX();
        }
        a.SetTabStops({12.0, 15.0}, {});
        if (pv.Batterie) {
            a.TAddB(Q("PV-Akku\""));
            a.Attr().bold = true;
            a.TAdd2(pv.Batterie->Name);
            a.Attr().bold = false;
            a.TAddB(Q("\"\r"));
            a.TAddF(Q("Kapazität netto\t%.1n kWh\r"), {FmtArg(pv.Batterie->Kapazitaet)});
            a.TAddF(Q("Wirkungsgrad\t%.2n\r"), {FmtArg(pv.Batterie->Wirkungsgrad)});
            a.TAddF(Q("max. Entladetiefe\t%.2n\r"), {FmtArg(pv.Batterie->Entladetiefe)});
            a.TAddF(Q("Entladezeit\t%.1n h\r"), {FmtArg(pv.Batterie->Entladezeit)});
            a.TAddX();
        }
        // Percentages refer to the annual production; without production they are 0 and nothing is
        // divided by zero. 3000 of 8000 kWh print as 37.5 %.
        auto prozent = [&pv](double x) { return pv.Produktion > 0 ? x / pv.Produktion * 100 : 0.0; };
        a.TAddB(Q("Berechnung der PV-Bilanz:\r"));
        a.TAddF(Q("Indikator für die Dimensionierung der Batterie c|DQ\t%.3f\r"), {FmtArg(pv.IndikatorBatterie)});
        a.TAddF(Q("Indikator für die Dimensionierung der PV |Sg|DQ\t%.3f\r"), {FmtArg(pv.IndikatorPV)});
        a.TAddF(Q("Korrekturfaktor für Batteriespeicher f|DB|Da|Dt|Dt\t%.3f\r"), {FmtArg(pv.fBatt)});
        a.TAddF(Q("Korrekturfaktor für Wärmepumpen f|DH|DP\t%.3f\r"), {FmtArg(pv.fHP)});
        a.TAddF(Q("Korrekturfaktor für Durchlauferhitzer f|DD|DL|DE\t%.3f\r"), {FmtArg(pv.fDLE)});
        a.TAddF(Q("Korrekturfaktor für el. Warmwasserspeicher f|DE|DS|DP\t%.3f\r"), {FmtArg(pv.fESP)});
        a.TAddF(Q("Verluste PV-Akku Q|DB|Da|Dt|Dt|D,|Dl|Do|Ds|Ds|D,|Da\t%.0n kWh/a\r"), {FmtArg(pv.VerlusteBatterie)});
        a.TAddF(Q("Stromproduktion PV gesamt Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV|D,|Da\t%.0n kWh/a\t(100,0 %%)\r"), {FmtArg(pv.Produktion)});
        a.TAddF(Q("Eigenanteil PV Q|Df|D,|Dn|Du|Dt|Dz|D,|DP|DV|D,|Da\t%.0n kWh/a\t(%.1f %%)\r"),
                {FmtArg(pv.Eigennutzung), FmtArg(prozent(pv.Eigennutzung))});
        a.TAddF(Q("Exportierte Energiemenge (Modul D2) Q|Df|D,|Do|Du|Dt|D,|DP|DV|D,|Da\t%.0n kWh/a\t(%.1f %%)\r"),
                {FmtArg(pv.Export), FmtArg(prozent(pv.Export))});
        a.TAddX();
        TSpalten s;
        for (const char* c : {"Q|De|Dl|D,|DT|DG|DA", "Q|De|Dl|D,|Db", "Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV",
                              "Q|Df|D,|Dn|Du|Dt|Dz|D,|DP|DV|D,|Do|DB", "Q|Df|D,|Do|Du|Dt|D,|DP|DV"})
            s.Add(Q(c), Q("kWh/a"), 2.5, 0, true);
        for (int m = 0; m < 12; ++m) {
            const std::size_t i = std::size_t(m);
            const int r = z.AddRow(Q(monate[m]));
            z.Set(r, 0, pv.MonatStrombedarf[i] - pv.MonatNutzerstrom[i]);
            z.Set(r, 1, pv.MonatNutzerstrom[i]);
            z.Set(r, 2, pv.MonatProduktion[i]);
            z.Set(r, 3, pv.MonatEigennutzung[i]);
            z.Set(r, 4, pv.MonatExport[i]);
        }
        Schreibe(a, Q("lcapv") + uid, QString(), Q("Bilanz der PV-Erträge"), QString(), s, z);
    }

    // Energy carriers of modules B6.1 to B6.3.
    a.TAddX();
    Heading(a, "Zusammenstellung Energieträger Modul B6.1 - B6.3\r");
    {
        // The carrier catalogue acts as a filter as well: a carrier whose UUID it does not contain
        // is not listed.
        const TKatalog etr(Katalog(q, &TReferenzTabellen::QNGETRTabelle), "GUID");
        QVector<TRowRef> traeger;
        for (const TRowRef& m : materials)
            if (I(m, "Typ") == 99)
                traeger << m;
        // Sorted by name, unlike the materials, which are sorted by code. Carriers of equal name
        // keep their table order.
        std::stable_sort(traeger.begin(), traeger.end(),
                         [](const TRowRef& x, const TRowRef& y) { return S(x, "Bezeichnung") < S(y, "Bezeichnung"); });
        TSpalten s;
        s.Add(Q("Q|Df"), Q("kWh/a"), 2.0, 0, false);
        s.Add(Q("Q|Dp|D,|Dn|De"), Q("kWh/a"), 2.0, 1, true);
        s.Add(Q("GWP"), Q("kg/a"), 2.0, 1, true);
        bool fernwaerme = false;
        double fwPenrt = 0, fwGwp = 0;
        for (const TRowRef& m : traeger) {
            const TRowRef* e = etr.Find(S(m, "UUID"));
            if (!e)
                continue;
            const int r = z.AddRow(S(m, "Bezeichnung"));
            z.Set(r, 0, F(m, "Mass"));
            z.Set(r, 1, F(m, "PENRT_B6"));
            z.Set(r, 2, F(m, "GWP_B6"));
            // The catalogue ID, not the printed name, identifies district heating, so a carrier
            // the user has renamed is still recognised. It triggers the sentence on certified
            // values below the table.
            if (I(*e, "ID") == 114) {
                // The certified values of the reported variant's row.
                TMemTable& vt = a.Tabelle(Q("VariantenTabelle"));
                const TRowId vr = vt.Active() ? vt.Lookup(Q("Nr"), {v}) : NoRow;
                if (vr != NoRow) {
                    const TRowRef row = vt.Store().RowRef(vr);
                    // Dividing by 3.6 turns MJ into kWh, to match the unit kWh/kWh of the sentence
                    // below: a stored 1.8 prints as 0.5000. The GWP value is taken as it is.
                    fwPenrt = F(row, "LCAFWPENRT") / 3.6;
                    fwGwp = F(row, "LCAFWGWP");
                }
                fernwaerme = true;
            }
        }
        Schreibe(a, Q("lcaetr") + uid, QString(), Q("Zusammenstellung Energieträger"), Q("Energieträger"), s, z);
        if (fernwaerme) {
            a.TAddX();
            a.TAddF(Q("Für die Fernwärme werden zertifizierte Werte nach FW 309 Teil 6 mit Q|Dp|D,|Dn|De = %.4f kWh/kWh und GWP = %.4f kg/kWh angesetzt.\r\n"),
                    {FmtArg(fwPenrt), FmtArg(fwGwp)});
        }
        a.IncGauge(step);
    }
}

// Takes the column before the row, like MoveToCell. Bold text is passed as an argument to "%s", so
// a percent sign in it is not read as a format, and it starts with a paragraph break.
void Zelle(TfrmAusgabe& a, int col, int row, const QString& text, bool bold = false)
{
    a.MoveToCell(col, row);
    if (bold)
        a.TFastAddF(9, afsBold, Q("\r%s"), {FmtArg(text)});
    else
        a.TAdd2(text);
}

} // namespace

// The tolerance keeps a sum that equals the limit from failing through rounding: 24.000005 against
// 24 is met, 24.001 is not. The summary takes its verdicts from here, so both indicators are
// judged by the same rule.
bool LCAAnforderungEingehalten(double summe, double anforderung) { return summe <= anforderung + 0.00001; }

// Tests the calculation basis first and the life-cycle option second; the first failure decides
// the message, and an empty result means the form may be written. The building kind changes the
// wording alone, not the condition. The flag beside the text is true for a wrong basis and false
// for the option that is switched off.
TLCAVerweigerung LCAFormularVerweigerung(const TProjektDokument& doc, const QString& titel, const QString& titelAus,
                                         bool nichtwohngebaeude)
{
    const int law = doc.Optionen.GEGMode;
    // The calculation mode of the project page (6: the funding programme's proof).
    int modus = 0;
    // Without an active project table or a row in it modus stays 0, and the form is refused like
    // any other calculation mode than 6.
    if (doc.PTabellen && doc.PTabellen->ProjektTabelle.Active()) {
        const auto rows = doc.PTabellen->ProjektTabelle.Rows(rsAllRows);
        if (!rows.isEmpty())
            modus = I(rows.first(), "Modus");
    }
    if (law < 4 || law > 6 || modus != 6)
        return {nichtwohngebaeude
                    ? Q("Formular \"%1\" ist nur für eine Berechnung nach GEG 2023/24 oder GModG möglich.").arg(titel)
                    : Q("Formular \"%1\" ist nur für eine BEG-Berechnung nach GEG 2023/24 oder GModG möglich.").arg(titel),
                true};
    if (!doc.Optionen.QNG_LCA)
        return {Q("Formular \"%1\": Berechnung mit LCA wurde in den Einstellungen nicht aktiviert.").arg(titelAus), false};
    return {};
}

// Reads the photovoltaic systems, the first battery and the balance out of a building. Produced
// and credited amounts come from its stored results, so it has to be calculated beforehand; the
// yield of each system is worked out here from the climate.
TLCAPVDaten LCAPVDatenAus(k18599::DIN18599Building& building)
{
    using namespace k18599;
    TLCAPVDaten out;
    if (const BuildingSystems* systems = building.GetSystems())
        for (const auto& g : systems->Electricity.List) {
            if (const auto* pv = dynamic_cast<const PVSystem*>(g.get())) {
                const CoP10ClimaticZone* climate = building.GetClimaticZone();
                // The yield needs the climate, so its absence stops the report with the name of
                // the system concerned instead of printing zeros.
                if (!climate)
                    throw KernelError("Für den Ertrag der PV-Anlage \"" + pv->Name() + "\" fehlt das Klima.");
                const MonthSeries yield = PVYield(*pv, *climate);
                TLCAPVAnlage p;
                p.Name = QString::fromStdString(pv->Name());
                p.Modulflaeche = pv->ModuleArea;
                p.Peakleistung = pv->NominalPeakPower();
                p.Systemleistungsfaktor = pv->PerformanceFactor;
                p.Anstellwinkel = pv->Tilt;
                p.Ausrichtung = pv->Orientation;
                for (int m = 0; m < MonthCount; ++m) {
                    // The irradiance is a monthly mean in W/m². Days times 24 hours divided by
                    // 1000 turns it into kWh/m²: 100 W/m² over 31 days give 74.4 kWh/m².
                    const std::size_t i = std::size_t(m);
                    // The month's irradiation on the module plane, as the yield takes it.
                    p.Einstrahlung[i] = double(Irradiance(*climate, pv->Orientation, pv->Tilt, m)) * DaysOfMonth[i] * 24.0 / 1000.0;
                    p.Ertrag[i] = yield[i];
                }
                out.Anlagen.push_back(std::move(p));
            } else if (const auto* battery = dynamic_cast<const Battery*>(g.get()); battery && !out.Batterie) {
                // Reached only while out.Batterie is still empty, so the first battery in the list
                // is kept and later ones are passed over.
                TLCAPVBatterie b;
                b.Name = QString::fromStdString(battery->Name());
                b.Kapazitaet = battery->StorageCapacity.Get();
                out.Batterie = b;
            }
        }
    EnergyResults& energy = building.Results().Energy;
    const MonthlyValues& produced = energy.GetProducedTotal().Photovoltaic();
    const MonthlyValues& credited = energy.GetProducedCredited().Photovoltaic();
    // The carrier holds the electricity drawn after the PV credit; the demand is both together.
    EnergyCarrierResult* electricity = energy.GetEnergyCarrier(building.GetSettings().ElectricityEnergySourceID());
    for (int m = 0; m < MonthCount; ++m) {
        const std::size_t i = std::size_t(m);
        out.MonatProduktion[i] = produced.Month(m);
        out.MonatEigennutzung[i] = credited.Month(m);
        // What is produced but not credited is exported: 400 kWh produced and 150 kWh credited
        // leave 250 kWh. The lower bound keeps a credit slightly above the production from giving
        // a negative export.
        out.MonatExport[i] = std::max(0.0, double(produced.Month(m)) - credited.Month(m));
        // 200 kWh drawn and 150 kWh credited make a demand of 350 kWh. Without an electricity
        // carrier in the results the demand is the credited amount alone.
        out.MonatStrombedarf[i] = (electricity ? double(electricity->GetTotals().Total().Month(m)) : 0.0) + credited.Month(m);
    }
    out.Produktion = produced.Annual();
    out.Eigennutzung = credited.Annual();
    // Taken from the annual totals, not from the months. If a month was held at 0 above, the
    // twelve monthly exports can therefore add up to more than this figure.
    out.Export = std::max(0.0, out.Produktion - out.Eigennutzung);
    return out;
}

// The returned sources own nothing. The catalogues, the material table and the document are kept
// as plain pointers, so all three must outlive the object and every call of its functions.
TLCABerichtQuellen LCABerichtQuellen(TProjektDokument& doc, const TReferenzTabellen* kataloge, TMemTable* materialien)
{
    TLCABerichtQuellen q;
    q.Kataloge = kataloge;
    q.Materialien = materialien;
    TProjektDokument* d = &doc;
    // The building is looked up at each call and not when the sources are set up, so the report
    // sees the calculation as it stands when the section is written. No navigator or no building
    // gives null.
    auto gebaeude = [d](int v) -> std::shared_ptr<k18599::DIN18599Building> {
        const ICalcNavigator* calc = d->CalcNavigator();
        return calc ? calc->LCABuilding(v) : nullptr;
    };
    // Without a building or reference results this returns two zeros and the requirement text goes
    // on, whereas the photovoltaic source below throws in that case. The order of the pair
    // matters: WriteLCARequirementNWG unpacks it by position.
    q.ReferenzPV = [gebaeude](int v) -> std::pair<double, double> {
        if (const auto b = gebaeude(v))
            if (const auto& ref = b->Results().Law.LCAReference)
                return {ref->P, ref->W};
        return {0, 0};
    };
    q.PV = [gebaeude](int v) {
        const auto b = gebaeude(v);
        if (!b)
            EKernelException::Throw(Q("Rechenkern: Für die PV-Anlagen der Variante liegt kein LCA-Gebäude vor."));
        return LCAPVDatenAus(*b);
    };
    return q;
}

// Builds the process and type catalogues once and lends them to the three sections, which hold
// pointers to their rows while writing. The sections run from elements to windows to the whole
// project.
void WriteLCAMaterialBalance(TfrmAusgabe& a, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID)
{
    TKatalog prozesse(Katalog(q, &TReferenzTabellen::QNGMaterialTabelle), "GUID");
    TKatalog typen(Katalog(q, &TReferenzTabellen::QNGTypesTabelle), "Typ");
    a.TAddB(Q("Die nachfolgenden Berechnungen und Zusammenstellungen erfolgen nach den Regeln des QNG und BEG 2023.\r"));
    a.TAddB(Q("Es wird hierbei die für das BEG verbindlich vorgegebene Material- und Gerätetabelle berücksichtigt.\r\r"));
    a.TAdd(Q("Die Werte der Modulgruppe D werden informativ ausgegeben, aber in der Summe nicht berücksichtigt.\r\r"));
    a.TAdd(Q("(QNG Stand Siegeldokumente vom 19.07.24; Rechenwerttabelle Version 1.3 vom 27.03.24)\r\r\r"));
    // Existing layers are marked outside the new-building funding proof only.
    int modus = 0;
    // Without a project row modus stays 0, which is not the funding mode, so existing layers are
    // then marked.
    if (a.Projekt.PTabellen && a.Projekt.PTabellen->ProjektTabelle.Active()) {
        const auto rows = a.Projekt.PTabellen->ProjektTabelle.Rows(rsAllRows);
        if (!rows.isEmpty())
            modus = I(rows.first(), "Modus");
    }
    const bool bestandMarke = !(modus == 6 && !a.Projekt.Optionen.Aenderung);
    WriteBauteile(a, q, aUniqueID, prozesse, bestandMarke);
    WriteFenster(a, q, aUniqueID, prozesse, typen, bestandMarke);
    WriteGesamtprojekt(a, q, aVariante, aUniqueID, prozesse, typen);
}

// Fills a prepared table by fixed column and row numbers: column 1 holds the primary energy,
// column 2 the GWP. A change to the rows of the fragment has to be followed in every call below.
// The limits and verdicts close the table.
void WriteLCASummary(TfrmAusgabe& a, const TLCABerichtQuellen&, int aVariante, qint64 aUniqueID)
{
    const TLCADaten& l = LCA(a, aVariante);
    const bool nwg = a.Projekt.PrjMode == prjNWG;
    a.TAddB(FormatText(Q("Die zugrundegelegte Gesamtnutzungsdauer des Gebäudes wird gemäß QNG mit 50 a angesetzt. Die Bezugsfläche beträgt NRF = %.1n m²\r\r"),
                       {FmtArg(double(l.fNRF))}));
    if (nwg)
        a.TAdd(FormatText(Q("Die Sockelbeträge für Anlagenteile nach QNG Anlage 3.2.1.1. Tabellen 7.1 bis 7.3 werden für die Klasse K%d des Gebäudes bestimmt.\r\r"),
                          {FmtArg(int(l.iQNGClass))}));
    // The fragment has to be inserted before the move, because all cell positions below belong to
    // its table. The name with the report ID distinguishes the table from that of another block.
    a.InsertFragment(Q("lcasum"));
    a.MoveToTable(Q("LCASUMMARYx"), Q("LCASUMMARY_") + QString::number(aUniqueID));
    auto zahl = [&a](int col, int row, double v, bool bold = false) { Zelle(a, col, row, Fmt("%.2n", v), bold); };
    // This building-related total of row 2 has to equal the sum of rows 5 to 9, which split the
    // same seven amounts by existing, new, base amount, positions and renewable systems. A further
    // share must therefore be added both here and in one of those rows.
    const double qAll = double(l.fQpne_Construction_New) + l.fQpne_Construction_Exist + l.fQpne_Fenestration_New
                        + l.fQpne_Fenestration_Exist + l.fQpne_Socket + l.fQpne_Positions + l.fQpne_PositionRegEnergy;
    const double gAll = double(l.fGWP_Construction_New) + l.fGWP_Construction_Exist + l.fGWP_Fenestration_New
                        + l.fGWP_Fenestration_Exist + l.fGWP_Socket + l.fGWP_Positions + l.fGWP_PositionRegEnergy;
    zahl(1, 2, qAll, true);
    zahl(2, 2, gAll, true);
    zahl(1, 5, double(l.fQpne_Construction_Exist) + l.fQpne_Fenestration_Exist);
    zahl(2, 5, double(l.fGWP_Construction_Exist) + l.fGWP_Fenestration_Exist);
    zahl(1, 6, double(l.fQpne_Construction_New) + l.fQpne_Fenestration_New);
    zahl(2, 6, double(l.fGWP_Construction_New) + l.fGWP_Fenestration_New);
    zahl(1, 7, l.fQpne_Socket);
    zahl(2, 7, l.fGWP_Socket);
    zahl(1, 8, l.fQpne_Positions);
    zahl(2, 8, l.fGWP_Positions);
    zahl(1, 9, l.fQpne_PositionRegEnergy);
    zahl(2, 9, l.fGWP_PositionRegEnergy);
    // Row 11 is the total for operation, and rows 14 to 18 list its parts. Module B1 has a GWP and
    // no primary energy, so it enters the second line alone and row 14 stays empty in column 1.
    zahl(1, 11, double(l.fQpne_B61) + l.fQpne_B62 + l.fQpne_B63 + l.fQpne_UsedRegEnergy, true);
    zahl(2, 11, double(l.fGWP_B1) + l.fGWP_B61 + l.fGWP_B62 + l.fGWP_B63 + l.fGWP_UsedRegEnergy, true);
    zahl(2, 14, l.fGWP_B1);
    zahl(1, 15, l.fQpne_B61);
    zahl(2, 15, l.fGWP_B61);
    if (nwg) {
        zahl(1, 16, l.fQpne_B62);
        zahl(2, 16, l.fGWP_B62);
    } else {
        Zelle(a, 1, 16, Q("--"));
        Zelle(a, 2, 16, Q("--"));
    }
    zahl(1, 17, l.fQpne_B63);
    zahl(2, 17, l.fGWP_B63);
    zahl(1, 18, l.fQpne_UsedRegEnergy);
    zahl(2, 18, l.fGWP_UsedRegEnergy);
    // The overall sum is taken from the results and not added up from rows 2 and 11. It is also
    // the figure that the verdicts in row 23 judge, so print and verdict cannot differ.
    zahl(1, 20, l.fQpne_Sum, true);
    zahl(2, 20, l.fGWP_Sum, true);

    // Stays 0 without a row in the second project table. A residential building then gets the
    // title "Klimafreundlicher Neubau", a non-residential one QNG PLUS, which it gets for every
    // mode other than 2.
    int modus = 0;
    if (a.Projekt.PTabellen) {
        TMemTable& p2 = a.Projekt.PTabellen->ProjektTabelle2;
        const auto rows = p2.Active() ? p2.Rows(rsAllRows) : QVector<TRowRef>();
        if (!rows.isEmpty())
            modus = I(rows.first(), "QNGModus");
    }
    QString titel;
    if (!nwg)
        titel = modus == 2 ? Q("\nAnforderungswerte QNG PREMIUM")
                : modus == 1 ? Q("\nAnforderungswerte QNG PLUS")
                             : Q("\nAnforderungswerte \"Klimafreundlicher Neubau\" (KfN)");
    else
        titel = (modus == 2 ? Q("\nAnforderungswerte QNG PREMIUM") : Q("\nAnforderungswerte QNG PLUS"))
                + (a.Projekt.Optionen.Aenderung ? Q(" (K)") : Q(" (N)"));
    a.MoveToCell(0, 22);
    a.TAddB(titel);
    auto urteil = [](double sum, double req) {
        // A sum with a figure not computed is judged on nothing: it reads "–" and is listed.
        if (!IsComputed(sum))
            return FormatFloat(sum, 0) + Q(" (nicht beurteilt)");
        return LCAAnforderungEingehalten(sum, req) ? Q("eingehalten") : Q("nicht eingehalten");
    };
    // A primary-energy limit of 0 stands for no requirement, so neither limit nor verdict is
    // printed in that column. The GWP has no such exception and is judged in each case.
    if (l.fRequired_Qpne > 0.00001) {
        zahl(1, 22, l.fRequired_Qpne, true);
        Zelle(a, 1, 23, urteil(l.fQpne_Sum, l.fRequired_Qpne));
    }
    zahl(2, 22, l.fRequired_GWP, true);
    Zelle(a, 2, 23, urteil(l.fGWP_Sum, l.fRequired_GWP));
    a.GotoTableEnd(true);
}

// Prints fixed limits chosen by QNGModus; a mode other than 0, 1 or 2 prints nothing, and a
// project without a row counts as 0. The figures are plain text, while the verdict of the summary
// uses the limits in the results, so a changed limit has to be changed in both places.
void WriteLCARequirementWG(TfrmAusgabe& a, int, qint64)
{
    int modus = 0;
    if (a.Projekt.PTabellen) {
        TMemTable& p2 = a.Projekt.PTabellen->ProjektTabelle2;
        const auto rows = p2.Active() ? p2.Rows(rsAllRows) : QVector<TRowRef>();
        if (!rows.isEmpty())
            modus = I(rows.first(), "QNGModus");
    }
    if (modus == 1) {
        a.TAdd(Q("Anforderungen Wohngebäude QNG PLUS:\r"));
        a.TAdd(Q("GWP <= 24,0 kg/(m²a)\r"));
        a.TAdd(Q("Qp,ne <= 96,0 kWh/(m²a)\r"));
    } else if (modus == 2) {
        a.TAdd(Q("Anforderungen Wohngebäude QNG PREMIUM:\r"));
        a.TAdd(Q("GWP <= 20,0 kg/(m²a)\r"));
        a.TAdd(Q("Qp,ne <= 64,0 kWh/(m²a)\r"));
    } else if (modus == 0) {
        a.TAdd(Q("Anforderungen Wohngebäude \"Klimafreundlicher Neubau\" (KfN):\r"));
        a.TAdd(Q("GWP <= 24,0 kg/(m²a)\r"));
        a.TAdd(Q("Qp,ne keine Anforderungen\r"));
    }
}

// Retraces how the non-residential requirement comes about: the base values by usage, the energy
// demand of the reference building with its photovoltaics, and the resulting limits. The
// intermediate energy amounts are worked out again here, while the limits themselves are read from
// the results.
void WriteLCARequirementNWG(TfrmAusgabe& a, const TLCABerichtQuellen& q, int aVariante, qint64 aUniqueID)
{
    const TLCADaten& l = LCA(a, aVariante);
    const QString uid = QString::number(aUniqueID);
    const bool aenderung = a.Projekt.Optionen.Aenderung;
    a.TAddB(Q("Das Anforderungsniveau für das Gebäude wird gemäß den Regeln des QNG Anhang 3.2.1.2 berechnet.\r\r"));
    if (l.iAmbientLevel == 1 || l.iAmbientLevel == 2)
        a.TAdd(Q("nachzuweisendes Anforderungsniveau: ") + (l.iAmbientLevel == 1 ? Q("Niveau 1\r\r") : Q("Niveau 2\r\r")));
    a.TAdd(Q("Der gebäudebezogene Anforderungswert KG300 + KG400 (ohne PV) wird gemäß QNG Anhang 3.2.1.2 Tabellen 8 und 9 aus den anteiligen Nutzungen bestimmt.\r\r"));
    a.TAddF(Q("Die Bezugsfläche des Gebäudes beträgt NRF = %.1f m².\r"), {FmtArg(double(l.fNRF))});

    // Usage table: the base values of each usage's class, weighted by its share.
    {
        const TKatalog klassen(Katalog(q, &TReferenzTabellen::QNGClassTabelle), "BWZ");
        TMemTable& vt = a.Tabelle(Q("VariantenTabelle"));
        const TRowId vr = vt.Active() ? vt.Lookup(Q("Nr"), {aVariante}) : NoRow;
        TLCAZeilen z;
        TSpalten s;
        s.Add(Q("Klasse"), Q("-"), 1.2, 0, false);
        s.Add(Q("Anteil"), Q("%"), 1.2, 0, false);
        s.Add(Q("GWP A-C"), Q("kg/(m²a)"), 1.6, 1, true);
        s.Add(Q("GWP D1"), Q("kg/(m²a)"), 1.6, 1, true);
        s.Add(Q("Q|Dp|D,|Dn|De A-C"), Q("kWh/(m²a)"), 1.6, 1, true);
        s.Add(Q("Q|Dp|D,|Dn|De D1"), Q("kWh/(m²a)"), 1.6, 1, true);
        // Without a row for the variant the usage table is printed with its headings and no lines.
        if (vr != NoRow) {
            const TRowRef row = vt.Store().RowRef(vr);
            for (int i = 1; i <= 5; ++i) {
                const QString n = Q("LCAUsage%1").arg(i);
                const TRowRef* k = klassen.Find(row.Value(n).toString());
                // The slots may have gaps: an unset usage or one whose code the class catalogue
                // does not know is skipped, and the later ones are still read.
                if (!k || row.Value(n).isNull())
                    continue;
                // Stored in percent and used as a fraction: 60 becomes 0.6, and a base value of
                // 10.0 then contributes 6.0. Since every column is weighted this way, the column
                // sums are the values for the building.
                const double share = row.Value(n + Q("Fraction")).toDouble() / 100;
                const int klasse = I(*k, "Klasse");
                const int r = z.AddRow(S(*k, "BWZ") + QLatin1Char(' ') + S(*k, "Nutzung"));
                z.Set(r, 0, klasse >= 1 && klasse <= 6 ? Q("K%1").arg(klasse) : Q("keine"));
                z.Set(r, 1, share * 100);
                const int level = l.iAmbientLevel;
                z.Set(r, 2, GetBuildingBaseNWG_GWP_AC(level, klasse) * share);
                z.Set(r, 3, GetBuildingBaseNWG_GWP_D(level, klasse) * share);
                z.Set(r, 4, GetBuildingBaseNWG_Qpne_AC(level, klasse) * share);
                z.Set(r, 5, GetBuildingBaseNWG_Qpne_D(level, klasse) * share);
            }
        }
        Schreibe(a, Q("lcareq1_") + uid, QString(), Q("gebäudebezogene Anforderungswerte"), Q("Nutzung"), s, z);
        a.TAddX();
    }

    // The first value is the annual yield of the reference system, the second goes into the demand
    // D below. Without a source both are 0.
    const auto [Y, W] = q.ReferenzPV ? q.ReferenzPV(aVariante) : std::pair<double, double>{0, 0};
    const double R = l.fReduction_Factor;
    // The reduction factor applies to the reference electricity alone; the other parts enter in
    // full. With R = 0.6, 10000 kWh reference electricity, 2000 and 1000 kWh for the B6.2 parts
    // and W = 500 kWh the demand is 9500 kWh.
    const double D = R * l.fFinalEnergy_E_Reference + l.fFinalEnergy_B621 + l.fFinalEnergy_B622 + W;
    const double ratio = l.fPVRatio_Reference;
    a.TAdd(Q("Der betriebsbezogene Anforderungswert B6 wird gemäß QNG Anhang 3.2.1.2 Abschnitt 2.2 bis 2.5 bestimmt.\r\r"));
    a.TAddF(Q("Für die PV-Anlage im Referenzgebäude wurde ein jährlicher Ertrag von %.0f kWh/a und ein Eigennutzungsanteil von %.1f%% berechnet. "),
            {FmtArg(Y), FmtArg(ratio * 100)});
    // An own-use ratio of 0.4 is the uncapped case, and the slightly lower bound keeps a rounded
    // 0.4 from being taken for less. A smaller ratio means the demand D limits the own use, so D
    // is named in the text.
    if (ratio < 0.399999)
        a.TAddF(Q("(Der Eigennutzungsanteil ist durch den Strombedarf B6 im Referenzgebäude von %.0f kWh/a begrenzt.)\r"), {FmtArg(D)});
    else
        a.TAddX();
    a.TAddX();
    a.TAddF(Q("Der gebäudebezogene Anforderungswert für die Anteilige Nutzung einer PV-Anlage wird gemäß QNG Anhang 3.2.1.2 Tabelle 10 aus %.1f%% Eingenverbrauchsanteil (s. o.) und einer rechnerischen Peakleistung von %.1f kW|DP|De|Da|Dk bestimmt.\r"),
            {FmtArg(ratio * 100), FmtArg(double(l.fPV_Peak_NWG))});
    const double ngf = a.Projekt.PResultsData.at(std::size_t(std::clamp(aVariante, 0, VariantCount - 1))).A_NGF_Building;
    // The factors 292 here and 81,4 below are text only; the result after the equals sign is read
    // from the results. If the calculation uses other factors, both lines have to be changed by
    // hand. Example: 0.4 · 10 kW · 292 / 200 m² = 5.84 kWh/(m²a).
    a.TAddF(Q("Q|Dp|D,|Dn|De = %.3f * %.1fkW * 292kWh/(kW*a) / %.1fm² =\t%.2f kWh/(m²a)\r"),
            {FmtArg(ratio), FmtArg(double(l.fPV_Peak_NWG)), FmtArg(ngf), FmtArg(double(l.fRequired_Qpne_PV))});
    a.TAddF(Q("GWP = %.3f * %.1fkW * 81,4kg/(kW*a) / %.1fm² =\t%.2f kg/(m²a)\r"),
            {FmtArg(ratio), FmtArg(double(l.fPV_Peak_NWG)), FmtArg(ngf), FmtArg(double(l.fRequired_GWP_PV))});
    a.TAddX();
    a.TAddF(Q("Die Anforderungswerte aus dem geregelter Energiebedarf Referenzgebäude (Modul B6.1) werden gemäß energetischem Standard \"%s\" mit dem Faktor %.2f abgemindert. (QNG Anhang 3.2.1.2 Tabelle 11)\r"),
            {FmtArg(aenderung ? Q("gehoben für Komplettmodernisierung") : Q("gehoben für Neubau")), FmtArg(R)});

    a.InsertFragment(Q("lcareq2"));
    const double gas = R * l.fFinalEnergy_Gas_Reference;
    auto f0 = [&a](int c, int r, double v) { Zelle(a, c, r, Fmt("%.0f", v)); };
    a.MoveToTable(Q("LCAREQ21x"), Q("LCAREQ21_") + uid);
    f0(2, 3, gas);
    f0(2, 7, gas);
    f0(3, 3, R * l.fFinalEnergy_E_Reference);
    f0(3, 4, l.fFinalEnergy_B621);
    f0(3, 5, l.fFinalEnergy_B622);
    f0(3, 6, W);
    f0(3, 7, D);
    a.GotoTableEnd(true);
    // Own use of the reference system: a ratio of 0.4 and a yield of 8000 kWh give 3200 kWh, which
    // leaves N = 6300 kWh of a demand of 9500 kWh. From here on S is this number and hides the
    // field reader of the same name.
    const double S = ratio * Y;
    const double N = D - S;
    a.MoveToTable(Q("LCAREQ22x"), Q("LCAREQ22_") + uid);
    // The primary-energy factors are divided by 3.6 to give kWh, the GWP factors are applied
    // directly. 3600 kWh of gas print as 3926 kWh and 845 kg.
    const double gasQ = gas * 3.92559015 / 3.6, gasG = gas * 0.23480494;
    // The same rule with the factors for electricity, applied to the remainder N after the
    // photovoltaic credit: 1000 kWh print as 1862 kWh and 532 kg.
    const double nQ = N * 6.702035 / 3.6, nG = N * 0.53203;
    f0(1, 2, gas);
    f0(4, 2, gasQ);
    f0(5, 2, gasG);
    f0(1, 3, S);
    // The own use S is shown with its energy amount only. It carries no primary energy or GWP
    // here, so the totals in row 5 consist of gas and remaining electricity.
    f0(1, 4, N);
    f0(4, 4, nQ);
    f0(5, 4, nG);
    f0(4, 5, gasQ + nQ);
    f0(5, 5, gasG + nG);
    a.GotoTableEnd(true);
    auto f1 = [&a](int c, int r, double v) { Zelle(a, c, r, Fmt("%.1f", v)); };
    a.MoveToTable(Q("LCAREQ23x"), Q("LCAREQ23_") + uid);
    f1(2, 2, l.fRequired_Qpne_AC);
    f1(3, 2, l.fRequired_GWP_AC);
    f1(2, 3, l.fRequired_Qpne_B6);
    f1(3, 3, l.fRequired_GWP_B6);
    f1(1, 4, l.fRequired_Qpne);
    f1(2, 4, l.fRequired_GWP);
    a.GotoTableEnd(true);
}
