#include "results/SoWSEingabe.h"

#include "model/BTDaten.h"
#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace {

const QString kSep = QStringLiteral("______________________________");

// Numbers of the input files: decimal point, in the C locale whatever the program's separator.
QString F(double v, int decimals) { return QString::number(v, 'f', decimals); }

QString Clean(QString name) { return name.replace(QLatin1Char(';'), QLatin1Char(' ')); }

double RowFloat(const TRowRef& row, const char* name)
{
    const int i = row.FieldIndex(QLatin1String(name));
    return i < 0 || row.IsNull(i) ? 0.0 : row.AsFloat(i);
}
int RowInt(const TRowRef& row, const char* name)
{
    const int i = row.FieldIndex(QLatin1String(name));
    return i < 0 || row.IsNull(i) ? 0 : int(row.AsInteger(i));
}
QString RowText(const TRowRef& row, const char* name)
{
    const int i = row.FieldIndex(QLatin1String(name));
    return i < 0 ? QString() : row.AsString(i);
}

int IndexNoCase(const QStringList& list, const QString& line)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(line, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

class TWriter {
public:
    TWriter(const TSoWSTabellen& t, const TSoWSOptionen& o, const TSoWSAufbauRechnung& a)
        : m_t(t), m_o(o), m_aufbau(a), m_name(t.Raum.FieldByName(QStringLiteral("Bauteilname")).AsString())
    {
    }

    void Run(const QString& folder);

private:
    [[noreturn]] void Fail(const QString& text) const
    {
        EGUIException::Throw(QStringLiteral("Raum ") + Quoted(m_name) + text);
    }
    double Fl(const char* name) const { return m_t.Raum.FieldByName(QLatin1String(name)).AsFloat(); }
    double FlN(const QString& name) const { return m_t.Raum.FieldByName(name).AsFloat(); }
    int InN(const QString& name) const
    {
        const TField& f = m_t.Raum.FieldByName(name);
        return f.IsNull() ? 0 : int(f.AsInteger());
    }
    bool Bo(const QString& name) const { return m_t.Raum.FieldByName(name).AsBoolean(); }
    static QString N(const char* base, int n) { return QLatin1String(base) + QString::number(n); }

    void WriteWindowLines(int n);
    void WriteWallLines(int slot, int id);
    bool Sections(int aufbauID, TBTDaten& btd) const { return m_aufbau && m_aufbau(aufbauID, btd); }

    const TSoWSTabellen& m_t;
    const TSoWSOptionen& m_o;
    const TSoWSAufbauRechnung& m_aufbau;
    QString m_name;

    double m_windowTotal[5] = {0, 0, 0, 0, 0};
    QStringList m_windows;      // "fenster.ein"
    QStringList m_wallKeys;     // keys of the window lines
    QStringList m_windowLines;  // "geof1.ein"
    QStringList m_layers;       // "schichta.ein"
    QStringList m_materials;    // "material.ein"
    QStringList m_surfaces;     // "geo_1.ein"
    QStringList m_shades;       // "abscha_1.ein"
};

double Share(const TBTDaten& btd, int k)
{
    if (btd.BerAnz == 0)
        return 1.0;
    const double sum = double(btd.A[0]) + btd.A[1] + btd.A[2] + btd.A[3];
    return sum > 0 ? btd.A[std::size_t(k)] / sum : 0.0;
}

void TWriter::WriteWindowLines(int n)
{
    const int id = InN(N("FID", n));
    if (id == 0)
        return;
    const TRowRef window = RowWithID(m_t.Fenster, id);
    if (!window.IsValid())
        return;
    const TRowRef fa = RowWithID(m_t.FAufbau, RowInt(window, "AufbauID"));
    QString flag = QStringLiteral("0");
    double factor = 1;
    const double fc = FlN(N("Fc", n));
    if (!m_t.Raum.FieldByName(N("Fc", n)).IsNull() && fc < 1) {
        flag = QStringLiteral("1");
        factor = fc;
    }
    const int host = RowInt(window, "BauteilNr");
    const double aw = FlN(N("Aw", n));
    bool matched = false;
    for (int j = 1; j <= 4; ++j)
        if (InN(N("BID", j)) == host) {
            m_windowTotal[j] += aw;
            matched = true;
        }
    if (!matched)
        Fail(QStringLiteral(": Jedes Fenster muss einem eingetragenen Bauteil zugeordnet werden."));
    const QString faName = RowText(fa, "Bauteilname");
    if (RowFloat(fa, "Ug") < 0.2)
        EGUIException::Throw(QStringLiteral("Fensteraufbau ") + Quoted(faName) +
                             QStringLiteral(": Der Wert Ug für den Fensteraufbau muss angegeben werden."));
    if (RowFloat(fa, "Uf") < 0.2)
        EGUIException::Throw(QStringLiteral("Fenster ") + Quoted(faName) +
                             QStringLiteral(": Der Wert Uf für den Fensteraufbau muss angegeben werden."));
    m_windows.append(QStringLiteral("%1;%2;%3;%4;%5;%6;0;%7;0;0;0;")
                         .arg(Clean(RowText(window, "Bauteilname")), F(RowFloat(fa, "Ug"), 2), F(RowFloat(fa, "Uf"), 2),
                              F(RowFloat(fa, "g"), 2), F(0.70, 2), F(factor, 2), flag));
    const int number = int(m_windows.size());

    const TRowRef element = RowWithID(m_t.Flaechen, host);
    if (!element.IsValid())
        return;
    TBTDaten btd;
    if (!Sections(RowInt(element, "AufbauID"), btd))
        return;
    for (int k = 0; k <= btd.BerAnz && k < 4; ++k) {
        const QString key = QString::number(host) + (btd.BerAnz > 0 ? QStringLiteral("_") + QString::number(k) : QString());
        const QString entry = QStringLiteral("%1;%2;%3;").arg(number).arg(F(aw * Share(btd, k), 1), F(RowFloat(window, "Rahmenanteil"), 0));
        const int i = int(m_wallKeys.indexOf(key));
        if (i < 0) {
            m_wallKeys.append(key);
            m_windowLines.append(entry);
        } else {
            m_windowLines[i] += entry;
        }
    }
}

void TWriter::WriteWallLines(int slot, int id)
{
    if (id == 0)
        return;
    QString name;
    int aufbauID = id;
    int orientation = 9;
    double tilt = 0;
    if (slot <= 4) {
        const TRowRef element = RowWithID(m_t.Flaechen, id);
        if (!element.IsValid())
            return;
        name = RowText(element, "Bauteilname");
        aufbauID = RowInt(element, "AufbauID");
        orientation = RowInt(element, "Ausrichtung");
        tilt = RowFloat(element, "Neigung");
        if (!RowWithID(m_t.Aufbau, aufbauID).IsValid())
            return;
    } else {
        const TRowRef aufbau = RowWithID(m_t.Aufbau, id);
        if (!aufbau.IsValid())
            return;
        name = RowText(aufbau, "Bauteilname");
    }
    name = Clean(name);
    const TRowRef aufbau = RowWithID(m_t.Aufbau, aufbauID);
    TBTDaten btd;
    if (!Sections(aufbauID, btd))
        return;
    const bool ignoreThin = Bo(QStringLiteral("bIgnoreThinLayers"));
    for (int k = 0; k <= btd.BerAnz && k < 4; ++k) {
        QString layer = Clean(RowText(aufbau, "Bauteilname"));
        const QString section =
            btd.BerAnz > 0 ? name + QStringLiteral(" (Bereich %1)").arg(k + 1) : name;
        int windowLine = 0;
        if (slot <= 4) {
            const QString key = QString::number(id) + (btd.BerAnz > 0 ? QStringLiteral("_") + QString::number(k) : QString());
            windowLine = int(m_wallKeys.indexOf(key)) + 1;
        }
        int count = 0;
        const std::size_t s = std::size_t(k);
        for (int l = 0; l < btd.BSTAnz[s] && l < kBTLayers; ++l) {
            const std::size_t li = std::size_t(l);
            const double d = btd.D[s][li];
            if (ignoreThin && d * 1000 <= 2.001)
                continue;
            const double rho = std::max(10.0, double(btd.rho[s][li]));
            const double lambda = btd.lamda[s][li];
            const QString material = btd.Bst[s][li];
            if (lambda < 0.0001)
                EGUIException::Throw(QStringLiteral("Simulation sommerlicher WS: Der Baustoff ") + Quoted(material) +
                                     QStringLiteral(" hat keine eingetragene Wärmeleitfähigkeit. Die Simulation kann "
                                                    "damit nicht durchgeführt werden."));
            if (lambda > 200)
                EGUIException::Throw(QStringLiteral("Simulation sommerlicher WS: Der Baustoff ") + Quoted(material) +
                                     QStringLiteral(" hat eine eingetragene Wärmeleitfähigkeit größer 200 W/mK. Die "
                                                    "Simulation kann damit nicht durchgeführt werden."));
            const QString line = QStringLiteral("%1;%2;%3;%4;%5;%6;50;50;0,96;0,5;1;0;0;0;")
                                     .arg(Clean(material), F(lambda, 3), F(double(btd.c[s][li]) * 1000, 0), F(rho, 0),
                                          F(btd.masMue[s][li], 1))
                                     .arg(btd.Kapillar[s][li] ? 1 : 0);
            int m = IndexNoCase(m_materials, line);
            if (m < 0) {
                m_materials.append(line);
                m = int(m_materials.size()) - 1;
            }
            if (++count == 10)
                Fail(QStringLiteral(": Es können nur Bauteilaufbauten bis 9 Schichten verwendet werden."));
            layer += QStringLiteral(";%1;%2").arg(m + 1).arg(F(d * 1000, 1));
        }
        for (int rest = count; rest < 9; ++rest)
            layer += QStringLiteral(";0;0");
        layer += QStringLiteral(";0;0;0;0;0;");
        int layerNo = IndexNoCase(m_layers, layer);
        if (layerNo < 0) {
            m_layers.append(layer);
            layerNo = int(m_layers.size()) - 1;
        }
        double area = slot <= 4 ? FlN(N("A", slot)) : slot <= 6 ? Fl("Flaeche") : slot == 7 ? Fl("IW1A") : Fl("IW2A");
        area *= Share(btd, k);
        const int kind = WandartOfBauteiltyp(RowInt(aufbau, "Bauteiltyp"));
        int shadingFlag = 0;
        if (slot <= 4 && Bo(N("UseShadows", slot))) {
            m_shades.append(QStringLiteral("0;%1;%2;%3;%4;%5;0;0;0;0;0;0;0;0;0;0;0;")
                                .arg(InN(N("AziStart", slot)))
                                .arg(InN(N("AziEnd", slot)))
                                .arg(InN(N("HoriStart", slot)))
                                .arg(InN(N("HoriEnd", slot)))
                                .arg(Bo(N("OrShadows", slot)) ? 1 : 0));
            shadingFlag = 1;
        } else {
            m_shades.append(QStringLiteral("0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"));
        }
        m_surfaces.append(QStringLiteral("%1;%2;-%3;0;0;%4;0;%5;%6;0;0;%7;%8;%9;0;0;0;0;0;0;0;0;0;0;")
                              .arg(section)
                              .arg(layerNo + 1)
                              .arg(windowLine)
                              .arg(kind)
                              .arg(shadingFlag)
                              .arg(F(area, 2), F(tilt, 0), F(AzimuthOfOrientation(orientation), 1), F(0.1, 1)));
    }
}

QByteArray Bytes(const QStringList& lines) { return EncodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

void Save(const QString& folder, const QString& name, const QStringList& lines)
{
    QSaveFile f(QDir(folder).filePath(name));
    const QByteArray bytes = Bytes(lines);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        EFileError::Throw(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(f.fileName(), f.errorString()));
}

void TWriter::Run(const QString& folder)
{
    if (Fl("Height") < 1.5)
        Fail(QStringLiteral(": Die Geschosshöhe muss sinnvoll eingegeben werden."));
    if (Fl("ABrutto") < 1)
        Fail(QStringLiteral(": Die Bruttofläche muss sinnvoll eingegeben werden."));
    // The gross area holds the net area and the rising elements: name both where they clash.
    if (Fl("ABrutto") <= Fl("Flaeche")) {
        const TDecimalSeparatorScope comma(QLatin1Char(','));
        Fail(QStringLiteral(": Die Bruttofläche (%1 m²) muss größer als die Nettofläche (%2 m²) sein.")
                 .arg(FormatFloat(Fl("ABrutto"), 2), FormatFloat(Fl("Flaeche"), 2)));
    }
    if (Fl("Flaeche") < 1)
        Fail(QStringLiteral(": Die Nettofläche muss sinnvoll eingegeben werden."));
    if (Fl("VNet") < 1.5 * Fl("Flaeche"))
        Fail(QStringLiteral(": Das Nettovolumen (Nettofläche * lichte Raumhöhe) muss sinnvoll eingegeben werden."));
    // An unchecked region would reach the program as invalid input.
    if (m_o.Klimaregion < 1 || m_o.Klimaregion > 3)
        Fail(QStringLiteral(": Für die Simulation ist eine Klimaregion A, B oder C anzugeben."));

    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        EFileError::Throw(QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(folder));
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(fi.absoluteFilePath());
        if (!f.remove())
            EFileError::Throw(QStringLiteral("Die Datei \"%1\" konnte nicht gelöscht werden: %2").arg(fi.absoluteFilePath(), f.errorString()));
    }

    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            if (InN(N("BID", a)) != 0 && InN(N("BID", a)) == InN(N("BID", b)))
                Fail(QStringLiteral(": Bauteile wurden doppelt eingetragen. Bitte fassen Sie gleiche Bauteile zu einem "
                                    "Eintrag zusammen."));
    for (int n = 1; n <= 4; ++n)
        WriteWindowLines(n);
    for (int j = 1; j <= 4; ++j)
        if (FlN(N("A", j)) + 0.00001 < m_windowTotal[j])
            Fail(QStringLiteral(": Die Wandflächen müssen inklusive Fensterflächen eingegeben werden und daher immer "
                                "mindestens so groß wie die zugeordneten Fensterflächen sein."));
    for (QString& line : m_windowLines)
        line = QString::number(line.count(QLatin1Char(';')) / 3) + QLatin1Char(';') + line;
    for (int s = 1; s <= 4; ++s)
        WriteWallLines(s, InN(N("BID", s)));
    WriteWallLines(5, InN(QStringLiteral("CeilingID")));
    WriteWallLines(6, InN(QStringLiteral("FloorID")));
    WriteWallLines(7, InN(QStringLiteral("IW1ID")));
    WriteWallLines(8, InN(QStringLiteral("IW2ID")));

    const double nacht = Fl("Nachtluftwechsel");
    const bool hasNacht = !m_t.Raum.FieldByName(QStringLiteral("Nachtluftwechsel")).IsNull();
    const int nightClass = hasNacht && nacht >= 0.249999 ? 2 : InN(QStringLiteral("NLuft2")) + 1;
    const bool nLuft = Bo(QStringLiteral("NLuft"));
    const QString swsHead = QStringLiteral(
        "Hauptzone;Klimazone;Gebaeudeart;Temp.Grenze Klimazone A;Temp.Grenze Klimazone B;Temp.Grenze Klimazone C;"
        "max. UeberTempGradh Wohngebaeude;max. UeberTempGradh NichtWohngebaeude;Volumen(m³);interne Masse in kg;"
        "hoher Luftwechsel für Nachtlueftung;erhoehter Tagluftwechsel;Aufloesung;Nettovolumen;Nettogrundflaeche;");
    const QString swsLine = QStringLiteral("1;%1;%2;25;26;27;1200;500;%3;0;%4;%5;0;%6;%7;")
                                .arg(m_o.Klimaregion)
                                .arg(m_o.NWG ? 2 : 1)
                                .arg(F(Fl("Height") * Fl("ABrutto"), 1))
                                .arg(nightClass)
                                .arg(nLuft ? 2 : 1)
                                .arg(F(Fl("VNet"), 1), F(Fl("Flaeche"), 1));
    const QString geoHead = QStringLiteral(
        "Huellflaeche;Huellflaechentyp;Fenstertyp;TWD-Typ;Diskretisierung;Wandart;Hypokauste;Abschattung;"
        "Wandflaeche(m²);Fensterflaeche(m²);Rahmenanteil(%);Neigung(°);Azimut(°);Albedo(0-1);W_L;W_H;F_L1;F_L2;F_Br;"
        "F_St;F_Fo;Anzahl Fenster;Wandgruppe;Element;");
    const QString geofHead =
        QStringLiteral("AnzahlFenster;Fenstertyp1;Fensterfläche1;Rahmenanteil1;Fenstertyp2;Fensterfläche2;Ramenanteil2;...");
    QString schHead = QStringLiteral("Bezeichnung;");
    for (int i = 0; i < 9; ++i)
        schHead += QStringLiteral("Schicht;Dicke in mm;");
    schHead += QStringLiteral("Rahmenschicht;Rahmenanteil;Beschreibung;engl. Bezeichnung;Material Staender;");
    const QString matHead = QStringLiteral(
        "Material;Lambda (W/mK);c_p (J/kgK);Dichte (kg/m³);DampfDWZµ;Kapilarwirkung (m/sec);Porenanteil (%);"
        "Wassersaettigung (%);Emmissionsgrad;Absorptionsgrad(0-1);Rauhigkeit;Kosten/m²;Beschreibung;engl. Bezeichnung;");
    const QString fenHead = QStringLiteral(
        "Bezeichnung;U-Wert Glas (W/m²K);U-Wert Rahmen (W/m²K);g-Wert (0 - 1);t-Wert (0 - 1);b-Wert (0 - 1);"
        "Kosten/m²;Sonnenschutz;Absorption (0-1);Beschreibung;engl. Bezeichnung;");
    const QString abHead = QStringLiteral(
        "Bewuchs %;Abschattungsanfang Azimut;Abschattungsende Azimut;Abschattungsanfang Höhe;Abschattungende Höhe;"
        "UND/ODER;");
    auto file = [](const QString& head, const QString& second, const QStringList& data) {
        return QStringList{head, second} + data + QStringList{QString()};
    };
    const QStringList geo = file(geoHead, QStringLiteral("X;Y;Z;0.0;0.0;0.0;"), m_surfaces);
    const QStringList geof = file(geofHead, QString(), m_windowLines);
    const QStringList sch = file(schHead, QString(), m_layers);
    const QStringList mat = file(matHead, QString(), m_materials);
    const QStringList fen = file(fenHead, QString(), m_windows);
    const QStringList ab = file(abHead, QString(), m_shades);
    const QString coolLine = QStringLiteral("1;%1;").arg(F(Fl("Kuehlleistung"), 3));

    Save(folder, QStringLiteral("sws1.ein"), {swsHead, QString(), swsLine});
    Save(folder, QStringLiteral("geo_1.ein"), geo);
    Save(folder, QStringLiteral("geof1.ein"), geof);
    Save(folder, QStringLiteral("schichta.ein"), sch);
    Save(folder, QStringLiteral("material.ein"), mat);
    Save(folder, QStringLiteral("fenster.ein"), fen);
    Save(folder, QStringLiteral("abscha_1.ein"), ab);
    if (Bo(QStringLiteral("bPassiveCooling")))
        Save(folder, QStringLiteral("khlqiv.ein"), {coolLine});

    const QString parHead = QStringLiteral(
        "TagesEintragWaerme;LuftwechselTag,LWNacht;Nutzung von ;Nutzung bis   (1.Zeile Wohn,2.Zeile nichtwoh)");
    QStringList par;
    const bool hasTag = !m_t.Raum.FieldByName(QStringLiteral("Tagluftwechsel")).IsNull();
    if ((hasTag && nLuft) || hasNacht) {
        double minimum = 0.5;
        if (m_o.NWG && Fl("VNet") > 0)
            minimum = std::max(0.5, 4 * Fl("Flaeche") / Fl("VNet"));
        double day = minimum;
        if (nLuft) {
            if (Fl("Tagluftwechsel") < minimum)
                MOut(QStringLiteral("Raum ") + Quoted(m_name) +
                         QStringLiteral(": Der eingetragene Tagluftwechsel ist kleiner als der Mindestluftwechsel, es "
                                        "wird der Mindestluftwechsel (%1 1/h) angesetzt.")
                             .arg(F(minimum, 2).replace(QLatin1Char('.'), QLatin1Char(','))),
                     moWarning);
            day = std::max(Fl("Tagluftwechsel"), minimum);
        }
        double night1 = 2.0, night2 = 5.0;
        if (hasNacht) {
            night1 = night2 = nacht;
            if (nacht < 0.249999)
                Fail(QStringLiteral(": Ein Nachtluftwechsel n < 0,25 1/h ist für die Simulation nicht zulässig. Der "
                                    "Mindestwert ist n = 0,25 1/h."));
            if (nacht < 1.999999)
                MOut(QStringLiteral("Raum ") + Quoted(m_name) +
                         QStringLiteral(": Der eingetragene Nachtluftwechsel ist kleiner als der erhöhte Nachtluftwechsel "
                                        "nach DIN."),
                     moHint);
        }
        par = {parHead, QString(),
               QStringLiteral("100;0.5;0.5;0.0;24.0;%1;%2;%3;").arg(F(day, 2), F(night1, 2), F(night2, 2)),
               QStringLiteral("144;4.0;0.24;7.0;18.0;%1;%2;%3;").arg(F(day, 2), F(night1, 2), F(night2, 2))};
        Save(folder, QStringLiteral("swsPar.ein"), par);
    }

    if (m_o.Debug) {
        QStringList d;
        d << QStringLiteral("sws1.ein:") << swsHead.section(QLatin1Char(';'), 0, 11) + QLatin1Char(';') << QString()
          << swsLine.section(QLatin1Char(';'), 0, 11) + QLatin1Char(';') << kSep << QStringLiteral("khlqiv.ein:")
          << coolLine << kSep;
        d << QStringLiteral("swsPar.ein") << parHead << QString() << par.mid(2) << kSep;
        const std::pair<const char*, const QStringList*> files[] = {
            {"geo_1.ein:", &geo},           {"geof1.ein:", &geof}, {"schichta.ein:", &sch},
            {"material.ein:", &mat},        {"fenster.ein:", &fen}, {"abscha_1.ein:", &ab}};
        for (std::size_t i = 0; i < std::size(files); ++i) {
            d << QLatin1String(files[i].first) << files[i].second->mid(0, files[i].second->size() - 1);
            if (i == 4 || i == 5)
                d << QString();
            if (i + 1 < std::size(files))
                d << kSep;
        }
        Save(folder, QStringLiteral("xvz_debug.txt"), d);
    }
}

}  // namespace

double AzimuthOfOrientation(int code)
{
    switch (code) {
    case 1: return 0;
    case 2: return -45;
    case 3: return 45;
    case 4: return -90;
    case 5: return 90;
    case 6: return 135;
    case 7: return -135;
    case 8: return -180;
    default: return 0;
    }
}

int WandartOfBauteiltyp(int t)
{
    switch (t) {
    case 1: case 2: case 11: case 24: case 27: return 1;
    case 3: case 10: case 19: case 25: return 2;
    case 8: return 3;
    case 4: case 9: case 12: case 13: case 14: case 28: case 29: return 4;
    case 6: case 15: case 16: case 17: case 18: case 20: case 21: case 22: case 23: case 26: return -1;
    default: return 0;
    }
}

void PrepareSoWSSimulation(const TSoWSTabellen& tabellen, const TSoWSOptionen& optionen,
                           const TSoWSAufbauRechnung& aufbau, const QString& folder)
{
    TWriter(tabellen, optionen, aufbau).Run(folder);
}
