#include "roadmap/lca/LCARechnung.h"

#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "envelope/UCorrections.h"
#include "kernel/LCAResults.h"
#include "kernel/Objects.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <cmath>
#include <exception>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

QVariant Wert(const TRowRef& row, const char* name)
{
    const int i = row.FieldIndex(QString::fromLatin1(name));
    return i < 0 ? QVariant() : row.Value(i);
}
double Fl(const TRowRef& row, const char* name)
{
    return Wert(row, name).toDouble();
}
int In(const TRowRef& row, const char* name)
{
    return Wert(row, name).toInt();
}

int Lebensdauer(int nd)
{
    return nd == 0 ? kLCAJahre : nd;
}

double Div(double a, double b)
{
    return std::abs(b) > 1e-12 ? a / b : 0;
}

// Writes values of the named columns into a row when one of them differs from it; the table's
// filter is lifted meanwhile so that every row can be reached. Most runs find the values
// unchanged and write nothing. The columns are resolved once for the many rows of a step.
class TSchreiber {
public:
    TSchreiber(TMemTable& t, std::initializer_list<const char*> names) : m_table(t)
    {
        for (const char* name : names)
            m_fields.push_back(t.FieldIndex(QString::fromLatin1(name)));
    }
    void operator()(const TRowRef& row, std::initializer_list<QVariant> values) const
    {
        bool differs = false;
        auto value = values.begin();
        for (std::size_t i = 0; i < m_fields.size() && !differs; ++i, ++value) {
            const QVariant old = row.Value(m_fields[i]);
            differs = value->typeId() == QMetaType::Double ? std::abs(old.toDouble() - value->toDouble()) > 1e-9
                                                           : old.toString() != value->toString();
        }
        if (differs)
            Write(row.Id(), values);
    }

private:
    void Write(TRowId id, std::initializer_list<QVariant> values) const
    {
        TMemTable& t = m_table;
        // The user's view of the table stays as it was: filter and current row.
        const QString filter = t.FilterText();
        const bool filtered = t.Filtered();
        const TBookmark current = t.GetBookmark();
        t.SetFiltered(false);
        if (t.GotoBookmark(id)) {
            t.Edit();
            auto value = values.begin();
            for (std::size_t i = 0; i < m_fields.size(); ++i, ++value)
                t.Fields(m_fields[i]).SetValue(*value);
            t.Post();
        }
        t.SetFilterText(filter);
        t.SetFiltered(filtered);
        if (t.BookmarkValid(current))
            t.GotoBookmark(current);
    }

    TMemTable& m_table;
    std::vector<int> m_fields;
};

// Table edits of a step are no user edits: no recalculation, no undo snapshot.
class TStilleSchritte {
public:
    explicit TStilleSchritte(TProjektDokument& doc) : m_doc(doc), m_calc(doc.NoCalcFlag), m_undo(doc.NoUndoFlag)
    {
        doc.NoCalcFlag = doc.NoUndoFlag = true;
    }
    ~TStilleSchritte()
    {
        m_doc.NoCalcFlag = m_calc;
        m_doc.NoUndoFlag = m_undo;
    }

private:
    TProjektDokument& m_doc;
    bool m_calc, m_undo;
};

// A step that fails leaves its rows as far as it booked them in the table.
class TFehlerSchreiben {
public:
    TFehlerSchreiben(TLCARechnung& r, int aVar) : m_r(r), m_var(aVar) {}
    ~TFehlerSchreiben()
    {
        if (std::uncaught_exceptions() > m_exceptions)
            try {
                m_r.SchreibeProzessliste(m_var);
            } catch (...) {
                // The step's failure is what the user is told.
            }
    }

private:
    TLCARechnung& m_r;
    int m_var;
    int m_exceptions = std::uncaught_exceptions();
};

}  // namespace

float LCAJeFlaecheUndJahr(double value, double nrf)
{
    return nrf > 0 ? float(value / nrf / kLCAJahre) : 0.0f;
}

TLCARechnung::TLCARechnung(TProjektDokument& doc) : m_doc(doc) {}

void TLCARechnung::LeseKataloge()
{
    const TLCAKataloge k = Kataloge ? Kataloge() : TLCAKataloge{};
    m_prozesse = k.Prozesse ? TQNGProzessKatalog(*k.Prozesse) : TQNGProzessKatalog();
    m_energie = k.Energietraeger ? TQNGEnergieKatalog(*k.Energietraeger) : TQNGEnergieKatalog();
    m_ohneLCA.clear();
    if (k.Baustoffe && k.Baustoffe->Active())
        for (const TRowRef& row : k.Baustoffe->Rows(rsIgnoreFilter)) {
            const QString guid = Wert(row, "GUID").toString().toLower();
            if (!guid.isEmpty() && !m_ohneLCA.contains(guid))
                m_ohneLCA.insert(guid, Wert(row, "NoLCAData").toBool());
        }
    m_katalogeGelesen = true;
}

bool TLCARechnung::Bereit(int aVar)
{
    if (aVar < 0 || aVar >= VariantCount || !m_doc.PrjTabellen[std::size_t(aVar)] || !BuildingLCA ||
        !BuildingLCA(aVar))
        return false;
    if (!m_katalogeGelesen)
        LeseKataloge();
    return true;
}

TLCABuchung TLCARechnung::Buchung(const QString& bauteil) const
{
    // The funding proof of a new building knows no existing layers.
    const bool beg = rechenfelder::I(m_doc.PTabellen->ProjektTabelle, Q("Modus")) == 6 && !m_doc.Optionen.Aenderung;
    return {beg, bauteil};
}

void TLCARechnung::SchreibeProzessliste(int aVar)
{
    if (aVar < 0 || aVar >= VariantCount || !m_doc.PrjTabellen[std::size_t(aVar)])
        return;
    TMemTable& t = m_doc.PrjTabellen[std::size_t(aVar)]->QNGMaterials;
    // A run that booked what the table already holds from the last write leaves it alone.
    TGeschrieben& last = m_geschrieben[std::size_t(aVar)];
    const TLCAProzessListe& liste = m_liste[std::size_t(aVar)];
    if (last.store == &t.Store() && last.generation == t.Store().Generation() && last.liste == liste)
        return;
    WriteLCAProzessListe(t, liste);
    last = {&t.Store(), t.Store().Generation(), liste};
}

std::vector<TLCAProzessZeile>& TLCARechnung::Neu(int aVar, int category)
{
    ClearLCAProcesses(m_doc.PResultsData[std::size_t(aVar)].LCADaten, m_liste[std::size_t(aVar)], category);
    return m_liste[std::size_t(aVar)][std::size_t(category)];
}

const std::vector<TLayerData>& TLCARechnung::Schichten(const QString& memo)
{
    // The build-ups seldom change between two runs; their texts are read once.
    auto it = m_schichten.find(memo);
    if (it == m_schichten.end()) {
        if (m_schichten.size() > 2000)
            m_schichten.clear();
        it = m_schichten.insert(memo, LayersFromJsonAll(memo));
    }
    return *it;
}

void TLCARechnung::InitLCADaten(int aVar)
{
    ResetLCADaten(m_doc.PResultsData.at(std::size_t(aVar)));
    // Once per run: the catalogues are read afresh for the steps that follow.
    m_katalogeGelesen = false;
}

void TLCARechnung::CalcLCAConstructions(int aVar)
{
    if (!Bereit(aVar))
        return;
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(aVar)];
    TLCADaten& lca = m_doc.PResultsData[std::size_t(aVar)].LCADaten;
    std::vector<TLCAProzessZeile>& zeilen = Neu(aVar, lcaKonstruktionen);
    const TFehlerSchreiben schreibe(*this, aVar);

    QHash<int, double> flaechen;
    for (const TRowRef& row : set.CalcFlaechenTabelle.Rows(rsIgnoreFilter))
        flaechen[In(row, "AufbauID")] += Fl(row, "Anetto");

    const bool beg = Buchung(QString()).BEGNeubau;
    for (const TRowRef& aufbau : set.CalcAufbauTabelle.Rows(rsIgnoreFilter)) {
        const QString name = Wert(aufbau, "Bauteilname").toString();
        const double A = flaechen.value(In(aufbau, "ID"));
        const TLCABuchung buchung{beg, name};
        const std::vector<TLayerData>& layers = Schichten(Wert(aufbau, "BSTMemo").toString());

        const auto addLayerProcess = [&](const QString& guid, int nd, bool exist, double v, double F,
                                         const TLayerData& layer, double s) {
            const TQNGProzess* p = m_prozesse.Find(guid);
            if (!p)
                return;
            TLCAProzessZeile row = LCAProzessZeile(*p, 1, lcaKonstruktionen);
            nd = Lebensdauer(nd);
            const double d = layer.Typ == ltVariabel ? LayerWeightedMean(layer, layer.Dicke) : layer.Dicke;
            const double rho = p->Dichte, w = p->Flaechengewicht, m = p->Masse;
            double V = 0, M = 0, q = 0;
            bool call = true, hint = true;
            const QString unit = p->Einheit;
            if (unit == Q("kg") || unit == Q("t")) {
                const double k = unit == Q("t") ? 1000 : 1;
                if (rho > 1e-5) {
                    V = d * A * s * F * v / 1000;
                    M = rho * V;
                } else if (w > 1e-5) {
                    M = w * A * F * s;
                } else {
                    M = A * F;
                }
                q = M / k;
            } else if (unit == Q("m³")) {
                V = d * A * s * F * v / 1000;
                M = rho * V;
                q = V;
            } else if (unit == Q("m²")) {
                if (rho > 1e-5) {
                    V = d * A * s * F * v / 1000;
                    M = rho * V;
                    q = Div(M, m);
                } else if (w > 0.0001) {
                    M = w * A * s * F;
                    q = A * s * F;
                } else {
                    M = m * A * s * F;
                    q = A * s * F;
                    hint = false;
                }
            } else {
                call = hint = false;
            }
            if (call)
                AddLCAProcess(lca, *p, row, nd, q, 1, lcaKonstruktionen, exist, buchung);
            if (hint && (F > 1.99999 || F < 0.49999))
                MOut(U("LCA Bauteilaufbau \"%1\": Der eingebene Mengenfaktor [Anpassungsfaktor] liegt in einem "
                       "ungewöhnlichen Bereich (%2). Der übliche Faktor ist 1,0.")
                         .arg(name, FormatFloat(F, 1)),
                     moHint);
            row.Volume += V;
            row.Mass += M;
            AddLCAMass(lca, lcaKonstruktionen, M, p->bRenewable);
            row.Renewable = p->bRenewable;
            zeilen.push_back(row);
        };

        for (const TLayerData& layer : layers) {
            std::vector<std::pair<int, double>> entries;
            switch (layer.Typ) {
            case ltHomogen:
            case ltVariabel: entries = {{0, 1.0}}; break;
            case ltInhomogenSenkrecht:
            case ltInhomogenWagrecht: {
                const double r = Div(layer.Breite, layer.Abstand);
                entries = {{0, 1 - r}, {1, r}};
                break;
            }
            default: break;
            }
            for (const auto& [index, share] : entries) {
                const TBSTData& data = layer.BSTData[std::size_t(index)];
                const double f = data.QNG_Fract;
                const auto material = m_ohneLCA.constFind(data.GUID.toLower());
                if (!data.GUID.isEmpty() && material != m_ohneLCA.constEnd() && !*material &&
                    !m_prozesse.Find(data.QNG_GUID1))
                    ECalcException::Throw(U("Bauteilaufbau: \"") + name +
                                          U("\": Es wurde für die LCA-Berechnung kein gültiger Prozess zugewiesen."));
                addLayerProcess(data.QNG_GUID1, data.QNG_ND1, data.QNG_ExistingLayer, 1 - f, data.QNG_F1, layer, share);
                addLayerProcess(data.QNG_GUID2, data.QNG_ND2, data.QNG_ExistingLayer, f, data.QNG_F2, layer, share);
            }
        }
    }
    const double nrf = lca.fNRF;
    for (float* v : {&lca.fQpne_Construction_New, &lca.fGWP_Construction_New, &lca.fQpne_Construction_Exist,
                     &lca.fGWP_Construction_Exist})
        *v = LCAJeFlaecheUndJahr(*v, nrf);
}

void TLCARechnung::CalcLCAFenestrations(int aVar)
{
    if (!Bereit(aVar))
        return;
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(aVar)];
    TLCADaten& lca = m_doc.PResultsData[std::size_t(aVar)].LCADaten;
    std::vector<TLCAProzessZeile>& zeilen = Neu(aVar, lcaFenster);
    const TFehlerSchreiben schreibe(*this, aVar);
    const TStilleSchritte still(m_doc);
    const bool beg = Buchung(QString()).BEGNeubau;

    struct TPosition {
        TRowRef row;
        QString GUID;
        int Typ, ND, Mode;
        double Faktor;
        bool Exist;
    };
    QHash<int, std::vector<TPosition>> positionen;
    for (const TRowRef& row : set.QNGFPositions.Rows(rsIgnoreFilter))
        positionen[In(row, "AufbauID")].push_back({row, Wert(row, "GUID").toString(), In(row, "Typ"),
                                                   In(row, "ND"), In(row, "MassCalculationMode"), Fl(row, "Faktor"),
                                                   Wert(row, "ExistingLayer").toBool()});
    struct TAufbau {
        QString Name;
        double Flaeche;
        int FlaechenType;
        int ID;
    };
    QHash<int, TAufbau> aufbauten;
    for (const TRowRef& row : set.CalcFAufbauTabelle.Rows(rsIgnoreFilter))
        if (!aufbauten.contains(In(row, "ID")))
            aufbauten.insert(In(row, "ID"), {Wert(row, "Bauteilname").toString(), Fl(row, "Flaeche"),
                                             In(row, "CalcFlaechenType"), In(row, "ID")});

    struct TFensterWerte {
        TRowRef row;
        double GWP, PENRT;
    };
    std::vector<TFensterWerte> writes;
    const TSchreiber schreibePosition(set.QNGFPositions, {"Volume", "Mass", "Code", "PENRT_A13", "PENRT_B4", "PENRT_C3",
                                                          "PENRT_C4", "PENRT_D", "GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4",
                                                          "GWP_D"});
    const TSchreiber schreibeFenster(set.CalcFensterTabelle, {"GWP", "PENRT"});
    const QVector<TRowRef> fensterZeilen = set.CalcFensterTabelle.Rows(rsIgnoreFilter);
    for (const TRowRef& fenster : fensterZeilen) {
        double gwp = 0, penrt = 0;
        const double flaeche = Fl(fenster, "Flaeche");
        const auto aufbau = aufbauten.constFind(In(fenster, "AufbauID"));
        if (flaeche > 0.001 && aufbau != aufbauten.constEnd()) {
            const auto pos = positionen.constFind(aufbau->ID);
            if (pos == positionen.constEnd() || pos->empty())
                ECalcException::Throw(U("Fensteraufbau \"") + aufbau->Name +
                                      U("\": Es wurde für die LCA-Berechnung kein gültiger Prozess zugewiesen."));
            const QString fensterName = Wert(fenster, "Bauteilname").toString();
            const double Aw = Wert(fenster, "UseStandardUw").toBool() && aufbau->FlaechenType == 2 ? aufbau->Flaeche
                                                                                                 : flaeche;
            const double n = In(fenster, "Faktor");
            const double rahmen = Fl(fenster, "Rahmenanteil");
            bool filling = false;
            for (const TPosition& position : *pos) {
                filling = filling || position.Typ == 22;
                const TQNGProzess* p = m_prozesse.Find(position.GUID);
                if (!p)
                    ECalcException::Throw(U("LCA Fensteraufbau \"%1\": Bei den LCA-Daten wurde ein unbekannter "
                                            "Prozess zugeordnet.")
                                              .arg(aufbau->Name));
                TLCAProzessZeile row = LCAProzessZeile(*p, position.Typ, lcaFenster);
                const int nd = Lebensdauer(position.ND);
                const double F = position.Faktor, m = p->Masse, rho = p->Dichte;
                const bool abs = position.Mode == 1;
                double V = 0, M = 0, q = 0, Vm = 0, Mm = 0, Fs = F, hintValue = 0;
                bool call = true;
                const char* hint = nullptr;
                const QString unit = p->Einheit;
                if (unit == U("Stück")) {
                    M = m * n * F, q = n * F, Mm = m * F, Fs = Div(F, Aw);
                    if (Fs > 10)
                        hint = "LCA Fenster \"%1\": Der eingebene Mengenfaktor [Stück pro Fenster] ist ungewöhnlich hoch. (%2 Stück/Fenster)", hintValue = Fs;
                } else if (unit == Q("kg")) {
                    if (!abs) {
                        M = F * Aw * n, q = n * Aw * F, Mm = F, Fs = F;
                        if (F > 10)
                            hint = "LCA Fenster \"%1\": Der eingebene Mengenfaktor [kg pro Fenster] ist ungewöhnlich hoch. (%2 kg/Fenster)", hintValue = F;
                    } else {
                        M = n * F, q = n * F, Mm = Div(F, Aw), Fs = Div(F, Aw);
                    }
                } else if (unit == U("m³")) {
                    if (!abs) {
                        V = n * Aw * F, M = rho * V, q = V, Vm = F, Mm = rho * F, Fs = F;
                        if (F > 0.1)
                            hint = "LCA Fenster \"%1\": Der eingebene Mengenfaktor [m Schichtdicke] ist ungewöhnlich hoch. (%2m)", hintValue = F;
                    } else {
                        V = n * F, M = rho * V, q = V, Vm = Div(F, Aw), Mm = Div(rho * F, Aw), Fs = Div(F, Aw);
                    }
                } else if (unit == U("m²")) {
                    if (!abs) {
                        const double f = position.Typ == 22 ? F * (1 - rahmen / 100) : F;
                        M = m * n * Aw * f, q = n * Aw * f, Mm = m * f, Fs = f;
                        if (f > 2.0)
                            hint = "LCA Fenster \"%1\": Der eingebene Mengenfaktor [Anpassungsfaktor] ist ungewöhnlich hoch. (%2)", hintValue = f;
                    } else {
                        M = m * n * F, q = n * F, Mm = Div(m * F, Aw), Fs = Div(F, Aw);
                    }
                } else if (unit == Q("m")) {
                    if (!abs) {
                        M = m * n * Aw * F, q = n * Aw * F, Mm = m * F, Fs = F;
                        if (F > 10)
                            hint = "LCA Fenster \"%1\": Der eingebene Mengenfaktor [m pro m² Fensterfläche] ist ungewöhnlich hoch. (%2m)", hintValue = F;
                    } else {
                        M = m * n * F, q = n * F, Mm = Div(m * F, Aw), Fs = Div(F, Aw);
                    }
                } else {
                    call = false;
                }
                if (hint)
                    MOut(U(hint).arg(fensterName, FormatFloat(hintValue, 1)), moHint);
                TLCASummen s;
                if (call)
                    s = AddLCAProcess(lca, *p, row, nd, q, position.Typ, lcaFenster, position.Exist, {beg, aufbau->Name});

                // The position row shows the values per m² of window area.
                const double x = position.Exist && !beg ? 0 : 1;
                const int r = LCAErsatzzyklen(nd);
                const double b4Penrt = r * (p->PENRT_A1A3 + p->PENRT_C3 + p->PENRT_C4);
                const double b4Gwp = r * (p->GWP_A1A3 + p->GWP_C3 + p->GWP_C4);
                schreibePosition(position.row,
                                 {Vm, Mm, p->Code, x * Fs * p->PENRT_A1A3 / 3.6, Fs * b4Penrt / 3.6,
                                  Fs * p->PENRT_C3 / 3.6, Fs * p->PENRT_C4 / 3.6, Fs * p->PENRT_D1 / 3.6,
                                  x * Fs * p->GWP_A1A3, Fs * b4Gwp, Fs * p->GWP_C3, Fs * p->GWP_C4,
                                  Fs * p->GWP_D1});
                gwp += s.GWP / kLCAJahre;
                penrt += s.PENRT / kLCAJahre;
                row.Volume += V;
                row.Mass += M;
                AddLCAMass(lca, lcaFenster, M, p->bRenewable);
                row.Renewable = p->bRenewable;
                zeilen.push_back(row);
            }
            if (!filling)
                MOut(U("Fensteraufbau \"") + aufbau->Name +
                         U("\": Es wurde für die LCA-Berechnung keine Füllung zugewiesen."),
                     moWarning);
        }
        if (std::abs(Fl(fenster, "GWP") - gwp) > 1e-5 || std::abs(Fl(fenster, "PENRT") - penrt) > 1e-5)
            writes.push_back({fenster, gwp, penrt});
    }
    for (const TFensterWerte& w : writes)
        schreibeFenster(w.row, {w.GWP, w.PENRT});
    const double nrf = lca.fNRF;
    for (float* v : {&lca.fQpne_Fenestration_New, &lca.fGWP_Fenestration_New, &lca.fQpne_Fenestration_Exist,
                     &lca.fGWP_Fenestration_Exist})
        *v = LCAJeFlaecheUndJahr(*v, nrf);
}

TLCASummen TLCARechnung::AddPositionProcess(int aVar, std::vector<TLCAProzessZeile>& zeilen, const QString& guid, int typ, int nd,
                                            double q, bool& found)
{
    found = false;
    const TQNGProzess* p = m_prozesse.Find(guid);
    if (!p)
        return {};
    found = true;
    TLCADaten& lca = m_doc.PResultsData[std::size_t(aVar)].LCADaten;
    TLCAProzessZeile row = LCAProzessZeile(*p, typ, lcaPositionen);
    double V = 0, M = 0;
    if (p->Einheit == U("Stück"))
        M = p->Masse * q;
    else if (p->Einheit == U("m³"))
        V = q, M = q * p->Dichte;
    else if (p->Einheit == Q("kg") || p->Einheit == U("m²") || p->Einheit == Q("m"))
        M = q * p->Masse;
    const TLCASummen s = AddLCAProcess(lca, *p, row, Lebensdauer(nd), q, typ, lcaPositionen, false, Buchung(QString()));
    row.Volume += V;
    row.Mass += M;
    AddLCAMass(lca, lcaPositionen, M, p->bRenewable);
    row.Renewable = p->bRenewable;
    zeilen.push_back(row);
    return s;
}

void TLCARechnung::CalcLCAPositions(int aVar)
{
    if (!Bereit(aVar))
        return;
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(aVar)];
    TLCADaten& lca = m_doc.PResultsData[std::size_t(aVar)].LCADaten;
    std::vector<TLCAProzessZeile>& zeilen = Neu(aVar, lcaPositionen);
    const TFehlerSchreiben schreibe(*this, aVar);
    const TStilleSchritte still(m_doc);

    const k18599::LCABuildingResults kernel = k18599::LCAResultsOf(*BuildingLCA(aVar));
    lca.fPVRatio = 1;
    if (kernel.PVYield > 0.001f)
        lca.fPVRatio = kernel.PVSelfUsed / kernel.PVYield;

    struct TPosition {
        TRowRef row;
        QString GUID;
        int Typ, ND, FTyp, Storeys;
        double Faktor;
    };
    std::vector<TPosition> rows;
    TMemTable& t = set.CalcQNGPositions;
    for (const TRowRef& row : t.Rows(rsIgnoreFilter))
        rows.push_back({row, Wert(row, "GUID").toString(), In(row, "Typ"), In(row, "ND"), In(row, "FTyp"),
                        In(row, "ElevatorStoreys"), Fl(row, "Faktor")});
    const TSchreiber schreibeZeile(t, {"GWP", "PENRT"}), schreibeGWP(t, {"GWP"});
    const auto general = [](const TPosition& p) { return p.Typ <= 50 && p.Typ != 39 && p.Typ != 40; };
    if (std::none_of(rows.begin(), rows.end(), general))
        ECalcException::Throw(
            U("LCA: Es wurde für die LCA-Berechnung noch keine Sonderpositionen/Großgeräte zugewiesen."));

    for (const TPosition& p : rows) {
        if (!general(p))
            continue;
        bool found = false;
        const TLCASummen s = AddPositionProcess(aVar, zeilen, p.GUID, p.Typ, p.ND, p.Faktor, found);
        if (found)
            schreibeZeile(p.row, {s.GWP / kLCAJahre, s.PENRT / kLCAJahre});
    }
    for (const TPosition& p : rows) {
        if (p.Typ != 40)
            continue;
        const TQNGProzess* refrigerant = m_prozesse.Find(p.GUID);
        if (!refrigerant)
            continue;
        // Annual leakage rate, loss rate per event and number of events by device kind.
        double a = 0.025, b = 0.25, e = 2;
        switch (p.FTyp) {
        case 41: a = 0.05, b = 0.49, e = 4; break;
        case 42: a = 0.056, b = 0.315, e = 3; break;
        case 43: a = 0.0658, b = 0.315, e = 3; break;
        case 44: a = 0.0376, b = 0.216, e = 2; break;
        case 45: a = 0.0376, b = 0.216, e = 3; break;
        case 46: a = 0.025, b = 0.352, e = 2; break;
        default: break;
        }
        const double F = p.Faktor;
        if (F > 100)
            MOut(U("LCA F-Gas \"%1\": Der eingebene Mengenfaktor [kg] ist ungewöhnlich hoch (%2kg)")
                     .arg(refrigerant->Bezeichnung, FormatFloat(F, 1)),
                 moHint);
        const double g = refrigerant->GWP_A1A3 * F * (a * kLCAJahre + b * e);
        lca.fGWP_B1 = float(double(lca.fGWP_B1) + g);
        schreibeGWP(p.row, {g / kLCAJahre});
    }
    for (const TPosition& p : rows) {
        if (p.Typ != 39)
            continue;
        // An elevator is the elevator itself and its shaft per storey; the row shows both.
        bool found1 = false, found2 = false;
        const TLCASummen s1 =
            AddPositionProcess(aVar, zeilen, Q("cca90907-409d-4f9c-9922-fdc011a0eb6f"), 38, p.ND, p.Faktor, found1);
        const TLCASummen s2 = AddPositionProcess(aVar, zeilen, Q("a074d0aa-68fd-4105-9b27-e9cf0042cb4d"), 38, p.ND,
                                                 double(p.Storeys) * p.Faktor, found2);
        if (found1 || found2)
            schreibeZeile(p.row, {(s1.GWP + s2.GWP) / kLCAJahre, (s1.PENRT + s2.PENRT) / kLCAJahre});
    }
    const double nrf = lca.fNRF;
    for (float* v : {&lca.fQpne_Positions, &lca.fGWP_Positions, &lca.fQpne_PositionRegEnergy,
                     &lca.fGWP_PositionRegEnergy})
        *v = LCAJeFlaecheUndJahr(*v, nrf);
}

void TLCARechnung::AddEnergyProcess(int aVar, std::vector<TLCAProzessZeile>& zeilen, int id, int module, double x)
{
    if (std::abs(x) <= 1e-4)
        return;
    const TQNGEnergietraeger* e = m_energie.Find(id);
    if (!e)
        return;
    double p = e->PENRT_B6, g = e->GWP_B6;
    if (id == 114) {
        const TMemTable& v = VariantRow(m_doc, aVar);
        p = rechenfelder::F(v, Q("LCAFWPENRT"));
        g = rechenfelder::F(v, Q("LCAFWGWP"));
    }
    // Checked before the row is appended, so that a failure leaves the process list as it was.
    if (std::abs(p) < 1e-9 || std::abs(g) < 1e-9)
        ECalcException::Throw(U("Für den Energieträger \"") + e->Titel +
                              U("\" wurden keine gültigen Werte für PENRT und/oder GWP zugewiesen."));
    TLCADaten& lca = m_doc.PResultsData[std::size_t(aVar)].LCADaten;
    TLCAProzessZeile row;
    row.UUID = e->GUID;
    row.Typ = 99;
    row.EnergyType = module;
    row.Code = Q("b");
    row.ProcessType = lcaEnergie;
    const double penrt = x * p / 3.6, gwp = x * g;
    row.PENRT_B6 = penrt;
    row.GWP_B6 = gwp;
    row.Mass = x;
    float* qpne = nullptr;
    float* gwpField = nullptr;
    switch (module) {
    case 1:
        row.Bezeichnung = Q("B6.1 - ") + e->Titel, qpne = &lca.fQpne_B61, gwpField = &lca.fGWP_B61;
        break;
    case 2:
        row.Bezeichnung = Q("B6.2 - ") + e->Titel, qpne = &lca.fQpne_B62, gwpField = &lca.fGWP_B62;
        break;
    case 3:
        row.Bezeichnung = Q("B6.3 - ") + e->Titel, qpne = &lca.fQpne_B63, gwpField = &lca.fGWP_B63;
        break;
    default:
        row.Bezeichnung = Q("eigengenutzter Anteil erneuerbarer Energie (Strom)");
        qpne = &lca.fQpne_UsedRegEnergy, gwpField = &lca.fGWP_UsedRegEnergy;
        break;
    }
    *qpne = float(double(*qpne) + penrt);
    *gwpField = float(double(*gwpField) + gwp);
    zeilen.push_back(row);
}

void TLCARechnung::CalcLCAEnergy(int aVar)
{
    if (!Bereit(aVar))
        return;
    TPCommonDaten& record = m_doc.PResultsData[std::size_t(aVar)];
    TLCADaten& lca = record.LCADaten;
    std::vector<TLCAProzessZeile>& zeilen = Neu(aVar, lcaEnergie);
    const TFehlerSchreiben schreibe(*this, aVar);
    const k18599::LCABuildingResults kernel = k18599::LCAResultsOf(*BuildingLCA(aVar));

    AddEnergyProcess(aVar, zeilen, 10, 1, kernel.ElectricityB61);
    const TMemTable& v = VariantRow(m_doc, aVar);
    for (const k18599::LCAFinalEnergy& entry : kernel.FinalEnergies) {
        const int c = IndexOfETR ? IndexOfETR(QString::fromStdString(entry.CarrierID), aVar) : 0;
        const double x = entry.FinalEnergy;
        if (c < 6 || c > 9) {
            AddEnergyProcess(aVar, zeilen, c, 1, x);
            continue;
        }
        double S = 0;
        for (int k = 6; k <= 9; ++k)
            S += rechenfelder::F(v, Q("LCAFWFraction%1").arg(k));
        if (std::abs(S - 100) > 0.1) {
            MOut(U("LCA: Es wurde für die LCA-Berechnung noch keine Angaben zur den Anteilen der QNG-Prozesse an der "
                   "Fernwärme eingetragen. (LCA-Seite) Es wird der jeweils ungünstigste (!) Wert für die Fernwärme "
                   "verwendet."),
                 moHint);
            static constexpr int worst[] = {103, 102, 109, 108};
            AddEnergyProcess(aVar, zeilen, worst[c - 6], 1, x);
        } else {
            for (int k = 6; k <= 9; ++k)
                AddEnergyProcess(aVar, zeilen, rechenfelder::I(v, Q("LCAFW%1").arg(k)), 1,
                                 rechenfelder::F(v, Q("LCAFWFraction%1").arg(k)) * x / 100);
        }
    }
    if (m_doc.PrjMode == prjWG) {
        // Residential user electricity: 20 kWh per m² net floor area and year.
        AddEnergyProcess(aVar, zeilen, 10, 3, 20.0 * record.A_NGF);
    } else {
        // The balance forms no electricity of module B6.2: the figure is marked as not computed,
        // so that no requirement is judged on a sum that leaves it out.
        if (kernel.ElectricityB62 > 0)
            AddEnergyProcess(aVar, zeilen, 10, 2, kernel.ElectricityB62);
        else
            lca.fQpne_B62 = lca.fGWP_B62 =
                NotComputed(U("LCA Modul B6.2 (Strom der Gebäudetechnik)"),
                            U("keine Berechnungsmethode: die Energiebilanz bildet den Strom des Moduls B6.2 nicht"));
        AddEnergyProcess(aVar, zeilen, 10, 3, kernel.ElectricityB63);
    }
    AddEnergyProcess(aVar, zeilen, 10, 4, -double(kernel.PVSelfUsed));

    if (std::abs(lca.fQpne_UsedRegEnergy) > 0.01f && lca.fQpne_PositionRegEnergy < 0.01f)
        MOut(U("LCA: Es wurde ein PV-Ertrag im Gebäude angesetzt, es gibt aber keine Fotovoltaik-Anlage bei den "
               "Prozessen."),
             moWarning);
    if (std::abs(lca.fQpne_UsedRegEnergy) < 0.01f && lca.fQpne_PositionRegEnergy > 0.01f)
        MOut(U("LCA: Es wurde kein PV-Ertrag im Gebäude angesetzt, es gibt aber eine Fotovoltaik-Anlage bei den "
               "Prozessen."),
             moWarning);
}

void TLCARechnung::CalcLCAResults(int aVar)
{
    if (!Bereit(aVar))
        return;
    SchreibeProzessliste(aVar);
    TPCommonDaten& record = m_doc.PResultsData[std::size_t(aVar)];
    TLCADaten& lca = record.LCADaten;
    lca.fNRF = lca.fBGF = record.A_NGF_Building;
    const double nrf = lca.fNRF;

    if (m_doc.PrjMode == prjWG) {
        if (record.Qp <= 0.4f * record.Ref_Qp)
            lca.fQpne_Socket = 4.7f, lca.fGWP_Socket = 1.3f, lca.fQpne_Socket_D = -1.6f, lca.fGWP_Socket_D = -0.61f;
        else
            lca.fQpne_Socket = 4.5f, lca.fGWP_Socket = 1.2f, lca.fQpne_Socket_D = -1.45f, lca.fGWP_Socket_D = -0.52f;
        switch (rechenfelder::I(m_doc.PTabellen->ProjektTabelle2, Q("QNGModus"))) {
        case 0: lca.fRequired_GWP = 24, lca.fRequired_Qpne = 0; break;
        case 1: lca.fRequired_GWP = 24, lca.fRequired_Qpne = 96; break;
        case 2: lca.fRequired_GWP = 20, lca.fRequired_Qpne = 64; break;
        default: break;  // no requirement of this programme: the values stay as they were
        }
    } else {
        switch (lca.iQNGClass) {
        case 1:
        case 4:
        case 5:
            lca.fQpne_Socket = 4.11f, lca.fGWP_Socket = 1.23f, lca.fQpne_Socket_D = -2.06f, lca.fGWP_Socket_D = -0.62f;
            break;
        case 2:
        case 3:
            lca.fQpne_Socket = 5.75f, lca.fGWP_Socket = 1.72f, lca.fQpne_Socket_D = -2.83f, lca.fGWP_Socket_D = -0.86f;
            break;
        case 6:
            lca.fQpne_Socket = 4.5f, lca.fGWP_Socket = 1.2f, lca.fQpne_Socket_D = -1.45f, lca.fGWP_Socket_D = -0.52f;
            break;
        default: lca.fQpne_Socket = lca.fGWP_Socket = lca.fQpne_Socket_D = lca.fGWP_Socket_D = 0; break;
        }
    }

    // The module totals start from InitLCADaten's zeros of this run.
    double module[8] = {lca.fQpne_A1A3, lca.fGWP_A1A3, lca.fQpne_B4, lca.fGWP_B4,
                        lca.fQpne_C3C4, lca.fGWP_C3C4, lca.fQpne_D,  lca.fGWP_D};
    double mass = lca.fBuildingMass, renewable = lca.fRenewableBuildingMass;
    for (const std::array<float, 10>& part : lca.PartialResults) {
        for (int i = 0; i < 8; ++i)
            module[i] += part[std::size_t(i)];
        mass += part[ptMass];
        renewable += part[ptRenewableMass];
    }
    float* fields[8] = {&lca.fQpne_A1A3, &lca.fGWP_A1A3, &lca.fQpne_B4, &lca.fGWP_B4,
                        &lca.fQpne_C3C4, &lca.fGWP_C3C4, &lca.fQpne_D,  &lca.fGWP_D};
    for (int i = 0; i < 8; ++i)
        *fields[i] = LCAJeFlaecheUndJahr(module[i], nrf);
    lca.fBuildingMass = float(mass);
    lca.fRenewableBuildingMass = float(renewable);
    lca.fGWP_B1 = LCAJeFlaecheUndJahr(lca.fGWP_B1, nrf);
    lca.fQpne_SystemRegEnery = lca.fGWP_SystemRegEnery = 0;
    for (float* f : {&lca.fQpne_B61, &lca.fGWP_B61, &lca.fQpne_B62, &lca.fGWP_B62, &lca.fQpne_B63, &lca.fGWP_B63,
                     &lca.fQpne_UsedRegEnergy, &lca.fGWP_UsedRegEnergy})
        *f = nrf > 0 ? float(*f / nrf) : 0.0f;
    lca.fQpne_Sum = lca.fQpne_Construction_New + lca.fQpne_Construction_Exist + lca.fQpne_Fenestration_New +
                    lca.fQpne_Fenestration_Exist + lca.fQpne_Positions + lca.fQpne_PositionRegEnergy +
                    lca.fQpne_Socket + lca.fQpne_B61 + lca.fQpne_B62 + lca.fQpne_B63 + lca.fQpne_UsedRegEnergy;
    lca.fGWP_Sum = lca.fGWP_Construction_New + lca.fGWP_Construction_Exist + lca.fGWP_Fenestration_New +
                   lca.fGWP_Fenestration_Exist + lca.fGWP_Positions + lca.fGWP_PositionRegEnergy + lca.fGWP_Socket +
                   lca.fGWP_B61 + lca.fGWP_B62 + lca.fGWP_B63 + lca.fGWP_UsedRegEnergy + lca.fGWP_B1;
    if (nrf <= 0) {
        // Without a reference area nothing is per m²: no figure is shown, the base amounts neither.
        lca.fQpne_Socket = lca.fGWP_Socket = lca.fQpne_Socket_D = lca.fGWP_Socket_D = 0;
        lca.fQpne_Sum = lca.fGWP_Sum = 0;
        ECalcException::Throw(U("Bei einer Berechnung nach QNG/LCA muss die Nettogrundfläche ermittelt und eingegeben "
                                "werden."));
    }
}
