#include "certificate/Modernisierung.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <array>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

constexpr std::array<const char*, 30> Kategorien = {
    "Dach", "oberste Geschossdecke", "Abseiten", "Gauben", "Dachfenster", "Außenwand gg. Außenluft", "Fenster",
    "Rollläden und -kästen", "Eingangstür", "Nebentür", "Kellerdecke", "Boden gg. Außenluft",
    "Außenwand gg. Erdreich", "Boden gegen Erdreich", "Luftundichtigkeiten", "Heizung", "Wärmeerzeuger",
    "Wärmeverteilung / -abgabe", "Warmwasserbereitung", "Lüftung", "Lüftungskonzept", "Lüftungsanlage",
    "Luftverteilung / -abgabe", "Kühlung", "Kälteerzeugung", "Kälteverteilung / -abgabe", "Be-/Entfeuchtung",
    "Beleuchtung", "Anlagenregelung", "Gebäudeautomation"};

const QString Buchstaben = QStringLiteral("ABCDE");

// The calculation raises its errors to the caller while the scope lives.
class TRaiseScope {
public:
    explicit TRaiseScope(TProjektDokument& doc)
        : m_doc(doc), m_calc(doc.OnCalcExceptionRaise), m_verbrauch(doc.OnVerbrauchExceptionRaise)
    {
        doc.OnCalcExceptionRaise = true;
        doc.OnVerbrauchExceptionRaise = false;
    }
    ~TRaiseScope()
    {
        m_doc.OnCalcExceptionRaise = m_calc;
        m_doc.OnVerbrauchExceptionRaise = m_verbrauch;
    }

private:
    TProjektDokument& m_doc;
    bool m_calc, m_verbrauch;
};

QString VarName(const TProjektDokument& doc, int nr)
{
    const int index = VIndexOf(doc, nr);
    return index >= 0 && index < doc.VariantenListe.size() ? doc.VariantenListe[index] : QString();
}

// The master data are never a recommendation: they are not calculated for one.
bool IsDirty(const TProjektDokument& doc, int nr)
{
    return nr > 0 && nr < VariantCount && doc.VarIsDirty[std::size_t(nr)];
}

void CalcOeko(TProjektDokument& doc, int nr) { doc.CalcProjekt_Navigator(nr, calcOeko, false, calcLCANone); }

// The row of a chosen variant: its first two short texts and its economics figures. The
// economics record keeps no payback time or specific cost yet, so both stay 0, which the
// writers leave out.
TModZeile VariantZeile(const TProjektDokument& doc, int nr, bool kombi, const QString& beschreibung)
{
    const TPCommonDaten& r = doc.PResultsData.at(std::size_t(nr));
    TModZeile z;
    z.Bauteil = r.strKBesch[0];
    z.Beschreibung = beschreibung;
    z.Kombi = kombi;
    z.XMLString = ModBauteilName(z.Bauteil);
    return z;
}

}  // namespace

QStringList ModBauteilNamen()
{
    QStringList names;
    for (const char* name : Kategorien)
        names << QString::fromUtf8(name);
    return names;
}

QString ModBauteilName(const QString& text)
{
    for (const char* name : Kategorien)
        if (text == QString::fromUtf8(name))
            return text;
    return S("Sonstiges");
}

QList<TModZeile> CalcModernisierung(TProjektDokument& doc)
{
    QList<TModZeile> zeilen;
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    const auto text = [&](const QString& field) { return p.FieldByName(field).AsString(); };
    const auto flag = [&](const QString& field) { return p.FieldByName(field).AsBoolean(); };

    std::array<int, 2> kombiNr{0, 0};
    for (int k = 1; k <= 2; ++k) {
        int nr = 0;
        try {
            nr = VNrOf(doc, text(S("VTipp") + QString::number(k)));
        } catch (const EBaseException&) {
            continue;  // no variant chosen, or a name without variant
        }
        if (IsDirty(doc, nr)) {
            try {
                TRaiseScope raise(doc);
                CalcOeko(doc, nr);
            } catch (const EBaseException&) {
                MOut(S("Die angegebene Modernisierungskombination %1 \"%2\" konnte nicht berechnet werden und entfällt.")
                         .arg(QString::number(k), VarName(doc, nr)),
                     moWarning);
                continue;
            }
        }
        kombiNr[std::size_t(k - 1)] = nr;
    }

    std::array<int, 5> tippNr{};
    for (int i = 1; i <= 5; ++i) {
        try {
            const int nr = VNrOf(doc, text(S("VTipp") + Buchstaben[i - 1]));
            // The pipeline reports an error of this run itself; the recommendation stays.
            if (IsDirty(doc, nr))
                CalcOeko(doc, nr);
            tippNr[std::size_t(i - 1)] = nr;
        } catch (const EBaseException&) {
            tippNr[std::size_t(i - 1)] = 0;
        }
    }

    std::array<QString, 2> liste;
    for (int i = 1; i <= 5; ++i) {
        const int nr = tippNr[std::size_t(i - 1)];
        if (nr <= 0)
            continue;
        if (!VIsActive(doc, nr))
            MOut(S("Der angegebene Modernisierungstipp %1 \"%2\" ist ausgeschaltet!").arg(QString::number(i), VarName(doc, nr)),
                 moWarning);
        zeilen.append(VariantZeile(doc, nr, false, doc.PResultsData.at(std::size_t(nr)).strKBesch[1]));
        for (int k = 1; k <= 2; ++k)
            if (flag(S("Kombi") + QString::number(k) + Buchstaben[i - 1])) {
                QString& l = liste[std::size_t(k - 1)];
                if (!l.isEmpty())
                    l += S(", ");
                l += QString::number(i);
            }
    }

    for (int k = 1; k <= 2; ++k) {
        const int nr = kombiNr[std::size_t(k - 1)];
        if (nr <= 0)
            continue;
        if (!VIsActive(doc, nr))
            MOut(S("Die angegebene Modernisierungskombination %1 \"%2\" ist ausgeschaltet!")
                     .arg(QString::number(k), VarName(doc, nr)),
                 moWarning);
        const QString zweite = doc.PResultsData.at(std::size_t(nr)).strKBesch[1].trimmed();
        zeilen.append(VariantZeile(doc, nr, true,
                                   zweite.isEmpty() ? S("Kombination aus Nr. ") + liste[std::size_t(k - 1)] : zweite));
    }

    for (int j = 1; j <= 3; ++j) {
        const QString bauteil = text(S("ModBau") + QString::number(j)).trimmed();
        const QString beschreibung = text(S("ModBesch") + QString::number(j)).trimmed();
        if (bauteil.isEmpty() || beschreibung.isEmpty())
            continue;
        TModZeile z;
        z.Bauteil = bauteil;
        z.Beschreibung = beschreibung;
        z.Kombi = flag(S("ModKombi") + QString::number(j));
        z.XMLString = ModBauteilName(bauteil);
        zeilen.append(z);
    }
    return zeilen;
}
