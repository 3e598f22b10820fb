#include "envelope/Btcalc.h"

#include "envelope/LifeCycle.h"
#include "envelope/Moisture.h"
#include "envelope/UCorrections.h"
#include "model/LayerText.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr double kMinThickness = 9.9e-6;  // m; thinner layers are ignored
constexpr int kBTNameLength = 80;

// Hatch index by material category, for materials without a hatch of their own.
constexpr std::array<int, 13> kHatchByKategorie = {0, 3, 2, 0, 1, 5, 6, 7, 4, 4, 0, 2, 1};

bool isInhomogeneous(TLayerTyp typ) { return typ == ltInhomogenSenkrecht || typ == ltInhomogenWagrecht; }

[[noreturn]] void throwPlain(const QString& text) { throw EBaseException(text); }

QString quoted(const char* lead, const QString& name, const char* tail)
{
    return QString::fromUtf8(lead) + name + QString::fromUtf8(tail);
}

// Refuses inhomogeneous layers whose shares cannot be formed.
void checkRibs(const std::vector<TLayerData>& all, const QString& name)
{
    for (size_t i = 0; i < all.size(); ++i) {
        const TLayerData& l = all[i];
        if (!isInhomogeneous(l.Typ))
            continue;
        const int nr = static_cast<int>(i) + 1;
        if (l.Abstand <= 0)
            ECalcException::ThrowFmt(QString::fromUtf8("Im Bauteil \"%1\" hat die inhomogene Schicht %2 keinen Abstand "
                                                       "größer 0. Bitte den Abstand der Rippen eintragen."),
                                     name, QString::number(nr));
        if (l.Breite > l.Abstand)
            ECalcException::ThrowFmt(QString::fromUtf8("Im Bauteil \"%1\" ist in der inhomogenen Schicht %2 die Breite "
                                                       "(%3 mm) größer als der Abstand (%4 mm). Das ist nicht zulässig."),
                                     name, QString::number(nr), QString::number(l.Breite),
                                     QString::number(l.Abstand));
    }
}

// The layer-entry fields of the section that the calculation writes, cleared for a new entry.
void clearEntry(TBTDaten& BTD, int s, int k)
{
    BTD.Bst[s][k].clear();
    BTD.D[s][k] = 0;
    BTD.Nr[s][k] = 0;
    BTD.b[s][k] = 0;
    BTD.c[s][k] = 0;
    BTD.rho[s][k] = 0;
    BTD.lamda[s][k] = 0;
    BTD.KRev[s][k] = 0;
    BTD.sd[s][k] = 0;
    BTD.cSd[s][k] = false;
    BTD.useLam[s][k] = false;
    BTD.minMue[s][k] = 0;
    BTD.maxMue[s][k] = 0;
    BTD.Kapillar[s][k] = false;
    BTD.bKeil[s][k] = false;
}

void addToMaterialList(QStringList* list, const QString& guid)
{
    if (list && !list->contains(guid, Qt::CaseInsensitive))
        list->append(guid);
}

// Effective heat capacity of a section from one side up to depth t: each entry counts with its
// thickness clipped at t, and an insulating entry ends the walk after it is counted.
double effectiveCapacity(const TBTDaten& BTD, int s, double t, double share, bool fromInside)
{
    const int n = BTD.BSTAnz[s];
    double reached = 0;
    double sum = 0;
    for (int i = 0; i < n && reached < t; ++i) {
        const int k = fromInside ? i : n - 1 - i;
        const double d = std::min<double>(BTD.D[s][k], t - reached);
        sum += d * BTD.c[s][k] * BTD.rho[s][k] * share / 3.6;
        reached += d;
        if (BTD.lamda[s][k] < 0.09999)
            break;
    }
    return sum;
}

} // namespace

bool LocateMaterialByGUID(IMaterialCatalogue& catalogue, const QString& guid)
{
    if (guid.isEmpty())
        return false;
    return catalogue.Locate(guid);
}

void LoadMaterialRecord(IMaterialCatalogue& catalogue, const QString& guid, const QString& elementName,
                        TMaterialRecord& record)
{
    if (!LocateMaterialByGUID(catalogue, guid)) {
        const QString text = quoted("Im Bauteil \"", elementName,
                                    "\" ist ein unbekannter Baustoff eingetragen. Der Baustoff muss angepasst werden.");
        MOut(text, moWarning);
        ECalcException::Throw(QStringLiteral("Warnung! ") + text);
    }
    const TMaterialColumns m = catalogue.Current();
    record = TMaterialRecord();
    record.GUID = m.GUID.isEmpty() ? guid : m.GUID;
    record.Baustoff = m.Baustoff.left(kBTNameLength);
    record.Dichte = m.Dichte;
    record.Waermekapazitaet = (m.Waermekapazitaet == 0 || m.Waermekapazitaet > 5) ? 1 : m.Waermekapazitaet;
    record.Waermeleitfaehigkeit = m.Waermeleitfaehigkeit == 0 ? 50 : m.Waermeleitfaehigkeit;
    record.DiffusionMax = m.DiffusionMax == 0 ? 1 : m.DiffusionMax;
    record.DiffusionMin = m.DiffusionMin == 0 ? 1 : m.DiffusionMin;
    record.Sd = m.SdVerwenden ? m.SdConst : 1000;
    if (record.Sd == 0)
        record.Sd = 1000;
    record.Waermewiderstand = m.Waermewiderstand;
    record.gTWD = m.TWD ? m.gTWD : 0;
    record.Kapillar = m.Kapillar;
    record.SdVerwenden = m.SdVerwenden;
    if (m.SdVerwenden) {
        record.DiffusionMax = 1;
        record.DiffusionMin = 1;
    }
    record.LAMVerwenden = m.LAMVerwenden;
    if (m.LAMVerwenden)
        record.Waermeleitfaehigkeit = 0;
    record.Color = m.Color == 0 ? 0xFFFFFF : m.Color;
    if (m.Schraffur)
        record.Schraffur = *m.Schraffur;
    else
        record.Schraffur = (m.Kategorie >= 0 && m.Kategorie < static_cast<int>(kHatchByKategorie.size()))
                               ? kHatchByKategorie[m.Kategorie]
                               : 0;
    record.ThermRelevant = m.ThermRelevant;
    record.Daemmstoff = m.Kategorie == 5;
}

TBuildUpLayers ReadBuildUpLayers(const IBuildUpRow& row, TBTDaten& BTD, const std::vector<TLayerData>& layers,
                                 const IQNGMaterials* lifeCycle, int lcaVersion, bool bestand,
                                 const QString& elementName)
{
    BTD.QNGData = {};
    BTD.SumQNGGWPA1_A3 = BTD.SumQNGGWPB4 = BTD.SumQNGGWPC3 = BTD.SumQNGGWPC4 = BTD.SumQNGGWPD = 0;
    BTD.SumQNGPENRTA1_A3 = BTD.SumQNGPENRTB4 = BTD.SumQNGPENRTC3 = BTD.SumQNGPENRTC4 = BTD.SumQNGPENRTD = 0;

    TBuildUpLayers result;
    const bool fromMemo = layers.empty();
    if (fromMemo) {
        // The layer text is read with the point, whatever the program's separator is.
        const QString memo = row.BSTMemo();
        result.All = LayersFromJsonAll(memo);
    } else {
        result.All = layers;
    }

    if (result.All.size() > static_cast<size_t>(kBTLayers))
        ECalcException::Throw(quoted("Im Bauteil \"", elementName,
                                     "\" sind mehr als 20 Einträge (Schichten und thermische Grenzen) eingetragen. "
                                     "Das ist nicht zulässig."));
    checkRibs(result.All, elementName);

    int boundaries = 0;
    int start = 0;
    int end = static_cast<int>(result.All.size()) - 1;
    for (int i = 0; i < static_cast<int>(result.All.size()); ++i) {
        const TLayerData& layer = result.All[static_cast<size_t>(i)];
        if (layer.Typ == ltThermischeGrenze) {
            if (boundaries == 0)
                start = i + 1;
            else
                end = i - 1;
            ++boundaries;
        }
        FillLifeCycleLayer(layer, lcaVersion, BTD.QNGData[static_cast<size_t>(i)]);
        AddLayerLifeCycleValues(BTD, i, lifeCycle, bestand, elementName);
    }

    auto fail = [&](const char* lead) {
        const QString text = QString::fromUtf8(lead) + elementName;
        if (fromMemo)
            throwPlain(text);
        ECalcException::Throw(text);
    };
    if (boundaries != 0 && boundaries != 2)
        fail("Es müssen immer genau zwei thermische Grenzen eingegeben werden: ");
    // Without boundaries an empty list is fine: a flat-rate resistance alone is a build-up.
    if (boundaries == 2 && end < start)
        fail("Thermische Grenzen dürfen nicht direkt hintereinander liegen: ");

    result.Start = start;
    for (int i = start; i <= end; ++i) {
        TLayerData layer = result.All[static_cast<size_t>(i)];
        if (fromMemo && !isInhomogeneous(layer.Typ)) {
            layer.Breite = 0;
            layer.Abstand = 0;
            layer.Versatz = 0;
            layer.BSTData[1] = TBSTData();
        }
        result.Thermal.push_back(std::move(layer));
    }
    return result;
}

bool IsInRib(int versatz, int breite, int abstand, std::int64_t x)
{
    if (abstand <= 0)
        return false;
    const std::int64_t l = x % abstand;
    const std::int64_t m = versatz % abstand;
    const std::int64_t h = breite / 2;
    if (m - h < l && l <= m - h + breite)
        return true;
    std::int64_t u = abstand + m - h;
    if (u + breite > 2 * static_cast<std::int64_t>(abstand))
        u -= 2 * static_cast<std::int64_t>(abstand);
    return u < l && l <= u + breite;
}

std::int64_t LeastCommonMultiple(std::int64_t a, std::int64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return std::abs(a / std::gcd(a, b) * b);
}

std::array<double, 4> ParallelSectionShares(const TInhomogenSet& first, const TInhomogenSet& second)
{
    // The classification of the positions 0..L-1 (L the common period) is counted by residues
    // instead of scanned: rib membership depends on x mod spacing only, and by the Chinese
    // remainder theorem a residue pair (r1, r2) occurs once per period exactly when
    // r1 ≡ r2 mod gcd. Co-prime spacings would otherwise mean up to 10^8 positions.
    const std::int64_t a1 = first.Abstand;
    const std::int64_t a2 = second.Abstand;
    if (a1 <= 0 || a2 <= 0)
        return {1, 0, 0, 0};
    const std::int64_t g = std::gcd(a1, a2);
    const std::int64_t period = LeastCommonMultiple(a1, a2);
    std::vector<std::int64_t> n1(static_cast<size_t>(g)), n2(static_cast<size_t>(g));
    std::int64_t count1 = 0, count2 = 0;
    for (std::int64_t l = 0; l < a1; ++l)
        if (IsInRib(first.Versatz, first.Breite, first.Abstand, l)) {
            ++n1[static_cast<size_t>(l % g)];
            ++count1;
        }
    for (std::int64_t l = 0; l < a2; ++l)
        if (IsInRib(second.Versatz, second.Breite, second.Abstand, l)) {
            ++n2[static_cast<size_t>(l % g)];
            ++count2;
        }
    std::int64_t both = 0;
    for (std::int64_t c = 0; c < g; ++c)
        both += n1[static_cast<size_t>(c)] * n2[static_cast<size_t>(c)];
    const std::int64_t only1 = count1 * (period / a1) - both;
    const std::int64_t only2 = count2 * (period / a2) - both;
    const std::int64_t neither = period - only1 - only2 - both;
    const auto L = static_cast<double>(period);
    return {neither / L, only1 / L, only2 / L, both / L};
}

std::array<double, 4> CrossingSectionShares(const TInhomogenSet& first, const TInhomogenSet& second)
{
    const double w1 = first.Breite, w2 = second.Breite;
    const double a1 = first.Abstand, a2 = second.Abstand;
    const double area = a1 * a2;
    return {(a1 - w1) * (a2 - w2) / area, w1 * (a2 - w2) / area, (a1 - w1) * w2 / area, w1 * w2 / area};
}

double HatchScaleFactor(int hatch, double thicknessMm, double totalThicknessM)
{
    double factor = 1;
    if (hatch == 1 || hatch == 3 || hatch == 4 || hatch == 7 || hatch == 8) {
        const double d = thicknessMm / 1000;
        if (d < 0.2 * totalThicknessM)
            factor /= 2;
        if (d < 0.1 * totalThicknessM)
            factor /= 2;
    }
    return factor;
}

void AddLayersToFigure(IBuildUpFigure& figure, const std::vector<TLayerData>& layers, double totalThicknessM)
{
    int nr = 1;
    int ply = 1;
    auto add = [&](int number, double thickness, double width, const TBSTData& material) {
        TFigureLayer f;
        f.SchichtNr = number;
        f.LageNr = ply;
        f.Dicke = thickness;
        f.Breite = width;
        f.SchraffurIndex = material.Schraffur;
        f.BackgroundColor = material.Color;
        f.SchraffurFaktor1 = f.SchraffurFaktor2 = HatchScaleFactor(material.Schraffur, thickness, totalThicknessM);
        figure.AddSchicht(f);
    };
    for (const TLayerData& layer : layers) {
        switch (layer.Typ) {
        case ltThermischeGrenze:
            break;
        case ltInhomogenSenkrecht:
            add(nr, layer.Dicke, layer.Abstand - layer.Breite, layer.BSTData[0]);
            add(nr + 1, layer.Dicke, layer.Breite, layer.BSTData[1]);
            nr += 2;
            ++ply;
            break;
        default:
            add(nr, layer.Dicke, 0, layer.BSTData[0]);
            ++nr;
            ++ply;
            break;
        }
    }
}

double BuildUpCalculation(const IBuildUpRow& row, TBTDaten& BTD, const TBuildUpCatalogue& catalogue,
                          const TBuildUpOptions& options, const std::vector<TLayerData>& layers)
{
    // An entered U-value of a project construction is taken as it is.
    if (!row.IsCatalogueRow() && !row.UMemoUsed()) {
        const double u = row.UWert();
        BTD.UWert = static_cast<float>(u);
        const double r = u > 0.001 ? 1 / u - BTD.Ai - BTD.Aa : 0;
        BTD.RWert = static_cast<float>(r > 0 ? r : 0);
        return u;
    }

    const QString name = !BTD.Name.isEmpty() ? BTD.Name : row.Bauteilname().left(kBTNameLength);

    // Layers and their life-cycle values.
    TBuildUpLayers lists = ReadBuildUpLayers(row, BTD, layers, catalogue.LifeCycle, options.LCAVersion,
                                             options.Bestand, name);
    std::vector<TLayerData>& all = lists.All;
    std::vector<TLayerData>& thermal = lists.Thermal;

    // Name, surface resistances and defaults from the row.
    if (!row.IsCatalogueRow() && BTD.Name.isEmpty())
        BTD.Name = row.Bauteilname().left(kBTNameLength);
    const double ai = row.Ai();
    const double aa = row.Aa();
    BTD.Ai = static_cast<float>(ai);
    BTD.Aa = static_cast<float>(aa);
    BTD.Kkor = static_cast<float>(row.kkorr());
    BTD.RDIN = static_cast<float>(row.RDIN());
    BTD.pauschRonly = true;
    BTD.hasPausch = false;
    BTD.MMasse = 0;

    // Sections of the inhomogeneous layers.
    enum { stNone, stOneSet, stTwoSets } state = stNone;
    TInhomogenSet remembered;
    int rememberedOrder = 0;
    std::array<double, 4> shares = {1, 0, 0, 0};
    for (TLayerData& layer : thermal) {
        if (!isInhomogeneous(layer.Typ))
            continue;
        const TInhomogenSet set{layer.Breite, layer.Abstand, layer.Versatz, layer.Typ};
        if (state == stNone) {
            state = stOneSet;
            layer.InhomogenOrder = 1;
            shares = {static_cast<double>(layer.Abstand - layer.Breite) / layer.Abstand,
                      static_cast<double>(layer.Breite) / layer.Abstand, 0, 0};
            remembered = set;
            rememberedOrder = 1;
        } else if (set.Breite == remembered.Breite && set.Abstand == remembered.Abstand && set.Typ == remembered.Typ) {
            layer.InhomogenOrder = rememberedOrder;
        } else if (state == stOneSet) {
            state = stTwoSets;
            layer.InhomogenOrder = 2;
            shares = set.Typ == remembered.Typ ? ParallelSectionShares(remembered, set)
                                               : CrossingSectionShares(remembered, set);
            remembered = set;
            rememberedOrder = 2;
        } else {
            throwPlain(QStringLiteral("Es sind mehr als zwei inhomogene Bereiche definiert: ") + name);
        }
    }
    for (int s = 0; s < kBTSections; ++s)
        BTD.A[s] = static_cast<float>(shares[s]);
    BTD.BerAnz = state == stNone ? 0 : state == stOneSet ? 1 : 3;
    const bool hasSections = BTD.BerAnz > 0;

    // Moisture climate.
    BTD.SattS = options.DiffKlima.Pinnen;
    BTD.DampfS = options.DiffKlima.Paussen;
    BTD.DampfWi = static_cast<float>(
        SaturationVapourPressure(options.DiffKlima.WIRelF / 100.0, options.DiffKlima.WITemp));
    BTD.DampfWa = static_cast<float>(
        SaturationVapourPressure(options.DiffKlima.WARelF / 100.0, options.DiffKlima.WATemp));
    double r1 = -1;
    double d0 = -1;
    BTD.R1 = BTD.D0 = -1;

    // Materials of all layers, also outside the thermal boundaries.
    std::vector<std::array<std::optional<TMaterialRecord>, 2>> materials(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        TLayerData& layer = all[i];
        if (layer.Typ == ltThermischeGrenze || layer.Dicke / 1000.0 <= kMinThickness)
            continue;
        const int count = isInhomogeneous(layer.Typ) ? 2 : 1;
        for (int m = 0; m < count; ++m) {
            TMaterialRecord record;
            LoadMaterialRecord(catalogue.Materials, layer.BSTData[m].GUID, name, record);
            layer.BSTData[m].Schraffur = record.Schraffur;
            layer.BSTData[m].Color = record.Color;
            const auto t = static_cast<std::ptrdiff_t>(i) - lists.Start;
            if (t >= 0 && t < static_cast<std::ptrdiff_t>(thermal.size())) {
                thermal[static_cast<size_t>(t)].BSTData[m].Schraffur = record.Schraffur;
                thermal[static_cast<size_t>(t)].BSTData[m].Color = record.Color;
            }
            materials[i][m] = std::move(record);
        }
    }

    // The sections.
    const double pausch = row.RWertPauschal();
    double upperConductance = 0;
    std::array<double, kBTSections> sectionR{};
    int keilIndex = -1;
    double keilLambda = 0;
    double keilD0 = 0;
    BTD.Ceffi = BTD.Ceffa = BTD.Ceffi3 = BTD.Ceffa3 = 0;
    double ceffi = 0, ceffa = 0, ceffi3 = 0, ceffa3 = 0;
    for (int s = 0; s <= BTD.BerAnz; ++s) {
        const double share = hasSections ? shares[s] : 1;
        double sumR = ai + aa;
        double dicke = 0;
        double masse = 0;
        BTD.BSTAnz[s] = 0;
        BTD.SumS[s] = 0;
        int k = 0;
        int offset = 0;

        if (pausch > 0) {
            clearEntry(BTD, s, 0);
            BTD.lamda[s][0] = static_cast<float>(0.01 / pausch);
            BTD.KRev[s][0] = static_cast<float>(pausch);
            BTD.D[s][0] = 0.01f;
            BTD.Nr[s][0] = 1;
            {
                TDecimalSeparatorScope comma(QLatin1Char(','));
                BTD.Bst[s][0] = QStringLiteral("Schicht mit pausch. 1/|SL = ") + FormatFloat(pausch, 3);
            }
            dicke = 0.01;
            sumR += pausch;
            BTD.hasPausch = true;
            k = 1;
            offset = 1;
        }

        for (size_t t = 0; t < thermal.size(); ++t) {
            const TLayerData& layer = thermal[t];
            const double d = layer.Dicke / 1000.0;
            if (layer.Typ == ltThermischeGrenze || d <= kMinThickness)
                continue;
            BTD.pauschRonly = false;
            const bool inhomogeneous = isInhomogeneous(layer.Typ);
            int m = 0;
            if (inhomogeneous)
                m = layer.InhomogenOrder == 1 ? (s == 1 || s == 3) : (s == 2 || s == 3);
            const TMaterialRecord& mat = *materials[static_cast<size_t>(lists.Start) + t][m];
            addToMaterialList(options.MaterialList, layer.BSTData[m].GUID);

            if (mat.ThermRelevant) {
                if (inhomogeneous)
                    ECalcException::Throw(quoted("Im Bauteil \"", name,
                                                 "\" ist ein thermisch nicht relevanter Baustoff in einer inhomogenen "
                                                 "Schicht eingetragen. Das ist nicht zulässig."));
                continue;
            }
            if (k >= kBTLayers)
                ECalcException::Throw(quoted("Im Bauteil \"", name,
                                             "\" sind mehr als 20 Schichten eingetragen (eine pauschale Schicht zählt "
                                             "mit). Das ist nicht zulässig."));

            clearEntry(BTD, s, k);
            double lambda = mat.Waermeleitfaehigkeit;
            if (mat.LAMVerwenden && mat.Waermewiderstand > 0)
                lambda = d / mat.Waermewiderstand;
            BTD.lamda[s][k] = static_cast<float>(lambda);
            BTD.Bst[s][k] = mat.Baustoff;
            BTD.D[s][k] = static_cast<float>(d);
            BTD.b[s][k] = static_cast<float>(layer.Breite / 1000.0);
            BTD.rho[s][k] = static_cast<float>(mat.Dichte);
            BTD.c[s][k] = static_cast<float>(mat.Waermekapazitaet);
            BTD.Kapillar[s][k] = mat.Kapillar;
            BTD.minMue[s][k] = static_cast<float>(mat.DiffusionMin);
            BTD.maxMue[s][k] = static_cast<float>(mat.DiffusionMax);
            BTD.sd[s][k] = static_cast<float>(mat.Sd);
            BTD.cSd[s][k] = mat.SdVerwenden;
            BTD.useLam[s][k] = mat.LAMVerwenden;
            dicke += d;
            masse += mat.Dichte * d;

            const int position = k + 1;
            if (inhomogeneous) {
                BTD.Nr[s][k] = offset + position + m;
                ++offset;
            } else {
                BTD.Nr[s][k] = offset + position;
            }

            if (layer.Typ == ltHomogen && lambda > 0.0001 && mat.Daemmstoff) {
                r1 = d / lambda;
                d0 = d * 100;
            } else {
                r1 = d0 = -1;
            }

            if (layer.Typ == ltVariabel) {
                if (keilIndex >= 0 && keilIndex != static_cast<int>(t))
                    throwPlain(QStringLiteral("Es kann nur eine keilförmige Schicht eingetragen werden."));
                keilIndex = static_cast<int>(t);
                keilLambda = lambda;
                keilD0 = layer.Dicke;
                BTD.bKeil[s][k] = true;
            }

            if (lambda <= 0.0001)
                throwPlain(quoted("Baustoff \"", mat.Baustoff,
                                  "\": Es wurde kein Wert für lamda oder R definiert, bitte den Baustoff korrigieren."));

            sumR += d / lambda;
            BTD.KRev[s][k] = static_cast<float>(d / lambda);
            if (mat.gTWD > 0) {
                BTD.gTWD = static_cast<float>(mat.gTWD);
                BTD.UTWD = static_cast<float>(lambda / d);
            }
            ++k;
            BTD.BSTAnz[s] = static_cast<std::uint16_t>(k);
            BTD.Dicke[s] = static_cast<float>(dicke);
            BTD.BMasse[s] = static_cast<float>(masse);
            BTD.SumR[s] = static_cast<float>(sumR);
        }
        BTD.BSTAnz[s] = static_cast<std::uint16_t>(k);
        BTD.Dicke[s] = static_cast<float>(dicke);
        BTD.BMasse[s] = static_cast<float>(masse);

        if (sumR <= 0)
            sumR = 1e-7;
        BTD.SumR[s] = static_cast<float>(sumR);
        sectionR[s] = sumR;
        upperConductance += share / sumR;

        const double t10 = options.HalfDepth && dicke < 0.2 ? 0.5 * dicke : 0.1;
        const double t3 = options.HalfDepth && dicke < 0.06 ? 0.5 * dicke : 0.03;
        const double factor = hasSections ? share : 1;
        ceffi += effectiveCapacity(BTD, s, t10, factor, true);
        ceffa += effectiveCapacity(BTD, s, t10, factor, false);
        ceffi3 += effectiveCapacity(BTD, s, t3, factor, true);
        ceffa3 += effectiveCapacity(BTD, s, t3, factor, false);
        BTD.Ceffi = static_cast<float>(ceffi);
        BTD.Ceffa = static_cast<float>(ceffa);
        BTD.Ceffi3 = static_cast<float>(ceffi3);
        BTD.Ceffa3 = static_cast<float>(ceffa3);

        if (pausch < 0.0001) {
            if (options.MoistureChecks)
                SectionMoistureChecks(BTD, s, options.DiffKlima, options.DiffKlima2);
        } else {
            BTD.Feuchte = false;
            BTD.Feuchte2 = false;
        }
    }
    BTD.R1 = static_cast<float>(r1);
    BTD.D0 = static_cast<float>(d0);

    // Area mass.
    if (!hasSections) {
        BTD.MMasse = BTD.BMasse[0];
    } else {
        double mm = 0;
        for (int s = 0; s <= BTD.BerAnz; ++s)
            mm += shares[s] * BTD.BMasse[s];
        BTD.MMasse = static_cast<float>(mm);
    }

    // Lower limit: isothermal planes through the common slices of the sections.
    double rtMin = 0;
    if (hasSections) {
        const int sections = BTD.BerAnz + 1;
        std::array<int, kBTSections> entry{};
        std::array<double, kBTSections> remaining{};
        for (int s = 0; s < sections; ++s)
            remaining[s] = BTD.BSTAnz[s] > 0 ? BTD.D[s][0] : 0;
        double total = 0;
        int j = 0;
        double sumInv = 0;
        while (j < kBTLayers && std::abs(total - BTD.Dicke[0]) >= 0.0001) {
            double slice = 1e6;
            bool any = false;
            for (int s = 0; s < sections; ++s)
                if (entry[s] < BTD.BSTAnz[s]) {
                    slice = std::min(slice, remaining[s]);
                    any = true;
                }
            if (!any)
                break;
            double conductance = 0;
            for (int s = 0; s < sections; ++s) {
                const int e = std::min<int>(entry[s], BTD.BSTAnz[s] - 1);
                if (e < 0)
                    continue;
                BTD.Lamj[s][j] = BTD.lamda[s][e];
                BTD.Bstj[s][j] = BTD.Bst[s][e];
                BTD.dj[s][j] = static_cast<float>(slice);
                conductance += shares[s] * BTD.lamda[s][e] / slice;
                if (entry[s] < BTD.BSTAnz[s]) {
                    remaining[s] -= slice;
                    if (remaining[s] < 0.0001) {
                        ++entry[s];
                        remaining[s] = entry[s] < BTD.BSTAnz[s] ? BTD.D[s][entry[s]] : 0;
                    }
                }
            }
            BTD.Rj[j] = static_cast<float>(conductance);
            if (conductance > 0)
                sumInv += 1 / conductance;
            total += slice;
            ++j;
        }
        BTD.SAnz = j;
        rtMin = ai + aa + sumInv;
        BTD.RTmin = static_cast<float>(rtMin);
    }

    // Minimum thermal resistance and U-value.
    if (!hasSections && BTD.MMasse < 100)
        BTD.RDIN = 1.75f;
    else if (hasSections)
        BTD.RDIN = 1;
    double u = 0;
    if (hasSections) {
        const double rtMax = 1 / upperConductance;
        BTD.RTmax = static_cast<float>(rtMax);
        u = 1 / ((rtMax + rtMin) / 2);
        if (row.Bauteiltyp() != 99 && rtMax / rtMin > 1.50001)
            ECalcException::Throw(quoted("Im inhomogenen Bauteil \"", name,
                                         "\" ist das Verhältnis R''T zu R\"T größer als 1,5. Eine Berechnung nach "
                                         "DIN EN ISO 6946 ist daher nicht zulässig."));
    } else {
        u = 1 / sectionR[0];
    }
    const double r0 = 1 / u;
    BTD.R0 = static_cast<float>(r0);

    // U-value corrections; they need homogeneous insulation as the outermost layer.
    if (row.HasCorrectionFields() && r1 > 0 && d0 > 0) {
        const TUCorrectionFields corr = row.Corrections();
        if (corr.UseDeltaUg || corr.UseDeltaUf || corr.UseDeltaUr) {
            const double dug = corr.UseDeltaUg ? AirGapCorrection(r1, r0, corr.DeltaUss) : 0;
            const double duf = corr.UseDeltaUf
                                   ? FastenerCorrection(r1, r0, d0, corr.D1, corr.LamdaF, corr.Af, corr.Nf)
                                   : 0;
            const double dur = corr.UseDeltaUr ? InvertedRoofCorrection(r1, r0) : 0;
            BTD.DUg = static_cast<float>(dug);
            BTD.DUf = static_cast<float>(duf);
            BTD.DUr = static_cast<float>(dur);
            BTD.Kkor = static_cast<float>(dug + duf + dur);
        }
    }

    // Tapered insulation: area-weighted mean of the parts' U-values.
    if (keilIndex >= 0 && keilLambda > 0.0001) {
        const TLayerData& keil = thermal[static_cast<size_t>(keilIndex)];
        double sumA = 0;
        double sumAU = 0;
        double mean = 0;
        for (const TBSTKeil& part : keil.VariableInsolation) {
            const double a = part.A < 0.0001 ? 1 : part.A;
            const double partR = part.D / 1000.0 / keilLambda;
            sumA += a;
            sumAU += a * TaperedLayerU(part.Typ, r0, partR);
            const double shapeShare = part.Typ == 0 ? 1.0 / 2 : part.Typ == 1 ? 1.0 / 3 : part.Typ == 2 ? 2.0 / 3 : 0;
            mean += a * part.D * shapeShare;
        }
        if (sumA > 1e-5) {
            u = sumAU / sumA;
            BTD.D_mean = static_cast<float>(mean / sumA + keilD0);
            const double dAqui = (1 / u - r0) * keilLambda * 1000 + keilD0;
            BTD.d_aqui = static_cast<float>(dAqui);
            BTD.DeltaRKeil = static_cast<float>((dAqui - keilD0) / 1000 / keilLambda);
        } else {
            BTD.D_mean = static_cast<float>(mean);
            BTD.d_aqui = 0;
            BTD.DeltaRKeil = 0;
        }
    }

    // Results and the figure.
    const double rWert = u > 0.001 ? 1 / u - ai - aa : 0;
    BTD.RWert = static_cast<float>(rWert > 0 ? rWert : 0);
    u += BTD.Kkor;
    BTD.UWert = static_cast<float>(u);
    BTD.HasPNG = false;
    if (options.Canvas) {
        std::unique_ptr<IBuildUpFigure> figure = options.Canvas->NewFigure();
        figure->ResetAll();
        figure->SetWidth(options.Width);
        figure->SetHeight(options.Height);
        figure->SetBeschriftung(options.Beschriftung);
        figure->SetRahmenAnzeigen(options.RahmenAnzeigen);
        figure->SetFaktorWaermepfeilLaenge(1.8);
        figure->SetFaktorSchriftgroesse(2);
        figure->SetDrawUp(options.DrawUp);
        AddLayersToFigure(*figure, options.DrawAllLayers ? all : thermal, BTD.Dicke[0]);
        try {
            figure->CreateFigure();
            figure->DrawFigure();
            BTD.HasPNG = true;
        } catch (const std::exception&) {
            // A figure that cannot be drawn leaves the calculation's results standing.
        }
    }
    return u;
}
