/*
 * Chooses the climate of a kernel building and assigns it. The project's climate field is asked
 * first; if it names the reference climate, the selector text plays no part. Otherwise the
 * normalised selector text leads either to a zone built from the project's own data or to a lookup
 * by name in the kernel's climate data.
 */
#include "calc/KernelKlima.h"

#include "calc/KernelLink.h"
#include "model/ProjektDokument.h"

QString NormalisedKlimaName(const QString& klimaName)
{
    // "Köln-Süd 1" becomes "KoelnSüd1": other umlauts and a capital "Ö" stay as they are, since
    // the replacement is case-sensitive.
    QString name = klimaName;
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('-'));
    name.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    return name;
}

namespace {

// The user-defined climate: the project's temperatures and irradiance with the fixed design values.
k18599::CoP10ClimaticZone UserClimate(const TKlimadaten& kdat)
{
    k18599::CoP10ClimaticZone zone;
    zone.SetName(ToKernel(kdat.KName));
    // The name goes into the ID as entered, blanks and hyphens included.
    zone.SetID("c_RefClimate_Dtl_" + ToKernel(kdat.KName));
    zone.GetDimensioningParameterA().SetDesignValue(-12.0f);
    zone.GetDimensioningParameterB().SetDesignValue(25.0f);
    zone.GetDimensioningParameterB().SetDesignValues({927, 605, 690, 690, 739, 739, 533, 533, 164});
    zone.GetDimensioningParameterC().SetDesignValue(20.3f);
    zone.GetDimensioningParameterC().SetDesignValues({709, 783, 785, 791, 645, 651, 321, 306, 132});
    for (int m = 0; m < k18599::MonthCount; ++m)
        zone.GetTemperature().SetMonth(m, kdat.Temp[std::size_t(m)]);
    zone.GetTemperature().SetAnnual(kdat.AnnualAverage);
    // Emptied first, so that the list ends up with exactly one entry per irradiance case.
    zone.GetIntensitiesOfRadiation().Clear();
    for (int i = 0; i < k18599::IrradianceCaseCount; ++i) {
        auto r = std::make_unique<k18599::CoP10IntensityOfRadiation>();
        std::array<float, k18599::MonthCount> values{};
        for (int m = 0; m < k18599::MonthCount; ++m)
            values[std::size_t(m)] = float(kdat.Daten[std::size_t(i)][std::size_t(m)]);
        r->SetMonthlyValues(values);
        r->SetAnnualValue(kdat.Annual[std::size_t(i)]);
        // Index, orientation and inclination all come from i, so the rows of kdat.Daten and
        // kdat.Annual must be in the kernel's case order. The list takes ownership of r below.
        r->SetIndex(i);
        r->SetOrientation(k18599::CaseOrientation(i));
        r->SetInclination(k18599::CaseInclination(i));
        zone.GetIntensitiesOfRadiation().Add(std::move(r));
    }
    return zone;
}

}  // namespace

void SetKernelKlima(k18599::DIN18599Building& building, const QString& projektKlima, const QString& klimaName,
                    const TKlimadaten& kdat, const k18599::KernelWrapper& navigator,
                    const k18599::KernelWrapper& navigator2018)
{
    KernelCall([&] {
        // A match anywhere in the field is enough, and kdat and klimaName are then ignored.
        if (projektKlima.contains(QStringLiteral("Referenzklima"))) {
            navigator.GetMethodParameters()->GetClimateData().AssignReferenceClimate(building);
            return;
        }
        const QString name = NormalisedKlimaName(klimaName);
        // Compared after normalising, so the selector text matches with or without its blank.
        if (name == QStringLiteral("benutzerdefiniertesKlima")) {
            building.SetClimaticZone(UserClimate(kdat));
            return;
        }
        // Locations are looked up in the 2018 wrapper's data, whereas the reference climate comes
        // from navigator. "Hof" is searched as "c_Hof".
        building.SetClimaticZone(
            navigator2018.GetMethodParameters()->GetClimateData().FindClimaticZone("c_" + ToKernel(name)));
    });
}

void SetKernelKlima(const TProjektDokument& doc, k18599::DIN18599Building& building, const QString& klimaName,
                    const k18599::KernelWrapper& navigator, const k18599::KernelWrapper& navigator2018)
{
    // Only the climate field and KDat come from the document; the selector text is still the
    // caller's.
    const QString projektKlima = doc.PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Klima")).AsString();
    SetKernelKlima(building, projektKlima, klimaName, doc.KDat, navigator, navigator2018);
}
