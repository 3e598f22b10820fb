#include "project/EntryCopier.h"

#include "model/AfterPost.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenHelfer.h"
#include "model/TabellenRegeln.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QRegularExpression>

namespace {

const QString kID = QStringLiteral("ID");

const TCopyKindInfo Kinds[] = {
    {ckElement, tagFlaechen, "Bauteilname", "dbedtBauteil", "btnBTKopieren"},
    {ckFenster, tagFenster, "Bauteilname", "dbedtFenster", "btnFensterKopieren"},
    {ckRaum, tagRaum, "Bauteilname", "dbeRaumBezeichnung", "btnRaumKopieren"},
    {ckBeleuchtung, tagBeleuchtung, "Bezeichnung", "dbedtBeleuchtung", "btnBeleuchtungKopieren"},
    {ckAufbau, tagAufbau, "Bauteilname", "dbedtAufbau", "btnAufbauKopieren"},
    {ckRoom, tagRoom, "Bauteilname", "dbedtRoomBezeichnung", "btnRoomKopieren"},
    {ckFAufbau, tagFAufbau, "Bauteilname", "dbedtFAufbau", "btnFAufbauKopieren"},
};

// Runs on every exit of the copy.
struct TOnExit {
    std::function<void()> f;
    ~TOnExit() { f(); }
};

// Deletes the rows with the identities from the table without its handlers.
void DeleteRows(TMemTable& table, const QList<int>& ids)
{
    TDetachedEvents quiet(table);
    for (int id : ids)
        if (table.Locate(kID, id))
            table.Delete();
}

}  // namespace

const QString TEntryCopier::RefusalText =
    QStringLiteral("Kopieren der Einträge bei existierenden Varianten nicht mehr möglich.");

const QString TEntryCopier::NothingToCopyText =
    QStringLiteral("Es ist noch kein Eintrag vorhanden, der kopiert werden kann.");

const TCopyKindInfo* CopyKindInfo(int kind)
{
    for (const TCopyKindInfo& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

int CopyKindOfButton(const QString& name)
{
    for (const TCopyKindInfo& k : Kinds)
        if (name == QLatin1String(k.button))
            return k.kind;
    return 0;
}

QString RewriteRoomGeometry(const QString& text, const std::function<int()>& newID)
{
    // Split after each break, so every line keeps its own break ("\r\n" or "\n").
    static const QRegularExpression lineEnd(QStringLiteral("(?<=\n)"));
    QStringList lines = text.split(lineEnd);
    for (QString& line : lines) {
        if (!line.startsWith(QLatin1String("ID=")))
            continue;
        qsizetype end = line.size();
        while (end > 0 && (line.at(end - 1) == QLatin1Char('\n') || line.at(end - 1) == QLatin1Char('\r')))
            --end;
        line = QStringLiteral("ID=") + QString::number(newID()) + line.mid(end);
    }
    return lines.join(QString());
}

void DuplicateCurrentRow(TMemTable& table, bool newGUID, const std::function<void(TMemTable&)>& adjust)
{
    QVector<QPair<int, QVariant>> values;
    for (int i = 0; i < table.FieldCount(); ++i)
        if (!table.Fields(i).Calculated())
            values.append({i, table.Fields(i).Value()});
    table.Append();
    try {
        for (const auto& [i, value] : values)
            table.Fields(i).SetValue(value);
        if (newGUID)
            if (TField* guid = table.FindField(QStringLiteral("GUID")))
                guid->SetAsString(TData::NewGUID());
        if (adjust)
            adjust(table);
        table.Post();
    } catch (...) {
        table.Cancel();
        throw;
    }
}

TEntryCopier::TEntryCopier(TProjektDokument& doc, TTabellenRegeln& regeln, TAfterPost& afterPost,
                           ITabellenDienste& dienste, IAfterPostDienste& komponenten)
    : m_doc(doc), m_regeln(regeln), m_afterPost(afterPost), m_dienste(dienste), m_komponenten(komponenten)
{
}

bool TEntryCopier::CopySelectedEntry(int kind)
{
    m_newID = 0;
    const TCopyKindInfo* info = CopyKindInfo(kind);
    if (!info)
        return false;
    if (!Settings().Bool(eixCopyBT) && m_doc.VariantenListe.size() > 1) {
        ShowError(RefusalText);
        return false;
    }
    const int v = m_doc.AktiveVariante;
    TMemTable* found = m_doc.VariantTableByTag(v, info->tag);
    if (!found || !found->Active())
        return false;
    if (found->IsEmpty()) {
        ShowHint(NothingToCopyText);
        return false;
    }
    TMemTable& table = *found;

    const bool suppress = kind == ckRaum || kind == ckAufbau || kind == ckFAufbau;
    const bool noCalcBefore = m_doc.NoCalcFlag;
    if (suppress)
        m_doc.NoCalcFlag = true;
    TOnExit restoreCalc{[&] {
        if (suppress)
            m_doc.NoCalcFlag = noCalcBefore;
    }};

    const int sourceID = IntOf(table, kID);
    if (table.State() == dsEdit || table.State() == dsInsert) {
        table.Post();
        table.Locate(kID, sourceID);
    }

    // The table's dataset handlers and the change handlers of its fields, back on every exit.
    TDetachedEvents quiet(table);

    // Identities in the order row, "ID=" lines, floor, ceiling.
    const int newID = m_doc.GetNewID();
    QString geometry;
    int floorID = 0, ceilingID = 0;
    if (kind == ckRoom) {
        geometry = RewriteRoomGeometry(table.FieldByName(QStringLiteral("Geometrie")).AsString(),
                                       [this] { return m_doc.GetNewID(); });
        floorID = m_doc.GetNewID();
        ceilingID = m_doc.GetNewID();
    }
    const QString nameField = QString::fromUtf8(info->nameField);
    DuplicateCurrentRow(table, true, [&](TMemTable& t) {
        t.FieldByName(kID).SetAsInteger(newID);
        t.FieldByName(nameField).SetAsString(t.FieldByName(nameField).AsString() + QStringLiteral(" (Kopie)"));
        switch (kind) {
        case ckFenster: t.FieldByName(QStringLiteral("BauteilNr")).Clear(); break;
        case ckAufbau: t.FieldByName(QStringLiteral("Drucken")).SetAsBoolean(true); break;
        case ckRoom:
            t.FieldByName(QStringLiteral("Geometrie")).SetAsString(geometry);
            t.FieldByName(QStringLiteral("FloorID")).SetAsInteger(floorID);
            t.FieldByName(QStringLiteral("CeilingID")).SetAsInteger(ceilingID);
            break;
        default: break;
        }
    });

    // From here on the copy exists: a failure takes it back out.
    bool record = false;
    QList<int> positions;
    try {
        if (kind == ckElement || kind == ckFenster) {
            record = true;
            m_dienste.AddBTRechnung(v, newID);
        }
        table.Locate(kID, newID);
        if (kind == ckFAufbau)
            copyPositions(sourceID, newID, positions);
        // The after-post processing of a new row.
        m_regeln.SavedTableState = dsInsert;
        m_afterPost.TabelleAfterPost(table);
        if (kind == ckRoom)
            m_komponenten.RebuildRoomElements(v, newID);
    } catch (...) {
        try {
            if (!positions.isEmpty())
                DeleteRows(m_doc.PrjTabellen[std::size_t(v)]->QNGFPositions, positions);
            if (record)
                m_dienste.DeleteBTRechnung(v, newID);
            DeleteRows(table, {newID});
            table.Locate(kID, sourceID);
        } catch (...) {
            // The first error is the one the caller hears of.
        }
        throw;
    }
    m_newID = newID;
    return true;
}

void TEntryCopier::copyPositions(int sourceID, int copyID, QList<int>& made)
{
    TMemTable& positions = m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)]->QNGFPositions;
    // The page shows the build-up's positions through a filter; the copies leave it, so the
    // work is done on all rows, and the filter is off afterwards.
    positions.SetFiltered(false);
    QList<int> sources;
    const int aufbau = positions.FieldIndex(QStringLiteral("AufbauID"));
    const int id = positions.FieldIndex(kID);
    for (const TRowRef& row : positions.Rows(rsAllRows))
        if (row.Value(aufbau).toInt() == sourceID)
            sources.append(row.Value(id).toInt());
    for (int source : sources) {
        if (!positions.Locate(kID, source))
            continue;
        const int positionID = m_doc.GetNewID();
        DuplicateCurrentRow(positions, false, [&](TMemTable& t) {
            t.FieldByName(kID).SetAsInteger(positionID);
            t.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(copyID);
        });
        made.append(positionID);
    }
}
