#include "roadmap/isfp/ISFPProjectWriter.h"

#include "certificate/XmlText.h"
#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Helpers.h"
#include "platform/os/Prompt.h"
#include "platform/os/WorkerPool.h"
#include "platform/xml/XmlSchema.h"
#include "model/Varianten.h"
#include "platform/os/Errors.h"
#include "roadmap/isfp/ISFPBauteile.h"
#include "roadmap/isfp/ISFPCodes.h"
#include "roadmap/isfp/ISFPGruppen.h"
#include "roadmap/isfp/ISFPImage.h"

#include <QBuffer>
#include <QImage>
#include <array>
#include <atomic>
#include <QFileInfo>

namespace {

QString L(const char* text) { return QString::fromUtf8(text); }

class TWriter {
public:
    TWriter(const TISFPSchreibEingabe& in) : m_in(in), m_doc(*in.Dokument), m_p(m_doc.PTabellen->ProjektTabelle),
                                             m_p2(m_doc.PTabellen->ProjektTabelle2)
    {
    }

    bool Write(TXmlWriter& xml, QString* error);

private:
    QString Setting(TSettingRowId id) const
    {
        return m_in.Einstellung ? m_in.Einstellung(id) : Settings().Value(id).toString();
    }
    QString P(const char* field) const { return FieldText(m_p, field); }
    QString P2(const char* field) const { return FieldText(m_p2, field); }
    static QString FieldText(const TMemTable& t, const char* field)
    {
        const TField* f = t.FindField(L(field));
        return f ? f->AsString() : QString();
    }
    static bool FieldBool(const TMemTable& t, const char* field)
    {
        const TField* f = t.FindField(L(field));
        return f && f->AsBoolean();
    }
    static int FieldInt(const TMemTable& t, const char* field)
    {
        const TField* f = t.FindField(L(field));
        return f ? f->AsInteger() : 0;
    }
    QString G(int position) const { return GetSeparatedField(QLatin1Char('|'), m_general, position); }
    static void Add(TXmlElement parent, const char* name, const QString& value)
    {
        parent.AddElement(L(name)).SetText(value);
    }
    bool Picture(TXmlElement element, TSettingRowId own, TSettingRowId certificate, const char* hint, QString* error);
    void Header(TXmlElement root);
    bool Consultant(TXmlElement root, QString* error);
    void Building(TXmlElement root);
    void Hints(TXmlElement root);
    void Photos(TXmlElement root);
    QImage SlotImage(int slot) const;
    // The number of the target variant named in SanBWZielV; 0 for none.
    int Zielvariante() const
    {
        const QString name = P("SanBWZielV");
        if (name.isEmpty() || !m_doc.VariantenListe.mid(1).contains(name))
            return 0;
        try {
            return VNrOf(m_doc, name);
        } catch (const EInternException&) {
            return 0;
        }
    }

    const TISFPSchreibEingabe& m_in;
    TProjektDokument& m_doc;
    const TMemTable& m_p;
    const TMemTable& m_p2;
    QString m_general;
};

bool TWriter::Write(TXmlWriter& xml, QString* error)
{
    TXmlElement root = xml.CreateRoot(L("iSFP-Projekt"));
    root.SetAttribute(L("XSDVersion"), L("'2026-04-01'"));
    m_general = P2("iSFPGeneralText");
    Header(root);
    if (!Consultant(root, error))
        return false;
    const QDate datum = m_in.Datum.isValid() ? m_in.Datum : QDate::currentDate();
    Add(root, "ausstelldatum", QString::fromUtf8(CleanUtf8Text(datum.toString(L("yyyy-MM-dd")))));
    Add(root, "anschreiben", ISFPText(1700, P2("iSFPAnschreiben")));
    Add(root, "grussformel", ISFPText(200, P("SanBWAnlage")));
    m_general = P2("iSFPGeneralText");
    Building(root);
    Add(root, "ausgangsSituationFuerSanierung", ISFPText(2800, P2("iSFPAusgangszustand")));
    Add(root, "hausZukunftBeschreibungVorteile", ISFPText(1400, P2("iSFPZukunft")));
    TXmlElement komfort = root.AddElement(L("komfortBeschreibung"));
    const std::pair<const char*, const char*> komfortTexte[] = {
        {"komfort_Thermik", "iSFPKomfortThermisch"},        {"komfort_Hitzeschutz", "iSFPKomfortHitze"},
        {"komfort_Schallschutz", "iSFPKomfortSchall"},      {"komfort_Wohngesundheit", "iSFPKomfortGesundheit"},
        {"komfort_Immobilienwert", "iSFPKomfortWert"},      {"komfort_Sicherheit", "iSFPKomfortSicherheit"},
        {"komfort_Architektonik", "iSFPKomfortArchitektur"}, {"komfort_Barrierefreiheit", "iSFPKomfortBarriere"}};
    for (const auto& [name, field] : komfortTexte)
        Add(komfort, name, ISFPText(180, P2(field)));
    TISFPKontext k(m_doc);
    k.Ziel = Zielvariante();
    k.Sowieso = FieldInt(m_p, "iSFPInstandIst") - double(FieldInt(m_p, "iSFPBauGesamt")) - FieldInt(m_p, "iSFPTechnikGesamt");
    k.LineBreaks = Setting(eixiSFPLineBreaks) != L("false") && Setting(eixiSFPLineBreaks) != L("0");
    k.Prinzipskizzen = m_in.Prinzipskizzen;
    k.Meldung = m_in.Meldung;
    k.VorKorrektur = m_in.VorKorrektur;
    WriteISFPSystems(k, root.AddElement(L("anlagen")), 0, true);
    WriteISFPBalance(k, root.AddElement(L("bilanz")), 0, true);
    WriteISFPKeyValuesAndEconomics(k, root);
    WriteISFPPackages(k, root.AddElement(L("massnahmenpakete")));
    m_general = P2("iSFPGeneralText");
    Hints(root);
    return true;
}

void TWriter::Header(TXmlElement root)
{
    Add(root, "software_name", L("QIV Trivelmoranda"));
    Add(root, "software_version", m_in.SoftwareVersion);
    Add(root, "bestaetigungRichtigeDaten", BoolToTrueFalse(FieldBool(m_p2, "iSFPBestaetigungRichtigeDaten")));
    Add(root, "bestaetigungMassnahmen", BoolToTrueFalse(FieldBool(m_p2, "iSFPBestaetigungMassnahmen")));
    QString berater = Setting(eixDENANr).trimmed();
    if (berater.isEmpty())
        berater = Setting(eixBAFANr).trimmed();
    Add(root, "bafa_berater_nr", ISFPText(8, berater));
    Add(root, "bafa_vorgangs_nr", ISFPText(8, ISFPVorgangsNr(P("BAFANr"))));
    Add(root, "enev_verfahren", L("EV_DIN18599"));
    Add(root, "rechtsGrundlage", ISFPRechtsGrundlage(m_doc.Optionen.GEGMode));
    TXmlElement owner = root.AddElement(L("eigentuemer"));
    Add(owner, "firma", ISFPText(95, P("BHBüro"), true));
    Add(owner, "vorNachname", ISFPText(95, P("BHVorname") + L(" ") + P("BHName")));
    Add(owner, "anrede", ISFPText(255, P("BHAnrede"), true));
    Add(owner, "briefanrede", ISFPBriefanrede(P("BHBriefanrede"), P("BHName")));
    Add(owner, "StrasseHnr", ISFPText(42, P("BHStraße")));
    Add(owner, "ort", ISFPText(35, P("BHOrt")));
    Add(owner, "PLZ", ISFPText(5, P("BHPLZ")));
}

bool TWriter::Picture(TXmlElement element, TSettingRowId own, TSettingRowId certificate, const char* hint,
                      QString* error)
{
    const QString file = Setting(own);
    auto write = [&](const QString& f) { return WriteISFPImageFromFile(element, f, {}, false, error); };
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        // The extension is compared as written: ".PNG" is none of the two.
        if (file.endsWith(L(".png")) || file.endsWith(L(".jpg")))
            return write(file);
        return true;
    }
    const QString fallback = Setting(certificate);
    if (!fallback.isEmpty() && QFileInfo(fallback).isFile() && fallback.endsWith(L(".png"))) {
        if (m_in.Hinweis)
            m_in.Hinweis(L(hint));
        else
            ShowHint(L(hint));
        return write(fallback);
    }
    return true;
}

bool TWriter::Consultant(TXmlElement root, QString* error)
{
    TXmlElement c = root.AddElement(L("energieberater"));
    Add(c, "firma", ISFPText(42, Setting(eixAusstellerFirma)));
    Add(c, "geschlecht", L(ISFPGeschlechtCodes[Setting(eixAusstellerGeschlecht) == L("w") ? 0 : 1]));
    Add(c, "vorNachname", ISFPText(42, Setting(eixAusstellerVorname) + L(" ") + Setting(eixAusstellerName)));
    Add(c, "email", ISFPText(42, Setting(eixAusstellerEMail)));
    Add(c, "web", ISFPText(42, Setting(eixAusstellerWeb)));
    Add(c, "telefon", ISFPText(42, Setting(eixAusstellerTelefon)));
    if (!Picture(c.AddElement(L("ausgeschriebene_unterschrift")), eixiSFPSign, eixEAWSign,
                 "Bei den Einstellungen ist keine Unterschrift für den iSFP hinterlegt, es wird hilfsweise die "
                 "Unterschrift des EAW verwendet.",
                 error))
        return false;
    if (!Picture(c.AddElement(L("logo")), eixiSFPLogo, eixEAWLogo,
                 "Bei den Einstellungen ist kein Logo für den iSFP hinterlegt, es wird hilfsweise das Logo des EAW "
                 "verwendet.",
                 error))
        return false;
    Add(c, "StrasseHnr", ISFPText(100, Setting(eixAusstellerStrasse)));
    Add(c, "ort", ISFPText(100, Setting(eixAusstellerOrt)));
    Add(c, "PLZ", ISFPText(5, Setting(eixAusstellerPLZ)));
    return true;
}

void TWriter::Building(TXmlElement root)
{
    TXmlElement o = root.AddElement(L("objekt"));
    Add(o, "baujahr", ISFPText(4, P("Baujahr")));
    Add(o, "baujahr_ergaenzung", ISFPText(25, P2("iSFPBaujahrErgaenzung"), true));
    Add(o, "A_wohnflaeche", FormatFixed(double(m_doc.PResultsData[0].Awohn), 0));
    Add(o, "gebaeudetyp", ISFPText(30, P("Gebaeudetyp")));
    Add(o, "keller", L(ISFPKellerCodes[FieldBool(m_p, "UGBeheizt") ? 1 : 0]));
    Add(o, "dach", ISFPText(30, G(22)));
    TXmlElement san = o.AddElement(L("sanierung"));
    for (const char* field : {"iSFPSan1", "iSFPSan2", "iSFPSan3"})
        if (const QString t = P2(field).trimmed(); !t.isEmpty())
            Add(san, "item", ISFPText(30, t));
    TXmlElement reg = o.AddElement(L("regenerativ_nutzung"));
    Add(reg, "item", ISFPText(30, P("EAWErneuerbareEnergie"), true));
    Add(reg, "item", ISFPText(30, P("EAWErneuerbareVerwendung"), true));
    const int denkmal = FieldInt(m_p, "Baudenkmal");
    Add(o, "gebaeudeArt", L(ISFPGACodes[denkmal >= 0 && denkmal <= 2 ? denkmal : 0]));
    TISFPBauteileEingabe bauteile;
    bauteile.Bauteile = &m_doc.PPersistentData[0].BTRechnung;
    bauteile.BauteilTypen = m_in.BauteilTypen;
    bauteile.Denkmal = denkmal > 0;
    const int ziel = Zielvariante();
    if (ziel > 0 && ziel < int(m_doc.PrjTabellen.size()))
        bauteile.Ziel = m_doc.PrjTabellen[size_t(ziel)].get();
    WriteISFPEnvelopeComponents(o.AddElement(L("bauteile")), bauteile);
    const int lage = m_doc.Optionen.GEGGebaeudeType;
    Add(o, "einbauzustand", L(ISFPEZCodes[lage >= 0 && lage <= 3 ? lage : 0]));
    Add(o, "StrasseHnr", ISFPText(255, P("Straße")));
    Add(o, "ort", ISFPText(255, P("Ort")));
    Add(o, "PLZ", ISFPText(255, P("PLZ")));
}

void TWriter::Hints(TXmlElement root)
{
    Add(root, "nutzerHinweise", ISFPText(4000, P2("iSFPNutzerHinweise")));
    Add(root, "heizungsOptimierung", ISFPText(4000, P2("iSFPheizungsOptimierung")));
    const std::pair<const char*, int> gruende[] = {{"architekt_grund", 14},         {"statiker_grund", 15},
                                                   {"schornsteinfeger_grund", 16},  {"holzschutzgutachter_grund", 17},
                                                   {"haustechnikplaner_grund", 18}};
    for (const auto& [name, position] : gruende)
        Add(root, name, ISFPText(64, G(position), true));
    Add(root, "sonstPlanerSachVerst", ISFPText(87, G(19), true));
    TXmlElement n = root.AddElement(L("nutzereinfluss"));
    const std::pair<const char*, int> einfluss[] = {
        {"raumtemp", 1}, {"anwesenheit", 2}, {"raumnutzung", 3}, {"warmwasser", 4}, {"lueftverhalten", 5}};
    for (const auto& [name, position] : einfluss)
        Add(n, name, ISFPText(75, G(position)));
    Add(n, "Qe_anmerkung", ISFPText(65, G(6)));
    Add(n, "verbrauch_anmerkung", ISFPText(65, G(7).leftJustified(5, QLatin1Char('-'))));
    Add(n, "fazit", ISFPText(1000, P2("iSFPFazit")));
    Add(root, "schritte", ISFPText(2300, P2("iSFPNaechsteSchritte")));
    TXmlElement doku = root.AddElement(L("techDoku"));
    const std::tuple<const char*, const char*, int> dokuTexte[] = {
        {"beschr_keller", "iSFPKeller", 600},        {"beschr_kellerabgang", "iSFPKellerabgang", 600},
        {"beschr_wand", "iSFPWaende", 600},          {"beschr_fenster", "iSFPFenster", 600},
        {"beschr_dach", "iSFPDach", 600},            {"beschr_heizung", "iSFPHeizung", 300},
        {"beschr_verteilung", "iSFPWaermeverteilung", 600}, {"beschr_tww", "iSFPWarmwasser", 520},
        {"beschr_lueftung", "iSFPLueftung", 240}};
    for (const auto& [name, field, limit] : dokuTexte)
        Add(doku, name, ISFPText(limit, P2(field)));
    Photos(root);
    Add(root, "erlaeuterung_keine_regenerative_nutzung_heizung", ISFPText(90, P2("iSFPErläuterungRegEnergie"), true));
    Add(root, "erlaeuterung_sanierungsvorschlag_nicht_moeglich", ISFPText(1440, P2("iSFPErlaeuterungSanNichtM"), true));
    Add(root, "vorhandene_waermenetze", ISFPHeatNetworkCode(FieldInt(m_p2, "iSFPExistingDistrictHeating")));
    Add(root, "stand_planung_waermenetz", ISFPPlanningStateCode(FieldInt(m_p2, "iSFPPlanedDistrictHeating")));
    Add(root, "erlaeuterungen_hinweise_waermenetze", ISFPText(1300, P2("iSFPDescriptionDistrictHeating"), true));
}

QImage TWriter::SlotImage(int slot) const
{
    const TPrjBild& bild = m_doc.PrjImage[size_t(slot)];
    // A slot without a picture of the user's holds the white placeholder of a new project.
    static const QImage placeholder(
        ResolveFileNoCase(IncludeTrailingSlash(ResolveFileNoCase(AppPaths().ResPath, L("Default"))), L("white.jpg")));
    if (bild.isNull() || (!placeholder.isNull() && bild.Image() == placeholder))
        return {};
    return bild.Image();
}

void TWriter::Photos(TXmlElement root)
{
    // The pictures are scaled and encoded on the worker pool beside this thread: each one is
    // independent, and this is the slow part of the file.
    constexpr int slots = 14;
    std::array<QImage, slots> images;
    for (int slot = 0; slot < slots; ++slot)
        images[size_t(slot)] = SlotImage(slot);
    std::array<TISFPBild, slots> prepared;
    std::atomic<int> next{0};
    RunOnWorkerPool(WorkerPoolHelpers(slots), [&] {
        for (int slot = next++; slot < slots; slot = next++)
            prepared[size_t(slot)] = PrepareISFPImage(images[size_t(slot)], true, PrjImageQuality);
    });
    TXmlElement fotos = root.AddElement(L("fotos"));
    TXmlElement titel = fotos.AddElement(L("titel"));
    if (!prepared[0].IsNull()) {
        TISFPImageText t;
        t.Source = P2("Bild1Quelle");
        t.WithSource = true;
        WriteISFPPreparedImage(titel, prepared[0], t);
    }
    auto item = [&](TXmlElement parent, int slot) {
        const QByteArray n = QByteArray::number(slot + 1);
        WriteISFPPreparedPictureItem(parent, prepared[size_t(slot)], P(("Bild" + n + "Text").constData()),
                                     P(("Bild" + n + "Beschreibung").constData()),
                                     P2(("Bild" + n + "Quelle").constData()));
    };
    TXmlElement heute = fotos.AddElement(L("fotoHeute"));
    for (int slot = 1; slot <= 4; ++slot)
        item(heute, slot);
    Add(fotos, "freieErlaeuterung", ISFPText(180, G(20), true));
    TXmlElement ansichten = fotos.AddElement(L("ansichten"));
    for (int slot = 5; slot <= 13; ++slot)
        item(ansichten, slot);
}

}  // namespace

QString ISFPText(int bytes, const QString& text, bool allowEmpty)
{
    return QString::fromUtf8(LimitUtf8Text(bytes, text, allowEmpty, false));
}

QString ISFPVorgangsNr(const QString& fieldText)
{
    if (fieldText.size() == 6)
        return QStringLiteral("00") + fieldText;
    // The number is kept as an integer: an eight-digit number with leading zeros comes back
    // shorter and gets them again.
    if (!fieldText.isEmpty() && fieldText.size() < 6)
        return fieldText.rightJustified(8, QLatin1Char('0'));
    return fieldText;
}

QString ISFPBriefanrede(const QString& salutation, const QString& name)
{
    return ISFPText(90, salutation.trimmed() + QLatin1Char(' ') + name.trimmed()) + QLatin1Char(',');
}

QString ISFPRechtsGrundlage(int gegMode)
{
    if (gegMode == 6)
        return QStringLiteral("RGL_GModG2026");
    if (gegMode == 5)
        return QStringLiteral("RGL_GEG2024");
    // Law version 7 has no code of its own in the print application's schema as it stands.
    return QStringLiteral("RGL_GEG2023");
}

bool WriteISFPProject(TXmlWriter& xml, const TISFPSchreibEingabe& in, QString* error)
{
    if (!in.Dokument || !in.Dokument->PTabellen)
        return false;
    return TWriter(in).Write(xml, error);
}

QString ValidateISFPFile(const QString& fileName)
{
    const QString subject = QStringLiteral("iSFP-Datei");
    const QString schema = FindSchemaFile(QStringLiteral("iSFPProjekt.xsd"));
    if (schema.isEmpty()) {
        TXmlValidation none;
        none.Reason = QStringLiteral("Schema fehlt: iSFPProjekt.xsd");
        return ValidationMessage(subject, none);
    }
    return ValidationMessage(subject, ValidateXmlWithSchema(fileName, schema, QString()));
}
