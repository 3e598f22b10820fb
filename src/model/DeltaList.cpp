#include "model/DeltaList.h"

#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"

#include <QSet>

namespace {

// Byte fields travel with the row, never through the change list; memos do.
bool SkippedField(const TFieldDef& def)
{
    return def.type == ftBlob;
}

bool InList(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

const QStringList& DescriptiveFields()
{
    static const QStringList names = {
        QStringLiteral("Bezeichnung"), QStringLiteral("Bauteilname"), QStringLiteral("SortOrder"),
        QStringLiteral("Comment"), QStringLiteral("Description"), QStringLiteral("Drucken"),
        QStringLiteral("DruckRmin"), QStringLiteral("DruckTAV"), QStringLiteral("Feuchte"),
        QStringLiteral("Feuchte13788"), QStringLiteral("BTNachweisNiedrig"), QStringLiteral("BTNachweisTyp"),
    };
    return names;
}

const QStringList& CostFields()
{
    static const QStringList names = {QStringLiteral("Utypisch"), QStringLiteral("Investition"),
                                      QStringLiteral("InvestitionG")};
    return names;
}

} // namespace

QString SheetCompanionOf(int tag, const QString& f)
{
    auto is = [&f](const char* name) { return f == QLatin1String(name); };
    switch (tag) {
    case tagZonen:
        if (is("Volumen")) return QStringLiteral("VMemoUsed");
        if (is("LVolumen")) return QStringLiteral("LMemoUsed");
        if (is("Wohnflaeche")) return QStringLiteral("FMemoUsed");
        if (is("L") || is("B")) return QStringLiteral("GeoMemoUsed");
        return {};
    case tagFlaechen:
        if (is("Flaeche")) return QStringLiteral("MemoUsed");
        break;
    case tagFenster:
        if (is("Flaeche")) return QStringLiteral("MemoUsed");
        break;
    case tagEnergie:
        if (is("L") || is("B")) return QStringLiteral("GeoMemoUsed");
        break;
    case tagWbruecken:
        if (is("Laenge")) return QStringLiteral("MemoUsed");
        break;
    case tagRaum:
        if (is("Flaeche")) return QStringLiteral("FMemoUsed");
        return {};
    case tagBeleuchtung:
        if (is("Flaeche")) return QStringLiteral("MemoUsed");
        break;
    case tagAufbau:
        if (is("UWert")) return QStringLiteral("UMemoUsed");
        return {};
    case tagFAufbau:
        if (is("Flaeche")) return QStringLiteral("MemoUsed");
        if (is("FRLaenge")) return QStringLiteral("FRMemoUsed");
        if (is("BRLaenge")) return QStringLiteral("BRMemoUsed");
        if (is("lAF")) return QStringLiteral("AFMemoUsed");
        break;
    default:
        return {};
    }
    if (tag == tagFlaechen || tag == tagFenster || tag == tagEnergie || tag == tagWbruecken || tag == tagBeleuchtung) {
        if (is("Investition")) return QStringLiteral("InvestMemoUsed");
        if (is("InvestitionG")) return QStringLiteral("InvestMemoUsedG");
    }
    if (tag == tagFenster || tag == tagFAufbau) {
        if (is("Uw")) return QStringLiteral("UwMemoUsed");
        if (is("Rahmenanteil")) return QStringLiteral("RAMemoUsed");
        if (is("Paneelanteil")) return QStringLiteral("PAMemoUsed");
        if (is("lg")) return QStringLiteral("lgMemoUsed");
        if (is("lp")) return QStringLiteral("lpMemoUsed");
    }
    return {};
}

void TDeltaHandler::InsertRecord(bool&, TUpdateStatus&)
{
    // A post that inserts the row has no change list; the last post's list must not stand in.
    for (int i = 0; i < FieldCount(); ++i)
        if (Field(i).name == QLatin1String("ID") && !Value(i).isNull()) {
            if (Value(i).toInt() == m_owner.PostedRowID)
                m_owner.DeltaList.clear();
            return;
        }
}
void TDeltaHandler::DeleteRecord(bool&, TUpdateStatus&) {}
void TDeltaHandler::UnmodifiedRecord(bool&, TUpdateStatus&) {}

void TDeltaHandler::ModifyRecord(bool& retry, TUpdateStatus&)
{
    const int count = FieldCount();
    int id = 0;
    for (int i = 0; i < count; ++i)
        if (Field(i).name == QLatin1String("ID") && !Value(i).isNull()) {
            id = Value(i).toInt();
            break;
        }
    if (id != m_owner.PostedRowID)
        return;

    QVector<TDeltaList>& list = m_owner.DeltaList;
    list = QVector<TDeltaList>(count);
    retry = false;
    int next = 0;
    QSet<QString> listed;
    // A field can be listed twice (group member and then changed itself, or as a companion);
    // the list grows past the field count then instead of overrunning it.
    auto write = [&](const QString& name, const QVariant& oldValue, const QVariant& newValue) -> TDeltaList& {
        if (next >= list.size())
            list.resize(next + 1);
        TDeltaList& entry = list[next];
        entry = TDeltaList{name, oldValue, newValue, false, false};
        listed.insert(name.toCaseFolded());
        return list[next++];
    };

    for (int i = 0; i < count; ++i) {
        const TFieldDef& def = Field(i);
        if (SkippedField(def) || SameValue(Value(i), OrigValue(i)))
            continue;
        int last = next;
        write(def.name, OrigValue(i), Value(i));
        if (def.tag > 1)
            for (int j = i + 1; j < count; ++j) {
                const TFieldDef& member = Field(j);
                if (member.tag != def.tag || SkippedField(member) || listed.contains(member.name.toCaseFolded()))
                    continue;
                last = next;
                write(member.name, OrigValue(j), Value(j));
            }

        TDeltaList& written = list[last];
        if (InList(DescriptiveFields(), written.FieldName)) {
            written.NoCalcNeeded = true;
            written.NoCalcLCANeeded = true;
        } else if (InList(CostFields(), written.FieldName)) {
            written.NoCalcLCANeeded = true;
        }

        const QString companion = SheetCompanionOf(m_tableTag, written.FieldName);
        const int companionIndex = companion.isEmpty() ? -1 : FieldIndex(companion);
        if (companionIndex >= 0) {
            // The flag travels with the value and needs no more calculation than the value does.
            const bool noCalc = written.NoCalcNeeded;
            const bool noCalcLCA = written.NoCalcLCANeeded;
            TDeltaList& flag = write(Field(companionIndex).name, Value(companionIndex), Value(companionIndex));
            flag.NoCalcNeeded = noCalc;
            flag.NoCalcLCANeeded = noCalcLCA;
        }
    }
}

namespace {

std::vector<std::pair<TProjektDokument::TDeltaHandlers*, int>> HandlerArrays(TProjektDokument& doc)
{
    return {
        {&doc.ZonenDeltaHandler, tagZonen},       {&doc.FlaechenDeltaHandler, tagFlaechen},
        {&doc.FensterDeltaHandler, tagFenster},   {&doc.EnergieDeltaHandler, tagEnergie},
        {&doc.WBDeltaHandler, tagWbruecken},      {&doc.RaumDeltaHandler, tagRaum},
        {&doc.BeleuchtungDeltaHandler, tagBeleuchtung}, {&doc.AufbauDeltaHandler, tagAufbau},
        {&doc.RoomDeltaHandler, tagRoom},         {&doc.FAufbauDeltaHandler, tagFAufbau},
        {&doc.QNGPositionsDeltaHandler, tagQNGPositions},
    };
}

} // namespace

void CreateDeltaHandlers(TProjektDokument& doc, TDeltaState& state)
{
    for (const auto& [array, tag] : HandlerArrays(doc))
        for (int v = 0; v < VariantCount; ++v) {
            auto& slot = (*array)[std::size_t(v)];
            slot = std::make_unique<TDeltaHandler>(state, tag);
            if (TPrjTables2* set = doc.PrjTabellen[std::size_t(v)].get())
                set->SetDeltaHandler(*set->TableByTag(tag), slot.get());
        }
}

void ReleaseDeltaHandlers(TProjektDokument& doc)
{
    for (const auto& [array, tag] : HandlerArrays(doc))
        for (int v = 0; v < VariantCount; ++v) {
            if (TPrjTables2* set = doc.PrjTabellen[std::size_t(v)].get())
                set->SetDeltaHandler(*set->TableByTag(tag), nullptr);
            (*array)[std::size_t(v)].reset();
        }
}
