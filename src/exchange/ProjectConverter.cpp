/*
 * Turns a project container of an older format into a zip archive of XML, INI, CSV and JPEG
 * members, returned as bytes or written to a working file. One converter object does a whole run:
 * it reads the old version and mode first, then the project-wide tables and pictures, then one
 * variant after the other through a set of variant tables used again each time. The old version
 * and mode decide which rules apply, and the project's identity counter, the ventilation maxima
 * and the gathered build-ups are state that the steps share. The order of the steps therefore
 * matters: later ones read what earlier ones have already recoded. A failure leaves the converter
 * as an exception, and the service at the end shows it to the user and returns an empty file name.
 */
#include "exchange/ProjectConverter.h"

#include "exchange/OldBuildUp.h"
#include "exchange/OldLayouts.h"
#include "model/datenmodul.h"
#include "model/IniList.h"
#include "model/LayerText.h"
#include "model/Optionen.h"
#include "model/PrjVerInfo.h"
#include "model/ProjektDokument.h"
#include "model/ProjektZip.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

const QString EnEV2009Text = QStringLiteral(
    "Das Projekt wurde zuletzt mit der EnEV 2009 berechnet. Diese Berechnung steht nicht mehr zur Verfügung. "
    "Das Projekt wird auf GEG 2023 umgestellt.");
const QString EnEV2014Text = QStringLiteral(
    "Das Projekt wurde zuletzt mit der EnEV 2014 berechnet. Diese Berechnung steht nicht mehr zur Verfügung. "
    "Das Projekt wird auf GEG 2023 umgestellt.");

namespace {

using TRenames = std::vector<std::pair<QString, QString>>;

// The literals hold umlauts and signs such as ², so they are decoded as UTF-8 here; field and
// stream names must match to the character.
QString S(const char* text) { return QString::fromUtf8(text); }

const QString Varianten = QStringLiteral("VARIANTEN");

// The tables inside old containers: the dialect of the project file, in the ANSI code page.
TCsvStreamFormat ReadFormat()
{
    // Starts from the format that Save writes and changes the encoding only, so separators and
    // number formats are the same on both sides of the conversion.
    TCsvStreamFormat f = CsvFormatVariantTables();
    f.dialect.encoding = ceWindows1252;
    return f;
}

QVariant Val(const TMemTable& t, const char* name)
{
    // A field the table lacks gives an invalid QVariant, which callers see as null; the rules can
    // thus name fields without checking each table's layout first.
    const TField* f = t.FindField(S(name));
    return f ? f->Value() : QVariant();
}
double Flt(const TMemTable& t, const char* name)
{
    // A missing field counts as 0.0, so thresholds such as "above 0.01" simply do not apply to it.
    const TField* f = t.FindField(S(name));
    return f ? f->AsFloat() : 0.0;
}
int Int(const TMemTable& t, const char* name)
{
    // A missing field counts as 0. Where 0 is itself a meaningful code, as with AirConditioning, a
    // rule cannot tell the two apart.
    const TField* f = t.FindField(S(name));
    return f ? f->AsInteger() : 0;
}
// Sets the field where the table has it (the row is in edit state).
void Set(TMemTable& t, const char* name, const QVariant& value)
{
    // A field the table does not have is skipped without a message, so a misspelled name in a rule
    // shows up only as a value that is not written.
    if (TField* f = t.FindField(S(name)))
        f->SetValue(value);
}
// Brackets a change to the current row with Edit and Post. The change must not move this table's
// cursor, because Post belongs to the row that Edit opened; moving the cursor of another table is
// fine.
void EditRow(TMemTable& t, const std::function<void()>& change)
{
    t.Edit();
    change();
    t.Post();
}
// The rows of the table as they stand now; rows appended while walking them are not visited.
QVector<TBookmark> RowsOf(TMemTable& t)
{
    // Taking the bookmarks moves the cursor to the end of the table; callers go back to each row
    // with GotoBookmark before reading it.
    QVector<TBookmark> rows;
    rows.reserve(t.RecordCount());
    for (t.First(); !t.Eof(); t.Next())
        rows.append(t.GetBookmark());
    return rows;
}

// Orientation codes of projects after DIN 4108/4701 to the current codes.
int MapOldOrientation(int code)
{
    // The old code is the index: 0 becomes 9, 3 becomes 4 and 8 becomes 6. A code outside 0 to 8
    // becomes 0. The mapping must run once per value only, since 4 would go on to become 2.
    static const int map[] = {9, 8, 7, 4, 2, 1, 3, 5, 6};
    return code >= 0 && code <= 8 ? map[code] : 0;
}

// The largest air-handling values found in zones whose AirConditioning is above 0. ConvertZones
// fills it and ConvertAirHandling writes it to one generator, which is why a single maximum per
// value is enough.
struct TVentilation {
    double etaWRG = 0, dpZUL = 0, dpABL = 0, dpCONSTZUL = 0, dpCONSTABL = 0, etaZUL = 0, etaABL = 0,
           thetaZULsod = 0, thetaZULwid = 0, Vabl = 0, Vmechmin = 0;
    int WRGType = 0, HumiType = 0;
    bool anyAir = false;
    // Set when a zone has AirConditioning 1; only then are a new circuit, its generator and the
    // deliveries created.
    bool anyKind1 = false;
    QList<int> kind1Zones;  // per variant
};

// Holds the state of one conversion. It is meant for a single Run, because the zip, the variant
// numbers and the gathered build-ups are filled as it goes and are not reset.
class TConverter {
public:
    // Keeps a reference to the container, which must outlive the converter. The limits of the six
    // project tables are lifted here once; the variant tables get the same treatment in
    // ConvertVariant, after each Reopen.
    TConverter(const ILegacyContainer& c, TPrjMode mode, const TLegacyBuildUpServices& services)
        : m_c(c), PrjMode(mode), m_v(mode), m_services(services)
    {
        m_oldAufbau.SetFields(OldConstructionColumns());
        m_oldAufbau.Open();
        m_oldFAufbau.SetFields(OldWindowBuildUpColumns());
        m_oldFAufbau.Open();
        for (TMemTable* t : {&m_p.ProjektTabelle, &m_p.ProjektTabelle2, &m_p.VariantenTabelle, &m_p.BerichtTabelle,
                             &m_p.EAWArchivTabelle, &m_p.ProjektBST})
            TakeAsTheyAre(*t);
    }

    // ConvertVersionInfo must come first, as the later version and mode checks use what it stores,
    // and ConvertProjectIni must come before the build-up check and the variants, which walk its
    // numbers. An exception from any step ends the run without a result.
    QByteArray Run()
    {
        ConvertVersionInfo();
        ConvertOptions();
        ConvertProjectIni();
        CheckBuildUpsConvertible();
        // Tables without rules of their own are just loaded and saved again, which changes the
        // encoding and brings the columns to the current layout.
        Load(m_p.BerichtTabelle, S("BER"));
        Save(m_p.BerichtTabelle, S("Report.csv"));
        ConvertProjectTables();
        Load(m_p.EAWArchivTabelle, S("EAW"));
        Save(m_p.EAWArchivTabelle, S("ProjectEAW.csv"));
        // These headings carry umlauts in the old files while the table's fields are spelled
        // without them; unrenamed, the columns would not find their fields.
        Load(m_p.ProjektBST, S("BST"),
             {{S("Wärmekapazität"), S("Waermekapazitaet")},
              {S("Wärmeleitfähigkeit"), S("Waermeleitfaehigkeit")},
              {S("Abkürzung"), S("Abkuerzung")},
              {S("Wärmewiderstand"), S("Waermewiderstand")}});
        Save(m_p.ProjektBST, S("ProjectBST.csv"));
        ConvertPictures();
        for (int n : m_numbers)
            ConvertVariant(n);
        // The project table is written last because the variants draw identities from its
        // IDCounter. Saved earlier, the file would hold a counter below identities already given
        // away.
        Save(m_p.ProjektTabelle, S("Project1.csv"));
        return m_zip.FinishSequential();
    }

private:
    // The converter's tables take the old rows as they are: required values and ranges are the
    // project's concern once the converted file is opened, not a reason to stop a conversion.
    static void TakeAsTheyAre(TMemTable& t)
    {
        for (int i = 0; i < t.FieldCount(); ++i) {
            t.Fields(i).SetRequired(false);
            t.Fields(i).SetRange(std::nullopt, std::nullopt);
        }
    }

    // --- Streams and members ---------------------------------------------------------------
    void Load(TMemTable& table, const QString& stream, const TRenames& renames = {})
    {
        // An empty stream is no error: the table stays as it is, and an optional part of the old
        // project ends up as a table without rows.
        QByteArray bytes = Stream(stream);
        if (bytes.isEmpty())
            return;
        if (!renames.empty()) {
            // Only the first occurrence in the header line: data rows keep their text, also
            // where the header lacks the old name.
            QString text = DecodeWindows1252(bytes);
            // Position of the first line end, or -1 when the text has no line end; then the whole
            // text is the header.
            qsizetype headerEnd = text.indexOf(QLatin1Char('\n'));
            for (const auto& [from, to] : renames) {
                const qsizetype at = text.indexOf(from, 0, Qt::CaseSensitive);
                // The match must end before the line end, so a hit in a data row is left alone.
                if (at >= 0 && (headerEnd < 0 || at + from.size() <= headerEnd)) {
                    text.replace(at, from.size(), to);
                    // The header's end moves with the change in length. Renaming "U [W/m²K]" to
                    // "UWert" replaces 9 characters by 5, so the end moves back by 4; otherwise
                    // the next rename would be checked against a wrong limit.
                    if (headerEnd >= 0)
                        headerEnd += to.size() - from.size();
                }
            }
            // Back to the code page that ReadFormat declares, since the table loader decodes the
            // bytes itself.
            bytes = EncodeWindows1252(text);
        }
        // A loader error does not say which stream it was in, so the stream's name is added before
        // it goes on to the user.
        try {
            LoadTableFromCsv(table, bytes, ReadFormat());
        } catch (const EBaseException& e) {
            StreamError(stream, e.Message());
        }
    }
    // A stream of the container, or the one the conversion derived under that name.
    QByteArray Stream(const QString& name) const
    {
        // A derived stream goes before the container's own of the same name. That is how
        // DeriveConstructions and DeriveFenestrations feed their results into the ordinary Load of
        // "A<n>" and "AF<n>".
        const auto derived = m_derived.constFind(name);
        return derived != m_derived.constEnd() ? *derived : m_c.ReadStream(name);
    }
    // Marked noreturn, so code after a call may rely on the condition that was just checked.
    [[noreturn]] static void StreamError(const QString& stream, const QString& cause)
    {
        EFileError::ThrowFmt(QStringLiteral("Der Datenstrom \"%1\" der alten Projektdatei kann nicht konvertiert "
                                            "werden: %2"),
                             stream, cause);
    }
    // Runs a step's rules; a table error names the stream.
    void Rules(const QString& stream, const std::function<void()>& rules)
    {
        try {
            rules();
        } catch (const EFileError&) {
            // An EFileError already carries its full message, for instance from a StreamError
            // inside the rules; wrapping it again would name a stream twice.
            throw;
        } catch (const EBaseException& e) {
            StreamError(stream, e.Message());
        }
    }
    // Writes the table as it stands at this moment, so rules that still change it must have run
    // before.
    void Save(const TMemTable& table, const QString& member) { m_zip.Add(member, SaveTableToCsv(table, CsvFormatVariantTables())); }

    // Every identity the conversion gives continues the old project's counter.
    int NextProjectID()
    {
        // Returns the counter's present value and stores the next one: with IDCounter 57 the
        // caller gets 57 and 58 is stored. It moves the project table to its first row, so callers
        // must not rely on that table's position. ConvertProjectTables has made sure that the row
        // exists.
        TMemTable& t = m_p.ProjektTabelle;
        t.First();
        const int id = t.FieldByName(S("IDCounter")).AsInteger();
        EditRow(t, [&] { t.FieldByName(S("IDCounter")).SetAsInteger(id + 1); });
        return id;
    }

    // --- Project-level data ----------------------------------------------------------------
    void ConvertVersionInfo()
    {
        TPrjVerInfo info = UnpackPrjVerInfo(m_c.ReadStream(S("VER")));
        info.AendDat = QDateTime::currentDateTime();
        // The old version and mode are kept before the record is overwritten with the new ones;
        // from here on the rules compare with OldPrjVersion and OldPrjMode, not with the record.
        OldPrjVersion = info.Version;
        info.Version = ConvertedFormatVersion;
        OldPrjMode = info.Mode;
        info.Mode = PrjMode;
        const QOperatingSystemVersion os = QOperatingSystemVersion::current();
        // Qt reports -1 for a version part it does not know; the file then gets 0.
        info.MajorVersion = qMax(0, os.majorVersion());
        info.MinorVersion = qMax(0, os.minorVersion());
        m_zip.Add(S("PrjVerInfo.xml"), WritePrjVerInfoXml(info));
    }

    void ConvertOptions()
    {
        TOptions o = UnpackOptions(m_c.ReadStream(S("CONFIG")));
        // Modes 1 and 2 are calculations no longer offered: the user is told which one it was and
        // the project goes to mode 4. Other modes pass unchanged and without a hint.
        if (o.GEGMode == 1 || o.GEGMode == 2) {
            ShowHint(o.GEGMode == 1 ? EnEV2009Text : EnEV2014Text, S("Hinweis"));
            o.GEGMode = 4;
        }
        o.LastVersionSave = LastVersionSaveOf(TRV_VERSION_MAJOR, TRV_VERSION_MINOR, TRV_VERSION_PATCH);
        m_zip.Add(S("Options.xml"), WriteOptionsXml(o));
    }

    void ConvertProjectIni()
    {
        // QBuffer works on this byte array directly, so the array must stay in place until the INI
        // has been loaded.
        QByteArray bytes = m_c.ReadStream(S("INI"));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        m_ini.LoadFromStream(&buffer);
        QStringList keys;
        m_ini.ReadSectionKeys(Varianten, keys);
        for (const QString& key : keys) {
            const QString value = m_ini.ReadString(Varianten, key, QString());
            // Brings plain values to the form number/name: key "Altbau" with value "3" becomes
            // "3/Altbau". Values that already have a slash stay. Later code reads the number as
            // the part before the first slash.
            if (!value.contains(QLatin1Char('/')))
                m_ini.WriteString(Varianten, key, value + QLatin1Char('/') + key);
        }
        m_zip.Add(S("Project.ini"), m_ini.Text().toUtf8());
        // The keys are read again into the member so that m_keys and m_numbers run in the same
        // order, the order of the INI section.
        m_ini.ReadSectionKeys(Varianten, m_keys);
        // The variant numbers name streams and members: strictly 0..29, none twice.
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}$"));
        QSet<int> seen;
        for (const QString& key : std::as_const(m_keys)) {
            // The number alone, without the name after the slash.
            const QString head = m_ini.ReadString(Varianten, key, QString()).section(QLatin1Char('/'), 0, 0);
            const int n = head.toInt();
            // The pattern is needed besides toInt, which gives 0 for an empty or unreadable text
            // and accepts signs; such a value would otherwise pass as a variant number. "30" fits
            // the pattern but is stopped by the range.
            if (!number.match(head).hasMatch() || n >= LegacyVariantCount)
                EFileError::ThrowFmt(QStringLiteral("Der Datenstrom \"INI\" der alten Projektdatei kann nicht konvertiert "
                                                    "werden: Die Variante \"%1\" hat keine Nummer von 0 bis 29 (\"%2\")."),
                                     key, head);
            // Two keys with one number would read the same streams and write the same member names
            // into the zip twice.
            if (seen.contains(n))
                EFileError::ThrowFmt(QStringLiteral("Der Datenstrom \"INI\" der alten Projektdatei kann nicht konvertiert "
                                                    "werden: Die Variantennummer %1 steht zweimal im Abschnitt [VARIANTEN]."),
                                     QString::number(n));
            seen.insert(n);
            m_numbers.append(n);
        }
    }

    // The index of the variant key whose value begins with the number.
    int VIndexOf(int n) const
    {
        // Compares the text before the slash with the number written in plain digits and returns
        // the position in m_keys. Without a match it throws, and the caller for the headings uses
        // that to recognise a row without a key.
        for (int i = 0; i < m_keys.size(); ++i)
            if (m_ini.ReadString(Varianten, m_keys[i], QString()).section(QLatin1Char('/'), 0, 0) == QString::number(n))
                return i;
        EInternException::Throw(S("Interner Fehler! VIndexOf findet keinen Eintrag!"));
    }

    // Old consumption periods: one row is taken as it is, several are summed up.
    struct TPeriods {
        // 0 means that the stream had no periods; the other values then mean nothing and callers
        // write nothing.
        int rows = 0;
        QDate first;
        int firstCarrier = 0;
        // sumA takes VerbrauchH for heating and VerbrauchS for electricity; sumB takes VerbrauchWW
        // and stays 0 for electricity.
        qint64 sumA = 0, sumB = 0;
        double vacancy = 0;  // fraction, at most 0.5
    };
    // Loads the periods into a table of its own, whose columns depend on whether heating or
    // electricity is read, and condenses them into one record. Only projects before version 1500
    // keep their consumption in these streams.
    TPeriods ReadPeriods(const QString& stream, bool heating)
    {
        TMemTable t(stream);
        t.SetFields(heating ? S("`ID` int; `VEtr` int = 0; `Von` date = 01.01.2002; `Dauer` int = 1; "
                                "`VerbrauchH` int64; `VerbrauchWW` int64; `VLeerstand` float = 0; `Aenderung` text 80")
                            : S("`ID` int; `Von` date = 01.01.2002; `Dauer` int = 1; `VerbrauchS` int64; "
                                "`VLeerstand` float = 0; `Aenderung` text 80"));
        t.Open();
        Load(t, stream);
        // After sorting by start date the first row is the earliest period; the start date and the
        // energy carrier of the result are taken from it.
        t.SortOn(S("Von"));
        TPeriods r;
        r.rows = t.RecordCount();
        // Leaves before the mean is formed, which would divide by zero rows.
        if (r.rows == 0)
            return r;
        t.First();
        r.first = t.FieldByName(S("Von")).AsDate();
        r.firstCarrier = heating ? t.FieldByName(S("VEtr")).AsInteger() : 0;
        double vacancy = 0;
        for (; !t.Eof(); t.Next()) {
            r.sumA += t.FieldByName(S(heating ? "VerbrauchH" : "VerbrauchS")).AsLargeInt();
            if (heating)
                r.sumB += t.FieldByName(S("VerbrauchWW")).AsLargeInt();
            const double v = t.FieldByName(S("VLeerstand")).AsFloat();
            // A single period keeps its percentage exactly, while several are rounded to whole
            // percent before they are added: 10.4 and 20.6 count as 10 and 21.
            vacancy += r.rows == 1 ? v : std::round(v);
        }
        // Mean percentage as a fraction, held between 0 and 0.5: the sum 31 over two periods gives
        // 0.155, and a mean of 80 percent gives 0.5.
        r.vacancy = qBound(0.0, vacancy / r.rows / 100.0, 0.5);
        return r;
    }

    // Loads and converts the project row, its companion table and the variant rows. They are
    // handled together because the rules move values between them: texts from the variants to the
    // project, and the district heating factor from the project to the variants.
    void ConvertProjectTables()
    {
        TMemTable& prj = m_p.ProjektTabelle;
        TMemTable& prj2 = m_p.ProjektTabelle2;
        TMemTable& var = m_p.VariantenTabelle;
        Load(prj, S("PRJ"));
        // Without this row there is no identity counter, and no project values for the later steps
        // to work on.
        if (prj.IsEmpty())
            StreamError(S("PRJ"), S("Die Projektzeile fehlt."));
        Rules(S("PRJ"), [&] {
            prj.First();
            bool ok = true;
            const QString type = prj.FieldByName(S("Gebaeudetyp")).AsString();
            // Only the conversion's success matters here. An empty building type is left alone, a
            // text that is no whole number is cleared.
            if (!type.isEmpty())
                (void)type.toInt(&ok);
            if (!ok)
                EditRow(prj, [&] { prj.FieldByName(S("Gebaeudetyp")).Clear(); });
        });
        if (OldPrjVersion < 1500) {
            const TPeriods h = ReadPeriods(S("VERBRAUCH"), true);
            Rules(S("VERBRAUCH"), [&] {
                if (h.rows > 0)
                    EditRow(prj, [&] {
                        Set(prj, "VETR1", h.firstCarrier);
                        Set(prj, "VStart1", h.first);
                        // Several periods are stored as one span of twelve months each, so three
                        // rows give 36. With a single row the field keeps its loaded value.
                        if (h.rows > 1)
                            Set(prj, "VModus4Dauer", h.rows * 12);
                        Set(prj, "VGes1", h.sumA);
                        Set(prj, "VTW1", h.sumB);
                        Set(prj, "VLeerH1", h.vacancy);
                        Set(prj, "VLeerTW1", h.vacancy);
                    });
            });
            // The electricity consumption is taken over only when the target is prjNWG; in other
            // modes the stream is not read.
            if (PrjMode == prjNWG) {
                const TPeriods s = ReadPeriods(S("VERBRAUCHSTROM"), false);
                Rules(S("VERBRAUCHSTROM"), [&] {
                    if (s.rows > 0)
                        EditRow(prj, [&] {
                            Set(prj, "VStartStrom", s.first);
                            if (s.rows > 1)
                                Set(prj, "VModus4StromDauer", s.rows * 12);
                            Set(prj, "VStrom", s.sumA);
                            Set(prj, "VLeerStrom", s.vacancy);
                        });
                });
            }
        }
        Rules(S("PRJ"), [&] {
            prj.First();
            if (OldPrjVersion < 1700) {
                // Choice 3 becomes bit value 4 and choice 5 becomes 16. Choices 1 and 2 need no
                // change, as they equal their bit values 1 and 2. Choice 31 gives 1 << 30, which
                // still fits a positive int.
                const int ventilation = Int(prj, "Lueftungskonzept");
                // The old single choice becomes a bit set.
                if (ventilation > 2 && ventilation <= 31)
                    EditRow(prj, [&] { Set(prj, "Lueftungskonzept", 1 << (ventilation - 1)); });
            }
            if (OldPrjVersion < 2300)
                EditRow(prj, [&] {
                    // Null stays null, so a price or value not entered does not turn into 0.
                    // Otherwise the value is divided by 10 and by 1.11: 111 becomes 10. TGasL is
                    // divided by 9 instead of 10, so there 99.9 becomes 10.
                    if (!Val(prj, "TGas").isNull())
                        Set(prj, "TGas", Flt(prj, "TGas") / 10.0 / 1.11);
                    if (!Val(prj, "TGasL").isNull())
                        Set(prj, "TGasL", Flt(prj, "TGasL") / 9.0 / 1.11);
                });
        });
        Load(prj2, S("PRJ2"));
        Load(var, S("VAR"));
        // Refused rather than cut off, since dropping rows would lose variant data without a word.
        if (var.RecordCount() > LegacyVariantCount)
            StreamError(S("VAR"), QStringLiteral("Die Tabelle hat %1 Variantenzeilen, höchstens 30 sind möglich.")
                                      .arg(var.RecordCount()));
        Rules(S("VAR"), [&] {
            // Missing rows are added up to the fixed count, numbered on from the present rows: a
            // file with 4 rows gets the numbers 4 to 29. The number is read before Append so that
            // the new row cannot count itself.
            while (var.RecordCount() < LegacyVariantCount) {
                const int nr = var.RecordCount();
                var.Append();
                var.FieldByName(S("Nr")).SetAsInteger(nr);
                var.Post();
            }
            if (OldPrjVersion < 700) {
                // Row i stands for variant number i, whereas the keys lie in INI order; VIndexOf
                // translates between the two.
                int i = 0;
                for (var.First(); !var.Eof(); var.Next(), ++i) {
                    try {
                        const QString key = m_keys.value(VIndexOf(i));
                        EditRow(var, [&] { var.FieldByName(S("Bezeichnung")).SetAsString(key); });
                    } catch (const EInternException&) {
                        // a row without a key keeps its heading
                    }
                }
            }
        });
        Rules(S("PRJ2"), [&] {
            // The texts below go into the first row of this table, so an old file without the
            // stream gets one empty row.
            if (prj2.IsEmpty()) {
                prj2.Append();
                prj2.Post();
            }
            // All three tables are put on their first row; the text transfer reads and writes the
            // current rows and does no positioning of its own.
            prj2.First();
            prj.First();
            var.First();
            if (OldPrjVersion < 2300) {
                // The renovation texts move from the variants to the project.
                EditRow(prj2, [&] {
                    // The three longer texts are cut to 1700, 2300 and 4000 characters; the KBesch
                    // texts below are copied uncut.
                    Set(prj2, "iSFPAnschreiben", Val(var, "SanBWFoerdermittel").toString().left(1700));
                    Set(prj2, "iSFPNaechsteSchritte", Val(var, "SanBWBegruendung").toString().left(2300));
                    Set(prj2, "iSFPNutzerHinweise", Val(var, "SanBWZuBeachten").toString().left(4000));
                    Set(prj2, "iSFPSan1", Val(var, "KBesch1"));
                    Set(prj2, "iSFPSan2", Val(var, "KBesch2"));
                    Set(prj2, "iSFPSan3", Val(var, "KBesch3"));
                });
                // Three separate sums become one: with 1000, 200 and 300 the field ends at 1500.
                EditRow(prj, [&] {
                    Set(prj, "iSFPInstandIst",
                        Int(prj, "iSFPInstandIst") + Int(prj, "iSFPBauGesamt") + Int(prj, "iSFPTechnikGesamt"));
                });
                // Empties the row the texts were just copied from, so this must follow the
                // transfer to the project table.
                EditRow(var, [&] {
                    Set(var, "SanBWFoerdermittel", QString());
                    Set(var, "SanBWBegruendung", QString());
                    Set(var, "SanBWZuBeachten", QString());
                });
                for (var.First(); !var.Eof(); var.Next())
                    EditRow(var, [&] {
                        // KBesch3 to KBesch8 go into the new fields of the same variant row, three
                        // for each group. KBesch3 of the first row has thus two targets, here and
                        // iSFPSan3 of the project.
                        Set(var, "iSFPVort1", Val(var, "KBesch3"));
                        Set(var, "iSFPVort2", Val(var, "KBesch4"));
                        Set(var, "iSFPVort3", Val(var, "KBesch5"));
                        Set(var, "iSFPHOpti1", Val(var, "KBesch6"));
                        Set(var, "iSFPHOpti2", Val(var, "KBesch7"));
                        Set(var, "iSFPHOpti3", Val(var, "KBesch8"));
                    });
            }
            prj.First();
            // One project-wide factor before version 2400, afterwards one per variant: a value
            // above 0.01 is copied to each variant row, a smaller one leaves the variants as
            // loaded.
            const double district = Flt(prj, "FPDistrictHeating");
            if (OldPrjVersion < 2400 && district > 0.01)
                for (var.First(); !var.Eof(); var.Next())
                    EditRow(var, [&] { Set(var, "FPDistrictHeating", district); });
        });
        // Both tables are finished at this point; the variants later only read the variant table,
        // for the photovoltaic data. The project table is still to change and is saved by Run.
        Save(prj2, S("Project2.csv"));
        Save(var, S("Variants.csv"));
    }

    void ConvertPictures()
    {
        // The substitute picture is loaded on first need only, so a project with all its pictures
        // converts without the resource file.
        QImage white;
        for (int k = 0; k < PrjImageCount; ++k) {
            // The first stream has no number: "BILD", then "BILD1", "BILD2" and so on, while the
            // members count from Image0.jpg.
            const QString stream = k == 0 ? S("BILD") : S("BILD") + QString::number(k);
            QImage image;
            const QByteArray bytes = m_c.ReadStream(stream);
            if (!bytes.isEmpty())
                image.loadFromData(bytes, "JPG");
            // Covers both a missing stream and bytes that cannot be decoded as JPEG. The zip thus
            // receives a picture under each of the expected names.
            if (image.isNull()) {
                if (white.isNull()) {
                    white.load(ResolveFileNoCase(AppPaths().ResPath + S("Default/"), S("white.jpg")));
                    if (white.isNull())
                        EFileError::Throw(S("Das Ersatzbild \"white.jpg\" des Ressourcenordners fehlt oder ist "
                                            "beschädigt; die alte Projektdatei kann nicht konvertiert werden."));
                }
                image = white;
            }
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // The picture is encoded anew, with PrjImageQuality, also when the old bytes were a
            // readable JPEG.
            if (!image.save(&buffer, "JPG", PrjImageQuality))
                EFileError::ThrowFmt(S("Das Projektbild %1 kann nicht gespeichert werden."), QString::number(k));
            m_zip.Add(QStringLiteral("Image%1.jpg").arg(k), jpeg);
        }
    }

    // Build-ups before the format 1800 (inline in elements and windows, or in the old layout of
    // 16 layer columns) are converted against the material catalogue: without it such a file is
    // refused as a whole, before anything is written, rather than converted without its build-ups.
    bool InlineBuildUps() const
    {
        return (OldPrjMode == prjNone || OldPrjMode == prjDeprecated) && OldPrjVersion < 1100;
    }
    // Both conditions can hold together: mode prjDeprecated at version 650 gives 2 passes, the
    // same mode at version 900 gives 1, and version 1100 or later gives none. Each pass reads the
    // same old stream against the build-ups gathered so far.
    int DerivationPasses() const { return (InlineBuildUps() ? 1 : 0) + (OldPrjVersion < 700 ? 1 : 0); }
    void CheckBuildUpsConvertible() const
    {
        // From 1800 on the build-ups load directly and need no catalogue.
        if (OldPrjVersion > 1799 || m_services.catalogue)
            return;
        const bool inline_ = DerivationPasses() > 0;
        for (int n : m_numbers) {
            // The element and window streams count only when build-ups will be derived from them.
            // A file without any of these streams may be converted without a catalogue, and the
            // later steps then meet no old rows for which they would need it.
            const bool has = !m_c.ReadStream(QStringLiteral("A%1").arg(n)).isEmpty() ||
                             (inline_ && (!m_c.ReadStream(QStringLiteral("F%1").arg(n)).isEmpty() ||
                                          !m_c.ReadStream(QStringLiteral("T%1").arg(n)).isEmpty()));
            if (has)
                EFileError::ThrowFmt(QStringLiteral("Die Bauteilaufbauten der Variante %1 liegen im Dateiformat %2 vor; "
                                                    "zu ihrer Konvertierung wird die Baustoff-Datenbank benötigt, die "
                                                    "nicht geladen ist."),
                                     QString::number(n), QString::number(OldPrjVersion));
        }
    }

    // --- Variants --------------------------------------------------------------------------
    bool Din4108() const { return PrjMode == prjWG && OldPrjMode == prjDeprecated; }

    // Elements come before windows, which take over their orientation, and zones before the energy
    // systems, which use the collected ventilation data. Construction and fenestration steps write
    // AufbauID back into elements and windows, so those two tables are saved only after them.
    void ConvertVariant(int n)
    {
        const auto name = [n](const char* base) { return S(base) + QString::number(n); };
        const auto member = [n](const char* base) { return S(base) + QString::number(n) + S(".csv"); };
        // The same table objects serve all variants. They are reopened for each one, and the
        // limits are lifted again after that.
        m_v.Reopen(PrjMode);
        for (TMemTable* t : m_v.MasterTables())
            TakeAsTheyAre(*t);
        ConvertElements(name("F"));
        ConvertWindows(name("T"));
        Load(m_v.WbrueckenTabelle, name("W"),
             {{S("Verlust [W/K]"), S("Verlust")}, {S("Länge [m]"), S("Laenge")}, {S("WBV [W/mK]"), S("WBVFaktor")}});
        ConvertZones(name("Z"));
        ConvertEnergySystems(name("E"), n);
        Load(m_v.RaumTabelle, name("R"), {{S("Fläche"), S("Flaeche")}});
        Rules(name("R"), [&] {
            TMemTable& t = m_v.RaumTabelle;
            // Before version 1200 there was only the flag NLuft; a set flag becomes the value 1 in
            // NLuft2.
            if (OldPrjVersion < 1200)
                for (t.First(); !t.Eof(); t.Next())
                    if (Val(t, "NLuft").toBool())
                        EditRow(t, [&] { Set(t, "NLuft2", 1); });
        });
        ConvertConstructions(n);
        ConvertFenestrations(n);
        Save(m_v.WbrueckenTabelle, member("ThermalBridges"));
        Save(m_v.ZonenTabelle, member("Zones"));
        Save(m_v.EnergieTabelle, member("EnergySystems"));
        Save(m_v.RaumTabelle, member("SoWSRooms"));
        Save(m_v.AufbauTabelle, member("Constructions"));
        Save(m_v.FAufbauTabelle, member("Fenestrations"));
        Save(m_v.FlaechenTabelle, member("Elements"));
        Save(m_v.FensterTabelle, member("Windows"));
        Load(m_v.QNGPositions, name("QNG"));
        Save(m_v.QNGPositions, member("QNG"));
        Load(m_v.QNGFPositions, name("QNGF"));
        Save(m_v.QNGFPositions, member("QNGF"));
        // Rooms and lighting belong to this mode only; for other targets neither the streams are
        // read nor the members written.
        if (PrjMode == prjNWG) {
            Load(m_v.RoomTabelle, name("RG"), {{S("Fläche"), S("ANGF")}});
            Save(m_v.RoomTabelle, member("Rooms"));
            Load(m_v.BeleuchtungTabelle, name("B"));
            Save(m_v.BeleuchtungTabelle, member("Lightings"));
        }
    }

    static void RenumberOldZone(TMemTable& t, const char* field)
    {
        const int z = Int(t, field);
        // Zones 2, 3 and 4 become 12, 13 and 14; other numbers, among them the boundaries 0 and 1,
        // stay. ConvertZones shifts the zone rows by the same amount, and the two must agree or
        // references lose their zone.
        if (z >= 2 && z <= 4)
            Set(t, field, z + 10);
    }

    void ConvertElements(const QString& stream)
    {
        // Only projects that go from the deprecated mode to prjWG are recoded; otherwise the
        // elements stay as loaded.
        TMemTable& t = m_v.FlaechenTabelle;
        Load(t, stream, {{S("Fläche"), S("Flaeche")}, {S("Abzugsfläche 5m-Regel"), S("A5m")}});
        Rules(stream, [&] {
            if (!Din4108())
                return;
            for (t.First(); !t.Eof(); t.Next())
                EditRow(t, [&] {
                    if (OldPrjVersion <= 1200) {
                        RenumberOldZone(t, "Zone innen");
                        RenumberOldZone(t, "Zone aussen");
                    }
                    // Applies to all versions of such projects, unlike the zone numbers, which
                    // change only up to version 1200.
                    Set(t, "Ausrichtung", MapOldOrientation(Int(t, "Ausrichtung")));
                });
        });
    }

    void ConvertWindows(const QString& stream)
    {
        TMemTable& t = m_v.FensterTabelle;
        Load(t, stream);
        Rules(stream, [&] {
            // Element identity to orientation, read after ConvertElements has recoded it. If an
            // identity occurs twice, the later row counts.
            QHash<int, int> orientation;
            TMemTable& e = m_v.FlaechenTabelle;
            for (e.First(); !e.Eof(); e.Next())
                orientation.insert(Int(e, "ID"), Int(e, "Ausrichtung"));
            for (t.First(); !t.Eof(); t.Next())
                EditRow(t, [&] {
                    // The element's orientation wins over the window's own. It is in the new
                    // coding already and must not be mapped again: an element with old code 3 now
                    // holds 4, and a second mapping would make it 2.
                    const auto parent = orientation.constFind(Int(t, "BauteilNr"));
                    if (parent != orientation.constEnd()) {
                        if (*parent != Int(t, "Ausrichtung"))
                            Set(t, "Ausrichtung", *parent);
                    } else if (Din4108()) {
                        // A window without its element keeps its own code, in the new coding.
                        Set(t, "Ausrichtung", MapOldOrientation(Int(t, "Ausrichtung")));
                    }
                    if (Din4108() && OldPrjVersion <= 1200) {
                        RenumberOldZone(t, "Zone Von");
                        RenumberOldZone(t, "Zone Zu");
                    }
                });
        });
    }

    // Fixes the zone numbers first, then removes the boundary rows, then converts the ventilation
    // data. Zone identities collected for the air handling are therefore the final ones.
    void ConvertZones(const QString& stream)
    {
        TMemTable& t = m_v.ZonenTabelle;
        Load(t, stream, {{S("Fläche"), S("Wohnflaeche")}});
        Rules(stream, [&] {
            // The same shift by 10 as in the elements and windows, so their zone references still
            // meet these rows.
            if (Din4108() && OldPrjVersion <= 1200)
                for (t.First(); !t.Eof(); t.Next())
                    if (const int id = Int(t, "ID"); id >= 2 && id <= 4)
                        EditRow(t, [&] { Set(t, "ID", id + 10); });
            if (OldPrjMode == prjDeprecated && OldPrjVersion < 1400) {
                // Zone 3 becomes 5 and zone 2 becomes 4, the first matching row of each. Rows
                // shifted to 12 to 14 above no longer match. This must run before the deletion
                // below, which would otherwise take zones 2 and 3 for boundaries.
                for (const std::pair<int, int> move : {std::pair{3, 5}, std::pair{2, 4}})
                    for (t.First(); !t.Eof(); t.Next())
                        if (Int(t, "ID") == move.first) {
                            EditRow(t, [&] { Set(t, "ID", move.second); });
                            break;
                        }
            }
            // The boundaries 0..3 are no zones of the file: old files may hold them.
            for (t.First(); !t.Eof();)
                if (Int(t, "ID") < FirstRealZoneID)
                    t.Delete();
                else
                    t.Next();
            for (t.First(); !t.Eof(); t.Next())
                EditRow(t, [&] {
                    if (PrjMode == prjWG && OldPrjVersion < 2000 && Int(t, "AirConditioning") == 0)
                        Set(t, "VentilationType", 4);
                    if (PrjMode == prjNWG && OldPrjVersion < 2000) {
                        // The old type is held in a variable because the field is rewritten below.
                        // Type 3 ends as 2 and type 7 as 0, both with the contribution calculated;
                        // other types above 2 keep their number with it switched off, and types up
                        // to 2 are left alone.
                        const int type = Int(t, "VentilationType");
                        if (type > 2)
                            Set(t, "bCalculateContribution", false);
                        if (type == 3) {
                            Set(t, "VentilationType", 2);
                            Set(t, "bCalculateContribution", true);
                        } else if (type == 7) {
                            Set(t, "VentilationType", 0);
                            Set(t, "bCalculateContribution", true);
                        }
                        const int flow = Int(t, "VolumeFlow");
                        if (flow == 1 || flow == 2)
                            Set(t, "bIncreasedVolumeFlowforCooling", true);
                        const int air = Int(t, "AirConditioning");
                        if (air > 0) {
                            m_air.anyAir = true;
                            if (air == 1) {
                                m_air.anyKind1 = true;
                                // This list decides later which zones get a delivery row of their
                                // own.
                                m_air.kind1Zones.append(Int(t, "ID"));
                            }
                            // Pairs each field name with the maximum it feeds. With etaWRG 0.6 in
                            // one zone and 0.75 in another, 0.75 remains; a missing field counts
                            // as 0 and changes nothing.
                            for (auto [field, max] : {std::pair{"etaWRG", &m_air.etaWRG}, {"dpZUL", &m_air.dpZUL},
                                                      {"dpABL", &m_air.dpABL}, {"dpCONSTZUL", &m_air.dpCONSTZUL},
                                                      {"dpCONSTABL", &m_air.dpCONSTABL}, {"etaZUL", &m_air.etaZUL},
                                                      {"etaABL", &m_air.etaABL}, {"thetaZULsod", &m_air.thetaZULsod},
                                                      {"thetaZULwid", &m_air.thetaZULwid}, {"Vabl", &m_air.Vabl},
                                                      {"Vmechmin", &m_air.Vmechmin}})
                                *max = qMax(*max, Flt(t, field));
                            m_air.WRGType = qMax(m_air.WRGType, Int(t, "WRGType"));
                            m_air.HumiType = qMax(m_air.HumiType, Int(t, "HumiType"));
                        }
                        Set(t, "RLTOff", Int(t, "HumiType") > 0);
                    }
                    // This profile was renamed independently of the file version, so the check has
                    // no version limit.
                    if (PrjMode == prjNWG && Val(t, "UserProfile").toString() == S("u22_workshop_assembly_production"))
                        Set(t, "UserProfile", S("u22_2_CommercialAndIndustrialHall_MediumWork"));
                });
        });
    }

    // The first row of the kind, or no row.
    static std::optional<TBookmark> FindSystem(TMemTable& t, int typ, int funktion, int subTyp, int zone = -1)
    {
        // Searches from the first row and leaves the cursor wherever it stopped; callers keep the
        // bookmark and position themselves. A negative zone means that the zone does not matter.
        for (t.First(); !t.Eof(); t.Next())
            if (Int(t, "Typ") == typ && Int(t, "Funktion") == funktion && Int(t, "SubTyp") == subTyp &&
                (zone < 0 || Int(t, "Zone") == zone))
                return t.GetBookmark();
        return std::nullopt;
    }
    static void AppendSystem(TMemTable& t, const std::vector<std::pair<const char*, QVariant>>& values)
    {
        // The values are evaluated before the call, so they may come from the current row or draw
        // new identities. After Post the new row is the current one, which ConvertAirHandling uses
        // to take its bookmark.
        t.Append();
        for (const auto& [field, value] : values)
            Set(t, field, value);
        t.Post();
    }

    void ConvertEnergySystems(const QString& stream, int n)
    {
        TMemTable& t = m_v.EnergieTabelle;
        // Older modes have no such stream to load: the table starts without rows, but the rules
        // below may still add some.
        if (OldPrjMode == prjNWG || OldPrjMode == prjWG)
            Load(t, stream);
        Rules(stream, [&] {
            if (OldPrjVersion < 2000)
                for (t.First(); !t.Eof(); t.Next()) {
                    static const QSet<int> storage = {8, 9, 10, 19, 20, 21, 22};
                    // For these storage types a W12 below 40 moves to W14 and W12 becomes null;
                    // from 40 on the value stays where it is.
                    if (Int(t, "Typ") == 3 && Int(t, "Funktion") == 6 && storage.contains(Int(t, "SubTyp")) &&
                        Flt(t, "W12") < 40)
                        EditRow(t, [&] {
                            Set(t, "W14", Val(t, "W12"));
                            Set(t, "W12", QVariant());
                        });
                }
            if (OldPrjVersion < 1700)
                ConvertPhotovoltaics(n);
            if (PrjMode == prjWG && OldPrjVersion < 2000)
                ConvertResidentialVentilation();
            if (PrjMode == prjNWG && OldPrjVersion < 2000)
                ConvertAirHandling();
            // Runs for all versions and last, so that it also sees the rows changed or added by
            // the steps before.
            SplitGenerators();
        });
        // The zone identities belong to this variant; left in the list, they would give the next
        // variant deliveries for zones that are not its own.
        m_air.kind1Zones.clear();
    }

    void ConvertPhotovoltaics(int n)
    {
        // The variant's row is found by its Nr, not by its position. The search stops with the
        // cursor on it, and without such a row or without a valid simulation nothing is added.
        TMemTable& var = m_p.VariantenTabelle;
        for (var.First(); !var.Eof(); var.Next())
            if (Int(var, "Nr") == n)
                break;
        if (var.Eof() || !Val(var, "PVValidSimulation").toBool())
            return;
        TMemTable& t = m_v.EnergieTabelle;
        // The electricity row's identity is drawn first because the plant's row refers to it in
        // SBNr.
        const int power = NextProjectID();
        AppendSystem(t, {{"ID", power}, {"Typ", 5}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", S("regenerativer Strom")}});
        // PVRearVentilation1 is stored one lower, so 1 becomes 0; the remaining values go over
        // unchanged.
        AppendSystem(t, {{"ID", NextProjectID()}, {"Typ", 5}, {"Funktion", 6}, {"SubTyp", 1}, {"SBNr", power},
                         {"Bezeichnung", S("PV-Anlage")}, {"I1", Int(var, "PVRearVentilation1") - 1},
                         {"I2", Val(var, "PVModuleTracking1")}, {"I3", Val(var, "PVModuleCount1")},
                         {"I4", Val(var, "PVOrientation1")}, {"I5", Val(var, "PVIncline1")},
                         {"W1", Val(var, "PVSoilingFactor1")}});
    }

    // The residential ventilation data moved from the zone (its last one) to the ventilation unit.
    void ConvertResidentialVentilation()
    {
        TMemTable& t = m_v.EnergieTabelle;
        TMemTable& z = m_v.ZonenTabelle;
        // The target is the first unit of this kind. Without one, or without zones, there is
        // nothing to carry over.
        const auto unit = FindSystem(t, 2, 2, 1);
        if (!unit || z.IsEmpty())
            return;
        z.Last();
        t.GotoBookmark(*unit);
        EditRow(t, [&] {
            Set(t, "B2", Val(z, "bRVImprovedStandard"));
            Set(t, "B4", Val(z, "bRVIsRunningContinuous"));
            Set(t, "B6", Int(z, "WRGType") > 0);
            Set(t, "I4", Val(z, "RVAirTightnessVentilation"));
            Set(t, "I5", Val(z, "RVHeatLossVentilation"));
            Set(t, "I6", Val(z, "RVSwitchOffSupplyFan"));
            Set(t, "I7", Val(z, "RVDefrostingOperation"));
            // A value of practically zero leaves W5 of the unit as loaded instead of overwriting
            // it with 0.
            if (Flt(z, "etaWRG") > 0.001)
                Set(t, "W5", Val(z, "etaWRG"));
        });
    }

    // The air-handling data of the zones become an automatic air circuit with its generator and
    // the deliveries to the zones of air conditioning kind 1. Their identities come from the
    // project's counter, so they never meet identities of the old project.
    void ConvertAirHandling()
    {
        // SubTyp 2 of the functions 1, 3 and 4 becomes 1, also in projects without air
        // conditioning. It has to happen before the searches further down, which look for SubTyp
        // 1.
        TMemTable& t = m_v.EnergieTabelle;
        for (t.First(); !t.Eof(); t.Next()) {
            const int f = Int(t, "Funktion");
            if (Int(t, "Typ") == 2 && (f == 1 || f == 3 || f == 4) && Int(t, "SubTyp") == 2)
                EditRow(t, [&] { Set(t, "SubTyp", 1); });
        }
        if (!m_air.anyAir)
            return;
        int circuit = 0;
        std::optional<TBookmark> generator;
        // Both identities are drawn before the rows are written, since the circuit names its
        // generator in EEH1ID.
        if (m_air.anyKind1) {
            circuit = NextProjectID();
            const int unit = NextProjectID();
            AppendSystem(t, {{"ID", circuit}, {"Typ", 2}, {"Funktion", 1}, {"SubTyp", 1}, {"EEH1ID", unit},
                             {"EEH1D", 100}, {"Bezeichnung", S("Luftkreis (autom.)")}});
            AppendSystem(t, {{"ID", unit}, {"Typ", 2}, {"Funktion", 2}, {"SubTyp", 1},
                             {"Bezeichnung", S("Erzeugungseinheit RLT (autom.)")}});
            generator = t.GetBookmark();
        } else {
            // Zones of other kinds only: the first existing unit takes the values, and without one
            // they are not written.
            generator = FindSystem(t, 2, 2, 1);
        }
        if (generator) {
            t.GotoBookmark(*generator);
            EditRow(t, [&] {
                // Values of practically zero leave the field untouched. The direct Set calls after
                // this group write their value even when it is 0.
                const auto above = [&](const char* field, double value) {
                    if (value > 0.00001)
                        Set(t, field, value);
                };
                above("W1", m_air.dpABL);
                above("W2", m_air.dpZUL);
                above("W3", m_air.etaABL);
                above("W4", m_air.etaZUL);
                above("W9", m_air.thetaZULsod);
                above("W10", m_air.thetaZULwid);
                Set(t, "W5", m_air.dpCONSTABL);
                Set(t, "W6", m_air.dpCONSTZUL);
                Set(t, "W11", m_air.Vmechmin);
                Set(t, "W12", m_air.Vabl);
                Set(t, "W13", m_air.etaWRG);
                Set(t, "W14", 18);
                Set(t, "I1", m_air.WRGType);
                Set(t, "I2", m_air.HumiType);
            });
        }
        // A zone that already has a delivery row is passed over, which also keeps a zone listed
        // twice from getting two. The new rows point to the circuit through SBNr.
        if (m_air.anyKind1)
            for (int zone : std::as_const(m_air.kind1Zones))
                if (!FindSystem(t, 2, 3, 1, zone))
                    AppendSystem(t, {{"ID", NextProjectID()}, {"Typ", 2}, {"Funktion", 3}, {"SubTyp", 1},
                                     {"SBNr", circuit}, {"Zone", zone}, {"Deckung", 100},
                                     {"Bezeichnung", S("Übergabe RLT (autom.)")}});
    }

    // Combined generators of older files become a heating and a hot-water part.
    void SplitGenerators()
    {
        TMemTable& t = m_v.EnergieTabelle;
        static const QSet<int> split = {5, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27};
        // The bookmarks are needed here for more than convenience: a row appended for SubTyp 5
        // meets the split condition itself, so a plain walk to the end would keep splitting its
        // own results.
        for (const TBookmark row : RowsOf(t)) {
            t.GotoBookmark(row);
            const int typ = Int(t, "Typ"), funktion = Int(t, "Funktion"), subTyp = Int(t, "SubTyp");
            if (typ == 1 && funktion == 6 && subTyp == 9) {
                const int sbnr = Int(t, "SBNr");
                // Links the two rows with each other: the first hot-water row with SubTyp 11 gets
                // this row's SBNr as UID, and this row gets the identity of the water row. The
                // search moves the cursor, hence the return to the bookmark.
                if (const auto water = FindSystem(t, 3, 6, 11)) {
                    t.GotoBookmark(*water);
                    const int waterId = Int(t, "ID");
                    EditRow(t, [&] { Set(t, "UID", sbnr); });
                    t.GotoBookmark(row);
                    EditRow(t, [&] { Set(t, "UID", waterId); });
                }
                continue;
            }
            // A UID below 1 means that there is no second system to serve, so the row stays whole.
            if (typ != 3 || funktion != 6 || !split.contains(subTyp) || Int(t, "UID") < 1)
                continue;
            // Read before the edits below, which overwrite SBNr and UID of this very row.
            const int u = Int(t, "UID"), id = Int(t, "ID"), s = Int(t, "SBNr");
            const QVariant year = Val(t, "Baujahr");
            const QString name = Val(t, "Bezeichnung").toString();
            // Here the old row becomes the heating part and the new one the hot-water part. With
            // ID 20, SBNr 3 and UID 7, row 20 ends as Typ 1 with SBNr 7 and UID 3; the new row is
            // Typ 3 with SBNr 3 and UID 20.
            if (subTyp == 5) {
                EditRow(t, [&] {
                    Set(t, "Typ", 1);
                    Set(t, "SubTyp", 4);
                    Set(t, "SBNr", u);
                    Set(t, "UID", s);
                });
                // When the next split meets the same old identity again, as the same generator in
                // a following variant does, the new part gets the same identity as before instead
                // of a fresh one. Only the latest split is remembered, and 0 means none so far.
                const int e = id == m_prevHIDSolar && m_newHIDSolar != 0 ? m_newHIDSolar : NextProjectID();
                m_prevHIDSolar = id;
                m_newHIDSolar = e;
                AppendSystem(t, {{"ID", e}, {"Bezeichnung", name + S(" (TW)")}, {"Typ", 3}, {"Funktion", 6},
                                 {"SubTyp", 5}, {"SBNr", s}, {"UID", id}, {"Baujahr", year}});
            } else {
                // The old row stays as the hot-water part and a heating part is added, whose
                // SubTyp follows from the old one: 7 and 24 give 20, 26 gives 21, 17, 18 and 27
                // give 1, and the others of the set give 19.
                int b = 1;
                if (subTyp == 7 || subTyp == 24)
                    b = 20;
                else if (subTyp == 26)
                    b = 21;
                else if (subTyp == 17 || subTyp == 18 || subTyp == 27)
                    b = 1;
                else
                    b = 19;
                // As with SubTyp 5, but the SubTyp must also agree before the identity is used
                // again.
                const int c = id == m_prevHIDGenerator && subTyp == m_prevHSubTypeGenerator && m_newHIDGenerator != 0
                                  ? m_newHIDGenerator
                                  : NextProjectID();
                m_prevHIDGenerator = id;
                m_prevHSubTypeGenerator = subTyp;
                m_newHIDGenerator = c;
                AppendSystem(t, {{"ID", c}, {"Bezeichnung", name + S(" (Heizung)")}, {"Typ", 1}, {"Funktion", 6},
                                 {"SubTyp", b}, {"SBNr", u}, {"UID", id}, {"Baujahr", year}});
            }
        }
    }

    // --- Constructions and window build-ups -------------------------------------------------
    // Constructions of every older form end as rows whose BSTMemo holds the layer JSON: inline
    // build-ups of the oldest files are first gathered into constructions (identical build-ups
    // share one, also across variants), the old 16-column layout goes through the material
    // catalogue, and the ";"-separated layer lines become JSON.
    void ConvertConstructions(int n)
    {
        const QString stream = QStringLiteral("A%1").arg(n);
        // Must run before the stream is loaded: the passes put a derived "A<n>" in place, which
        // Load then prefers to the container's.
        for (int pass = 0; pass < DerivationPasses(); ++pass)
            DeriveConstructions(n);
        const TRenames renames{{S("U [W/m²K]"), S("UWert")}, {S("R pausch"), S("RWert pauschal")}};
        TMemTable& t = m_v.AufbauTabelle;
        if (OldPrjVersion > 1799) {
            Load(t, stream, renames);
        } else {
            TMemTable old(S("ImportFlaechenTabelle"));
            old.SetFields(OldConstructionColumns());
            old.Open();
            Load(old, stream, renames);
            // The catalogue pointer is used without a check because CheckBuildUpsConvertible has
            // refused files that have such rows but no catalogue. Decisions about materials
            // collect in m_replaceList, which is shared by all variants.
            Rules(stream, [&] {
                for (old.First(); !old.Eof(); old.Next())
                    ImportOldBauteil(*m_services.catalogue, old, t, ProjectLocked(), m_replaceList, m_services.choice,
                                     false, true);
            });
        }
        Rules(stream, [&] {
            for (t.First(); !t.Eof(); t.Next()) {
                const QString memo = Val(t, "BSTMemo").toString().trimmed();
                // Rows whose memo already holds layers as JSON are left as they are; only the line
                // form is converted.
                if (LayersJsonCount(memo) > 0)
                    continue;
                std::vector<TLayerData> layers;
                for (const QString& line : memo.split(QRegularExpression(S("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
                    TLayerData layer;
                    LayersFromLegacyText(line, layer);
                    layers.push_back(layer);
                }
                QString json;
                // The second argument is the index of the last layer: three lines give 2, and an
                // empty memo gives -1.
                LayersToJson(layers, int(layers.size()) - 1, json);
                EditRow(t, [&] { Set(t, "BSTMemo", json); });
            }
        });
    }

    // Materials the catalogue lacks are taken over without asking in a locked project.
    bool ProjectLocked()
    {
        // Positions the project table on its first row; a table without rows counts as not locked.
        m_p.ProjektTabelle.First();
        return !m_p.ProjektTabelle.Eof() && m_p.ProjektTabelle.FieldByName(S("EAWLocked")).AsBoolean();
    }

    // The element or window row of the variant with this identity, positioned; false without one.
    static bool LocateRow(TMemTable& t, int id) { return t.Locate(S("ID"), id); }

    // Reads the element stream a second time, in the old layout, because the current element table
    // has no columns for the inline build-up. Each old row is compared with the build-ups gathered
    // so far; it either takes over a match or adds a new one.
    void DeriveConstructions(int n)
    {
        const QString stream = QStringLiteral("F%1").arg(n);
        TMemTable old(S("ImportFlaechenTabelle2"));
        old.SetFields(OldElementColumns());
        old.Open();
        Load(old, stream, {{S("Fläche"), S("Flaeche")}, {S("Abzugsfläche 5m-Regel"), S("A5m")}});
        TMemTable& derived = m_oldAufbau;
        TMemTable& elements = m_v.FlaechenTabelle;
        Rules(stream, [&] {
            // Numbers the names only and starts again at 1 with each pass; identities come from
            // the project counter.
            int c = 1;
            for (old.First(); !old.Eof(); old.Next()) {
                const int elementID = Int(old, "ID");
                bool found = false;
                for (derived.First(); !derived.Eof(); derived.Next())
                    if (IsSameBuildUp(old, derived)) {
                        found = true;
                        break;
                    }
                // B' belongs to the element: every element keeps its own, also one that shares
                // a construction gathered before.
                if (found) {
                    const int id = Int(derived, "ID");
                    if (LocateRow(elements, elementID))
                        EditRow(elements, [&] {
                            Set(elements, "AufbauID", id);
                            Set(elements, "BStrich", Val(old, "BBoden"));
                        });
                    continue;
                }
                // Name and UWert are provisional here, so that the row can be posted before
                // CopyRecord fills it. ID, final name and UWert are set after the copy, so they
                // stand whatever the copy brought along.
                derived.Append();
                Set(derived, "UWert", Val(old, "UWert"));
                Set(derived, "Bauteilname", S("X"));
                derived.Post();
                CopyRecord(&old, &derived, false, S("E"));
                // Stays empty when the catalogue's type table is closed or lacks the type; the
                // name then ends after the number.
                QString typeName;
                TMemTable& types = m_services.catalogue->BauteilTypTabelle;
                if (types.Active() && types.Locate(S("Nr."), Int(derived, "Bauteiltyp")))
                    typeName = types.FieldByName(S("Bauteiltyp")).AsString();
                const int id = NextProjectID();
                EditRow(derived, [&] {
                    Set(derived, "ID", id);
                    Set(derived, "Bauteilname", S("Bauteilaufbau ") + QString::number(c) + QLatin1Char(' ') + typeName);
                    Set(derived, "UWert", Val(old, "UWert"));
                });
                if (LocateRow(elements, elementID))
                    EditRow(elements, [&] {
                        Set(elements, "AufbauID", id);
                        Set(elements, "BStrich", Val(old, "BBoden"));
                    });
                ++c;
            }
        });
        // Written in the format that Load expects. It holds all build-ups gathered up to now,
        // those of earlier variants included, and a second pass replaces the entry of the first.
        m_derived.insert(QStringLiteral("A%1").arg(n), SaveTableToCsv(derived, ReadFormat()));
    }

    void ConvertFenestrations(int n)
    {
        // Like the constructions: the passes store a derived "AF<n>", and without a pass the
        // container's own stream is loaded.
        for (int pass = 0; pass < DerivationPasses(); ++pass)
            DeriveFenestrations(n);
        Load(m_v.FAufbauTabelle, QStringLiteral("AF%1").arg(n));
    }

    // The counterpart of DeriveConstructions for windows, with the window stream read in its old
    // layout. It runs after ConvertWindows, whose rows receive the AufbauID.
    void DeriveFenestrations(int n)
    {
        const QString stream = QStringLiteral("T%1").arg(n);
        TMemTable old(S("ImportFensterTabelle2"));
        old.SetFields(OldWindowColumns());
        old.Open();
        Load(old, stream);
        TMemTable& derived = m_oldFAufbau;
        TMemTable& windows = m_v.FensterTabelle;
        Rules(stream, [&] {
            int f = 1;
            for (old.First(); !old.Eof(); old.Next()) {
                const int windowID = Int(old, "ID");
                // The last identical build-up. The window's reduction factor F becomes the
                // build-up's gtot, so windows alike but for F get build-ups of their own.
                std::optional<int> same;
                // Runs through to the end without a break, so the last match counts. Factors up to
                // 0.0001 apart are taken as equal: 0.8 and 0.80005 share a build-up, 0.8 and 0.81
                // do not.
                for (derived.First(); !derived.Eof(); derived.Next())
                    if (IsSameBuildUp(old, derived) && std::fabs(Flt(derived, "gtot") - Flt(old, "F")) <= 0.0001)
                        same = Int(derived, "ID");
                if (same) {
                    if (LocateRow(windows, windowID))
                        EditRow(windows, [&] { Set(windows, "AufbauID", *same); });
                    continue;
                }
                derived.Append();
                Set(derived, "Bauteilname", S("X"));
                // Starting values for G and tD65, set before CopyRecord so that the copied data
                // come on top of them.
                Set(derived, "G", 0.56);
                Set(derived, "tD65", 0.7);
                derived.Post();
                CopyRecord(&old, &derived, false, S("E"));
                const int id = NextProjectID();
                const double F = Flt(old, "F");
                EditRow(derived, [&] {
                    Set(derived, "ID", id);
                    Set(derived, "Bauteilname", S("Fensteraufbau ") + QString::number(f));
                    Set(derived, "gtot", Val(old, "F"));
                    // A factor below 1 marks a build-up with solar protection: 0.8 sets the field,
                    // 1.0 does not. The margin absorbs rounding in the old numbers.
                    if (F < 0.9999)
                        Set(derived, "SolarProtection", 1);
                });
                if (LocateRow(windows, windowID))
                    EditRow(windows, [&] { Set(windows, "AufbauID", id); });
                ++f;
            }
        });
        m_derived.insert(QStringLiteral("AF%1").arg(n), SaveTableToCsv(derived, ReadFormat()));
    }

    // Borrowed from the caller, not owned.
    const ILegacyContainer& m_c;
    TPrjMode PrjMode;
    TPrjMode OldPrjMode = prjNone;
    // Filled by ConvertVersionInfo together with OldPrjMode; before that the 0 would switch on the
    // rules for the oldest files.
    std::int32_t OldPrjVersion = 0;
    TPrjTables m_p;
    TPrjTables2 m_v;
    TZipWriter m_zip;
    TIniList m_ini;
    // The INI keys of the variants, parallel to m_numbers: entry i of both belongs to the same
    // variant.
    QStringList m_keys;
    QList<int> m_numbers;
    TVentilation m_air;
    TLegacyBuildUpServices m_services;
    // Build-ups gathered from inline build-ups; kept over all variants of the conversion.
    TMemTable m_oldAufbau{QStringLiteral("OldAufbauTabelle")};
    TMemTable m_oldFAufbau{QStringLiteral("OldFAufbauTabelle")};
    QHash<QString, QByteArray> m_derived;  // "A<n>", "AF<n>"
    QStringList m_replaceList;             // material decisions of the whole conversion
    // The old and new identities of the latest split, kept across variants so that the same
    // generator gets the same partner in the next one.
    int m_prevHIDSolar = 0, m_newHIDSolar = 0, m_prevHIDGenerator = 0, m_prevHSubTypeGenerator = 0,
        m_newHIDGenerator = 0;
};

} // namespace

QByteArray ConvertLegacyProject(const ILegacyContainer& container, TPrjMode targetMode,
                                const TLegacyBuildUpServices& services)
{
    // The container and what the services point to must stay alive until Run has returned.
    TConverter converter(container, targetMode, services);
    if (!services.catalogue)
        return converter.Run();
    // Materials taken over into the catalogue stay only when the whole conversion succeeds.
    QByteArray zip;
    // The bytes leave the lambda through the captured variable. An exception from Run passes
    // through this function, so no half-finished archive is returned.
    services.catalogue->RunInCatalogueTransaction([&] { zip = converter.Run(); });
    return zip;
}

QString ConvertLegacyProjectFile(const QString& fileName, TPrjMode targetMode, const TLegacyBuildUpServices& services)
{
    const auto container = TTestLegacyContainer::FromFile(fileName);
    // The conversion is complete in memory before the target is touched, so a failed one leaves
    // the working file of an earlier run in place.
    const QByteArray zip = ConvertLegacyProject(*container, targetMode, services);
    const QString target = AppPaths().TempDir + S("converter.prj");
    QDir().mkpath(AppPaths().TempDir);
    QFile::remove(target);
    // QSaveFile writes to a temporary file and puts it under the target name only on commit; a
    // failed write therefore leaves no partial project there. The name is fixed, so each
    // conversion replaces the previous result.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size() || !file.commit())
        EFileError::ThrowFmt(S("Die konvertierte Projektdatei \"%1\" kann nicht geschrieben werden."), target);
    // Comes after the successful write. Its result is not used: a missing backup copy produces a
    // warning but does not stop the opening of the project.
    KeepOldOriginal(fileName);
    return target;
}

// Returns the name of the copy, or an empty string if none could be made. The original itself is
// only read.
QString KeepOldOriginal(const QString& fileName)
{
    QFile original(fileName);
    const QByteArray bytes = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    const auto sameBytes = [&bytes](const QString& name) {
        QFile f(name);
        // The size is compared first, so files of different length are not read at all.
        return f.open(QIODevice::ReadOnly) && f.size() == bytes.size() && f.readAll() == bytes;
    };
    // An old file of the same name from another folder (or changed since) gets a name of its
    // own: a copy of another original must never stand for this one.
    const auto keepIn = [&](const QString& stem) -> QString {
        for (int n = 1; n < 1000; ++n) {
            // The names run "a.prj.old", "a.prj (2).old", "a.prj (3).old" up to 999. A file
            // already there with the same content is taken as the copy, so converting the same
            // original repeatedly adds no further ones.
            const QString name = n == 1 ? stem + S(".old") : stem + S(" (%1).old").arg(n);
            if (QFileInfo::exists(name)) {
                if (sameBytes(name))
                    return name;
                continue;
            }
            // A failed copy ends the search at once, because a higher number in the same folder
            // would hardly fare better; the caller then tries the other folder.
            return QFile::copy(fileName, name) ? name : QString();
        }
        return QString();
    };
    QString kept = keepIn(AppPaths().BackPath + QFileInfo(fileName).fileName());
    // Without a usable backup folder the copy stays beside the original.
    if (kept.isEmpty())
        kept = keepIn(QFileInfo(fileName).absoluteFilePath());
    if (kept.isEmpty())
        MOut(S("Projekt öffnen: Von der alten Projektdatei \"%1\" konnte keine Sicherungskopie angelegt werden.")
                 .arg(QDir::toNativeSeparators(fileName)),
             moWarning);
    return kept;
}

// The result tells whether the file is of this container kind, not whether it is readable. For a
// file of the kind that fails to load it is still true, with both records empty.
bool TLegacyProjectService::Probe(const QString& fileName, QByteArray& ver, QByteArray& config)
{
    QFile file(fileName);
    // The first 8 bytes decide, so files of other kinds are turned away without being loaded.
    if (!file.open(QIODevice::ReadOnly) || !TTestLegacyContainer::IsTestContainer(file.read(8)))
        return false;
    file.close();
    try {
        const auto container = TTestLegacyContainer::FromFile(fileName);
        ver = container->ReadStream(S("VER"));
        config = container->ReadStream(S("CONFIG"));
    } catch (const EBaseException& e) {
        // The opener refuses the empty records; the cause goes to the message pane.
        MOut(S("Projekt öffnen: ") + e.Message(), moError);
        // VER may have been read before CONFIG failed; both are cleared so that the caller does
        // not get half a pair.
        ver.clear();
        config.clear();
    }
    return true;
}

// The boundary at which exceptions end: a failure is shown to the user and returned as an empty
// name. A path that is no file gives the empty name without a message.
QString TLegacyProjectService::Convert(const QString& fileName, TPrjMode targetMode)
{
    if (!QFileInfo(fileName).isFile())
        return {};
    try {
        TLegacyBuildUpServices services;
        services.catalogue = Catalogue ? Catalogue() : nullptr;
        // Owns the choice object while services holds a plain pointer to it, so it must live until
        // ConvertLegacyProjectFile has returned.
        const std::unique_ptr<IOldMaterialChoice> choice = MaterialChoice ? MaterialChoice() : nullptr;
        services.choice = choice.get();
        return ConvertLegacyProjectFile(fileName, targetMode, services);
    } catch (const EBaseException& e) {
        ShowError(e.Message(), S("Fehler"));
    } catch (const std::exception& e) {
        // The text of a standard exception is taken to be in the local 8-bit encoding, unlike
        // Message, which is passed on directly.
        ShowError(QString::fromLocal8Bit(e.what()), S("Fehler"));
    }
    return {};
}

TLegacyProjectService& LegacyProjectService()
{
    // Created on the first call and shared from then on, so a Catalogue or MaterialChoice set on
    // it applies to later conversions throughout the program.
    static TLegacyProjectService service;
    return service;
}
