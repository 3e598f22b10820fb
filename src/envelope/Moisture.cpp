#include "envelope/Moisture.h"

#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include <QHashFunctions>
#include <QStringBuilder>

namespace {

// Surface resistances of the Glaser profile, whatever the build-up's own are.
constexpr double kGlaserRsi = 0.25;
constexpr double kGlaserRse = 0.04;
constexpr double kMaxPartResistance = 0.250001;
constexpr int kMaxGlaserPlanes = 21;

// A division that fails like the floating-point unit of the original platform: the guarded
// blocks of the checks then keep what they had reached instead of carrying NaN into the results.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void invalidDivision()
{
    ECalcException::Throw(QString::fromUtf8("Ungültige Division in der Feuchteberechnung."));
}

inline double quotient(double a, double b)
{
    const double q = a / b;
    if (b == 0 || !std::isfinite(q)) [[unlikely]]
        invalidDivision();
    return q;
}

// The temperatures and saturation pressures of a month's interfaces depend on the resistances
// only, which all diffusion candidates of a section share: they are computed once per month
// and taken again while the inputs are the very same. The pressures follow when a step needs them.
struct TMonthProfile {
    std::vector<float> rn;
    double rt = 0;
    double thetai = 0, thetae = 0;
    std::vector<double> theta, ps;
    bool valid = false;
    bool pressures = false;
};
thread_local std::array<TMonthProfile, 12> monthProfiles;

int entryCount(const TBTDaten& BTD, int s) { return BTD.BSTAnz[s]; }

inline double candidateMue(const TBTDaten& BTD, int s, int k, int Z)
{
    return k + 1 <= Z ? BTD.minMue[s][k] : BTD.maxMue[s][k];
}

// Sets sd and masMue of every entry for candidate Z and returns the section's sd sum.
double applyCandidate(TBTDaten& BTD, int s, int Z)
{
    const int n = entryCount(BTD, s);
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        if (!BTD.cSd[s][k]) {
            const double mue = candidateMue(BTD, s, k, Z);
            BTD.masMue[s][k] = static_cast<float>(mue);
            BTD.sd[s][k] = static_cast<float>(BTD.D[s][k] * mue);
        }
        sum += BTD.sd[s][k];
    }
    return sum;
}

std::vector<TSchicht>& parts(TBTDaten& BTD, int s) { return BTD.Schichten[s]; }
const std::vector<TSchicht>& parts(const TBTDaten& BTD, int s) { return BTD.Schichten[s]; }

// The entries of the section as sub-layers of at most R 0.25, numbered from 1 (slot 0 unused).
// The display names and the note on the split are only needed for the candidate that is kept.
// The number of sub-layers an entry of resistance r is split into.
int partCount(double r)
{
    int l = 1;
    if (r > 0 && std::isfinite(r)) {
        l = static_cast<int>(std::max(1.0, std::ceil(r / kMaxPartResistance)));
        while (l > 1 && r / (l - 1) <= kMaxPartResistance)
            --l;
        while (r / l > kMaxPartResistance)
            ++l;
    }
    return l;
}

double partResistance(double d, double lamda) { return lamda != 0 ? d / lamda : 0; }

// The depth texts of the sub-layers' names, kept for the sections of one build-up: the sections
// share most of their entries, and the parts of an entry most of their depths.
struct TDepthText {
    std::uint64_t bits = 0;
    QChar separator;
    bool used = false;
    QString text;
};
thread_local std::array<TDepthText, 64> depthTexts;

// The sub-layer names themselves, for the sections' equal entries.
struct TPartName {
    QString entry;
    std::uint64_t bits = 0;
    QChar separator;
    bool used = false;
    QString name;
};
thread_local std::array<TPartName, 128> partNames;

void forgetPartNames()
{
    for (TDepthText& t : depthTexts)
        t.used = false;
    for (TPartName& t : partNames)
        t.used = false;
}

// FormatFloat(depth, 2).
const QString& depthText(double depth)
{
    const auto bits = std::bit_cast<std::uint64_t>(depth);
    const QChar separator = DecimalSeparator();
    // Depths from float thicknesses end in zero bits: the slot comes from the product's top bits.
    TDepthText& t = depthTexts[(bits * 0x9E3779B97F4A7C15ull) >> 58];
    if (!t.used || t.bits != bits || t.separator != separator) {
        t.text = FormatFloat(depth, 2);
        t.bits = bits;
        t.separator = separator;
        t.used = true;
    }
    return t.text;
}

// The display name of part `part` (from 1) of an entry split into parts of thickness d.
const QString& partName(const QString& entry, int part, double d)
{
    static const QString innerSurface = QString::fromUtf8(" (Oberfläche innen)");
    // Depths are finite: a NaN pattern stands for the inner surface.
    constexpr std::uint64_t kInnerSurface = 0x7FF8'0000'0000'0001ull;
    const double depth = (part - 1) * d * 100;
    const std::uint64_t bits = part == 1 ? kInnerSurface : std::bit_cast<std::uint64_t>(depth);
    const QChar separator = DecimalSeparator();
    const std::uint64_t key =
        bits * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(qHash(entry)) * 0xC2B2AE3D27D4EB4Full;
    TPartName& t = partNames[key >> 57];
    if (!t.used || t.bits != bits || t.separator != separator || t.entry != entry) {
        if (part == 1)
            t.name = entry % innerSurface;
        else
            t.name = entry % QLatin1String(" (Tiefe ") % depthText(depth) % QLatin1String(" cm)");
        t.entry = entry;
        t.bits = bits;
        t.separator = separator;
        t.used = true;
    }
    return t.name;
}

// The candidates of a section split alike and differ in their diffusion resistances only: a
// candidate that is only scored updates the sub-layers of the previous one in place. False
// when they do not fit; the caller splits anew.
bool updatePartsInPlace(TBTDaten& BTD, int s, int Z)
{
    const int n = entryCount(BTD, s);
    std::vector<TSchicht>& layers = BTD.Schichten[s];
    // The values and failures in the order of a full split, before any sub-layer changes.
    std::array<double, kBTLayers> mues{};
    std::array<int, kBTLayers> counts{};
    std::size_t total = 1;
    for (int k = 0; k < n; ++k) {
        const double D = BTD.D[s][k];
        double mue = 0;
        if (BTD.cSd[s][k]) {
            mue = quotient(BTD.sd[s][k], D);
        } else {
            mue = candidateMue(BTD, s, k, Z);
            BTD.masMue[s][k] = static_cast<float>(mue);
        }
        mues[static_cast<std::size_t>(k)] = mue;
        const double lamda = BTD.lamda[s][k];
        const int l = partCount(lamda != 0 ? D / lamda : 0);
        if (total + static_cast<size_t>(l) > std::numeric_limits<std::uint16_t>::max())
            ECalcException::Throw(QString::fromUtf8("Zu viele Teilschichten für die Feuchteberechnung."));
        counts[static_cast<std::size_t>(k)] = l;
        total += static_cast<std::size_t>(l);
    }
    if (layers.size() != total)
        return false;
    std::size_t at = 1;
    for (int k = 0; k < n; ++k) {
        const double D = BTD.D[s][k];
        const double lamda = BTD.lamda[s][k];
        const double mue = mues[static_cast<std::size_t>(k)];
        const int l = counts[static_cast<std::size_t>(k)];
        const double d = D / l;
        for (int part = 1; part <= l; ++part, ++at) {
            TSchicht& p = layers[at];
            if (p.D != d || p.lamda != lamda)
                return false;
            p.mue = mue;
            p.sd = d * mue;
            p.R = partResistance(d, lamda);
            p.ax = 0;
        }
    }
    BTD.BstAnz13788[s] = static_cast<std::uint16_t>(layers.size() - 1);
    return true;
}

void splitIntoParts(TBTDaten& BTD, int s, int Z, bool names)
{
    const int n = entryCount(BTD, s);
    BTD.strSchichten.clear();
    if (!names && updatePartsInPlace(BTD, s, Z))
        return;
    std::vector<TSchicht> result(1);
    result.reserve(BTD.Schichten[s].size());
    for (int k = 0; k < n; ++k) {
        TSchicht entry;
        entry.D = BTD.D[s][k];
        entry.lamda = BTD.lamda[s][k];
        entry.Name = BTD.Bst[s][k];
        if (BTD.cSd[s][k]) {
            entry.mue = quotient(BTD.sd[s][k], entry.D);
        } else {
            entry.mue = candidateMue(BTD, s, k, Z);
            BTD.masMue[s][k] = static_cast<float>(entry.mue);
        }
        const int l = partCount(entry.lamda != 0 ? entry.D / entry.lamda : 0);
        if (result.size() + static_cast<size_t>(l) > std::numeric_limits<std::uint16_t>::max())
            ECalcException::Throw(QString::fromUtf8("Zu viele Teilschichten für die Feuchteberechnung."));
        const double d = entry.D / l;
        for (int part = 1; part <= l; ++part) {
            TSchicht p = entry;
            p.D = d;
            p.sd = d * entry.mue;
            p.R = partResistance(d, entry.lamda);
            if (l > 1 && names)
                p.Name = partName(entry.Name, part, d);
            result.push_back(std::move(p));
        }
        if (l > 1 && names)
            BTD.strSchichten += QLatin1String("Schicht \"") % entry.Name % QLatin1String("\" wurde in ") %
                                QString::number(l) % QLatin1String(" Schichten mit R <= 0,25 mK/W aufgeteilt.") %
                                QLatin1Char('\r');
    }
    BTD.Schichten[s] = std::move(result);
    BTD.BstAnz13788[s] = static_cast<std::uint16_t>(BTD.Schichten[s].size() - 1);
}

// The cumulated resistances rn of the sub-layers 1..n with the resistances R[1..n], and their
// total with the outside surface.
double cumulateResistances(std::vector<float>& rn, const double* R, size_t n, float aa)
{
    rn.assign(n + 1, 0.0f);
    for (size_t k = 1; k <= n; ++k)
        rn[k] = static_cast<float>(rn[k - 1] + R[k]);
    return rn[n] + aa;
}

// Cumulated resistances and sd-values of the sub-layers and the interfaces they bound.
void prepareInterfaces(TBTDaten& BTD, int s)
{
    const std::vector<TSchicht>& layers = parts(BTD, s);
    const size_t n = layers.size() - 1;
    BTD.Grenzen.assign(n + 2, TGrenze());
    thread_local std::vector<double> R;
    R.resize(n + 1);
    for (size_t k = 1; k <= n; ++k)
        R[k] = layers[k].R;
    BTD.Rt = cumulateResistances(BTD.Rn, R.data(), n, BTD.Aa);
    BTD.Sdn.assign(n + 1, 0.0f);
    for (size_t k = 1; k <= n; ++k)
        BTD.Sdn[k] = static_cast<float>(BTD.Sdn[k - 1] + layers[k].sd);
    BTD.SdT = BTD.Sdn[n];
}

bool anyWater(const std::vector<double>& amounts)
{
    for (double a : amounts)
        if (a != 0)
            return true;
    return false;
}

int nextMonth(int month) { return month == 12 ? 1 : month + 1; }

double sum(const std::vector<double>& amounts)
{
    double total = 0;
    for (double a : amounts)
        total += a;
    return total;
}

} // namespace

double SaturationVapourPressure(double factor, double theta)
{
    if (theta > 0)
        return factor * 610.5 * std::exp(17.269 * theta / (237.3 + theta));
    return factor * 610.5 * std::exp(21.875 * theta / (265.5 + theta));
}

void GlaserTemperatureProfile(TBTDaten& BTD, int s, const TDiffKlima& DiffKlima)
{
    const int n = entryCount(BTD, s);
    const double ti = DiffKlima.WITemp;
    const double dt = DiffKlima.WITemp - DiffKlima.WATemp;
    const double total = BTD.SumR[s] - BTD.Ai - BTD.Aa + kGlaserRsi + kGlaserRse;
    BTD.TempW[s] = {};
    BTD.SattW[s] = {};
    BTD.TempW[s][0] = static_cast<float>(ti);
    BTD.SattW[s][0] = static_cast<float>(SaturationVapourPressure(1, ti));
    double running = kGlaserRsi;
    for (int k = 1; k <= n + 2; ++k) {
        const double theta = ti - dt * running / total;
        BTD.TempW[s][k] = static_cast<float>(theta);
        BTD.SattW[s][k] = static_cast<float>(SaturationVapourPressure(1, theta));
        if (k == n + 1)
            running += kGlaserRse;
        if (k <= n)
            running += BTD.KRev[s][k - 1];
    }
    BTD.TauOberfl[s] = BTD.DampfWi > BTD.SattW[s][1];
    if (BTD.TauOberfl[s])
        BTD.DampfWi = BTD.SattW[s][1];
}

double CandidateMue(const TBTDaten& BTD, int s, int k, int Z)
{
    return candidateMue(BTD, s, k, Z);
}

double GlaserCondensation(TBTDaten& BTD, int s, int Z, const TDiffKlima& DiffKlima)
{
    const int n = entryCount(BTD, s);
    const double sumS = applyCandidate(BTD, s, Z);
    BTD.SumS[s] = static_cast<float>(sumS);
    BTD.Ni[s] = BTD.Na[s] = 0;
    BTD.Di[s] = BTD.Da[s] = 0;
    BTD.PsAnz[s] = 0;
    BTD.Sdi[s] = BTD.Sda[s] = 0;
    BTD.Ii[s] = BTD.Ia[s] = BTD.Iz[s] = 0;
    if (sumS <= 0.0001)
        return 0;

    const double wi = BTD.DampfWi;
    const double wa = BTD.DampfWa;
    int E = 1;
    double u = wi;
    double v = 0;
    double L = (wa - wi) / sumS;
    int& planes = BTD.PsAnz[s];
    while (E < n) {
        double B = 0;
        int bi = -1;
        double bS = 0;
        double S = 0;
        for (int i = E + 1; i <= n; ++i) {
            S += BTD.sd[s][i - 2];
            const double m = quotient(BTD.SattW[s][i] - u, S);
            BTD.ax[s][i - 2] = static_cast<float>(m);
            if (m < B) {
                B = m;
                bi = i;
                bS = S;
            }
        }
        if (bi < 0 || L <= B || planes >= kMaxGlaserPlanes)
            break;
        BTD.ps[s][planes] = BTD.SattW[s][bi];
        BTD.PsI[s][planes] = bi;
        BTD.PsS[s][planes] = static_cast<float>(v + bS);
        u = BTD.SattW[s][bi];
        v += bS;
        L = quotient(wa - u, sumS - v);
        E = bi;
        ++planes;
    }

    if (planes == 0)
        return 0;
    const int last = planes - 1;
    BTD.Di[s] = BTD.ps[s][0];
    BTD.Ni[s] = BTD.PsI[s][0];
    BTD.Sdi[s] = BTD.PsS[s][0];
    BTD.Da[s] = BTD.ps[s][last];
    BTD.Na[s] = BTD.PsI[s][last];
    BTD.Sda[s] = static_cast<float>(sumS - BTD.PsS[s][last]);

    const double ii = quotient(wi - BTD.Di[s], BTD.Sdi[s] * kGlaserZ0);
    BTD.Ii[s] = static_cast<float>(ii);
    double iz = 0;
    double ia = 0;
    if (BTD.Na[s] == BTD.Ni[s]) {
        ia = quotient(BTD.Di[s] - wa, BTD.Sda[s] * kGlaserZ0);
    } else {
        if (BTD.Na[s] > BTD.Ni[s] + 1)
            iz = quotient(BTD.Di[s] - BTD.Da[s], (sumS - BTD.Sdi[s] - BTD.Sda[s]) * kGlaserZ0);
        ia = quotient(BTD.Da[s] - wa, BTD.Sda[s] * kGlaserZ0);
    }
    BTD.Iz[s] = static_cast<float>(iz);
    BTD.Ia[s] = static_cast<float>(ia);
    return DiffKlima.WDauer * (ii - ia);
}

double GlaserEvaporation(TBTDaten& BTD, int s, const TDiffKlima& DiffKlima)
{
    BTD.Iiv[s] = BTD.Iav[s] = 0;
    if (BTD.PsAnz[s] == 0 || BTD.Ni[s] <= 0)
        return 0;
    const double dp = static_cast<double>(BTD.SattS) - BTD.DampfS;
    const double T = DiffKlima.SDauer;
    const double sumS = BTD.SumS[s];
    const double sdi = BTD.Sdi[s];
    const double sda = BTD.Sda[s];
    if (BTD.Na[s] == BTD.Ni[s]) {
        const double gi = quotient(dp, sdi * kGlaserZ0);
        const double ga = quotient(dp, sda * kGlaserZ0);
        BTD.Iiv[s] = static_cast<float>(gi);
        BTD.Iav[s] = static_cast<float>(ga);
        return T * (gi + ga);
    }
    if (BTD.Na[s] == BTD.Ni[s] + 1) {
        const double h = (sumS - sdi - sda) / 2;
        const double gi = quotient(dp, (sdi + h) * kGlaserZ0);
        const double ga = quotient(dp, (sda + h) * kGlaserZ0);
        BTD.Iiv[s] = static_cast<float>(gi);
        BTD.Iav[s] = static_cast<float>(ga);
        return T * (gi + ga);
    }
    // A zone dries towards both sides; once one side of it is dry, the water of the other part
    // has the longer path through the dry part.
    const double gi = quotient(dp, sdi * kGlaserZ0);
    const double ga = quotient(dp, sda * kGlaserZ0);
    BTD.Iiv[s] = static_cast<float>(gi);
    BTD.Iav[s] = static_cast<float>(ga);
    const double ti = quotient(DiffKlima.WDauer * (BTD.Ii[s] - BTD.Iz[s]), gi);
    const double ta = quotient(DiffKlima.WDauer * (BTD.Iz[s] - BTD.Ia[s]), ga);
    if (ti >= T && ta >= T)
        return T * (gi + ga);
    if (ti < ta)
        return gi * ti + ti * ga + (ga + quotient(dp, (sumS - sda) * kGlaserZ0)) * (T - ti);
    return gi * ta + ga * ta + (gi + quotient(dp, (sumS - sdi) * kGlaserZ0)) * (T - ta);
}

void TemperatureAmplitudeRatio(TBTDaten& BTD, int s)
{
    const int n = entryCount(BTD, s);
    BTD.TAD[s] = 0;
    BTD.Phase[s] = 0;
    for (int k = 0; k < n; ++k) {
        if (BTD.lamda[s][k] < 1e-5)
            MOut(QStringLiteral("Im Baustoff \"") + BTD.Bst[s][k] +
                     QStringLiteral("\" fehlt der Wert \"lamda\" zur Berechnung des TAV."),
                 moWarning);
        if (BTD.rho[s][k] < 1e-5)
            MOut(QStringLiteral("Im Baustoff \"") + BTD.Bst[s][k] +
                     QStringLiteral("\" fehlt der Wert \"rho\" zur Berechnung des TAV."),
                 moWarning);
    }
    using cplx = std::complex<double>;
    const double period = std::sqrt(std::numbers::pi / 86400);
    cplx p11, p12;
    for (int k = n - 1; k >= 0; --k) {
        const double b = std::sqrt(static_cast<double>(BTD.lamda[s][k]) * 1000 * BTD.c[s][k] * BTD.rho[s][k]);
        const double R = BTD.KRev[s][k];
        const double xi = period * b * R;
        BTD.TAV_b[s][k] = static_cast<float>(b);
        BTD.TAV_f0[s][k] = static_cast<float>(xi);
        if (xi == 0 || R == 0)
            return;
        const double sc = std::sin(xi) * std::cosh(xi);
        const double cs = std::cos(xi) * std::sinh(xi);
        const cplx z11(std::cos(xi) * std::cosh(xi), std::sin(xi) * std::sinh(xi));
        const cplx z12 = R / (2 * xi) * cplx(sc + cs, sc - cs);
        const cplx z21 = xi / R * cplx(-(sc - cs), sc + cs);
        if (k == n - 1) {
            p11 = z11;
            p12 = z12;
        } else {
            const cplx next11 = p11 * z11 + p12 * z21;
            const cplx next12 = p11 * z12 + p12 * z11;
            p11 = next11;
            p12 = next12;
        }
    }
    if (n == 0 || p11.real() == 0)
        return;
    BTD.TAD[s] = static_cast<float>(std::abs(p11));
    double phase = std::atan(p11.imag() / p11.real());
    if (p11.real() < 0)
        phase += std::numbers::pi;
    else if (p11.imag() < 0)
        phase += 2 * std::numbers::pi;
    BTD.Phase[s] = static_cast<float>(phase * 24 / (2 * std::numbers::pi));
}

int NextWetInterface(const TBTDaten& BTD, int s, int c, const std::vector<double>& amounts)
{
    const int n = BTD.BstAnz13788[s];
    for (int i = c + 1; i <= n; ++i)
        if (amounts[static_cast<size_t>(i)] > 0)
            return i;
    return n + 1;
}

double SectionSdSum(const TBTDaten& BTD, int s, int c, int p)
{
    const std::vector<TSchicht>& layers = parts(BTD, s);
    double total = 0;
    for (int k = c; k < p; ++k)
        total += layers[static_cast<size_t>(k)].sd;
    return total;
}

namespace {

// The cumulated resistances of the sub-layers, the last one's with the outside surface.
struct TResistances {
    const std::vector<float>& rn;
    double rt;
};

bool profileKnown(const TMonthProfile& profile, TResistances r, int n, double thetai, double thetae)
{
    const std::size_t rnCount = static_cast<std::size_t>(n) + 1;
    return profile.valid && profile.rt == r.rt && profile.thetai == thetai && profile.thetae == thetae &&
           r.rn.size() >= rnCount && profile.rn.size() == rnCount &&
           std::equal(profile.rn.begin(), profile.rn.end(), r.rn.begin());
}

// Fills the profile's temperatures of interfaces 1..n + 1 and returns the first interface whose
// quotient fails, or 0; the profile is valid only without a failure. Its saturation pressures
// follow in computePressures.
int computeProfile(TMonthProfile& profile, TResistances r, int n, double thetai, double thetae)
{
    const std::size_t rnCount = static_cast<std::size_t>(n) + 1;
    profile.valid = false;
    profile.pressures = false;
    profile.theta.assign(rnCount + 1, 0.0);
    for (int k = 1; k <= n + 1; ++k) {
        const double q = r.rn[static_cast<size_t>(k - 1)] / r.rt;
        if (r.rt == 0 || !std::isfinite(q))
            return k;
        profile.theta[static_cast<size_t>(k)] = thetai - q * (thetai - thetae);
    }
    profile.rn.assign(r.rn.begin(), r.rn.begin() + std::ptrdiff_t(rnCount));
    profile.rt = r.rt;
    profile.thetai = thetai;
    profile.thetae = thetae;
    profile.valid = true;
    return 0;
}

// The saturation pressures of the valid profile's interfaces.
void computePressures(TMonthProfile& profile)
{
    if (profile.pressures)
        return;
    const std::size_t count = profile.theta.size();
    profile.ps.assign(count, 0.0);
    for (std::size_t k = 1; k < count; ++k)
        profile.ps[k] = SaturationVapourPressure(1, profile.theta[k]);
    profile.pressures = true;
}

// One month into out, which must not be incoming; its buffer is reused from month to month.
void monthStep(TBTDaten& BTD, int s, const TDiffKlima2& DiffKlima2, int month, const std::vector<double>& incoming,
               std::vector<double>& out)
{
    const int n = BTD.BstAnz13788[s];
    const size_t m = static_cast<size_t>(month - 1);
    const double thetai = DiffKlima2.thetai[m];
    const double thetae = DiffKlima2.thetae[m];
    std::vector<double>& temps = BTD.MonthTemp[s][m];
    temps.assign(static_cast<size_t>(n) + 2, 0.0);
    TMonthProfile& profile = monthProfiles[m];
    const TResistances r{BTD.Rn, BTD.Rt};
    int reached = n + 1;
    int failed = 0;
    if (!profileKnown(profile, r, n, thetai, thetae)) {
        failed = computeProfile(profile, r, n, thetai, thetae);
        if (failed)
            reached = failed - 1;
    }
    for (int k = 1; k <= reached; ++k) {
        const double theta = profile.theta[static_cast<size_t>(k)];
        TGrenze& g = BTD.Grenzen[static_cast<size_t>(k)];
        g.theta = theta;
        g.ps = failed ? SaturationVapourPressure(1, theta) : 0;
        temps[static_cast<size_t>(k)] = theta;
    }
    if (!failed) {
        computePressures(profile);
        for (int k = 1; k <= n + 1; ++k)
            BTD.Grenzen[static_cast<size_t>(k)].ps = profile.ps[static_cast<size_t>(k)];
    }
    if (failed)
        invalidDivision();
    out.assign(incoming.begin(), incoming.end());
    out.resize(static_cast<size_t>(n) + 2, 0.0);

    std::vector<TSchicht>& layers = parts(BTD, s);
    BTD.Abschnitte.clear();
    BTD.AbsAnz13788[s] = 0;
    const double inside = SaturationVapourPressure(DiffKlima2.RelFi[m], thetai);
    const double outside = SaturationVapourPressure(DiffKlima2.RelFe[m], thetae);
    auto pressureAt = [&](int i) {
        if (i == 1)
            return inside;
        if (i == n + 1)
            return outside;
        return BTD.Grenzen[static_cast<size_t>(i)].ps;
    };
    auto append = [&](double sd, double ax, int from, int to) {
        TAbschnitte a;
        a.sd = sd;
        a.ax = ax;
        a.StartGrenze = from;
        a.EndGrenze = to;
        BTD.Abschnitte.push_back(a);
        BTD.AbsAnz13788[s] = static_cast<std::uint16_t>(BTD.Abschnitte.size());
    };

    // The slopes of one walk are kept until the walk's own line is known: a failing line
    // leaves the sub-layers as they were, a failing slope those after it.
    thread_local std::vector<double> slopes;
    slopes.resize(static_cast<size_t>(n) + 2);
    int c = 1;
    int p = 1;
    while (p < n + 1) {
        p = NextWetInterface(BTD, s, c, incoming);
        double pc = pressureAt(c);
        const double pp = pressureAt(p);
        // A plane reached at the fixed point itself ends the walk towards it.
        while (c < p) {
            double B = 100000;
            int bj = c + 1;
            double bS = 0;
            double S = 0;
            int bad = 0;
            for (int j = c + 1; j <= p; ++j) {
                S += layers[static_cast<size_t>(j - 1)].sd;
                const double slope = (BTD.Grenzen[static_cast<size_t>(j)].ps - pc) / S;
                slopes[static_cast<size_t>(j)] = slope;
                if (bad == 0 && (S == 0 || !std::isfinite(slope)))
                    bad = j;
                if (bad == 0 && slope < B) {
                    B = slope;
                    bj = j;
                    bS = S;
                }
            }
            // S is the sd sum of the sub-layers from c to p, added in the same order.
            const double L = quotient(pp - pc, S);
            const int last = bad ? bad - 1 : p;
            for (int j = c + 1; j <= last; ++j)
                layers[static_cast<size_t>(j - 1)].ax = slopes[static_cast<size_t>(j)];
            if (bad)
                invalidDivision();
            if (L > B) {
                append(bS, B, c, bj);
                c = bj;
                pc = BTD.Grenzen[static_cast<size_t>(c)].ps;
            } else {
                append(S, L, c, p);
                c = p;
            }
        }
    }

    for (size_t j = 0; j + 1 < BTD.Abschnitte.size(); ++j) {
        const TAbschnitte& a = BTD.Abschnitte[j];
        out[static_cast<size_t>(a.EndGrenze)] += (BTD.Abschnitte[j + 1].ax - a.ax) * kMonthDelta0;
    }
    for (int i = 1; i <= n + 1; ++i)
        if (out[static_cast<size_t>(i)] < 0)
            out[static_cast<size_t>(i)] = 0;
}

// Bounds within which the quiet test below can neither overflow nor divide by zero.
constexpr double kQuietMinSum = 1e-200;
constexpr double kQuietMaxValue = 1e100;

// The months of a section's candidates, stepped without the record.
//
// The temperatures and pressures of a month are the same for every candidate, and a candidate's
// sd-values the same in every month: a month is stepped from these alone, with the same
// operations in the same order as the full step, and writes only its temperatures into the
// record. A month that starts dry walks from the inside to the outside surface once; with no
// interface below the line between the two pressures it leaves no water, which the quiet test
// tells without a walk where its bounds allow.
//
// The candidates of a section also share the split of their entries (see updatePartsInPlace):
// a candidate that is only scored takes its sub-layers' sd-values from the section's split,
// formed as splitIntoParts forms it, and is split into the record only when one of its months
// takes the full step.
class TSectionMonths {
public:
    // Forgets the section and its candidates; the buffers are kept for the next section.
    void Reset()
    {
        m_layout = false;
        m_n = -1;
        m_rn.clear();
        m_have = false;
        m_testable = false;
    }

    // The split the section's candidates share, as splitIntoParts and prepareInterfaces form it;
    // false where the split fails.
    bool TakeLayout(const TBTDaten& BTD, int s)
    {
        const int entries = entryCount(BTD, s);
        m_layout = false;
        m_counts.assign(static_cast<std::size_t>(entries), 0);
        m_fixedMue.assign(static_cast<std::size_t>(entries), 0.0);
        m_partD.assign(1, 0.0);
        m_partR.assign(1, 0.0);
        for (int k = 0; k < entries; ++k) {
            const double D = BTD.D[s][k];
            const double lamda = BTD.lamda[s][k];
            if (BTD.cSd[s][k]) {
                const double mue = BTD.sd[s][k] / D;
                if (D == 0 || !std::isfinite(mue))
                    return false;
                m_fixedMue[static_cast<std::size_t>(k)] = mue;
            }
            const int l = partCount(lamda != 0 ? D / lamda : 0);
            if (m_partD.size() + static_cast<size_t>(l) > std::numeric_limits<std::uint16_t>::max())
                return false;
            m_counts[static_cast<std::size_t>(k)] = l;
            const double d = D / l;
            for (int part = 1; part <= l; ++part) {
                m_partD.push_back(d);
                m_partR.push_back(partResistance(d, lamda));
            }
        }
        m_layoutRt = cumulateResistances(m_layoutRn, m_partR.data(), m_partD.size() - 1, BTD.Aa);
        m_layout = true;
        return true;
    }
    bool HasLayout() const { return m_layout; }
    std::size_t LayoutSlots() const { return m_partD.size() + 1; }

    // Takes the sub-layers of the candidate just split into the record.
    void BeginFromRecord(const TBTDaten& BTD, int s)
    {
        const int n = BTD.BstAnz13788[s];
        m_have = n >= 1 && BTD.Rn.size() >= static_cast<std::size_t>(n) + 1;
        m_testable = false;
        if (!m_have)
            return;
        takeResistances(n, BTD.Rn, BTD.Rt);
        const std::vector<TSchicht>& layers = BTD.Schichten[s];
        m_sd.resize(static_cast<std::size_t>(n) + 1);
        for (int j = 1; j <= n; ++j)
            m_sd[static_cast<size_t>(j)] = layers[static_cast<size_t>(j)].sd;
        beginCandidate();
    }

    // Takes candidate Z on the layout, with the sd-values its split would give.
    void BeginFromLayout(const TBTDaten& BTD, int s, int Z)
    {
        const int n = static_cast<int>(m_partD.size()) - 1;
        m_have = n >= 1;
        m_testable = false;
        if (!m_have)
            return;
        takeResistances(n, m_layoutRn, m_layoutRt);
        m_sd.resize(static_cast<std::size_t>(n) + 1);
        const int entries = static_cast<int>(m_counts.size());
        int j = 1;
        for (int k = 0; k < entries; ++k) {
            const double mue =
                BTD.cSd[s][k] ? m_fixedMue[static_cast<std::size_t>(k)] : candidateMue(BTD, s, k, Z);
            for (int part = 0; part < m_counts[static_cast<std::size_t>(k)]; ++part, ++j)
                m_sd[static_cast<size_t>(j)] = m_partD[static_cast<size_t>(j)] * mue;
        }
        beginCandidate();
    }

    // True when the dry month certainly leaves no water and fails no division; its temperatures
    // are then written as the full step writes them.
    bool Quiet(TBTDaten& BTD, int s, const TDiffKlima2& DiffKlima2, int month)
    {
        if (!m_testable)
            return false;
        const std::size_t m = static_cast<std::size_t>(month - 1);
        if (!ready(DiffKlima2, m))
            return false;
        writeTemperatures(BTD, s, m);
        // The walk's line has the slope L; it finds a plane where an interface's slope is smaller,
        // starting from 100000.
        const int n = m_n;
        // The candidate's first row is the one from interface 1.
        const double* sums = m_rows.data();
        const double L = m_fall[m] / sums[n + 1];
        if (L > 100000)
            return false;
        // No interface below the line where even the lowest saturation pressure clears it: the
        // line rises at most by the pressure difference.
        if (m_bounded[m]) {
            const double clearance = m_psLow[m] - m_inside[m];
            if (L <= 0 ? clearance >= 0 : clearance >= m_fall[m] * (1 + 1e-9) + 1e-9)
                return true;
        }
        pressures(m);
        if (!m_testableMonth[m])
            return false;
        const double* rise = m_rise[m].data();
        // Every slope is at least 0.
        if (L <= 0 && m_minRise[m] >= 0)
            return true;
        // rise - L·S clearly above its rounding error means the rounded slope rise / S is at
        // least L; only the others are divided.
        for (int j = 2; j <= n + 1; ++j) {
            const double t = L * sums[j];
            if (rise[j] - t >= std::abs(t) * 0x1p-48 + 1e-290)
                continue;
            if (L > rise[j] / sums[j])
                return false;
        }
        return true;
    }

    // The month from incoming into out as monthStep computes it, failing where it fails, with
    // the record's temperatures of the month written; false when the month must take the full
    // step.
    bool Step(TBTDaten& BTD, int s, const TDiffKlima2& DiffKlima2, int month, const std::vector<double>& incoming,
              std::vector<double>& out)
    {
        if (!m_have)
            return false;
        const std::size_t m = static_cast<std::size_t>(month - 1);
        if (!ready(DiffKlima2, m))
            return false;
        pressures(m);
        writeTemperatures(BTD, s, m);
        const int n = m_n;
        out.assign(incoming.begin(), incoming.end());
        out.resize(static_cast<size_t>(n) + 2, 0.0);
        const double* ps = m_ps[m].data();
        const double inside = m_inside[m];
        const double outside = m_outside[m];
        const bool bounded = m_stepBounded[m];
        m_approx.resize(static_cast<std::size_t>(n) + 2);
        auto pressureAt = [&](int i) {
            if (i == 1)
                return inside;
            if (i == n + 1)
                return outside;
            return ps[i];
        };
        m_sections.clear();
        int c = 1;
        int p = 1;
        while (p < n + 1) {
            p = n + 1;
            for (int i = c + 1; i <= n; ++i)
                if (incoming[static_cast<size_t>(i)] > 0) {
                    p = i;
                    break;
                }
            double pc = pressureAt(c);
            const double pp = pressureAt(p);
            while (c < p) {
                const TRow r = row(c, bounded ? p : 0);
                const double* S = r.sums;
                double B = 100000;
                int bj = c + 1;
                if (bounded && r.bounded) {
                    // No quotient can fail. The slopes by the reciprocals are within 4e-16 of
                    // the quotients: only those near the smallest are divided, in order, so
                    // that the first smallest quotient is found as the walk finds it.
                    double* approx = m_approx.data();
                    const double* inverse = r.inverse;
                    double low0 = std::numeric_limits<double>::infinity();
                    double low1 = low0;
                    int j = c + 1;
                    for (; j < p; j += 2) {
                        const double a0 = (ps[j] - pc) * inverse[j];
                        const double a1 = (ps[j + 1] - pc) * inverse[j + 1];
                        approx[j] = a0;
                        approx[j + 1] = a1;
                        low0 = a0 < low0 ? a0 : low0;
                        low1 = a1 < low1 ? a1 : low1;
                    }
                    if (j == p) {
                        const double a0 = (ps[j] - pc) * inverse[j];
                        approx[j] = a0;
                        low0 = a0 < low0 ? a0 : low0;
                    }
                    const double low = std::min(low0, low1);
                    const double near = low + 1e-300;
                    const double spread = std::abs(low);
                    for (j = c + 1; j <= p; ++j) {
                        const double a = approx[j];
                        if (a <= near + (std::abs(a) + spread) * 0x1p-49) {
                            const double slope = (ps[j] - pc) / S[j];
                            if (slope < B) {
                                B = slope;
                                bj = j;
                            }
                        }
                    }
                } else {
                    // A quotient fails exactly where it is not finite; the step fails as the
                    // full one does, only after the loop.
                    bool failed = false;
                    for (int j = c + 1; j <= p; ++j) {
                        const double slope = (ps[j] - pc) / S[j];
                        failed |= !std::isfinite(slope);
                        if (slope < B) {
                            B = slope;
                            bj = j;
                        }
                    }
                    if (failed)
                        invalidDivision();
                }
                const double L = quotient(pp - pc, S[p]);
                if (L > B) {
                    m_sections.push_back({B, bj});
                    c = bj;
                    pc = ps[c];
                } else {
                    m_sections.push_back({L, p});
                    c = p;
                }
            }
        }
        // Incoming holds no negative amount (it is dry or a month's result), so only the ends
        // of the sections can turn negative.
        for (size_t j = 0; j + 1 < m_sections.size(); ++j) {
            const TSlope& a = m_sections[j];
            double& w = out[static_cast<size_t>(a.end)];
            w += (m_sections[j + 1].ax - a.ax) * kMonthDelta0;
        }
        for (const TSlope& a : m_sections)
            if (out[static_cast<size_t>(a.end)] < 0)
                out[static_cast<size_t>(a.end)] = 0;
        return true;
    }

private:
    struct TSlope {
        double ax;
        int end;
    };

    void takeResistances(int n, const std::vector<float>& rn, double rt)
    {
        const std::size_t rnCount = static_cast<std::size_t>(n) + 1;
        if (n != m_n || rt != m_rt || m_rn.size() != rnCount || !std::equal(m_rn.begin(), m_rn.end(), rn.begin())) {
            m_n = n;
            m_rt = rt;
            m_rn.assign(rn.begin(), rn.begin() + std::ptrdiff_t(rnCount));
            m_ready.fill(false);
            m_tempsWritten.fill(false);
        }
    }

    void beginCandidate()
    {
        const int n = m_n;
        m_rowAt.assign(static_cast<std::size_t>(n) + 2, -1);
        m_rowInverted.clear();
        m_rowBoundedTo.clear();
        // The sums the walk from interface 1 forms.
        const double* sums = row(1).sums;
        bool positive = true;
        for (int j = 1; j <= n; ++j)
            positive = positive && m_sd[static_cast<size_t>(j)] > 0;
        m_testable = positive && sums[2] >= kQuietMinSum && sums[n + 1] <= kQuietMaxValue;
    }

    // The sd sums of the sub-layers from interface c to each interface j > c, at [j], formed
    // once per candidate; with p > c also their reciprocals up to p, and whether the sums up to
    // p lie within the bounds that let no quotient fail.
    struct TRow {
        const double* sums;
        const double* inverse;
        bool bounded;
    };
    TRow row(int c, int p = 0)
    {
        const std::size_t width = static_cast<std::size_t>(m_n) + 2;
        int& at = m_rowAt[static_cast<std::size_t>(c)];
        if (at < 0) {
            at = static_cast<int>(m_rowInverted.size());
            m_rowInverted.push_back(c);
            m_rowBoundedTo.push_back(c);
            // The buffers only grow: rows are written before they are read.
            const std::size_t end = m_rowInverted.size() * width;
            if (m_rows.size() < end) {
                m_rows.resize(end);
                m_inverses.resize(end);
            }
            double* r = m_rows.data() + end - width;
            double S = 0;
            for (int j = c + 1; j <= m_n + 1; ++j) {
                S += m_sd[static_cast<size_t>(j - 1)];
                r[j] = S;
            }
        }
        const std::size_t i = static_cast<std::size_t>(at);
        const double* r = m_rows.data() + i * width;
        double* inv = m_inverses.data() + i * width;
        int& inverted = m_rowInverted[i];
        int& boundedTo = m_rowBoundedTo[i];
        for (; inverted < p; ++inverted) {
            const double S = r[inverted + 1];
            inv[inverted + 1] = 1 / S;
            if (boundedTo == inverted && S >= kQuietMinSum && S <= kQuietMaxValue)
                ++boundedTo;
        }
        return {r, inv, boundedTo >= p};
    }

    void writeTemperatures(TBTDaten& BTD, int s, std::size_t m)
    {
        if (!m_tempsWritten[m]) {
            BTD.MonthTemp[s][m] = m_theta[m];
            m_tempsWritten[m] = true;
        }
    }

    bool ready(const TDiffKlima2& DiffKlima2, std::size_t m)
    {
        return m_ready[m] || prepare(DiffKlima2, m);
    }

    // The month's temperatures, its two vapour pressures and a lower bound of its saturation
    // pressures; false when the temperatures fail.
    bool prepare(const TDiffKlima2& DiffKlima2, std::size_t m)
    {
        const int n = m_n;
        const double thetai = DiffKlima2.thetai[m];
        const double thetae = DiffKlima2.thetae[m];
        TMonthProfile& profile = monthProfiles[m];
        const TResistances r{m_rn, m_rt};
        if (!profileKnown(profile, r, n, thetai, thetae) && computeProfile(profile, r, n, thetai, thetae) != 0)
            return false;
        m_theta[m] = profile.theta;
        m_thetai[m] = thetai;
        m_thetae[m] = thetae;
        const double inside = SaturationVapourPressure(DiffKlima2.RelFi[m], thetai);
        const double outside = SaturationVapourPressure(DiffKlima2.RelFe[m], thetae);
        m_inside[m] = inside;
        m_outside[m] = outside;
        m_fall[m] = outside - inside;
        // The saturation pressure rises with the temperature, and its computed value is within
        // 1e-14 of the exact one in this range: none of the interfaces' pressures lies below
        // psLow.
        double coldest = std::numeric_limits<double>::infinity();
        bool inRange = std::abs(inside) <= kQuietMaxValue && std::abs(outside) <= kQuietMaxValue;
        for (int j = 2; j <= n + 1; ++j) {
            const double theta = profile.theta[static_cast<size_t>(j)];
            coldest = std::min(coldest, theta);
            inRange = inRange && theta >= -100 && theta <= 100;
        }
        m_bounded[m] = inRange;
        m_psLow[m] = inRange ? SaturationVapourPressure(1, coldest) * (1 - 1e-12) : 0;
        m_pressures[m] = false;
        m_ready[m] = true;
        return true;
    }

    // The saturation pressures of the prepared month and their rise over the inside pressure.
    void pressures(std::size_t m)
    {
        if (m_pressures[m])
            return;
        const int n = m_n;
        TMonthProfile& profile = monthProfiles[m];
        const TResistances r{m_rn, m_rt};
        // The temperatures did not fail when the month was prepared.
        if (!profileKnown(profile, r, n, m_thetai[m], m_thetae[m]))
            computeProfile(profile, r, n, m_thetai[m], m_thetae[m]);
        computePressures(profile);
        m_ps[m] = profile.ps;
        const double inside = m_inside[m];
        const double outside = m_outside[m];
        std::vector<double>& rise = m_rise[m];
        rise.resize(static_cast<std::size_t>(n) + 2);
        double minRise = std::numeric_limits<double>::infinity();
        bool bounded = std::abs(outside - inside) <= kQuietMaxValue;
        for (int j = 2; j <= n + 1; ++j) {
            const double v = profile.ps[static_cast<size_t>(j)] - inside;
            rise[static_cast<size_t>(j)] = v;
            minRise = std::min(minRise, v);
            bounded = bounded && std::abs(v) <= kQuietMaxValue;
        }
        m_minRise[m] = minRise;
        m_testableMonth[m] = bounded;
        bool stepBounded = std::abs(inside) <= kQuietMaxValue && std::abs(outside) <= kQuietMaxValue;
        for (int j = 1; j <= n + 1; ++j)
            stepBounded = stepBounded && std::abs(profile.ps[static_cast<size_t>(j)]) <= kQuietMaxValue;
        m_stepBounded[m] = stepBounded;
        m_pressures[m] = true;
    }

    // The layout.
    bool m_layout = false;
    std::vector<int> m_counts;
    std::vector<double> m_fixedMue;
    std::vector<double> m_partD, m_partR;
    std::vector<float> m_layoutRn;
    double m_layoutRt = 0;
    // The months of the resistances in m_rn.
    int m_n = -1;
    double m_rt = 0;
    std::vector<float> m_rn;
    std::array<bool, 12> m_ready{};
    std::array<bool, 12> m_pressures{};
    std::array<bool, 12> m_bounded{};
    std::array<double, 12> m_psLow{};
    std::array<double, 12> m_thetai{}, m_thetae{};
    std::array<bool, 12> m_testableMonth{};
    std::array<bool, 12> m_stepBounded{};
    std::array<bool, 12> m_tempsWritten{};
    std::array<std::vector<double>, 12> m_theta, m_ps, m_rise;
    std::array<double, 12> m_inside{}, m_outside{}, m_fall{}, m_minRise{};
    // The candidate.
    bool m_have = false;
    bool m_testable = false;
    std::vector<double> m_sd;
    std::vector<int> m_rowAt, m_rowInverted, m_rowBoundedTo;
    std::vector<double> m_rows, m_inverses, m_approx;
    std::vector<TSlope> m_sections;
};

// The split of candidate Z into the record, as the monthly method starts it.
void splitCandidate(TBTDaten& BTD, int s, int Z, bool names)
{
    BTD.BstAnz13788[s] = static_cast<std::uint16_t>(entryCount(BTD, s));
    splitIntoParts(BTD, s, Z, names);
    prepareInterfaces(BTD, s);
}

// The monthly method for candidate Z. With keepState the record ends as the month-by-month run
// leaves it (the month water, the sub-layers, the last month's interfaces, sections and slopes);
// without it only the amounts count, for candidates that are only scored.
void monthlyBalance(TBTDaten& BTD, int s, int Z, const TDiffKlima2& DiffKlima2, std::vector<double>& amounts,
                    bool names, bool keepState, TSectionMonths& months)
{
    amounts.clear();
    bool split = false;
    if (keepState) {
        // A candidate without condensation must not show the months of an earlier candidate.
        BTD.SMonat[s] = 0;
        for (std::vector<double>& w : BTD.MonthWater[s])
            w.clear();
        splitCandidate(BTD, s, Z, names);
        split = true;
        months.BeginFromRecord(BTD, s);
    } else if (months.HasLayout() || months.TakeLayout(BTD, s)) {
        months.BeginFromLayout(BTD, s, Z);
    } else {
        splitCandidate(BTD, s, Z, names);
        split = true;
        months.BeginFromRecord(BTD, s);
    }
    const size_t slots = split ? static_cast<size_t>(BTD.BstAnz13788[s]) + 2 : months.LayoutSlots();
    amounts.assign(slots, 0.0);

    thread_local std::vector<double> dry, next, previous;
    dry.assign(slots, 0.0);
    auto full = [&](int month, const std::vector<double>& incoming) {
        if (!split) {
            splitCandidate(BTD, s, Z, names);
            split = true;
        }
        monthStep(BTD, s, DiffKlima2, month, incoming, next);
    };
    // In the kept run the last month takes the full step, which leaves the interfaces, sections
    // and slopes of the record as the month-by-month run does. A month that fails takes it too,
    // after the month stepped before it, so that the record keeps what the failing step did not
    // reach as the month before left it.
    int pending = 0;
    auto step = [&](int month, const std::vector<double>& incoming, bool last) {
        try {
            if (!(keepState && last) && months.Step(BTD, s, DiffKlima2, month, incoming, next)) {
                if (keepState) {
                    pending = month;
                    previous = incoming;
                }
                return;
            }
            full(month, incoming);
            pending = 0;
        } catch (const EBaseException&) {
            if (keepState) {
                if (pending != 0)
                    full(pending, previous);
                full(month, incoming);  // fails as before
            }
            throw;
        }
    };

    int start = 0;
    for (int i = 0, month = 7; i < 12; ++i, month = nextMonth(month)) {
        if (months.Quiet(BTD, s, DiffKlima2, month) && (!keepState || i < 11)) {
            if (keepState) {
                pending = month;
                previous = dry;
            }
            continue;
        }
        step(month, dry, i == 11);
        if (anyWater(next)) {
            start = month;
            break;
        }
    }
    if (start == 0)
        return;

    // The first month of the run is the month just stepped, from the same dry interfaces.
    if (keepState)
        BTD.SMonat[s] = start;
    amounts.swap(next);
    if (keepState)
        BTD.MonthWater[s][static_cast<size_t>(start - 1)] = amounts;
    int month = nextMonth(start);
    for (int i = 1; i < 12; ++i) {
        if (!anyWater(amounts) && months.Quiet(BTD, s, DiffKlima2, month) && (!keepState || i < 11)) {
            // Dried out: a quiet month keeps the amounts as they are.
            if (keepState) {
                pending = month;
                previous = amounts;
            }
        } else {
            step(month, amounts, i == 11);
            amounts.swap(next);
        }
        if (keepState)
            BTD.MonthWater[s][static_cast<size_t>(month - 1)] = amounts;
        month = nextMonth(month);
    }
}

} // namespace

std::vector<double> MonthlyMoistureStep(TBTDaten& BTD, int s, const TDiffKlima2& DiffKlima2, int month,
                                        const std::vector<double>& incoming)
{
    std::vector<double> out;
    monthStep(BTD, s, DiffKlima2, month, incoming, out);
    return out;
}

void MonthlyMoistureBalance(TBTDaten& BTD, int s, int Z, const TDiffKlima2& DiffKlima2,
                            std::vector<double>& amounts, bool names)
{
    TSectionMonths months;
    monthlyBalance(BTD, s, Z, DiffKlima2, amounts, names, true, months);
}

void SectionMoistureChecks(TBTDaten& BTD, int s, const TDiffKlima& DiffKlima, const TDiffKlima2& DiffKlima2)
{
    const int n = entryCount(BTD, s);
    // The first section starts a build-up.
    if (s == 0)
        forgetPartNames();
    BTD.TauW[s] = BTD.VerW[s] = 0;
    GlaserTemperatureProfile(BTD, s, DiffKlima);

    // Candidate Z differs from Z - 1 only in the diffusion resistance of entry Z - 1. Where that
    // entry has one value only, or a fixed sd, both candidates give the same amounts; as only a
    // larger amount wins, the repeated candidate is skipped without changing the result.
    auto sameAsPrevious = [&](int Z) {
        const int k = Z - 1;
        return Z > 0 && (BTD.cSd[s][k] || BTD.minMue[s][k] == BTD.maxMue[s][k]);
    };

    double best = 0;
    int bestZ = 0;
    for (int Z = 0; Z <= n; ++Z) {
        if (sameAsPrevious(Z))
            continue;
        double amount = 0;
        try {
            amount = GlaserCondensation(BTD, s, Z, DiffKlima);
        } catch (const EBaseException&) {
            amount = 0;
        }
        if (amount > best) {
            best = amount;
            bestZ = Z;
        }
    }

    try {
        BTD.TauW[s] = static_cast<float>(GlaserCondensation(BTD, s, bestZ, DiffKlima));
        BTD.VerW[s] = static_cast<float>(GlaserEvaporation(BTD, s, DiffKlima));
        TemperatureAmplitudeRatio(BTD, s);
    } catch (const EBaseException&) {
        // The block keeps what it had reached.
    }

    // The monthly search goes on from the Glaser result, as the checks always have. The scored
    // candidates leave nothing of their own in the record: the kept one's run below sets all of
    // it anew.
    thread_local TSectionMonths months;
    months.Reset();
    std::vector<double> amounts;
    for (int Z = 0; Z <= n; ++Z) {
        if (sameAsPrevious(Z))
            continue;
        try {
            monthlyBalance(BTD, s, Z, DiffKlima2, amounts, false, false, months);
        } catch (const EBaseException&) {
            // Scored by the months it had reached.
        }
        const double score = sum(amounts);
        if (score > best) {
            best = score;
            bestZ = Z;
        }
    }
    try {
        monthlyBalance(BTD, s, bestZ, DiffKlima2, amounts, true, true, months);
    } catch (const EBaseException&) {
    }
}
