#include "model/Varianten.h"
#include "model/ProjektDatei.h"

#include "model/PrjVerInfo.h"
#include "model/datenmodul.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/TextCodec.h"
#include "platform/os/WorkerPool.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const QString ProjektOpenErrorText = QStringLiteral(
    "Beim Öffnen des Projektes ist ein Fehler aufgetreten.\r\nBitte überprüfen Sie die Projekt-Dateien und die Installation.");

const QString AltesProjektformatText = QStringLiteral(
    "Dieses Projekt wurde mit einer älteren Programmversion gespeichert; sein Dateiformat kann hier nicht gelesen werden.");

namespace {

const QString Varianten = QStringLiteral("VARIANTEN");

// Every ZIP archive begins with "PK"; a file too short to tell is left to the archive reader.
bool LooksLikeZip(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = f.read(4);
    return head.size() < 4 || head.startsWith("PK");
}
const QString Caption_Fehler = QStringLiteral("Fehler");
const QString Caption_Bestaetigung = QStringLiteral("Bestätigung");

// Layout members, in the order they are written.
const char* const LayoutMembers[] = {"ZoneTree.ini",         "ElementsGrid.ini",       "ConstructionsGrid.ini",
                                     "WindowsGrid.ini",      "FenestrationsGrid.ini",  "ThermalBridgesGrid.ini",
                                     "SoWSRoomsGrid.ini",    "RoomsGrid.ini"};

struct TVariantMember {
    int tag;
    const char* name;
    bool nonResidentialOnly;
};

// The members of one variant in the order they are written.
const TVariantMember VariantMembers[] = {
    {tagFlaechen, "Elements", false},      {tagFenster, "Windows", false},
    {tagEnergie, "EnergySystems", false},  {tagWbruecken, "ThermalBridges", false},
    {tagZonen, "Zones", false},            {tagRaum, "SoWSRooms", false},
    {tagAufbau, "Constructions", false},   {tagFAufbau, "Fenestrations", false},
    {tagQNGPositions, "QNG", false},       {tagQNGFPositions, "QNGF", false},
    {tagRoom, "Rooms", true},              {tagBeleuchtung, "Lightings", true},
};

QString MemberName(const char* base, int n) { return QString::fromLatin1(base) + QString::number(n) + QStringLiteral(".csv"); }

QString WithoutExtension(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.left(dot) : fileName;
}

// The identities of the rows just read (the store's last count rows): none twice in the store,
// none below first. Rows without one get theirs after reading.
void CheckIdentities(const TMemTable& twin, qint64 first, const QString& member, std::size_t count)
{
    if (!twin.HasStore())
        return;
    const int field = twin.Store().Fields().IndexOf(QStringLiteral("ID"));
    if (field < 0 || count == 0)
        return;
    const QVector<TRowRef> all = twin.Store().AllRows();
    const qsizetype start = std::max<qsizetype>(0, all.size() - qsizetype(count));
    QSet<qint64> seen;
    seen.reserve(all.size());
    for (qsizetype i = 0; i < start; ++i)
        if (!all[i].IsNull(field))
            seen.insert(all[i].AsInteger(field));
    for (qsizetype i = start; i < all.size(); ++i) {
        if (all[i].IsNull(field))
            continue;
        const qint64 id = all[i].AsInteger(field);
        if (id < first)
            EFileError::ThrowFmt(QStringLiteral("\"%1\": Die Identität %2 liegt außerhalb des Bereichs der Tabelle "
                                                "(ab %3)."),
                                 member, QString::number(id), QString::number(first));
        if (seen.contains(id))
            EFileError::ThrowFmt(QStringLiteral("\"%1\": Die Identität %2 kommt mehrfach vor."), member,
                                 QString::number(id));
        seen.insert(id);
    }
}

// Two names of one file: through a link or under another spelling of its path.
bool SameFile(const QString& a, const QString& b)
{
    return SaveTargetOf(a) == SaveTargetOf(b);
}

QString SingleByte(const QString& text, int length) { return DecodeWindows1252(EncodeWindows1252(text)).left(length); }

// Lifts the required flags of a view's fields for the life of the guard: rows of older or
// foreign files may lack values the entry pages require, and must still open.
class TRequiredLifted {
public:
    explicit TRequiredLifted(TMemTable& table) : m_table(table)
    {
        for (int i = 0; i < table.FieldCount(); ++i) {
            m_required.push_back(table.Fields(i).Required());
            table.Fields(i).SetRequired(false);
        }
    }
    ~TRequiredLifted()
    {
        for (int i = 0; i < m_table.FieldCount() && i < int(m_required.size()); ++i)
            m_table.Fields(i).SetRequired(m_required[std::size_t(i)]);
    }
    TRequiredLifted(const TRequiredLifted&) = delete;
    TRequiredLifted& operator=(const TRequiredLifted&) = delete;

private:
    TMemTable& m_table;
    std::vector<bool> m_required;
};

// Edits the visible rows of a view that pass the test, one post each.
void EditRows(TMemTable& view, const std::function<bool(const TRowRef&)>& test, const std::function<void(TMemTable&)>& edit)
{
    std::vector<TRowId> ids;
    for (const TRowRef& row : view.Rows(rsVisible))
        if (!test || test(row))
            ids.push_back(row.Id());
    if (ids.empty())
        return;
    TRequiredLifted lifted(view);
    for (TRowId id : ids) {
        if (!view.GotoBookmark(id))
            continue;
        view.Edit();
        edit(view);
        view.Post();
    }
}

// Whether any stored row passes a test without side effects. Most reads find no row to edit:
// asking the store first spares the view sorting its rows for nothing.
bool AnyStoredRow(const TMemTable& view, const std::function<bool(const TRowRef&)>& test)
{
    const QVector<TRowRef> all = view.Store().AllRows();
    return std::any_of(all.begin(), all.end(), test);
}

int IntOf(const TRowRef& row, const QString& field)
{
    const int i = row.FieldIndex(field);
    return i < 0 ? 0 : int(row.AsInteger(i));
}

void SetIfExists(TMemTable& table, const QString& field, const QVariant& value)
{
    if (TField* f = table.FindField(field))
        f->SetValue(value);
}

// Ends the progress window on every exit of a read.
struct TProgressFinish {
    bool started = false;
    ~TProgressFinish()
    {
        if (started)
            Progress().Finish();
    }
};


} // namespace

// --- Services -------------------------------------------------------------------------------

IProjektDateiFenster& TProjektDateiDienste::Fenster() const
{
    static IProjektDateiFenster none;
    return fenster ? *fenster : none;
}

IBerichtVorgaben& TProjektDateiDienste::Bericht() const
{
    static IBerichtVorgaben none;
    return bericht ? *bericht : none;
}

IProjektBaustoffe& TProjektDateiDienste::Baustoffe() const
{
    static IProjektBaustoffe none;
    return baustoffe ? *baustoffe : none;
}

IAltProjektContainer& TProjektDateiDienste::Container() const
{
    static IAltProjektContainer none;
    return container ? *container : none;
}

namespace {

bool DefaultWriteBytes(QFileDevice& file, const QByteArray& bytes) { return file.write(bytes) == bytes.size(); }

TProjektDatei::TWriteBytes& WriteBytes()
{
    static TProjektDatei::TWriteBytes write = DefaultWriteBytes;
    return write;
}

} // namespace

void TProjektDatei::SetWriteBytes(TWriteBytes write) { WriteBytes() = write ? std::move(write) : DefaultWriteBytes; }

TProjektDatei::TProjektDatei(TProjektDokument& doc, TProjektDateiDienste dienste) : m_doc(doc), m_dienste(dienste) {}

// --- Writing --------------------------------------------------------------------------------

void TProjektDatei::FillPrjVerInfo()
{
    const TMemTable& projekt = m_doc.PTabellen->ProjektTabelle;
    TPrjVerInfo& info = m_doc.PrjVerInfo;
    info.ID = SingleByte(projekt.FieldByName(QStringLiteral("ID")).AsString(), 40);
    info.Name = SingleByte(projekt.FieldByName(QStringLiteral("Projektbezeichnung")).AsString(), 80);
    const QDate ers = projekt.FieldByName(QStringLiteral("Ers_Datum")).AsDate();
    const QDate aend = projekt.FieldByName(QStringLiteral("Aend_Datum")).AsDate();
    info.ErsDat = ers.isValid() ? QDateTime(ers, QTime(0, 0)) : QDateTime();
    info.AendDat = aend.isValid() ? QDateTime(aend, QTime(0, 0)) : QDateTime();
    info.Version = PrjSaveFormatVersion;
    info.Mode = m_doc.PrjMode;
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    info.MajorVersion = qMax(0, os.majorVersion());
    info.MinorVersion = qMax(0, os.minorVersion());
    m_doc.Optionen.LastVersionSave = LastVersionSaveOf(TRV_VERSION_MAJOR, TRV_VERSION_MINOR, TRV_VERSION_PATCH);
}

void TProjektDatei::SaveTableToZIP(const TMemTable& table, TZipWriter& zip, const QString& member, bool variantTable)
{
    const TCsvStreamFormat format = variantTable ? CsvFormatVariantTables() : m_doc.PTabellen->kbmCSVStreamFormat;
    if (m_deferMembers)
        zip.AddLater(member, [&table, format] { return SaveTableToCsv(table, format); });
    else
        zip.Add(member, SaveTableToCsv(table, format));
}

void TProjektDatei::SaveVarianteToZIP(int variant, int n, TZipWriter& zip)
{
    TPrjTables2* set = variant >= 0 && variant < VariantCount ? m_doc.PrjTabellen[std::size_t(variant)].get() : nullptr;
    if (!set)
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Die Tabellen der Variante %1 sind nicht geöffnet."),
                                   variant);
    for (const TVariantMember& m : VariantMembers) {
        if (m.nonResidentialOnly && m_doc.PrjMode != prjNWG)
            continue;
        SaveTableToZIP(*set->TableByTag(m.tag), zip, MemberName(m.name, n), true);
    }
}

void TProjektDatei::SavePicturesToZIP(TZipWriter& zip)
{
    for (int i = 0; i < PrjImageCount; ++i) {
        auto encode = [picture = m_doc.PrjImage[std::size_t(i)], i] {
            const QImage& image = picture.Image();
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            if (!image.isNull() && !image.save(&buffer, "JPG", PrjImageQuality))
                EFileError::ThrowFmt(QStringLiteral("Das Projektbild %1 kann nicht gespeichert werden."), i);
            return jpeg;
        };
        if (m_deferMembers)
            zip.AddLater(QStringLiteral("Image%1.jpg").arg(i), encode);
        else
            zip.Add(QStringLiteral("Image%1.jpg").arg(i), encode());
    }
}

void TProjektDatei::SaveLayoutsToZIP(TZipWriter& zip)
{
    for (const char* member : LayoutMembers) {
        const QString name = QString::fromLatin1(member);
        QByteArray layout = m_dienste.Fenster().SaveLayout(name);
        // A control that stores no layout of its own passes the file's on unchanged.
        if (layout.isEmpty())
            for (const auto& [read, bytes] : std::as_const(m_layouts))
                if (read == name)
                    layout = bytes;
        zip.Add(name, layout);
    }
}

namespace {

// The variant numbers of the names in VariantenListe, in that order; names without a usable
// registry line are left out.
QList<int> RegistryNumbers(const TProjektDokument& doc)
{
    // The lines are parsed once: looking each name up on its own parses them all per name. As
    // there, the first line of a name counts.
    QHash<QString, TVarEintrag> entries;
    for (const QString& line : doc.VarIndexListe) {
        TVarEintrag e;
        if (ParseVarEintrag(line, e) && !entries.contains(e.Name.toCaseFolded()))
            entries.insert(e.Name.toCaseFolded(), e);
    }
    QList<int> numbers;
    for (const QString& name : doc.VariantenListe) {
        const auto e = entries.constFind(name.trimmed().toCaseFolded());
        if (e == entries.constEnd())
            continue;
        const int n = e->Nr();
        if (n >= 0 && n < VariantCount && !numbers.contains(n))
            numbers.append(n);
    }
    return numbers;
}

struct TControlsSuspended {
    TProjektDokument& doc;
    explicit TControlsSuspended(TProjektDokument& d) : doc(d) { doc.DisableTableControls(); }
    ~TControlsSuspended() { doc.EnableTableControls(); }
};

} // namespace

void TProjektDatei::BuildProjektZip(TZipWriter& zip)
{
    TControlsSuspended suspended(m_doc);
    m_doc.PostAllTables();
    FillPrjVerInfo();
    TPrjTables& p = *m_doc.PTabellen;
    zip.Add(QStringLiteral("PrjVerInfo.xml"), WritePrjVerInfoXml(m_doc.PrjVerInfo));
    zip.Add(QStringLiteral("SortInfo.xml"), WriteSortInfoXml(m_doc.PrjSortInfo));
    zip.Add(QStringLiteral("Project.ini"), m_doc.ProjektIniFile.Text().toUtf8());
    zip.Add(QStringLiteral("Options.xml"), WriteOptionsXml(m_doc.Optionen));
    SaveTableToZIP(p.CalcBerichtTabelle, zip, QStringLiteral("Report.csv"), false);
    SaveTableToZIP(p.ProjektTabelle, zip, QStringLiteral("Project1.csv"), false);
    SaveTableToZIP(p.ProjektTabelle2, zip, QStringLiteral("Project2.csv"), false);
    SaveTableToZIP(p.EAWArchivTabelle, zip, QStringLiteral("ProjectEAW.csv"), false);
    if (!m_doc.NoPicture)
        m_dienste.Baustoffe().RebuildProjektBST(m_doc);
    SaveTableToZIP(p.ProjektBST, zip, QStringLiteral("ProjectBST.csv"), false);
    SaveTableToZIP(p.VariantenTabelle, zip, QStringLiteral("Variants.csv"), false);
    if (!m_doc.NoPicture)
        SavePicturesToZIP(zip);
    for (int n : RegistryNumbers(m_doc))
        if (m_doc.PrjTabellen[std::size_t(n)])
            SaveVarianteToZIP(n, n, zip);
}

QByteArray TProjektDatei::BuildProjektZIPStream()
{
    m_dienste.Bericht().SaveBerichtVorgabe(m_doc);
    TZipWriter zip;
    // The tables and pictures stay as they are until the archive is finished, so their members
    // are written and deflated on every core then.
    m_deferMembers = true;
    try {
        BuildProjektZip(zip);
    } catch (...) {
        m_deferMembers = false;
        throw;
    }
    m_deferMembers = false;
    SaveLayoutsToZIP(zip);
    return zip.Finish();
}

QList<TProjektDatei::TUndoMember> TProjektDatei::UndoMembers() const
{
    TPrjTables& p = *m_doc.PTabellen;
    QList<TUndoMember> members = {
        {QStringLiteral("Project.ini"), nullptr, false, m_doc.ProjektIniFile.Text().toUtf8()},
        {QStringLiteral("Options.xml"), nullptr, false, WriteOptionsXml(m_doc.Optionen)},
        {QStringLiteral("Report.csv"), &p.CalcBerichtTabelle, false, {}},
        {QStringLiteral("Project1.csv"), &p.ProjektTabelle, false, {}},
        {QStringLiteral("Project2.csv"), &p.ProjektTabelle2, false, {}},
        {QStringLiteral("Variants.csv"), &p.VariantenTabelle, false, {}},
    };
    const TRowSelections projectRows = p.kbmCSVStreamFormat.saveFiltered ? rsIgnoreFilter : rsVisible;
    for (TUndoMember& member : members)
        member.rows = projectRows;
    const TRowSelections variantRows = CsvFormatVariantTables().saveFiltered ? rsIgnoreFilter : rsVisible;
    for (int n : RegistryNumbers(m_doc)) {
        TPrjTables2* set = m_doc.PrjTabellen[std::size_t(n)].get();
        if (!set)
            continue;
        for (const TVariantMember& m : VariantMembers)
            if (!m.nonResidentialOnly || m_doc.PrjMode == prjNWG)
                members.append({MemberName(m.name, n), set->TableByTag(m.tag), true, {}, variantRows});
    }
    return members;
}

QByteArray TProjektDatei::UndoMemberBytes(const TUndoMember& member) const
{
    if (!member.table)
        return member.text;
    return SaveTableToCsv(*member.table,
                          member.variantTable ? CsvFormatVariantTables() : m_doc.PTabellen->kbmCSVStreamFormat);
}

QByteArray TProjektDatei::BuildUndoZip(int level)
{
    TZipWriter zip(level);
    for (const TUndoMember& member : UndoMembers())
        zip.Add(member.name, UndoMemberBytes(member));
    return zip.Finish();
}

QByteArray TProjektDatei::SaveVarianteAsProjekt()
{
    m_doc.PostAllTables();
    TControlsSuspended suspended(m_doc);
    m_doc.NoPicture = false;
    FillPrjVerInfo();
    TPrjTables& p = *m_doc.PTabellen;

    TZipWriter zip;
    zip.Add(QStringLiteral("PrjVerInfo.xml"), WritePrjVerInfoXml(m_doc.PrjVerInfo));
    zip.Add(QStringLiteral("SortInfo.xml"), WriteSortInfoXml(m_doc.PrjSortInfo));
    TIniList ini;
    ini.WriteString(Varianten, QStringLiteral("Stammdaten"), QStringLiteral("0/Stammdaten"));
    zip.Add(QStringLiteral("Project.ini"), ini.Text().toUtf8());
    zip.Add(QStringLiteral("Options.xml"), WriteOptionsXml(m_doc.Optionen));

    // The report of the open project is not carried over.
    TMemTable emptyReport(QStringLiteral("BerichtTabelle"));
    emptyReport.CopyStructure(p.BerichtTabelle);
    SaveTableToZIP(emptyReport, zip, QStringLiteral("Report.csv"), false);

    TMemTable& tempProjekt = p.TempProjektTabelle;
    tempProjekt.CopyStructure(p.ProjektTabelle);
    tempProjekt.CopyRowsFrom(p.ProjektTabelle, rsAllRows);
    tempProjekt.First();
    {
        TRequiredLifted lifted(tempProjekt);
        tempProjekt.Edit();
        tempProjekt.FieldByName(QStringLiteral("RegNr")).Clear();
        tempProjekt.FieldByName(QStringLiteral("EAWLocked")).SetAsBoolean(false);
        tempProjekt.Post();
    }
    SaveTableToZIP(tempProjekt, zip, QStringLiteral("Project1.csv"), false);
    tempProjekt.Close();

    SaveTableToZIP(p.ProjektTabelle2, zip, QStringLiteral("Project2.csv"), false);
    SaveTableToZIP(p.EAWArchivTabelle, zip, QStringLiteral("ProjectEAW.csv"), false);
    m_dienste.Baustoffe().RebuildProjektBST(m_doc);
    SaveTableToZIP(p.ProjektBST, zip, QStringLiteral("ProjectBST.csv"), false);

    TMemTable& tempVarianten = p.TempVariantenTabelle;
    tempVarianten.CopyStructure(p.VariantenTabelle);
    for (int nr = 0; nr < VariantCount; ++nr) {
        tempVarianten.Append();
        tempVarianten.FieldByName(QStringLiteral("Nr")).SetAsInteger(nr);
        tempVarianten.Post();
    }
    tempVarianten.First();
    // The active variant's row, read through the twin so that the grid's cursor stays put.
    TMemTable& source = p.VariantenLookup;
    if (!source.Locate(QStringLiteral("Nr"), m_doc.AktiveVariante))
        EInternException::ThrowFmt(QStringLiteral("Interner Fehler! Die Variante %1 hat keine Zeile."), m_doc.AktiveVariante);
    {
        TRequiredLifted lifted(tempVarianten);
        CopyRecord(&source, &tempVarianten, false, QStringLiteral("E"));
        tempVarianten.Edit();
        tempVarianten.FieldByName(QStringLiteral("Nr")).SetAsInteger(0);
        for (const char* field : {"Investition", "Investition Technik", "Zuschuss einmalig", "Zuschuss Jaehrlich",
                                  "Zuschuss Laufzeit", "Wartungsanteil"})
            tempVarianten.FieldByName(QString::fromLatin1(field)).SetAsInteger(0);
        for (const char* field : {"ZiKfW85", "ZiEinzel", "UseStromSondertarif"})
            tempVarianten.FieldByName(QString::fromLatin1(field)).SetAsBoolean(false);
        tempVarianten.Post();
    }
    SaveTableToZIP(tempVarianten, zip, QStringLiteral("Variants.csv"), false);
    tempVarianten.Close();

    SavePicturesToZIP(zip);
    SaveVarianteToZIP(m_doc.AktiveVariante, 0, zip);
    return zip.Finish();
}

// --- Reading --------------------------------------------------------------------------------

void TProjektDatei::LoadProjektZip()
{
    if (m_doc.MeinFile.isEmpty() || !QFileInfo(m_doc.MeinFile).isFile())
        return;
    Progress().SetText(QStringLiteral("Lade Stammdaten..."));
    Progress().SetPosition(0);
    TZipReader zip = TZipReader::FromFile(m_doc.MeinFile);
    ReadArchive(zip);
}

void TProjektDatei::ReadPictures(TZipReader& zip, std::array<TPrjBild, PrjImageCount>& pictures)
{
    // The pictures keep their bytes until they are first shown or saved.
    const TPrjBild white = TPrjBild::FromFile(
        ResolveFileNoCase(AppPaths().ResPath + QStringLiteral("Default/"), QStringLiteral("white.jpg")));
    QByteArray bytes;
    for (int i = 0; i < PrjImageCount; ++i) {
        TPrjBild& slot = pictures[std::size_t(i)];
        if (!zip.Read(QStringLiteral("Image%1.jpg").arg(i), bytes)) {
            slot = white;
            continue;
        }
        if (bytes.isEmpty())
            continue;
        slot = TPrjBild::FromJpeg(bytes, white);
    }
}

void TProjektDatei::ReadPicturesFrom(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return;
    std::array<TPrjBild, PrjImageCount> pictures = m_doc.PrjImage;
    try {
        TZipReader zip = TZipReader::FromFile(fileName);
        zip.SetInflatedCap(m_inflatedCap);
        ReadPictures(zip, pictures);
    } catch (const EFileError&) {
        return;
    }
    m_doc.PrjImage = pictures;
}

void TProjektDatei::LoadProjektZipBytes(const QByteArray& bytes)
{
    Progress().SetText(QStringLiteral("Lade Stammdaten..."));
    Progress().SetPosition(0);
    TZipReader zip = TZipReader::FromBytes(bytes);
    ReadArchive(zip);
}

QList<int> TProjektDatei::ReadVariantRegistry()
{
    // The registry lines index the 30 table sets: each must name a number 0..29, no number or
    // name twice, and the master data must be there.
    QStringList names, lines;
    m_doc.ProjektIniFile.ReadSectionKeys(Varianten, names);
    m_doc.ProjektIniFile.ReadSection(Varianten, lines);
    auto refuse = []() {
        EFileError::Throw(QStringLiteral("Die Variantenliste des Projekts (Project.ini) ist ungültig."));
    };
    QList<int> numbers;
    QStringList seen;
    for (const QString& line : lines) {
        TVarEintrag e;
        if (!ParseVarEintrag(line, e))
            refuse();
        const int n = e.Nr();
        if (n < 0 || n >= VariantCount || numbers.contains(n) || seen.contains(e.Name, Qt::CaseInsensitive))
            refuse();
        numbers.append(n);
        seen.append(e.Name);
    }
    if (!numbers.contains(0) || names.size() != lines.size())
        refuse();
    m_doc.VariantenListe = names;
    m_doc.VarIndexListe = lines;
    return RegistryNumbers(m_doc);
}

void TProjektDatei::LoadTableFromZIP(const TMemberReader& zip, TMemTable& twin, TMemTable& master, bool clearInvest,
                                     bool createIds, const QString& member)
{
    // Loading must not refresh the other twins row by row nor run the new-row rules.
    TDetachedEvents detached(master, false);
    if (master.Tag() != tagZonen) {
        master.EmptyTable();
        if (!twin.Active())
            twin.Open();
    }
    std::size_t readCount = 0;
    bool found = true;
    try {
        TCsvRows rows;
        if (auto it = m_prepared.find(member); it != m_prepared.end() && it->table == &twin) {
            rows = std::move(it->rows);
            m_prepared.erase(it);
        } else {
            QByteArray bytes;
            found = zip(member, bytes);
            if (found)
                rows = ParseCsvRows(twin, bytes, ReadFormat());
        }
        if (found) {
            const std::size_t count = rows.rows.RowCount();
            readCount = count;
            std::vector<TCsvRangeCell> outOfRange = std::move(rows.outOfRange);
            AdoptCsvRows(twin, std::move(rows));
            if (m_checkRanges && !outOfRange.empty())
                NoteOutOfRange(twin, master, member, count, outOfRange);
        }
    } catch (const ECsvError& e) {
        // The table's own name means nothing to the user; the member names the variant.
        QString text = e.Message();
        if (text.startsWith(QLatin1String("Tabelle \"")))
            text = text.section(QStringLiteral("\", "), 1);
        EFileError::ThrowFmt(QStringLiteral("\"%1\": %2"), member, text);
    }
    // The rows of a file are looked up by identity: a repeated or reserved one would shadow
    // another row and be dropped by the next save. An undo snapshot is this window's own state.
    if (createIds && found)
        CheckIdentities(twin, master.Tag() == tagZonen ? FirstRealZoneID : 1, member, readCount);
    if (createIds)
        m_readTables.append(&twin);
    if (clearInvest) {
        // Most rows hold no investment: posting each of them would cost a post per row.
        std::vector<int> setFields, flagFields;
        for (const char* field : {"Investition", "InvestMemo", "InvestitionG", "InvestMemoG"})
            if (const int i = twin.FieldIndex(QString::fromLatin1(field)); i >= 0)
                setFields.push_back(i);
        for (const char* field : {"InvestMemoUsed", "InvestMemoUsedG"})
            if (const int i = twin.FieldIndex(QString::fromLatin1(field)); i >= 0)
                flagFields.push_back(i);
        const auto hasInvestment = [&](const TRowRef& row) {
            return std::any_of(setFields.begin(), setFields.end(), [&](int i) { return !row.IsNull(i); }) ||
                   std::any_of(flagFields.begin(), flagFields.end(), [&](int i) { return row.AsBoolean(i); });
        };
        if (AnyStoredRow(twin, hasInvestment))
            EditRows(twin, hasInvestment, [](TMemTable& t) {
                for (const char* field : {"Investition", "InvestMemo", "InvestitionG", "InvestMemoG"})
                    SetIfExists(t, QString::fromLatin1(field), QVariant());
                for (const char* field : {"InvestMemoUsed", "InvestMemoUsedG"})
                    SetIfExists(t, QString::fromLatin1(field), false);
            });
    }
}

void TProjektDatei::NoteOutOfRange(TMemTable& twin, TMemTable& master, const QString& member, std::size_t count,
                                   const std::vector<TCsvRangeCell>& cells)
{
    // The rows just read are the store's last ones: identities rise with every row added.
    const QVector<TRowRef> all = twin.Store().AllRows();
    const qsizetype first = all.size() - qsizetype(count);
    const TFieldDefs& fields = twin.Store().Fields();
    const TDecimalSeparatorScope comma(QLatin1Char(','));
    const auto number = [](const std::optional<double>& v) { return v ? FloatToStr(*v) : QString(); };
    for (const TCsvRangeCell& cell : cells) {
        const TFieldDef& def = fields[cell.field];
        const QString where =
            QStringLiteral("\"%1\": Zeile %2, Spalte \"%3\": %4").arg(member, QString::number(cell.line), cell.column, FloatToStr(cell.value));
        const bool outside = (def.minValue && cell.value < *def.minValue) || (def.maxValue && cell.value > *def.maxValue);
        const QString text = outside ? QStringLiteral("%1 liegt außerhalb des Bereichs %2 bis %3.")
                                           .arg(where, number(def.minValue), number(def.maxValue))
                                     : QStringLiteral("%1 ist zu groß für die Berechnung.").arg(where);
        m_outOfRange.push_back({text, &twin, &master, all[first + qsizetype(cell.row)].Id(), cell.field});
    }
}

void TProjektDatei::DecideOutOfRange()
{
    if (m_outOfRange.empty())
        return;
    // The box names the first values; the message pane keeps them all.
    constexpr std::size_t shown = 10;
    QStringList lines;
    for (std::size_t i = 0; i < std::min(shown, m_outOfRange.size()); ++i)
        lines.append(m_outOfRange[i].text);
    if (m_outOfRange.size() > shown)
        lines.append(QStringLiteral("… und %1 weitere (siehe Meldungen).").arg(m_outOfRange.size() - shown));
    const QString question =
        QStringLiteral("Die Projektdatei enthält Werte außerhalb des erlaubten Bereichs ihrer Felder:\r\n%1\r\n\r\n"
                       "Sollen diese Werte geleert werden?\r\n"
                       "Ja: Die Werte werden geleert und sind neu einzugeben.\r\n"
                       "Nein: Das Projekt wird mit den Werten der Datei schreibgeschützt geöffnet, die Datei wird "
                       "nicht überschrieben.")
            .arg(lines.join(QStringLiteral("\r\n")));
    // Without an answer nothing changes: the project opens read-only.
    const bool clear = AskYesNo(question, Caption_Bestaetigung, mrNo) == mrYes;
    for (const TOutOfRange& value : m_outOfRange)
        MOut(QStringLiteral("Projekt öffnen: ") + value.text, moWarning);
    if (!clear) {
        m_readOnly = true;
        MOut(QStringLiteral("Projekt öffnen: Das Projekt ist schreibgeschützt geöffnet, die Datei wird nicht überschrieben."),
             moWarning);
        return;
    }
    for (const TOutOfRange& value : m_outOfRange) {
        TMemTable& twin = *value.twin;
        // Clearing a value is no entry: the table rules stay out, a required field may stay empty.
        TDetachedEvents detachedMaster(*value.master, false);
        std::optional<TDetachedEvents> detachedTwin;
        if (value.twin != value.master)
            detachedTwin.emplace(twin, false);
        TRequiredLifted lifted(twin);
        if (!twin.GotoBookmark(value.row))
            continue;
        twin.Edit();
        twin.Fields(value.field).Clear();
        twin.Post();
    }
    m_valuesCleared = true;
    MOut(QStringLiteral("Projekt öffnen: Die Werte außerhalb des erlaubten Bereichs wurden geleert."), moWarning);
}

void TProjektDatei::SortTableOnSortInfo(int variant, TMemTable& table)
{
    SortTableOnSortInfo(m_doc, variant, table);
}

void TProjektDatei::SortTableOnSortInfo(const TProjektDokument& doc, int variant, TMemTable& table)
{
    const int tag = table.Tag();
    if (variant < 0 || variant >= VariantCount || tag < 1 || tag > SortInfoTables)
        return;
    const TSortInfo& entry = doc.PrjSortInfo[std::size_t(variant)][std::size_t(tag - 1)];
    if (entry.FieldName.isEmpty() || !table.FindField(entry.FieldName))
        return;
    try {
        table.SortOn(entry.FieldName, entry.SortOrder == 2 ? ixDescending : 0);
    } catch (const EBaseException&) {
        // A stored sort that no longer fits the table leaves its order as it is.
    }
}

void TProjektDatei::NormaliseEnergie(TPrjTables2& set)
{
    const bool nwg = m_doc.PrjMode == prjNWG;
    auto target = [nwg](const TRowRef& row) -> int {
        if (IntOf(row, QStringLiteral("Typ")) != 2)
            return 0;
        const int funktion = IntOf(row, QStringLiteral("Funktion"));
        const int subTyp = IntOf(row, QStringLiteral("SubTyp"));
        int wanted = subTyp;
        if (nwg && funktion == 2)
            wanted = 2;
        else if (!nwg && funktion == 3)
            wanted = 2;
        else if (!nwg && funktion == 4 && subTyp == 1)
            wanted = 6;
        return wanted != subTyp ? wanted : 0;
    };
    const auto changes = [&](const TRowRef& row) { return target(row) != 0; };
    if (AnyStoredRow(set.EnergieTabelle, changes))
        EditRows(set.EnergieTabelle, changes,
                 [&](TMemTable& t) { t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(target(t.CurrentRecord())); });
}

void TProjektDatei::ReadArchive(TZipReader& zip)
{
    const std::int32_t version = [&] {
        TDecimalSeparatorScope point(QLatin1Char('.'));
        TProgressFinish progressFinish;
        zip.SetInflatedCap(m_inflatedCap);
        m_readTables.clear();
        m_layouts.clear();
        QByteArray bytes;

        // The version first: it decides which members the file must hold and how its texts
        // are decoded.
        if (!zip.Read(QStringLiteral("PrjVerInfo.xml"), bytes))
            EFileError::Throw(QStringLiteral("Das Projektarchiv enthält kein \"PrjVerInfo.xml\"."));
        ReadPrjVerInfoXml(bytes, m_doc.PrjVerInfo);
        struct TStrictScope {
            bool& flag;
            ~TStrictScope() { flag = false; }
        } strictScope{m_strictUtf8}, rangeScope{m_checkRanges};
        // The values of a file are checked against their ranges; those of an undo snapshot
        // were entries of this window.
        m_checkRanges = true;
        m_outOfRange.clear();
        m_readOnly = false;
        m_valuesCleared = false;
        m_strictUtf8 = m_doc.PrjVerInfo.Version >= PrjSaveFormatVersion;

        if (!zip.Read(QStringLiteral("Project.ini"), bytes))
            EFileError::Throw(QStringLiteral("Das Projektarchiv enthält kein \"Project.ini\"."));
        if (m_strictUtf8) {
            int badLine = 0;
            const QString text = DecodeUtf8Strict(bytes, badLine);
            if (badLine != 0)
                EFileError::ThrowFmt(
                    QStringLiteral("\"Project.ini\": Zeile %1: Der Text ist kein gültiges UTF-8 (beschädigte Zeichen)."),
                    badLine);
            m_doc.ProjektIniFile.SetText(text);
        } else {
            m_doc.ProjektIniFile.SetText(DecodeTextAuto(bytes));
        }
        const QList<int> variants = ReadVariantRegistry();
        if (m_strictUtf8)
            CheckMemberNames(zip, variants);
        CheckVariantsMember(zip);
        if (variants.size() > 1) {
            Progress().Start(QStringLiteral("Projekt öffnen"), 10000);
            Progress().SetText(QStringLiteral("Lade Stammdaten..."));
            progressFinish.started = true;
        }

        if (!zip.Read(QStringLiteral("Options.xml"), bytes))
            EFileError::Throw(QStringLiteral("Das Projektarchiv enthält kein \"Options.xml\"."));
        ReadOptionsXml(bytes, m_doc.Optionen);
        m_doc.ApplyLawTexts();
        if (zip.Read(QStringLiteral("SortInfo.xml"), bytes)) {
            try {
                ReadSortInfoXml(bytes, m_doc.PrjSortInfo);
            } catch (const EFileError&) {
                // A damaged sort state only costs the grids their order.
            }
        }

        const TMemberReader member = [&zip](const QString& name, QByteArray& out) { return zip.Read(name, out); };
        TPrjTables& p = *m_doc.PTabellen;
        LoadTableFromZIP(member, p.CalcBerichtTabelle, p.BerichtTabelle, false, false, QStringLiteral("Report.csv"));
        LoadTableFromZIP(member, p.ProjektTabelle, p.ProjektTabelle, false, false, QStringLiteral("Project1.csv"));
        LoadTableFromZIP(member, p.ProjektTabelle2, p.ProjektTabelle2, false, false, QStringLiteral("Project2.csv"));
        LoadTableFromZIP(member, p.EAWArchivTabelle, p.EAWArchivTabelle, false, false, QStringLiteral("ProjectEAW.csv"));
        LoadTableFromZIP(member, p.ProjektBST, p.ProjektBST, false, false, QStringLiteral("ProjectBST.csv"));
        LoadTableFromZIP(member, p.VariantenTabelle, p.VariantenTabelle, false, false, QStringLiteral("Variants.csv"));
        p.ProjektTabelle.First();
        p.ProjektTabelle2.First();
        p.VariantenTabelle.First();

        ReadPictures(zip, m_doc.PrjImage);

        Progress().SetText(QStringLiteral("Lade Varianten..."));
        const double step = 10000.0 / double(variants.size());
        double position = step;
        Progress().SetPosition(int(std::lround(position)));
        // Converted rows left over by a failure must not meet a later table at the same address.
        const TPreparedScope prepared{m_prepared};
        {
            const qint64 before = zip.InflatedBytes();
            std::atomic<qint64> inflated{before};
            const qint64 cap = zip.InflatedCap();
            const TStoredReader stored = [&zip, &inflated, cap](const QString& name, TInflate& inflate) {
                auto member = std::make_shared<TZipReader::TStored>();
                if (!zip.ReadStored(name, *member))
                    return false;
                inflate = [member, &inflated, cap] { return TZipReader::Inflate(*member, inflated, cap); };
                return true;
            };
            struct TCount {
                TZipReader& zip;
                std::atomic<qint64>& inflated;
                qint64 before;
                ~TCount() { zip.SetInflatedBytes(inflated.load() + (zip.InflatedBytes() - before)); }
            } count{zip, inflated, before};
            PrepareVarianten(stored, variants);
        }
        for (int n : variants) {
            const QString name = VNameOf(m_doc, n);
            if (!name.isEmpty())
                Progress().SetText(name);
            m_dienste.Fenster().ProcessMessages();
            ReadVarianteFromZIP(member, n, true, true);
            position += step;
            Progress().SetPosition(int(std::lround(position)));
        }

        // Identities come last: a damaged or foreign file may carry a counter below its largest
        // identity, and a fresh identity must not repeat one that is read later.
        m_doc.EnsureIdCounter();
        for (TMemTable* twin : std::as_const(m_readTables)) {
            const int idField = twin->FieldIndex(QStringLiteral("ID"));
            if (idField < 0)
                continue;
            // Rows without an identity are rare: finding none in the store spares the view
            // sorting its rows for nothing.
            const QVector<TRowRef> all = twin->Store().AllRows();
            if (std::none_of(all.begin(), all.end(), [idField](const TRowRef& row) { return row.IsNull(idField); }))
                continue;
            EditRows(*twin, [idField](const TRowRef& row) { return row.IsNull(idField); },
                     [this, idField](TMemTable& t) { t.Fields(idField).SetAsInteger(m_doc.GetNewID()); });
        }
        m_readTables.clear();
        DecideOutOfRange();
        m_outOfRange.clear();

        const std::int32_t fileVersion = m_doc.PrjVerInfo.Version;
        ConvertOlderVersion(fileVersion, variants);

        for (const char* member : LayoutMembers) {
            const QString name = QString::fromLatin1(member);
            if (zip.Read(name, bytes))
                m_layouts.append({name, bytes});
        }

        m_dienste.Baustoffe().CompareWithCatalogue(m_doc);
        m_doc.PrjVerInfo.Mode = m_doc.PrjMode;
        Modus = p.ProjektTabelle.FieldByName(QStringLiteral("Modus")).AsInteger();
        for (int n : variants) {
            TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(n)];
            for (TMemTable* table : set.MasterTables())
                if (TChangeLog* log = set.ChangeLogOf(*table))
                    log->CheckPoint();
        }
        return fileVersion;
    }();

    if (version < PrjSaveFormatVersion && !Settings().SwitchDebug() &&
        AskYesNo(QStringLiteral("Diese Datei kann nach dem Speichern von der früheren Version nicht mehr geöffnet "
                                "werden. Soll diese Datei jetzt unter einem neuen Namen gespeichert werden?"),
                 Caption_Bestaetigung, mrNo) == mrYes)
        SaveAs();
}

void TProjektDatei::CheckVariantsMember(TZipReader& zip) const
{
    // Every one of the 30 sets needs its row: a set without one would be read, shown and
    // calculated without its variant data.
    const TMemTable& varianten = m_doc.PTabellen->VariantenTabelle;
    QByteArray bytes;
    std::vector<char> present(VariantCount, 0);
    if (zip.Read(QStringLiteral("Variants.csv"), bytes)) {
        TCsvRows parsed;
        try {
            parsed = ParseCsvRows(varianten, bytes, ReadFormat());
            if (parsed.error)
                std::rethrow_exception(parsed.error);
        } catch (const ECsvError& e) {
            EFileError::ThrowFmt(QStringLiteral("\"Variants.csv\": %1"), e.Message());
        }
        const int nr = varianten.Store().Fields().IndexOf(QStringLiteral("Nr"));
        for (std::size_t row = 0; row < parsed.rows.RowCount(); ++row) {
            bool ok = false;
            const int n = nr < 0 ? -1 : parsed.rows.Value(row, nr).toInt(&ok);
            if (ok && n >= 0 && n < VariantCount)
                present[std::size_t(n)] = 1;
        }
    }
    QStringList missing;
    for (int n = 0; n < VariantCount; ++n)
        if (!present[std::size_t(n)])
            missing.append(QString::number(n));
    if (!missing.isEmpty())
        throw EProjektDateiAbgelehnt(
            QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.\r\nDer Variantentabelle "
                           "\"Variants.csv\" fehlen die Zeilen der Varianten %2.")
                .arg(QDir::toNativeSeparators(m_doc.MeinFile), missing.join(QStringLiteral(", "))));
}

TCsvStreamFormat TProjektDatei::ReadFormat() const
{
    TCsvStreamFormat format = m_doc.PTabellen->kbmCSVStreamFormat;
    // NaN and infinity stand for no quantity: a member holding one in a number column is damaged.
    format.finiteFloats = true;
    if (m_strictUtf8 && format.dialect.encoding == ceUtf8)
        format.dialect.encoding = ceUtf8Strict;
    return format;
}

void TProjektDatei::CheckMemberNames(const TZipReader& zip, const QList<int>& variants) const
{
    QStringList required = {QStringLiteral("PrjVerInfo.xml"), QStringLiteral("Project.ini"),
                            QStringLiteral("Options.xml"),
                            QStringLiteral("Report.csv"),     QStringLiteral("Project1.csv"),
                            QStringLiteral("Project2.csv"),   QStringLiteral("ProjectEAW.csv"),
                            QStringLiteral("ProjectBST.csv"), QStringLiteral("Variants.csv")};
    for (int n : variants)
        for (const TVariantMember& m : VariantMembers)
            if (!m.nonResidentialOnly || m_doc.PrjMode == prjNWG)
                required.append(MemberName(m.name, n));
    // Pictures, layouts and the sort state have their defaults; a file without them loses
    // nothing it held.
    QStringList optional = {QStringLiteral("SortInfo.xml")};
    for (int i = 0; i < PrjImageCount; ++i)
        optional.append(QStringLiteral("Image%1.jpg").arg(i));
    for (const char* member : LayoutMembers)
        optional.append(QString::fromLatin1(member));

    const QStringList names = zip.Names();
    QStringList missing, unexpected;
    for (const QString& name : std::as_const(required))
        if (!names.contains(name))
            missing.append(QLatin1Char('"') + name + QLatin1Char('"'));
    for (const QString& name : names)
        if (!required.contains(name) && !optional.contains(name))
            unexpected.append(QLatin1Char('"') + name + QLatin1Char('"'));
    const QString file = QDir::toNativeSeparators(m_doc.MeinFile);
    const QString strange =
        unexpected.isEmpty()
            ? QString()
            : QStringLiteral("Die Projektdatei \"%1\" enthält unbekannte Bestandteile, ein Zeichen einer Beschädigung: %2.")
                  .arg(file, unexpected.join(QStringLiteral(", ")));
    if (!missing.isEmpty()) {
        QString text = QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.\r\nEs fehlen die Bestandteile %2.")
                           .arg(file, missing.join(QStringLiteral(", ")));
        if (!unexpected.isEmpty())
            text += QStringLiteral("\r\nUnbekannte, vermutlich beschädigte Bestandteile: %1.")
                        .arg(unexpected.join(QStringLiteral(", ")));
        throw EProjektDateiAbgelehnt(text);
    }
    if (!unexpected.isEmpty())
        MOut(strange, moWarning);
}

TMemTable& TProjektDatei::ReadTarget(int n, int tag) const
{
    // The calculation twin where the table has one: it sees every row, whatever the view shows.
    TMemTable* twin = m_doc.VariantCalcTableByTag(n, tag);
    return twin ? *twin : *m_doc.PrjTabellen[std::size_t(n)]->TableByTag(tag);
}

void TProjektDatei::PrepareVarianten(const TStoredReader& zip, const QList<int>& variants, const QList<int>& kept,
                                     const TMemberFilter& keep)
{
    struct TJob {
        QString member;
        const TMemTable* table;
        TInflate inflate;
        TCsvRows rows;
        std::exception_ptr inflateError;
        std::exception_ptr error;
    };
    std::vector<TJob> jobs;
    auto add = [&](int n, bool whole) {
        for (const TVariantMember& m : VariantMembers) {
            if (m.nonResidentialOnly && m_doc.PrjMode != prjNWG)
                continue;
            const QString member = MemberName(m.name, n);
            if (!whole && keep && keep(member))
                continue;
            jobs.push_back({member, &ReadTarget(n, m.tag), {}, {}, {}, {}});
        }
    };
    m_doc.OpenVarianteTables(variants);
    for (int n : variants)
        add(n, true);
    for (int n : kept)
        add(n, false);

    // This thread takes the members' stored bytes from the archive, which is not safe for
    // several threads; every core then inflates and converts them.
    std::vector<char> found(jobs.size(), 0);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        found[i] = zip(jobs[i].member, jobs[i].inflate) ? 1 : 0;
    const TCsvStreamFormat format = ReadFormat();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            if (!found[i])
                continue;
            QByteArray bytes;
            try {
                bytes = jobs[i].inflate();
            } catch (...) {
                jobs[i].inflateError = std::current_exception();
                continue;
            }
            jobs[i].inflate = nullptr;  // the stored bytes are no longer needed
            try {
                jobs[i].rows = ParseCsvRows(*jobs[i].table, bytes, format);
            } catch (...) {
                jobs[i].error = std::current_exception();
            }
        }
    };
    RunOnWorkerPool(WorkerPoolHelpers(jobs.size()), work);
    // A damaged member fails the read as it would read on one thread, the first one first.
    for (const TJob& job : jobs)
        if (job.inflateError)
            std::rethrow_exception(job.inflateError);
    // A member that failed to convert is read again in its place, so that its error comes
    // where a reading on one thread would raise it.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (found[i] && !jobs[i].error)
            m_prepared.emplace(jobs[i].member, TPrepared{jobs[i].table, std::move(jobs[i].rows)});
}

TProjektDatei::TStoredReader TProjektDatei::StoredFrom(const TMemberReader& read)
{
    return [&read](const QString& name, TInflate& inflate) {
        QByteArray bytes;
        if (!read(name, bytes))
            return false;
        inflate = [bytes] { return bytes; };
        return true;
    };
}

void TProjektDatei::ReadVarianteFromZIP(const TMemberReader& zip, int n, bool fromFile, bool opened,
                                       const TMemberFilter& keep)
{
    if (!opened)
        m_doc.OpenVarianteTables(n);
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(n)];
    QList<int> readTags;
    // A file's master data lose their investments and get identities where rows lack them; an
    // undo snapshot is the state as it was.
    auto read = [&](int tag, const char* base, bool clearInvest) {
        const QString member = MemberName(base, n);
        if (keep && keep(member))
            return;
        LoadTableFromZIP(zip, ReadTarget(n, tag), *set.TableByTag(tag), fromFile && clearInvest && n == 0, fromFile,
                         member);
        readTags.append(tag);
    };
    read(tagFlaechen, "Elements", true);
    read(tagFenster, "Windows", true);
    read(tagWbruecken, "ThermalBridges", true);
    read(tagZonen, "Zones", false);
    read(tagEnergie, "EnergySystems", true);
    if (fromFile)
        NormaliseEnergie(set);
    read(tagRaum, "SoWSRooms", false);
    read(tagAufbau, "Constructions", false);
    read(tagFAufbau, "Fenestrations", false);
    if (m_doc.PrjMode == prjNWG) {
        read(tagRoom, "Rooms", false);
        TField& bezeichnung = set.BeleuchtungTabelle.FieldByName(QStringLiteral("Bezeichnung"));
        const bool required = bezeichnung.Required();
        bezeichnung.SetRequired(false);
        try {
            read(tagBeleuchtung, "Lightings", true);
        } catch (...) {
            bezeichnung.SetRequired(required);
            throw;
        }
        bezeichnung.SetRequired(required);
    }
    read(tagQNGPositions, "QNG", false);
    read(tagQNGFPositions, "QNGF", false);
    // The zone table keeps the order its range on the identities needs: the range is
    // what keeps the pseudo-zones out of grids and files.
    for (int tag : {tagFlaechen, tagFenster, tagWbruecken, tagRaum, tagAufbau, tagFAufbau, tagRoom, tagQNGPositions})
        if (readTags.contains(tag))
            SortTableOnSortInfo(n, *set.TableByTag(tag));
}

void TProjektDatei::LoadUndoSnapshot(const TMemberReader& read, const TMemberFilter& keep, const TStoredReader& stored)
{
    TDecimalSeparatorScope point(QLatin1Char('.'));
    auto need = [&read](const char* member, QByteArray& out) {
        if (!read(QString::fromLatin1(member), out))
            EFileError::ThrowFmt(QStringLiteral("Der Rückgängig-Stand enthält kein \"%1\"."), QString::fromLatin1(member));
    };
    QByteArray options, ini;
    need("Options.xml", options);
    need("Project.ini", ini);
    ReadOptionsXml(options, m_doc.Optionen);
    m_doc.ApplyLawTexts();
    m_doc.ProjektIniFile.SetText(DecodeTextAuto(ini));
    TPrjTables& p = *m_doc.PTabellen;
    auto load = [&](TMemTable& twin, TMemTable& master, const QString& member) {
        if (keep && keep(member))
            return false;
        LoadTableFromZIP(read, twin, master, false, false, member);
        return true;
    };
    load(p.CalcBerichtTabelle, p.BerichtTabelle, QStringLiteral("Report.csv"));
    const bool project1 = load(p.ProjektTabelle, p.ProjektTabelle, QStringLiteral("Project1.csv"));
    const bool project2 = load(p.ProjektTabelle2, p.ProjektTabelle2, QStringLiteral("Project2.csv"));
    const bool registry = load(p.VariantenTabelle, p.VariantenTabelle, QStringLiteral("Variants.csv"));
    if (project1)
        p.ProjektTabelle.First();
    if (project2)
        p.ProjektTabelle2.First();
    if (registry)
        p.VariantenTabelle.First();
    const QList<int> variants = ReadVariantRegistry();
    // A variant whose set is open keeps it and reads only its changed members; the zones are
    // the exception, as opening the set is what gives them their pseudo-zones.
    QList<int> whole, kept;
    for (int n : variants) {
        const bool open = keep && n >= 0 && n < VariantCount && m_doc.PrjTabellen[std::size_t(n)];
        (open && keep(MemberName("Zones", n)) ? kept : whole).append(n);
    }
    const TPreparedScope prepared{m_prepared};
    PrepareVarianten(stored ? stored : StoredFrom(read), whole, kept, keep);
    for (int n : variants)
        ReadVarianteFromZIP(read, n, false, true, kept.contains(n) ? keep : TMemberFilter());
}

void TProjektDatei::LoadUndoZip(const QByteArray& bytes)
{
    TZipReader zip = TZipReader::FromBytes(bytes);
    LoadUndoSnapshot([&zip](const QString& name, QByteArray& out) { return zip.Read(name, out); });
}

void TProjektDatei::ConvertOlderVersion(std::int32_t version, const QList<int>& variants)
{
    if (version >= PrjSaveFormatVersion)
        return;
    TPrjTables& p = *m_doc.PTabellen;
    TOptions& o = m_doc.Optionen;
    const bool nwg = m_doc.PrjMode == prjNWG;
    m_dienste.Bericht().RenameBerichtBausteine(m_doc);

    if (version < 2600) {
        TMemTable& projekt = p.ProjektTabelle;
        TMemTable& projekt2 = p.ProjektTabelle2;
        if (o.VModeDeprecated > 0)
            EditRows(projekt2, nullptr, [&](TMemTable& t) {
                t.FieldByName(QStringLiteral("CalcBuildingAirVolume")).SetAsInteger(o.VModeDeprecated - 1);
            });
        if (nwg && o.KfWModusNWGDeprecated)
            EditRows(projekt, nullptr, [](TMemTable& t) { t.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeKfW); });
        if (nwg && projekt.FieldByName(QStringLiteral("Modus")).AsInteger() == modeGEGShortUnused) {
            EditRows(projekt, nullptr, [](TMemTable& t) { t.FieldByName(QStringLiteral("Modus")).SetAsInteger(modeGEG); });
            o.NWGVereinfacht = true;
        }
        projekt.First();
        QVector<QPair<QString, QVariant>> fromProjekt;
        for (const char* field : {"HRoom", "LK", "Bk", "hg", "NG", "UseNgForLandB", "GeoMemo", "GeoMemoUsed",
                                  "UseOwnBiogas", "aBiogas", "EG_DistrictHeating"})
            fromProjekt.append({QString::fromLatin1(field), projekt.FieldValue(QString::fromLatin1(field))});
        EditRows(p.VariantenTabelle, nullptr, [&](TMemTable& t) {
            for (const auto& [field, value] : fromProjekt)
                t.FieldByName(field).SetValue(value);
            t.FieldByName(QStringLiteral("bUseDIN13370")).SetAsBoolean(!o.UseFxDeprecated);
            t.FieldByName(QStringLiteral("bUseGroundWater")).SetAsBoolean(o.GWBerDeprecated);
            t.FieldByName(QStringLiteral("PerimeterIsolation")).SetAsInteger(o.PerimeterDeprecated ? 1 : 0);
            t.FieldByName(QStringLiteral("GroundPlateIsolation")).SetAsInteger(qMax(0, o.FModeDeprecated - 1));
        });
        if (nwg)
            for (int n : variants)
                EditRows(m_doc.PrjTabellen[std::size_t(n)]->ZonenTabelle, nullptr, [](TMemTable& t) {
                    // The file's value as it stands: the area's entry bounds are for typing.
                    TField& angf = t.FieldByName(QStringLiteral("ANGF"));
                    const TRangeLifted fileValue(angf);
                    angf.SetValue(t.FieldValue(QStringLiteral("Wohnflaeche")));
                    t.FieldByName(QStringLiteral("ANGFMemo")).SetValue(t.FieldValue(QStringLiteral("FMemo")));
                    t.FieldByName(QStringLiteral("ANGFMemoUsed")).SetValue(t.FieldValue(QStringLiteral("FMemoUsed")));
                });
    }

    for (int n : variants) {
        TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(n)];
        bool wbZuschlag5 = false;
        for (const TRowRef& zone : set.ZonenTabelle.Rows(rsAllRows & ~rsIgnoreRange))
            wbZuschlag5 = wbZuschlag5 || (!zone.IsNull(zone.FieldIndex(QStringLiteral("WBZuschlag"))) &&
                                          IntOf(zone, QStringLiteral("WBZuschlag")) == 5);
        if (!wbZuschlag5)
            EditRows(p.VariantenTabelle,
                     [n](const TRowRef& row) {
                         return IntOf(row, QStringLiteral("Nr")) == n && !row.IsNull(row.FieldIndex(QStringLiteral("WBKfW")));
                     },
                     [](TMemTable& t) { t.FieldByName(QStringLiteral("WBKfW")).Clear(); });
    }

    if (!nwg) {
        for (int n : variants) {
            TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(n)];
            int ventilation = -1;
            for (const TRowRef& zone : set.ZonenTabelle.Rows(rsAllRows & ~rsIgnoreRange)) {
                if (IntOf(zone, QStringLiteral("StaticSystem")) <= 0)
                    continue;
                const int type = IntOf(zone, QStringLiteral("VentilationType"));
                if (type == 0 || type == 3)
                    ventilation = type;
            }
            if (ventilation < 0)
                continue;
            bool done = false;
            EditRows(set.EnergieTabelle,
                     [&done](const TRowRef& row) {
                         if (done || IntOf(row, QStringLiteral("Typ")) != 2 || IntOf(row, QStringLiteral("Funktion")) != 2 ||
                             IntOf(row, QStringLiteral("SubTyp")) != 1)
                             return false;
                         done = true;
                         return true;
                     },
                     [ventilation](TMemTable& t) {
                         t.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(ventilation == 3 ? 4 : 3);
                     });
        }
    }
}

void TProjektDatei::RestoreLayouts()
{
    for (const auto& [member, layout] : m_layouts)
        if (!layout.isEmpty())
            m_dienste.Fenster().RestoreLayout(member, layout);
}

// --- The window's storage side ---------------------------------------------------------------

void TProjektDatei::OpenProjectFile()
{
    if (m_doc.MeinFile.isEmpty() || !QFileInfo(m_doc.MeinFile).isFile())
        return;
    LoadProjektZip();
    if (Settings().Bool(eixSaveGridLayout))
        RestoreLayouts();
    m_dienste.Fenster().ProjectFileRead();
    m_doc.SetModified(m_valuesCleared);
}

bool TProjektDatei::Save()
{
    if (m_doc.MeinFile.isEmpty() || m_readOnly)
        return SaveAs();
    return SaveProjektFile();
}

bool TProjektDatei::SaveAs()
{
    const QString start = m_doc.MeinFile.isEmpty() ? AppPaths().UserPath : QFileInfo(m_doc.MeinFile).absolutePath();
    QString chosen;
    if (!m_dienste.Fenster().AskProjectFileName(start, chosen) || chosen.isEmpty())
        return false;
    if (!chosen.endsWith(QLatin1String(".prj"), Qt::CaseSensitive))
        chosen += QStringLiteral(".prj");
    // Another window on that file would overwrite this project with its next save, and the
    // two would share one file without knowing it. Its own file is saved as with "Speichern".
    const bool own = !m_doc.MeinFile.isEmpty() && SameFile(chosen, m_doc.MeinFile);
    if (!own && m_dienste.Fenster().IsOpenInProjectWindow(chosen)) {
        ShowError(QStringLiteral("Die Datei \"") + QFileInfo(chosen).fileName() +
                      QStringLiteral("\" ist in einem Projektfenster geöffnet und kann nicht überschrieben werden."),
                  QStringLiteral("Fehler"));
        return false;
    }
    const QFileInfo info(chosen);
    const QString previousFile = m_doc.MeinFile, previousID = m_doc.MeinID, previousPath = m_doc.MeinPath;
    const bool previousReadOnly = m_readOnly;
    m_doc.MeinFile = info.absoluteFilePath();
    m_doc.MeinID = WithoutExtension(m_doc.MeinFile);
    m_doc.MeinPath = IncludeTrailingSlash(info.absolutePath());
    // A project opened read-only goes on in a new file; its own file stays as it was.
    if (m_readOnly && (previousFile.isEmpty() || !SameFile(m_doc.MeinFile, previousFile)))
        m_readOnly = false;
    if (!SaveProjektFile()) {
        // The window stays with the file it has: the new name holds nothing of this project.
        m_doc.MeinFile = previousFile;
        m_doc.MeinID = previousID;
        m_doc.MeinPath = previousPath;
        m_readOnly = previousReadOnly;
        return false;
    }
    m_dienste.Fenster().SetCaption(m_doc.MeinID + QStringLiteral(" (") + VNameOf(m_doc, m_doc.AktiveVariante) +
                                   QLatin1Char(')'));
    m_dienste.Fenster().SetWindowListName(m_doc.MeinID);
    return true;
}

namespace {

TSaveStepHook& SaveStepHookSlot()
{
    static TSaveStepHook hook;
    return hook;
}

void SaveStep(const char* step)
{
    if (const TSaveStepHook& hook = SaveStepHookSlot())
        hook(step);
}

// Durable only once the folder's entry is on disk as well.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void SetSaveStepHook(TSaveStepHook hook) { SaveStepHookSlot() = std::move(hook); }

QString SaveErrorReason(int error)
{
    QString reason;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        reason = QStringLiteral("Keine Berechtigung zum Schreiben.");
        break;
    case ENOSPC:
    case EDQUOT:
        reason = QStringLiteral("Der Datenträger ist voll.");
        break;
    case ENAMETOOLONG:
        reason = QStringLiteral("Der Dateiname ist zu lang.");
        break;
    case ENOENT:
    case ENOTDIR:
        reason = QStringLiteral("Der Ordner existiert nicht.");
        break;
    case 0:
        return QStringLiteral("Der Datenträger ist voll.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return reason + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char(')');
}

QString SaveTargetOf(const QString& fileName)
{
    // Saving through a link writes the file it points to; the link stays a link.
    QFileInfo info(QFileInfo(fileName).absoluteFilePath());
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info = QFileInfo(QDir(info.absolutePath()).absoluteFilePath(info.symLinkTarget()));
    return info.absoluteFilePath();
}

bool IsWriteProtected(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return false;
    // The mode bits as well as access(): the rename would replace the file for any user who
    // may write the folder, root included.
    const QFile::Permissions p = QFile::permissions(fileName);
    return !(p & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) ||
           ::access(QFile::encodeName(fileName).constData(), W_OK) != 0;
}

QString SaveTempFileName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tmp");
}

bool WriteFileKeepingBak(const QString& fileName, const QByteArray& bytes, QString& error)
{
    const QString target = SaveTargetOf(fileName);
    const QFileInfo info(target);
    const QString bak = WithoutExtension(target) + QStringLiteral(".bak");

    // A fixed name: what a killed save left behind goes with the next one.
    const QString tempName = SaveTempFileName(target);
    SaveStep("remove-temp");
    QFile::remove(tempName);
    QFile temp(tempName);
    SaveStep("open-temp");
    errno = 0;
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = SaveErrorReason(errno ? errno : EACCES);
        return false;
    }
    auto dropTemp = [&] {
        temp.close();
        QFile::remove(tempName);
    };
    SaveStep("write-temp");
    errno = 0;
    if (!WriteBytes()(temp, bytes) || !temp.flush()) {
        error = SaveErrorReason(errno);
        dropTemp();
        return false;
    }
    SaveStep("sync-temp");
    if (::fsync(temp.handle()) != 0) {
        error = SaveErrorReason(errno);
        dropTemp();
        return false;
    }
    temp.setPermissions(info.exists() ? QFile::permissions(target)
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    temp.close();

    // The file before becomes the ".bak" only once the new one is in place, so that the ".bak"
    // it replaces, the generation before, is kept until then: each stop leaves either the file and
    // its ".bak" as they were, or the new file with the file before as its ".bak".
    const QString bakTemp = bak + QStringLiteral(".tmp");
    const bool keepBak = info.exists();
    if (keepBak) {
        SaveStep("remove-bak-temp");
        QFile::remove(bakTemp);
        SaveStep("link-bak");
        bool ok = ::link(QFile::encodeName(target).constData(), QFile::encodeName(bakTemp).constData()) == 0;
        if (!ok) {
            SaveStep("copy-bak");
            ok = QFile::copy(target, bakTemp);
        }
        if (!ok) {
            QFile::remove(bakTemp);
            error = QStringLiteral("Die Sicherungskopie \"%1\" kann nicht angelegt werden.").arg(bak);
            QFile::remove(tempName);
            return false;
        }
    }
    SaveStep("rename-temp");
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(target).constData()) != 0) {
        error = SaveErrorReason(errno);
        QFile::remove(tempName);
        QFile::remove(bakTemp);
        return false;
    }
    // No step between the two renames: they are the one moment at which the pair is neither the
    // old nor the new one (the new file, the ".bak" before, the file before in "<name>.bak.tmp",
    // nothing lost); the next save removes what such a stop left.
    if (keepBak) {
        if (std::rename(QFile::encodeName(bakTemp).constData(), QFile::encodeName(bak).constData()) != 0) {
            // The file before goes back in place, so a failure leaves the pair as it was.
            std::rename(QFile::encodeName(bakTemp).constData(), QFile::encodeName(target).constData());
            QFile::remove(bakTemp);
            error = QStringLiteral("Die Sicherungskopie \"%1\" kann nicht angelegt werden.").arg(bak);
            return false;
        }
        // A rename between two links of one file does nothing: a ".bak" that an older save left
        // as a second name of the file keeps both names.
        QFile::remove(bakTemp);
    }
    SaveStep("sync-folder");
    SyncFolder(info.absolutePath());
    return true;
}

bool TProjektDatei::SaveProjektFile()
{
    m_doc.NoPicture = false;
    const QString target = QFileInfo(m_doc.MeinFile).absoluteFilePath();
    auto fail = [&](const QString& reason) {
        ShowError(QStringLiteral("Das Projekt kann nicht gespeichert werden:\r\n%1\r\n%2").arg(target, reason), Caption_Fehler);
        return false;
    };
    if (m_readOnly) {
        ShowError(QStringLiteral("Das Projekt ist schreibgeschützt geöffnet, die Datei \"%1\" wird nicht überschrieben. "
                                 "Bitte speichern Sie das Projekt unter einem neuen Namen.")
                      .arg(QDir::toNativeSeparators(target)),
                  Caption_Fehler);
        return false;
    }
    if (IsWriteProtected(SaveTargetOf(target))) {
        ShowError(QStringLiteral("Die Datei \"%1\" ist schreibgeschützt.").arg(QDir::toNativeSeparators(target)),
                  Caption_Fehler);
        return false;
    }

    QByteArray bytes;
    try {
        bytes = BuildProjektZIPStream();
    } catch (const EAbort&) {
        return false;  // the refusing rule has told the user
    } catch (const EBaseException& e) {
        return fail(e.Message());
    }
    QString error;
    if (!WriteFileKeepingBak(target, bytes, error))
        return fail(error);
    m_doc.SetModified(false);
    m_doc.UndoSaved();
    return true;
}

void TProjektDatei::ReOpen(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return;
    m_doc.NoCalcFlag = true;
    {
        // A file that fails to read must not leave the project unable to calculate.
        struct TCalcAllowed {
            TProjektDokument& doc;
            ~TCalcAllowed() { doc.NoCalcFlag = false; }
        } calcAllowed{m_doc};
        TControlsSuspended suspended(m_doc);
        // The table rules must not run on rows that are only being read.
        struct TEventsDetached {
            TProjektDokument& doc;
            explicit TEventsDetached(TProjektDokument& d) : doc(d) { doc.HookTableEvents(false); }
            ~TEventsDetached() { doc.HookTableEvents(true); }
        } detached(m_doc);
        const QFileInfo info(fileName);
        m_doc.MeinFile = info.absoluteFilePath();
        m_doc.MeinID = WithoutExtension(m_doc.MeinFile);
        m_doc.MeinPath = IncludeTrailingSlash(info.absolutePath());
        TPrjTables& p = *m_doc.PTabellen;
        for (TMemTable* table : {&p.ProjektTabelle, &p.VariantenTabelle, &p.BerichtTabelle})
            table->EmptyTable();
        OpenProjectFile();
        if (Modus == modeKfW && (m_doc.Optionen.GEGMode == 5 || m_doc.Optionen.GEGMode == 6))
            m_doc.Optionen.GEGMode = 4;
        m_doc.NoCalcFlag = false;
        m_doc.AktiveVariante = 0;
    }
    m_doc.SetModified(false);
    m_doc.ResetUndoForVariant(VNameOf(m_doc, 0));
    SaveProjektFile();
}

bool TProjektDatei::FormCloseQuery()
{
    if (!CloseFlag) {
        TPrjTables& p = *m_doc.PTabellen;
        for (TMemTable* table : {&p.ProjektTabelle, &p.ProjektTabelle2, &p.VariantenTabelle})
            if (table->State() == dsEdit || table->State() == dsInsert) {
                table->Post();
                m_doc.SetModified(true);
            }
    }
    if (!m_doc.Modified())
        return true;
    // A project without a file goes by the name its window title gives it.
    const QString name = m_doc.MeinID.isEmpty() ? QStringLiteral("\"Neues Projekt DIN18599\"") : m_doc.MeinID;
    switch (AskYesNoCancel(QStringLiteral("Änderungen im Projekt ") + name + QStringLiteral(" speichern?"),
                           Caption_Bestaetigung)) {
    case mrYes:
        return Save();
    case mrNo:
        CancelAllTables();
        m_doc.SetModified(false);
        return true;
    default:
        return false;
    }
}

void TProjektDatei::CancelAllTables()
{
    QList<TMemTable*> tables = {&m_doc.PTabellen->ProjektTabelle, &m_doc.PTabellen->ProjektTabelle2,
                                &m_doc.PTabellen->VariantenTabelle};
    const int active = m_doc.AktiveVariante;
    if (active >= 0 && active < VariantCount && m_doc.PrjTabellen[std::size_t(active)])
        tables += m_doc.PrjTabellen[std::size_t(active)]->EntryTables();
    for (TMemTable* table : tables) {
        try {
            if (table->State() == dsEdit || table->State() == dsInsert)
                table->Cancel();
        } catch (const std::exception&) {
            // Closing goes on whatever a table says.
        }
    }
}

void TProjektDatei::FormClose()
{
    m_doc.NoCalcFlag = true;
    try {
        m_doc.PostAllTables();
    } catch (const EAbort&) {
        // The error was shown; the window closes all the same.
    }
    // Only what this project made: other windows' files share the temporary folder.
    for (const QString& file : std::as_const(m_tempFiles))
        QFile::remove(file);
    m_tempFiles.clear();
    m_dienste.Fenster().ProjectClosing();
    if (!CloseFlag && !m_doc.MeinFile.isEmpty())
        m_dienste.Fenster().AddRecentFile(QFileInfo(m_doc.MeinFile).absoluteFilePath());
}

bool TProjektDatei::ReorderRows(int tag, const QList<qint64>& viewIds, qint64 dragged, int drop)
{
    static const int reorderable[] = {tagFlaechen, tagFenster, tagWbruecken, tagRaum, tagAufbau, tagFAufbau,
                                      tagBericht, tagQNGPositions};
    if (std::find(std::begin(reorderable), std::end(reorderable), tag) == std::end(reorderable))
        return false;
    const int active = m_doc.AktiveVariante;
    TMemTable* twin = tag == tagBericht ? &m_doc.PTabellen->CalcBerichtTabelle : m_doc.VariantCalcTableByTag(active, tag);
    const int n = int(viewIds.indexOf(dragged));
    if (!twin || n < 0 || drop < 0 || drop >= viewIds.size())
        return false;

    // The report twin holds the entries of every variant; only the active one's are renumbered.
    struct TFilterRestore {
        TMemTable* table;
        QString text;
        bool filtered;
        ~TFilterRestore()
        {
            if (table) {
                table->SetFilterText(text);
                table->SetFiltered(filtered);
            }
        }
    } restore{tag == tagBericht ? twin : nullptr, twin->FilterText(), twin->Filtered()};
    if (tag == tagBericht) {
        twin->SetFilterText(QStringLiteral("VarFilter=%1").arg(active));
        twin->SetFiltered(true);
    }
    twin->SortOn(QStringLiteral("ID"));
    if (n != drop) {
        TRequiredLifted lifted(*twin);
        for (int i = 0; i < int(viewIds.size()); ++i) {
            int order = i;
            if (i == n)
                order = drop;
            else if (n < drop && i > n && i <= drop)
                order = i - 1;
            else if (drop < n && i >= drop && i < n)
                order = i + 1;
            if (!twin->Locate(QStringLiteral("ID"), viewIds[i]))
                continue;
            twin->Edit();
            twin->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(order);
            twin->Post();
        }
    }
    if (active >= 0 && active < VariantCount)
        m_doc.PrjSortInfo[std::size_t(active)][std::size_t(tag - 1)] = {QStringLiteral("SortOrder"), 1};
    m_doc.SetModified(true);
    return true;
}

void TProjektDatei::LocateByID(qint64 id, TMemTable& table)
{
    if (id > 0 && table.FieldByName(QStringLiteral("ID")).AsLargeInt() != id)
        table.Locate(QStringLiteral("ID"), id);
}

// --- Opening a file --------------------------------------------------------------------------

namespace {

struct TCursorScope {
    IProjektFenster* fenster;
    bool previous = false;
    explicit TCursorScope(IProjektFenster* f) : fenster(f)
    {
        if (fenster) {
            previous = fenster->WaitCursor();
            fenster->SetWaitCursor(true);
        }
    }
    ~TCursorScope()
    {
        if (fenster)
            fenster->SetWaitCursor(previous);
    }
};

const QString QIV = QStringLiteral(" des QIV Trivelmorandas");

// Fills a new project window, from its file or as a new project, and brings it into the ready
// state. Any failure is shown once with the open error and closes the window.
// The box only says that opening failed; the cause (a missing member, a value that does not
// convert with its table, line and column, a member too large) goes to the message pane.
void ReportOpenCause(const QString& cause)
{
    if (!cause.isEmpty())
        MOut(QStringLiteral("Projekt öffnen: ") + cause, moError);
}

bool FillProjekt(TProjektDatei& datei, const std::function<void()>& fill)
{
    TProjektDokument& doc = datei.Dokument();
    datei.CloseFlag = true;
    doc.NoCalcFlag = true;
    doc.NoDetailFlag = true;
    try {
        fill();
        TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        if (projekt.IsEmpty())
            EFileError::Throw(QStringLiteral("Die Projektdaten fehlen."));
        TProjektDokument::KbmEdit(projekt);
        projekt.FieldByName(QStringLiteral("Aend_Datum")).SetAsDate(QDate::currentDate());
        TField& klima = projekt.FieldByName(QStringLiteral("Klima"));
        if (klima.AsString() == QLatin1String("Referenzklima EnEV 2014"))
            klima.SetAsString(QStringLiteral("Referenzklima"));
        projekt.Post();
        doc.NoCalcFlag = false;
        doc.AktiveVariante = 0;
        datei.CloseFlag = false;
        TProjektDokument::KbmEdit(projekt);
        projekt.Post();
        // Values cleared while the file was read make the project differ from its file.
        doc.SetModified(datei.ValuesCleared());
        doc.NoDetailFlag = false;
        // The shown variant's history starts with the state as opened.
        doc.ResetUndoForVariant(VNameOf(doc, 0));
        return true;
    } catch (const EAbort&) {
    } catch (const EProjektDateiAbgelehnt& e) {
        if (!datei.NoMessageFlag)
            ShowError(e.Message(), Caption_Fehler);
    } catch (const EBaseException& e) {
        ReportOpenCause(e.Message());
        if (!datei.NoMessageFlag)
            ShowError(ProjektOpenErrorText, Caption_Fehler);
    } catch (const std::exception& e) {
        ReportOpenCause(QString::fromLocal8Bit(e.what()));
        if (!datei.NoMessageFlag)
            ShowError(ProjektOpenErrorText, Caption_Fehler);
    }
    doc.SetModified(false);
    datei.FormClose();
    return false;
}

} // namespace

TOffenesProjekt OpenProjekt(const QString& fileName, TProjektDateiDienste dienste, IProjektFenster* fenster)
{
    TCursorScope cursor(fenster);
    const QFileInfo info(fileName);
    const QString file = info.absoluteFilePath();
    if (info.suffix().toLower() != QLatin1String("prj") || !info.isFile())
        return {};
    const bool debug = Settings().SwitchDebug();

    QString openFile = file;
    TPrjMode mode = prjNone;
    QByteArray ver, config;
    if (dienste.Container().Probe(file, ver, config)) {
        TPrjVerInfo record;
        TOptions options;
        try {
            record = UnpackPrjVerInfo(ver);
            options = UnpackOptions(config);
        } catch (const EBaseException& e) {
            ReportOpenCause(e.Message());
            ShowError(ProjektOpenErrorText, Caption_Fehler);
            return {};
        }
        const QString versionText = LastVersionSaveText(options.LastVersionSave);
        if (record.Version < 600) {
            ShowError(QStringLiteral("Die Datei ist von einer Version vor V6.0 und kann mit dieser Version nicht geöffnet werden."),
                      Caption_Fehler);
            return {};
        }
        if (!debug && AskYesNo(QStringLiteral("Diese Datei ist aus einer früheren Version (") + versionText + QLatin1Char(')') +
                                   QIV + QStringLiteral(".\r\nSoll diese Datei geöffnet und auf Version 20") +
                                   QStringLiteral("27") + QStringLiteral(" konvertiert werden?"),
                               Caption_Bestaetigung) != mrYes)
            return {};
        mode = record.Mode;
        if (record.Mode < prjNWG) {
            if (AskYesNo(QStringLiteral("Das Projekt wurde mit DIN 4108/4701 berechnet, diese Berechnung steht nicht mehr "
                                        "zur Verfügung. Soll das Projekt in der DIN 18599 geöffnet werden?"),
                         Caption_Bestaetigung) != mrYes)
                return {};
            mode = prjWG;
        }
        openFile = dienste.Container().Convert(file, mode);
        if (openFile.isEmpty())
            return {};
    } else {
        if (!LooksLikeZip(file)) {
            ReportOpenCause(QStringLiteral("Die Datei \"") + file + QStringLiteral("\" ist kein ZIP-Archiv."));
            ShowError(AltesProjektformatText, Caption_Fehler);
            return {};
        }
        TPrjVerInfo record;
        TOptions options;
        try {
            TZipReader zip = TZipReader::FromFile(file);
            QByteArray bytes;
            if (!zip.Read(QStringLiteral("PrjVerInfo.xml"), bytes))
                EFileError::Throw(QStringLiteral("PrjVerInfo.xml fehlt."));
            ReadPrjVerInfoXml(bytes, record);
            if (!zip.Read(QStringLiteral("Options.xml"), bytes))
                EFileError::Throw(QStringLiteral("Options.xml fehlt."));
            ReadOptionsXml(bytes, options);
        } catch (const EBaseException& e) {
            ReportOpenCause(e.Message());
            ShowError(ProjektOpenErrorText, Caption_Fehler);
            return {};
        }
        const QString versionText = LastVersionSaveText(options.LastVersionSave);
        if (record.Version > PrjSaveFormatVersion) {
            ShowError(QStringLiteral("Die Datei ist von einer höheren Version (") + versionText + QLatin1Char(')') + QIV +
                          QStringLiteral(" und kann nicht geöffnet werden."),
                      Caption_Fehler);
            return {};
        }
        if (record.Version < PrjSaveFormatVersion && !debug &&
            AskYesNo(QStringLiteral("Diese Datei ist aus einer früheren Version (") + versionText + QLatin1Char(')') + QIV +
                         QStringLiteral(".\r\nSoll diese Datei geöffnet werden?"),
                     Caption_Bestaetigung) != mrYes)
            return {};
        mode = record.Mode;
    }
    if (mode != prjNWG && mode != prjWG)
        return {};

    TOffenesProjekt result;
    result.doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, openFile, fenster);
    result.datei = std::make_unique<TProjektDatei>(*result.doc, dienste);
    TProjektDokument& doc = *result.doc;
    TProjektDatei& datei = *result.datei;
    const bool converted = openFile != file;
    if (converted)
        datei.AddTempFile(openFile);

    if (!FillProjekt(datei, [&datei] { datei.OpenProjectFile(); }))
        return {};

    if (converted) {
        doc.MeinFile = file;
        doc.MeinID = WithoutExtension(file);
        doc.MeinPath = IncludeTrailingSlash(info.absolutePath());
        dienste.Fenster().SetCaption(doc.MeinID + QStringLiteral(" (") + VNameOf(doc, 0) + QLatin1Char(')'));
    }
    return result;
}

TOffenesProjekt OpenBackupCopy(const QString& backupFile, const QString& projectFile, TProjektDateiDienste dienste,
                               IProjektFenster* fenster)
{
    TOffenesProjekt result = OpenProjekt(backupFile, dienste, fenster);
    if (!result.doc)
        return result;
    TProjektDokument& doc = *result.doc;
    result.datei->ReadPicturesFrom(projectFile);
    const QFileInfo info(projectFile);
    doc.MeinFile = info.absoluteFilePath();
    doc.MeinID = WithoutExtension(doc.MeinFile);
    doc.MeinPath = IncludeTrailingSlash(info.absolutePath());
    dienste.Fenster().SetCaption(doc.MeinID + QStringLiteral(" (") + VNameOf(doc, 0) + QLatin1Char(')'));
    return result;
}

TOffenesProjekt NeuesProjekt(TPrjMode mode, TProjektDateiDienste dienste, IProjektFenster* fenster)
{
    TCursorScope cursor(fenster);
    TOffenesProjekt result;
    result.doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString(), fenster);
    result.datei = std::make_unique<TProjektDatei>(*result.doc, dienste);
    TProjektDokument& doc = *result.doc;
    const bool filled = FillProjekt(*result.datei, [&] {
        doc.NewProject();
        TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        projekt.First();
        TProjektDokument::KbmEdit(projekt);
        projekt.FieldByName(QStringLiteral("Ers_Datum")).SetAsDate(QDate::currentDate());
        // The user-variables default of the project's kind.
        QFile variablen(AppPaths().UserConfigPath + (mode == prjNWG ? QStringLiteral("bvvor2.adb") : QStringLiteral("bvvor3.adb")));
        if (variablen.open(QIODevice::ReadOnly))
            projekt.FieldByName(QStringLiteral("Variablen")).SetAsString(DecodeTextAuto(variablen.readAll()));
        projekt.Post();
        // The master data's default the user saved comes before the shipped one.
        const QString name = mode == prjNWG ? QStringLiteral("bervor3.sel") : QStringLiteral("bervor5.sel");
        QString selection = ResolveFileNoCase(AppPaths().UserConfigPath, name);
        if (mode != prjNWG || !QFileInfo(selection).isFile())
            selection = ResolveFileNoCase(AppPaths().ResPath, name);
        if (QFileInfo(selection).isFile())
            dienste.Bericht().LoadBerichtAuswahl(doc, selection);
    });
    if (!filled)
        return {};
    return result;
}
